// The formula sheets of básicos and superbásicos on the small company of the item reports: each
// printout byte for byte against the sheets written out from the layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "datafiles/prep_text_record.h"
#include "tests/support/item_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::buildItemCompany;
using testing::item;
using testing::kEsc;
using testing::kItemFiles;
using testing::Paper;
using testing::printoutDifference;
using testing::putFileRecord;
using testing::ScriptedMachine;
using testing::Slot;
using testing::sp;

constexpr const char* kBasicText = "C:\\POS\\PRB001.CST";

std::vector<std::string> header(int page, bool superbasic) {
  return {
      kEsc + "\x08 ",
      std::string(76, '\xCD') + kEsc + std::string(1, '\0') + " ",
      " FECHA: 15-Mar-2024" + sp(48) + "HOJA:   " + std::to_string(page),
      kEsc + "(" + (superbasic ? sp(15) + "SUPERBASICOS" : sp(17) + "BASICOS"),
      kEsc + std::string(1, '\0') + sp(29) + "EMPRESA DE PRUEBA",
      " SISTEMA DE COSTOS" + sp(6) + "GPO:  " + sp(32) + "RECETA/FORMULA" + kEsc + "\x04 ",
      dosText("╒═════════╤═════════╤═════════════════════════════════════════════╤════════╤══"
              "══╤════════════════╤════════════════╤═══════════════╕"),
      dosText(std::string(superbasic ? "│SUPERBASC│" : "│  BASICO │") +
              "  INSUMO │            D E S C R I P C I O N            │ VOLUMEN│UNID│       "
              "         │                │               │"),
      dosText("└─────────┴─────────┴─────────────────────────────────────────────┴────────┴──"
              "──┴────────────────┴────────────────┴───────────────┘"),
  };
}

// The item line of the analytic report: ESC ! 84, the description at 14, group 68, unit 79.
std::string itemLine(const std::string& number, const std::string& name, const std::string& group,
                     const std::string& unit) {
  return kEsc + "T " + number + sp(3) + padRight(name, 37) + sp(17) + group + sp(10) +
         padRight(unit, 4);
}

// The number at 13, the description at 23, the quantity at 69, the unit at 78.
std::string componentLine(const std::string& number, const std::string& description,
                          const std::string& quantity, const std::string& unit) {
  return kEsc + "\x04" + sp(12) + number + " " + description + sp(46 - int(description.size())) +
         quantity + " " + padRight(unit, 4);
}

// Everything after the component lines: the area's fill, the photograph frame and ten lines of
// the text.
std::vector<std::string> sheetEnd(int componentLines, const std::vector<std::string>& text) {
  std::vector<std::string> out;
  for (int i = componentLines; i < 15; ++i) out.push_back("");
  const std::string rule(102, '\xC4');
  out.push_back(kEsc + "\x04" + sp(12) + rule);
  for (int i = 0; i < 11; ++i) out.push_back("");
  out.push_back(kEsc + "\x08" + sp(30) + "F O T O   4 x 6" + kEsc + "\x04");
  for (int i = 0; i < 11; ++i) out.push_back("");
  out.push_back(sp(12) + rule);
  out.push_back(kEsc + "\x08" + sp(13) + "PREPARACION:" + kEsc + "\x04");
  for (int k = 0; k < 10; ++k) {
    out.push_back(sp(22) + padRight(k < static_cast<int>(text.size()) ? text[k] : "", 78));
  }
  return out;
}

std::string ingredientName(const std::string& name) {
  return padRight(name, 45);
}

// 4-01-0004: 16 lines of quantity 1 among 20; its text fills all 15 lines. 4-01-0005 (ADEREZO):
// no line; its text only in lines 11-15.
void addSheets(ScriptedMachine& m) {
  std::vector<Slot> slots(16, Slot{"1020002", 1});
  for (int i = 0; i < 4; ++i) slots.push_back(Slot{"1010002", 0});
  putFileRecord(m, kItemFiles[1], 4, item("4010004", "DIECISEIS", "A", "PZA", slots).bytes());
  PrepTextRecord full;
  for (int k = 1; k <= 15; ++k) full.setLine(k, "PASO " + std::to_string(k) + " DE LA RECETA");
  PrepTextRecord late;
  for (int k = 11; k <= 15; ++k) late.setLine(k, "TARDE");
  putFileRecord(m, kBasicText, 4, full.bytes());
  putFileRecord(m, kBasicText, 5, late.bytes());
}

std::vector<std::string> sixteenSheet() {
  std::vector<std::string> out = {itemLine("4-01-0004", "DIECISEIS", "A", "PZA")};
  for (int i = 0; i < 16; ++i) {
    out.push_back(componentLine("1-02-0002", ingredientName("CEBOLLA"), "  1.0000", "PZA"));
  }
  std::vector<std::string> text;
  for (int k = 1; k <= 10; ++k) text.push_back("PASO " + std::to_string(k) + " DE LA RECETA");
  for (const std::string& line : sheetEnd(16, text)) out.push_back(line);
  return out;
}

std::vector<std::string> aderezoSheet() {
  std::vector<std::string> out = {itemLine("4-01-0005", "ADEREZO", "A", "LT")};
  for (const std::string& line : sheetEnd(0, {})) out.push_back(line);
  return out;
}

// Two sheets, two pages: every sheet counts 52 lines, so the last page is filled with 4.
TEST(BasRecip, SixteenLinesAndNone) {
  ScriptedMachine m;
  buildItemCompany(m);
  addSheets(m);
  std::vector<std::string> before;
  for (const char* f : kItemFiles) before.push_back(m.readFile(f));
  ASSERT_FALSE(m.run("BASRECIP", "40100044010005{Enter}1{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, false)).lines(sixteenSheet());
  paper.line("\f").lines(header(2, false)).lines(aderezoSheet()).fill(4);
  EXPECT_EQ(printoutDifference(m, paper), "");
  for (std::size_t i = 0; i < std::size(kItemFiles); ++i) {
    EXPECT_EQ(m.readFile(kItemFiles[i]), before[i]) << kItemFiles[i];
  }
}

// FLAN's 20 lines print 17; its text record lies past the end of the file and prints blank. The
// title record of the category before is taken and never printed.
TEST(BasRecip, SeventeenOfTwentyAndNoText) {
  ScriptedMachine m;
  buildItemCompany(m);
  addSheets(m);
  ASSERT_FALSE(m.run("BASRECIP", "40200014020004{Enter}1{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, false));
  paper.line(itemLine("4-02-0002", "PURE", "A", "KG"))
      .line(componentLine("1-01-0003", ingredientName("POLLO"), "  1.0000", "KG"))
      .lines(sheetEnd(1, {}));
  paper.line("\f").lines(header(2, false)).line(itemLine("4-02-0003", "GELATINA", "C", "PZA"));
  paper.line(componentLine("1-02-0002", ingredientName("CEBOLLA"), "  2.0000", "PZA"))
      .lines(sheetEnd(1, {}));
  paper.line("\f").lines(header(3, false)).line(itemLine("4-02-0004", "FLAN", "A", "PZA"));
  for (int i = 0; i < 17; ++i) {
    paper.line(componentLine("1-01-0003", ingredientName("POLLO"), "  1.0000", "KG"));
  }
  paper.lines(sheetEnd(17, {})).fill(4);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// A cancel in the pause before the third sheet: two sheets, the last page filled.
TEST(BasRecip, ACancelAfterTheSecondSheet) {
  ScriptedMachine m;
  buildItemCompany(m);
  addSheets(m);
  ASSERT_FALSE(
      m.run("BASRECIP", "40100044010006{Enter}1{ahead}p{ahead}p{ahead}PC{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, false)).lines(sixteenSheet());
  paper.line("\f").lines(header(2, false)).lines(aderezoSheet()).fill(4);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// A básico line prints the básico's number, its 38-character field and its unit; a free básico
// is left off. The text file of the superbásicos is missing: every text line is blank.
TEST(SupRecip, BasicoLines) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_FALSE(m.run("SUPRECIP", "50100025010002{Enter}1{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, true)).line(itemLine("5-01-0002", "PLATO MIXTO", "A", "KG"));
  paper.line(componentLine("4-01-0006", padRight("CALDO", 37) + "B", "  3.0000", "LT"))
      .line(componentLine("1-01-0002", ingredientName("RES MOLIDA"), "  2.0000", "KG"))
      .line(componentLine("4-01-0003", padRight("SALSA VERDE", 37) + "a", "  0.5000", "LT"))
      .lines(sheetEnd(3, {}))
      .fill(5);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

}  // namespace
}  // namespace costos
