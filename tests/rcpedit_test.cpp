// The recipe editor as the costing menu starts it: its screen, the number prompt with the
// automatic numbering and the recipe pick window, an opened recipe with its lines and cost, the
// choice of deletion or change, the deletion and a copy to a number in use.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/fixture_bytes.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/plu_pick_exchange.h"
#include "datafiles/recipe_blanking.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using namespace fixture;
using testing::cellText;
using testing::ScriptedMachine;

constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";
constexpr const char* kLinkFile = "C:\\POS\\LCC001.CST";
constexpr const char* kPickFile = "C:\\POS\\055001.CST";

// Fills a block with bytes that differ from place to place, so that a shifted, blanked or swapped
// part shows up in a comparison. With seed 2 the first byte is 2, byte 23 is 255 and byte 24 wraps
// to 266 % 256 = 10; another seed gives another block.
std::string patterned(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 11 + seed) % 256);
  return bytes;
}

// A company of one category of five items per ingredient kind and two categories of five recipes.
//
//   1010002 HARINA   KG 1.23456 (price 1.2346)     2010002 COCINERO HR 10
//   4010002 MASA     KG 0.5 HARINA = 0.6173        3010002 HORNO    HR 2.5
//   6010001 the title of category 01, in use       6010002 PAN: 2 HARINA waste 10, 1 MASA;
//   6010003 in use                                         1 COCINERO; 3 HORNO; PLU 11100
//   6010004 and 6010005 free; category 02 past the end of the file
//   session IVA 15 %, UH 5 %, IDD 0
struct Editor {
  ScriptedMachine m;
  // A link record is the five PLU characters and 936 further bytes, 941 together. The filler
  // differs between the two records, so a deletion that touched more than the PLU, or the wrong
  // record, would be seen.
  std::string link2 = "11100" + patterned(936, 2);
  std::string link3 = "12300" + patterned(936, 3);

  explicit Editor(ProgramTable table = systemPrograms()) : m(std::move(table)) {
    Program p{m.machine, "SETUP", StartedBy::User};
    SessionParams s;
    // The length has to agree with the name set on the next line: CASA has four characters.
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    // The numbers go in pairs of categories and items. The fifth pair, 2 and 5, gives the recipes
    // ten places, while five recipe records are written below; 6020001 would be record 6 and so
    // lies past the end of the file.
    s.setCapacities({1, 5, 1, 5, 1, 5, 1, 5, 2, 5, 1, 5});
    s.setDay("07");
    s.setMonthName("Mar");
    s.setYear("24");
    testing::setSessionFiles(s);
    s.setIngredientVatPct(15);
    s.setToolUsePct(5);
    s.setIndirectPct(0);
    saveSessionParams(p, s);
    CostingFrame frame;
    ScreenKit kit;
    // This has to come before the records are put: ingredient() takes the capacities from the
    // frame, and putRecord writes to the file numbers opened here.
    openDataFiles(p, frame, kit);
    // Five decimals make the rounding of the price visible. With 1.2346 the opened recipe costs
    // 22.8334; with 1.23456 unrounded the raw materials would be 3.333312, with IVA 3.833309, and
    // the box would show 22.8333.
    ingredient(p, frame, "1010002", "HARINA", 1.23456, "KG");
    ingredient(p, frame, "2010002", "COCINERO", 10, "HR");
    ingredient(p, frame, "3010002", "HORNO", 2.5, "HR");
    BasicRecord masa = makeFreeSlot<BasicRecord>("4010002");
    masa.setStatus(kStatusInUse);
    masa.setDescription("MASA");
    masa.setAnalysisUnit("KG");
    masa.setComponent(1, {"1010002", 0.5f});
    putRecord(p, kBasicFileNumber, 2, masa.bytes());

    putRecord(p, kRecipeFileNumber, 1, title().bytes());
    putRecord(p, kRecipeFileNumber, 2, bread().bytes());
    // Keeps record 3 occupied, so that the automatic numbering has to pass over it to 6010004, and
    // gives the copy tests a number that is already taken.
    RecipeRecord other = makeFreeSlot<RecipeRecord>("6010003");
    other.setStatus(kStatusInUse);
    other.setDescriptionLine(1, "OTRA");
    other.setRawMaterialLine(1, {"1010002", 1});
    putRecord(p, kRecipeFileNumber, 3, other.bytes());
    putRecord(p, kRecipeFileNumber, 4, makeFreeSlot<RecipeRecord>("6010004").bytes());
    putRecord(p, kRecipeFileNumber, 5, makeFreeSlot<RecipeRecord>("6010005").bytes());
    // The files are closed before the link file is written whole and before a test starts the
    // editor on them.
    closeAllFiles(p);
    // Three link records stand against five recipe records, so the free recipes 4 and 5 have no
    // link record in the file. The first record has a blank PLU and belongs to the category title.
    m.writeFile(kLinkFile, blanks(5) + zeros(936) + link2 + link3);
  }

  // Puts one ingredient in the record that its number leads to under the frame's capacities. The
  // parsed number is used without a test for failure, so callers must pass a complete, valid item
  // number.
  static void ingredient(Program& p, const CostingFrame& f, std::string_view number,
                         std::string_view name, double price, std::string_view unit) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setAnalysisUnit(unit);
    r.setAnalysisPrice(price);
    putRecord(p, kIngredientFileNumber, recordNumberOf(f.capacities, *parseItemNumber(number)),
              r.bytes());
  }

  // The title has a description and is in use, but gets no sale unit, type, group or cost lines,
  // which is what sets it apart from bread() in the tests below.
  static RecipeRecord title() {
    RecipeRecord r = makeFreeSlot<RecipeRecord>("6010001");
    r.setStatus(kStatusInUse);
    r.setDescriptionLine(1, "PANADERIA");
    return r;
  }

  // Builds the recipe that most keys in these tests open, without its PLU: that comes from link2.
  // The deletion test calls this again to work out the record it expects, so a change here reaches
  // the stored and the expected bytes alike.
  static RecipeRecord bread() {
    RecipeRecord r = makeFreeSlot<RecipeRecord>("6010002");
    r.setStatus(kStatusInUse);
    r.setDescriptionLine(1, "PAN DE LA CASA CON UN NOMBRE LARGO");
    r.setSaleUnit("PZA");
    r.setRecipeType("A");
    r.setGroup("3");
    r.setMandoPct(10);
    r.setRawMaterialLine(1, {"1010002", 2});
    r.setWastePct(1, 10);
    r.setRawMaterialLine(2, {"4010002", 1});
    r.setWastePct(2, 0);
    r.setLabourLine(1, {"2010002", 1});
    r.setEquipmentLine(1, {"3010002", 3});
    r.setSalePrice(45.5);
    return r;
  }

  // Returns true when the program was still asking for a key after the script ran out, and false
  // when it ended by itself. The files stay on the machine between two calls, while the program
  // starts afresh.
  bool run(std::string_view keys) { return m.run("RCPEDIT", keys).keysExhausted; }
  // The point-of-sale item text with two sale items.
  void posItems() const {
    // Tests that skip this call have no item text at all, in which case a typed PLU is not found
    // and no sale name is shown.
    m.writeFile("C:\\POS\\ASC-B",
                itemLine("11100", "PAN DE LA CASA") + itemLine("12300", "OTRA COSA"));
  }
  static std::string itemLine(const std::string& code, const std::string& name) {
    std::string line = "1,P" + code + ",\"N" + name + "\",S" + code;
    // Four fields are written above and 24 zeros here, which makes 28 fields to a line.
    for (int n = 5; n <= 28; ++n) line += ",0";
    return line + "\r\n";
  }
  // Puts four raw bytes in place of the %mando of record 2, at 673 + 574 = 1247 from the start of
  // the file, so values that are no ordinary number can be stored. It must be given exactly four
  // bytes, or the records behind it move.
  void setStoredMando(const std::string& bytes) {
    std::string all = m.readFile(kRecipeFile);
    all.replace(673 + 574, 4, bytes);
    m.writeFile(kRecipeFile, all);
  }
  // Record numbers count from 1: record 2 begins at byte 673. A record that starts beyond the end
  // of the file makes substr throw.
  std::string recipe(long record) const {
    return m.readFile(kRecipeFile).substr(static_cast<std::size_t>(record - 1) * 673, 673);
  }
  std::string link(long record) const {
    return m.readFile(kLinkFile).substr(static_cast<std::size_t>(record - 1) * 941, 941);
  }
  std::string text(int row, int first, int last) const {
    return cellText(m.machine.screen, row, first, last);
  }
};

// The full 80 columns of the row, blanks included, so a comparison also catches the rest of an
// earlier message. Tests use it as the sign that the editor is back at the number prompt.
const std::string kNumberHelp =
    "  Indique 6010000 para número autoasignado de categoría 601.  F8=insertar       ";

TEST(RecipeEditor, TheScreenAtTheNumberPrompt) {
  Editor e;
  // With no keys at all the program draws its screen and stops at its first question.
  ASSERT_TRUE(e.run(""));
  const std::vector<std::string> expected = {
      "│ 07-Mar-2024                  SISTEMA DE COSTOS          Derechos reservados  │",
      "│ Alta de conceptos                  CASA                   CORVAL             │",
      "└──────────────────────────────────────────────────────────────────────────────┘",
      "┌──────────────────────────────────────────────────────────────────────────────┐",
      "│       ┌───────┐     ┌─────┐    ┌─────────────────────────────┐    ┌─┐ %Mand  │",
      "│  Clave│       │  Plu│     │ Des│                             │ Tip│ │┌─────┐ │",
      "│       └───────┘  Uni│     │    └─────────────────────────────┘ Gpo│ ││     │ │",
      "│                     └─────┘                                       └─┘└─────┘ │",
      "│ #        Materia prima             Mano de obra              Equipo          │",
      "│  ┌───────────────────────────┐┌─────────────────────┐┌─────────────────────┐ │",
      "│ 1│                           ││                     ││                     │ │",
  };
  for (int r = 2; r <= 12; ++r) EXPECT_EQ(e.text(r, 1, 80), expected[r - 2]) << r;
  // The grid's first line is on row 12, so its tenth is on row 12 + 9 = 21.
  EXPECT_EQ(e.text(21, 1, 80),
            "│10│                           ││                     ││                     │ │");
  // The rule is put together in a loop because the line character takes several bytes in UTF-8 and
  // cannot be repeated by the string constructor that takes a char.
  std::string rule;
  for (int i = 0; i < 78; ++i) rule += "─";
  EXPECT_EQ(e.text(23, 2, 79), rule);
  EXPECT_EQ(e.text(24, 1, 80), kNumberHelp);
  // Labels dark, the number being typed in 15 on 1, the key name in message colour.
  EXPECT_EQ(e.m.attr(7, 4), 0x70);
  EXPECT_EQ(e.m.attr(12, 2), 0x70);
  EXPECT_EQ(e.m.attr(7, 10), 0x1F);
  // Column 63 is the F of F8 and column 65 the equals sign after it, so these two lines check both
  // sides of the change of colour.
  EXPECT_EQ(e.m.attr(24, 63), 0xF0);
  EXPECT_EQ(e.m.attr(24, 65), 0x7F);
}

TEST(RecipeEditor, AnOpenedRecipeShowsItsLinesAndCostThenTheChoiceBox) {
  Editor e;
  ASSERT_TRUE(e.run("6010002"));  // seven digits end the field
  EXPECT_EQ(e.text(7, 10, 16), "6010002");
  EXPECT_EQ(e.text(7, 24, 28), "11100");
  // The cell is 29 columns wide and the description has 34 characters, so LARGO is cut off here;
  // the description box shows it in full.
  EXPECT_EQ(e.text(7, 35, 63), "PAN DE LA CASA CON UN NOMBRE ");
  EXPECT_EQ(e.text(8, 24, 27), "PZA ");
  EXPECT_EQ(e.text(7, 70, 70), "A");
  EXPECT_EQ(e.text(8, 70, 70), "3");
  EXPECT_EQ(e.text(8, 73, 77), "10.00");
  EXPECT_EQ(e.text(12, 2, 32), " 1│1010002 KG     2.0000 10.00│");
  // The labour line is not checked in this test because the cost box covers columns 32 to 46,
  // where its number stands. The next test reads it once the box is gone.
  EXPECT_EQ(e.text(12, 56, 78), "│3010002 HR     3.0000│");
  // A waste of 0 is shown as 0.000 and one of 10 as 10.00: both fill the five columns of the cell.
  EXPECT_EQ(e.text(13, 5, 32), "4010002 KG     1.0000 0.000│");
  // A line without an ingredient stays blank and shows no zeros.
  EXPECT_EQ(e.text(14, 5, 31), std::string(27, ' '));
  // Raw 2 × 110 × 1.2346 / 100 = 2.7161 and MASA 0.6173: 3.3334, IVA 0.5000, 3.8334; labour
  // 10 + %mando 1 + tool use 0.5 = 11.5; equipment 7.5: 22.8334.
  const std::vector<std::string> costBox = {"┌─────────────┐", "│    Costo    │",
                                            "│┌───────────┐│", "││    22.8334││",
                                            "│└───────────┘│", "└─────────────┘"};
  for (int r = 9; r <= 14; ++r) EXPECT_EQ(e.text(r, 32, 46), costBox[r - 9]) << r;
  const std::vector<std::string> choice = {"┌────────────────┐", "│┌─┐ F1=baja     │",
                                           "││ │ F2=modificar│", "│└─┘ \u2191 =regresar │",
                                           "└────────────────┘"};
  for (int r = 18; r <= 22; ++r) EXPECT_EQ(e.text(r, 62, 79), choice[r - 18]) << r;
  EXPECT_EQ(e.m.attr(19, 67), 0x71) << "key names in 1 on 7";
  EXPECT_EQ(e.text(24, 2, 23), " Seleccione la opción.");
}

TEST(RecipeEditor, TheChoiceBoxTakesItsScreenAwayWithTheCostBox) {
  Editor e;
  ASSERT_TRUE(e.run("6010002{Enter}"));  // Enter: the copy-or-change step
  EXPECT_EQ(e.text(12, 32, 46), "││2010002 HR   ") << "no cost box";
  EXPECT_EQ(e.text(18, 62, 79), std::string(16, ' ') + "│ ") << "no choice box";
  EXPECT_EQ(e.text(12, 33, 55), "│2010002 HR     1.0000│");
  // The top edge of the cost box lay over columns 35 to 46 of this row. The sale name belongs
  // here, but this company has no item text, so the cells must be blank again.
  EXPECT_EQ(e.text(9, 35, 58), std::string(24, ' '));
  EXPECT_EQ(e.text(24, 2, 64), "Indicar otro número de receta para duplicar.  Enter=modificar. ");
  EXPECT_EQ(e.m.attr(24, 48), 0xF0);
  EXPECT_EQ(e.text(7, 10, 16), "6010002") << "the copy's number starts as the recipe's";
}

// Padded to 30 columns, so that comparing columns 2 to 31 also proves that the help text is gone
// from under the message.
const std::string kInvalid = "Invalido...                   ";
const std::string kNoSpace = "No hay espacio                ";

TEST(RecipeEditor, NumberPromptCases) {
  struct Case {
    const char* keys;
    std::string row24;  // from column 2
  };
  const std::vector<Case> cases = {
      {"4010000", kInvalid},  // automatic numbering of another kind
      {"1010000", kInvalid},
      {"6990000", kNoSpace},     // a category beyond the capacities finds no record
      {"6020000", kNoSpace},     // its records lie past the end of the file
      {"6030001", kInvalid},     // a number beyond the categories
      {"6010006", kInvalid},     // beyond the items
      {"601{Enter}", kInvalid},  // fewer than seven digits
      {"{Enter}", kInvalid},
  };
  for (const Case& c : cases) {
    // A machine of its own for every case, so that no message or file change carries over into the
    // next one.
    Editor e;
    const std::string before = e.m.readFile(kRecipeFile);
    ASSERT_TRUE(e.run(c.keys)) << c.keys;
    EXPECT_EQ(e.text(24, 2, 31), c.row24) << c.keys;
    // A refused number must leave the file as it was, also when the search for a free slot ran
    // beyond its end.
    EXPECT_EQ(e.m.readFile(kRecipeFile), before) << c.keys;
  }
  // After the message's key the prompt starts again with the number cell blank.
  Editor e;
  ASSERT_TRUE(e.run("6030001x"));
  EXPECT_EQ(e.text(24, 1, 80), kNumberHelp);
  EXPECT_EQ(e.text(7, 10, 16), "       ");
}

TEST(RecipeEditor, ANewRecipeStartsAtThePluAndEscEndsTheProgram) {
  Editor e;
  const std::string recipes = e.m.readFile(kRecipeFile);
  const std::string links = e.m.readFile(kLinkFile);
  ASSERT_TRUE(e.run("6010000"));  // the first free slot of category 01
  EXPECT_EQ(e.text(7, 10, 16), "6010004");
  EXPECT_EQ(e.text(24, 2, 20), "PLU de venta (POS-B");
  // Esc on the PLU leaves the recipe, then one past the end of the file, then the end.
  testing::RunOutcome out = e.m.run("RCPEDIT", "6010000{Esc}6020003{Esc}{Esc}");
  EXPECT_FALSE(out.keysExhausted);
  EXPECT_EQ(out.result, ShellResult::Ended);
  // The comparison covers the length as well: opening 6020003, which has no record in the file,
  // must not make the file longer.
  EXPECT_EQ(e.m.readFile(kRecipeFile), recipes);
  EXPECT_EQ(e.m.readFile(kLinkFile), links);
}

// Stand-ins of the recipe pick window: each keeps the record it was handed in PICKSEEN.CST.
PickExchange noteRequest(Program& p) {
  // The request has to be read before the answer is written, as both use the same exchange file.
  // The record read is handed back, so the caller can build its answer on it.
  PickExchange asRead = readPickExchange(p, 3, "C:055001.CST");
  // The 17 bytes are two integers, four bytes, one integer and a seven-digit number: 2 + 2 + 4 + 2
  // + 7. The name has no directory, and the test finds the file under C:\POS.
  openRandom(p, 4, "C:PICKSEEN.CST", 17);
  putRecord(p, 4, 1, asRead.bytes());
  closeFile(p, 4);
  return asRead;
}
void pickChoosing(Program& p) {
  writePickResult(p, 3, "C:055001.CST", noteRequest(p), 1, "6010002");
}
void pickLeaving(Program& p) {
  // The same number is written as for a choice, with 0 in place of 1. The test thereby shows that
  // the editor goes by the flag and ignores the number when the window was just left.
  writePickResult(p, 3, "C:055001.CST", noteRequest(p), 0, "6010002");
}

TEST(RecipeEditor, F8StartsTheRecipePickWindow) {
  struct Case {
    ProgramEntry window;
    const char* typedFirst;
    std::string number;  // shown at (7,10)
    std::string row24;
  };
  const std::vector<Case> cases = {
      {pickChoosing, "", "6010002", " Seleccione la opción."},
      // A choice is taken whatever was typed before.
      {pickChoosing, "6010", "6010002", " Seleccione la opción."},
      {pickLeaving, "", "       ", " Indique 6010000 para "},
  };
  for (const Case& c : cases) {
    ProgramTable table = systemPrograms();
    table.add("PICKREC", c.window, {"\\COSTSYS2"});
    Editor e(std::move(table));
    ASSERT_TRUE(e.run(std::string(c.typedFirst) + "{F8}"));
    // The request is the same in all three cases, with seven blanks at its end: the digits 6010
    // typed before F8 are not passed on.
    EXPECT_EQ(e.m.readFile("C:\\POS\\PICKSEEN.CST"),
              int16(7) + int16(35) + zeros(4) + int16(0) + blanks(7));
    EXPECT_EQ(e.text(7, 10, 16), c.number);
    EXPECT_EQ(e.text(24, 2, 23), c.row24);
  }
}

TEST(RecipeEditor, DeletionFreesTheRecordAndItsPluOnly) {
  // The expected record is the opened recipe after the shared blanking routine. This test
  // therefore shows that record 2 was blanked, and leaves open which fields the routine clears.
  RecipeRecord freed = Editor::bread();
  blankRecipeRecord(freed);
  struct Case {
    const char* keys;
    bool deleted;
  };
  // The digit 1 does the same as F1 in both boxes. In the confirmation box F2, Enter, Esc and the
  // up arrow all keep the recipe, and x is passed over until F2 answers.
  const std::vector<Case> cases = {
      {"6010002{F1}{F1}", true},  {"60100021{F1}", true},        {"6010002{F1}1", true},
      {"6010002{F1}{F2}", false}, {"6010002{F1}{Enter}", false}, {"6010002{F1}{Esc}", false},
      {"6010002{F1}{Up}", false}, {"6010002{F1}x{F2}", false},   {"6010002{Esc}", false},
  };
  for (const Case& c : cases) {
    Editor e;
    const std::string before = e.m.readFile(kRecipeFile);
    const std::string links = e.m.readFile(kLinkFile);
    ASSERT_TRUE(e.run(c.keys)) << c.keys;
    EXPECT_EQ(e.text(24, 1, 80), kNumberHelp) << c.keys;
    if (!c.deleted) {
      EXPECT_EQ(e.m.readFile(kRecipeFile), before) << c.keys;
      EXPECT_EQ(e.m.readFile(kLinkFile), links) << c.keys;
      continue;
    }
    EXPECT_EQ(e.recipe(2), freed.bytes()) << c.keys;
    // The five PLU characters become blanks and the 936 bytes after them must survive unchanged.
    EXPECT_EQ(e.link(2), blanks(5) + e.link2.substr(5)) << c.keys;
    // The records on both sides are compared too, since a wrong offset would damage a neighbour
    // first.
    EXPECT_EQ(e.recipe(1), before.substr(0, 673));
    EXPECT_EQ(e.recipe(3), before.substr(2 * 673, 673));
    EXPECT_EQ(e.link(3), e.link3);
  }
}

TEST(RecipeEditor, TheDeletionBoxRingsOnceAndAsksAgainForAnyOtherKey) {
  Editor choice;
  ASSERT_TRUE(choice.run("6010002"));
  Editor box;
  ASSERT_TRUE(box.run("6010002{F1}"));
  // The choice box on its own machine gives the number of bells rung so far, so the difference
  // belongs to the deletion box.
  EXPECT_EQ(box.m.bells(), choice.m.bells() + 1);
  Editor e;
  ASSERT_TRUE(e.run("6010002{F1}x"));
  // The x adds no bell to the count: the box waits again in silence.
  EXPECT_EQ(e.m.bells(), box.m.bells());
  EXPECT_EQ(e.text(11, 35, 48), "Confirmar baja");
  EXPECT_EQ(e.m.attr(11, 35), 0x74);
  EXPECT_EQ(e.text(12, 34, 39), " F1=Si");
  EXPECT_EQ(e.text(13, 34, 39), " F2=No");
  EXPECT_EQ(e.text(24, 2, 19), " Confirma la baja.");
}

TEST(RecipeEditor, ACopyToANumberInUseOrInvalidLeavesBothRecipes) {
  struct Case {
    const char* keys;
    std::string message;
  };
  // The title 6010001 is refused as a number in use just like an ordinary recipe. The last two
  // numbers fail earlier, by a category beyond the capacities and by the kind 7.
  const std::vector<Case> cases = {
      {"6010002{Enter}6010003", "Ya existe...                  "},
      {"6010002{Enter}6010001", "Ya existe...                  "},
      {"6010002{Enter}6090001", kInvalid},
      {"6010002{Enter}7010001", kInvalid},
  };
  for (const Case& c : cases) {
    Editor e;
    const std::string recipes = e.m.readFile(kRecipeFile);
    const std::string links = e.m.readFile(kLinkFile);
    ASSERT_TRUE(e.run(c.keys)) << c.keys;
    EXPECT_EQ(e.text(24, 2, 31), c.message) << c.keys;
    // A script cannot be continued, so the next two steps are reached by playing the keys again on
    // new machines with one more key each time.
    Editor again;
    ASSERT_TRUE(again.run(std::string(c.keys) + "x")) << c.keys;
    EXPECT_EQ(again.text(7, 10, 16), "6010002") << "the opened number again: " << c.keys;
    EXPECT_EQ(again.text(24, 2, 45), "Indicar otro número de receta para duplicar.") << c.keys;
    Editor out;
    ASSERT_TRUE(out.run(std::string(c.keys) + "x{Esc}")) << c.keys;
    EXPECT_EQ(out.text(24, 1, 80), kNumberHelp) << c.keys;
    EXPECT_EQ(out.m.readFile(kRecipeFile), recipes) << c.keys;
    EXPECT_EQ(out.m.readFile(kLinkFile), links) << c.keys;
  }
}

// A PLU of valid form that the item text lacks gets this message, and one of wrong form gets
// kInvalid.
const std::string kNotFound = "No existe...                  ";
// The question that follows the PLU. Its appearance is how the tests see that the PLU was accepted
// or removed.
const std::string kLine1Help = " Descripción linea 1/3 de la receta.";

TEST(RecipeEditor, PluCases) {
  struct Case {
    const char* keys;  // after the number of a new recipe
    bool posItemText;
    std::string row24;  // from column 2
    std::string plu;
    std::string name;
  };
  const std::string none(24, ' ');
  const std::vector<Case> cases = {
      {"10000", true, kInvalid, "     ", none},  // a zero second digit
      {"11000", true, kInvalid, "     ", none},  // a zero third digit
      {"91234", true, kInvalid, "     ", none},
      {"1234{Enter}", true, kInvalid, "     ", none},
      {"22200", true, kNotFound, "     ", none},
      {"11100", true, kLine1Help, "11100", "PAN DE LA CASA          "},
      {"00000", true, kLine1Help, "     ", none},
      {"{F1}", true, kLine1Help, "     ", none},
      {"{Enter}", true, kLine1Help, "     ", none},
      // Without the point-of-sale file every typed PLU is unknown; F1 still removes it.
      {"11100", false, kNotFound, "     ", none},
      {"{F1}", false, kLine1Help, "     ", none},
  };
  for (const Case& c : cases) {
    Editor e;
    if (c.posItemText) e.posItems();
    // 6010004 is a free slot, so the editor goes from the number straight to the PLU with no
    // choice or copy step between.
    ASSERT_TRUE(e.run(std::string("6010004") + c.keys)) << c.keys;
    // size() counts bytes, and an accented letter takes two of them in UTF-8, so the start of the
    // row is cut by bytes instead of by a column range.
    EXPECT_EQ(e.text(24, 2, 80).substr(0, c.row24.size()), c.row24) << c.keys;
    if (c.row24 != kLine1Help) continue;  // the typed text waits under the message
    EXPECT_EQ(e.text(7, 24, 28), c.plu) << c.keys;
    EXPECT_EQ(e.text(9, 35, 58), c.name) << c.keys;
  }
  // After a message the field is asked again.
  Editor e;
  e.posItems();
  ASSERT_TRUE(e.run("601000410000x"));
  EXPECT_EQ(e.text(24, 2, 20), "PLU de venta (POS-B");
}

void pluChoosing(Program& p) {
  PluPickExchange asRead = readPluPickExchange(p, 3, "C:056001.CST");
  // Two integers, a PLU of 5, a name of 24 and an integer make up the 35 bytes: 2 + 2 + 5 + 24 +
  // 2.
  openRandom(p, 4, "C:PICKSEEN.CST", 35);
  putRecord(p, 4, 1, asRead.bytes());
  closeFile(p, 4);
  writePluPickResult(p, 3, "C:056001.CST", asRead, 1, "12300", "OTRA COSA");
}
// Writes a PLU and a name although the flag is 0, so a PLU that stays 11100 proves that the flag
// decides.
void pluLeaving(Program& p) {
  writePluPickResult(p, 3, "C:056001.CST", readPluPickExchange(p, 3, "C:056001.CST"), 0, "12300",
                     "OTRA COSA");
}

TEST(RecipeEditor, F8OnThePluStartsThePluPickWindow) {
  {
    ProgramTable table = systemPrograms();
    table.add("PICKPLU", pluChoosing, {"\\COSTSYS2"});
    Editor e(std::move(table));
    e.posItems();
    // The first Enter passes the choice box and the second the copy step, so F8 is pressed in the
    // PLU field.
    ASSERT_TRUE(e.run("6010002{Enter}{Enter}{F8}"));
    // The PLU and the name go out blank although the opened recipe already has 11100.
    EXPECT_EQ(e.m.readFile("C:\\POS\\PICKSEEN.CST"),
              int16(9) + int16(35) + blanks(5) + blanks(24) + int16(0));
    EXPECT_EQ(e.text(7, 24, 28), "12300");
    // This text() is the free fixture helper that pads a string to a width; outside the class it
    // does not mean Editor::text.
    EXPECT_EQ(e.text(9, 35, 58), text("OTRA COSA", 24));
    EXPECT_EQ(e.text(24, 2, 37), kLine1Help);
  }
  ProgramTable table = systemPrograms();
  table.add("PICKPLU", pluLeaving, {"\\COSTSYS2"});
  Editor e(std::move(table));
  e.posItems();
  ASSERT_TRUE(e.run("6010002{Enter}{Enter}{F8}"));
  EXPECT_EQ(e.text(7, 24, 28), "11100") << "the PLU the recipe had";
  EXPECT_EQ(e.text(24, 2, 20), "PLU de venta (POS-B");
}

// The real window, left in its search field: the editor's screen as it was, the PLU kept.
TEST(RecipeEditor, TheRealPluWindowLeftAtOnceKeepsThePlu) {
  Editor before;
  before.posItems();
  ASSERT_TRUE(before.run("6010002{Enter}{Enter}"));
  Editor e;
  e.posItems();
  ASSERT_TRUE(e.run("6010002{Enter}{Enter}{F8}{Esc}"));
  // All cells are compared with a run that stopped just before F8, so everything the window
  // covered must have been put back.
  EXPECT_TRUE(e.m.machine.screen.cells == before.m.machine.screen.cells);
  EXPECT_EQ(e.text(7, 24, 28), "11100");
}

TEST(RecipeEditor, TheFirstDescriptionLineMayNotStayBlank) {
  Editor e;
  // F1 leaves the recipe without a PLU, which works without an item text. The Enter then confirms
  // an empty first line.
  ASSERT_TRUE(e.run("6010004{F1}{Enter}"));
  EXPECT_EQ(e.text(24, 2, 80), "Debe indicar una descripción..." + std::string(47, ' ') + " ");
  // The message has 31 characters and ends in column 32, so column 34 shows that the colour runs
  // on under the blanks behind it.
  EXPECT_EQ(e.m.attr(24, 34), 0x1F);
  Editor again;
  ASSERT_TRUE(again.run("6010004{F1}{Enter}x"));
  EXPECT_EQ(again.text(24, 2, 37), kLine1Help);
  // An opened recipe's lines stand in the box.
  Editor opened;
  // The item text makes the recipe's PLU 11100 known, so Enter can keep it on the way to the
  // description.
  opened.posItems();
  ASSERT_TRUE(opened.run("6010002{Enter}{Enter}{Enter}"));
  EXPECT_EQ(opened.text(11, 13, 46), "PAN DE LA CASA CON UN NOMBRE LARGO");
}

TEST(RecipeEditor, OnlyAnUpperCaseABOrNIsAType) {
  struct Case {
    const char* keys;
    std::string row24;
  };
  const std::vector<Case> cases = {
      {"a", kInvalid},
      {"{Enter}", kInvalid},  // a new recipe has no type to keep
      {"X", kInvalid},
      {"B", " Se utiliza para agrupar"},
      {"N", " Se utiliza para agrupar"},
  };
  for (const Case& c : cases) {
    Editor e;
    // The keys pass no PLU, a first line PAN, two empty lines and the unit PZA. The type is one
    // character wide and is judged as soon as it is typed, so no Enter follows a letter.
    ASSERT_TRUE(e.run(std::string("6010004{F1}PAN{Enter}{Enter}{Enter}PZA{Enter}") + c.keys));
    EXPECT_EQ(e.text(24, 2, 80).substr(0, c.row24.size()), c.row24) << c.keys;
  }
}

// Choice, copy step, PLU, three lines, sale unit, type and group passed with Enter.
constexpr const char* kToMando =
    "6010002{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

TEST(RecipeEditor, TheMandoFieldStartsFromTheStoredValue) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {single(0x41200000), "10   "},  // 10
      {single(0xC0A00000), "-5   "},  // -5
      {single(0x41480000), "12.5 "},  // 12.5
      {single(0x459C4000), "0    "},  // 5000, beyond the cell
      {single(0x7FC00000), "0    "},  // not a number
      {blanks(4), "     "},
  };
  for (const Case& c : cases) {
    Editor e;
    e.posItems();
    e.setStoredMando(c.stored);
    // The header shows a stored 10 as 10.00, but the field being edited starts with 10 at its left
    // edge and no closing zeros. Four blank bytes give an empty field instead of the number they
    // would spell.
    ASSERT_TRUE(e.run(kToMando));
    EXPECT_EQ(e.text(24, 2, 21), " Porcentaje de mando") << c.shown;
    EXPECT_EQ(e.text(8, 73, 77), c.shown);
  }
}

TEST(RecipeEditor, EscWalksTheHeaderBackToThePromptWritingNothing) {
  struct Case {
    int escapes;
    std::string row24;
  };
  const std::vector<Case> cases = {
      {1, " Se utiliza para agrupar"}, {2, "A=Alimento  B=Bebida"},
      {3, "Unidad de venta."},         {4, kLine1Help},
      {5, "PLU de venta (POS-B)."},    {6, " Indique 6010000 para"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.posItems();
    const std::string recipes = e.m.readFile(kRecipeFile);
    std::string keys = kToMando;
    for (int i = 0; i < c.escapes; ++i) keys += "{Esc}";
    ASSERT_TRUE(e.run(keys));
    EXPECT_EQ(e.text(24, 2, 80).substr(0, c.row24.size()), c.row24) << c.escapes;
    EXPECT_EQ(e.m.readFile(kRecipeFile), recipes);
  }
  // Past %mando comes the grid, and Esc on its first line leads back to %mando.
  Editor e;
  e.posItems();
  const std::string recipes = e.m.readFile(kRecipeFile);
  // The same machine can serve for both runs below because nothing has been saved by then.
  ASSERT_TRUE(e.run(std::string(kToMando) + "12.5{Enter}"));
  EXPECT_EQ(e.text(24, 2, 22), "F1=grabar  F2=Ain F3=");
  ASSERT_TRUE(e.run(std::string(kToMando) + "12.5{Enter}{Esc}"));
  EXPECT_EQ(e.text(24, 2, 21), " Porcentaje de mando");
  EXPECT_EQ(e.m.readFile(kRecipeFile), recipes);
}

TEST(RecipeEditor, ACopyToAFreeNumberStartsFromTheOpenedRecipe) {
  Editor e;
  e.posItems();
  // The seven digits end the field, and since 6010004 is free the editor moves on to the PLU with
  // no message.
  ASSERT_TRUE(e.run("6010002{Enter}6010004"));
  EXPECT_EQ(e.text(7, 10, 16), "6010004");
  EXPECT_EQ(e.text(24, 2, 20), "PLU de venta (POS-B");
  EXPECT_EQ(e.text(7, 24, 28), "11100") << "the copy keeps the opened recipe's PLU";
  Editor lines;
  lines.posItems();
  ASSERT_TRUE(lines.run("6010002{Enter}6010004{Enter}"));
  EXPECT_EQ(lines.text(11, 13, 46), "PAN DE LA CASA CON UN NOMBRE LARGO");
}

TEST(RecipeEditor, TheCostingMenusF3StartsItAndEscGoesBackToTheMenu) {
  Editor menu;
  ASSERT_TRUE(menu.m.run("\\COSTSYS2\\COSTNAV", "22{F3}").keysExhausted);
  EXPECT_EQ(menu.text(3, 3, 19), "Alta de conceptos");
  EXPECT_EQ(menu.text(24, 1, 80), kNumberHelp);

  Editor back;
  // The Esc ends the editor, but the script still counts as exhausted because the menu is asking
  // for a key again.
  ASSERT_TRUE(back.m.run("\\COSTSYS2\\COSTNAV", "22{F3}{Esc}").keysExhausted);
  Editor fresh;
  ASSERT_TRUE(fresh.m.run("\\COSTSYS2\\COSTNAV", "").keysExhausted);
  EXPECT_EQ(back.m.machine.screen.cells, fresh.m.machine.screen.cells);
}

TEST(RecipeEditor, ACategoryTitleIsAskedOnlyItsPluAndDescription) {
  Editor e;
  const std::string recipes = e.m.readFile(kRecipeFile);
  // Choice, copy step, PLU (none), and the title's three lines.
  ASSERT_TRUE(e.run("6010001{Enter}{Enter}{Enter}{Enter}{Enter}"));
  EXPECT_EQ(e.text(24, 2, 36), " Descripción linea 3/3 de la receta");
  EXPECT_EQ(e.text(11, 13, 21), "PANADERIA");
  Editor past;
  // The sixth Enter confirms the third line. In an ordinary recipe the sale unit would come next,
  // as the keys of kToMando show; a title goes to the save box instead.
  ASSERT_TRUE(past.run("6010001{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"));
  EXPECT_EQ(past.text(24, 2, 23), " Seleccione la opción.") << "no sale unit: the save box";
  EXPECT_EQ(past.m.readFile(kRecipeFile), recipes);
}

TEST(RecipeEditor, NumbersThatAreNoNumbersShowInTheirCellsAndBlankTheCost) {
  Editor e;
  std::string all = e.m.readFile(kRecipeFile);
  // Record 3 starts at byte 2 * 673. The changed record has the same length, so it can be put back
  // in place without moving the others.
  RecipeRecord odd(all.substr(2 * 673, 673));
  odd.setRawMaterialLine(1, {"1010002", std::numeric_limits<float>::quiet_NaN()});
  odd.setRawMaterialLine(2, {"1010002", 3e38f});
  odd.setWastePct(1, std::numeric_limits<float>::infinity());
  odd.setWastePct(2, 1e30f);
  odd.setMandoPct(3e38f);
  all.replace(2 * 673, 673, odd.bytes());
  e.m.writeFile(kRecipeFile, all);
  ASSERT_TRUE(e.run("6010003"));
  EXPECT_EQ(e.text(12, 34, 44), std::string(11, ' ')) << "the cost box's cell";
  for (int row : {12, 13}) {
    // Column 26 parts the quantity from the waste and column 17 stands before the quantity. If
    // they are still blank, the oversized values did not run out of their cells.
    EXPECT_EQ(e.text(row, 26, 26), " ") << row;
    EXPECT_EQ(e.text(row, 17, 17), " ") << row;
  }
  EXPECT_EQ(e.text(8, 78, 78), "│") << "%mando stays in its cell";
}

}  // namespace
}  // namespace costos
