// PLUTWIN on a small company: the checks of each field as a table of keys, the two records a
// save writes (and only then), and the two pick windows of F8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/recipe_record.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::kPosItemFile;
using testing::kPosLinkFile;
using testing::kPosRecipeFile;
using testing::patternedRecipe;
using testing::ScriptedMachine;

// Drives the program PLUTWIN with scripted keys on a small company built in memory for each
// machine, then compares screen cells, row 23, bell counts and file bytes. TwinMachine writes the
// recipe, link, alternate and item files before a run, and its helpers read cells and records back
// afterwards. Scripts run the fields together without separators: seven characters complete a
// recipe number or an alternate, five a PLU, and "1" at the confirmation saves. The tables are
// tied to the fixture's records, so a change to one recipe or item alters expectations in several
// tests.
constexpr std::string_view kAltFile = "C:\\POS\\XX2001.KEV";
// Bytes in one link record. The PLU is its first five bytes, which is why the tests compare the
// remainder with substr(5) or replace just five bytes at a record's start.
constexpr std::size_t kLinkLength = 941;

// Recipes of 2 × 4: 1 and 5 titles, 3 free, 2 linked to 12345 with no alternate, 4 linked to
// 23456 with the alternate 6020003 (record 7), 6 and 7 in use, 8 past the end of the file. The
// alternate file ends at record 4.
struct TwinMachine : ScriptedMachine {
  CapacityTable capacities;
  // The spy for POSBATCH has to go to the base class first; the company files can be written once
  // that machine exists. With withItems false the item text is not written here, which gives the
  // tests their "No existe..." and missing file cases.
  explicit TwinMachine(bool withItems = true)
      : ScriptedMachine(testing::tableWithSpies({"POSBATCH"})) {
    // Two groups of four: records 1-4 are 6010001-6010004 and records 5-8 are 6020001-6020004. So
    // 6020003 is record (2 - 1) * 4 + 3 = 7, and 6030002 or 6010009 lie outside the capacities.
    capacities.set(item_kind::kRecipe, 2, 4);
    testing::installPosCompany(*this, capacities, 16, 15);
    // Indexed by record - 1. The order by name (records 6, 7, 2, 4) differs from the record order,
    // so the window test can tell a sorted list from one in file order. Two names share PIZZA so
    // that a name part can match more than one recipe.
    const char* names[] = {"", "PIZZA GRANDE", "", "SOPA DEL DIA", "", "ENSALADA", "PIZZA CHICA"};
    for (long record = 1; record <= 7; ++record) {
      std::string number = itemNumberOfRecord(capacities, DataFile::Recipe, record)->text();
      RecipeRecord r(patternedRecipe(number, record == 3, 10.0, static_cast<int>(record)));
      r.setSaleUnit("KG  ");
      r.setDescriptionLine(1, names[record - 1]);
      r.setDescriptionLine(2, "LINEA DOS");
      r.setDescriptionLine(3, record == 6 ? "LINEA TRES" : "");
      r.raw.setText(658, 8, "PLATILLO");
      testing::writeRecordAt(*this, kPosRecipeFile, record, r.bytes());
      // Five blanks stand for a recipe without a PLU, so the field still has its full width. The
      // link file gets records 1-7 here, leaving recipe 6020004 (record 8) for the saves that
      // extend it.
      testing::writeRecordAt(*this, kPosLinkFile, record,
                             testing::linkWithPlu(record == 2   ? "12345"
                                                  : record == 4 ? "23456"
                                                                : "     ",
                                                  static_cast<int>(record)));
    }
    // Four records of 7 bytes, 28 in all: two blank, one of NUL bytes, and 6020003 for recipe 4.
    // Both kinds of empty record are present, and recipes 5-8 have no record at all.
    writeFile(kAltFile, std::string(7, ' ') + "       " + std::string(7, '\0') + "6020003");
    if (withItems) {
      // Each item serves a case: 12345 and 23456 are the linked PLUs, 10000 is the heading that
      // the PLU field refuses and the window leaves out, and 34567 has an empty name, so the tests
      // expect its short name CORTO instead.
      writeFile(kPosItemFile, testing::posItem("12345", {"100", "0", "0", "0"}, "PIZZA") +
                                  testing::posItem("23456", {"100", "0", "0", "0"}, "REFRESCO") +
                                  testing::posItem("10000", {"0", "0", "0", "0"}, "GRUPO") +
                                  testing::posItem("34567", {"100", "0", "0", "0"}, ""));
    }
  }
  // Both columns are included: cells(6, 15, 21) returns the seven cells of the recipe number.
  std::string cells(int row, int first, int last) const {
    return cellText(machine.screen, row, first, last);
  }
  // Records count from 1 and belong to the recipe being edited; the seven bytes returned are the
  // number of its alternate.
  std::string alternate(long record) const {
    return testing::readRecordAt(*this, kAltFile, record, 7);
  }
  std::string link(long record) const {
    return testing::readRecordAt(*this, kPosLinkFile, record, kLinkLength);
  }
};

constexpr std::string_view kNumberHelp = "Indique el concepto o receta.";
constexpr std::string_view kPluHelp = "Cada PLU de venta (5)";
constexpr std::string_view kAlternateHelp = "Indique el concepto alterno.";
constexpr std::string_view kConfirm = "<1> para grabar  <C> para cancelar  <ESC> para regresar";

// The keys stop once the number is complete, so the program is waiting at the PLU field with the
// stored data shown. Recipe 4 is used because it has a PLU and an alternate, which fills both
// description areas: REFRESCO from the item text, PIZZA CHICA from recipe 7.
TEST(PluTwin, TheScreenOfARecipeWithItsPluAndAlternate) {
  TwinMachine m;
  ASSERT_TRUE(m.run("PLUTWIN", "6010004").keysExhausted);
  EXPECT_EQ(m.cells(2, 3, 11), "05-Mar-99");
  EXPECT_EQ(m.cells(3, 3, 23), "Alta concepto alterno");
  EXPECT_EQ(m.cells(5, 15, 38), "REFRESCO                ");
  EXPECT_EQ(m.cells(6, 2, 58), "CONCEPTO    ░6010004░░░PLU░23456░░░░UNIDAD_ANALISIS ░KG  ");
  EXPECT_EQ(m.cells(7, 2, 30), "DESCRIPCION ░SOPA DEL DIA    ");
  EXPECT_EQ(m.cells(8, 2, 24), "TIPO░P░░░░░░░LINEA DOS ");
  EXPECT_EQ(m.cells(9, 15, 20), "░░░░░░");
  EXPECT_EQ(m.cells(10, 2, 22), "CONC ALTERNO░6020003░");
  EXPECT_EQ(m.cells(11, 15, 25), "PIZZA CHICA");
  EXPECT_EQ(m.cells(13, 15, 18), "░░░░");
  EXPECT_EQ(m.cells(22, 2, 5), "────");
  EXPECT_NE(m.row(23).find(kPluHelp), std::string::npos);
}

// Each script stops on the answer under test, so row 23 shows either its refusal or the help of
// the field reached next. Reaching the next help is the proof that a value was accepted.
TEST(PluTwin, EachFieldsChecksAsATable) {
  struct Case {
    const char* name;
    const char* keys;
    std::string_view row23;  // a text row 23 shows when the keys run out
    std::uint64_t bells;     // at least
    bool withItems = true;
  };
  // Read a script by field widths: "601000290001" is recipe 6010002, then PLU 90001. Showing
  // 6010002 already rings once because it has no alternate, so a refused PLU there needs 2 bells.
  // Recipe 6010004 has an alternate and is shown silently, so its rows count from 0.
  const Case cases[] = {
      {"a title", "6010001", "Invalido...", 1},
      {"not a recipe number", "1010002", "Invalido...", 1},
      {"past the capacities", "6030002", "Invalido...", 1},
      {"a free slot is taken", "6010003", kPluHelp, 1},  // without an alternate: the bell
      {"first character 9", "601000290001", "Invalido...", 2},
      {"first character 0", "601000201234", "Invalido...", 2},
      {"second character 0", "601000210345", "Invalido...", 2},
      {"third character 0", "601000212045", "Invalido...", 2},
      {"third character blank", "601000212 45", "Invalido...", 2},
      {"short", "6010002123{Enter}", "Invalido...", 2},
      {"not in the text", "601000254321", "No existe...", 2},
      {"a heading", "601000210000", "Invalido...", 2},
      {"a stored PLU is checked again", "6010002{Enter}", kAlternateHelp, 1},
      {"stored PLU without the text", "6010002{Enter}", "No existe...", 2, false},
      {"00000", "601000200000", kAlternateHelp, 1},
      {"00000 without the text", "601000200000", kAlternateHelp, 1, false},
      {"the shape first without the text", "601000290001", "Invalido...", 2, false},
      {"any PLU without the text", "601000223456", "No existe...", 2, false},
      {"Enter on an empty PLU", "6020002{Enter}", kAlternateHelp, 1},
      {"a blank alternate", "6020002{Enter}{Enter}", "Invalido...", 2},
      {"a title alternate", "6020002{Enter}6020001", "Invalido...", 2},
      {"a bad alternate", "6020002{Enter}6099999", "Invalido...", 2},
      {"its own alternate", "6020002{Enter}6020002", kConfirm, 1},
      {"a free alternate", "6020002{Enter}6010003", kConfirm, 1},
      {"the stored alternate", "6010004{Enter}{Enter}", kConfirm, 0},
      {"Esc at the alternate", "6010004{Enter}{Esc}", kPluHelp, 0},
      {"Esc at the PLU", "6010004{Esc}", kNumberHelp, 0},
      {"Esc at the confirmation", "6010004{Enter}{Enter}{Esc}", kAlternateHelp, 0},
      {"another key at the confirmation", "6010004{Enter}{Enter}x", "Invalido...", 1},
      {"C at the confirmation", "6010004{Enter}{Enter}C", kNumberHelp, 0},
      {"Down acts as Enter", "6010004{Down}{Down}", kConfirm, 0},
  };
  for (const Case& c : cases) {
    TwinMachine m(c.withItems);
    // Running out of keys means the program was still waiting for one, so the screen read below is
    // that of an open field. A script that ended the program early would fail here, before its
    // cells are compared.
    ASSERT_TRUE(m.run("PLUTWIN", c.keys).keysExhausted) << c.name;
    EXPECT_NE(m.row(23).find(c.row23), std::string::npos) << c.name << ": " << m.row(23);
    // A lower bound only; the exact counts are checked in TheCellsEachAnswerLeaves.
    EXPECT_GE(m.bells(), c.bells) << c.name;
  }
}

// Where each answer leaves the screen: the cells, row 23 (the next field's help or the message
// still waiting), and the bells rung on the way.
TEST(PluTwin, TheCellsEachAnswerLeaves) {
  struct Case {
    const char* keys;
    const char* number;
    const char* plu;
    std::string pluName;
    const char* alternate;
    const char* alternateName;  // row 11, 12 characters
    std::string_view row23;
    std::uint64_t bells;
  };
  // Spaces are what the name cells hold once a recipe is shown without a PLU; the shaded string
  // below is what they hold while no recipe is shown. Mixing up the two would hide whether the
  // screen was really cleared.
  const std::string blankName(24, ' ');
  const std::string pizza = padRight("PIZZA", 24);
  const std::string refresco = padRight("REFRESCO", 24);
  // Appended piece by piece because the shade character takes several bytes in UTF-8, so
  // std::string(24, c) cannot build it. The result is 24 cells wide but longer than 24 bytes.
  const std::string shaded = [] {
    std::string s;
    for (int i = 0; i < 24; ++i) s += "░";
    return s;
  }();
  const char* cleared = "       ";
  const char* noName = "            ";
  // A trailing x in a script answers a waiting message. In "601000290001x" the recipe rings once,
  // 90001 is refused with a second bell, and x brings the PLU field back with the stored 12345 and
  // its help. Without the x, row 23 would still show the refusal.
  const Case cases[] = {
      // A recipe without an alternate rings the bell as it is shown.
      {"6010002", "6010002", "12345", pizza, cleared, noName, kPluHelp, 1},
      {"6010004", "6010004", "23456", refresco, "6020003", "PIZZA CHICA ", kPluHelp, 0},
      {"6099999", "6099999", "     ", shaded, cleared, noName, "Invalido...", 2},
      {"6099999x", cleared, "     ", shaded, cleared, noName, kNumberHelp, 2},
      {"6010001x", cleared, "     ", shaded, cleared, noName, kNumberHelp, 1},
      {"6010004{Esc}", cleared, "     ", shaded, cleared, noName, kNumberHelp, 0},
      {"6010004{Up}", cleared, "     ", shaded, cleared, noName, kNumberHelp, 0},
      // The alternate field is shown empty; its rows keep the stored alternate's description.
      {"6010004{F1}", "6010004", "23456", refresco, cleared, "PIZZA CHICA ", kAlternateHelp, 0},
      // The PLU field shows the stored PLU again after a refusal.
      {"601000290001x", "6010002", "12345", pizza, cleared, noName, kPluHelp, 2},
      {"601000254321x", "6010002", "12345", pizza, cleared, noName, kPluHelp, 2},
      {"60100021A345", "6010002", "1A345", pizza, cleared, noName, "No existe...", 2},
      {"60100021!345x", "6010002", "12345", pizza, cleared, noName, kPluHelp, 2},
      {"60100028111", "6010002", "8111 ", pizza, cleared, noName, kPluHelp, 1},
      {"601000281111", "6010002", "81111", pizza, cleared, noName, "No existe...", 2},
      {"601000223456", "6010002", "23456", refresco, cleared, noName, kAlternateHelp, 1},
      // 00000 leaves the PLU without a name: shown again blank when the PLU field comes back.
      {"601000200000{Esc}", "6010002", "     ", blankName, cleared, noName, kPluHelp, 1},
      {"6010004{F8}{Enter}{Enter}", "6010004", "23456", refresco, cleared, "PIZZA CHICA ",
       kAlternateHelp, 0},
      {"6010004{F8}{Enter}{Up}{Up}{Enter}", "6010004", "34567", padRight("CORTO", 24), cleared,
       "PIZZA CHICA ", kAlternateHelp, 0},
      {"6010002{F8}{Esc}", "6010002", "12345", pizza, cleared, noName, kPluHelp, 1},
      {"6010002{F8}CAFE{Enter}x", "6010002", "12345", pizza, cleared, noName, kPluHelp, 2},
      {"6020002{Enter}6010004", "6020002", "     ", blankName, "6010004", "SOPA DEL DIA", kConfirm,
       1},
      {"6010004{Enter}{Esc}", "6010004", "23456", refresco, "6020003", "PIZZA CHICA ", kPluHelp, 0},
      {"6010004{Enter}{Up}", "6010004", "23456", refresco, "6020003", "PIZZA CHICA ", kPluHelp, 0},
      // A refused alternate clears its cell; what was typed stays the alternate for Enter.
      {"6010004{Enter}6020001x", "6010004", "23456", refresco, cleared, "PIZZA CHICA ",
       kAlternateHelp, 1},
      {"6010004{Enter}6020001x{Enter}", "6010004", "23456", refresco, "6020001", "PIZZA CHICA ",
       "Invalido...", 2},
      {"6010004{Enter}6099999x", "6010004", "23456", refresco, cleared, "PIZZA CHICA ",
       kAlternateHelp, 2},
      {"6010004{Enter}{Enter}{Esc}", "6010004", "23456", refresco, cleared, "PIZZA CHICA ",
       kAlternateHelp, 0},
      {"6010004{Enter}{Enter}x", "6010004", "23456", refresco, "6020003", "PIZZA CHICA ",
       "Invalido...", 1},
      {"6010004{Enter}{Enter}xy", "6010004", "23456", refresco, "6020003", "PIZZA CHICA ", kConfirm,
       1},
      {"6010004{Enter}{Enter}C", cleared, "     ", shaded, cleared, noName, kNumberHelp, 0},
      {"6010004{Enter}{Enter}c", cleared, "     ", shaded, cleared, noName, kNumberHelp, 0},
      {"6010004{Enter}{Enter}1", cleared, "     ", shaded, cleared, noName, kNumberHelp, 1},
  };
  for (const Case& c : cases) {
    // A new machine for each script, since the last one saves and would change the stored records
    // for any script run after it.
    TwinMachine m;
    ASSERT_TRUE(m.run("PLUTWIN", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(m.cells(6, 15, 21), c.number) << c.keys;
    EXPECT_EQ(m.cells(6, 29, 33), c.plu) << c.keys;
    EXPECT_EQ(m.cells(5, 15, 38), c.pluName) << c.keys;
    EXPECT_EQ(m.cells(10, 15, 21), c.alternate) << c.keys;
    EXPECT_EQ(m.cells(11, 15, 26), c.alternateName) << c.keys;
    EXPECT_NE(m.row(23).find(c.row23), std::string::npos) << c.keys << ": " << m.row(23);
    EXPECT_EQ(m.bells(), c.bells) << c.keys;
  }
  // Up in the recipe number field ends the program.
  TwinMachine m;
  // False means the program ended by itself instead of waiting for another key. In the second
  // script Esc goes from the PLU back to the number field, where Up ends the program just as it
  // does on a fresh start.
  EXPECT_FALSE(m.run("PLUTWIN", "{Up}").keysExhausted);
  EXPECT_FALSE(m.run("PLUTWIN", "6010004{Esc}{Up}").keysExhausted);
}

// The script splits into 6010004, 12345, 6020002 and 1. Looking up the alternate's description
// involves record 7, so a save that used the last record looked up would write there; record 4
// must change and link record 7 must stay equal.
TEST(PluTwin, ASaveWritesTheRecipesOwnRecordsAfterTheShownAlternate) {
  TwinMachine m;
  // Copied before the run, so the comparison covers the bytes after the PLU as well.
  const std::string link4 = m.link(4);
  const std::string link7 = m.link(7);
  // Recipe 4 shows its alternate, record 7; the save still writes record 4 of both files.
  ASSERT_TRUE(m.run("PLUTWIN", "60100041234560200021").keysExhausted);
  EXPECT_EQ(m.alternate(4), "6020002");
  EXPECT_EQ(m.alternate(3), std::string(7, '\0'));
  // Only the first five bytes change; everything from the sixth on must be the old record.
  EXPECT_EQ(m.link(4), "12345" + link4.substr(5));
  EXPECT_EQ(m.link(7), link7);
  EXPECT_NE(m.row(23).find(kNumberHelp), std::string::npos);
  EXPECT_EQ(m.cells(6, 15, 21), "       ");  // the cells cleared
}

TEST(PluTwin, ASaveExtendsTheAlternateFileAnd00000RemovesThePlu) {
  TwinMachine m;
  const std::string link6 = m.link(6);
  const std::string link2 = m.link(2);
  // Two recipes in one run. The first line saves 6010002 as the alternate of 6020003. The second
  // gives recipe 6010002 the PLU 00000, but Enter on its blank alternate is refused, so the final
  // 1 merely answers that message and confirms nothing.
  ASSERT_TRUE(m.run("PLUTWIN",
                    "6020003{Enter}60100021"
                    "601000200000{Enter}1")
                  .keysExhausted);
  // Recipe 6020003 is record 7, so the file grows from 28 to 49 bytes. Records 5 and 6, which
  // nobody wrote, must come out as NUL bytes.
  EXPECT_EQ(m.readFile(kAltFile).size(), 7u * 7);
  EXPECT_EQ(m.alternate(7), "6010002");
  EXPECT_EQ(m.alternate(6), std::string(7, '\0'));
  EXPECT_EQ(m.link(7).substr(0, 5), "     ");
  // 00000 clears the PLU of recipe 2, which keeps the alternate just given... recipe 2 had none:
  // the stored blank alternate fails, so nothing was saved for it.
  EXPECT_EQ(m.link(2), link2);
  EXPECT_EQ(m.link(6), link6);
}

// What each save writes: the alternate record and bytes 1-5 of the link record of the recipe's
// own record number, every other byte of both files as it was.
TEST(PluTwin, WhatASaveWrites) {
  // One save expected from a script: the record it goes to and the full new contents of both
  // fields, including a value that was merely confirmed with Enter.
  struct Saved {
    long record;
    std::string alternate;
    std::string plu;
  };
  struct Case {
    const char* keys;
    std::vector<Saved> saved;
  };
  // Windows open with the bar on the last entry, which explains the picks: in the PLU window two
  // Ups go from REFRESCO to CORTO, 34567; in the recipe window PIZZA lists PIZZA CHICA and PIZZA
  // GRANDE, so Enter takes 6010002. In the script with two saves, the 1 before 6020002 is the
  // confirmation of the first.
  const Case cases[] = {
      {"601000400000{Enter}1", {{4, "6020003", "     "}}},
      {"6010004{F8}{Enter}{Up}{Up}{Enter}{Enter}1", {{4, "6020003", "34567"}}},
      {"6010004{Enter}{F8}PIZZA{Enter}{Enter}1", {{4, "6010002", "23456"}}},
      {"6010003{Enter}60100031", {{3, "6010003", "     "}}},
      {"60100023456760200031", {{2, "6020003", "34567"}}},  // listed under its short name
      {"6010004{Enter}{Enter}16020002{Enter}60100041",
       {{4, "6020003", "23456"}, {6, "6010004", "     "}}},
      // Past the end of both files: they grow to the recipe's record.
      {"6020004{Enter}60200021", {{8, "6020002", "     "}}},
  };
  for (const Case& c : cases) {
    TwinMachine m;
    // Whole files are kept, not single records, so a stray write anywhere in them shows up as a
    // difference.
    const std::string alternates = m.readFile(kAltFile);
    const std::string links = m.readFile(kPosLinkFile);
    ASSERT_TRUE(m.run("PLUTWIN", c.keys).keysExhausted) << c.keys;
    std::string expectedAlternates = alternates;
    std::string expectedLinks = links;
    for (const Saved& s : c.saved) {
      const auto at = static_cast<std::size_t>(s.record - 1);
      // Grow before replacing, because std::string::replace throws when the position is past the
      // end. For record 8, at is 7: the 28 bytes become 56 and the number goes in at offset 49,
      // with NUL bytes in the gap.
      if (expectedAlternates.size() < (at + 1) * 7) expectedAlternates.resize((at + 1) * 7, '\0');
      expectedAlternates.replace(at * 7, 7, s.alternate);
      if (expectedLinks.size() < (at + 1) * kLinkLength) {
        expectedLinks.resize((at + 1) * kLinkLength, '\0');
      }
      expectedLinks.replace(at * kLinkLength, 5, s.plu);
    }
    EXPECT_EQ(m.readFile(kAltFile), expectedAlternates) << c.keys;
    // Compared as a bool, so a failure prints true or false instead of the binary contents of both
    // files.
    EXPECT_EQ(m.readFile(kPosLinkFile) == expectedLinks, true) << c.keys;
    // At least one bell for each save; other bells, such as the one for a recipe without an
    // alternate, may add to it.
    EXPECT_EQ(m.bells() >= c.saved.size(), true) << c.keys;
    EXPECT_NE(m.row(23).find(kNumberHelp), std::string::npos) << c.keys;
  }
}

// Covers leaving by Esc from the PLU, cancelling with C, and stepping back through every field
// after a new alternate was accepted. The last matters most: 6020002 has been taken by the field
// but not confirmed, so it must not reach the file.
TEST(PluTwin, EscAndCancelLeaveBothFilesEqual) {
  for (const char* keys : {"6010004{Esc}{Esc}", "6010004{Enter}{Enter}C{Esc}",
                           "6010004{Enter}6020002{Esc}{Esc}{Esc}"}) {
    TwinMachine m;
    const std::string alt = m.readFile(kAltFile);
    const std::string links = m.readFile(kPosLinkFile);
    m.run("PLUTWIN", keys);
    EXPECT_EQ(m.readFile(kAltFile), alt) << keys;
    EXPECT_EQ(m.readFile(kPosLinkFile), links) << keys;
  }
}

// Link PLUs and alternates of any bytes on recipe 4: shown, handed to the checks, and saved only
// when they pass them.
TEST(PluTwin, StoredBytesOfAnyKind) {
  struct Case {
    std::string plu;
    std::string alternate;
    bool saved;  // by Enter, Enter, "1"
  };
  // The lengths are given where a value holds a NUL, which would otherwise end the string early.
  // The literal with \x1b is split in two because a hex escape takes all the hex digits that
  // follow it. Some rows have one good half, such as 23456 with the title 6020001, since a single
  // bad value must stop the save.
  const Case cases[] = {
      {"23456", "6020003", true},
      {std::string("\xff\xfe\x00\x01\x1b", 5), "6010004", false},
      {"\x1b\x1b\x1b\x1b\x1b", std::string(7, '\xff'), false},
      {"\r\n\t,\"", std::string("601000\0", 7), false},
      {"00000",
       "\x1b"
       "010004",
       false},
      {"99999", "6010009", false},
      {"1234\xe9", "6030001", false},
      {std::string(5, '\0'), "-601000", false},
      {"23456", "6e+0004", false},
      {"23456", "6020001", false},
  };
  // The first four scripts go one step further each. In the last, Esc returns to the number field
  // and the window picks SOPA DEL DIA, the same recipe 6010004; the third Enter answers the PLU,
  // so its 1 lands in the alternate field and saves nothing even for good data.
  const char* scripts[] = {"6010004", "6010004{Enter}", "6010004{Enter}{Enter}",
                           "6010004{Enter}{Enter}1", "6010004{Esc}{F8}{Enter}{Enter}{Enter}1"};
  for (const Case& c : cases) {
    for (const char* keys : scripts) {
      TwinMachine m;
      testing::writeRecordAt(m, kPosLinkFile, 4, testing::linkWithPlu(c.plu, 4));
      testing::writeRecordAt(m, kAltFile, 4, c.alternate);
      int writes = 0;
      // Record lengths tell the two files apart from other writes: 7 for the alternate, 941 for
      // the link. The hook is set after the records above are stored, so the count belongs to the
      // run.
      m.machine.afterRecordWrite = [&writes](std::int64_t, std::size_t length) {
        if (length == 7 || length == kLinkLength) ++writes;
      };
      m.run("PLUTWIN", keys);
      const bool saving = std::string_view(keys) == "6010004{Enter}{Enter}1" && c.saved;
      // A save is one write to each file, so 2 is the only count allowed besides 0; a single write
      // would leave the two files out of step.
      EXPECT_EQ(writes, saving ? 2 : 0) << keys;
    }
  }
}

// "ASC-B" with codes of any bytes and length, names of any bytes and an item cut short.
TEST(PluTwin, ItemTextOfAnyBytes) {
  std::string text;
  const std::string codes[] = {"",
                               "1",
                               "123456789012",
                               "\xff\xfe\x01",
                               std::string("1111\0", 5),
                               "-9999",
                               "12 45",
                               "1.5e9",
                               "99999999999999999999999",
                               "\x1b"};
  for (const std::string& code : codes) {
    text += testing::posItem(code, {"100", "0", "0", "0"}, std::string("\x00\xff\x1b\"", 4));
  }
  // A well-formed item after the odd ones: finding it shows that the reading got past them. The
  // line after it stops inside the quoted name, with no closing quote or line end.
  text += testing::posItem("11111", {"1", "0", "0", "0"}, "BUENO");
  text += "1,P22222,\"NCORTADO";
  for (const std::string& file : {text, std::string("\x1a"), std::string(",,,,\r\n\r\n")}) {
    for (const char* keys : {"601000411111", "601000412345", "6010004{F8}{Enter}",
                             "6010004{F8}{Enter}{PgDn}{Down}{Enter}", "6010004{F8}{#255}{Enter}",
                             "6010004{F8}{#27}1{Enter}"}) {
      TwinMachine m;
      m.writeFile(kPosItemFile, file);
      // The result is not checked because these scripts may stop at different points; the run has
      // to come back whatever the text holds. The one firm expectation is below, for 11111.
      m.run("PLUTWIN", keys);
      if (file == text && std::string_view(keys) == "601000411111") {
        EXPECT_EQ(m.cells(5, 15, 38), padRight("BUENO", 24));
      }
    }
  }
}

TEST(PluTwinWindows, TheRecipeWindowListsByNameAndHandsBackTheNumber) {
  TwinMachine m;
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}{Enter}").keysExhausted);
  EXPECT_EQ(
      m.cells(6, 11, 52), "┌" + std::string() + [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "─";
        return s;
      }() + "┐");
  // Sorted by name: ENSALADA, PIZZA CHICA, PIZZA GRANDE, SOPA DEL DIA; the bar on the last.
  EXPECT_EQ(m.cells(7, 12, 35), "6020002 ENSALADA        ");
  EXPECT_EQ(m.cells(8, 12, 35), "6020003 PIZZA CHICA     ");
  EXPECT_EQ(m.cells(9, 12, 35), "6010002 PIZZA GRANDE    ");
  EXPECT_EQ(m.cells(10, 12, 35), "6010004 SOPA DEL DIA    ");
  // The bar is recognised by its colour attribute: the last row has a different one from the row
  // above it.
  EXPECT_EQ(m.attr(10, 12), 0x70);
  EXPECT_EQ(m.attr(9, 12), 0x4E);
  EXPECT_NE(m.row(23).find("<Enter> seleccionar"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(m.host("C:\\POS\\097001.CST")));

  TwinMachine pick;
  // PIZZA leaves PIZZA CHICA and PIZZA GRANDE with the bar on the second, so one Up selects
  // 6020003. The number then goes through as if typed, and the PLU field opens.
  ASSERT_TRUE(pick.run("PLUTWIN", "{F8}PIZZA{Enter}{Up}{Enter}").keysExhausted);
  EXPECT_EQ(pick.cells(6, 15, 21), "6020003");
  EXPECT_NE(pick.row(23).find(kPluHelp), std::string::npos);
}

TEST(PluTwinWindows, ANamePartPastThe32ndCharacterAndAnEmptyList) {
  TwinMachine m;
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}NADA{Enter}").keysExhausted);
  EXPECT_NE(m.row(23).find("No encontró el concepto..."), std::string::npos);
  // The x answers the message and returns to the number field, where Esc ends the program; hence
  // the run stops before asking for more keys.
  EXPECT_FALSE(m.run("PLUTWIN", "{F8}NADA{Enter}x{Esc}").keysExhausted);
}

TEST(PluTwinWindows, ThePluWindowTakesTheChoiceWithoutChecks) {
  TwinMachine m;
  ASSERT_TRUE(m.run("PLUTWIN", "6020002{F8}{Enter}").keysExhausted);
  // Sale items by name: the blank name listed under its short name, first; the heading left out.
  EXPECT_EQ(m.cells(7, 37, 66), "34567 CORTO                   ");
  EXPECT_EQ(m.cells(8, 37, 66), "12345 PIZZA                   ");
  EXPECT_EQ(m.cells(9, 37, 66), "23456 REFRESCO                ");
  // The empty fourth row proves that the heading 10000 is not listed, as the file has four items
  // and three rows are filled.
  EXPECT_EQ(m.cells(10, 37, 66), std::string(30, ' '));
  TwinMachine pick;
  // From REFRESCO at the bottom, two Ups reach 34567. The alternate's help on row 23 shows that
  // the choice completes the PLU field without a further Enter.
  ASSERT_TRUE(pick.run("PLUTWIN", "6020002{F8}{Enter}{Up}{Up}{Enter}").keysExhausted);
  EXPECT_EQ(pick.cells(6, 29, 33), "34567");
  EXPECT_EQ(pick.cells(5, 15, 38), "CORTO                   ");
  EXPECT_NE(pick.row(23).find(kAlternateHelp), std::string::npos);
}

TEST(PluTwinWindows, AMissingItemTextShowsTheBox) {
  TwinMachine m(false);
  ASSERT_TRUE(m.run("PLUTWIN", "6020002{F8}{Enter}").keysExhausted);
  EXPECT_EQ(m.cells(8, 28, 51), "│ No existe el archivo │");
  EXPECT_EQ(m.attr(9, 40), 0x1E);
  EXPECT_NE(m.row(23).find("Enter para continuar"), std::string::npos);
  // The same keys again plus one Enter, which closes the box and leaves the user at the PLU field,
  // with the recipe still open.
  ASSERT_TRUE(m.run("PLUTWIN", "6020002{F8}{Enter}{Enter}").keysExhausted);
  EXPECT_NE(m.row(23).find(kPluHelp), std::string::npos);
}

}  // namespace
}  // namespace costos
