// The recipe export as the costing menu starts it: its prompts, its information box, the whole
// CON001.CSV of a small company written by hand, and the recipe file afterwards byte for byte.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "platform/cp437.h"
#include "platform/screen.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;

constexpr const char* kCsvFile = "C:\\POS\\CON001.CSV";
constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";

// Three recipe categories of five; the file stops after record 13, so 14 and 15 read as zero
// bytes.
constexpr int kRecipeCategories = 3;
constexpr int kRecipesPerCategory = 5;
constexpr int kRecipeRecordsOnDisk = 13;

SessionParams exportSession(std::string_view calculateCost) {
  SessionParams s;
  s.setCompanyRecord(1);
  s.setCompanyNameLength(7);
  s.raw.setText(7, 35, "EMPRESA");
  s.setCapacities({1, 5, 1, 2, 1, 2, 1, 2, kRecipeCategories, kRecipesPerCategory, 1, 2});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  testing::setSessionFiles(s);
  s.setToolUsePct(0);
  s.setIndirectPct(0);
  s.setIngredientVatPct(10);
  s.setPageBreak("NO");
  s.setOneLineDescription("NO");
  s.setCalculateCost(calculateCost);
  s.setColorSet("0700150114010701");
  return s;
}

RecipeRecord recipe(std::string_view number, std::string_view name, std::string_view unit,
                    std::string_view group, double cost, double price) {
  RecipeRecord r = makeFreeSlot<RecipeRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescriptionLine(1, name);
  r.setDescriptionLine(2, "SEGUNDA LINEA");
  r.setSaleUnit(unit);
  r.setGroup(group);
  r.setUnitCost(cost);
  r.setSalePrice(price);
  r.setRecipeType("A");
  return r;
}

RecipeRecord freeTitle(std::string_view number, std::string_view title) {
  RecipeRecord r = makeCategoryHeader<RecipeRecord>(number, title);
  r.setStatus(kStatusFree);
  return r;
}

// The company's recipes, one per record: two categories with titles in use, one whose title is
// free, a free recipe, an empty recipe, lower- and upper-case groups, costs that round.
std::vector<RecipeRecord> companyRecipes() {
  return {
      makeCategoryHeader<RecipeRecord>("6010001", "RECETAS DE ALIMENTOS"),
      recipe("6010002", "SOPA \"DEL DIA\", CON FIDEOS", "PZA", "A", 12.345, 25.5),
      recipe("6010003", dosText("Piña colada de mamá"), "VASO", "a", -0.125, 3.456),
      makeFreeSlot<RecipeRecord>("6010004"),
      recipe("6010005", "ENSALADA SIN COMPONENTES", "PZA", "A", -0.0, 0),
      freeTitle("6020001", "RECETAS DE BEBIDAS"),
      recipe("6020002", "AGUA FRESCA", "LT", "B", 7.004, 10),
      recipe("6020003", "REFRESCO", "LT", "A", 1.005, 12.499),
      makeFreeSlot<RecipeRecord>("6020004"),
      makeFreeSlot<RecipeRecord>("6020005"),
      makeCategoryHeader<RecipeRecord>("6030001", "POSTRES"),
      recipe("6030002", "FLAN", "PZA", "B", 2.499, 4),
      makeFreeSlot<RecipeRecord>("6030003"),
  };
}

std::string recipeFile(const std::vector<RecipeRecord>& recipes) {
  std::string bytes;
  for (const RecipeRecord& r : recipes) bytes += r.bytes();
  return bytes;
}

struct ExportMachine : ScriptedMachine {
  explicit ExportMachine(std::string_view calculateCost = "NO") {
    writeFile("C:\\POS\\ARCCST.CST", exportSession(calculateCost).bytes());
    writeFile(kRecipeFile, recipeFile(recipes));
  }
  std::vector<RecipeRecord> recipes = companyRecipes();
};

// "text" padded with blanks to the width of its column, between quotes.
std::string q(std::string_view text, std::size_t width) {
  return "\"" + std::string(text) + std::string(width - text.size(), ' ') + "\"";
}

constexpr std::string_view kHeader =
    "\"CONCEPTO\",\"DESCRIPCION\",\"UNIDAD\",\"IS\",\" COSTO_UNIT\",\"PRECIO_VTA\"\r\n";
constexpr std::string_view kFourBlanks = ",\" \",\" \",\" \",\" \"";

std::string csvRows(const std::vector<std::string>& rows) {
  std::string out(kHeader);
  for (const std::string& row : rows) out += row + "\r\n";
  return out;
}

const std::string kAlimentos = "\" \"," + q("RECETAS DE ALIMENTOS", 64) + std::string(kFourBlanks);
const std::string kPostres = "\" \"," + q("POSTRES", 64) + std::string(kFourBlanks);
const std::string kSopa =
    "\"6-01-0002\"," + q("SOPA \"\"DEL DIA\"\", CON FIDEOS", 66) + ",\"PZA \",\"A\",12.34,25.5";
const std::string kPina =
    "\"6-01-0003\",\"Pi\xA4"
    "a colada de mam\xA0" +
    std::string(45, ' ') + "\",\"VASO\",\"a\",-0.12,3.46";
const std::string kEnsalada =
    "\"6-01-0005\"," + q("ENSALADA SIN COMPONENTES", 64) + ",\"PZA \",\"A\",0,0";
const std::string kAgua = "\"6-02-0002\"," + q("AGUA FRESCA", 64) + ",\"LT  \",\"B\",7,10";
const std::string kRefresco = "\"6-02-0003\"," + q("REFRESCO", 64) + ",\"LT  \",\"A\",1,12.5";
const std::string kFlan = "\"6-03-0002\"," + q("FLAN", 64) + ",\"PZA \",\"B\",2.5,4";

struct ExportCase {
  std::string keys;  // from "Desde" to the key after "Fin de proceso..."
  std::string csv;
  // Records whose unit cost is stored back, and the value stored.
  std::vector<std::pair<int, double>> stored;
};

TEST(CsvRcp, WritesTheWholeFileAndStoresTheRoundedCostOfEveryExportedRecipe) {
  const std::vector<ExportCase> cases = {
      // Everything: the free title of the second category gives it no heading row.
      {"{Enter}{Enter}{Enter}1 ",
       csvRows({kAlimentos, kSopa, kPina, kEnsalada, kAgua, kRefresco, kPostres, kFlan}),
       {{2, 12.34}, {3, -0.12}, {5, 0}, {7, 7}, {8, 1}, {12, 2.5}}},
      // Group B: nothing of the first category is exported, and its title does not head the
      // second category's recipe.
      {"{Enter}{Enter}B1 ", csvRows({kAgua, kPostres, kFlan}), {{7, 7}, {12, 2.5}}},
      // From the middle of a category: no heading row for it; a small letter is its own group.
      {"60100036020003a1 ", csvRows({kPina}), {{3, -0.12}}},
      // Up to a free record, which bounds the range and is not exported.
      {"60100056020004{Enter}1 ", csvRows({kEnsalada, kAgua, kRefresco}), {{5, 0}, {7, 7}, {8, 1}}},
  };
  for (const ExportCase& c : cases) {
    ExportMachine m;
    RunOutcome o = m.run("CSVRCP", c.keys + "{Esc}");
    ASSERT_FALSE(o.keysExhausted) << c.keys;
    EXPECT_EQ(o.result, ShellResult::Ended) << c.keys;
    EXPECT_EQ(m.readFile(kCsvFile), c.csv) << c.keys;

    std::vector<RecipeRecord> expected = m.recipes;
    for (auto [record, cost] : c.stored) expected[record - 1].setUnitCost(cost);
    const std::string after = m.readFile(kRecipeFile);
    EXPECT_EQ(after.size(), std::size_t{673} * kRecipeRecordsOnDisk) << c.keys;
    EXPECT_EQ(after, recipeFile(expected)) << c.keys;
  }
}

TEST(CsvRcp, TheSameBytesUnderADecimalCommaLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "es_MX.UTF-8", "fr_FR.UTF-8"}) {
    if ((found = std::setlocale(LC_ALL, name)) != nullptr) break;
  }
  if (found == nullptr) GTEST_SKIP() << "no decimal-comma locale installed";
  ExportMachine m;
  m.run("CSVRCP", "{Enter}{Enter}{Enter}1 {Esc}");
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(m.readFile(kCsvFile),
            csvRows({kAlimentos, kSopa, kPina, kEnsalada, kAgua, kRefresco, kPostres, kFlan}));
}

TEST(CsvRcp, AZeroCostIsStoredAsZeroBytes) {
  ExportMachine m;
  m.run("CSVRCP", "60100056010005{Enter}1 {Esc}");
  const std::string after = m.readFile(kRecipeFile);
  // -0 was stored; +0 goes back.
  EXPECT_EQ(after.substr(4 * 673 + 633, 8), std::string(8, '\0'));
}

TEST(CsvRcp, ASecondRunLeavesOnlyItsOwnRows) {
  ExportMachine m;
  m.run("CSVRCP", "{Enter}{Enter}{Enter}1 {Enter}{Enter}B1 {Esc}");
  EXPECT_EQ(m.readFile(kCsvFile), csvRows({kAgua, kPostres, kFlan}));
}

TEST(CsvRcp, WithTheCostSwitchOnTheCostIsRolledUpFromTheLines) {
  ExportMachine m("SI");
  IngredientRecord flour = makeFreeSlot<IngredientRecord>("1010002");
  flour.setStatus(kStatusInUse);
  flour.setDescription("HARINA");
  flour.setAnalysisUnit("KG");
  flour.setAnalysisPrice(1.23456);
  m.writeFile("C:\\POS\\INS001.CST",
              makeFreeSlot<IngredientRecord>("1010001").bytes() + flour.bytes());
  RecipeRecord& soup = m.recipes[1];
  for (int i = 1; i <= RecipeRecord::kLineSlots; ++i) soup.setWastePct(i, 0);
  soup.setRawMaterialLine(1, {"1010002", 3});
  m.writeFile(kRecipeFile, recipeFile(m.recipes));

  m.run("CSVRCP", "60100026010005{Enter}1 {Esc}");
  // 3 × 1.2346 = 3.7038, and 10 % IVA 0.3704: 4.0742. The empty recipe costs 0, whatever it
  // stored.
  EXPECT_EQ(m.readFile(kCsvFile),
            csvRows({"\"6-01-0002\"," + q("SOPA \"\"DEL DIA\"\", CON FIDEOS", 66) +
                         ",\"PZA \",\"A\",4.07,25.5",
                     kPina.substr(0, kPina.rfind("-0.12")) + "0,3.46", kEnsalada}));
  const std::string after = m.readFile(kRecipeFile);
  EXPECT_EQ(RecipeRecord(after.substr(673, 673)).unitCost(), 4.07);
  EXPECT_EQ(after.substr(2 * 673 + 633, 8), std::string(8, '\0'));
}

// Values no spreadsheet can read as numbers are empty fields; huge ones are plain digits.
TEST(CsvRcp, NonFiniteAndHugeValuesGiveEmptyOrPlainFields) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (std::string_view calculateCost : {"NO", "SI"}) {
    ExportMachine m(calculateCost);
    IngredientRecord odd = makeFreeSlot<IngredientRecord>("1010002");
    odd.setStatus(kStatusInUse);
    odd.setAnalysisPrice(1e300);
    IngredientRecord none = makeFreeSlot<IngredientRecord>("1010003");
    none.setStatus(kStatusInUse);
    none.setAnalysisPrice(nan);
    m.writeFile("C:\\POS\\INS001.CST",
                makeFreeSlot<IngredientRecord>("1010001").bytes() + odd.bytes() + none.bytes());
    m.recipes[1] = recipe("6010002", std::string(64, '"'), "\"\"\"\"", "\"", nan, inf);
    m.recipes[1].setRawMaterialLine(1, {"1010002", std::numeric_limits<float>::infinity()});
    m.recipes[2] = recipe("6010003", "HUGE", "PZA", "A", 1e300, -1e300);
    m.recipes[2].setRawMaterialLine(1, {"1010002", 3});
    m.recipes[4] = recipe("6010005", "NAN", "PZA", "A", -inf, nan);
    m.recipes[4].setRawMaterialLine(1, {"1010003", std::numeric_limits<float>::quiet_NaN()});
    m.writeFile(kRecipeFile, recipeFile(m.recipes));

    RunOutcome o = m.run("CSVRCP", "60100026010005{Enter}1 {Esc}");
    EXPECT_EQ(o.result, ShellResult::Ended) << calculateCost;
    const std::string csv = m.readFile(kCsvFile);
    const std::string quotes = "\"6-01-0002\",\"" + std::string(128, '"') + "\",\"" +
                               std::string(8, '"') + "\",\"\"\"\",,\r\n";
    EXPECT_NE(csv.find(quotes), std::string::npos) << calculateCost;
    EXPECT_NE(csv.find(",\"PZA \",\"A\",,\r\n"), std::string::npos) << calculateCost;
    for (std::string_view bad : {"nan", "inf", "e+", "e-", "E+", "E-"}) {
      EXPECT_EQ(csv.find(bad), std::string::npos) << calculateCost << " " << bad;
    }
    // The huge recipe's cost and price: plain digits that read back as finite numbers.
    const std::size_t huge = csv.find("\"6-01-0003\"");
    ASSERT_NE(huge, std::string::npos);
    const std::string row = csv.substr(huge, csv.find("\r\n", huge) - huge);
    const std::size_t priceAt = row.rfind(',') + 1;
    const std::size_t costAt = row.rfind(',', priceAt - 2) + 1;
    for (std::size_t at : {costAt, priceAt}) {
      const std::string field = row.substr(at, row.find(',', at) - at);
      EXPECT_GT(field.size(), 300u) << calculateCost << " " << field;
      EXPECT_EQ(field.find_first_not_of("-0123456789"), std::string::npos) << field;
    }
  }
}

TEST(CsvRcp, EscInDesdeEndsWithoutAFileAndPutsTheScreenBack) {
  for (std::string_view keys : {"{Esc}", "{Up}", "{Enter}{Esc}{Esc}"}) {
    ExportMachine m;
    // The inventory system's check, which leaves a clear screen, is not installed here.
    m.machine.notInstalled.insert("STOCKAUX");
    clearScreen(m.machine.screen, 0x07);
    for (int row = 5; row <= 22; ++row)
      writeText(m.machine.screen, row, 1, std::string(80, '#'), 0x07);
    RunOutcome o = m.run("CSVRCP", keys);
    EXPECT_EQ(o.result, ShellResult::Ended) << keys;
    EXPECT_FALSE(std::filesystem::exists(m.host(kCsvFile))) << keys;
    // The title over what was there; no box, no labels.
    EXPECT_EQ(cellText(m.machine.screen, 3, 3, 18), "Enviar conceptos") << keys;
    for (int row = 5; row <= 22; ++row) {
      EXPECT_EQ(m.row(row), std::string(80, '#')) << keys << " row " << row;
    }
  }
}

// The colour letters of the screen checks, with the box's 4 on 7 as "4".
std::string colours(const Screen& s, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) {
    out += s.attrAt(row, c) == attributeOf(4, 7) ? '4' : testing::colourLetter(s.attrAt(row, c));
  }
  return out;
}

TEST(CsvRcp, DrawsTheInformationBoxAndTheLabelsOverTheScreenItFinds) {
  ExportMachine m;
  // The inventory system's check, which leaves a clear screen, is not installed here.
  m.machine.notInstalled.insert("STOCKAUX");
  writeText(m.machine.screen, 12, 40, "PANTALLA ANTERIOR", 0x07);
  RunOutcome o = m.run("CSVRCP", "");
  ASSERT_TRUE(o.keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 12, 40, 56), "PANTALLA ANTERIOR");
  EXPECT_EQ(cellText(s, 2, 3, 13), "07-Mar-2024");
  EXPECT_EQ(cellText(s, 3, 3, 18), "Enviar conceptos");

  const std::vector<std::string> box = {
      "┌──────────────────────────────┐",  "│ El sistema creará el archivo │",
      "│ CONeee.CSV  en \\POS y usted  │", "│ podrá importarlo a EXCEL.    │",
      "│ eee=caracteres de la empresa │",  "└──────────────────────────────┘"};
  const std::string light(32, 'H');
  const std::string raisedSide = std::string(31, 'H') + "D";
  const std::vector<std::string> boxColours = {
      light,
      raisedSide,
      "HH" + std::string(10, '4') + std::string(19, 'H') + "D",
      raisedSide,
      "HH444" + std::string(26, 'H') + "D",
      "H" + std::string(31, 'D')};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(cellText(s, 16 + i, 47, 78), box[i]) << 16 + i;
    EXPECT_EQ(colours(s, 16 + i, 47, 78), boxColours[i]) << 16 + i;
  }
  for (int row : {7, 9, 11}) EXPECT_EQ(colours(s, row, 2, 8), "DDDDDDD") << row;
  EXPECT_EQ(cellText(s, 7, 2, 8), "Desde  ");
  EXPECT_EQ(cellText(s, 9, 2, 8), "Hasta  ");
  EXPECT_EQ(cellText(s, 11, 2, 8), "Grupo  ");
  // The cleared cells: numbers and group in 16 on 15, the names in 15 on 7.
  EXPECT_EQ(colours(s, 9, 11, 17), "MMMMMMM");
  EXPECT_EQ(colours(s, 9, 20, 49), std::string(30, 'H'));
  EXPECT_EQ(colours(s, 11, 17, 17), "M");
  EXPECT_EQ(colours(s, 11, 20, 29), std::string(10, 'H'));
}

TEST(CsvRcp, TheEndOfARunWaitsOnRow23) {
  ExportMachine m;
  const std::uint64_t bells = m.bells();
  RunOutcome o = m.run("CSVRCP", "{Enter}{Enter}{Enter}1");
  ASSERT_TRUE(o.keysExhausted);
  EXPECT_EQ(m.bells(), bells + 1);
  EXPECT_EQ(cellText(m.machine.screen, 23, 1, 80), " Fin de proceso..." + std::string(62, ' '));
  EXPECT_EQ(colours(m.machine.screen, 23, 1, 80),
            std::string(18, 'M') + "I" + std::string(61, 'M'));
  EXPECT_EQ(m.machine.screen.cursor.row, 23);
  EXPECT_EQ(m.machine.screen.cursor.col, 19);
  // The file is complete and closed before the key.
  EXPECT_EQ(m.readFile(kCsvFile).substr(0, kHeader.size()), kHeader);
}

struct PromptCase {
  std::string keys;
  std::string row23;  // what the program waits with
  std::string from;   // row 7, columns 11-17 and 20-49
  std::string to;     // row 9
  std::uint64_t bells = 0;
};

// The number cell and the name cell as the screen shows them (UTF-8).
std::string cells(std::string_view number, std::string_view name) {
  return std::string(number) + "|" + std::string(name) +
         std::string(static_cast<std::size_t>(30 - testing::screenColumns(name)), ' ');
}

TEST(CsvRcp, PromptsLeadWhereTheirKeysSay) {
  const std::string fromHelp =
      " Número del concepto desde donde se quiere enviar. F8=consulta.  ESC=terminar.";
  const std::string toHelp =
      " Número del concepto hasta donde se quiere enviar. F8=consulta  F10=mismo";
  const std::string groupHelp = " Grupo para consulta.  Enter=todos. ";
  const std::string confirm = " <1> para grabar  <C> para cancelar  <ESC> para regresar ";
  const std::string invalid = "Invalido...";
  const std::string lookUpHelp = " Nombre del concepto a insertar.  Enter es todos.";
  const std::string blank = cells("       ", "");
  const std::string first = cells("6010001", "PRIMERO");
  const std::string last = cells("6030005", "ULTIMO");
  const std::string pina = cells("6010003", "Piña colada de mamá");
  const std::vector<PromptCase> cases = {
      {"", fromHelp, blank, blank},
      {"{Enter}", toHelp, first, blank},
      {"{Enter}{Enter}", groupHelp, first, last},
      {"{Enter}{Enter}{Enter}", confirm, first, last},
      {"6010002", toHelp, cells("6010002", "SOPA \"DEL DIA\", CON FIDEOS"), blank},
      {"6010004", toHelp, cells("6010004", ""), blank},  // a free record bounds the range
      {"6010009", invalid, cells("6010009", ""), blank, 2},
      {"7010001", invalid, cells("7010001", ""), blank, 2},
      {"7010001x", fromHelp, cells("7010001", ""), blank, 2},  // the rejected text again
      {"60100036010002", invalid, pina, cells("6010002", ""), 1},
      {"60100036010002x", toHelp, pina, cells("6010002", ""), 1},
      {"6010003{F10}", groupHelp, pina, pina},
      {"{Enter}{Esc}", fromHelp, blank, blank},
      {"{Enter}{Up}", fromHelp, blank, blank},
      {"{Enter}{Enter}{Esc}", toHelp, first, last},  // the to value offered again
      {"{Enter}{Enter}{Enter}{Esc}", groupHelp, first, last},
      {"{Enter}{Enter}{Enter}c", fromHelp, blank, blank},
      {"{Enter}{Enter}{Enter}C", fromHelp, blank, blank},
      {"{Enter}{Enter}{Enter}x", invalid, first, last, 1},
      {"{Enter}{Enter}{Enter}x ", confirm, first, last, 1},
      {"{Enter}{Enter}{Enter}{Up}", invalid, first, last, 1},
      {"{F8}", lookUpHelp, blank, blank},
      // The bar starts on the last name in order, SOPA's; above it REFRESCO.
      {"{F8}{Enter}{Enter}", toHelp, cells("6010002", "SOPA \"DEL DIA\", CON FIDEOS"), blank},
      {"{F8}{Enter}{End}", fromHelp, blank, blank},
      {"{Enter}{F8}{Enter}{Up}{Enter}", groupHelp, first, cells("6020003", "REFRESCO")},
  };
  for (const PromptCase& c : cases) {
    ExportMachine m;
    const std::uint64_t bells = m.bells();
    RunOutcome o = m.run("CSVRCP", c.keys);
    ASSERT_TRUE(o.keysExhausted) << c.keys;
    const Screen& s = m.machine.screen;
    // From column 2, and blank to the end of the row.
    const std::string row23 = cellText(s, 23, 2, 80);
    EXPECT_EQ(row23.substr(0, c.row23.size()), c.row23) << c.keys;
    EXPECT_EQ(trimBlanks(row23.substr(c.row23.size())), "") << c.keys;
    EXPECT_EQ(cellText(s, 7, 11, 17) + "|" + cellText(s, 7, 20, 49), c.from) << c.keys;
    EXPECT_EQ(cellText(s, 9, 11, 17) + "|" + cellText(s, 9, 20, 49), c.to) << c.keys;
    EXPECT_EQ(m.bells() - bells, c.bells) << c.keys;
  }
}

}  // namespace
}  // namespace costos
