// The analytic ingredient listings (number and name order) and the price-request form on the
// small company of the item reports, with its inventory files: the request screen through the
// scripted console, and every printout byte for byte against the paper written out from the
// layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/selection_group_record.h"
#include "datafiles/session_params.h"
#include "datafiles/stock_item_record.h"
#include "tests/support/item_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::buildItemCompany;
using testing::cellText;
using testing::kEsc;
using testing::kItemFiles;
using testing::Paper;
using testing::printoutDifference;
using testing::putFileRecord;
using testing::records;
using testing::ScriptedMachine;
using testing::sp;
using testing::spoolFiles;

// The path comes from the item company's own file list, so the file written here replaces the
// ingredients that buildItemCompany sets up rather than sitting beside them.
constexpr const char* kIngredientFile = kItemFiles[0];
constexpr const char* kStockFile = "C:\\POS\\EXI001.STK";
constexpr const char* kGroupFile = "C:\\POS\\SUB001.STK";

// ---------------------------------------------------------------------------------------------
// The company's ingredients with their purchase side, and the inventory files.

struct Stocked {
  // Seven digits: the kind, two of category and four of item, so 1020002 prints as 1-02-0002.
  // These pointers own nothing; the text behind them has to outlive every use of the list.
  const char* number;
  const char* name;
  const char* unit;
  // The analysis price, printed with four decimals: 0.00049 comes out as 0.0005 and 1.23456 as
  // 1.2346.
  double price;
  // This unit, not the analysis unit, is the one the price-request form shows.
  const char* purchaseUnit;
  double purchasePrice;
  // Printed with three decimals at most, giving one up for each integer digit past five: 99999 is
  // 99999.000, 100000 is 100000.00, 1000000 is 1000000.0 and 12345678 has no decimals left. The
  // list holds one value at each of these steps.
  double factor;
  // Year, month and day in two digits each. A text that is no date prints as blanks: "241301" has
  // month 13 and "2403xx" has no day.
  const char* date;
  // Goes to the inventory record, not the ingredient record. The position is the group, so a 1 in
  // the third cell puts the ingredient in selection 3.
  const char* flags;  // selection groups 1 to 20
};

// In record order; a null name is a free slot, a number ending in 0001 a category title.
const std::vector<Stocked> kStocked = {
    {"1010001", "CARNES", "", 0, "", 0, 0, "", "                    "},
    {"1010002", "RES MOLIDA", "KG", 1.23456, "CAJA", 1234.5, 12345678, "240315",
     "  1                 "},
    {"1010003", "POLLO", "KG", 2.5, "KG", 2.5, 1000000, "241301", "  1                 "},
    {"1010004", nullptr, "", 0, "", 0, 0, "", "                    "},
    {"1010005", "SAL", "GR", 0.00049, "BOLS", 49, 100000, "", "                    "},
    {"1020001", "VERDURAS", "", 0, "", 0, 0, "", "                    "},
    {"1020002", "CEBOLLA", "PZA", 3, "", 3, 99999, "231205", "  1                 "},
    {"1020003", nullptr, "", 0, "", 0, 0, "", "                    "},
    {"1020004", nullptr, "", 0, "", 0, 0, "", "                    "},
    {"1020005", nullptr, "", 0, "", 0, 0, "", "                    "},
    {"2010001", "PERSONAL", "", 0, "", 0, 0, "", "                    "},
    {"2010002", "COCINERO", "HORA", 40, "MES", 4800, 120, "240229", "                    "},
    {"3010001", "EQUIPO", "", 0, "", 0, 0, "", "                    "},
    {"3010002", "HORNO", "HORA", 12.5, "PZA", 6.25, 0.5, "2403xx", "  1 1               "},
};

// Builds one of three record shapes from a list entry. Only ordinary ingredients use the price,
// unit, factor and date; for free slots and titles those columns are ignored.
IngredientRecord stockedRecord(const Stocked& s) {
  // Tested before the title check so that a title number with a null name becomes a free title
  // record, which AFreeTitleRecordAndARangeInsideACategory depends on.
  if (!s.name) return makeFreeSlot<IngredientRecord>(s.number);
  if (std::string_view(s.number).ends_with("0001")) {
    return makeCategoryHeader<IngredientRecord>(s.number, s.name);
  }
  IngredientRecord r = testing::ingredient(s.number, s.name, s.unit, s.price);
  r.setPurchaseUnit(s.purchaseUnit);
  r.setPurchasePrice(s.purchasePrice);
  r.setConversionFactor(s.factor);
  r.setLastPurchaseDate(s.date);
  return r;
}

// Writes one inventory record per list entry, free slots and titles included, because an
// ingredient and its flags are matched by record number. CEBOLLA is seventh in both files;
// skipping the free slot 1010004 would give it the flags of a neighbour.
void writeStockFiles(ScriptedMachine& m, const std::vector<Stocked>& list) {
  std::string stock;
  for (const Stocked& s : list) {
    StockItemRecord r = StockItemRecord::newSlot();
    r.setSelectionFlags(s.flags);
    stock += r.bytes();
  }
  m.writeFile(kStockFile, stock);
  std::string groups;
  for (int record = 1; record <= kSelectionGroupRecords; ++record) {
    SelectionGroupRecord r = SelectionGroupRecord::newSlot();
    // Group names begin at record 11, so GRUPO 1 is in record 11 and GRUPO 20 in record 30. The
    // first ten records stay as new slots.
    if (record > 10) r.setGroupName("GRUPO " + std::to_string(record - 10));
    groups += r.bytes();
  }
  m.writeFile(kGroupFile, groups);
}

// Sets up the whole machine for a run. A test that needs other ingredients passes a changed copy
// of the list, and "SI" as the page break makes each kind start a page.
void buildListingCompany(ScriptedMachine& m, const std::vector<Stocked>& list = kStocked,
                         std::string_view pageBreak = "NO") {
  // Goes first because the ingredient file is then overwritten and the session file is read back
  // and amended; in the other order the list could be lost.
  buildItemCompany(m);
  std::vector<IngredientRecord> ingredients;
  for (const Stocked& s : list) ingredients.push_back(stockedRecord(s));
  m.writeFile(kIngredientFile, records(ingredients));
  writeStockFiles(m, list);
  // The session record is read, changed in one field and written back, which keeps the company
  // name, date and capacities that the headers and record numbers rely on.
  SessionParams session(m.readFile("C:\\POS\\ARCCST.CST"));
  session.setPageBreak(pageBreak);
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());
}

// ---------------------------------------------------------------------------------------------
// The paper.

const std::vector<std::string> kAnalyticBox = {
    dosText("╒══════════╤══════════════════════════════════════════════╤════════════════════╤════╤"
            "═══════════╤══════════════════╤════╤═════════╕"),
    dosText("│  INSUMO  │            D E S C R I P C I O N             │ PRECIO DE ANALISIS │UNID│"
            "   FACTOR  │ PRECIO DE COMPRA │UNID│  FECHA  │"),
    dosText("└──────────┴──────────────────────────────────────────────┴────────────────────┴────┴"
            "───────────┴──────────────────┴────┴─────────┘"),
};

// Has three lines like the analytic box, so a header is nine lines long in either report.
const std::vector<std::string> kRequestBox = {
    dosText("╒══════════╤══════════════════╤════════╤═════════════════╤═══════════════════════════"
            "════════════════════╤════════════════════════╕"),
    dosText("│  INSUMO  │ PRECIO DE COMPRA │ UNIDAD │ FECHA DE COMPRA │             D E S C R I P "
            "C I O N             │                        │"),
    dosText("└──────────┴──────────────────┴────────┴─────────────────┴───────────────────────────"
            "────────────────────┴────────────────────────┘"),
};

// The three kind labels are padded to 13 characters because the printout is compared byte for
// byte, trailing blanks included, in both the page header and the totals.
const std::string kRawMaterial = "MATERIA PRIMA";
const std::string kLabour = "MANO DE OBRA ";
const std::string kEquipment = "EQUIPO       ";

// Expected top of a page. The label is that of the kind whose lines open the page: when the kinds
// share a page, the header still says MATERIA PRIMA above the labour and equipment sections.
std::vector<std::string> header(int page, const std::string& selection, const std::string& label,
                                bool priceRequest = false) {
  // The zero bytes are added as std::string(1, '\0') because a literal holding one would be cut
  // short there when converted to a string. The selection text is 20 characters, which puts the
  // label at column 64 in every header.
  std::vector<std::string> out = {
      kEsc + "\x08 ",
      std::string(76, '\xCD') + kEsc + std::string(1, '\0') + " ",
      " FECHA: 15-Mar-2024" + sp(48) + "HOJA:   " + std::to_string(page),
      kEsc + "(" + (priceRequest ? sp(11) + "SOLICITUD DE PRECIOS" : sp(17) + "INSUMOS"),
      kEsc + std::string(1, '\0') + sp(29) + "EMPRESA DE PRUEBA",
      " SISTEMA DE COSTOS" + sp(12) + selection + sp(13) + label + kEsc + "\x04 ",
  };
  for (const std::string& line : priceRequest ? kRequestBox : kAnalyticBox) out.push_back(line);
  return out;
}

const std::string kAll = "S: 0 " + padRight("Todos", 15);

// A title takes two lines, the blank one included, and both count toward the page length.
std::vector<std::string> title(const std::string& name) {
  return {"", kEsc + "\x08" + sp(7) + padRight(name, 45)};
}

// The number at 3, the description at 14, the price at 65, its unit at 82; with "SI" the factor
// at 87, the purchase price at 101 and its unit at 118; the date at 123.
std::string line(const std::string& number, const std::string& name, const std::string& price,
                 const std::string& unit, const std::string& factor, const std::string& purchase,
                 const std::string& purchaseUnit, const std::string& date) {
  // The escape and the byte after it take no column, so the columns given above count from the two
  // blanks.
  std::string text = kEsc + "\x04" + sp(2) + number + sp(2) + padRight(name, 45) + sp(6) +
                     padLeft(price, 12) + sp(5) + padRight(unit, 4);
  // An empty factor is the switch for "NO"; the purchase price and unit are then ignored, whatever
  // the caller passed. The 37 blanks equal the columns left out, 1 + 10 + 4 + 14 + 3 + 4 + 1, so
  // the date stays at 123.
  if (factor.empty()) return text + sp(37) + date;
  return text + sp(1) + padLeft(factor, 10) + sp(4) + padLeft(purchase, 14) + sp(3) +
         padRight(purchaseUnit, 4) + sp(1) + date;
}

// Counts printed ingredients only: titles and free slots are left out, and a kind whose
// ingredients all fail the selection can show 0.
std::vector<std::string> total(int count, const std::string& label) {
  return {"", "TOTAL       : " + padLeft(std::to_string(count), 4) + "  " + label};
}
// Has the same width before the number as the kind totals, so the counts line up. Its label is
// fixed because it sums all kinds.
std::vector<std::string> globalTotal(int count) {
  return {"", "TOTAL GLOBAL: " + padLeft(std::to_string(count), 4) + "  INSUMOS"};
}

// The lines of the company's ingredients, with the purchase side ("SI") or without it.
std::string res(bool si) {
  return line("1-01-0002", "RES MOLIDA", "1.2346", "KG", si ? "12345678" : "", "1,234.50", "CAJA",
              "15-Mar-24");
}
std::string pollo(bool si) {
  // The stored date 241301 has no month 13, so eight blanks stand in its place.
  return line("1-01-0003", "POLLO", "2.5000", "KG", si ? "1000000.0" : "", "2.50", "KG", sp(8));
}
std::string sal(bool si) {
  return line("1-01-0005", "SAL", "0.0005", "GR", si ? "100000.00" : "", "49.00", "BOLS", sp(8));
}
std::string cebolla(bool si) {
  // CEBOLLA has no purchase unit; its four cells stay blank and the date does not move left.
  return line("1-02-0002", "CEBOLLA", "3.0000", "PZA", si ? "99999.000" : "", "3.00", "",
              "05-Dic-23");
}
std::string cocinero(bool si) {
  // 29 February is accepted because 2024 is a leap year.
  return line("2-01-0002", "COCINERO", "40.0000", "HORA", si ? "120.000" : "", "4,800.00", "MES",
              "29-Feb-24");
}
std::string horno(bool si) {
  return line("3-01-0002", "HORNO", "12.5000", "HORA", si ? "0.500" : "", "6.25", "PZA", sp(8));
}

// The four Enters answer from, to, purchase price and selection, 1 starts the printing, and Esc
// leaves the program at the first prompt. PRICEREQ has no purchase price prompt and needs one
// Enter fewer.
constexpr std::string_view kAllOfIt = "{Enter}{Enter}{Enter}{Enter}1{Esc}";

// ---------------------------------------------------------------------------------------------
// Printouts.

// Every prompt left empty: the three kinds, each opened by its first title (the equipment's of
// the same category digits as the labour's), a total per kind and the global total.
TEST(IngByNum, EverythingWithThePurchaseSide) {
  ScriptedMachine m;
  buildListingCompany(m);
  // The three data files are copied before the run and compared after it, since a listing must
  // only read them.
  std::vector<std::string> before;
  for (const char* f : {kIngredientFile, kStockFile, kGroupFile}) before.push_back(m.readFile(f));
  // False means the program ended by itself on the Esc; true would mean it was still waiting for a
  // key when the script ran out.
  ASSERT_FALSE(m.run("INGBYNUM", kAllOfIt).keysExhausted);

  Paper paper;
  paper.lines(header(1, kAll, kRawMaterial)).lines(title("CARNES"));
  paper.line(res(true)).line(pollo(true)).line(sal(true)).lines(title("VERDURAS"));
  paper.line(cebolla(true)).lines(total(4, kRawMaterial)).lines(title("PERSONAL"));
  paper.line(cocinero(true)).lines(total(1, kLabour)).lines(title("EQUIPO")).line(horno(true));
  // The fill is 57 less the lines printed below the header: four titles, three kind totals and the
  // global total at two lines each, plus six ingredients, make 22.
  paper.lines(total(1, kEquipment)).lines(globalTotal(6)).fill(57 - 22);
  EXPECT_EQ(printoutDifference(m, paper), "");
  int i = 0;
  for (const char* f : {kIngredientFile, kStockFile, kGroupFile}) {
    EXPECT_EQ(m.readFile(f), before[static_cast<std::size_t>(i++)]) << f;
  }
}

// "NO" leaves the factor, the purchase price and its unit blank, the date printed. Selection 3
// drops SAL and the labour kind all: its total counts 0. With the page switch each kind opens a
// page of its own, the labour's holding only its total; the fill counts from the last section.
TEST(IngByNum, WithoutThePurchaseSideAKindThatAllFailsOnPagesOfItsOwn) {
  ScriptedMachine m;
  buildListingCompany(m, kStocked, "SI");
  // "NO" fills its two-cell field and moves on by itself, while the single digit 3 needs an Enter.
  ASSERT_FALSE(m.run("INGBYNUM", "{Enter}{Enter}NO3{Enter}1{Esc}").keysExhausted);

  const std::string three = "S: 3 " + padRight("GRUPO 3", 15);
  Paper paper;
  paper.lines(header(1, three, kRawMaterial)).lines(title("CARNES"));
  paper.line(res(false)).line(pollo(false)).lines(title("VERDURAS")).line(cebolla(false));
  paper.lines(total(3, kRawMaterial));
  // No title is printed for the labour kind: PERSONAL waits for an ingredient that passes the
  // selection, and COCINERO does not.
  paper.line("\f").lines(header(2, three, kLabour)).lines(total(0, kLabour));
  paper.line("\f").lines(header(3, three, kEquipment)).lines(title("EQUIPO")).line(horno(false));
  // Only the last page counts. Its title, HORNO and two totals are seven lines, and the page
  // change before it takes one more, leaving 49.
  paper.lines(total(1, kEquipment)).lines(globalTotal(4)).fill(57 - 8);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// Only HORNO carries group 5: no line before it, and the equipment's title of category 01 still
// opens its category after the labour's category 01.
TEST(IngByNum, EqualCategoryDigitsAcrossAKindChange) {
  ScriptedMachine m;
  buildListingCompany(m);
  ASSERT_FALSE(m.run("INGBYNUM", "{Enter}{Enter}{Enter}5{Enter}1{Esc}").keysExhausted);
  Paper paper;
  // The first header already carries EQUIPO, and no zero totals come before it: raw material and
  // labour leave no trace when nothing has been printed yet. Compare TheFormOfAGroup, where labour
  // prints a total of 0 after raw material lines.
  paper.lines(header(1, "S: 5 " + padRight("GRUPO 5", 15), kEquipment)).lines(title("EQUIPO"));
  paper.line(horno(true)).lines(total(1, kEquipment)).lines(globalTotal(1)).fill(57 - 7);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// The title record of VERDURAS is free: CEBOLLA prints under no title, not under CARNES. A range
// from inside a category prints no title for it.
TEST(IngByNum, AFreeTitleRecordAndARangeInsideACategory) {
  std::vector<Stocked> list = kStocked;
  // Index 5 is record 6, the title 1020001. Only the name is cleared, so every later record keeps
  // its place.
  list[5].name = nullptr;
  ScriptedMachine m;
  buildListingCompany(m, list);
  // Two full seven-digit numbers need no Enter between them: the range runs from 1010003 to
  // 2010002. CARNES lies before it and prints no title, PERSONAL at 2010001 lies inside and does,
  // and HORNO is past the end.
  ASSERT_FALSE(m.run("INGBYNUM", "10100032010002{Enter}{Enter}1{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, kAll, kRawMaterial));
  paper.line(pollo(true)).line(sal(true)).line(cebolla(true)).lines(total(3, kRawMaterial));
  paper.lines(title("PERSONAL")).line(cocinero(true)).lines(total(1, kLabour));
  paper.lines(globalTotal(4)).fill(57 - 12);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// With 48 lines used, the next category's title opens page 2; the fill of a section of two pages
// counts to 56.
TEST(IngByNum, ATitleAtFortyEightLines) {
  std::vector<Stocked> list = {kStocked[0]};
  // Names and numbers are completed before the list takes their c_str() pointers. Adding to either
  // vector afterwards could move its strings and leave the list pointing at freed memory.
  std::vector<std::string> names;
  for (int i = 2; i <= 47; ++i) names.push_back("CORTE " + std::to_string(i));
  std::vector<std::string> numbers;
  for (int i = 2; i <= 47; ++i) {
    numbers.push_back("10100" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  }
  for (int i = 0; i < 46; ++i) {
    list.push_back(
        {numbers[i].c_str(), names[i].c_str(), "KG", 1, "KG", 1, 1, "", "                    "});
  }
  list.push_back({"1020001", "VERDURAS", "", 0, "", 0, 0, "", "                    "});
  list.push_back({"1020002", "CEBOLLA", "PZA", 3, "", 3, 99999, "231205", "                    "});
  ScriptedMachine m;
  buildListingCompany(m, list);
  SessionParams session(m.readFile("C:\\POS\\ARCCST.CST"));
  // Raises the raw material category to 47 slots, the title and 46 cuts, so that 1020001 falls on
  // record 48, where the list puts it.
  session.setCapacity(2, 47);
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());
  ASSERT_FALSE(m.run("INGBYNUM", "{Enter}{Enter}NO{Enter}1{Esc}").keysExhausted);

  Paper paper;
  paper.lines(header(1, kAll, kRawMaterial)).lines(title("CARNES"));
  // The two title lines and these 46 ingredients make the 48 lines after which VERDURAS no longer
  // fits on page 1.
  for (int i = 0; i < 46; ++i) {
    paper.line(line(displayItemNumber(numbers[i]), names[i], "1.0000", "KG", "", "", "", sp(8)));
  }
  paper.line("\f").lines(header(2, kAll, kRawMaterial)).lines(title("VERDURAS"));
  paper.line(cebolla(false)).lines(total(47, kRawMaterial)).lines(globalTotal(47)).fill(56 - 7);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// In name order within each category; an ingredient in use with a blank description ties with
// the title and stays behind it.
TEST(IngByNam, EachCategoryByName) {
  // An empty name is not a null one: record 4 becomes an ingredient in use with a blank
  // description, which sorts ahead of POLLO, and the raw material total rises to 5.
  std::vector<Stocked> list = kStocked;
  list[3] = {"1010004", "", "LT", 7, "LT", 7, 1, "240101", "                    "};
  ScriptedMachine m;
  buildListingCompany(m, list);
  ASSERT_FALSE(m.run("INGBYNAM", kAllOfIt).keysExhausted);
  Paper paper;
  paper.lines(header(1, kAll, kRawMaterial)).lines(title("CARNES"));
  paper.line(line("1-01-0004", "", "7.0000", "LT", "1.000", "7.00", "LT", "01-Ene-24"));
  paper.line(pollo(true)).line(res(true)).line(sal(true)).lines(title("VERDURAS"));
  paper.line(cebolla(true)).lines(total(5, kRawMaterial)).lines(title("PERSONAL"));
  paper.line(cocinero(true)).lines(total(1, kLabour)).lines(title("EQUIPO")).line(horno(true));
  paper.lines(total(1, kEquipment)).lines(globalTotal(7)).fill(57 - 23);
  EXPECT_EQ(printoutDifference(m, paper), "");
  // The index stays on drive C:: the four titles and the seven ingredients, 57 bytes each.
  EXPECT_EQ(m.readFile("C:\\POS\\100001.CST").size(), 11u * 57);
}

// Expected line of the form: 18 underscores at column 14 for the price, the unit at 35, 17
// underscores at 42 for the date and the name at 61. The stored price and date are never printed.
std::string request(const std::string& number, const std::string& unit, const std::string& name) {
  return kEsc + "\x04" + sp(2) + number + sp(2) + std::string(18, '_') + sp(3) + padRight(unit, 4) +
         sp(3) + std::string(17, '_') + sp(2) + padRight(name, 45);
}

// Every ingredient with its purchase unit and the two fields to fill in; group 1 drops SAL and
// COCINERO.
TEST(PriceReq, TheFormOfAGroup) {
  ScriptedMachine m;
  buildListingCompany(m);
  ASSERT_FALSE(m.run("PRICEREQ", "{Enter}{Enter}3{Enter}1{Esc}").keysExhausted);
  const std::string three = "S: 3 " + padRight("GRUPO 3", 15);
  Paper paper;
  paper.lines(header(1, three, kRawMaterial, true)).lines(title("CARNES"));
  paper.line(request("1-01-0002", "CAJA", "RES MOLIDA")).line(request("1-01-0003", "KG", "POLLO"));
  paper.lines(title("VERDURAS")).line(request("1-02-0002", "", "CEBOLLA"));
  // Labour has no ingredient in group 3 but still prints its total of 0, with no title, because
  // raw material lines came before it.
  paper.lines(total(3, kRawMaterial)).lines(total(0, kLabour)).lines(title("EQUIPO"));
  paper.line(request("3-01-0002", "PZA", "HORNO")).lines(total(1, kEquipment));
  paper.lines(globalTotal(4)).fill(57 - 18);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// ---------------------------------------------------------------------------------------------
// The request screen.

struct PromptCase {
  const char* name;
  const char* program;
  // Each script stops in the middle of the dialogue, so the checks see the screen as the last key
  // left it.
  std::string keys;
  // The listings ask for the purchase price on row 11 and the selection on row 13; the form,
  // having no purchase price prompt, asks for the selection on row 11.
  int answerRow;
  std::string answer;  // the answer cells from column 16 over 14 cells
  std::string row23;   // from column 2
};

constexpr const char* kPurchaseHelp =
    " Reporte con precio de compra, o únicamente precio de análisis.  Enter=SI.";
constexpr const char* kSelectionHelp =
    " (01-18) Imprime únicamente los asignados a la selección.  Enter=todas ";
constexpr const char* kToHelp =
    " Número de insumo hasta donde se quiere el reporte. F8=consulta. F10=mismo.";
constexpr const char* kFromHelp =
    " Número de insumo desde donde se quiere el reporte. F8 para consulta. ";

TEST(IngredientListingRequest, KeysCellsMessagesAndPrompts) {
  const std::string range = "{Enter}{Enter}";
  // Two characters complete an answer and one needs Enter, so "NO19" already stands at the printer
  // box. A typed 0 is refused although an empty answer means 0, and 19 passes where 21 does not.
  const std::vector<PromptCase> cases = {
      {"Precio compra", "INGBYNUM", range, 11, sp(14), kPurchaseHelp},
      {"si", "INGBYNUM", range + "si", 11, "si" + sp(12), "Invalido..."},
      {"si, asked again", "INGBYNUM", range + "si{Enter}", 11, "si" + sp(12), kPurchaseHelp},
      {"empty is SI", "INGBYNUM", range + "{Enter}", 11, "SI" + sp(12), kSelectionHelp},
      {"NO", "INGBYNUM", range + "NO", 11, "NO" + sp(12), kSelectionHelp},
      {"Esc at Precio compra", "INGBYNUM", range + "{Esc}", 11, sp(14), kToHelp},
      {"selection 0", "INGBYNUM", range + "NO0{Enter}", 13, sp(14), "Invalido..."},
      {"selection 19", "INGBYNUM", range + "NO19", 13, "19  GRUPO 19  ", sp(20)},
      {"selection 21", "INGBYNUM", range + "NO21", 13, sp(14), "Invalido..."},
      {"selection ab", "INGBYNUM", range + "NOab", 13, sp(14), "Invalido..."},
      {"no selection", "INGBYNUM", range + "NO{Enter}", 13, " 0  Todos     ", sp(20)},
      {"Esc at Selección", "INGBYNUM", range + "NO{Esc}", 13, " 0" + sp(12), kPurchaseHelp},
      {"Esc at the printer box", "INGBYNUM", range + "NO7{Enter}{Esc}", 13, sp(4) + "GRUPO 7   ",
       kSelectionHelp},
      {"C at the printer box", "INGBYNUM", range + "NO7{Enter}C", 13, sp(14), kFromHelp},
      {"the form's selection", "PRICEREQ", range + "19", 11, "19  GRUPO 19  ", sp(20)},
      {"the form's Esc", "PRICEREQ", range + "{Esc}", 11, " 0" + sp(12), kToHelp},
      {"the form's 21", "PRICEREQ", range + "21", 11, sp(14), "Invalido..."},
  };
  // Every case gets a machine of its own, so no answer or message carries over from the case
  // before.
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMachine m;
    buildListingCompany(m);
    ASSERT_TRUE(m.run(c.program, c.keys).keysExhausted);
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, c.answerRow, 16, 29), c.answer);
    const std::string row23 = cellText(s, 23, 2, 80);
    // Only the start of the row is compared, over the length of the expected text. An expected
    // text of 20 blanks therefore proves no more than that no message begins there.
    EXPECT_EQ(row23.substr(0, std::string(c.row23).size()), c.row23);
  }
}

TEST(IngredientListingRequest, LabelsAndTheGroupsBox) {
  ScriptedMachine m;
  buildListingCompany(m);
  // Three Enters stop at the selection prompt, where the group names are on the screen. The first
  // and the last group are checked to pin both ends of the box.
  ASSERT_TRUE(m.run("INGBYNUM", "{Enter}{Enter}{Enter}").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 3, 3, 22), "Analítico por número");
  EXPECT_EQ(cellText(s, 11, 2, 14), "Precio compra");
  EXPECT_EQ(cellText(s, 13, 2, 14), "Selección  ? ");
  EXPECT_EQ(cellText(s, 7, 41, 58), " 1 " + padRight("GRUPO 1", 15));
  EXPECT_EQ(cellText(s, 16, 60, 77), "20 " + padRight("GRUPO 20", 15));

  ScriptedMachine form;
  buildListingCompany(form);
  ASSERT_TRUE(form.run("PRICEREQ").keysExhausted);
  EXPECT_EQ(cellText(form.machine.screen, 3, 3, 22), "Solicitud de precios");
  EXPECT_EQ(cellText(form.machine.screen, 11, 2, 14), "Selección  ? ");
  // The form must leave row 13 empty, since its only prompt after the range has moved up to row
  // 11.
  EXPECT_EQ(cellText(form.machine.screen, 13, 2, 14), sp(13));
}

// In name order the index is built first: a pause there shows neither the printing message nor
// the progress box, and a cancel prints nothing and asks for "Desde" again.
TEST(IngByNam, ACancelWhileTheIndexIsBuilt) {
  ScriptedMachine paused;
  buildListingCompany(paused);
  // The P after {ahead} is met during the work that follows the 1. By name that work begins with
  // the index, so the pause line shows while the "Imprimiendo..." cells are still blank.
  ASSERT_TRUE(paused.run("INGBYNAM", "{Enter}{Enter}{Enter}{Enter}1{ahead}P").keysExhausted);
  EXPECT_EQ(cellText(paused.machine.screen, 23, 2, 43),
            "<CR> para continuar    <C > para cancelar ");
  EXPECT_EQ(cellText(paused.machine.screen, 19, 55, 68), sp(14));

  ScriptedMachine cancelled;
  buildListingCompany(cancelled);
  ASSERT_TRUE(cancelled.run("INGBYNAM", "{Enter}{Enter}{Enter}{Enter}1{ahead}PC").keysExhausted);
  // Cancelling during the index leaves no spool file at all, not even one with a header.
  EXPECT_TRUE(spoolFiles(cancelled).empty());
  EXPECT_EQ(cellText(cancelled.machine.screen, 7, 11, 17), sp(7));
  const std::string row23 = cellText(cancelled.machine.screen, 23, 2, 80);
  EXPECT_EQ(row23.substr(0, std::string(kFromHelp).size()), kFromHelp);

  ScriptedMachine byNumber;
  buildListingCompany(byNumber);
  // The same keys by number, as a contrast: there is no index to build, so the pause comes with
  // the printing message already shown.
  ASSERT_TRUE(byNumber.run("INGBYNUM", "{Enter}{Enter}{Enter}{Enter}1{ahead}P").keysExhausted);
  EXPECT_EQ(cellText(byNumber.machine.screen, 19, 55, 68), "Imprimiendo...");
}

}  // namespace
}  // namespace costos
