// The ingredient editor as the costing menu starts it: saves and deletions of each kind with the
// ingredient file and the inventory item file byte for byte, the factor and price fields passed
// without a key, the date, the headers and the free-slot numbering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programs.h"
#include "common/program_frame.h"
#include "common/screen_checks_test.h"
#include "datafiles/fixture_bytes.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/inventory_config_record.h"
#include "datafiles/session_params.h"
#include "datafiles/stock_item_record.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellText;
using testing::ScriptedMachine;

constexpr const char* kIngredientFile = "C:\\POS\\INS001.CST";
constexpr const char* kStockFile = "C:\\POS\\EXI001.STK";
constexpr std::size_t kIngredientLength = 123;
constexpr std::size_t kStockLength = 2941;

std::string patterned(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + seed * 13) % 251);
  return bytes;
}

// One category of five slots per kind (records 1-5, 6-10, 11-15); the ingredient and inventory
// files end at record 12, so 3010003 and beyond lie past their ends.
//
//   1 1010001 title in use      6 2010001 title, free     11 3010001 title in use
//   2 1010002 HARINA            7 2010002 COCINERO        12 3010002 HORNO
//   3 1010003 free (its reserved doubles not zero), 4, 5, 8, 9, 10 free
// Every inventory record has bytes of its own, IVA table "2" and flags "1 1" + 17 blanks.
struct Editor {
  ScriptedMachine m;
  std::vector<std::string> ingredients;
  std::vector<std::string> stock;

  explicit Editor(ProgramTable table = systemPrograms()) : m(std::move(table)) {
    Program p{m.machine, "SETUP", StartedBy::User};
    SessionParams s;
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    s.setCapacities({1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5});
    s.setDay("07");
    s.setMonthName("Mar");
    s.setYear("24");
    testing::setSessionFiles(s);
    saveSessionParams(p, s);
    setClock(m.machine, "03-09-2026", "10:00:00");
    for (int kind = 1; kind <= 3; ++kind) {
      for (int item = 1; item <= 5; ++item) {
        const std::string number =
            std::to_string(kind) + "010" + std::to_string(1000 + item).substr(1);
        IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
        r.raw.setText(84, 32, patterned(32, kind * 10 + item));  // the reserved doubles
        ingredients.push_back(r.bytes());
      }
    }
    ingredients[0] = inUse(0, "MATERIA PRIMA", "", 0, "", 0, 0, "      ");
    ingredients[1] = inUse(1, "HARINA", "BULT", 10, "KG", 77, 0.125, "240115");
    ingredients[5] = makeFreeSlot<IngredientRecord>("2010001").bytes();
    ingredients[6] = inUse(6, "COCINERO", "HR", 50, "HR", 50, 1, "231231");
    ingredients[10] = inUse(10, "EQUIPO", "", 0, "", 0, 0, "      ");
    ingredients[11] = inUse(11, "HORNO", "HR", 9, "MIN", 0.15, 60, "240301");
    ingredients.resize(12);
    for (int i = 0; i < 12; ++i) {
      StockItemRecord r(patterned(kStockLength, 100 + i));
      r.setIvaTable("2");
      r.setSelectionFlags("1 1");
      stock.push_back(r.bytes());
    }
    write();
  }

  std::string inUse(int index, std::string_view name, std::string_view unit, double price,
                    std::string_view analysisUnit, double analysis, double factor,
                    std::string_view date) const {
    IngredientRecord r(ingredients[static_cast<std::size_t>(index)]);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setPurchaseUnit(unit);
    r.setPurchasePrice(price);
    r.setAnalysisUnit(analysisUnit);
    r.setAnalysisPrice(analysis);
    r.setConversionFactor(factor);
    r.setLastPurchaseDate(date);
    return r.bytes();
  }

  void write() {
    std::string file;
    for (const std::string& r : ingredients) file += r;
    m.writeFile(kIngredientFile, file);
    file.clear();
    for (const std::string& r : stock) file += r;
    m.writeFile(kStockFile, file);
  }

  bool run(std::string_view keys) { return m.run("INGEDIT", keys).keysExhausted; }

  std::vector<std::string> records(const char* path, std::size_t length) const {
    const std::string file = m.readFile(path);
    std::vector<std::string> out;
    for (std::size_t at = 0; at + length <= file.size(); at += length) {
      out.push_back(file.substr(at, length));
    }
    return out;
  }
  std::string cells(int row, int first, int last) const {
    return cellText(m.machine.screen, row, first, last);
  }
};

// Enter through fields 2 to 7 of an existing ingredient after its description.
constexpr std::string_view kPassFields = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

TEST(IngEdit, SavingEachKindWritesBothRecordsAtTheIngredientsRecordNumber) {
  for (int index : {1, 6, 11}) {
    Editor e;
    const std::string number =
        IngredientRecord(e.ingredients[static_cast<std::size_t>(index)]).itemNumber();
    // Change, pass every field, selection 5, save.
    EXPECT_TRUE(e.run(number + "{F2}" + std::string(kPassFields) + "5{Enter}1"));
    std::vector<std::string> expected = e.ingredients;
    IngredientRecord r(expected[static_cast<std::size_t>(index)]);
    r.setAnalysisPrice(r.purchasePrice() / r.conversionFactor());
    expected[static_cast<std::size_t>(index)] = r.bytes();
    EXPECT_EQ(e.records(kIngredientFile, kIngredientLength), expected) << number;
    std::vector<std::string> stock = e.stock;
    StockItemRecord s(stock[static_cast<std::size_t>(index)]);
    s.setSelectionFlags("1 1 1");
    stock[static_cast<std::size_t>(index)] = s.bytes();
    EXPECT_EQ(e.records(kStockFile, kStockLength), stock) << number;
  }
}

TEST(IngEdit, DeletingEachKindWritesTheFreeSlotAndBlanksTheInventoryFields) {
  for (int index : {1, 6, 11}) {
    Editor e;
    const std::string number =
        IngredientRecord(e.ingredients[static_cast<std::size_t>(index)]).itemNumber();
    EXPECT_TRUE(e.run(number + "11"));
    std::vector<std::string> expected = e.ingredients;
    expected[static_cast<std::size_t>(index)] = makeFreeSlot<IngredientRecord>(number).bytes();
    EXPECT_EQ(e.records(kIngredientFile, kIngredientLength), expected) << number;
    std::vector<std::string> stock = e.stock;
    StockItemRecord s(stock[static_cast<std::size_t>(index)]);
    s.setIvaTable(" ");
    s.setSelectionFlags(fixture::blanks(20));
    stock[static_cast<std::size_t>(index)] = s.bytes();
    EXPECT_EQ(e.records(kStockFile, kStockLength), stock) << number;
  }
  // F2 or Esc in the confirmation keeps it.
  for (std::string_view keys : {"10100021{F2}", "10100021{Esc}"}) {
    Editor e;
    EXPECT_TRUE(e.run(keys));
    EXPECT_EQ(e.records(kIngredientFile, kIngredientLength), e.ingredients) << keys;
    EXPECT_EQ(e.records(kStockFile, kStockLength), e.stock) << keys;
  }
}

// HARINA: price 10, stored factor varied; field 5 passed with Enter or typed.
TEST(IngEdit, TheFactorFieldKeepsItsValueUnlessTyped) {
  struct Case {
    double stored;
    std::string_view typed;  // empty: Enter
    double factor;
    double analysis;
  };
  const Case cases[] = {
      {0, "", 1, 10},           {0.125, "", 0.125, 80},
      {0.004, "", 0.004, 2500}, {0.125, "0.12", 0.12, 10 / 0.12},
      {0.125, "0", 1, 10},
  };
  for (const Case& k : cases) {
    Editor e;
    e.ingredients[1] = e.inUse(1, "HARINA", "BULT", 10, "KG", 77, k.stored, "240115");
    e.write();
    // Through the IVA field and selection and back again, as a user may walk.
    const std::string keys = "1010002{F2}{Enter}{Enter}{Enter}{Enter}" + std::string(k.typed) +
                             "{Enter}{Enter}{Enter}{Up}{Up}{Up}{Enter}" + "{Enter}{Enter}{Enter}1";
    EXPECT_TRUE(e.run(keys)) << k.stored << " " << k.typed;
    const IngredientRecord r(e.records(kIngredientFile, kIngredientLength)[1]);
    EXPECT_EQ(r.conversionFactor(), k.factor) << k.stored << " " << k.typed;
    EXPECT_EQ(r.analysisPrice(), k.analysis) << k.stored << " " << k.typed;
    EXPECT_EQ(r.purchasePrice(), 10);
  }
}

// An inventory system's IVA tables that set the three rates to 16, 0 and 5.5.
void ivaTables(Program& p) {
  openRandom(p, 3, "C:TEM001.STK", 535);
  InventoryConfigRecord config(getRecord(p, 3, 1));
  config.setIvaRate(1, 16);
  config.setIvaRate(2, 0);
  config.setIvaRate(3, 5.5f);
  putRecord(p, 3, 1, config.bytes());
  closeFile(p, 3);
}

// IVAPOP draws the rates as the inventory file holds them each time the field is entered.
TEST(IngEdit, TheIvaBoxShowsTheRatesTheTablesLeft) {
  ProgramTable table = systemPrograms();
  table.add("IVATABS", ivaTables, {"\\STKSYS2"});
  const std::string toIva = "1010002{F2}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  Editor before(table);
  EXPECT_TRUE(before.run(toIva));
  EXPECT_EQ(before.cells(16, 50, 62), "│ #   Iva   │");
  EXPECT_EQ(before.cells(18, 52, 60), "1   0.00%");
  Editor e(std::move(table));
  EXPECT_TRUE(e.run(toIva + "{F1}"));
  EXPECT_EQ(e.cells(18, 52, 60), "1  16.00%");
  EXPECT_EQ(e.cells(19, 52, 60), "2   0.00%");
  EXPECT_EQ(e.cells(20, 52, 60), "3   5.50%");
}

TEST(IngEdit, PurchasePriceLimits) {
  struct Case {
    std::string_view typed;
    bool accepted;
  };
  const Case cases[] = {{"99999999.99", true}, {"-9999999.99", true},   {"100000000", false},
                        {"-10000000", false},  {"99999999.991", false}, {"abc", true}};
  for (const Case& k : cases) {
    Editor e;
    // A refused price: the message, then 5 typed in its place.
    const std::string keys = "1010002{F2}{Enter}{Enter}" + std::string(k.typed) + "{Enter}" +
                             (k.accepted ? "" : "x5{Enter}") +
                             "{Enter}{Enter}{Enter}{Enter}{Enter}1";
    EXPECT_TRUE(e.run(keys)) << k.typed;
    const IngredientRecord r(e.records(kIngredientFile, kIngredientLength)[1]);
    // "abc" cannot be typed in a number field: the stored price stays.
    const double expected = k.typed == "abc" ? 10
                            : k.accepted     ? std::stod(std::string(k.typed))
                                             : 5;
    EXPECT_EQ(r.purchasePrice(), expected) << k.typed;
  }
}

// A new ingredient from the free-slot search: blank cells, the clock's date on Enter, the IVA
// table and flags of its inventory record kept; a factor left empty is 1.
TEST(IngEdit, ANewIngredientTakesTheClocksDate) {
  Editor e;
  EXPECT_TRUE(e.run("1010000NUEVO{Enter}KG{Enter}12.5{Enter}GR{Enter}{Enter}{Enter}"));
  EXPECT_EQ(e.cells(7, 16, 22), "1010003");
  EXPECT_EQ(e.cells(18, 16, 21), "260309");
  EXPECT_EQ(e.cells(18, 24, 32), "09-Mar-26");
  Editor saved;
  EXPECT_TRUE(
      saved.run("1010000NUEVO{Enter}KG{Enter}12.5{Enter}GR{Enter}{Enter}{Enter}{Enter}"
                "{Enter}1"));
  IngredientRecord r(saved.ingredients[2]);
  r.setStatus(kStatusInUse);
  r.setDescription("NUEVO");
  r.setPurchaseUnit("KG");
  r.setPurchasePrice(12.5);
  r.setAnalysisUnit("GR");
  r.setAnalysisPrice(12.5);
  r.setConversionFactor(1);
  r.setLastPurchaseDate("260309");
  std::vector<std::string> expected = saved.ingredients;
  expected[2] = r.bytes();
  EXPECT_EQ(saved.records(kIngredientFile, kIngredientLength), expected);
  EXPECT_EQ(saved.records(kStockFile, kStockLength), saved.stock);
}

TEST(IngEdit, NumbersThatAreRefused) {
  struct Case {
    std::string_view keys;
    std::string_view message;
  };
  const Case cases[] = {
      {"4010000", "Invalido..."},
      {"1020000", "No hay espacio"},
      {"1010006", "Invalido..."},
  };
  for (const Case& k : cases) {
    Editor e;
    EXPECT_TRUE(e.run(k.keys));
    EXPECT_EQ(e.cells(24, 2, 1 + static_cast<int>(k.message.size())), k.message) << k.keys;
  }
}

TEST(IngEdit, Headers) {
  // An existing header: the description only, blank units and date, zero prices; its
  // inventory record keeps its flags and loses its IVA table.
  {
    Editor e;
    EXPECT_TRUE(e.run("1010001{F2}HARINAS{Enter}1"));
    IngredientRecord r(e.ingredients[0]);
    r.setDescription("HARINAS");
    std::vector<std::string> expected = e.ingredients;
    expected[0] = r.bytes();
    EXPECT_EQ(e.records(kIngredientFile, kIngredientLength), expected);
    std::vector<std::string> stock = e.stock;
    StockItemRecord s(stock[0]);
    s.setIvaTable(" ");
    stock[0] = s.bytes();
    EXPECT_EQ(e.records(kStockFile, kStockLength), stock);
  }
  // A free title slot, found by the free-slot search, keeps both.
  {
    Editor e;
    EXPECT_TRUE(e.run("2010000MANO DE OBRA{Enter}1"));
    IngredientRecord r(e.ingredients[5]);
    r.setStatus(kStatusInUse);
    r.setDescription("MANO DE OBRA");
    r.setLastPurchaseDate("");
    std::vector<std::string> expected = e.ingredients;
    expected[5] = r.bytes();
    EXPECT_EQ(e.records(kIngredientFile, kIngredientLength), expected);
    EXPECT_EQ(e.records(kStockFile, kStockLength), e.stock);
  }
}

// 3010003 lies past the end of both files: it reads as a free slot with blank inventory fields,
// and the save extends both files to it.
TEST(IngEdit, AnIngredientPastTheEndExtendsBothFiles) {
  Editor e;
  EXPECT_TRUE(
      e.run("3010003TORNO{Enter}{Enter}{Enter}{Enter}{Enter}240102"
            "3"
            "7{Enter}1"));
  const std::vector<std::string> ingredients = e.records(kIngredientFile, kIngredientLength);
  ASSERT_EQ(ingredients.size(), 13u);
  IngredientRecord r = makeFreeSlot<IngredientRecord>("3010003");
  r.setStatus(kStatusInUse);
  r.setDescription("TORNO");
  r.setConversionFactor(1);
  r.setLastPurchaseDate("240102");
  EXPECT_EQ(ingredients[12], r.bytes());
  const std::vector<std::string> stock = e.records(kStockFile, kStockLength);
  ASSERT_EQ(stock.size(), 13u);
  std::string expected = fixture::zeros(kStockLength);
  expected[2868] = '3';
  expected.replace(2875, 20, "      1             ");
  EXPECT_EQ(stock[12], expected);
}

// Field 8 toggles groups 1-18 only; the save box refuses Enter.
TEST(IngEdit, SelectionAndSaveBox) {
  struct Case {
    std::string_view selection;
    std::string_view flags;
  };
  const Case cases[] = {
      {"1{Enter}", "  1"},   {"18", "1 1              1"}, {"5{Enter}{Esc}5{Enter}", "1 1"},
      {"19x{Enter}", "1 1"}, {"0{Enter}x{Enter}", "1 1"},
  };
  for (const Case& k : cases) {
    Editor e;
    EXPECT_TRUE(e.run("1010002{F2}" + std::string(kPassFields) + std::string(k.selection) + "1"))
        << k.selection;
    EXPECT_EQ(StockItemRecord(e.records(kStockFile, kStockLength)[1]).selectionFlags(),
              fixture::text(k.flags, 20))
        << k.selection;
  }
  Editor e;
  EXPECT_TRUE(e.run("1010002{F2}" + std::string(kPassFields) + "{Enter}{Enter}"));
  EXPECT_EQ(e.cells(24, 2, 13), "Invalido... ");
}

// F8 on the number hands the description cell to PICKINS; the chosen ingredient opens as if typed.
TEST(IngEdit, F8PicksTheIngredientByName) {
  Editor e;
  EXPECT_TRUE(e.run("{F8}HARINA{Enter}{Enter}"));
  EXPECT_EQ(e.cells(7, 16, 22), "1010002");
  EXPECT_EQ(e.cells(10, 16, 21), "HARINA");
  EXPECT_EQ(e.m.readFile("C:\\POS\\055001.CST"),
            std::string("\x0A\x00\x10\x00\x00\x00\x00\x00\x01\x00", 10) + "1010002");
  EXPECT_EQ(e.cells(20, 67, 78), "F2=modificar");
}

// F1 in the IVA field runs the inventory system's rate tables and comes back to the field, whose
// table stays.
TEST(IngEdit, F1InTheIvaFieldRunsTheRateTables) {
  Editor e;
  EXPECT_TRUE(e.run("1010002{F2}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{F1}{Enter}{Enter}1"));
  EXPECT_EQ(e.records(kStockFile, kStockLength), e.stock);
  EXPECT_EQ(IngredientRecord(e.records(kIngredientFile, kIngredientLength)[1]).analysisPrice(), 80);
}

}  // namespace
}  // namespace costos
