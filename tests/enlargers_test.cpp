// The file enlargers as the costing menu starts them: every record at the place its item number
// gets in the new geometry with the records of every file beside it, every other slot freshly
// laid out, the capacities in the configuration and the session, and the refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "companyfiles/enlargers.h"
#include "datafiles/basic_record.h"
#include "datafiles/cif_record.h"
#include "datafiles/company_config.h"
#include "datafiles/ingredient_link_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/max_record.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/prep_text_record.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "datafiles/stock_item_record.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;

// The files of company 001 that the enlargers rewrite. buildCompany writes the four catalogues,
// the configuration and the session; a test adds the files beside a catalogue when it needs them,
// runs an enlarger, and compares whole files with bytes built from the old ones. The tests of
// interrupted runs compare the same files with the company before and after a complete run.
constexpr std::string_view kIngredients = "C:\\POS\\INS001.CST";
constexpr std::string_view kBasics = "C:\\POS\\BAS001.CST";
constexpr std::string_view kRecipes = "C:\\POS\\CON001.CST";
constexpr std::string_view kSuperBasics = "C:\\POS\\SPB001.CST";
constexpr std::string_view kConfig = "C:\\POS\\TEM001.CST";
constexpr std::string_view kSession = "C:\\POS\\ARCCST.CST";
constexpr std::string_view kStockItems = "C:\\POS\\EXI001.STK";
constexpr std::string_view kIngredientLinks = "C:\\POS\\LCI001.CST";
constexpr std::string_view kCifs = "C:\\POS\\CIF001.STK";
constexpr std::string_view kMaxes = "C:\\POS\\MAX001.STK";
constexpr std::string_view kRecipeTexts = "C:\\POS\\PRP001.CST";
constexpr std::string_view kRecipeLinks = "C:\\POS\\LCC001.CST";
constexpr std::string_view kAltRecipes = "C:\\POS\\XX2001.KEV";
constexpr std::string_view kBasicTexts = "C:\\POS\\PRB001.CST";
constexpr std::string_view kSuperTexts = "C:\\POS\\PRS001.CST";

// N1 S1 N2 S2 N3 S3 N4 S4 N6 S6 N5 S5: raw material 2 × 3, labour and equipment 1 × 2,
// básicos, recipes and superbásicos 2 × 2.
constexpr std::array<int, 12> kCapacities = {2, 3, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2};

// A record of a file beside a catalogue: bytes no other record of any file holds.
std::string companionBytes(std::size_t length, char file, long record) {
  // The first byte tells the file and the fill tells the record: stock record 3 is 'E' followed by
  // 'H's. A record copied from the wrong place or the wrong file therefore fails the comparison.
  std::string bytes(length, static_cast<char>(file + record));
  bytes[0] = file;
  return bytes;
}

template <class Record>
std::string inUse(std::string_view number, std::string_view description) {
  // Starting from a free slot gives the record its item number and the rest of its layout, so just
  // the status, ten bytes of description and the last byte differ from an unused slot.
  Record r = makeFreeSlot<Record>(number);
  r.setStatus(kStatusInUse);
  r.raw.setText(9, 10, description);
  // A byte past the fields every format names, so that a copy field by field would show.
  r.raw.setByte(static_cast<int>(Record::kLength), 0xA5);
  return r.bytes();
}

std::string joined(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& r : records) bytes += r;
  return bytes;
}

// Records count from 1, as in the lists of moves, so the fill of a record follows from its number
// in the old file.
std::string companionFile(std::size_t length, char file, long records) {
  std::string bytes;
  for (long r = 1; r <= records; ++r) bytes += companionBytes(length, file, r);
  return bytes;
}

// Ten ingredients: two raw-material categories of three, one of labour and one of equipment of
// two each; free slots among them.
std::vector<std::string> ingredientRecords() {
  using I = IngredientRecord;
  // With three items to a category, raw material fills records 1 to 6, labour 7 and 8, equipment 9
  // and 10. Records 3, 5 and 7 are free, which is why no list of moves names them.
  return {inUse<I>("1010001", "ALIMENTOS"),   inUse<I>("1010002", "ARROZ"),
          makeFreeSlot<I>("1010003").bytes(), inUse<I>("1020001", "BEBIDAS"),
          makeFreeSlot<I>("1020002").bytes(), inUse<I>("1020003", "CAFE"),
          makeFreeSlot<I>("2010001").bytes(), inUse<I>("2010002", "COCINERO"),
          inUse<I>("3010001", "HORNO"),       inUse<I>("3010002", "ESTUFA")};
}

// `kind` is the first digit of the item numbers, '4' for básicos and '5' for superbásicos; the two
// catalogues share one record format. Record 4 is free, so three records have to move.
std::vector<std::string> basicRecords(char kind) {
  std::string k(1, kind);
  using B = BasicRecord;
  return {inUse<B>(k + "010001", "GUARNICION"), inUse<B>(k + "010002", "SALSA"),
          inUse<B>(k + "020001", "POSTRES"), makeFreeSlot<B>(k + "020002").bytes()};
}

std::vector<std::string> recipeRecords() {
  using R = RecipeRecord;
  // All four slots are in use, so unlike the other catalogues every old recipe appears in the
  // moves.
  return {inUse<R>("6010001", "ALIMENTOS"), inUse<R>("6010002", "SOPA"),
          inUse<R>("6020001", "BEBIDAS"), inUse<R>("6020002", "LIMONADA")};
}

// Leaves a company whose session and configuration hold the same capacities, so a test that checks
// both afterwards notices a program that updated just one. The flag " " is the switch off and "1"
// the switch on.
void buildCompany(ScriptedMachine& m, std::string_view interfaceFlag = " ") {
  SessionParams session;
  session.setCompanyRecord(1);
  session.setCompanyNameLength(7);
  session.raw.setText(7, 35, "EMPRESA");
  session.setCapacities(kCapacities);
  session.setDay("15");
  session.setMonthName("Mar");
  session.setYear("24");
  testing::setSessionFiles(session);
  m.writeFile(kSession, session.bytes());

  CompanyConfig config;
  config.setCompanyName("EMPRESA");
  // A throwaway session used as a converter: its capacities start at byte 42, right after the 35
  // bytes of name at 7, and readCapacityTable turns them into the table the configuration takes.
  SessionParams forTable;
  forTable.setCapacities(kCapacities);
  config.setCapacities(readCapacityTable(forTable.raw, 42));
  config.setPosInterfaceFlag(interfaceFlag);
  m.writeFile(kConfig, config.bytes());

  m.writeFile(kIngredients, joined(ingredientRecords()));
  m.writeFile(kBasics, joined(basicRecords('4')));
  m.writeFile(kSuperBasics, joined(basicRecords('5')));
  m.writeFile(kRecipes, joined(recipeRecords()));
}

// What a file must hold: `records` slots, each the new slot unless a record moved into it.
std::string expectedFile(long records, const std::function<std::string(long)>& newSlot,
                         const std::map<long, std::string>& moved) {
  // Builds the file slot by slot from record 1. A moved record wins over the new slot, and a
  // target past `records` would be left out without notice, so the lists of moves must fit the new
  // size.
  std::string bytes;
  for (long r = 1; r <= records; ++r) {
    auto it = moved.find(r);
    bytes += it != moved.end() ? it->second : newSlot(r);
  }
  return bytes;
}

// Record `r` of a file of `length`-byte records.
std::string recordOf(const std::string& file, std::size_t length, long r) {
  // Record numbers start at 1 and offsets at 0: record 3 of a file with 7-byte records starts at
  // byte 14.
  return file.substr(length * static_cast<std::size_t>(r - 1), length);
}

std::map<long, std::string> movedRecords(const std::string& old, std::size_t length,
                                         const std::vector<std::pair<long, long>>& moves) {
  // Keyed by the new record number, the form expectedFile looks up; the bytes are taken from the
  // old file as they were, so any change made on the way fails the test.
  std::map<long, std::string> moved;
  for (auto [from, to] : moves) moved[to] = recordOf(old, length, from);
  return moved;
}

std::array<int, 12> sessionCapacities(const ScriptedMachine& m) {
  return SessionParams(m.readFile(kSession)).capacities();
}

std::array<int, 12> configCapacities(const ScriptedMachine& m) {
  // Reads the twelve 16-bit numbers straight from the bytes, from 36, just past the 35-byte
  // company name, to 58. The order is that of kCapacities, so the two arrays compare directly.
  CompanyConfig config(m.readFile(kConfig));
  std::array<int, 12> values{};
  for (int i = 0; i < 12; ++i) values[i] = config.raw.int16(36 + 2 * i);
  return values;
}

bool exists(const ScriptedMachine& m, std::string_view name) {
  return std::filesystem::exists(m.host(name));
}

// Raw-material items 3 -> 5: every record below the first raw-material category moves.
constexpr std::string_view kRawItemsToFive = "{Enter}5{Enter}{Enter}{Enter}{Enter}{Enter}1";
// Old and new record numbers. Item 1 of category 2 was (2 - 1) × 3 + 1 = 4 and becomes (2 - 1) × 5
// + 1 = 6. Labour and equipment keep their geometry but start after 10 raw-material slots instead
// of 6, so 8 becomes 12.
const std::vector<std::pair<long, long>> kIngredientMoves = {{1, 1},  {2, 2},  {4, 6},  {6, 8},
                                                             {8, 12}, {9, 13}, {10, 14}};
// The moves for files that run beside raw material alone: the same list without labour and
// equipment.
const std::vector<std::pair<long, long>> kRawMaterialMoves = {{1, 1}, {2, 2}, {4, 6}, {6, 8}};

std::string freeIngredient(long r) {
  // The slots of the new geometry: raw material 2 × 5, then labour and equipment 1 × 2.
  static constexpr const char* kNumbers[] = {"1010001", "1010002", "1010003", "1010004", "1010005",
                                             "1020001", "1020002", "1020003", "1020004", "1020005",
                                             "2010001", "2010002", "3010001", "3010002"};
  return makeFreeSlot<IngredientRecord>(kNumbers[r - 1]).bytes();
}

// Old contents are read before the run, because the expected files are made from them. Companion
// records 3, 5 and 7 hold bytes of their own, yet the result must have new slots in their place: a
// record beside a free item is not carried over.
TEST(IngredientEnlarger, MovesEveryItemAndEveryFileBesideItWithTheSwitchOff) {
  ScriptedMachine m;
  buildCompany(m);
  // The inventory item records run beside all three kinds; the others beside raw material.
  m.writeFile(kStockItems, companionFile(StockItemRecord::kLength, 'E', 10));
  // Six records, one for each raw-material slot (2 × 3); the stock file above has ten because it
  // covers labour and equipment as well.
  m.writeFile(kIngredientLinks, companionFile(IngredientLinkRecord::kLength, 'L', 6));
  m.writeFile(kCifs, companionFile(CifRecord::kLength, 'C', 6));
  std::string oldIngredients = m.readFile(kIngredients);
  std::string oldStock = m.readFile(kStockItems);
  std::string oldLinks = m.readFile(kIngredientLinks);
  std::string oldCifs = m.readFile(kCifs);

  RunOutcome outcome = m.run("EXPINGR", kRawItemsToFive);
  ASSERT_TRUE(outcome.keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 23, 2, 18), "Fin de proceso...");
  // No interface box when the switch is off.
  EXPECT_EQ(cellText(m.machine.screen, 17, 40, 68), std::string(29, ' '));

  // The new file has 2 × 5 + 1 × 2 + 1 × 2 = 14 slots. Comparing it whole checks the moved
  // records, the fresh slots and the length at once.
  EXPECT_EQ(
      m.readFile(kIngredients),
      expectedFile(14, freeIngredient,
                   movedRecords(oldIngredients, IngredientRecord::kLength, kIngredientMoves)));
  EXPECT_EQ(m.readFile(kStockItems),
            expectedFile(
                14, [](long) { return StockItemRecord::newSlot().bytes(); },
                movedRecords(oldStock, StockItemRecord::kLength, kIngredientMoves)));
  EXPECT_EQ(m.readFile(kIngredientLinks),
            expectedFile(
                10, [](long) { return IngredientLinkRecord::newSlot().bytes(); },
                movedRecords(oldLinks, IngredientLinkRecord::kLength, kRawMaterialMoves)));
  EXPECT_EQ(m.readFile(kCifs), expectedFile(
                                   10, [](long) { return CifRecord::newSlot().bytes(); },
                                   movedRecords(oldCifs, CifRecord::kLength, kRawMaterialMoves)));
  EXPECT_FALSE(exists(m, kMaxes)) << "a file that was not there is not created";

  // Index 1 is the number of raw-material items per category; the other eleven values must come
  // through unchanged in both files.
  std::array<int, 12> expected = kCapacities;
  expected[1] = 5;
  EXPECT_EQ(sessionCapacities(m), expected);
  EXPECT_EQ(configCapacities(m), expected);
  // The configuration is rewritten for its capacities, and the name beside them must survive.
  EXPECT_EQ(CompanyConfig(m.readFile(kConfig)).companyName(), padRight("EMPRESA", 35));
  const std::vector<std::string_view> temporaries = {"C:\\POS\\BKI001.CST", "C:\\POS\\KEX001.STK",
                                                     "C:\\POS\\KCI001.CST", "C:\\POS\\KCI001.STK",
                                                     kReplacePlanFile};
  for (std::string_view temporary : temporaries) {
    EXPECT_FALSE(exists(m, temporary)) << temporary;
  }
}

// Three companion files are missing at the start. With the switch on they are created at the new
// size, 2 × 5 = 10 new slots each, while the stock file that does exist is moved as usual.
TEST(IngredientEnlarger, WithTheSwitchOnCreatesTheMissingFilesAndShowsTheInterfaceBox) {
  ScriptedMachine m;
  buildCompany(m, "1");
  m.writeFile(kStockItems, companionFile(StockItemRecord::kLength, 'E', 10));
  std::string oldStock = m.readFile(kStockItems);

  RunOutcome outcome = m.run("EXPINGR", kRawItemsToFive);
  ASSERT_TRUE(outcome.keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 17, 42, 56), "interfase VIREO");
  EXPECT_EQ(m.attr(17, 42), 0x74);
  EXPECT_EQ(m.readFile(kStockItems),
            expectedFile(
                14, [](long) { return StockItemRecord::newSlot().bytes(); },
                movedRecords(oldStock, StockItemRecord::kLength, kIngredientMoves)));
  EXPECT_EQ(m.readFile(kIngredientLinks),
            expectedFile(10, [](long) { return IngredientLinkRecord::newSlot().bytes(); }, {}));
  EXPECT_EQ(m.readFile(kCifs),
            expectedFile(10, [](long) { return CifRecord::newSlot().bytes(); }, {}));
  EXPECT_EQ(m.readFile(kMaxes),
            expectedFile(10, [](long) { return MaxRecord::newSlot().bytes(); }, {}));
}

TEST(IngredientEnlarger, ScreenAndDialogue) {
  ScriptedMachine m;
  buildCompany(m);
  // Without keys the run stops at the first field, so the screen below is the opening one, with
  // the current capacities filled in.
  ASSERT_TRUE(m.run("EXPINGR").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 3, 3, 18), "Aumentar insumos");
  EXPECT_EQ(cellText(s, 6, 12, 13), "┌─");
  EXPECT_EQ(cellText(s, 7, 14, 56), "CUIDADO!!!... ESTE PROCESO ES MUY DELICADO.");
  EXPECT_EQ(m.attr(7, 14), 0xF0);
  EXPECT_EQ(cellText(s, 8, 12, 68), "│ Verifique que se tenga el espacio disponible para el, │");
  EXPECT_EQ(cellText(s, 11, 14, 55), "Indique los nuevos parámetros del archivo.");
  // The frame looks raised: its right edge is dark, and on row 12 the left corner is bright while
  // the cell next to it is already dark.
  EXPECT_EQ(m.attr(11, 68), 0x70);
  EXPECT_EQ(m.attr(12, 13), 0x70);
  EXPECT_EQ(m.attr(12, 12), 0x7F);
  EXPECT_EQ(cellText(s, 14, 17, 24), "Cat  Esp");
  EXPECT_EQ(cellText(s, 18, 1, 26), " Mano de obra  │  1    2 │");
  EXPECT_EQ(cellText(s, 20, 1, 26), " Equipo        │  1    2 │");
  EXPECT_EQ(cellText(s, 21, 16, 26), "└─────────┘");
  EXPECT_EQ(cellText(s, 16, 21, 24), "   3");
  EXPECT_EQ(cellText(s, 23, 2, 79),
            "Número de categorías de insumos materia prima. Enter=no modifica  ESC=terminar");

  // A lower count is refused and the field is edited again.
  ScriptedMachine lower;
  // Enter keeps the two categories; the 2 typed for the items is below the current 3.
  buildCompany(lower);
  std::string before = lower.readFile(kIngredients);
  ASSERT_TRUE(lower.run("EXPINGR", "{Enter}2{Enter}").keysExhausted);
  EXPECT_EQ(cellText(lower.machine.screen, 23, 2, 11), "Invalido..");

  // All values unchanged: no confirmation, back to the first field, nothing written.
  ScriptedMachine same;
  buildCompany(same);
  ASSERT_TRUE(same.run("EXPINGR", "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(cellText(same.machine.screen, 23, 2, 11), "Número de ");
  EXPECT_EQ(same.readFile(kIngredients), before);

  // "C" at the confirmation changes nothing; Esc on the first field ends the program.
  ScriptedMachine cancel;
  // The x is no answer to the confirmation and the Enter after it takes the refusal away. C then
  // goes back to the first field, where Esc ends the program; anywhere else the keys would run out
  // first.
  buildCompany(cancel);
  RunOutcome ended =
      cancel.run("EXPINGR", "{Enter}5{Enter}{Enter}{Enter}{Enter}{Enter}x{Enter}C{Esc}");
  EXPECT_FALSE(ended.keysExhausted);
  EXPECT_EQ(ended.result, ShellResult::Ended);
  EXPECT_EQ(cancel.readFile(kIngredients), before);
  EXPECT_EQ(sessionCapacities(cancel), kCapacities);
}

// The two builds of an enlarger share one access-key record, 44 to 47 by catalogue. The question
// must appear when that record holds a key, and a wrong key must end the program with the
// catalogue untouched.
TEST(Enlargers, AskTheirAccessKeyInTheRaisedBoxAndEndOnAWrongOne) {
  struct Case {
    const char* program;
    int record;
  };
  const Case cases[] = {{"EXPINGR", 44},  {"EXPINGR2", 44}, {"EXPBASE", 45},  {"EXPBASE2", 45},
                        {"EXPSUPER", 46}, {"EXPSUPE2", 46}, {"EXPRECIP", 47}, {"EXPRECI2", 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::string keys;
    // Of the 47 records just the program's own holds a key, so a program that looked at another
    // record would find blanks there.
    for (int r = 1; r <= 47; ++r) {
      MenuAccessKey key;
      key.setAccessKey(r == c.record ? "CLAVE" : "     ");
      keys += key.bytes();
    }
    ScriptedMachine m;
    buildCompany(m);
    m.writeFile("C:\\POS\\PSWACC.CST", keys);
    ASSERT_TRUE(m.run(c.program).keysExhausted);
    EXPECT_EQ(cellText(m.machine.screen, 8, 59, 74), "Clave de acceso:");
    // The sunken box round the input cell, which the line-drawn box does not have.
    EXPECT_NE(cellText(m.machine.screen, 7, 75, 75), " ");

    ScriptedMachine refused;
    buildCompany(refused);
    refused.writeFile("C:\\POS\\PSWACC.CST", keys);
    std::string before = refused.readFile(kIngredients);
    // CLAVX differs from the key in its last letter, so all five characters have to be compared.
    RunOutcome outcome = refused.run(c.program, "CLAVX");
    EXPECT_FALSE(outcome.keysExhausted);
    EXPECT_EQ(refused.readFile("C:\\POS\\SISTEMA.CST"), "1");
    EXPECT_EQ(refused.readFile(kIngredients), before);
  }
}

// Unlike EXPINGR, this build accepts counts below the current ones. Old records 4 and 6 belong to
// category 2 and disappear. Labour and equipment move up, since raw material now takes 1 × 2 = 2
// slots: 8 becomes 2 + 2 = 4, and 9 and 10 become 5 and 6.
TEST(IngredientEnlarger, SecondBuildTakesLowerCountsAndDropsWhatNoLongerFits) {
  ScriptedMachine m;
  buildCompany(m);
  std::string old = m.readFile(kIngredients);
  // Raw material 1 × 2: only the first category's first two slots stay.
  RunOutcome outcome = m.run("EXPINGR2", "1{Enter}2{Enter}{Enter}{Enter}{Enter}{Enter}1");
  ASSERT_TRUE(outcome.keysExhausted);
  const char* numbers[] = {"1010001", "1010002", "2010001", "2010002", "3010001", "3010002"};
  EXPECT_EQ(
      m.readFile(kIngredients),
      expectedFile(
          6, [&](long r) { return makeFreeSlot<IngredientRecord>(numbers[r - 1]).bytes(); },
          movedRecords(old, IngredientRecord::kLength, {{1, 1}, {2, 2}, {8, 4}, {9, 5}, {10, 6}})));
  std::array<int, 12> expected = kCapacities;
  expected[0] = 1;
  expected[1] = 2;
  EXPECT_EQ(sessionCapacities(m), expected);
}

std::string freeRecipe(std::string_view number) {
  // The zero at byte 658 is set here explicitly, so the expected slot does not depend on what
  // makeFreeSlot leaves in that field.
  RecipeRecord r = makeFreeSlot<RecipeRecord>(number);
  r.raw.setReal(658, 0);
  return r.bytes();
}

// The files beside the recipes must follow the same moves as the recipes, or a text or link would
// end up with another dish. What fills the added slots differs by file: an empty text, a new link
// slot, seven blanks for an alternate.
TEST(RecipeEnlarger, MovesRecipesWithTextsLinksAndAlternates) {
  ScriptedMachine m;
  buildCompany(m);
  m.writeFile(kRecipeTexts, companionFile(PrepTextRecord::kLength, 'P', 4));
  m.writeFile(kRecipeLinks, companionFile(RecipeLinkRecord::kLength, 'K', 4));
  m.writeFile(kAltRecipes, companionFile(7, 'X', 4));
  std::string oldRecipes = m.readFile(kRecipes);
  std::string oldTexts = m.readFile(kRecipeTexts);
  std::string oldLinks = m.readFile(kRecipeLinks);
  std::string oldAlternates = m.readFile(kAltRecipes);

  // Items per category 2 -> 3: the second category moves down one slot.
  RunOutcome outcome = m.run("EXPRECIP", "{Enter}3{Enter}1");
  ASSERT_TRUE(outcome.keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 3, 3, 20), "Aumentar conceptos");
  // With three items to a category, category 2 starts at record 4 instead of 3. Records 3 and 6 of
  // the new file are the added slots.
  const std::vector<std::pair<long, long>> moves = {{1, 1}, {2, 2}, {3, 4}, {4, 5}};
  const char* numbers[] = {"6010001", "6010002", "6010003", "6020001", "6020002", "6020003"};
  EXPECT_EQ(m.readFile(kRecipes), expectedFile(
                                      6, [&](long r) { return freeRecipe(numbers[r - 1]); },
                                      movedRecords(oldRecipes, RecipeRecord::kLength, moves)));
  EXPECT_EQ(m.readFile(kRecipeTexts), expectedFile(
                                          6, [](long) { return PrepTextRecord().bytes(); },
                                          movedRecords(oldTexts, PrepTextRecord::kLength, moves)));
  EXPECT_EQ(m.readFile(kRecipeLinks),
            expectedFile(
                6, [](long) { return RecipeLinkRecord::newSlot().bytes(); },
                movedRecords(oldLinks, RecipeLinkRecord::kLength, moves)));
  EXPECT_EQ(m.readFile(kAltRecipes), expectedFile(
                                         6, [](long) { return std::string(7, ' '); },
                                         movedRecords(oldAlternates, 7, moves)));
  std::array<int, 12> expected = kCapacities;
  // Recipes come before superbásicos in the capacities, so index 9 is the recipe items per
  // category, and 10 and 11 belong to the superbásicos.
  expected[9] = 3;
  EXPECT_EQ(sessionCapacities(m), expected);
  EXPECT_EQ(configCapacities(m), expected);
}

TEST(RecipeEnlarger, RefusesLowerCountsAndCreatesNoLinkFileWithTheSwitchOff) {
  ScriptedMachine m;
  buildCompany(m);
  ASSERT_TRUE(m.run("EXPRECIP", "1{Enter}").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 23, 2, 11), "Invalido..");

  ScriptedMachine grow;
  buildCompany(grow);
  // Three categories of the two items kept give 6 slots. No existing recipe changes its place, as
  // the items per category stay the same.
  ASSERT_TRUE(grow.run("EXPRECIP", "3{Enter}{Enter}1").keysExhausted);
  EXPECT_FALSE(exists(grow, kRecipeLinks));
  EXPECT_FALSE(exists(grow, kAltRecipes));
  // The texts are always laid out with their recipes.
  EXPECT_EQ(grow.readFile(kRecipeTexts),
            expectedFile(6, [](long) { return PrepTextRecord().bytes(); }, {}));
}

// What differs between the two enlargers that share the BasicRecord format; the test body is the
// same for both.
struct BasicCase {
  const char* program;
  char kind;
  std::string_view file;
  std::string_view texts;
  std::string_view title;
  // Counted in screen columns from 3, not in bytes: "Aumentar básicos" is 16 characters wide and
  // ends at 18, although its á takes two bytes in the source.
  int titleEnd;       // its last column
  // The items per category follow at the next index. Básicos are at 6 and superbásicos at 10, with
  // the recipes at 8 and 9 between them.
  int capacityIndex;  // of the categories in the session's order
};

const BasicCase kBasicCases[] = {
    {"EXPBASE", '4', kBasics, kBasicTexts, "Aumentar básicos", 18, 6},
    {"EXPSUPER", '5', kSuperBasics, kSuperTexts, "Aumentar superbásicos", 23, 10},
};

// Both counts grow at once, to 3 × 3 = 9 slots. Old record 3, the first of category 2, goes to (2
// - 1) × 3 + 1 = 4. Old record 4 is free, so neither it nor its text moves.
TEST(BasicEnlargers, MoveEachItemWithItsTextAndRefuseLowerCounts) {
  for (const BasicCase& c : kBasicCases) {
    SCOPED_TRACE(c.program);
    ScriptedMachine m;
    buildCompany(m);
    m.writeFile(c.texts, companionFile(PrepTextRecord::kLength, 'T', 4));
    std::string old = m.readFile(c.file);
    std::string oldTexts = m.readFile(c.texts);
    ASSERT_TRUE(m.run(c.program, "3{Enter}3{Enter}1").keysExhausted);
    EXPECT_EQ(cellText(m.machine.screen, 3, 3, c.titleEnd), c.title);
    // Categories 2 -> 3 and items 2 -> 3.
    const std::vector<std::pair<long, long>> moves = {{1, 1}, {2, 2}, {3, 4}};
    // Works the item number out from the record number: 6 gives category 5 / 3 + 1 = 2 and item 5
    // % 3 + 1 = 3, so "4020003" for a básico. It holds for one-digit categories and items only.
    auto freeSlot = [&](long r) {
      std::string number(1, c.kind);
      number += "0" + std::to_string((r - 1) / 3 + 1) + "000" + std::to_string((r - 1) % 3 + 1);
      return makeFreeSlot<BasicRecord>(number).bytes();
    };
    EXPECT_EQ(m.readFile(c.file),
              expectedFile(9, freeSlot, movedRecords(old, BasicRecord::kLength, moves)));
    EXPECT_EQ(m.readFile(c.texts), expectedFile(
                                       9, [](long) { return PrepTextRecord().bytes(); },
                                       movedRecords(oldTexts, PrepTextRecord::kLength, moves)));
    std::array<int, 12> expected = kCapacities;
    expected[c.capacityIndex] = 3;
    expected[c.capacityIndex + 1] = 3;
    EXPECT_EQ(sessionCapacities(m), expected);
    EXPECT_EQ(configCapacities(m), expected);

    // The menu's builds refuse lower counts in either field.
    for (const char* keys : {"1{Enter}", "{Enter}1{Enter}"}) {
      ScriptedMachine lower;
      buildCompany(lower);
      ASSERT_TRUE(lower.run(c.program, keys).keysExhausted);
      EXPECT_EQ(cellText(lower.machine.screen, 23, 2, 11), "Invalido..") << keys;
    }
  }
}

// The Enter after the first 1 leaves the closing message and returns to the fields. The first run
// moves nothing, as two items per category stay; the second takes old record 3 to 4. A second run
// that still counted two categories would lay out 6 slots instead of 9.
TEST(BasicEnlargers, ASecondRunInTheSameSessionStartsFromTheFirstRunsFile) {
  ScriptedMachine m;
  buildCompany(m);
  std::string old = m.readFile(kSuperBasics);
  // Categories 2 -> 3, then items 2 -> 3 over the file the first run left.
  ASSERT_TRUE(m.run("EXPSUPER", "3{Enter}{Enter}1{Enter}{Enter}3{Enter}1").keysExhausted);
  auto freeSlot = [](long r) {
    std::string number =
        "50" + std::to_string((r - 1) / 3 + 1) + "000" + std::to_string((r - 1) % 3 + 1);
    return makeFreeSlot<BasicRecord>(number).bytes();
  };
  EXPECT_EQ(
      m.readFile(kSuperBasics),
      expectedFile(9, freeSlot, movedRecords(old, BasicRecord::kLength, {{1, 1}, {2, 2}, {3, 4}})));
  EXPECT_EQ(sessionCapacities(m)[10], 3);
  EXPECT_EQ(sessionCapacities(m)[11], 3);
}

// The count of categories falls from 2 to 1 and the items stay at 2. Both kept records are in use
// and keep their place, so the new file is simply the first two records of the old one.
TEST(BasicEnlargers, SecondBuildsTakeLowerCounts) {
  for (const char* program : {"EXPBASE2", "EXPSUPE2"}) {
    SCOPED_TRACE(program);
    ScriptedMachine m;
    buildCompany(m);
    bool basics = std::string_view(program) == "EXPBASE2";
    std::string_view file = basics ? kBasics : kSuperBasics;
    std::string old = m.readFile(file);
    ASSERT_TRUE(m.run(program, "1{Enter}{Enter}1").keysExhausted);
    EXPECT_EQ(m.readFile(file), old.substr(0, 2 * BasicRecord::kLength));
    EXPECT_EQ(sessionCapacities(m)[basics ? 6 : 10], 1);
  }
}

// A failure while the new files are being prepared must end the program before anything of the
// company is replaced: catalogue, session and configuration keep their bytes, and the new
// catalogue already begun under its temporary name is removed.
TEST(BasicEnlargers, AFileThatCannotBeWrittenLeavesTheOldCompanyAndNoTemporaryFile) {
  ScriptedMachine m;
  buildCompany(m);
  // The new text file's name is taken by a folder: it cannot be opened.
  std::filesystem::create_directories(m.host("C:\\POS\\ZRB001.CST"));
  std::string old = m.readFile(kBasics);
  std::string session = m.readFile(kSession);
  std::string config = m.readFile(kConfig);
  // The last Enter answers the error; the program then ends by itself, so the keys are not
  // exhausted.
  RunOutcome outcome = m.run("EXPBASE", "3{Enter}{Enter}1{Enter}");
  EXPECT_FALSE(outcome.keysExhausted);
  EXPECT_EQ(m.readFile(kBasics), old);
  EXPECT_EQ(m.readFile(kSession), session);
  EXPECT_EQ(m.readFile(kConfig), config);
  EXPECT_FALSE(exists(m, "C:\\POS\\BKB001.CST"));
  EXPECT_FALSE(exists(m, kReplacePlanFile));
}

// A run stopped at every step leaves the old company or a plan the next start finishes.
struct Killed {};

// What an ingredient enlargement may change: the catalogue, the four files beside it, and the two
// files that hold the capacities. A snapshot of these is the state of the company.
std::vector<std::string_view> companyFiles() {
  return {kIngredients, kStockItems, kIngredientLinks, kCifs, kMaxes, kConfig, kSession};
}

std::map<std::string_view, std::string> snapshot(const ScriptedMachine& m) {
  std::map<std::string_view, std::string> files;
  // A missing file is recorded as "-", so a file created or lost also makes two snapshots differ.
  for (std::string_view f : companyFiles()) files[f] = exists(m, f) ? m.readFile(f) : "-";
  return files;
}

// The switch is on and all four companion files exist, so the run has a full set of files to
// replace and there are many points to stop between.
void buildInterruptible(ScriptedMachine& m) {
  buildCompany(m, "1");
  m.writeFile(kStockItems, companionFile(StockItemRecord::kLength, 'E', 10));
  m.writeFile(kIngredientLinks, companionFile(IngredientLinkRecord::kLength, 'L', 6));
  m.writeFile(kCifs, companionFile(CifRecord::kLength, 'C', 6));
  m.writeFile(kMaxes, companionFile(MaxRecord::kLength, 'M', 6));
}

// Runs the ingredient enlargement (raw-material items 3 -> 5) outside the dialogue, stopping at
// the step named `stopAt`; true when it stopped there.
bool enlargeStoppingAt(ScriptedMachine& m, std::string_view stopAt) {
  // The job is started directly and not through the menu, so the current directory has to be set
  // here first.
  changeDirectory(m.machine.dos, "C:\\POS");
  Program p(m.machine, "EXPINGR", StartedBy::User);
  CostingFrame frame;
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  // Copied after openDataFiles has worked on the frame, so that just one value differs from the
  // company's own: the raw-material items per category become 5.
  CapacityTable capacities = frame.capacities;
  capacities.set(1, 2, 5);
  RelayJob job = ingredientRelayJob(p, frame, capacities, true);
  try {
    // relayFiles reports each step by name. Throwing from the callback leaves it at that point:
    // destructors still run on the way out, but closeAllFiles below is skipped. killedAt covers
    // the harsher case where nothing unwinds.
    relayFiles(p, job, {}, [&](std::string_view step) {
      if (step == stopAt) throw Killed{};
    });
  } catch (const Killed&) {
    return true;
  }
  closeAllFiles(p);
  return false;
}

// The plan file is the turning point. Stopped before it exists, the company must still be the old
// one; stopped once it exists, the next start must carry the replacement through to the new one.
// No stop may leave a mixture after that start.
TEST(EnlargementPlan, ARunStoppedAnywhereLeavesTheOldOrTheNewCompanyWhole) {
  ScriptedMachine reference;
  buildInterruptible(reference);
  std::map<std::string_view, std::string> before = snapshot(reference);
  // No step is called "never", so this run completes and gives the state that the finished plans
  // are compared with.
  ASSERT_FALSE(enlargeStoppingAt(reference, "never"));
  std::map<std::string_view, std::string> after = snapshot(reference);
  // If the enlargement changed nothing, old and new would be equal and the comparisons below would
  // prove nothing.
  ASSERT_NE(before, after);
  EXPECT_FALSE(exists(reference, kReplacePlanFile));

  // The steps in the order of the run, each with whether a plan is on disk when the run stops
  // there. The plan outlives even the writing of the capacities, so a stop at that point is still
  // finished later.
  const std::vector<std::pair<std::string_view, bool>> steps = {
      {"prefill", false},
      {"move", false},
      {"written", false},
      {"plan", true},
      {"replace C:\\POS\\LCI001.CST", true},
      {"replace C:\\POS\\EXI001.STK", true},
      {"replace C:\\POS\\MAX001.STK", true},
      {"replace C:\\POS\\INS001.CST", true},
      {"capacities", true},
  };
  for (auto [step, planLeft] : steps) {
    SCOPED_TRACE(step);
    ScriptedMachine m;
    buildInterruptible(m);
    ASSERT_TRUE(enlargeStoppingAt(m, step));
    EXPECT_EQ(exists(m, kReplacePlanFile), planLeft);
    // Up to "written" the work goes to temporary files, so the company is intact even before the
    // next start. With a plan, some files may already be replaced, so nothing is checked until the
    // plan is finished.
    if (!planLeft) {
      EXPECT_EQ(snapshot(m), before);
    }
    // The next start of the system.
    EXPECT_TRUE(finishPendingEnlargement(m.machine));
    EXPECT_FALSE(exists(m, kReplacePlanFile));
    // The same call must give the new company when there was a plan and leave the old one alone
    // when there was none.
    EXPECT_EQ(snapshot(m), planLeft ? after : before);
    if (!planLeft) {
      // Leftovers of the stopped run are never written over: a new run starts them empty.
      ASSERT_FALSE(enlargeStoppingAt(m, "never"));
      EXPECT_EQ(snapshot(m), after);
    }
  }
}

// The temporary files an ingredient enlargement writes before its plan.
constexpr std::string_view kTemporaries[] = {
    "C:\\POS\\BKI001.CST", "C:\\POS\\KCI001.CST",  "C:\\POS\\KEX001.STK",  "C:\\POS\\KCI001.STK",
    "C:\\POS\\KMX001.STK", "C:\\POS\\AMPLIAR.TMP", "C:\\POS\\AMPLIAR.LST", kReplacePlanFile};

// Returns the names and not a yes or no, so that a failed check prints which files were left.
std::vector<std::string_view> leftTemporaries(const ScriptedMachine& m) {
  std::vector<std::string_view> left;
  for (std::string_view name : kTemporaries) {
    if (exists(m, name)) left.push_back(name);
  }
  return left;
}

// A process that runs the enlargement and is killed (SIGKILL: nothing unwinds, nothing is
// cleaned up) at the step named; true when it died there.
bool killedAt(ScriptedMachine& m, std::string_view step) {
  // The child has its own copy of memory but writes to the same files, so the parent can look at
  // what was left on disk through its own `m`.
  pid_t child = ::fork();
  if (child == 0) {
    changeDirectory(m.machine.dos, "C:\\POS");
    Program p(m.machine, "EXPINGR", StartedBy::User);
    CostingFrame frame;
    ScreenKit kit;
    openDataFiles(p, frame, kit);
    CapacityTable capacities = frame.capacities;
    capacities.set(1, 2, 5);
    RelayJob job = ingredientRelayJob(p, frame, capacities, true);
    // SIGKILL cannot be caught, so no destructor or buffered write runs after the step. If the
    // step never comes, the child leaves through _exit, which keeps it from going on with the
    // parent's tests.
    relayFiles(p, job, {}, [&](std::string_view at) {
      if (at == step) ::kill(::getpid(), SIGKILL);
    });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that finished normally gives false, so a misspelt step name fails the test instead of
  // passing for a kill.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Checks the repair through ordinary programs instead of a direct call: a run killed before its
// plan is undone, one killed after it is finished, and the temporaries are gone in both cases.
TEST(EnlargementPlan, AKilledRunIsFinishedOrUndoneByTheProgramsOfTheNextStart) {
  ScriptedMachine reference;
  buildInterruptible(reference);
  const std::map<std::string_view, std::string> before = snapshot(reference);
  ASSERT_FALSE(enlargeStoppingAt(reference, "never"));
  const std::map<std::string_view, std::string> after = snapshot(reference);

  struct Case {
    std::string_view step;
    bool planLeft;
  };
  // Killed before its plan, with every temporary written; and after its first rename.
  for (const Case& c : {Case{"written", false}, Case{"replace C:\\POS\\LCI001.CST", true}}) {
    SCOPED_TRACE(c.step);
    ScriptedMachine m;
    buildInterruptible(m);
    ASSERT_TRUE(killedAt(m, c.step));
    EXPECT_EQ(exists(m, kReplacePlanFile), c.planLeft);
    // Makes sure the undone case has something to clear away; without it the check for left
    // temporaries could pass on a folder that never held any.
    EXPECT_TRUE(exists(m, "C:\\POS\\KMX001.STK") || c.planLeft) << "the temporaries lie there";
    // The costing programs started in the run that follows find the company whole.
    for (std::string_view program : {"DIRCOST", "RCPEDIT", "COSTNAV"}) {
      SCOPED_TRACE(program);
      m.run(program);
      EXPECT_EQ(snapshot(m), c.planLeft ? after : before);
      EXPECT_THAT(leftTemporaries(m), ::testing::IsEmpty());
    }
  }
}

// Here no start of the system comes between: the enlarger itself meets the plan. It has to finish
// it before reading the capacities, or it would work with 3 items per category over files already
// laid out for 5.
TEST(EnlargementPlan, AnEnlargerFinishesAPlanLeftInTheSameSessionBeforeItStarts) {
  ScriptedMachine reference;
  buildInterruptible(reference);
  ASSERT_FALSE(enlargeStoppingAt(reference, "never"));

  ScriptedMachine m;
  buildInterruptible(m);
  // Stopped with the links and the stock file replaced but the catalogue and the capacities still
  // old, so the files disagree until the plan is finished.
  ASSERT_TRUE(enlargeStoppingAt(m, "replace C:\\POS\\EXI001.STK"));
  ASSERT_TRUE(m.run("EXPINGR").keysExhausted);
  EXPECT_FALSE(exists(m, kReplacePlanFile));
  EXPECT_EQ(snapshot(m), snapshot(reference));
  // The screen shows the capacities the finished plan wrote.
  EXPECT_EQ(cellText(m.machine.screen, 16, 21, 24), "   5");
}

}  // namespace
}  // namespace costos
