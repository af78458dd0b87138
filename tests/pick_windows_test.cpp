// The pick-by-name windows as a caller starts them: the fragment typed in place of the caller's
// field, the name index on drive C:, the list and its paging, and the hand-over record the window
// writes back.
#include "lookup/pick_windows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/sortkit.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

// The window reads its request from this file and writes its answer back to it, so comparing the
// content with kRequest or answerRecord() tells whether an answer was written.
constexpr const char* kExchangeFile = "C:\\POS\\055001.CST";
// The caller's request: row 5, column 20, bytes 5-8 not zero, status 0, seven blanks.
const std::string kRequest =
    std::string("\x05\x00\x14\x00", 4) + "wxyz" + std::string(2, '\0') + std::string(7, ' ');

// Lays out the 17-byte answer: row and column as two bytes each, low byte first, four zero bytes,
// a two-byte status and the number in seven cells. The request carries "wxyz" where the four zeros
// stand, so an equal record also proves that the window cleared them. An empty number gives seven
// blanks.
std::string answerRecord(int status, std::string_view number, int row = 5, int column = 20) {
  std::string out;
  out += static_cast<char>(row);
  out += '\0';
  out += static_cast<char>(column);
  out += '\0';
  out += std::string(4, '\0');
  out += static_cast<char>(status);
  out += '\0';
  out += padRight(number, 7);
  return out;
}

// Joins one kind digit, two category digits and four item digits: number(6, 1, 2) gives "6010002".
// The remainders keep each field within its width, so the result stays at seven characters.
std::string number(int kind, int category, int item) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%02d%04d", kind % 10, category % 100, item % 10000);
  return text;
}

// One category of 40 slots for raw material, básicos, superbásicos; 5 for labour and equipment;
// recipes have two categories of 40, of which only the first lies in the file. Every slot is free
// but item 1, a title.
struct Company {
  // Declared before `p`, which is built on its machine; members are initialised in this order and
  // destroyed in the reverse one.
  ScriptedMachine m;
  Program p{m.machine, "SETUP", StartedBy::User};
  CostingFrame frame;

  // The table decides which programs run() can start. The failed-sort test passes one with extra
  // entries; the other tests take the system's own.
  explicit Company(ProgramTable table = systemPrograms()) : m(std::move(table)) {
    SessionParams s;
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    // Twelve values in pairs: the number of categories, then the items in each.
    s.setCapacities({1, 40, 1, 5, 1, 5, 1, 40, 2, 40, 1, 40});
    s.setDay("07");
    s.setMonthName("Mar");
    s.setYear("24");
    testing::setSessionFiles(s);
    saveSessionParams(p, s);
    ScreenKit kit;
    // Has to come before the loops below: they take the slot counts from `frame.capacities`, which
    // nothing earlier in this constructor fills.
    openDataFiles(p, frame, kit);
    // Runs on through the three kinds, because they share one file: kind 1 takes records 1 to 40,
    // kind 2 records 41 to 45 and kind 3 records 46 to 50.
    long record = 0;
    for (int kind : {1, 2, 3}) {
      for (int i = 1; i <= frame.capacities.itemsPerCategory(kind); ++i) {
        putRecord(p, kIngredientFileNumber, ++record, slot<IngredientRecord>(kind, i).bytes());
      }
    }
    // Here the item number is also the record number, since these files start with category 1. The
    // recipes' second category would begin at record 41, which is not written.
    for (int i = 1; i <= 40; ++i) {
      putRecord(p, kBasicFileNumber, i, slot<BasicRecord>(4, i).bytes());
      putRecord(p, kSuperBasicFileNumber, i, slot<BasicRecord>(5, i).bytes());
      putRecord(p, kRecipeFileNumber, i, slot<RecipeRecord>(6, i).bytes());
    }
    m.writeFile(kExchangeFile, kRequest);
  }
  // The body runs before the members are destroyed, so the files are closed while the machine
  // still exists.
  ~Company() { closeAllFiles(p); }

  // The title's text starts with "ZZZ" on purpose: a search for that fragment would list it if
  // titles were not passed over.
  template <class Record>
  static Record slot(int kind, int item) {
    return item == 1 ? makeCategoryHeader<Record>(number(kind, 1, 1), "ZZZ TITULO")
                     : makeFreeSlot<Record>(number(kind, 1, item));
  }

  // An item of the window's kind (kind 3 for the ingredients' `kindDigit` 3).
  void item(PickWindowKind window, int kindDigit, int item, std::string_view name,
            bool free = false) {
    // Category 1 throughout; calling again with the same item overwrites its slot.
    const std::string n = number(kindDigit, 1, item);
    const std::uint8_t status = free ? kStatusFree : kStatusInUse;
    switch (window) {
      case PickWindowKind::recipe: {
        RecipeRecord r = makeFreeSlot<RecipeRecord>(n);
        r.setStatus(status);
        r.setDescriptionLine(1, name);
        r.setGroup("G");
        // The item number serves as the record number, which holds for category 1 alone.
        putRecord(p, kRecipeFileNumber, item, r.bytes());
        return;
      }
      case PickWindowKind::basic:
      case PickWindowKind::superbasic: {
        BasicRecord r = makeFreeSlot<BasicRecord>(n);
        r.setStatus(status);
        r.setDescription(name);
        r.setGroup("G");
        putRecord(p, window == PickWindowKind::basic ? kBasicFileNumber : kSuperBasicFileNumber,
                  item, r.bytes());
        return;
      }
      // Both ingredient windows come here. Their file holds three kinds in a row, so the record
      // has to be worked out: item 4 of kind 3 lies at 40 + 5 + 4 = 49.
      default: {
        IngredientRecord r = makeFreeSlot<IngredientRecord>(n);
        r.setStatus(status);
        r.setDescription(name);
        putRecord(p, kIngredientFileNumber, recordNumberOf(frame.capacities, *parseItemNumber(n)),
                  r.bytes());
      }
    }
  }

  // Closes the fixture's own files before the program under test opens them. The catalogue must
  // therefore be complete before this call, as item() writes through those open files.
  testing::RunOutcome run(std::string_view program, std::string_view keys) {
    closeAllFiles(p);
    return m.run(program, keys);
  }
  // Returns the raw screen bytes without their colours, so expected texts use DOS character codes
  // such as "\xDA" for a box corner.
  std::string cells(int r, int first, int count) const {
    std::string out;
    for (int c = first; c < first + count; ++c) {
      out += static_cast<char>(m.machine.screen.charAt(r, c));
    }
    return out;
  }
};

struct WindowCase {
  PickWindowKind kind;
  std::string_view program;
  int digit;      // the kind of the items in the catalogue
  int nameCells;  // what the index stores of the name
  int listColumn;
  int firstRow;
};

// Keep the rows in the order of PickWindowKind: PagingThroughTheList picks its row by using the
// kind as an index.
const WindowCase kWindows[] = {
    {PickWindowKind::recipe, "PICKREC", 6, 64, 39, 9},
    {PickWindowKind::basic, "PICKBAS", 4, 38, 39, 9},
    {PickWindowKind::superbasic, "PICKSUP", 5, 38, 39, 9},
    {PickWindowKind::ingredient, "PICKINS", 1, 45, 39, 9},
    {PickWindowKind::ingredientTall, "PICKINS2", 1, 45, 38, 7},
};

// ZZZ at characters 30-32 (found), at 33-35 (not found), in small letters, in a free slot and in
// the title; the ingredients keep "zzz" in the equipment block.
void smallCatalogue(Company& c, const WindowCase& w) {
  // Digit 1 marks both ingredient windows. Their item 4 goes into kind 3, which shows that one
  // search covers more than one kind of the shared file.
  const bool ingredients = w.digit == 1;
  c.item(w.kind, w.digit, 2, padRight("A", 29) + "ZZZ");
  c.item(w.kind, w.digit, 3, padRight("B", 32) + "ZZZ");
  // Found by "zzz" and not by "ZZZ", so the search tells capitals from small letters.
  c.item(w.kind, ingredients ? 3 : w.digit, 4, "zzz minusculas");
  c.item(w.kind, w.digit, 5, "ZZZ LIBRE", true);
}

std::string groupOrBlank(const WindowCase& w, std::string_view name) {
  // A 38-cell name field is made of 37 cells of name and the group letter. The wider fields hold
  // the name alone, though the recipe records have a group as well.
  if (w.nameCells == 38) return padRight(name, 37) + "G";
  return padRight(name, static_cast<std::size_t>(w.nameCells));
}

// The list opens with the bar on its last line. Enter there gives status 1; End or C gives status
// 0 but still hands back the number under the bar. Leaving from the field, or after nothing was
// found, gives status 0 and seven blanks.
TEST(PickWindows, TheFragmentChoosesTheItemsAndTheKeysTheAnswer) {
  struct Case {
    std::string_view keys;
    int status;
    int item;        // 0: seven blanks
    bool equipment;  // the ingredients' item 4 is of kind 3
  };
  // By name the order is item 2 ("A"), 3 ("B"), 4 ("zzz"). In "{Enter}{Esc}{Up}{Up}{Enter}" the
  // Esc changes nothing, and two steps up from item 4 reach item 2. Down in the field acts like
  // Enter, and C works in either case.
  const Case cases[] = {
      {"ZZZ{Enter}{Enter}", 1, 2, false},
      {"zzz{Enter}{Enter}", 1, 4, true},
      // All: three items by name, the bar on the last.
      {"{Enter}{Enter}", 1, 4, true},
      {"{Enter}{Esc}{Up}{Up}{Enter}", 1, 2, false},
      {"{Enter}{End}", 0, 4, true},
      {"{Down}{Up}C", 0, 3, false},
      {"{Enter}{Up}c", 0, 3, false},
      {"{Esc}", 0, 0, false},
      {"ZZZ{Up}", 0, 0, false},
      {"QQQ{Enter}x", 0, 0, false},
  };
  for (const WindowCase& w : kWindows) {
    for (const Case& k : cases) {
      // A new company for each case, since a run rewrites the exchange file and may leave an index
      // behind.
      Company c;
      smallCatalogue(c, w);
      const testing::RunOutcome outcome = c.run(w.program, k.keys);
      // Not exhausted means that the window ended by itself instead of asking for another key.
      EXPECT_FALSE(outcome.keysExhausted) << w.program << " " << k.keys;
      // Item 4 is of kind 3 in the ingredient windows and of the window's own kind elsewhere.
      const int digit = k.equipment && w.digit == 1 ? 3 : w.digit;
      EXPECT_EQ(c.m.readFile(kExchangeFile),
                answerRecord(k.status, k.item == 0 ? "" : number(digit, 1, k.item)))
          << w.program << " " << k.keys;
      // The caller's screen is given back.
      EXPECT_EQ(c.m.row(24), std::string(80, ' ')) << w.program;
      // Esc or Up in the field builds no index.
      const bool indexed = k.keys != "{Esc}" && k.keys != "ZZZ{Up}";
      const std::string index = nameIndexFileName(pickWindowIndexForm(w.kind), "C:INS001.CST");
      EXPECT_EQ(fileExists(c.p, index), indexed) << w.program << " " << k.keys;
    }
  }
}

// Compares the whole index, so the order by name and the absence of the title and of free item 5
// are checked together with the layout.
TEST(PickWindows, TheIndexHoldsTheNameTheNumberAndTheFlag) {
  for (const WindowCase& w : kWindows) {
    Company c;
    smallCatalogue(c, w);
    const std::string index = nameIndexFileName(pickWindowIndexForm(w.kind), "C:INS001.CST");
    // Whatever an earlier use left there is not kept.
    c.m.writeFile("C:\\POS\\" + index.substr(2), std::string(200, 'Q'));
    c.run(w.program, "{Enter}{Enter}");
    const std::string flag("\x01\x00", 2);
    const std::string ingredientTail = w.digit == 1 ? "3010004" : number(w.digit, 1, 4);
    const std::string expected =
        groupOrBlank(w, padRight("A", 29) + "ZZZ") + number(w.digit, 1, 2) + flag +
        groupOrBlank(w, padRight("B", 32) + "ZZZ") + number(w.digit, 1, 3) + flag +
        groupOrBlank(w, "zzz minusculas") + ingredientTail + flag;
    EXPECT_EQ(c.m.readFile("C:\\POS\\" + index.substr(2)), expected) << w.program;
  }
  // The recipe picker's records have no group byte: 73 bytes.
  EXPECT_EQ(pickWindowIndexForm(PickWindowKind::recipe).recordLength, 73);
  EXPECT_EQ(nameIndexSortParameters(kPickRecipeNameIndex, "C:097001.CST"),
            "2\\1\\0\\0\\C:097001.CST\\C:097001.CST\\0\\73\\N\\N\\0\\01\\64\\A\\A\\0\\Y\\D\\72\\2"
            "\\I\\E\\0\\0");
}

TEST(PickWindows, TheListScreen) {
  for (const WindowCase& w : kWindows) {
    Company c;
    smallCatalogue(c, w);
    // Exhausted keys mean that the list is still open and waiting, which leaves it on the screen
    // for the checks below.
    EXPECT_TRUE(c.run(w.program, "{Enter}").keysExhausted);
    const int width = w.kind == PickWindowKind::ingredientTall ? 32 : 30;
    // "A" is padded to 29 characters, so a 30-cell line shows one Z of the three and a 32-cell
    // line shows them all.
    const std::string first = number(w.digit, 1, 2) + " " + padRight("A", 29) +
                              std::string("ZZZ").substr(0, static_cast<std::size_t>(width - 29));
    EXPECT_EQ(c.cells(w.firstRow, w.listColumn, 8 + width), first) << w.program;
    // The bar on the last line shown, in 15 on 1; the others in 15 on 7.
    EXPECT_EQ(c.m.attr(w.firstRow + 2, w.listColumn), 0x1F) << w.program;
    EXPECT_EQ(c.m.attr(w.firstRow, w.listColumn), 0x7F) << w.program;
    // The raised box; the sunken box and the heading only in the 12-line lists.
    EXPECT_EQ(c.cells(6, 37, 1), "\xDA");
    if (w.kind == PickWindowKind::ingredientTall) {
      EXPECT_EQ(c.cells(24, 2, 30), " \x18 \x19 PgDn PgUp=desplazarse,   ");
      EXPECT_EQ(c.m.attr(24, 32), 0x1F);
      EXPECT_EQ(c.cells(24, 50, 3), "End");
      EXPECT_EQ(c.cells(23, 2, 45), " Nombre del insumo a buscar.  Enter es todos.");
    } else {
      EXPECT_EQ(c.cells(8, 38, 1), "\xDA");
      EXPECT_EQ(c.cells(7, 39, 6), " Clave");
      EXPECT_EQ(c.cells(24, 2, 30), " \x18 \x19 PgDn PgUp=desplazarse    ");
      // The colour of row 24 changes between columns 31 and 32, so both sides of the border are
      // checked.
      EXPECT_EQ(c.m.attr(24, 32), 0xF0);
      EXPECT_EQ(c.m.attr(24, 31), 0x7F);
      EXPECT_EQ(c.cells(24, 50, 5), "END C");
    }
  }
  // Nothing found: the kind's message on row 24, waiting for a key.
  Company c;
  // With nothing found the window waits for a key before it ends. The byte \xA2 is "ó" in the DOS
  // character set.
  EXPECT_TRUE(c.run("PICKINS", "QQQ{Enter}").keysExhausted);
  EXPECT_EQ(c.cells(24, 2, 25), " No encontr\xA2 el insumo...");
  Company r;
  EXPECT_TRUE(r.run("PICKREC", "QQQ{Enter}").keysExhausted);
  EXPECT_EQ(r.cells(24, 2, 27), " No encontr\xA2 el concepto...");
}

// The items 2 to n + 1 named in their number order; what the list shows after the keys.
TEST(PickWindows, PagingThroughTheList) {
  struct Case {
    PickWindowKind kind;
    int n;
    std::string_view keys;
    int firstShown;  // entry on the top row
    int barRow;
  };
  // Twelve-line lists use rows 9 to 20, the tall one rows 7 to 21. With 30 entries PgDn moves the
  // top from 1 to 13, then to 19 and no further, as 19 to 30 fill the last page. PgUp goes back 12
  // to entry 7 and puts the bar on the top row.
  const Case cases[] = {
      {PickWindowKind::recipe, 1, "", 1, 9},
      {PickWindowKind::recipe, 1, "{Up}{Down}{PgUp}{PgDn}", 1, 9},
      {PickWindowKind::recipe, 5, "", 1, 13},
      {PickWindowKind::recipe, 5, "{PgUp}", 1, 9},
      {PickWindowKind::recipe, 12, "", 1, 20},
      {PickWindowKind::recipe, 12, "{Down}{PgDn}", 1, 20},
      {PickWindowKind::recipe, 13, "", 1, 20},
      {PickWindowKind::recipe, 13, "{Down}", 2, 20},
      {PickWindowKind::recipe, 13, "{PgDn}", 2, 20},
      {PickWindowKind::recipe, 13, "{PgUp}{Up}", 1, 9},
      {PickWindowKind::recipe, 30, "{PgDn}", 13, 20},
      {PickWindowKind::recipe, 30, "{PgDn}{PgDn}", 19, 20},
      {PickWindowKind::recipe, 30, "{PgDn}{PgDn}{PgUp}", 7, 9},
      {PickWindowKind::recipe, 30, "{PgDn}{PgUp}{Up}", 1, 9},
      {PickWindowKind::recipe, 30, "{Up}{Up}", 1, 18},
      {PickWindowKind::basic, 30, "{PgDn}{PgDn}{Down}", 19, 20},
      {PickWindowKind::ingredientTall, 1, "", 1, 7},
      {PickWindowKind::ingredientTall, 14, "", 1, 20},
      {PickWindowKind::ingredientTall, 15, "", 1, 21},
      {PickWindowKind::ingredientTall, 15, "{Down}", 1, 21},
      {PickWindowKind::ingredientTall, 16, "", 1, 21},
      {PickWindowKind::ingredientTall, 16, "{Down}", 2, 21},
      {PickWindowKind::ingredientTall, 16, "{PgDn}", 2, 21},
      {PickWindowKind::ingredientTall, 30, "{PgDn}", 16, 21},
      {PickWindowKind::ingredientTall, 30, "{PgDn}{PgDn}{PgUp}", 1, 7},
  };
  for (const Case& k : cases) {
    const WindowCase& w = kWindows[static_cast<int>(k.kind)];
    Company c;
    for (int i = 1; i <= k.n; ++i) {
      // Item 1 is the title, so entry i is item i + 1. Counting from 101 keeps three digits, which
      // makes the order by name equal to the order by number.
      c.item(k.kind, w.digit, i + 1, "NOMBRE " + std::to_string(100 + i));
    }
    EXPECT_TRUE(c.run(w.program, "{Enter}" + std::string(k.keys)).keysExhausted);
    const std::string label =
        std::string(w.program) + " n=" + std::to_string(k.n) + " " + std::string(k.keys);
    const int lines = std::min(k.n, k.kind == PickWindowKind::ingredientTall ? 15 : 12);
    for (int line = 0; line < lines; ++line) {
      // 18 cells hold 7 of number, a blank and "NOMBRE 101". With entry 13 on top, the first line
      // is item 14 with "NOMBRE 113".
      EXPECT_EQ(c.cells(w.firstRow + line, w.listColumn, 18),
                number(w.digit, 1, k.firstShown + line + 1) + " NOMBRE " +
                    std::to_string(100 + k.firstShown + line))
          << label << " line " << line;
      const int attr = c.m.attr(w.firstRow + line, w.listColumn);
      // Testing every line, not just the bar's, shows that no earlier bar was left lit.
      EXPECT_EQ(attr, w.firstRow + line == k.barRow ? 0x1F : 0x7F) << label << " line " << line;
    }
  }
}

// A kit that reports a full disk.
void failingSort(Program&, std::string_view, int& returnCode, long& count) {
  returnCode = sortkit_code::kWriteFailed;
  // Above 65535 on purpose: the basic window prints this count, and one cut to 16 bits would read
  // 4464.
  count = 70000;
}
// The program table takes functions of one argument, so each window gets a wrapper that passes it
// the failing sort.
void failingPickRec(Program& p) {
  runPickWindow(p, PickWindowKind::recipe, failingSort);
}
void failingPickBas(Program& p) {
  runPickWindow(p, PickWindowKind::basic, failingSort);
}
void failingPickIns(Program& p) {
  runPickWindow(p, PickWindowKind::ingredient, failingSort);
}
void failingPickIns2(Program& p) {
  runPickWindow(p, PickWindowKind::ingredientTall, failingSort);
}

// When the sort fails the error is shown and the exchange file keeps the request byte for byte, so
// the caller finds its own status there. The recipe and basic windows then wait for a key; the two
// ingredient windows end at once.
TEST(PickWindows, AFailedSortLeavesTheCallersStatus) {
  ProgramTable table = systemPrograms();
  table.add("FAILREC", failingPickRec, {"\\COSTSYS2"});
  table.add("FAILBAS", failingPickBas, {"\\COSTSYS2"});
  table.add("FAILINS", failingPickIns, {"\\COSTSYS2"});
  table.add("FAILINS2", failingPickIns2, {"\\COSTSYS2"});
  struct Case {
    std::string_view program;
    bool waits;
    std::string_view shown;  // the text where it ends
  };
  const Case cases[] = {
      {"FAILREC", true, " 5 "},
      {"FAILBAS", true, "- 70000 "},
      {"FAILINS", false, " 5 "},
      {"FAILINS2", false, " 5 "},
  };
  for (const Case& k : cases) {
    Company c(table);
    // Gives a name to the recipe window alone. The other windows find just titles and free slots,
    // and still reach the sort and its error.
    c.item(PickWindowKind::recipe, 6, 2, "SOPA");
    const testing::RunOutcome outcome = c.run(k.program, "{Enter}");
    EXPECT_EQ(outcome.keysExhausted, k.waits) << k.program;
    EXPECT_EQ(c.m.readFile(kExchangeFile), kRequest) << k.program;
    EXPECT_NE(c.m.screen().find(std::string(k.shown)), std::string::npos) << k.program;
    EXPECT_NE(c.m.screen().find("*** ERROR AL ORDENAR ARCHIVO INDICE"), std::string::npos);
  }
}

// A position off the screen: the field is brought inside the 80 columns.
TEST(PickWindows, AFieldOffTheScreenStaysInside) {
  // Row 0 becomes 1 and row 30 becomes 25; column 0 becomes 1, and 50 and 79 both become 49, the
  // furthest right the field may start.
  for (const auto& [row, column, atRow, atColumn] :
       std::vector<std::array<int, 4>>{{0, 0, 1, 1}, {5, 50, 5, 49}, {30, 79, 25, 49}}) {
    Company c;
    std::string request = kRequest;
    // Bytes 0 and 2 are the low bytes of row and column; the high bytes stay zero.
    request[0] = static_cast<char>(row);
    request[2] = static_cast<char>(column);
    c.m.writeFile(kExchangeFile, request);
    // No item matches "ABC", so the window stops at its message with the typed text still in the
    // field.
    EXPECT_TRUE(c.run("PICKBAS", "ABC{Enter}").keysExhausted);
    EXPECT_EQ(c.cells(atRow, atColumn, 3), "ABC") << row << "," << column;
  }
}

}  // namespace
}  // namespace costos
