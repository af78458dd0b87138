// POSPRICE as the costing menu starts it: its start in order, the main screen, the answers of the
// table prompt and the confirmation, and the recipe file on bytes after an update.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/data_file_names.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/plu_index_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "pos/plu_index.h"
#include "pos/posprice.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::kPosIndexFile;
using testing::kPosItemFile;
using testing::kPosLinkFile;
using testing::kPosRecipeFile;
using testing::linkWithPlu;
using testing::patternedRecipe;
using testing::posItem;
using testing::RunOutcome;
using testing::ScriptedMachine;

constexpr double kOldPrice = 7.25;
constexpr float kConfigVat = 15.0f;
constexpr float kSessionVat = 16.0f;  // the session's copy is not the one used

CapacityTable recipeCapacities(int categories, int items) {
  CapacityTable t;
  t.set(item_kind::kRecipe, categories, items);
  return t;
}

std::string numberOf(const CapacityTable& capacities, long record) {
  return itemNumberOfRecord(capacities, DataFile::Recipe, record)->text();
}

// The recipes of the small company, record by record: in use or free, and the PLU of the link.
struct Recipe {
  long record;
  bool free;
  std::string_view plu;
};
constexpr Recipe kRecipes[] = {
    {1, false, "89123"},   // a category title with a PLU
    {2, false, "11111"},   //
    {3, false, "23456"},   // three recipes with one PLU
    {4, false, "23456"},   //
    {5, false, "23456"},   //
    {6, true, "34567"},    // free: its item finds nothing
    {7, false, "1234 "},   // an item of four digits is a heading
    {8, false, "10234"},   // a modifier
    {9, false, "45678"},   // its item has no price
    {10, false, "56789"},  // price "0"
    {11, false, "67891"},  // price "12AB"
    {12, false, "78912"},  // no item carries the PLU
    {13, false, "     "},  // no PLU
    {14, false, "91234"},  // a code beginning with 9
    {15, false, "22222"},  // price "000000"
};

std::string itemsText() {
  return posItem("1", {"1", "2", "3", "4"}) + posItem("12", {"1", "2", "3", "4"}) +
         posItem("89123", {"1000", "4600", "3000", "4000"}) +
         posItem("11111", {"2300", "11500", "3450", "4600"}) +
         posItem("23456", {"100", "2300", "300", "400"}) +
         posItem("34567", {"100", "1000", "300", "400"}) +
         posItem("1234", {"100", "500", "300", "400"}) +
         posItem("10234", {"100", "500", "300", "400"}) +
         posItem("45678", {"100", "", "300", "400"}) +
         posItem("56789", {"100", "0", "300", "400"}) +
         posItem("67891", {"100", "12AB", "300", "400"}) +
         posItem("91234", {"100", "900", "300", "400"}) +
         posItem("22222", {"100", "000000", "300", "400"}) +
         posItem("33333", {"100", "200", "300", "400"}) +
         // A last item cut short: it ends the file and changes nothing.
         "1,P78912,\"NCORTADO\",S,1,2,3,4,5,6,0,0,0";
}

struct PosMachine : ScriptedMachine {
  CapacityTable capacities = recipeCapacities(2, 8);
  explicit PosMachine(ProgramTable t = testing::tableWithSpies({"POSBATCH", "STOCKAUX"}),
                      float configVat = kConfigVat)
      : ScriptedMachine(std::move(t)) {
    testing::installPosCompany(*this, capacities, kSessionVat, configVat);
    for (const Recipe& r : kRecipes) {
      writeRecordAt(*this, kPosRecipeFile, r.record,
                    patternedRecipe(numberOf(capacities, r.record), r.free, kOldPrice,
                                    static_cast<int>(r.record)));
      writeRecordAt(*this, kPosLinkFile, r.record, linkWithPlu(r.plu, static_cast<int>(r.record)));
    }
    writeFile(kPosItemFile, itemsText());
  }
  double salePriceOf(long record) const {
    return RecipeRecord(testing::readRecordAt(*this, kPosRecipeFile, record, 673)).salePrice();
  }
};

// The recipe file as it was, with new sale prices in some records.
std::string withPrices(const std::string& file,
                       const std::vector<std::pair<long, double>>& prices) {
  std::string out = file;
  for (const auto& [record, price] : prices) {
    RecipeRecord r(out.substr(static_cast<std::size_t>(record - 1) * 673, 673));
    r.setSalePrice(price);
    out.replace(static_cast<std::size_t>(record - 1) * 673, 673, r.bytes());
  }
  return out;
}

double net(double price) {
  return price / (static_cast<double>(kConfigVat) / 100 + 1);
}

TEST(PosPriceProgram, TableTwoReachesEveryLinkedRecipeAndOnlyItsSalePrice) {
  PosMachine m;
  const std::string before = m.readFile(kPosRecipeFile);
  const std::string link = m.readFile(kPosLinkFile);
  RunOutcome end = m.run("POSPRICE", "21x{Esc}");
  EXPECT_FALSE(end.keysExhausted);
  EXPECT_EQ(m.readFile(kPosRecipeFile), withPrices(before, {{1, net(46)},
                                                            {2, net(115)},
                                                            {3, net(23)},
                                                            {4, net(23)},
                                                            {5, net(23)},
                                                            {10, 0.0},
                                                            {11, net(0.12)},
                                                            {15, 0.0}}));
  EXPECT_EQ(m.salePriceOf(2), 100.00000000000001);
  EXPECT_EQ(m.readFile(kPosLinkFile), link);
  // The index stays on disk, sorted by PLU.
  const std::string index = m.readFile(kPosIndexFile);
  ASSERT_EQ(index.size(), 14u * 13);
  EXPECT_EQ(PluIndexRecord(index.substr(0, 14)).plu(), "10234");
  EXPECT_EQ(PluIndexRecord(index.substr(14, 14)).plu(), "11111");
  EXPECT_EQ(PluIndexRecord(index.substr(14, 14)).recipeNumber(), "6010002");
  EXPECT_EQ(PluIndexRecord(index.substr(14, 14)).recipeRecordNumber(), 2);
  EXPECT_EQ(PluIndexRecord(index.substr(12 * 14, 14)).plu(), "91234");
}

TEST(PosPriceProgram, EachAnswerTakesItsOwnPriceField) {
  struct Case {
    const char* keys;
    double price;  // of recipe 2
  };
  const Case cases[] = {{"{Enter}1x{Esc}", 23},
                        {"11x{Esc}", 23},
                        {"21x{Esc}", 115},
                        {"31x{Esc}", 34.5},
                        {"41x{Esc}", 46},
                        // The table of a second update in the same run is the one stored.
                        {"21x31x{Esc}", 34.5},
                        // "0" and "X" are refused, and the prompt comes back.
                        {"0x{Esc}", kOldPrice},
                        {"Xx3{Esc}{Esc}", kOldPrice}};
  for (const Case& c : cases) {
    PosMachine m;
    EXPECT_FALSE(m.run("POSPRICE", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(m.salePriceOf(2), c.price == kOldPrice ? kOldPrice : net(c.price)) << c.keys;
  }
}

TEST(PosPriceProgram, RefusedTablesAreInvalid) {
  for (const char* answer : {"0", "5", "9", "X", "-", " "}) {
    PosMachine m;
    const std::string before = m.readFile(kPosRecipeFile);
    const std::uint64_t bells = m.bells();
    ASSERT_TRUE(m.run("POSPRICE", answer).keysExhausted) << answer;
    if (std::string(answer) == " ") {
      // A blank is the empty answer: table 1, and the confirmation.
      EXPECT_EQ(cellText(m.machine.screen, 23, 2, 58),
                " <1> para grabar  <C> para cancelar  <ESC> para regresar ");
      EXPECT_EQ(cellText(m.machine.screen, 16, 21, 21), "1");
      continue;
    }
    EXPECT_EQ(cellText(m.machine.screen, 23, 2, 31), padRight("Invalido...", 30)) << answer;
    EXPECT_EQ(m.bells(), bells + 1) << answer;
    EXPECT_EQ(m.readFile(kPosRecipeFile), before);
    EXPECT_FALSE(std::filesystem::exists(m.host(kPosIndexFile)));
  }
}

TEST(PosPriceProgram, GoingBackAtTheConfirmationWritesNothing) {
  for (const char* keys : {"2{Esc}{Esc}", "2C{Esc}", "2c{Esc}", "2xx{Esc}{Esc}", "{Up}"}) {
    PosMachine m;
    const std::string before = m.readFile(kPosRecipeFile);
    EXPECT_FALSE(m.run("POSPRICE", keys).keysExhausted) << keys;
    EXPECT_EQ(m.readFile(kPosRecipeFile), before) << keys;
    EXPECT_FALSE(std::filesystem::exists(m.host(kPosIndexFile))) << keys;
  }
  // The back keys show the table prompt again with the answer; another key is invalid.
  PosMachine back;
  ASSERT_TRUE(back.run("POSPRICE", "3c").keysExhausted);
  EXPECT_EQ(cellText(back.machine.screen, 23, 2, 64),
            " Tabla de precios a actualizar. 1 a 4. Enter=1.  ESC=terminar. ");
  EXPECT_EQ(cellText(back.machine.screen, 16, 21, 21), "3");
  PosMachine other;
  ASSERT_TRUE(other.run("POSPRICE", "3x").keysExhausted);
  EXPECT_EQ(cellText(other.machine.screen, 23, 2, 12), "Invalido...");
}

TEST(PosPriceProgram, TheSecondRunRebuildsTheIndexWithoutTheBatchFile) {
  PosMachine once;
  once.run("POSPRICE", "21x{Esc}");
  PosMachine again;
  again.writeFile(kPosIndexFile, std::string(14 * 40, '\x01'));  // a stale index goes
  EXPECT_FALSE(again.run("POSPRICE", "21x21x{Esc}").keysExhausted);
  EXPECT_EQ(again.readFile(kPosRecipeFile), once.readFile(kPosRecipeFile));
  EXPECT_EQ(again.readFile(kPosIndexFile), once.readFile(kPosIndexFile));
  EXPECT_EQ(testing::spyLog(again), (std::vector<std::string>{"POSBATCH  ", "STOCKAUX  "}));
}

TEST(PosPriceProgram, TheEndOfTheUpdateWaitsForAKeyOnRow23) {
  PosMachine m;
  const std::uint64_t bells = m.bells();
  ASSERT_TRUE(m.run("POSPRICE", "21").keysExhausted);
  EXPECT_EQ(m.bells(), bells + 1);
  EXPECT_EQ(cellText(m.machine.screen, 23, 1, 80), padRight(" Fin de proceso...", 80));
  EXPECT_EQ(cellColours(m.machine.screen, 23, 1, 80), std::string(80, 'M'));
  EXPECT_EQ(m.machine.screen.cursor.row, 23);
  EXPECT_EQ(m.machine.screen.cursor.col, 19);
}

TEST(PosPriceProgram, TheIndexMessagesOnRow23) {
  testing::ProgramFixture f;
  const PluIndexMessages messages = posPriceIndexMessages();
  messages.creating(f.p);
  messages.entryWritten(f.p, 7);
  messages.recipeRead(f.p, 12.5f);
  EXPECT_EQ(cellText(f.screen(), 23, 1, 80),
            padRight(" Creando indice PLU-CONCEPTO, favor de esperar...", 62) + "    7  " +
                " 12.50%  " + "  ");
  EXPECT_EQ(cellColours(f.screen(), 23, 1, 80), std::string(80, 'M'));
  messages.recipeRead(f.p, 100.0f);
  EXPECT_EQ(cellText(f.screen(), 23, 70, 78), "100.00%  ");
  messages.sorting(f.p);
  EXPECT_EQ(cellText(f.screen(), 23, 1, 80),
            padRight(" Ordenando indice PLU-CONCEPTO, favor de esperar...", 80));
}

// The IVA of -100% leaves nothing to divide by: the run-time error of a division by zero, on a
// row 23 blanked of the progress that stood there.
TEST(PosPriceProgram, ADivisionByZeroIsARuntimeError) {
  PosMachine m(testing::tableWithSpies({"POSBATCH", "STOCKAUX"}), -100.0f);
  const std::string before = m.readFile(kPosRecipeFile);
  ASSERT_TRUE(m.run("POSPRICE", "21").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 23, 1, 23), "Error en los datos  11 ");
  EXPECT_EQ(cellText(m.machine.screen, 23, 60, 80), std::string(21, ' '));
  EXPECT_EQ(m.readFile(kPosRecipeFile), before);
}

// The batch file writes "ASC-B" and notes whether the link file is open yet; the inventory
// program notes it again and whether the title is drawn, and leaves a line on the screen.
constexpr std::string_view kOrderLog = "C:\\POS\\ORDER.LOG";

void noteOrder(Program& p, const std::string& line) {
  openAppend(p, 30, kOrderLog);
  writeText(p, 30, line);
  closeFile(p, 30);
}

void batchWritingItems(Program& p) {
  noteOrder(p, std::string("POSBATCH link ") + (fileExists(p, "C:LCC001.CST") ? "1" : "0"));
  openOutput(p, 31, "ASC-B");
  writeText(p, 31, posItem("11111", {"2300", "11500", "3450", "4600"}), false);
  closeFile(p, 31);
}

void stockAuxLeavingALine(Program& p) {
  const bool titled = rowText(p.machine.screen, 3).find("Actualiza") != std::string::npos;
  noteOrder(p, std::string("STOCKAUX link ") + (fileExists(p, "C:LCC001.CST") ? "1" : "0") +
                   " title " + (titled ? "1" : "0"));
  setColor(p, 7, 0);
  printAt(p, 20, 1, "LINEA DEL INVENTARIO");
}

ProgramTable orderTable() {
  ProgramTable table = testing::tableWithSpies({});
  table.add("POSBATCH", batchWritingItems, {"\\POS"});
  table.add("STOCKAUX", stockAuxLeavingALine, {"\\STKSYS2"});
  return table;
}

std::vector<std::string> orderLog(const ScriptedMachine& m) {
  std::vector<std::string> lines;
  std::string text = m.readFile(kOrderLog);
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) {
    lines.push_back(text.substr(0, at));
  }
  return lines;
}

class PosPriceStart : public ::testing::Test {
 protected:
  PosPriceStart() : m(orderTable()) {
    std::filesystem::remove(m.host(kPosItemFile));
    std::filesystem::remove(m.host(kPosLinkFile));
  }
  PosMachine m;
};

TEST_F(PosPriceStart, TheBatchFileRunsOnceBeforeTheLinkFileAndTheInventoryAfterIt) {
  ASSERT_TRUE(m.run("POSPRICE").keysExhausted);
  EXPECT_EQ(orderLog(m), (std::vector<std::string>{"POSBATCH link 0", "STOCKAUX link 1 title 0"}));
  // The items the batch file wrote are the ones read: the table prompt waits.
  EXPECT_EQ(cellText(m.machine.screen, 23, 2, 33), " Tabla de precios a actualizar. ");
  EXPECT_EQ(cellText(m.machine.screen, 20, 1, 20), "LINEA DEL INVENTARIO");  // not cleared
}

TEST_F(PosPriceStart, ARefusedKeyStartsNothing) {
  MenuAccessKey key;
  key.setKeyStatus(0);
  key.setAccessKey("POS61");
  const std::string keys = std::string(60 * MenuAccessKey::kLength, ' ') + key.bytes();
  m.writeFile("C:\\POS\\PSWACC.CST", keys);
  const std::string before = m.readFile(kPosRecipeFile);
  EXPECT_FALSE(m.run("POSPRICE", "POS62").keysExhausted);
  EXPECT_EQ(orderLog(m), std::vector<std::string>{});
  EXPECT_EQ(m.readFile("C:\\POS\\SISTEMA.CST"), "1");
  EXPECT_FALSE(std::filesystem::exists(m.host(kPosLinkFile)));
  EXPECT_EQ(m.readFile(kPosRecipeFile), before);

  // The key is asked for in the box drawn with line characters, before anything runs.
  PosMachine asked(orderTable());
  asked.writeFile("C:\\POS\\PSWACC.CST", keys);
  ASSERT_TRUE(asked.run("POSPRICE", "POS").keysExhausted);
  EXPECT_EQ(cellText(asked.machine.screen, 6, 57, 78), "┌────────────────────┐");
  EXPECT_EQ(cellText(asked.machine.screen, 8, 57, 75), "│ Clave de acceso: ");
  EXPECT_EQ(orderLog(asked), std::vector<std::string>{});

  PosMachine granted(orderTable());
  granted.writeFile("C:\\POS\\PSWACC.CST", keys);
  ASSERT_TRUE(granted.run("POSPRICE", "POS61").keysExhausted);
  EXPECT_EQ(orderLog(granted).size(), 2u);
}

TEST(PosPriceProgram, TheMainScreenCellForCell) {
  PosMachine m;
  ASSERT_TRUE(m.run("POSPRICE").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 3, 3, 19), "Actualiza precios");
  const char* notice[] = {"┌─────────────────────────────────────────────┐",
                          "│ Esta opción actualiza los precios de venta. │",
                          "│ El sistema lee el archivo de Plus POS-B     │",
                          "│ y crea un archivo interfase ASC-B.          │",
                          "│ Para tener un catálogo actualizado de Plus  │",
                          "│ presione el icono 05insvta con el mouse     │",
                          "│ para que se instale el archivo POS-B.       │",
                          "└─────────────────────────────────────────────┘"};
  for (int i = 0; i < 8; ++i) {
    const int row = 6 + i;
    EXPECT_EQ(cellText(s, row, 16, 62), notice[i]) << row;
    std::string colours(47, 'H');
    if (row >= 7 && row <= 12) colours.back() = 'D';  // the shadow on the right edge
    if (row == 13) colours.replace(1, 46, std::string(46, 'D'));
    if (row == 11) colours.replace(20, 8, "????????");
    EXPECT_EQ(cellColours(s, row, 16, 62), colours) << row;
  }
  for (int col = 36; col <= 43; ++col) EXPECT_EQ(s.attrAt(11, col), 0x74) << col;

  EXPECT_EQ(cellText(s, 16, 2, 17), "Tabla de precios");
  EXPECT_EQ(cellColours(s, 16, 2, 17), std::string(16, 'D'));
  EXPECT_EQ(cellText(s, 15, 19, 23), "┌───┐");
  // The 9 of the cell is drawn and the table prompt's empty field takes its place.
  EXPECT_EQ(cellText(s, 16, 19, 23), "│   │");
  EXPECT_EQ(cellText(s, 17, 19, 23), "└───┘");
  EXPECT_EQ(cellColours(s, 15, 19, 23), "HHHHH");
  EXPECT_EQ(cellColours(s, 17, 19, 23), "HDDDD");
  EXPECT_EQ(cellColours(s, 16, 19, 20), "HH");
  EXPECT_EQ(cellColours(s, 16, 22, 23), "HD");
  EXPECT_EQ(cellText(s, 23, 1, 80),
            padRight("  Tabla de precios a actualizar. 1 a 4. Enter=1.  ESC=terminar. ", 80));
  EXPECT_EQ(cellColours(s, 23, 1, 80), std::string(80, 'H'));
  EXPECT_EQ(s.cursor.row, 16);
  EXPECT_EQ(s.cursor.col, 21);
}

TEST(PosPriceProgram, WithoutTheItemTextTheBoxAndTheEnd) {
  PosMachine m;
  std::filesystem::remove(m.host(kPosItemFile));
  const std::string before = m.readFile(kPosRecipeFile);
  ASSERT_TRUE(m.run("POSPRICE").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 19, 27, 50), "│ de PLUs   POS-B.     │");
  EXPECT_EQ(cellText(m.machine.screen, 23, 2, 23), " Enter para continuar ");
  EXPECT_EQ(cellText(m.machine.screen, 3, 3, 19), "Actualiza precios");  // behind the box

  PosMachine ended;
  std::filesystem::remove(ended.host(kPosItemFile));
  EXPECT_FALSE(ended.run("POSPRICE", "x").keysExhausted);
  // The screen under the box comes back, and no prompt follows.
  EXPECT_EQ(cellText(ended.machine.screen, 19, 27, 50), std::string(24, ' '));
  EXPECT_EQ(cellText(ended.machine.screen, 23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(cellText(ended.machine.screen, 6, 16, 16), "┌");
  EXPECT_EQ(ended.readFile(kPosRecipeFile), before);
  EXPECT_FALSE(std::filesystem::exists(ended.host(kPosIndexFile)));
}

// 7 × 9999 recipe records, more than 16 bits count: records whose numbers pass 32767, or wrap to
// 0 at 65536, are indexed and updated like the first ones. The files are sparse: what was never
// written reads blank.
TEST(PosPriceProgram, ACompanyAbove65536RecipeRecords) {
  PosMachine m;
  m.capacities = recipeCapacities(7, 9999);
  testing::installPosCompany(m, m.capacities, kSessionVat, kConfigVat);
  std::filesystem::remove(m.host(kPosRecipeFile));
  std::filesystem::remove(m.host(kPosLinkFile));
  const std::pair<long, std::string_view> linked[] = {
      {3, "12345"}, {32768, "12345"}, {65536, "23456"}, {69993, "34567"}};
  for (const auto& [record, plu] : linked) {
    writeRecordAt(m, kPosRecipeFile, record,
                  patternedRecipe(numberOf(m.capacities, record), false, kOldPrice, 1));
    writeRecordAt(m, kPosLinkFile, record, linkWithPlu(plu, 1));
  }
  m.writeFile(kPosItemFile, posItem("12345", {"1", "2300", "3", "4"}) +
                                posItem("23456", {"1", "4600", "3", "4"}) +
                                posItem("34567", {"1", "11500", "3", "4"}));
  EXPECT_FALSE(m.run("POSPRICE", "21x{Esc}").keysExhausted);

  auto entry = [](std::string_view plu, std::string number, long record) {
    PluIndexRecord e;
    e.setPlu(plu);
    e.setRecipeNumber(number);
    e.setRecipeRecordNumber(record);
    return e.bytes();
  };
  EXPECT_EQ(m.readFile(kPosIndexFile), entry("12345", numberOf(m.capacities, 3), 3) +
                                           entry("12345", numberOf(m.capacities, 32768), 32767) +
                                           entry("23456", numberOf(m.capacities, 65536), 32767) +
                                           entry("34567", numberOf(m.capacities, 69993), 32767));
  EXPECT_EQ(m.salePriceOf(3), net(23));
  EXPECT_EQ(m.salePriceOf(32768), net(23));
  EXPECT_EQ(m.salePriceOf(65536), net(46));
  EXPECT_EQ(m.salePriceOf(69993), 100.00000000000001);
  EXPECT_EQ(m.salePriceOf(32767), 0.0);  // never written: still a hole
  EXPECT_EQ(testing::readRecordAt(m, kPosRecipeFile, 32767, 673), std::string(673, '\0'));
}

}  // namespace
}  // namespace costos
