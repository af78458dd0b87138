// The básico and superbásico editors as the costing menu starts them: their screens, the number
// prompt, the twenty-slot grid in two pages, the cost box, the saves, the deletion and the
// programs their keys start.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/recipe_cost.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/fixture_bytes.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/output.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using namespace fixture;
using testing::cellText;
using testing::ScriptedMachine;

// These are the full paths at which the tests read and write the files. Programs that open
// "C:SEEN.CST" leave it at C:\POS\SEEN.CST, so the drive-relative names used inside programs and
// these paths reach the same files.
constexpr const char* kBasicFile = "C:\\POS\\BAS001.CST";
constexpr const char* kSuperFile = "C:\\POS\\SPB001.CST";
constexpr const char* kIngredientFile = "C:\\POS\\INS001.CST";

// Lets the record class encode the four bytes instead of doing it here, so the quantities that
// tests plant and expect have the same byte order as the data files. Record positions count from
// 1, hence setSingle(1, ...).
std::string singleBytes(float v) {
  RecordBytes r(4);
  r.setSingle(1, v);
  return r.bytes();
}

// A company with twenty raw materials, five of each other ingredient kind, five básicos and five
// superbásicos in one category each.
//
//   1010002 HARINA  analysis KG, purchase BUL, 1.23456 (rounded 1.2346)
//   1010003..1010016 ARTICULO n, 1.0 each         1010020 free
//   2010002 COCINERO HR 10
//   4010001 the title GUARNICIONES, in use       4010002 MASA KG: 3 HARINA       (3.7038)
//   4010003 LARGA: fourteen lines of 1 ARTICULO  4010004 free; 4010005 past the end of the file
//   5010002 SUPER: 1 MASA                        (3.7037: MASA at unrounded prices)
//   5010003 free, the rest past the end
struct Editors {
  // Owns the files and the screen, and both outlast a single run. A second run on the same Editors
  // therefore sees what the first one saved, while tests that need untouched data build a new
  // Editors for each case.
  ScriptedMachine m;

  // Builds the company through a throwaway program named SETUP, using the same record classes and
  // file routines as the editors. The table is a parameter so that a test can put its own programs
  // under the names the editors start. The files are closed at the end, before an editor opens
  // them itself.
  explicit Editors(ProgramTable table = systemPrograms()) : m(std::move(table)) {
    Program p{m.machine, "SETUP", StartedBy::User};
    SessionParams s;
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    // The numbers go in pairs, categories and then items per category: 1 × 20 raw materials, then
    // 1 × 5 for each of the other five kinds. That makes 4010005 the last valid básico and 4010006
    // invalid. viewRecord repeats these twelve values and must change together with them.
    s.setCapacities({1, 20, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5});
    s.setDay("07");
    s.setMonthName("Mar");
    s.setYear("24");
    testing::setSessionFiles(s);
    // The session has to be on disk before openDataFiles, which is not handed s: the names of the
    // data files come from the saved session.
    saveSessionParams(p, s);
    CostingFrame frame;
    ScreenKit kit;
    openDataFiles(p, frame, kit);
    // All twenty raw material slots are written as free ones first, so the numbers not filled
    // below, such as 1010020, exist in the file but count as not found.
    for (int i = 1; i <= 20; ++i) {
      std::string number = "10100" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      putRecord(p, kIngredientFileNumber, i, makeFreeSlot<IngredientRecord>(number).bytes());
    }
    ingredient(p, frame, "1010002", "HARINA", 1.23456);
    // Items 3 to 16 give fourteen different ingredients, one for each line of LARGA. The extra "0"
    // pads one-digit numbers, so i = 3 gives 1010003 and i = 16 gives 1010016.
    for (int i = 3; i <= 16; ++i)
      ingredient(p, frame, "10100" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                 "ARTICULO " + std::to_string(i), 1.0);
    ingredient(p, frame, "2010002", "COCINERO", 10);
    putRecord(p, kBasicFileNumber, 1,
              makeCategoryHeader<BasicRecord>("4010001", "GUARNICIONES").bytes());
    putRecord(p, kBasicFileNumber, 2, masa().bytes());
    BasicRecord larga = composition("4010003", "LARGA", "PZA");
    // Slot i holds item i + 2: slot 1 is 1010003, slot 10 is 1010012 and slot 14 is 1010016. Tests
    // use this shift to tell from an item's name which slot, and so which page, a row shows.
    for (int i = 1; i <= 14; ++i)
      larga.setComponent(
          i, {"10100" + std::string(i + 2 < 10 ? "0" : "") + std::to_string(i + 2), 1.0f});
    putRecord(p, kBasicFileNumber, 3, larga.bytes());
    // This is the last record written to the básico file, which therefore ends after record 4.
    // Saving 4010005 has to extend the file, while 4010004 is the free slot an autoassigned number
    // finds.
    putRecord(p, kBasicFileNumber, 4, makeFreeSlot<BasicRecord>("4010004").bytes());
    putRecord(p, kSuperBasicFileNumber, 1, makeFreeSlot<BasicRecord>("5010001").bytes());
    BasicRecord super = composition("5010002", "SUPER", "LT");
    super.setComponent(1, {"4010002", 1.0f});
    putRecord(p, kSuperBasicFileNumber, 2, super.bytes());
    putRecord(p, kSuperBasicFileNumber, 3, makeFreeSlot<BasicRecord>("5010003").bytes());
    closeAllFiles(p);
  }

  // Starts from a free slot so that the fields not set here hold what an empty record holds. The
  // number must be a well-formed item number within the capacities, since the parse result is
  // dereferenced without a test and decides which record is overwritten.
  static void ingredient(Program& p, const CostingFrame& f, std::string_view number,
                         std::string_view name, double price) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setAnalysisUnit("KG");
    r.setPurchaseUnit("BUL");
    r.setAnalysisPrice(price);
    putRecord(p, kIngredientFileNumber, recordNumberOf(f.capacities, *parseItemNumber(number)),
              r.bytes());
  }
  // Gives an in-use record without components. Group "G" and the unit are set so that tests can
  // see whether an edit of one field leaves its neighbours alone.
  static BasicRecord composition(std::string_view number, std::string_view name,
                                 std::string_view unit) {
    BasicRecord r = makeFreeSlot<BasicRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setGroup("G");
    r.setAnalysisUnit(unit);
    return r;
  }
  // Separate from the setup so that the roll-up test can price the same composition from memory,
  // without reading it back from the file.
  static BasicRecord masa() {
    BasicRecord r = composition("4010002", "MASA", "KG");
    r.setComponent(1, {"1010002", 3.0f});
    return r;
  }

  // True means the program was still waiting for a key when the script ran out, so the screen can
  // be examined at that prompt. False means it ended by itself. Tests assert true to inspect a
  // state and expect false to prove that a program has finished.
  bool run(std::string_view program, std::string_view keys) {
    return m.run(program, keys).keysExhausted;
  }
  // Records count from 1 and are 270 bytes: number 7, status 1, description 37, group 1, unit 4,
  // then twenty slots of 11, that is 50 + 220. If the file ends just before record n the result is
  // empty; if it ends earlier still, substr throws.
  std::string record(const char* file, long n) const {
    return m.readFile(file).substr(static_cast<std::size_t>(n - 1) * 270, 270);
  }
  std::string text(int row, int first, int last) const {
    return cellText(m.machine.screen, row, first, last);
  }

  // Overwrites the quantity of a slot with the given four bytes.
  void setQuantityBytes(const char* file, long n, int slot, const std::string& bytes) {
    std::string all = m.readFile(file);
    // A slot is a seven-byte item number followed by a four-byte single. For record 2, slot 1 the
    // offset is 270 + 50 + 0 + 7 = 327. The replacement must be exactly four bytes, or everything
    // after it shifts.
    all.replace(static_cast<std::size_t>(n - 1) * 270 + 50 + 11 * (slot - 1) + 7, 4, bytes);
    m.writeFile(file, all);
  }
  void setUnit(const char* file, long n, const std::string& unit) {
    std::string all = m.readFile(file);
    // Offset 46 follows the number, the status, the 37 characters of description and the group
    // byte. The unit must be given as four characters, padded if shorter, to keep the record
    // length.
    all.replace(static_cast<std::size_t>(n - 1) * 270 + 46, 4, unit);
    m.writeFile(file, all);
  }
};

// Into the grid of an opened record: change, then the description, unit and group as they are.
const std::string kToGrid = "{F2}{Enter}{Enter}{Enter}";
// Padded to 30 characters to match columns 2 to 31 of row 24. Comparing the whole width also shows
// that the message wiped the prompt text that stood there.
const std::string kInvalid = "Invalido...                   ";
const std::string kNotFound = "No existe...                  ";

// Used to walk the grid: a slot takes two Enters, one for its number and one for its quantity, so
// ten repeats of that pair pass the first page.
std::string repeat(const std::string& keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

TEST(BasicEditor, TheScreenAtTheNumberPrompt) {
  Editors e;
  ASSERT_TRUE(e.run("BASEDIT", ""));
  const std::vector<std::string> expected = {
      "│ Alta de básicos                    CASA                   CORVAL             │",
      "└──────────────────────────────────────────────────────────────────────────────┘",
      "┌──────────────────────────────────────────────────────────────────────────────┐",
      "│       ┌───────┐     ┌─────────────────────────────────────┐    ┌────┐    ┌─┐ │",
      "│ Clave │       │     │                                     │ Uni│    │ Gpo│ │ │",
      "│       └───────┘     └─────────────────────────────────────┘    └────┘    └─┘ │",
      "│                                                                              │",
      "│   No   Clave            Descripción del insumo              Unid  Volumen    │",
      "│      ┌───────────────────────────────────────────────────────────────────┐   │",
      "│    1 │                                                                   │   │",
  };
  // Screen row r is compared with entry r - 3, so the ten strings are rows 3 to 12, ending with
  // the first grid row. Slot 1 stands on row 12 and slot 10 on row 21, which fixes the rows used
  // by the other tests.
  for (int r = 3; r <= 12; ++r) EXPECT_EQ(e.text(r, 1, 80), expected[r - 3]) << r;
  EXPECT_EQ(e.text(21, 1, 9), "│   10 │ ");
  EXPECT_EQ(e.text(24, 1, 80),
            "  Indique 4010000 para número autoasignado de categoría 401.  F8=insertar       ");
  EXPECT_EQ(e.m.attr(7, 3), 0x70);
  EXPECT_EQ(e.m.attr(12, 5), 0x70) << "line numbers dark";
  // Attribute 0x1F on the first cell of a field is how these tests recognise the field that is
  // open for typing. Here it is the number at (7,10); later (7,24) is the description, (12,9) a
  // slot's number and (12,68) its quantity.
  EXPECT_EQ(e.m.attr(7, 10), 0x1F);
  EXPECT_EQ(e.m.attr(24, 63), 0xF0);
  ASSERT_TRUE(e.run("SUPEDIT", ""));
  EXPECT_EQ(e.text(3, 1, 30), "│ Alta de superbásicos        ");
  EXPECT_EQ(e.text(24, 2, 12), " Indique 50");
}

TEST(BasicEditor, AnOpenedRecordShowsItsLinesAndCostThenTheChoiceBox) {
  Editors e;
  ASSERT_TRUE(e.run("BASEDIT", "4010002"));
  EXPECT_EQ(e.text(7, 10, 16), "4010002");
  EXPECT_EQ(e.text(7, 24, 28), "MASA ");
  EXPECT_EQ(e.text(7, 67, 70), "KG  ");
  EXPECT_EQ(e.text(7, 77, 77), "G");
  // The cell above the line numbers shows how many lines the record has: 1 for MASA here and 14
  // for LARGA in the paging test.
  EXPECT_EQ(e.text(11, 5, 6), " 1");
  EXPECT_EQ(e.text(12, 9, 31), "1010002 HARINA         ");
  EXPECT_EQ(e.text(12, 63, 75), "KG     3.0000");
  // 3 × 1.2346 (the analysis price rounded first).
  const std::vector<std::string> costBox = {"┌─────────────┐", "│    Costo    │",
                                            "│┌───────────┐│", "││     3.7038││",
                                            "│└───────────┘│", "└─────────────┘"};
  // The cost box covers columns 32 to 46 of rows 9 to 14, on top of the headings and the first
  // grid rows. Its number is in columns 34 to 44 of row 12, the cells the other tests read for a
  // cost.
  for (int r = 9; r <= 14; ++r) EXPECT_EQ(e.text(r, 32, 46), costBox[r - 9]) << r;
  const std::vector<std::string> choice = {"┌────────────────┐", "│┌─┐ F1=baja     │",
                                           "││ │ F2=modificar│", "│└─┘ ↑ =regresar │",
                                           "└────────────────┘"};
  for (int r = 18; r <= 22; ++r) EXPECT_EQ(e.text(r, 62, 79), choice[r - 18]) << r;
  EXPECT_EQ(e.m.attr(19, 67), 0x71);

  // The superbásico's básico line: 37 characters and 8 blanks; priced at unrounded prices,
  // 3 × 1.23456 = 3.70368.
  ASSERT_TRUE(e.run("SUPEDIT", "5010002"));
  // The cost box hides columns 32 to 46 of this row, so the line is checked in two parts on either
  // side of it: the number and description up to 31, then the blanks, unit and quantity from 47.
  EXPECT_EQ(e.text(12, 9, 31), "4010002 MASA" + std::string(11, ' '));
  EXPECT_EQ(e.text(12, 47, 75), std::string(16, ' ') + "KG     1.0000");
  EXPECT_EQ(e.text(12, 34, 44), "     3.7037");

  // Change: the boxes go and the description is edited.
  ASSERT_TRUE(e.run("BASEDIT", "4010002{F2}"));
  EXPECT_EQ(e.text(12, 32, 46), std::string(15, ' '));
  // Row 19 ran through the choice box before. Now it must show the empty grid with its right edge
  // back at column 76, fourteen cells after column 62, which proves that the background was
  // restored and not merely blanked.
  EXPECT_EQ(e.text(19, 62, 79), std::string(14, ' ') + "│   ");
  EXPECT_EQ(e.m.attr(7, 24), 0x1F);
}

// A title has neither unit, group nor lines, so one Enter on the description leads straight to the
// save box, and Esc there has only the description to return to.
TEST(BasicEditor, ACategoryTitleOpensWithoutCostBoxAndGoesFromItsDescriptionToTheSave) {
  Editors e;
  ASSERT_TRUE(e.run("BASEDIT", "4010001"));
  EXPECT_EQ(e.text(7, 24, 36), "GUARNICIONES ");
  // Row 10 is where the box would show "Costo". Reading part of the column heading there instead
  // proves that no box was drawn.
  EXPECT_EQ(e.text(10, 32, 46), "ipción del insu") << "no cost box";
  ASSERT_TRUE(e.run("BASEDIT", "4010001{F2}{Enter}"));
  EXPECT_EQ(e.text(12, 34, 44), "     0.0000");
  EXPECT_EQ(e.text(19, 68, 76), "F1=grabar");
  ASSERT_TRUE(e.run("BASEDIT", "4010001{F2}{Enter}{Esc}"));
  EXPECT_EQ(e.m.attr(7, 24), 0x1F) << "Esc goes back to the description";
}

TEST(BasicEditor, SavesWriteTheRecordByteForByte) {
  // One stored component is eleven bytes, the item number and then the quantity. A record with a
  // single line is followed by 209 blanks for its nineteen empty slots.
  const std::string harina3 = "1010002" + singleBytes(3);
  struct Case {
    const char* program;
    std::string keys;
    const char* file;
    long record;
    std::string bytes;
  };
  // Fields that are filled to their width move on without Enter. In the first case 4010000
  // completes the number, "A" the group and 1010002 the slot's number, so the next "2" is already
  // the quantity; "9" and Enter then end the list and F1 saves. In "PROCZ9" the unit PROC, the
  // group Z and the closing 9 follow one another in the same way.
  const std::vector<Case> cases = {
      // A new básico in the first free slot of the category.
      {"BASEDIT", "4010000PAN{Enter}KG{Enter}A10100022{Enter}9{Enter}{F1}", kBasicFile, 4,
       "4010004" + zeros(1) + text("PAN", 37) + "A" + "KG  " + "1010002" + singleBytes(2) +
           blanks(209)},
      // Past the end of the file: from the free slot of its own number, no zero byte saved;
      // F1 on the number saves at once.
      {"BASEDIT", "4010005PAN{Enter}{Enter}{Enter}10100023{Enter}{F1}", kBasicFile, 5,
       "4010005" + zeros(1) + text("PAN", 38) + blanks(4) + harina3 + blanks(209)},
      // A shorter description leaves nothing of the former one; the group stays in byte 46.
      {"BASEDIT", "4010002{F2}MA{Enter}{Enter}{Enter}{Enter}5{Enter}9{Enter}{F1}", kBasicFile, 2,
       "4010002" + zeros(1) + text("MA", 37) + "G" + "KG  " + "1010002" + singleBytes(5) +
           blanks(209)},
      {"BASEDIT", "4010002{F2}{Enter}PROCZ9{Enter}1", kBasicFile, 2,
       "4010002" + zeros(1) + text("MASA", 37) + "Z" + "PROC" + harina3 + blanks(209)},
      {"BASEDIT", "4010001{F2}PANES{Enter}{F1}", kBasicFile, 1,
       "4010001" + zeros(1) + text("PANES", 38) + blanks(224)},
      {"SUPEDIT", "5010001TITULO{Enter}{F1}", kSuperFile, 1,
       "5010001" + zeros(1) + text("TITULO", 38) + blanks(224)},
      {"SUPEDIT", "5010003SOPA{Enter}LT{Enter}B40100022{Enter}10100021{Enter}9{Enter}{F1}",
       kSuperFile, 3,
       "5010003" + zeros(1) + text("SOPA", 37) + "B" + "LT  " + "4010002" + singleBytes(2) +
           "1010002" + singleBytes(1) + blanks(198)},
      // F1 saves without the number being typed.
      {"BASEDIT", "4010002" + kToGrid + "201{F1}", kBasicFile, 2,
       "4010002" + zeros(1) + text("MASA", 37) + "G" + "KG  " + harina3 + blanks(209)},
      // Deletion keeps the number only.
      {"BASEDIT", "4010002{F1}{F1}", kBasicFile, 2,
       "4010002" + std::string(1, '\xFF') + blanks(262)},
      {"SUPEDIT", "5010002{F1}1", kSuperFile, 2, "5010002" + std::string(1, '\xFF') + blanks(262)},
  };
  for (const Case& c : cases) {
    Editors e;
    ASSERT_TRUE(e.run(c.program, c.keys)) << c.keys;
    // The whole 270 bytes are compared, so leftovers of a former description, unit or component
    // would fail the case as surely as a wrong new value.
    EXPECT_EQ(e.record(c.file, c.record), c.bytes) << c.keys;
    EXPECT_EQ(e.text(7, 10, 16), "       ") << c.keys << ": back to a cleared prompt";
    EXPECT_EQ(e.text(24, 2, 8), " Indiqu") << c.keys;
  }
}

// Covers both ways of not saving: a new record without a single line is refused with a message,
// and an edit or deletion is abandoned by some key other than the confirming one.
TEST(BasicEditor, NothingIsWrittenWhenTheSaveIsRefusedOrLeft) {
  struct Case {
    const char* program;
    std::string keys;
    std::string row24;  // from column 2, where it matters
  };
  const std::vector<Case> cases = {
      {"BASEDIT", "4010000PAN{Enter}{Enter}{Enter}9{Enter}{F1}",
       "No se permite el alta de básicos sin insumos... "},
      {"BASEDIT", "4010000PAN{Enter}{Enter}{Enter}{F1}",
       "No se permite el alta de básicos sin insumos... "},
      {"SUPEDIT", "5010003PAN{Enter}{Enter}{Enter}9{Enter}{F1}",
       "No se permite el alta de superbásicos sin insumos... "},
      {"BASEDIT", "4010002{F2}X{Enter}{Enter}{Enter}9{Enter}{F2}", ""},
      {"BASEDIT", "4010002{F2}X{Enter}{Enter}{Enter}9{Enter}c", ""},
      {"BASEDIT", "4010002{F2}X{Esc}", ""},
      {"BASEDIT", "4010002{F2}{Enter}X{Esc}{Esc}", ""},
      {"BASEDIT", "4010002{F1}{F2}", ""},
      {"BASEDIT", "4010002{F1}{Enter}", ""},
      {"BASEDIT", "4010002{F1}{Esc}", ""},
      {"BASEDIT", "4010002{Esc}", ""},
      {"BASEDIT", "4010001{F1}{F2}", ""},
  };
  for (const Case& c : cases) {
    Editors e;
    // Both files are copied before the run and compared in full afterwards, so a write to another
    // record, or to the other editor's file, is noticed too.
    const std::string basics = e.m.readFile(kBasicFile);
    const std::string supers = e.m.readFile(kSuperFile);
    ASSERT_TRUE(e.run(c.program, c.keys)) << c.keys;
    if (!c.row24.empty()) {
      // The messages differ in length, so the row is cut to the length of the expected text. An
      // empty row24 means the case makes no statement about the message row.
      EXPECT_EQ(e.text(24, 2, 79).substr(0, c.row24.size()), c.row24) << c.keys;
    }
    EXPECT_EQ(e.m.readFile(kBasicFile), basics) << c.keys;
    EXPECT_EQ(e.m.readFile(kSuperFile), supers) << c.keys;
  }
}

TEST(BasicEditor, NumberPromptCases) {
  struct Case {
    const char* program;
    const char* keys;
    std::string row24;
  };
  // With one category of five, 402 and 499 have no slot to give, so asking for an autoassigned
  // number answers that there is no space. A number of the other editor's kind, an index past 5 or
  // an incomplete number is invalid instead.
  const std::vector<Case> cases = {
      {"BASEDIT", "5010000", kInvalid},
      {"BASEDIT", "4020000", "No hay espacio                "},
      {"BASEDIT", "4990000", "No hay espacio                "},
      {"BASEDIT", "4010006", kInvalid},
      {"BASEDIT", "401{Enter}", kInvalid},
      {"SUPEDIT", "4010000", kInvalid},
      {"SUPEDIT", "5010007", kInvalid},
  };
  for (const Case& c : cases) {
    Editors e;
    ASSERT_TRUE(e.run(c.program, c.keys)) << c.keys;
    EXPECT_EQ(e.text(24, 2, 31), c.row24) << c.keys;
  }
  // Esc or Up on the number ends the program.
  Editors e;
  EXPECT_FALSE(e.m.run("BASEDIT", "{Up}").keysExhausted);
  EXPECT_FALSE(e.m.run("SUPEDIT", "{Esc}").keysExhausted);
}

TEST(BasicEditor, FourteenLinesInTwoPages) {
  Editors e;
  ASSERT_TRUE(e.run("BASEDIT", "4010003"));
  EXPECT_EQ(e.text(11, 5, 6), "14");
  EXPECT_EQ(e.text(12, 9, 30), "1010003 ARTICULO 3    ");
  EXPECT_EQ(e.text(21, 5, 30), "10 │1010012 ARTICULO 12   ");
  // Past slot 10: lines 11-14 with line numbers 11-20.
  const std::string toSlot11 = "4010003" + kToGrid + repeat("{Enter}{Enter}", 10);
  ASSERT_TRUE(e.run("BASEDIT", toSlot11));
  // Slot s appears on row 12 + (s - 1) mod 10, so slot 11 reuses row 12 and slot 14 lands on row
  // 15. Row 16 is slot 15, past the fourteen lines, and must be blank, with nothing left from page
  // 1.
  EXPECT_EQ(e.text(12, 5, 30), "11 │1010013 ARTICULO 13   ");
  EXPECT_EQ(e.text(15, 5, 30), "14 │1010016 ARTICULO 16   ");
  EXPECT_EQ(e.text(16, 5, 30), "15 │" + std::string(22, ' '));
  EXPECT_EQ(e.text(21, 5, 6), "20");
  EXPECT_EQ(e.m.attr(12, 9), 0x1F) << "slot 11's number on the first row";
  // Up on slot 11: page 1 again, at slot 1.
  ASSERT_TRUE(e.run("BASEDIT", toSlot11 + "{Up}"));
  EXPECT_EQ(e.text(12, 5, 30), " 1 │1010003 ARTICULO 3    ");
  EXPECT_EQ(e.text(21, 5, 30), "10 │1010012 ARTICULO 12   ");
  EXPECT_EQ(e.m.attr(12, 9), 0x1F);
  // The quantity of slot 10 must not be the open field. Going up from slot 11 lands on the first
  // slot of page 1, whereas Esc from the save box, tested below, does open slot 10's quantity.
  EXPECT_EQ(e.m.attr(21, 68), 0x7F);
  // Up on slot 2 goes to slot 1's quantity.
  ASSERT_TRUE(e.run("BASEDIT", "4010003" + kToGrid + "{Enter}{Enter}{Up}"));
  EXPECT_EQ(e.m.attr(12, 68), 0x1F);
  // The save box after slot 11: Esc loads page 1 and opens slot 10's quantity on row 21.
  ASSERT_TRUE(e.run("BASEDIT", toSlot11 + "9{Enter}{Esc}"));
  EXPECT_EQ(e.text(12, 5, 30), " 1 │1010003 ARTICULO 3    ");
  EXPECT_EQ(e.m.attr(21, 68), 0x1F);
  EXPECT_EQ(e.text(24, 2, 28), " Es la porción en la receta");
  EXPECT_EQ(e.text(10, 1, 10), "│   No   C") << "nothing drawn over the headings";
}

TEST(BasicEditor, EmptyNumbersAndNineEndTheEntryOnlyPastTheList) {
  Editors e;
  // Slot 1 of one line: empty keeps the number and goes on to its quantity.
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}"));
  EXPECT_EQ(e.m.attr(12, 68), 0x1F);
  // Slot 2, past the list: the entry ends in the save box.
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}{Enter}{Enter}"));
  EXPECT_EQ(e.text(19, 68, 76), "F1=grabar");
  // "9" on slot 1 ends without changing it; the cost box shows over the grid.
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "9{Enter}"));
  EXPECT_EQ(e.text(19, 68, 76), "F1=grabar");
  EXPECT_EQ(e.text(12, 34, 44), "     3.7038");
  // "99" is no end: it is an invalid number.
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "99{Enter}"));
  EXPECT_EQ(e.text(24, 2, 31), kInvalid);
}

// A básico takes ingredients but no básicos, and a superbásico takes both but no superbásicos. A
// number of a wrong kind or outside the capacities is invalid, such as 1020002 or 4010006, while a
// valid number whose slot is free, such as 1010020 or 4010004, does not exist.
TEST(BasicEditor, EachEditorChecksItsLineKinds) {
  struct Case {
    const char* program;
    const char* number;
    std::string row24;  // empty: accepted, the quantity follows
  };
  const std::vector<Case> cases = {
      {"BASEDIT", "4010002", kInvalid},  {"BASEDIT", "5010002", kInvalid},
      {"BASEDIT", "1010020", kNotFound}, {"BASEDIT", "1020002", kInvalid},
      {"BASEDIT", "2010002", ""},        {"SUPEDIT", "4010002", ""},
      {"SUPEDIT", "4010004", kNotFound}, {"SUPEDIT", "4010006", kInvalid},
      {"SUPEDIT", "5010002", kInvalid},  {"SUPEDIT", "6010001", kInvalid},
      {"SUPEDIT", "1010002", ""},
  };
  for (const Case& c : cases) {
    Editors e;
    const std::string opened = std::string(c.program[0] == 'B' ? "4010002" : "5010002");
    ASSERT_TRUE(e.run(c.program, opened + kToGrid + c.number)) << c.number;
    if (c.row24.empty()) {
      EXPECT_EQ(e.m.attr(12, 68), 0x1F) << c.number;
      EXPECT_EQ(e.text(12, 9, 15), c.number);
    } else {
      EXPECT_EQ(e.text(24, 2, 31), c.row24) << c.number;
      // After the message's key: the slot's cells are blank, the same prompt again.
      ASSERT_TRUE(e.run(c.program, opened + kToGrid + c.number + "x")) << c.number;
      EXPECT_EQ(e.text(12, 17, 66), std::string(50, ' ')) << c.number;
      EXPECT_EQ(e.m.attr(12, 9), 0x1F) << c.number;
    }
  }
}

// With the unit PROC the básico editor displays each ingredient's purchase unit, BUL, in place of
// KG. This changes the display only: the cost stays 3 × 1.2346 = 3.7038.
TEST(BasicEditor, ProcShowsPurchaseUnitsOnlyInTheBasicEditor) {
  Editors e;
  e.setUnit(kBasicFile, 2, "PROC");
  e.setUnit(kSuperFile, 2, "PROC");
  ASSERT_TRUE(e.run("BASEDIT", "4010002"));
  EXPECT_EQ(e.text(12, 63, 66), "BUL ");
  EXPECT_EQ(e.text(12, 34, 44), "     3.7038") << "the cost keeps the analysis price";
  ASSERT_TRUE(e.run("SUPEDIT", "5010002" + kToGrid + "1010002"));
  EXPECT_EQ(e.text(12, 63, 66), "KG  ");
  // The unit is looked at at each look-up: a line accepted after the unit was changed.
  ASSERT_TRUE(e.run("BASEDIT", "4010003{F2}{Enter}PROC{Enter}{Enter}1010002"));
  EXPECT_EQ(e.text(12, 63, 66), "BUL ");
  // Changing the record's unit does not redraw the lines already on the page. Row 12 was looked up
  // again after the change and shows BUL; row 13 was not and still shows KG.
  EXPECT_EQ(e.text(13, 63, 66), "KG  ") << "the page as loaded";
}

// The text in a quantity field cannot always reproduce the stored single: -100 shows as "100", and
// reading that back would store +100. So a field left without typing must not be read at all, and
// the record has to come out of a save with the same bytes.
TEST(BasicEditor, QuantitiesPassedWithoutTypingKeepTheirBytes) {
  struct Case {
    std::string stored;  // four bytes
    std::string startText;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {singleBytes(99999999.0f), "0       ", "%1000000"},  // stored as 100000000
      {singleBytes(12345678.0f), "1.234568", "12345680"},  // STR$'s exponent form, cut
      {singleBytes(-100.0f), "100     ", "%-100.00"},      // STR$ less its first character
      {blanks(4), "        ", "  0.0000"},
      {single(0x7FC00000), "0       ", ""},  // no number
  };
  for (const Case& c : cases) {
    Editors e;
    e.setQuantityBytes(kBasicFile, 2, 1, c.stored);
    const std::string before = e.record(kBasicFile, 2);
    // A first run stops on the quantity field to see the text it starts with, a second passes the
    // field and saves, and a third opens the record to see the quantity as the grid prints it. The
    // three texts come from different conversions.
    ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}"));
    EXPECT_EQ(e.text(12, 68, 75), c.startText);
    ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}{Enter}9{Enter}{F1}"));
    EXPECT_EQ(e.record(kBasicFile, 2), before);
    ASSERT_TRUE(e.run("BASEDIT", "4010002"));
    if (!c.shown.empty()) {
      EXPECT_EQ(e.text(12, 68, 75), c.shown);
    }
  }
  // Anything typed is read: the "0" the field showed for 100000000 stores a zero.
  Editors e;
  e.setQuantityBytes(kBasicFile, 2, 1, singleBytes(99999999.0f));
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}0{Enter}9{Enter}{F1}"));
  // Offset 57 is the quantity of slot 1: the 50 bytes before the slots plus the seven of the item
  // number. A typed zero does replace the stored value, unlike a field that was just passed.
  EXPECT_EQ(e.record(kBasicFile, 2).substr(57, 4), zeros(4));
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}100000000{Enter}"));
  EXPECT_EQ(e.text(24, 2, 31), kInvalid);
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{Enter}0{Enter}9{Enter}"));
  EXPECT_EQ(e.text(12, 34, 44), "     0.0000") << "a line of quantity 0 adds nothing";
}

TEST(BasicEditor, CostBoxCases) {
  struct Case {
    const char* program;
    std::string quantity;  // slot 1 of MASA
    std::string opened;
    std::string cell;
  };
  // The cell has 11 columns. 1000000 × 1.2346 with four decimals is "1234600.0000", twelve
  // characters, so it is left blank rather than cut. The superbásico's 1234560.0000 is just as
  // long. The planted quantity is MASA's in both editors, since SUPER costs one MASA.
  const std::vector<Case> cases = {
      {"BASEDIT", singleBytes(1000000), "4010002", std::string(11, ' ')},  // 1234600
      {"BASEDIT", singleBytes(-2), "4010002", "    -2.4692"},
      {"BASEDIT", single(0x7FC00000), "4010002", std::string(11, ' ')},
      {"SUPEDIT", singleBytes(1000000), "5010002", std::string(11, ' ')},  // 1234560
      {"SUPEDIT", singleBytes(0), "5010002", "     0.0000"},
  };
  for (const Case& c : cases) {
    Editors e;
    e.setQuantityBytes(kBasicFile, 2, 1, c.quantity);
    ASSERT_TRUE(e.run(c.program, c.opened)) << c.program;
    EXPECT_EQ(e.text(12, 34, 44), c.cell) << c.program;
  }
  // A deleted ingredient: "NO EXISTE", a blank unit, quantity 0, nothing in the cost; the
  // stored quantity stays.
  Editors e;
  // Slot 2 is ARTICULO 4, which stays valid and gets quantity 4, while the ingredient removed
  // below is the one in slot 3, shown on row 14. The total is then 12 × 1 + 4 = 16.
  e.setQuantityBytes(kBasicFile, 3, 2, singleBytes(4));
  std::string all = e.m.readFile(kIngredientFile);
  // Record 5 of the 123-byte ingredient records starts at 123 × 4, and its status byte follows the
  // seven characters of the number. 0xFF there is what a deletion writes.
  all.replace(123 * 4 + 7, 1, "\xFF");  // 1010005
  e.m.writeFile(kIngredientFile, all);
  const std::string before = e.record(kBasicFile, 3);
  ASSERT_TRUE(e.run("BASEDIT", "4010003"));
  EXPECT_EQ(e.text(14, 9, 31), "1010005 NO EXISTE      ");
  EXPECT_EQ(e.text(14, 47, 75), std::string(21, ' ') + "  0.0000");
  EXPECT_EQ(e.text(12, 34, 44), "    16.0000");  // 12 lines of 1 and one of 4
  ASSERT_TRUE(e.run("BASEDIT", "4010003{F2}{Enter}{Enter}{Enter}{F1}"));
  // The missing line was displayed with quantity 0, yet the save returns its stored 1, so what is
  // written comes from the record and not from the cells on the screen.
  EXPECT_EQ(e.record(kBasicFile, 3), before);
}

// Stand-ins under the children's names. Each scribbles on the screen and leaves a mark.
void mark(Program& p, std::string_view name) {
  openRandom(p, 9, "C:SEEN.CST", 7);
  putRecord(p, 9, 1, text(name, 7));
  closeFile(p, 9);
  setColor(p, 4, 2);
  printAt(p, 12, 1, "SCRIBBLE SCRIBBLE SCRIBBLE SCRIBBLE SCRIBBLE SCRIBBLE SCRIBBLE SCRIBBLE");
}
// INGEDIT doubles HARINA's price to 2.46912.
void ingredientEditor(Program& p) {
  mark(p, "INGEDIT");
  openRandom(p, 1, "C:INS001.CST", 123);
  // Record 2 is 1010002. The price is changed in the file while the calling editor waits, so the
  // new cost can appear only if that editor reads the ingredient again.
  IngredientRecord r(getRecord(p, 1, 2));
  r.setAnalysisPrice(2.46912);
  putRecord(p, 1, 2, r.bytes());
  closeFile(p, 1);
}
void viewBasic(Program& p) {
  mark(p, "VIEWBAS");
}
void viewSuper(Program& p) {
  mark(p, "VIEWSUP");
}
void basicQuery(Program& p) {
  mark(p, "QBASCAT");
}
// Copies the request exactly as the editor left it, before writePickResult changes the exchange
// file. PICKSEEN.CST therefore shows the asked position, and the returned exchange is the basis of
// the answer.
PickExchange noteRequest(Program& p) {
  PickExchange asRead = readPickExchange(p, 3, "C:055001.CST");
  openRandom(p, 4, "C:PICKSEEN.CST", 17);
  putRecord(p, 4, 1, asRead.bytes());
  closeFile(p, 4);
  return asRead;
}
void pickHarina(Program& p) {
  writePickResult(p, 3, "C:055001.CST", noteRequest(p), 1, "1010002");
}
void pickMasa(Program& p) {
  writePickResult(p, 3, "C:055001.CST", noteRequest(p), 1, "4010002");
}
void pickNothing(Program& p) {
  // The count 0 stands beside a perfectly usable number on purpose: the editor has to go by the
  // answer's flag and ignore the number.
  writePickResult(p, 3, "C:055001.CST", noteRequest(p), 0, "4010002");
}

// What stood on the screen under the window: the rule of row 23 and the window's frame corner.
void pickNotingFrame(Program& p) {
  PickExchange asRead = noteRequest(p);
  const Screen& screen = p.machine.screen;
  std::string seen;
  seen += static_cast<char>(screen.charAt(23, 2));
  seen += static_cast<char>(screen.charAt(23, 79));
  seen += static_cast<char>(screen.charAt(asRead.row() - 1, asRead.column() - 1));
  seen += static_cast<char>(screen.charAt(asRead.row() + 1, asRead.column() + 32));
  openRandom(p, 4, "C:FRAME.CST", 4);
  putRecord(p, 4, 1, seen);
  closeFile(p, 4);
}
// The exchange file left short, or zeroed.
void pickShort(Program& p) {
  // Deleting comes first because writing nine bytes into the existing 17-byte file would leave its
  // old tail in place. The new file stops in the middle of the two-byte word that precedes the
  // last seven bytes, so the answer has no number at all.
  deleteFile(p, "C:055001.CST");
  openRandom(p, 3, "C:055001.CST", 9);
  putRecord(p, 3, 1, int16(7) + int16(24) + zeros(4) + "\x01");
  closeFile(p, 3);
}
void pickZeroed(Program& p) {
  openRandom(p, 3, "C:055001.CST", 17);
  putRecord(p, 3, 1, zeros(17));
  closeFile(p, 3);
}

// Adding under a name that the system table already has puts the new program in its place, and
// tests add once more on top of this table. The two editors themselves stay the real ones.
ProgramTable withStandIns() {
  ProgramTable table = systemPrograms();
  table.add("INGEDIT", ingredientEditor, {"\\COSTSYS2"});
  table.add("VIEWBAS", viewBasic, {"\\COSTSYS2"});
  table.add("VIEWSUP", viewSuper, {"\\COSTSYS2"});
  table.add("QBASCAT", basicQuery, {"\\COSTSYS2"});
  table.add("PICKINS", pickHarina, {"\\COSTSYS2"});
  table.add("PICKBAS", pickMasa, {"\\COSTSYS2"});
  table.add("PICKSUP", pickNothing, {"\\COSTSYS2"});
  return table;
}

// The hand-over is 93 bytes: number 7, description 38, unit 4, eight zero bytes, the 12-character
// name of the ingredient file, and twelve two-byte capacities equal to those of the setup.
std::string viewRecord(std::string_view key, std::string_view description, std::string_view unit) {
  std::string capacities;
  for (int v : {1, 20, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5})
    capacities += int16(static_cast<std::uint16_t>(v));
  return text(key, 7) + text(description, 38) + text(unit, 4) + zeros(8) + "C:INS001.CST" +
         capacities;
}

TEST(BasicEditor, ProgramKeysStartTheirProgramsAndComeBackToTheSameSlot) {
  struct Case {
    const char* program;
    std::string toSlot;  // after the grid is reached
    std::string keys;    // a number partly typed, and the key
    const char* started;
    bool screenRestored;
    const char* viewFile;
    std::string view;
    int row;  // of the slot's number prompt
  };
  const std::vector<Case> cases = {
      {"BASEDIT", "", "{F2}", "INGEDIT", true, nullptr, "", 12},
      // The view of the básico being edited, with the screen left as the view left it.
      {"BASEDIT", "", "{F5}", "VIEWBAS", false, "C:\\POS\\BASFFF.CST",
       viewRecord("4010002", "MASA", "KG"), 12},
      {"SUPEDIT", "", "{F2}", "INGEDIT", true, nullptr, "", 12},
      {"SUPEDIT", "", "{F5}", "VIEWBAS", true, "C:\\POS\\BASFFF.CST",
       viewRecord("4010002", "MASA", "KG"), 12},
      // The stored slot decides, not the text typed.
      {"SUPEDIT", "", "101{F5}", "VIEWBAS", true, nullptr, "", 12},
      {"SUPEDIT", "{Enter}{Enter}", "{F5}", "QBASCAT", true, nullptr, "", 13},
      {"SUPEDIT", "{Enter}{Enter}", "40{F5}", "QBASCAT", true, nullptr, "", 13},
      {"SUPEDIT", "", "{F6}", "VIEWSUP", true, "C:\\POS\\SPBFFF.CST",
       viewRecord("5010002", "SUPER", "LT"), 12},
  };
  for (const Case& c : cases) {
    Editors e(withStandIns());
    const std::string opened = c.program[0] == 'B' ? "4010002" : "5010002";
    // This run stops at the slot to record how the screen should look, and the next repeats the
    // same keys and adds the program key. In the cases with "101" or "40" the recorded screen has
    // no typed digits, so equality also proves that the partial number was dropped.
    ASSERT_TRUE(e.run(c.program, opened + kToGrid + c.toSlot));
    const std::string before = e.m.screen();
    const auto cells = e.m.machine.screen.cells;
    ASSERT_TRUE(e.run(c.program, opened + kToGrid + c.toSlot + c.keys)) << c.keys;
    EXPECT_EQ(e.m.readFile("C:\\POS\\SEEN.CST"), text(c.started, 7)) << c.keys;
    if (c.screenRestored) {
      EXPECT_EQ(e.m.screen(), before) << c.keys;
      EXPECT_TRUE(e.m.machine.screen.cells == cells) << c.keys << ": cell for cell";
    } else {
      EXPECT_EQ(e.text(12, 1, 8), "SCRIBBLE") << c.keys;
    }
    if (c.viewFile) {
      EXPECT_EQ(e.m.readFile(c.viewFile), c.view) << c.keys;
    }
    EXPECT_EQ(e.m.attr(c.row, 9), 0x1F) << c.keys << ": the same slot's number";
  }
}

// The real views in place of the stand-ins: the list over the editor, and End gives its screen
// back cell for cell, on the same slot.
TEST(BasicEditor, TheRealViewsGiveTheEditorsScreenBack) {
  struct Case {
    const char* program;
    const char* keys;
  };
  const Case cases[] = {{"BASEDIT", "{F5}"}, {"SUPEDIT", "{F5}"}, {"SUPEDIT", "{F6}"}};
  for (const Case& c : cases) {
    Editors e;
    const std::string opened = c.program[0] == 'B' ? "4010002" : "5010002";
    ASSERT_TRUE(e.run(c.program, opened + kToGrid));
    // The screen is taken before the view opens and must differ while it is open. Without that
    // middle check, a key that started nothing would pass the final comparison.
    const auto cells = e.m.machine.screen.cells;
    ASSERT_TRUE(e.run(c.program, opened + kToGrid + c.keys)) << c.program << c.keys;
    EXPECT_FALSE(e.m.machine.screen.cells == cells) << c.program << c.keys << ": the view";
    ASSERT_TRUE(e.run(c.program, opened + kToGrid + c.keys + "{End}")) << c.program << c.keys;
    EXPECT_TRUE(e.m.machine.screen.cells == cells) << c.program << c.keys << ": cell for cell";
  }
}

TEST(BasicEditor, AViewOfADeletedBasicSaysItDoesNotExist) {
  Editors e(withStandIns());
  std::string all = e.m.readFile(kBasicFile);
  // Offset 270 + 7 is the status byte of record 2, MASA. SUPER still refers to it, so the editor
  // has a line whose básico is gone and must still be able to hand it to the view.
  all[270 + 7] = '\xFF';
  e.m.writeFile(kBasicFile, all);
  ASSERT_TRUE(e.run("SUPEDIT", "5010002"));
  EXPECT_EQ(e.text(12, 9, 26), "4010002 NO EXISTE ");
  EXPECT_EQ(e.text(12, 34, 44), "     0.0000");
  ASSERT_TRUE(e.run("SUPEDIT", "5010002" + kToGrid + "{F5}"));
  EXPECT_EQ(e.m.readFile("C:\\POS\\BASFFF.CST"), viewRecord("4010002", "NO EXISTE", ""));
}

TEST(BasicEditor, APriceChangedByTheIngredientEditorShowsInTheNextCostBox) {
  Editors e(withStandIns());
  // After the ingredient editor returns, "9" and Enter open the cost box. Its price is 2.46912
  // rounded to 2.4691, so three of them cost 7.4073; the unrounded price would give 7.4074.
  ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{F2}9{Enter}"));
  EXPECT_EQ(e.text(12, 34, 44), "     7.4073");  // 3 × 2.4691
}

// The position sent is where the chosen item's description goes: (7,24) from the number prompt,
// (12,17) from slot 1 and (13,17) from slot 2. A number chosen in the grid is accepted as if
// typed, so its name appears and the quantity opens.
TEST(BasicEditor, PickWindowsGetTheFieldsPositionAndGiveANumber) {
  struct Case {
    const char* program;
    std::string keys;
    std::string request;  // row and column asked
    int row;              // where the chosen number shows; 0 none
    std::string shown;
  };
  const std::string rowCol12 = int16(12) + int16(17);
  const std::vector<Case> cases = {
      {"BASEDIT", "4010000PAN{Enter}{Enter}{Enter}{F8}", rowCol12, 12, "1010002 HARINA"},
      // In the básico editor F9 is taken like Enter.
      {"BASEDIT", "4010002" + kToGrid + "{F9}", "", 12, "1010002 HARINA"},
      {"SUPEDIT", "5010002" + kToGrid + "{Enter}{Enter}{F9}", int16(13) + int16(17), 13,
       "4010002 MASA"},
      {"BASEDIT", "{F8}", int16(7) + int16(24), 0, ""},
      {"SUPEDIT", "{F8}", int16(7) + int16(24), 0, ""},
  };
  for (const Case& c : cases) {
    Editors e(withStandIns());
    ASSERT_TRUE(e.run(c.program, c.keys)) << c.keys;
    if (!c.request.empty()) {
      // The request is 17 bytes: row, column, four zero bytes, a two-byte zero and seven blanks.
      // The last parts show that the editor clears the answer before starting the window, so an
      // earlier choice cannot be taken for a new one.
      EXPECT_EQ(e.m.readFile("C:\\POS\\PICKSEEN.CST"), c.request + zeros(4) + int16(0) + blanks(7))
          << c.keys;
    }
    if (c.row != 0) {
      EXPECT_EQ(e.text(c.row, 9, 8 + static_cast<int>(c.shown.size())), c.shown) << c.keys;
      EXPECT_EQ(e.m.attr(c.row, 68), 0x1F) << c.keys;
    }
  }
  // PICKBAS from the básico number prompt chooses MASA, which opens.
  Editors e(withStandIns());
  ASSERT_TRUE(e.run("BASEDIT", "{F8}"));
  EXPECT_EQ(e.text(7, 10, 16), "4010002");
  EXPECT_EQ(e.text(19, 67, 73), "F1=baja");
  // PICKSUP answers nothing: the prompt again.
  ASSERT_TRUE(e.run("SUPEDIT", "{F8}"));
  EXPECT_EQ(e.text(24, 2, 12), " Indique 50");
}

TEST(BasicEditor, ABasicSavedThroughF3ShowsInTheSuperbasicsNextCostBox) {
  Editors e;
  // These keys belong to the básico editor started by F3: open MASA, set slot 1 to 6, end the
  // list, save, and leave with Esc at the number prompt. The "9" and Enter that follow in the
  // script are typed in the superbásico editor again.
  const std::string basedit = "4010002" + kToGrid + "{Enter}6{Enter}9{Enter}{F1}{Esc}";
  ASSERT_TRUE(e.run("SUPEDIT", "5010002" + kToGrid + "{F3}" + basedit + "9{Enter}"));
  // MASA: 6 × 1.23456 = 7.40736.
  EXPECT_EQ(e.text(12, 34, 44), "     7.4074");
  EXPECT_EQ(e.text(3, 1, 30), "│ Alta de superbásicos        ");
}

TEST(BasicEditor, ARefusedKeyOfAStartedEditorClosesOnlyItsOwnFiles) {
  Editors e;
  std::string keys(43 * 10, ' ');
  // Key records are 43 bytes: 1 + 7 + 30 + 5. Record 10 gives the básico editor the key ABCDE, and
  // the file ends there, so the superbásico editor starts without asking for one.
  keys.replace(43 * 9, 43, zeros(1) + text("1.1.2", 7) + text("BASICOS", 30) + "ABCDE");
  e.m.writeFile("C:\\POS\\PSWACC.CST", keys);
  // XXXXX is refused and ends the started editor. Its caller must still have its own files open,
  // because the rest of the script ends the list and saves the superbásico.
  ASSERT_TRUE(e.run("SUPEDIT", "5010002" + kToGrid + "{F3}XXXXX9{Enter}{F1}"));
  EXPECT_EQ(e.record(kSuperFile, 2).substr(0, 8), "5010002" + zeros(1));
  EXPECT_EQ(e.m.readFile("C:\\POS\\SISTEMA.CST"), "1");
  EXPECT_EQ(e.text(24, 2, 12), " Indique 50") << "the superbásico was saved";
}

TEST(BasicEditor, PickWindowsOpenOverTheRuleAndTheirFrame) {
  for (const char* program : {"BASEDIT", "SUPEDIT"}) {
    ProgramTable table = withStandIns();
    // The number prompt's window depends on the editor, PICKBAS or PICKSUP, while F8 in the grid
    // starts PICKINS in both. Each name used below gets the noting program.
    table.add(program[0] == 'B' ? "PICKBAS" : "PICKSUP", pickNotingFrame, {"\\COSTSYS2"});
    table.add("PICKINS", pickNotingFrame, {"\\COSTSYS2"});
    Editors e(std::move(table));
    ASSERT_TRUE(e.run(program, "{F8}")) << program;
    // "─" on row 23, "┌" at (6,23) and "┘" at (8,56).
    EXPECT_EQ(e.m.readFile("C:\\POS\\FRAME.CST"), "\xC4\xC4\xDA\xD9") << program;
    EXPECT_EQ(e.text(8, 56, 56), "─") << program << ": the screen given back";
    const std::string opened = program[0] == 'B' ? "4010002" : "5010002";
    ASSERT_TRUE(e.run(program, opened + kToGrid + "{F8}")) << program;
    EXPECT_EQ(e.m.readFile("C:\\POS\\FRAME.CST"), "\xC4\xC4\xDA\xD9") << program;
    EXPECT_EQ(e.m.readFile("C:\\POS\\PICKSEEN.CST").substr(0, 4), int16(12) + int16(17));
  }
}

TEST(BasicEditor, AShortOrZeroedHandOverChangesNothing) {
  // Each damaged answer is tried at both places that read one: the record number prompt through
  // PICKBAS and the slot number through PICKINS.
  for (ProgramEntry window : {pickShort, pickZeroed}) {
    ProgramTable table = withStandIns();
    table.add("PICKINS", window, {"\\COSTSYS2"});
    table.add("PICKBAS", window, {"\\COSTSYS2"});
    Editors e(std::move(table));
    const std::string before = e.m.readFile(kBasicFile);
    ASSERT_TRUE(e.run("BASEDIT", "{F8}"));
    EXPECT_EQ(e.text(24, 2, 12), " Indique 40");
    EXPECT_EQ(e.text(7, 10, 16), "       ");
    ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{F8}"));
    EXPECT_EQ(e.text(12, 9, 22), "1010002 HARINA");
    EXPECT_EQ(e.m.attr(12, 9), 0x1F) << "the same number prompt";
    // Going on to save after the failed choice proves that the record in memory was not touched
    // either, as the file must stay identical to its copy.
    ASSERT_TRUE(e.run("BASEDIT", "4010002" + kToGrid + "{F8}9{Enter}{F1}"));
    EXPECT_EQ(e.m.readFile(kBasicFile), before);
  }
}

// Two pricing rules meet here. The roll-ups round HARINA to 1.2346 first and reach 3.7038 for MASA
// and for SUPER, while the superbásico editor multiplies 1.23456 and rounds last, reaching 3.7037.
// Making them agree would break one of the expectations.
TEST(BasicEditor, TheRollUpsCostTheSameItemsAtRoundedPrices) {
  Editors e;
  Program p{e.m.machine, "CHECK", StartedBy::User};
  CostingFrame frame;
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  OpenCatalogueFiles reader(p, frame.capacities);
  EXPECT_NEAR(sumBasicComponentsPlain(reader, Editors::masa()), 3.7038, 1e-9);
  FoundItem<BasicRecord> super = getSuperbasicByNumber(p, frame.capacities, "5010002");
  EXPECT_NEAR(sumSuperbasicComponentsPlain(reader, super.record), 3.7038, 1e-9);
  // The check program's files are closed before the editor is run on the same machine and opens
  // them itself.
  closeAllFiles(p);
  // The superbásico editor's box prices the básico from unrounded prices.
  ASSERT_TRUE(e.run("SUPEDIT", "5010002"));
  EXPECT_EQ(e.text(12, 34, 44), "     3.7037");
}

TEST(BasicEditor, PricesThatAreNoNumbersOrHugeBlankTheCostAndCrashNothing) {
  for (double price : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
    Editors e;
    std::string all = e.m.readFile(kIngredientFile);
    // HARINA is record 2, so it begins at offset 123. The price is replaced at its position inside
    // that record, and the record is put back at its unchanged length.
    RecordBytes r(all.substr(123, 123), 123);
    r.setReal(70, price);
    all.replace(123, 123, r.bytes());
    e.m.writeFile(kIngredientFile, all);
    e.setQuantityBytes(kBasicFile, 2, 1, single(0x7F800000));  // and an infinite quantity
    for (const char* opened : {"4010002", "5010002"}) {
      ASSERT_TRUE(e.run(opened[0] == '4' ? "BASEDIT" : "SUPEDIT", opened)) << price;
      const std::string cell = e.text(12, 34, 44);
      // Line characters take several bytes in the text, so eleven bytes for eleven cells mean that
      // no border character lies inside the cell. The next check covers the two border cells to
      // its right.
      EXPECT_EQ(cell.size(), 11u) << price;
      EXPECT_EQ(e.text(12, 45, 46), "││") << price << ": nothing over the box edge";
    }
  }
}

// The three editors whose screens draw no key box of their own ask in the line-character box;
// the recipe editor draws its sunken cell.
TEST(BasicEditor, TheKeyBoxOfEachCatalogueEditor) {
  // Both boxes occupy rows 6 to 10 and columns 57 to 78. They differ in whether a small frame is
  // drawn around the cell where the key is typed.
  const std::vector<std::string> lineBox = {"┌────────────────────┐", "│                    │",
                                            "│ Clave de acceso:   │", "│                    │",
                                            "└────────────────────┘"};
  const std::vector<std::string> sunkenCell = {"┌────────────────────┐", "│                 ┌─┐│",
                                               "│ Clave de acceso:│ ││", "│                 └─┘│",
                                               "└────────────────────┘"};
  struct Case {
    const char* program;
    int record;
    const std::vector<std::string>& rows;
  };
  const Case cases[] = {{"INGEDIT", 9, lineBox},
                        {"BASEDIT", 10, lineBox},
                        {"SUPEDIT", 11, lineBox},
                        {"RCPEDIT", 12, sunkenCell}};
  for (const Case& c : cases) {
    Editors e;
    std::string keys(43 * 12, ' ');
    // Each editor has its own record in the key file, 9 to 12 in the order of the cases. The
    // others stay blank, so a program looking at the wrong record would ask for no key and the box
    // would be missing.
    keys.replace(static_cast<std::size_t>(43 * (c.record - 1)), 43,
                 zeros(1) + text("1.1.2", 7) + text("EDITOR", 30) + "ABCDE");
    e.m.writeFile("C:\\POS\\PSWACC.CST", keys);
    // Two of the five characters are typed to leave the program waiting in the box. Neither
    // appears in the expected rows, so the check also shows that the key is not echoed.
    ASSERT_TRUE(e.run(c.program, "AB")) << c.program;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(e.text(6 + i, 57, 78), c.rows[static_cast<std::size_t>(i)])
          << c.program << " row " << 6 + i;
    }
  }
}

TEST(BasicEditor, AccessKeysOfTheTwoEditors) {
  // Only one editor's record is filled on each pass, and the other editor must then start directly
  // at its prompt. This ties record 10 to BASEDIT and record 11 to SUPEDIT.
  for (int record : {10, 11}) {
    Editors e;
    std::string keys(43 * 11, ' ');
    keys.replace(static_cast<std::size_t>(43 * (record - 1)), 43,
                 zeros(1) + text("1.1.2", 7) + text("EDITOR", 30) + "ABCDE");
    e.m.writeFile("C:\\POS\\PSWACC.CST", keys);
    const char* program = record == 10 ? "BASEDIT" : "SUPEDIT";
    const char* other = record == 10 ? "SUPEDIT" : "BASEDIT";
    ASSERT_TRUE(e.run(program, ""));
    EXPECT_EQ(e.text(8, 59, 74), "Clave de acceso:") << program;
    EXPECT_FALSE(e.m.run(program, "XXXXX").keysExhausted) << program;
    EXPECT_EQ(e.m.readFile("C:\\POS\\SISTEMA.CST"), "1") << program;
    // The same machine is used after the refusal, so a wrong key ends that run but does not keep a
    // later one from starting with the right key.
    ASSERT_TRUE(e.run(program, "ABCDE")) << program;
    EXPECT_EQ(e.text(24, 2, 10), " Indique ") << program;
    ASSERT_TRUE(e.run(other, "")) << other << " asks no key";
    EXPECT_EQ(e.text(24, 2, 10), " Indique ") << other;
  }
}

TEST(BasicEditor, RuntimeErrorsOnRow24InTheBasicEditorAndRow23InTheOther) {
  for (const char* program : {"BASEDIT", "SUPEDIT"}) {
    Editors e;
    // A session whose ingredient file has no name: its open is a run-time error.
    std::string session = e.m.readFile("C:\\POS\\ARCCST.CST");
    // The twelve characters at offset 72 are the ingredient file's name, the length of
    // "C:INS001.CST". Blanking them keeps the session record's size, so the failure comes from the
    // open and not from a short record.
    session.replace(72, 12, blanks(12));
    e.m.writeFile("C:\\POS\\ARCCST.CST", session);
    ASSERT_TRUE(e.run(program, "")) << program;
    const int row = program[0] == 'B' ? 24 : 23;
    EXPECT_EQ(e.text(row, 1, 19), "Error en los datos ") << program;
    EXPECT_FALSE(e.m.run(program, "x").keysExhausted) << program << ": one key, then the end";
  }
}

}  // namespace
}  // namespace costos
