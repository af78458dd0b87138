// Creating a company as an installer does it: the site parameters typed into SITEPARM, then
// NEWBASE with its generators, and every file they leave checked byte for byte.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/programs.h"
#include "common/screen_checks_test.h"
#include "datafiles/company_check.h"
#include "datafiles/fixture_bytes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {
namespace {

using namespace fixture;

// Drive C, company 001, a name typed short of its 30 cells, password 1234; then Esc on the drive.
constexpr std::string_view kSiteKeys = "C001EMPRESA DE PRUEBA{Enter}1234";
constexpr std::string_view kCompanyName = "EMPRESA DE PRUEBA";

// Builds the seven-digit key the catalogues are filed under: one digit of kind, two of category,
// four of item, so kind 1, category 3, item 500 gives "1030500". The remainders hold the width at
// seven; an item of 10000 would wrap to "0000".
std::string itemNumber(int kind, int category, int item) {
  char text[32];
  std::snprintf(text, sizeof text, "%d%02d%04d", kind % 10, category % 100, item % 10000);
  return text;
}

// The slots as the record tables lay them out, written out here byte by byte.
std::string ingredientSlot(const std::string& number, std::string_view title = {}) {
  // The widths add up to the 123 bytes used as the INS record length: 7 + 1 + 45 + 4 + 8 + 4 + 8 +
  // 6 + 40. Byte 8 tells an untitled slot (0xFF) from a titled one (zero). The zero is built with
  // a count because a "\0" literal would convert to an empty string and shift the rest by one
  // byte.
  return number + (title.empty() ? "\xFF" : std::string(1, '\0')) + text(title, 45) + blanks(4) +
         zeros(8) + blanks(4) + zeros(8) + "810101" + zeros(40);
}
std::string basicSlot(const std::string& number, std::string_view title = {}) {
  // Same number and status byte as an ingredient, then 38 + 4 + 220 bytes, which makes 270. Both
  // BAS and SPB are checked with this layout, the first digit of the number telling them apart.
  return number + (title.empty() ? "\xFF" : std::string(1, '\0')) + text(title, 38) + blanks(4) +
         blanks(220);
}
std::string recipeSlot(const std::string& number, std::string_view title = {}) {
  // Comes to 673 bytes: 204 up to the four blanks after the title, 370 of blanks, then 99 of
  // numeric zeros, blanks and thirty '0' characters. Binary zeros and the character '0' are
  // different bytes here, so the two must not be swapped.
  return number + (title.empty() ? "\xFF" : std::string(1, '\0')) + text(title, 192) + blanks(4) +
         blanks(330) + blanks(40) + zeros(4) + blanks(1) + zeros(8) + std::string(30, '0') +
         zeros(24) + zeros(16) + blanks(8) + zeros(8);
}

// Gives the title of the few items that a new company has named. For any other number the empty
// result makes the slot functions write 0xFF in the status byte, so one lookup decides both the
// text and the status.
std::string_view standardTitle(const std::string& number) {
  // These spellings are compared byte for byte with the generated files, so an entry can change
  // only together with the generator's own text.
  static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
      {"1010001", "ALIMENTOS"},          {"1020001", "BEBIDAS"},
      {"1030001", "SUMINSITROS"},        {"4010001", "GUARNICIONES"},
      {"5010001", "GUARNICIONES"},       {"6010001", "RECETAS DE ALIMENTOS"},
      {"6020001", "RECETAS DE BEBIDAS"},
  };
  for (const auto& [n, title] : kTitles) {
    if (n == number) return title;
  }
  return {};
}

// One block of a catalogue: `kind` is the first digit of its numbers, and categories and items
// both count from 1. {1, 3, 500} stands for 1500 records, 1010001 to 1030500.
struct KindLayout {
  int kind;
  int categories;
  int items;
};

// Every record of a catalogue file: the slot of its own item number, in kind order.
std::string expectedCatalogue(const std::vector<KindLayout>& kinds,
                              std::string (*slot)(const std::string&, std::string_view)) {
  std::string out;
  for (const KindLayout& k : kinds) {
    for (int c = 1; c <= k.categories; ++c) {
      // Items run fastest, then categories, then kinds, since a record's position follows from its
      // number. With {1, 3, 500} first, 2010001 lands in record 1501.
      for (int i = 1; i <= k.items; ++i) {
        const std::string number = itemNumber(k.kind, c, i);
        out += slot(number, standardTitle(number));
      }
    }
  }
  return out;
}

// Compares record by record so that a failure names the first record that differs.
void expectRecords(const std::string& actual, const std::string& expected, std::size_t length,
                   std::string_view file) {
  // The size is checked first because the loop walks `expected` and compares the same offsets in
  // `actual`. A failed ASSERT leaves just this helper; the calling test goes on with its next
  // file.
  ASSERT_EQ(actual.size(), expected.size()) << file;
  for (std::size_t at = 0; at < expected.size(); at += length) {
    if (actual.compare(at, length, expected, at, length) != 0) {
      // Record numbers start at 1: a difference at offset 184500 in a file of 123-byte records is
      // reported as record 1501. Stopping there keeps one shifted byte from producing thousands of
      // failures.
      ADD_FAILURE() << file << ": record " << at / length + 1 << " differs";
      return;
    }
  }
}

// Packs the values as consecutive two-byte integers, so the twelve of a configuration take 24
// bytes.
std::string capacities(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += int16(static_cast<std::uint16_t>(v));
  return out;
}

// The configuration as a new company has it; bytes 318-327 are given.
std::string creationConfig(std::string_view caps, std::string_view kept318) {
  // The fields before `kept318` add up to 317 bytes, which puts its ten bytes at 318-327; 184
  // blanks and one more bring the record to 512. That holds only if `caps` is 24 bytes and
  // `kept318` ten. The password stands twice, at bytes 60-63 and 256-259.
  return text(kCompanyName, 35) + std::string(caps) + "1234" + blanks(192) + "1234" + zeros(12) +
         "NO" + "NO" + "SI" + "930701" + " " + " " + "000000000" + "0" + zeros(18) + zeros(4) +
         std::string(kept318) + blanks(184) + " ";
}

// Pairs of categories and items for kinds 1, 2, 3, 4, 6 and 5, in that order: recipes (2 × 1000)
// come before superbásicos (1 × 100), unlike the order of their first digits.
const std::string kStandardCaps = capacities({3, 500, 1, 100, 1, 100, 1, 100, 2, 1000, 1, 100});

// Rows and columns count from 1 and both ends are included, so an expected text must be exactly
// last - first + 1 cells long.
std::string cells(const ScriptedMachine& m, int row, int first, int last) {
  return cellText(m.machine.screen, row, first, last);
}

// Leaves the machine with the stored site parameters that the generators need. The password fills
// its four cells and needs no Enter; SITEPARM then asks for the drive again, where Esc ends it.
// Keys running out would mean it was still waiting, hence the check.
ScriptedMachine& withSite(ScriptedMachine& m) {
  RunOutcome o = m.run("SITEPARM", std::string(kSiteKeys) + "{Esc}");
  EXPECT_FALSE(o.keysExhausted);
  return m;
}

TEST(CompanyCreation, SiteParametersThenNewBaseLayEveryFileOut) {
  ScriptedMachine m;
  withSite(m);
  // A 40-byte record: 30 of name, the drive, three of company code, four of password and two
  // zeros.
  EXPECT_EQ(m.readFile("C:\\POS\\EMPRESA.CRV"),
            text(kCompanyName, 30) + "C" + "001" + "1234" + zeros(2));

  RunOutcome o = m.run("NEWBASE", "1");
  // Running out of keys is the wanted outcome here: NEWBASE is still waiting at its end box, so
  // the screen can be read as the user sees it. Had it ended, the cells below would prove nothing.
  ASSERT_TRUE(o.keysExhausted);
  // The end box, and the last values the generators left in the progress box under it.
  EXPECT_EQ(cells(m, 10, 27, 51), "│     BASE DE DATOS     │");
  EXPECT_EQ(cells(m, 12, 27, 51), "│        CREADA         │");
  EXPECT_EQ(cells(m, 23, 1, 22), " ENTER para continuar ");

  // 1500 + 100 + 100 records, 209100 bytes in all. The three kinds share one file, one after the
  // other.
  expectRecords(m.readFile("C:INS001.CST"),
                expectedCatalogue({{1, 3, 500}, {2, 1, 100}, {3, 1, 100}}, ingredientSlot), 123,
                "INS");
  expectRecords(m.readFile("C:BAS001.CST"), expectedCatalogue({{4, 1, 100}}, basicSlot), 270,
                "BAS");
  expectRecords(m.readFile("C:SPB001.CST"), expectedCatalogue({{5, 1, 100}}, basicSlot), 270,
                "SPB");
  // 2000 records, with the two recipe titles in records 1 and 1001, the first item of each
  // category.
  expectRecords(m.readFile("C:CON001.CST"), expectedCatalogue({{6, 2, 1000}}, recipeSlot), 673,
                "CON");
  // There was no earlier configuration to keep bytes from, so bytes 318-327 must be zeros.
  EXPECT_EQ(m.readFile("C:TEM001.CST"), creationConfig(kStandardCaps, zeros(10)));
  // Thirty records of 68 bytes: the 0xFF mark, 40 blanks, 8 zeros, 3 blanks and 16 zeros.
  EXPECT_EQ(m.readFile("C:PRE001.CST"),
            repeat("\xFF" + blanks(40) + zeros(8) + blanks(3) + zeros(16), 30));
  // Six names of twelve characters run together without separators, 72 bytes. Their order is part
  // of the format: the recipe file comes third and the superbásico file last.
  EXPECT_EQ(m.readFile("CORVAL.CST"),
            "C:INS001.CSTC:BAS001.CSTC:CON001.CSTC:PRE001.CSTC:TEM001.CSTC:SPB001.CST");
  // One 1170-byte text per catalogue slot: 2 × 1000 recipes here, then 1 × 100 for básicos and for
  // superbásicos below.
  EXPECT_EQ(m.readFile("C:PRP001.CST"), blanks(2000 * 1170));
  EXPECT_EQ(m.readFile("C:PRB001.CST"), blanks(100 * 1170));
  EXPECT_EQ(m.readFile("C:PRS001.CST"), blanks(100 * 1170));

  // The inventory system's files that the costing programs read or write.
  EXPECT_EQ(m.readFile("CORVAL.STK"),
            "C:EXI001.STKC:CIF001.STKC:MAX001.STKC:TEM001.STKC:PRV001.STKC:SUB001.STK"
            "C:REF001.STK" +
                blanks(24));
  // The bits of the double -999: sign set, exponent 0x408 for 2^9 and fraction 0xF38, that is
  // -1.951171875 × 512.
  const std::string minus999 = real(0xC08F380000000000);
  // 117 doubles take 936 bytes; the zeros bring the slot to 2840, and the 12 blanks, 16 zeros and
  // 73 blanks after them to 2941.
  const std::string stockSlot = repeat(minus999, 117) + zeros(936 * 2 + 32) + blanks(12) +
                                zeros(16) + blanks(1 + 6 + 20 + 12 + 13 + 6 + 15);
  // Catches a slip in the hand-written layout itself before it is multiplied by 1500 and blamed on
  // the generator.
  ASSERT_EQ(stockSlot.size(), 2941u);
  expectRecords(m.readFile("C:EXI001.STK"), repeat(stockSlot, 1500), 2941, "EXI");
  EXPECT_EQ(m.readFile("C:CIF001.STK"), zeros(1500 * 104));
  EXPECT_EQ(m.readFile("C:MAX001.STK"), repeat(zeros(72) + blanks(56), 1500));
  // 535 bytes in which bytes 7 and 8 alone are not zero: they hold the integer 500.
  EXPECT_EQ(m.readFile("C:TEM001.STK"), zeros(6) + int16(500) + zeros(527));
  EXPECT_EQ(m.readFile("C:SUB001.STK"), repeat(blanks(112) + zeros(2), 30));
  EXPECT_EQ(m.readFile("C:PRV001.STK"), blanks(500 * 338));
  EXPECT_EQ(m.readFile("C:REF001.STK"), blanks(500 * 128));
}

TEST(CompanyCreation, GeneratorShowsEveryKindAndEndsEachAtOneHundred) {
  ScriptedMachine m;
  withSite(m);
  // Run by hand, the generator writes its progress over whatever the screen holds.
  RunOutcome o = m.run("DBMAKE");
  // No keys were given, so this shows that DBMAKE never stopped to ask for one.
  EXPECT_FALSE(o.keysExhausted);
  EXPECT_EQ(o.result, ShellResult::Ended);
  EXPECT_EQ(cells(m, 11, 37, 49), "COSTOS       ");
  EXPECT_EQ(cells(m, 12, 37, 49), "Superbas prep");
  EXPECT_EQ(cells(m, 13, 37, 42), "100.00");
  // The high digit of an attribute is the background and the low digit the foreground.
  EXPECT_EQ(m.attr(13, 37), 0x71);  // 1 on 7
}

TEST(CompanyCreation, RecreationKeepsWhatNoFieldCoversAndRecordsBeyondTheCapacities) {
  ScriptedMachine m;
  withSite(m);
  // The first run creates the files, so that the second one below meets files that already exist.
  ASSERT_EQ(m.run("DBMAKE5K").result, ShellResult::Ended);

  // A used company: its configuration changed everywhere, an extra ingredient record appended.
  const std::string kept = "0123456789";
  // Only the ten kept bytes of this text survive the loop below; the nines are overwritten like
  // the rest.
  std::string used = creationConfig(capacities({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}), kept);
  for (std::size_t i = 0; i < used.size(); ++i) {
    // Indexes count from 0, so bytes 318-327 are 317 to 326. Filling the others with 'x' makes any
    // byte the generator fails to rewrite show up in the comparison.
    if (i < 317 || i >= 327) used[i] = 'x';
  }
  m.writeFile("C:TEM001.CST", used);
  std::string ingredients = m.readFile("C:INS001.CST");
  // Spoils record 1, which lies within the capacities, to prove that existing slots are laid out
  // again and not skipped.
  ingredients.replace(0, 123, std::string(123, 'y'));
  // DBMAKE5K covers 5000 + 1 + 1 = 5002 records, so this one becomes record 5003, the first beyond
  // its reach.
  const std::string extra = std::string(123, 'z');
  m.writeFile("C:INS001.CST", ingredients + extra);

  ASSERT_EQ(m.run("DBMAKE5K").result, ShellResult::Ended);
  // The capacities, the password and the other fields come back as for a new company, while the
  // ten digits stay.
  EXPECT_EQ(m.readFile("C:TEM001.CST"),
            creationConfig(capacities({1, 5000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), kept));
  const std::string after = m.readFile("C:INS001.CST");
  // The size shows that the file was rewritten in place: starting from an empty file would have
  // lost the last record.
  ASSERT_EQ(after.size(), 5003u * 123);
  EXPECT_EQ(after.substr(0, 123), ingredientSlot("1010001", "ALIMENTOS"));
  // Record 5003 starts at offset 5002 × 123 = 615246.
  EXPECT_EQ(after.substr(5002 * 123), extra);
}

TEST(CompanyCreation, GeneratorVariantsLayOutTheirOwnCapacities) {
  // `caps` repeats in the configuration's own form what the two layouts say, so a new variant
  // needs them changed together: {1, 5, 1000} goes with the leading pair 5, 1000.
  struct Case {
    std::string_view program;
    std::vector<KindLayout> ingredients;
    std::vector<KindLayout> recipes;
    std::string caps;
  };
  const Case cases[] = {
      {"DBMAKE5K",
       {{1, 1, 5000}, {2, 1, 1}, {3, 1, 1}},
       {{6, 1, 1}},
       capacities({1, 5000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"DBMAKE5C",
       {{1, 5, 1000}, {2, 1, 100}, {3, 1, 100}},
       {{6, 2, 1000}},
       capacities({5, 1000, 1, 100, 1, 100, 1, 100, 2, 1000, 1, 100})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    // A machine per variant, because a generator leaves records beyond its capacities standing.
    // After DBMAKE5C's 2000 recipes, a DBMAKE5K run in the same folder would not give a file of
    // one.
    ScriptedMachine m;
    withSite(m);
    ASSERT_EQ(m.run(c.program).result, ShellResult::Ended);
    expectRecords(m.readFile("C:INS001.CST"), expectedCatalogue(c.ingredients, ingredientSlot), 123,
                  "INS");
    expectRecords(m.readFile("C:CON001.CST"), expectedCatalogue(c.recipes, recipeSlot), 673, "CON");
    EXPECT_EQ(m.readFile("C:TEM001.CST"), creationConfig(c.caps, zeros(10)));
  }
}

// SITEPARM up to the answer of the company code: what row 23 shows when the keys run out.
std::string afterCode(std::string_view codeKeys) {
  // The machine has no stored parameters, so an empty answer has no earlier code to fall back on.
  // The leading "C" answers the drive, and the text returned is either the refusal or the prompt
  // of the next field.
  ScriptedMachine m;
  m.run("SITEPARM", "C" + std::string(codeKeys));
  return cells(m, 23, 1, 30);
}

TEST(SiteParameters, RefusesCompanyCodesNoFileNameCanHold) {
  // A code needs three characters: "AB{Enter}" is too short and "{Enter}" is empty. The others
  // fill the field, which is then judged without an Enter, and hold a blank, a dot or another
  // character refused in a file name.
  const std::string_view refused[] = {
      "AB{Enter}", "{Enter}", "A B", "  A", "A.B", "A/B", "A\\B", "A:B", "A*B", "A?B",
      "A\"B",      "A[B",     "A]B", "A|B", "A<B", "A>B", "A+B",  "A=B", "A;B", "A,B",
  };
  for (std::string_view code : refused) {
    EXPECT_EQ(afterCode(code).substr(0, 12), " Invalido...") << code;
  }
  // Lower case, punctuation and Ñ pass; acceptance shows as the prompt for the company name.
  const std::string_view accepted[] = {"001", "abc", "A-B", "A_B", "$#!", "Ñ01", "{{}~"};
  for (std::string_view code : accepted) {
    EXPECT_EQ(afterCode(code).substr(0, 22), "  Nombre de la empresa") << code;
  }
}

TEST(SiteParameters, AcceptsOnlyTheDrivesCToN) {
  // Both limits are tried from each side, B against C and N against O. Lower case is not
  // converted, and Enter is refused because no drive is stored yet.
  const std::pair<std::string_view, bool> cases[] = {
      {"C", true},  {"N", true},  {"H", true},        {"c", false},
      {"O", false}, {"B", false}, {"{Enter}", false},
  };
  for (const auto& [drive, accepted] : cases) {
    ScriptedMachine m;
    m.run("SITEPARM", drive);
    // Comparing the two truth values checks both directions in one line: the refusal must appear
    // for a wrong drive and be absent for a right one.
    EXPECT_EQ(cells(m, 23, 1, 12) == " Invalido...", !accepted) << drive;
  }
}

TEST(SiteParameters, PasswordIsNeededOnceAndKeptWhenLeftEmpty) {
  ScriptedMachine m;
  // No password stored yet: an empty one is refused.
  m.run("SITEPARM", "C001EMPRESA DE PRUEBA{Enter}{Enter}");
  EXPECT_EQ(cells(m, 23, 1, 12), " Invalido...");
  EXPECT_EQ(m.readFile("EMPRESA.CRV"), "");

  // Four blanks are no password either, typed or stored.
  m.run("SITEPARM", "C001EMPRESA DE PRUEBA{Enter}    ");
  EXPECT_EQ(cells(m, 23, 1, 12), " Invalido...");
  EXPECT_EQ(m.readFile("EMPRESA.CRV"), "");
  // A complete record whose password is four blanks. The first three Enters of the next run accept
  // its drive, code and name, so the fourth reaches the password.
  m.writeFile("C:\\POS\\EMPRESA.CRV", text("EMPRESA DE PRUEBA", 30) + "C001" + "    " + zeros(2));
  m.run("SITEPARM", "{Enter}{Enter}{Enter}{Enter}");
  EXPECT_EQ(cells(m, 23, 1, 12), " Invalido...");

  // Types a real password over the blank one, giving the next run something to keep.
  withSite(m);
  // Stored: the field starts empty and Enter keeps it; the name can be changed meanwhile.
  EXPECT_FALSE(m.run("SITEPARM", "{Enter}{Enter}OTRA{Enter}{Enter}{Esc}").keysExhausted);
  // The name has changed, while the empty answer left "1234" as it was.
  EXPECT_EQ(m.readFile("EMPRESA.CRV"), text("OTRA", 30) + "C001" + "1234" + zeros(2));
}

TEST(SiteParameters, EscGoesBackAFieldAndEscOnTheDriveEndsWithoutWriting) {
  ScriptedMachine m;
  withSite(m);
  const std::string before = m.readFile("EMPRESA.CRV");
  // The code is typed over and left with Esc: the drive is asked again and the code cell shows
  // the code as it stood.
  m.run("SITEPARM", "{Enter}XY{Esc}");
  // Two characters do not fill the code, so Esc still finds the cursor in that field and the typed
  // XY gives way to the stored code.
  EXPECT_EQ(cells(m, 9, 11, 13), "001");
  EXPECT_EQ(cells(m, 23, 1, 12), "  Cara del d");

  RunOutcome o = m.run("SITEPARM", "{Enter}XY{Esc}{Esc}");
  EXPECT_FALSE(o.keysExhausted);
  EXPECT_EQ(cells(m, 23, 1, 18), " Fin de proceso...");
  // The half-typed code must not reach the file when the program is left from the drive.
  EXPECT_EQ(m.readFile("EMPRESA.CRV"), before);
}

TEST(SiteParameters, ShowsTheStoredValuesButNeverThePassword) {
  ScriptedMachine m;
  withSite(m);
  // The clock takes month first; 03-09 would read as 3 September if day and month were swapped, so
  // the date below settles the order.
  setClock(m.machine, "03-09-2024", "10:00:00");
  m.run("SITEPARM");
  EXPECT_EQ(cells(m, 2, 1, 14), "  09-Mar-2024 ");
  EXPECT_EQ(cells(m, 3, 1, 15), "  Crear titulos");
  EXPECT_EQ(cells(m, 7, 1, 12), " Cara     C ");
  EXPECT_EQ(cells(m, 9, 1, 14), " Empresa  001 ");
  EXPECT_EQ(cells(m, 11, 1, 41), " Nombre   " + text(kCompanyName, 30) + " ");
  // The label stands but its cells are blank, although "1234" is stored.
  EXPECT_EQ(cells(m, 13, 1, 15), " Clave         ");
  EXPECT_EQ(cells(m, 9, 46, 78), "│ de parámetros EMPRESA.CRV.    │");
}

TEST(NewBase, CancelsOnCAndAsksAgainOnAnyOtherKey) {
  for (std::string_view cancel : {"C", "c"}) {
    ScriptedMachine m;
    withSite(m);
    RunOutcome o = m.run("NEWBASE", cancel);
    EXPECT_FALSE(o.keysExhausted) << cancel;
    EXPECT_EQ(cells(m, 23, 1, 21), " Proceso cancelado...");
    // Reading a file that does not exist gives an empty string.
    EXPECT_EQ(m.readFile("C:INS001.CST"), "") << "nothing is created";
  }
  // Esc is among the refused keys: it leaves SITEPARM, but it does not cancel here.
  for (std::string_view other : {"2", "{Enter}", "{Esc}"}) {
    ScriptedMachine m;
    withSite(m);
    m.run("NEWBASE", other);
    EXPECT_EQ(cells(m, 23, 1, 12), " Invalido...") << other;
  }
  // After "Invalido..." the question stands again, and "1" still creates.
  ScriptedMachine m;
  withSite(m);
  // The "2" is refused and the "x" answers the "Invalido..." message, so the keys run out with the
  // question on the screen again.
  m.run("NEWBASE", "2x");
  EXPECT_EQ(cells(m, 23, 1, 24), " <1> crear  <C> cancelar");
}

TEST(NewBase, TitleAndCapacityScreen) {
  ScriptedMachine m;
  withSite(m);
  setClock(m.machine, "11-30-2023", "10:00:00");
  m.run("NEWBASE");
  EXPECT_EQ(cells(m, 2, 1, 14), "  30-Nov-2023 ");
  EXPECT_NE(m.row(2).find("SISTEMAS DE OPERACION VIREO"), std::string::npos);
  EXPECT_EQ(cells(m, 3, 32, 48), kCompanyName);
  EXPECT_EQ(cells(m, 7, 19, 64), "│         CREACION DE BASE DE DATOS          │");
  EXPECT_EQ(cells(m, 13, 19, 64), "│ 1000 recetas de alimentos         601      │");
  EXPECT_EQ(cells(m, 15, 65, 79), "│    CUIDADO  │");
  EXPECT_EQ(m.attr(15, 70), 0x74);  // "CUIDADO" in 4 on 7
  // The right and bottom edges of a box stand in 0 on 7, the others in 15 on 7.
  EXPECT_EQ(m.attr(15, 79), 0x70);
  EXPECT_EQ(m.attr(21, 66), 0x70);
  EXPECT_EQ(m.attr(21, 65), 0x7F);
  EXPECT_EQ(m.attr(14, 79), 0x7F);
  EXPECT_EQ(cells(m, 23, 1, 24), " <1> crear  <C> cancelar");
  // Column 26 follows the prompt after one blank; it is the answer cell, 15 on 1.
  EXPECT_EQ(m.attr(23, 26), 0x1F);
}

// The names are arrays and not literals because a template argument of type const char* must point
// to an object with static storage; a string literal is not allowed there.
constexpr char kDbMake[] = "DBMAKE";
constexpr char kTillDb[] = "TILLDB";
constexpr char kStkDb[] = "STKDB";
constexpr char kTillStp1[] = "TILLSTP1";
constexpr char kPchDb[] = "PCHDB";
constexpr char kTillStp2[] = "TILLSTP2";
constexpr char kStockSt1[] = "STOCKST1";
constexpr char kTillStp3[] = "TILLSTP3";
constexpr char kStepInit[] = "STEPINIT";
constexpr char kStockSt2[] = "STOCKST2";

// A step that notes its name and the current directory it found.
template <const char* Name>
void noteStep(Program& p) {
  // Appending lets the steps share one log in the order they run, and the full path keeps it in
  // one place whatever directory a step starts in.
  openAppend(p, 60, "C:\\PASOS.TXT");
  writeText(p, 60, std::string(Name) + " " + p.machine.dos.currentDir['C' - 'A']);
  closeFile(p, 60);
}

TEST(NewBase, RunsTheElevenCommandsInOrderFromThePosDirectory) {
  ProgramTable table = systemPrograms();
  table.add(kDbMake, noteStep<kDbMake>, {"\\COSTSYS2"});
  table.add(kTillDb, noteStep<kTillDb>, {"\\TILLSYS"});
  table.add(kStkDb, noteStep<kStkDb>, {"\\STKSYS2"});
  table.add(kTillStp1, noteStep<kTillStp1>, {"\\TILLSYS"});
  table.add(kPchDb, noteStep<kPchDb>, {"\\PCHSYS"});
  table.add(kTillStp2, noteStep<kTillStp2>, {"\\TILLSYS"});
  table.add(kStockSt1, noteStep<kStockSt1>, {"\\STKSYS2"});
  table.add(kTillStp3, noteStep<kTillStp3>, {"\\TILLSYS"});
  table.add(kStepInit, noteStep<kStepInit>, {"\\COSTSYS2"});
  table.add(kStockSt2, noteStep<kStockSt2>, {"\\STKSYS2"});
  ScriptedMachine m(std::move(table));
  m.run("NEWBASE", "1", "C:\\OTRO");
  EXPECT_EQ(m.readFile("C:\\PASOS.TXT"),
            "DBMAKE \\POS\r\nTILLDB \\POS\r\nSTKDB \\POS\r\nTILLSTP1 \\POS\r\nPCHDB \\POS\r\n"
            "TILLSTP2 \\POS\r\nSTOCKST1 \\POS\r\nTILLSTP3 \\POS\r\nSTEPINIT \\POS\r\n"
            "STOCKST2 \\POS\r\n");
  EXPECT_EQ(cells(m, 12, 27, 51), "│        CREADA         │");
}

TEST(NewBase, EndBoxNamesTheFirstStepThatDidNotEndNormally) {
  {
    // A sibling generator that is not installed.
    ScriptedMachine m;
    withSite(m);
    // The report must name this step even though other generators ran before and after it could.
    m.machine.notInstalled.insert("STKDB");
    m.run("NEWBASE", "1");
    EXPECT_EQ(cells(m, 10, 27, 51), "│     BASE DE DATOS     │");
    EXPECT_EQ(cells(m, 12, 27, 51), "│      INCOMPLETA       │");
    EXPECT_EQ(cells(m, 13, 27, 51), "│    No existe STKDB    │");
    EXPECT_EQ(m.attr(12, 34), 0x74);
    EXPECT_EQ(cells(m, 23, 1, 22), " ENTER para continuar ");
  }
  {
    // No site parameters: the generators' first open fails and the run-time system ends them,
    // each after its report and a key.
    ScriptedMachine m;
    m.run("NEWBASE", "1{Enter}{Enter}");
    EXPECT_EQ(cells(m, 12, 27, 51), "│      INCOMPLETA       │");
    // A program that started and broke off is reported with "Error en", one that could not be
    // found with "No existe". Later generators fail too, but the first name stays in the box.
    EXPECT_EQ(cells(m, 13, 27, 51), "│    Error en DBMAKE    │");
  }
}

TEST(PrepTextInitializer, BlanksEachFileAsFarAsItsCapacityGoes) {
  ScriptedMachine m;
  // Company 007 instead of 001, so the test passes only if STEPINIT takes its file names from this
  // table.
  m.writeFile("CORVAL.CST",
              "C:INS007.CSTC:BAS007.CSTC:CON007.CSTC:PRE007.CSTC:TEM007.CSTC:SPB007.CST");
  // No básicos; recipes 2 × 1000; superbásicos 1 × 3.
  m.writeFile("C:TEM007.CST",
              blanks(35) + capacities({1, 10, 1, 1, 1, 1, 0, 100, 2, 1000, 1, 3}) + blanks(453));
  // The básico capacity is 0 × 100, no slot at all, so these two records must come through
  // untouched.
  const std::string oldBasics = std::string(2 * 1170, 'b');
  m.writeFile("C:PRB007.CST", oldBasics);
  // Five records against a capacity of three: the first three are to be blanked and the last two
  // left alone.
  m.writeFile("C:PRS007.CST", std::string(5 * 1170, 's'));

  RunOutcome o = m.run("STEPINIT");
  EXPECT_FALSE(o.keysExhausted);
  EXPECT_EQ(m.readFile("C:PRP007.CST"), blanks(2000 * 1170));
  EXPECT_EQ(m.readFile("C:PRB007.CST"), oldBasics);
  EXPECT_EQ(m.readFile("C:PRS007.CST"), blanks(3 * 1170) + std::string(2 * 1170, 's'));
  EXPECT_EQ(cells(m, 11, 37, 49), "COSTOS       ");
  EXPECT_EQ(cells(m, 12, 37, 49), "Prep superbás");
  EXPECT_EQ(cells(m, 13, 37, 42), "100.00");
}

TEST(PrepTextInitializer, GoesOnWhateverFails) {
  ScriptedMachine m;
  // Nothing has been set up, neither the name table nor a configuration, yet the step must end
  // normally and ask for no key.
  RunOutcome o = m.run("STEPINIT");
  EXPECT_FALSE(o.keysExhausted);
  EXPECT_EQ(o.result, ShellResult::Ended);
}

TEST(CompanyCheck, ACompanyIsATableWhoseConfigurationHoldsItsRecord) {
  ScriptedMachine m;
  EXPECT_FALSE(companyInstalled(m.machine));
  m.writeFile("C:\\POS\\CORVAL.CST",
              "C:INS001.CSTC:BAS001.CSTC:CON001.CSTC:PRE001.CSTC:TEM001.CSTC:SPB001.CST");
  EXPECT_FALSE(companyInstalled(m.machine)) << "no configuration";
  m.writeFile("C:\\POS\\TEM001.CST", "");
  EXPECT_FALSE(companyInstalled(m.machine)) << "an empty configuration";
  // 512 blanks are enough: the check looks for a full record and not for sensible contents.
  m.writeFile("C:\\POS\\TEM001.CST", blanks(512));
  EXPECT_TRUE(companyInstalled(m.machine));
}

// What the start script asks the program, on a machine folder of its own.
int hasCompanyExitCode(const std::filesystem::path& root) {
  // The variable points the real binary at the test's folder; the single quotes keep a path with
  // blanks in one piece.
  const std::string command =
      "COSTOS_ROOT='" + root.string() + "' '" COSTOS_BINARY "' --has-company >/dev/null 2>&1";
  // `system` returns a wait status, not the exit code. A process ended by a signal has no exit
  // code and gives -1, which neither expected value can match.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CompanyCheck, TheProgramAnswersTheStartScript) {
  ScriptedMachine m;
  // Exit codes follow the shell: 1 for no company, 0 once there is one, so a script can test the
  // answer directly.
  EXPECT_EQ(hasCompanyExitCode(m.folder.path()), 1);
  withSite(m);
  m.run("NEWBASE", "1");
  EXPECT_EQ(hasCompanyExitCode(m.folder.path()), 0);
}

// A costing program started by hand where no company was ever created: one line, and nothing
// is opened or written (without it a report opened data files of blank names).
TEST(CompanyCheck, ACostingProgramStartedByHandWithNoCompanySaysSoInOneLine) {
  for (std::string_view program : {"UNITCOST", "COSTNAV", "RCPEDIT"}) {
    ScriptedMachine m;
    // Error output is joined to the captured text so that a stray message there fails the
    // comparison too. Input comes from /dev/null, so a program that asked for a key could not hang
    // the test.
    const std::string command = "COSTOS_ROOT='" + m.folder.path().string() +
                                "' '" COSTOS_BINARY "' " + std::string(program) +
                                " 2>&1 </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    // The pipe is read to its end first; closing it then waits for the process and returns its
    // status in the same form as `system`.
    const int status = ::pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << program;
    EXPECT_EQ(said, "La carpeta " + m.folder.path().string() +
                        " no tiene ninguna empresa: ./run instala el sistema y crea una.\n")
        << program;
    std::vector<std::string> files;
    // Walks the real folder behind C:\POS, including subfolders, to show that the refused start
    // left no file there.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m.host("C:\\POS"))) {
      files.push_back(entry.path().string());
    }
    EXPECT_TRUE(files.empty()) << program << ": " << (files.empty() ? "" : files.front());
  }
}

}  // namespace
}  // namespace costos::testing
