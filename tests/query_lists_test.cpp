// The query forms and their list screens as the costing menu starts them, on companies built by
// hand: the forms' prompts and hand-over records, the lists' screens, keys and printouts, each
// printout compared byte for byte with the paper written out from its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/handover.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/company_config.h"
#include "datafiles/fixture_bytes.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/query_exchange.h"
#include "datafiles/selection_group_record.h"
#include "datafiles/session_params.h"
#include "datafiles/stock_item_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "reports/items/basic_lists.h"
#include "reports/items/ingredient_lists.h"
#include "tests/support/item_company.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellsUnder;
using testing::cellText;
using testing::firstDifference;
using testing::kEsc;
using testing::Paper;
using testing::records;
using testing::RunOutcome;
using testing::ScriptedMachine;
using testing::sp;
using testing::spoolFiles;

constexpr const char* kIngredients = "C:\\POS\\INS001.CST";
constexpr const char* kBasics = "C:\\POS\\BAS001.CST";
constexpr const char* kStock = "C:\\POS\\EXI001.STK";
constexpr const char* kGroups = "C:\\POS\\SUB001.STK";
constexpr const char* kBasicHandOver = "C:\\POS\\066001.CST";
constexpr const char* kIngredientHandOver = "C:\\POS\\065001.CST";
constexpr const char* kSeen = "C:\\POS\\SEEN.CST";

// ---------------------------------------------------------------------------------------------
// The companies.

struct Ingredient {
  // Text is held as bare pointers, so whatever they point at has to outlive the call to
  // ingredient(), which copies the values into a record. The tables below fill the struct by
  // position, so the order of the fields is part of the test data.
  const char* number;
  const char* name;
  const char* purchaseUnit;
  // The ingredient lists show this price divided by the factor: 100 a box at a factor of 8 gives
  // 12.5000 a kilo. A factor of 0 is taken as 1, as SAL shows.
  double purchasePrice;
  double factor;
  const char* unit;
  // The stored price is what a básico's cost is built from, while the ingredient lists work theirs
  // out from the purchase. RES MOLIDA holds 12.4 here against 100 / 8 = 12.5, so a test can tell
  // which of the two a program used.
  double analysisPrice;
  // Year, month and day in two digits each: "240315" prints as 15-Mar-24. A month of 13 prints as
  // blanks, while 30 February prints as it stands; an empty string prints as blanks too.
  const char* date;
};

IngredientRecord ingredient(const Ingredient& i) {
  // A free slot already carries its number but counts as nothing in the lists. Setting the status
  // is what turns it into an ingredient; 1010004, left as a free slot below, is missing from the
  // screens and printouts.
  IngredientRecord r = makeFreeSlot<IngredientRecord>(i.number);
  r.setStatus(kStatusInUse);
  r.setDescription(i.name);
  r.setPurchaseUnit(i.purchaseUnit);
  r.setPurchasePrice(i.purchasePrice);
  r.setConversionFactor(i.factor);
  r.setAnalysisUnit(i.unit);
  r.setAnalysisPrice(i.analysisPrice);
  r.setLastPurchaseDate(i.date);
  return r;
}

// Builds a básico in use with the given component lines packed from slot 1 on. Slots beyond the
// given ones stay as the free slot has them, which the lists count as no lines: ADEREZO, given
// none, shows 0 lines and a cost of 0.
BasicRecord basic(const char* number, const std::string& name, const char* group, const char* unit,
                  const std::vector<ComponentSlot>& slots) {
  BasicRecord r = makeFreeSlot<BasicRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setGroup(group);
  r.setAnalysisUnit(unit);
  // Component slots are numbered from 1, hence the increment before use.
  int s = 0;
  for (const ComponentSlot& slot : slots) r.setComponent(++s, slot);
  return r;
}

// Repeats one line so that a básico's printed length can be chosen freely. The price 1.23456 is
// rounded to 1.2346 before it is multiplied, so 12 lines cost 14.8152; rounding only the sum would
// give 14.8147.
std::vector<ComponentSlot> pollo(int lines) {
  return std::vector<ComponentSlot>(static_cast<std::size_t>(lines), ComponentSlot{"1010003", 1});
}

// Writes what the forms and lists expect before they start: the session with company, date and
// file names, empty recipe, superbásico and PRE001 files, and a default configuration. The
// capacities are six pairs, categories then slots per category, and they fix which record belongs
// to which number, so the data files written afterwards must follow them.
void writeSession(ScriptedMachine& m, const std::array<int, 12>& capacities) {
  SessionParams session;
  session.setCompanyRecord(1);
  // The length has to agree with the text set on the next line: "EMPRESA DE PRUEBA" is 17
  // characters.
  session.setCompanyNameLength(17);
  session.raw.setText(7, 35, "EMPRESA DE PRUEBA");
  session.setCapacities(capacities);
  // These three make the "15-Mar-24" at the head of the printouts, so the expected paper does not
  // depend on the day the tests run.
  session.setDay("15");
  session.setMonthName("Mar");
  session.setYear("24");
  testing::setSessionFiles(session);
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());
  m.writeFile("C:\\POS\\CON001.CST", "");
  m.writeFile("C:\\POS\\SPB001.CST", "");
  m.writeFile("C:\\POS\\PRE001.CST", "");
  m.writeFile("C:\\POS\\TEM001.CST", CompanyConfig().bytes());
}

// Selection flags "1" at the groups given, record by record.
std::string stockFile(const std::vector<std::vector<int>>& groups) {
  // One stock record per inner list, in the order of the ingredient records. Group n sits at
  // position n - 1 of the twenty flags, so {5} sets the fifth character. The groups must lie
  // between 1 and 20, as the index is not checked.
  std::string bytes;
  for (const std::vector<int>& g : groups) {
    StockItemRecord r = StockItemRecord::newSlot();
    std::string flags(20, ' ');
    for (int n : g) flags[static_cast<std::size_t>(n - 1)] = '1';
    r.setSelectionFlags(flags);
    bytes += r.bytes();
  }
  return bytes;
}

// Raw material 1 × 6, labour and equipment 1 × 3, básicos 1 × 100 (the file written up to record
// 14), recipes and superbásicos 1 × 2.
void buildCompany(ScriptedMachine& m) {
  // With these capacities raw material takes ingredient records 1 to 6, labour 7 to 9 and
  // equipment 10 to 12. That makes 3010003 record 12, the upper bound the form hands over when
  // "Hasta" is left empty.
  writeSession(m, {1, 6, 1, 3, 1, 3, 1, 100, 1, 2, 1, 2});
  using I = IngredientRecord;
  // The twelve records stand in capacity order, titles and the free slot included, because a
  // record's place decides its number. Dropping one would shift those after it away from the
  // numbers they carry.
  m.writeFile(kIngredients,
              records<I>({
                  makeCategoryHeader<I>("1010001", "CARNES"),
                  ingredient({"1010002", "RES MOLIDA", "CAJA", 100, 8, "KG", 12.4, "240315"}),
                  ingredient({"1010003", "POLLO", "KG", 1.23456, 1, "KG", 1.23456, "240101"}),
                  makeFreeSlot<I>("1010004"),
                  ingredient({"1010005", "SAL", "BOLS", 1000000, 0, "GR", 0.0005, "240230"}),
                  ingredient({"1010006", "ACEITE", "LT", 25, 1000, "ML", 0.025, "241301"}),
                  makeCategoryHeader<I>("2010001", "PERSONAL"),
                  ingredient({"2010002", "COCINERO", "HORA", 40, 1, "HORA", 40, "240201"}),
                  ingredient({"2010003", "AYUDANTE", "HORA", 20, 1, "HORA", 20, "240201"}),
                  makeCategoryHeader<I>("3010001", "EQUIPOS"),
                  ingredient({"3010002", "HORNO", "HORA", 12.5, 1, "HORA", 12.5, "231231"}),
                  ingredient({"3010003", "ESTUFA", "HORA", 8, 2, "HORA", 4, "240115"}),
              }));
  // Group 5 is set on records 2, 4, 8 and 11. Record 4 is the free slot 1010004, so a list for
  // selection 5 must show three ingredients, not four. Group 20 on record 3 is the last flag there
  // is.
  m.writeFile(kStock, stockFile({{}, {5}, {20}, {5}, {}, {}, {}, {5}, {}, {}, {5}, {7}}));
  std::string groups;
  // Selection n has its name in record n + 10: record 15 is selection 5 and record 17 is selection
  // 7, which the form hands over as "LIMPIEZA". Record 29 names selection 19, so the form's
  // refusal of 19 comes from its limit of 18 and not from a missing name.
  for (int r = 1; r <= 30; ++r) {
    SelectionGroupRecord g = SelectionGroupRecord::newSlot();
    if (r == 15) g.setGroupName("CARNICERIA");
    if (r == 17) g.setGroupName("LIMPIEZA");
    if (r == 29) g.setGroupName("GRUPO 19");
    groups += g.bytes();
  }
  m.writeFile(kGroups, groups);

  using B = BasicRecord;
  // Fourteen records under a capacity of 100, so a query up to 4010100 runs past the end of the
  // file. Taking away the title, the free slot and the record with the foreign number leaves the
  // 11 básicos the list counts.
  m.writeFile(kBasics, records<B>({
                           makeCategoryHeader<B>("4010001", "SALSAS"),
                           basic("4010002", "SALSA ROJA", "A", "LT", {{"1010003", 2.5f}}),
                           // A free ingredient and a slot of quantity 0 neither cost nor count.
                           basic("4010003", "SALSA VERDE", "a", "LT",
                                 {{"1010002", 1}, {"1010004", 3}, {"1010005", 0}, {"1010003", 3}}),
                           basic("4010004", "CALDO", "B", "LT", pollo(12)),
                           makeFreeSlot<B>("4010005"),
                           basic("4010006", "ADEREZO", "A", "LT", {}),
                           // A record carrying another number holds no básico.
                           basic("4010002", "SALSA ROJA", "A", "LT", {{"1010003", 2.5f}}),
                           basic("4010008", "X1", "X", "PZA", pollo(13)),
                           basic("4010009", "X2", "X", "PZA", pollo(13)),
                           basic("4010010", "X3", "X", "PZA", pollo(13)),
                           basic("4010011", "X4", "X", "PZA", pollo(12)),
                           basic("4010012", "Y1", "Y", "PZA", pollo(18)),
                           basic("4010013", "Y2", "Y", "PZA", pollo(18)),
                           basic("4010014", "Y3", "Y", "PZA", pollo(3)),
                       }));
}

// Pads to two digits, as in 7 to "07", so that names built with it sort in the same order as their
// numbers. Values up to 99 keep that width; the callers stay at 30 or below.
std::string two(int n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Thirty of each: ingredients 14 of raw material, 10 of labour, 6 of equipment, each with a
// title; básicos "BASICO 01" to "BASICO 30" in two categories of 16.
void buildWideCompany(ScriptedMachine& m) {
  // The first three pairs give 15 + 11 + 7 = 33 ingredient records, three of them titles; the
  // básicos take 2 × 16 = 32 records, two of them titles. Each leaves thirty lines, more than two
  // screens of 14 and less than three.
  writeSession(m, {1, 15, 1, 11, 1, 7, 2, 16, 1, 2, 1, 2});
  using I = IngredientRecord;
  std::vector<I> ingredients;
  // Runs on across the three kinds, so "INSUMO 15" is the first labour item after 14 of raw
  // material. Order by name and order by number are therefore the same here.
  int n = 0;
  for (const auto& [kind, items] : {std::pair{1, 15}, std::pair{2, 11}, std::pair{3, 7}}) {
    const std::string prefix = std::to_string(kind) + "01";
    ingredients.push_back(makeCategoryHeader<I>(prefix + "0001", "TITULO"));
    for (int i = 2; i <= items; ++i) {
      const std::string number = prefix + "00" + two(i);
      const std::string name = "INSUMO " + two(++n);
      // The record is built within this statement while both strings are still alive; an
      // Ingredient kept for later would point at freed text. The empty date is what makes the date
      // column of the wide printout blank.
      ingredients.push_back(ingredient({number.c_str(), name.c_str(), "KG", 10, 1, "KG", 10, ""}));
    }
  }
  m.writeFile(kIngredients, records<I>(ingredients));
  // An empty stock file will do because the wide ingredient list is queried with selection 0,
  // which keeps ingredients without any flag.
  m.writeFile(kStock, "");
  using B = BasicRecord;
  std::vector<B> basics;
  n = 0;
  // Each category starts with its title and holds 15 básicos, so BASICO 15 is 4010016 and BASICO
  // 16 is 4020002. The second page of the list straddles that step.
  for (int category = 1; category <= 2; ++category) {
    const std::string prefix = "40" + std::to_string(category);
    basics.push_back(makeCategoryHeader<B>(prefix + "0001", "TITULO"));
    for (int i = 2; i <= 16; ++i) {
      basics.push_back(basic((prefix + "00" + two(i)).c_str(), "BASICO " + two(++n), "A", "KG",
                             {{"1010002", 1}}));
    }
  }
  m.writeFile(kBasics, records<B>(basics));
}

// Stands in for the form, so that a list can be started by itself. The item numbers and names in
// the record are left as constructed; the bounds are record numbers kept as floats, which lets a
// test ask for ranges the form would not hand over.
void writeBasicQuery(ScriptedMachine& m, float from, float to, const char* group) {
  BasicQueryExchange q;
  q.setFromRecord(from);
  q.setToRecord(to);
  q.setGroup(group);
  m.writeFile(kBasicHandOver, q.bytes());
}

// The selection is narrowed to 16 bits, which holds the odd values the tests use, such as -3 and
// 300. The name is handed over beside the number and does not choose ingredients: the selection
// tests pass "CARNICERIA" with several numbers.
void writeIngredientQuery(ScriptedMachine& m, float from, float to, int selection,
                          const char* name) {
  IngredientQueryExchange q;
  q.setFromRecord(from);
  q.setToRecord(to);
  q.setSelection(static_cast<std::int16_t>(selection));
  q.setSelectionName(name);
  m.writeFile(kIngredientHandOver, q.bytes());
}

// ---------------------------------------------------------------------------------------------
// Stand-ins for the programs the forms and lists start.

// The list as the form leaves the hand-over file: its record, copied where the test reads it.
void copyHandOver(Program& p, const char* name, int length) {
  // Record 1 is read at the length of the real layout and copied unchanged, so the test compares
  // the bytes a list would have received. When no list was started the copy does not exist and
  // reads as empty, which is how the cases tell the two apart.
  openRandom(p, 3, name, length);
  const std::string bytes = getRecord(p, 3, 1);
  closeFile(p, 3);
  openRandom(p, 4, "C:SEEN.CST", length);
  putRecord(p, 4, 1, bytes);
  closeFile(p, 4);
}
void basicListStandIn(Program& p) {
  // The 23 bytes are two numbers of 7, two singles of 4 and one group character, the same parts
  // basicHandOver() joins.
  copyHandOver(p, "C:066001.CST", 23);
}
void ingredientListStandIn(Program& p) {
  // The 39 bytes are two numbers of 7, two singles of 4, a 16-bit selection and a name of 15,
  // matching ingredientHandOver().
  copyHandOver(p, "C:065001.CST", 39);
}
// The groups' box: a mark where it stands, left on the screen.
void subPopStandIn(Program& p) {
  setColor(p, 0, 7);
  printAt(p, 7, 41, dosText("No  Descripción"));
}
void viewStandIn(Program& p) {
  // Writes into the middle of the list and returns without cleaning up, so a list that did not
  // bring back its own screen after F9 would fail the comparison of screens.
  setColor(p, 7, 0);
  printAt(p, 12, 10, "VISTA DEL BASICO");
}
void pickSalsaVerde(Program& p) {
  // Answers F8 at once with 4010003. The form must then treat the choice as a typed number, which
  // is why F10 and Enter after it hand over record 3 for both ends of the range.
  writePickResult(p, 3, "C:055001.CST", readPickExchange(p, 3, "C:055001.CST"), 1, "4010003");
}
void failingSort(Program&, std::string_view, int& returnCode, long& count) {
  // The code 3 has no other source in the test, so finding it at the end of the error message
  // proves that the sort's own return code is shown.
  returnCode = 3;
  count = 0;
}
void basicListWithFailingSort(Program& p) {
  runBasicList(p, BasicListKind::byIngredient, failingSort);
}

// With realLists false the forms run alone and each list they reach just records its hand-over.
// With true the lists are the real ones, but the groups' box, the view and the pick window are
// still replaced. The additions come after systemPrograms() because they have to take the place of
// entries it already holds.
ProgramTable withStandIns(bool realLists) {
  ProgramTable table = systemPrograms();
  if (!realLists) {
    for (const char* name : {"SBASANL", "SBASSUM", "SBASING", "SBASFRM", "SBASCAT"}) {
      table.add(name, basicListStandIn, {"\\COSTSYS2"});
    }
    for (const char* name : {"SINGNUM", "SINGNAM", "SPRICREQ"}) {
      table.add(name, ingredientListStandIn, {"\\COSTSYS2"});
    }
  }
  table.add("SUBPOP", subPopStandIn, {"\\COSTSYS2"});
  table.add("VIEWBAS", viewStandIn, {"\\COSTSYS2"});
  table.add("PICKBAS", pickSalsaVerde, {"\\COSTSYS2"});
  // A program name used only by the tests, giving the failing sort a way in through the normal
  // start of a program.
  table.add("SBASFAIL", basicListWithFailingSort, {"\\COSTSYS2"});
  return table;
}

// ---------------------------------------------------------------------------------------------
// The paper.

// A printed line built up by columns, as the layouts give them.
struct Cols {
  // The text so far, control bytes included. Since those bytes take no room on paper, the column
  // reached is counted apart from the length of this string.
  std::string text;
  int printed = 0;
  // Adds ESC and one byte without moving the column. The byte is passed as a char so that a mode
  // of 0 survives; in a string literal it would end the text.
  Cols& mode(char m) {
    text += kEsc + std::string(1, m);
    return *this;
  }
  // Columns count from 1. After .at(2, "FECHA: 15-Mar-24") one blank and 16 characters are out, so
  // .at(68, ...) adds 68 - 1 - 17 = 50 blanks. Widths are counted in bytes, so a value must have
  // one byte per printed character.
  Cols& at(int column, const std::string& value) {
    text += sp(column - 1 - printed) + value;
    printed = std::max(printed, column - 1) + static_cast<int>(value.size());
    return *this;
  }
  Cols& raw(const std::string& value) {
    text += value;
    printed += static_cast<int>(value.size());
    return *this;
  }
};

// Every printout of the run, one paper each.
void expectPrintouts(const ScriptedMachine& m, const std::vector<Paper>& papers) {
  // The number of printouts is settled first, since the loop indexes both lists alike. The bytes
  // are compared inside EXPECT_TRUE, so a failure reports the first difference rather than two
  // whole papers with their control bytes.
  const std::vector<std::string> spools = spoolFiles(m);
  ASSERT_EQ(spools.size(), papers.size());
  for (std::size_t i = 0; i < papers.size(); ++i) {
    EXPECT_TRUE(spools[i] == papers[i].bytes) << firstDifference(spools[i], papers[i].bytes);
  }
}

std::string rule(int width) {
  return std::string(static_cast<std::size_t>(width), '\xCD');
}

// The nine lines at the head of a básico page: six of title and three of box. The titleColumn
// values put the last letter of the title at column 76, the end of the rule: "ANALITICO" has 9
// letters and starts at 68, "RESUMEN" has 7 and starts at 70.
std::vector<std::string> basicListHeader(int page, const std::string& group,
                                         const std::string& title, int titleColumn,
                                         const std::vector<std::string>& box) {
  std::vector<std::string> out = {
      kEsc + "\x08 ",
      rule(76) + kEsc + std::string(1, '\0') + " ",
      Cols{}.at(2, "FECHA: 15-Mar-24").at(68, "HOJA:   " + std::to_string(page)).text,
      kEsc + "(" + sp(17) + "BASICOS",
      kEsc + std::string(1, '\0') + sp(29) + "EMPRESA DE PRUEBA",
      Cols{}.at(2, "SISTEMA DE COSTOS").at(25, "GPO: " + group).at(titleColumn, title).text + kEsc +
          "\x04 ",
  };
  // The boxes are written in the source's encoding and turned into the machine's one-byte
  // characters here, as the printouts are compared byte by byte.
  for (const std::string& b : box) out.push_back(dosText(b));
  return out;
}

// Three lines per box, each split over two literals that the compiler joins; a comma belongs after
// the second half only. This box heads the list by SBASING, whose lines lineA() builds.
const std::vector<std::string> kBox1 = {
    "╒═════════╤═════════════════════════════════════════╤════════╤═════╤═════════╤═══════════════"
    "════╤════════════════════════════════╕",
    "│  BASICO │          D E S C R I P C I O N          │ UNIDAD │ GPO │ INSUMOS │   COSTO DIRECT"
    "O   │                                │",
    "└─────────┴─────────────────────────────────────────┴────────┴─────┴─────────┴───────────────"
    "────┴────────────────────────────────┘"};
// The catalogue's box has group before unit and no column for the number of lines, so its rows
// cannot be built with lineA().
const std::vector<std::string> kBox2 = {
    "╒═════════╤═════════════════════════════════════════╤═════╤════════╤════════════════════╤═════"
    "════════════════════════════════════╕",
    "│  BASICO │          D E S C R I P C I O N          │ GPO │ UNIDAD │    COSTO DIRECTO   │     "
    "                                    │",
    "└─────────┴─────────────────────────────────────────┴─────┴────────┴────────────────────┴─────"
    "────────────────────────────────────┘"};
// The analytic box has two number columns because básico rows and their ingredient rows share it:
// the first number starts at column 2, the ingredient's at column 12.
const std::vector<std::string> kBox3 = {
    "╒═════════╤═════════╤═══════════════════════════════════════════╤═╤════════╤════╤════════════"
    "════╤════════════════╤═══════════════╕",
    "│  BASICO │  INSUMO │           D E S C R I P C I O N           │G│ VOLUMEN│UNID│      COSTO "
    "    │      TOTAL     │ COSTO DIRECTO │",
    "└─────────┴─────────┴───────────────────────────────────────────┴─┴────────┴────┴────────────"
    "────┴────────────────┴───────────────┘"};

// Right-aligns the count in four columns: 4 gives three blanks and "4", 14 gives two blanks and
// "14".
std::string total(int count, const std::string& word) {
  std::string n = std::to_string(count);
  return "    TOTAL:  " + sp(4 - static_cast<int>(n.size())) + n + " " + word;
}

// ---------------------------------------------------------------------------------------------
// The básico forms.

struct Cell {
  int row;
  int column;
  std::string text;
};

struct FormCase {
  // Labels the case in failure messages and has no part in the run.
  const char* name;
  const char* program;
  std::string keys;
  std::string handOver;     // the record the list read; empty: no list ran
  std::vector<Cell> cells;  // what stands there at the end
  std::string message;      // row 24 from column 2
};

// The four bytes of a float as they lie in memory, which is how the hand-over record holds its
// record numbers. Comparing them directly leaves no room for rounding.
std::string single(float v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

// Written out by hand rather than through BasicQueryExchange, so that an error in that class's
// layout cannot hide on both sides of the comparison.
std::string basicHandOver(const char* from, const char* to, float fromRecord, float toRecord,
                          const char* group) {
  return std::string(from) + to + single(fromRecord) + single(toRecord) + group;
}

std::string ingredientHandOver(const char* from, const char* to, float fromRecord, float toRecord,
                               int selection, const char* name) {
  return std::string(from) + to + single(fromRecord) + single(toRecord) +
         fixture::int16(static_cast<std::uint16_t>(selection)) + fixture::text(name, 15);
}

// Seven digits end the field as Enter does.
TEST(QueryForms, PromptsAndHandOverRecords) {
  // The blanks after the message are part of the check: 30 columns in all, so remains of the
  // longer prompt that stood on the row would be noticed.
  const std::string invalid = "Invalido..." + sp(19);
  const std::string basicTo =
      "Número de básico hasta donde se quiere la consulta. F8=insertar. F10=mismo.";
  // An empty "Desde" stands for the first slot and an empty "Hasta" for the last slot by capacity,
  // not by file length: the básico forms hand over 4010100 and record 100 although the file ends
  // at record 14. The fields stay blank once the list has returned, but show 4010001 or 4010100
  // while the form is being filled in.
  const std::vector<FormCase> cases = {
      {"all empty",
       "QBASANL",
       "{Enter}{Enter}{Enter}",
       basicHandOver("4010001", "4010100", 1, 100, " "),
       {{7, 14, sp(7)}, {7, 23, sp(38)}, {8, 14, sp(7)}, {8, 23, sp(38)}, {11, 14, " "}},
       "Número de básico desde donde se quiere la consulta. F8=insertar. "},
      // F10 after an empty "Desde" reads the first slot like a typed number: its own name.
      {"F10 after an empty Desde",
       "QBASSUM",
       "{Enter}{F10}",
       "",
       {{7, 14, "4010001"},
        {7, 23, "PRIMERO" + sp(31)},
        {8, 14, "4010001"},
        {8, 23, "SALSAS" + sp(32)}},
       "Grupo para consulta.  Enter=todos. "},
      {"F10, then the list",
       "QBASSUM",
       "{Enter}{F10}{Enter}",
       basicHandOver("4010001", "4010001", 1, 1, " "),
       {},
       ""},
      // One character ends the field: "B" is the group, and Esc at "Desde" ends the form.
      {"B, then Esc",
       "QBASING",
       "{Enter}{Enter}B{Esc}",
       basicHandOver("4010001", "4010100", 1, 100, "B"),
       {},
       ""},
      {"Esc on Grupo",
       "QBASFRM",
       "{Enter}{Enter}{Esc}",
       "",
       {{8, 14, "4010100"}, {8, 23, "ULTIMO" + sp(32)}, {11, 14, " "}},
       basicTo},
      {"Esc on Hasta",
       "QBASFRM",
       "4010002{Esc}",
       "",
       {{7, 14, sp(7)}, {7, 23, sp(38)}},
       "Número de básico desde donde se quiere la consulta. F8=insertar. "},
      {"a category beyond the capacities", "QBASCAT", "4020001", "", {{7, 14, "4020001"}}, invalid},
      {"and the number again",
       "QBASCAT",
       "4020001x",
       "",
       {{7, 14, "4020001"}},
       "Número de básico desde donde se quiere la consulta. F8=insertar. "},
      {"Hasta before Desde",
       "QBASANL",
       "40100044010002",
       "",
       {{7, 14, "4010004"}, {7, 23, "CALDO" + sp(32) + "B"}, {8, 14, "4010002"}},
       invalid},
      {"a typed number shows its description field",
       "QBASANL",
       "4010003",
       "",
       {{7, 14, "4010003"}, {7, 23, "SALSA VERDE" + sp(26) + "a"}},
       basicTo},
      {"F8 takes the picked básico",
       "QBASANL",
       "{F8}{F10}{Enter}",
       basicHandOver("4010003", "4010003", 3, 3, " "),
       {},
       ""},
      {"ingredients: all empty",
       "QINGNUM",
       "{Enter}{Enter}{Enter}",
       ingredientHandOver("1010001", "3010003", 1, 12, 0, "Todos"),
       {{7, 14, sp(7)}, {7, 23, sp(45)}, {11, 14, "  "}},
       "Número de insumo desde donde se quiere la consulta. F8=insertar."},
      {"ingredients: the last slot",
       "QINGNUM",
       "{Enter}{Enter}",
       "",
       {{8, 14, "3010003"}, {8, 23, "ULTIMO" + sp(39)}},
       "(01-18) Consulta únicamente los asignados a la selección.  Enter=todas"},
      {"selection 7",
       "QINGNAM",
       "{Enter}{Enter}7{Enter}",
       ingredientHandOver("1010001", "3010003", 1, 12, 7, "LIMPIEZA"),
       {},
       ""},
      // The groups' box stands while "Invalido..." is shown.
      {"selection 19",
       "QPRICREQ",
       "{Enter}{Enter}19",
       "",
       {{7, 41, "No  Descripción"}, {11, 14, "19"}},
       invalid},
      {"selection 00, then asked again from the text",
       "QINGCAT",
       "{Enter}{Enter}00x",
       "",
       {{7, 41, "No  Descripción"}, {11, 14, "00"}},
       "(01-18) Consulta únicamente los asignados a la selección.  Enter=todas"},
      {"the box goes with the field",
       "QINGCAT",
       "{Enter}{Enter}{Esc}",
       "",
       {{7, 41, sp(15)}, {8, 14, "3010003"}},
       "Número de insumo hasta donde se quiere la consulta  F8=insertar  F10=mismo"},
      {"equipment back to raw material",
       "QINGNUM",
       "30100021010002",
       "",
       {{8, 14, "1010002"}},
       invalid},
      {"raw material to equipment",
       "QINGNUM",
       "10100023010002{Enter}",
       ingredientHandOver("1010002", "3010002", 2, 11, 0, "Todos"),
       {},
       ""},
      // Esc on Selección after an empty Hasta; the shown number is read back as typed.
      {"Esc on Selección, Hasta again",
       "QINGNUM",
       "{Enter}{Enter}5{Esc}{Enter}{Enter}",
       ingredientHandOver("1010001", "3010003", 1, 12, 0, "Todos"),
       {},
       ""},
  };
  for (const FormCase& c : cases) {
    // A new machine for each case, since a run leaves files and screen behind; a SEEN.CST from an
    // earlier case would pass for a hand-over of this one.
    ScriptedMachine m(withStandIns(false));
    buildCompany(m);
    m.run(c.program, c.keys);
    EXPECT_EQ(m.readFile(kSeen), c.handOver) << c.name;
    for (const Cell& cell : c.cells) {
      EXPECT_EQ(cellsUnder(m.machine.screen, cell.row, cell.column, cell.text), cell.text)
          << c.name << " at " << cell.row << "," << cell.column;
    }
    // An empty message means that row 24 is not looked at, not that it has to be blank.
    if (!c.message.empty()) {
      EXPECT_EQ(cellsUnder(m.machine.screen, 24, 2, c.message), c.message) << c.name;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The básico lists on the screen.

std::string basicLine(const char* number, const std::string& name, const char* unit,
                      const char* group, const char* lines, const std::string& cost) {
  // The parts add up to the 76 cells of columns 3 to 78: 7 for the number, 37 for the name, 4 for
  // the unit, 1 for the group, 2 for the count, 15 for the right-aligned cost and 10 blanks
  // between them.
  return std::string(number) + " " + fixture::text(name, 37) + "  " + fixture::text(unit, 4) +
         "  " + group + "   " + lines + "  " + sp(15 - static_cast<int>(cost.size())) + cost;
}

TEST(BasicLists, TheWholeCatalogueOnTheScreen) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeBasicQuery(m, 1, 100, " ");
  // keysExhausted is true when the program was still waiting for a key as the script ran out, so
  // here it says the list stands open. A program that ended by itself gives false.
  ASSERT_TRUE(m.run("SBASING").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 6, 2, 79), "  Básico" + sp(14) + "Descripción" + sp(15) + "Unid " + "Gpo " +
                                       "Insu" + sp(8) + "Costo" + sp(4));
  // The list is in order of names, so ADEREZO comes first though its record is the sixth. The rows
  // compared in full are 8, 9, 15 and 18, clear of the total box, whose top edge is on row 10.
  EXPECT_EQ(cellText(s, 8, 3, 78), basicLine("4010006", "ADEREZO", "LT", "A", " 0", "0.0000"));
  EXPECT_EQ(cellText(s, 9, 3, 78), basicLine("4010004", "CALDO", "LT", "B", "12", "14.8152"));
  EXPECT_EQ(cellText(s, 15, 3, 78), basicLine("4010011", "X4", "PZA", "X", "12", "14.8152"));
  // The last line shown is highlighted; the total box stands over the lines.
  EXPECT_EQ(cellText(s, 18, 3, 78), basicLine("4010014", "Y3", "PZA", "Y", " 3", "3.7038"));
  // 'I' marks the bar and 'H' an ordinary line. Both are checked over the full 76 cells, so a bar
  // that stopped short of the frame would fail.
  EXPECT_EQ(cellColours(s, 18, 3, 78), std::string(76, 'I'));
  EXPECT_EQ(cellColours(s, 17, 3, 78), std::string(76, 'H'));
  EXPECT_EQ(cellText(s, 19, 3, 78), sp(76));
  EXPECT_EQ(cellText(s, 12, 34, 45), "│     11   │");
  EXPECT_EQ(cellText(s, 24, 1, 80),
            "  ↑ ↓ PgDn PgUp=desplazarse  F1=imprimir  F9=receta  F10=total  End=terminar" + sp(4));
  // Columns 30 and 31 hold "F1", columns 43 and 44 hold "F9": the key names stand out from their
  // explanations.
  EXPECT_EQ(cellColours(s, 24, 30, 31), "MM");
  EXPECT_EQ(cellColours(s, 24, 43, 44), "MM");
}

// The line's cost and count: 2.5 of an ingredient at 1.23456 is 2.5 × 1.2346; a free ingredient
// and a quantity of 0 neither cost nor count; group "a" is not "A".
TEST(BasicLists, GroupsAreComparedExactly) {
  struct Case {
    const char* group;
    std::vector<std::string> rows;
  };
  // SALSA VERDE traced: one of 12.4 plus three of 1.2346 is 12.4 + 3.7038 = 16.1038, in 2 counted
  // lines. The 12.4 is the stored analysis price; dividing the purchase price by the factor would
  // have given 16.2038.
  const std::vector<Case> cases = {
      {"A",
       {basicLine("4010006", "ADEREZO", "LT", "A", " 0", "0.0000"),
        basicLine("4010002", "SALSA ROJA", "LT", "A", " 1", "3.0865")}},
      {"a", {basicLine("4010003", "SALSA VERDE", "LT", "a", " 2", "16.1038")}},
  };
  for (const Case& c : cases) {
    ScriptedMachine m(withStandIns(true));
    buildCompany(m);
    writeBasicQuery(m, 1, 100, c.group);
    ASSERT_TRUE(m.run("SBASFRM").keysExhausted);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(cellText(m.machine.screen, 8 + static_cast<int>(i), 3, 78), c.rows[i]) << c.group;
    }
    // The row after the last expected one must be blank, which catches a básico of the other group
    // slipping in. The check stops at column 33 because the total box begins at column 34.
    EXPECT_EQ(cellText(m.machine.screen, 8 + static_cast<int>(c.rows.size()), 3, 33), sp(31));
  }
}

struct MoveCase {
  // Keys pressed once the list is open. The list opens with the bar on its last shown line, not
  // the first, so the moves start from row 21.
  const char* keys;
  int firstShown;  // the básico on row 8
  int barRow;
};

TEST(BasicLists, MovementOverThirty) {
  // Fourteen lines fit on rows 8 to 21. PgDn adds 14 and stops where the last page is full: 1, 15,
  // then 17 instead of 29, as 30 - 14 + 1 = 17. PgUp takes off 14, giving 3, and puts the bar on
  // the top row. Down scrolls by one only when the bar is on the bottom row. Keys the list does
  // not know change nothing.
  const std::vector<MoveCase> cases = {
      {"", 1, 21},
      {"{PgDn}", 15, 21},
      {"{PgDn}{PgDn}", 17, 21},
      {"{PgDn}{PgDn}{PgUp}", 3, 8},
      {"{Down}", 2, 21},
      {"{Enter}{Enter}", 3, 21},
      {"{Up}", 1, 20},
      {"{PgUp}", 1, 8},
      {"{PgUp}{Up}", 1, 8},
      {"{PgUp}{Down}", 1, 9},
      {"{PgDn}{PgDn}{Down}", 17, 21},
      {"x{F2}{Home}", 1, 21},
  };
  for (const MoveCase& c : cases) {
    ScriptedMachine m(withStandIns(true));
    buildWideCompany(m);
    writeBasicQuery(m, 1, 32, " ");
    ASSERT_TRUE(m.run("SBASING", c.keys).keysExhausted);
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, 8, 11, 19), "BASICO " + two(c.firstShown)) << c.keys;
    // Checks the fourteen rows, not just the expected one, so a second bar left behind by a move
    // is found as well.
    for (int row = 8; row <= 21; ++row) {
      EXPECT_EQ(s.attrAt(row, 11), row == c.barRow ? 0x1F : 0x7F) << c.keys << " row " << row;
    }
  }
}

// Down on the last of three does nothing, so the total box of F10 keeps its top edge on row 10.
TEST(BasicLists, DownOnTheLastOfThreeDrawsNothing) {
  ScriptedMachine m(withStandIns(true));
  buildWideCompany(m);
  // Records 2 to 4 are BASICO 01 to 03, which fill rows 8 to 10. Row 10 thus carries both the bar
  // and the top edge of the total box; drawing the line again would write its name field over
  // columns 34 to 45 of that edge.
  writeBasicQuery(m, 2, 4, " ");
  ASSERT_TRUE(m.run("SBASING", "{F10}{Down}").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 10, 11, 19), "BASICO 03");
  EXPECT_EQ(s.attrAt(10, 11), 0x1F);
  EXPECT_EQ(cellText(s, 10, 34, 45), "┌──────────┐");
  EXPECT_EQ(cellText(s, 12, 34, 45), "│      3   │");
  EXPECT_EQ(cellText(s, 11, 3, 20), sp(18));
}

TEST(BasicLists, AnEmptyHandOverFindsNothing) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  // Zero bytes, so not even record 1 can be read in full. The list must take this as a query that
  // finds nothing: a message, one bell and a wait for one key.
  m.writeFile(kBasicHandOver, "");
  ASSERT_TRUE(m.run("SBASCAT").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 24, 1, 26), "  No encontró el básico...");
  EXPECT_EQ(cellColours(m.machine.screen, 24, 1, 80), std::string(80, 'M'));
  EXPECT_EQ(m.bells(), 1u);
  // One key, and the screen is as the program found it.
  ScriptedMachine again(withStandIns(true));
  buildCompany(again);
  again.writeFile(kBasicHandOver, "");
  ASSERT_FALSE(again.run("SBASCAT", "x").keysExhausted);
  // The comparison is with a machine that has run nothing, so the message and the frame must both
  // be gone after the key.
  EXPECT_EQ(again.screen(), ScriptedMachine(withStandIns(true)).screen());
}

// A failed sort: the message and the code over the list, at once, without a key.
TEST(BasicLists, AFailedSortEndsAtOnce) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeBasicQuery(m, 1, 100, " ");
  const RunOutcome outcome = m.run("SBASFAIL");
  EXPECT_FALSE(outcome.keysExhausted);
  const std::string screen = m.screen();
  // The message runs over the end of a screen row after "SUFI", so its two parts are looked for
  // separately. The 3 after the second part is the code failingSort() returned.
  EXPECT_NE(screen.find("*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFI"),
            std::string::npos);
  EXPECT_NE(screen.find("CIENTE 3"), std::string::npos);
  // The corner of the list's frame is still there, which shows that the program ended without
  // restoring the screen beneath the message.
  EXPECT_EQ(cellText(m.machine.screen, 7, 2, 2), "┌");
}

// ---------------------------------------------------------------------------------------------
// The básico printouts.

std::string analyticBasicLine(const std::string& number, const std::string& name,
                              const std::string& group, const std::string& unit, int lines,
                              const std::string& cost) {
  // The count is right-aligned in 5 columns from 111 and the cost in 15 from 117. The two mode
  // changes enclose the line, so the ingredient lines after it print in the closing mode without
  // naming one themselves.
  const std::string count = std::to_string(lines);
  return Cols{}
             .mode('\x14')
             .raw(" " + number)
             .at(13, fixture::text(name, 37))
             .at(67, group)
             .at(78, fixture::text(unit, 4))
             .at(111, sp(5 - static_cast<int>(count.size())) + count)
             .at(117, sp(15 - static_cast<int>(cost.size())) + cost)
             .text +
         kEsc + "\x04";
}

std::string polloLine() {
  // The quantity is 1, so cost and total are the same 1.2346. The lone blank at column 66 is the
  // group cell, which an ingredient leaves empty but which still counts byte for byte.
  return Cols{}
      .at(12, "1-01-0003")
      .at(22, fixture::text("POLLO", 37))
      .at(66, " ")
      .at(68, "  1.0000")
      .at(77, "KG  ")
      .at(82, sp(10) + "1.2346")
      .at(99, sp(10) + "1.2346")
      .text;
}

std::vector<std::string> analyticBlock(const std::string& number, const std::string& name,
                                       const std::string& group, int lines,
                                       const std::string& cost) {
  // A block is the básico, its lines and one blank: 13 lines make 15 printed ones and 12 make 14.
  // The page-break tests rest on these sums.
  std::vector<std::string> out = {analyticBasicLine(number, name, group, "PZA", lines, cost)};
  for (int i = 0; i < lines; ++i) out.push_back(polloLine());
  out.push_back("");
  return out;
}

// Through the form: three básicos of 13 lines fill 45 lines, so the fourth's 12 open page 2.
TEST(BasicListPrintouts, AnalyticTwelveLinesAfterFortyFive) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  // Taken before the run and compared after it: querying and printing must leave the company's own
  // files as they were, byte for byte.
  std::vector<std::string> before;
  for (const char* f : {kIngredients, kBasics, kStock, kGroups}) before.push_back(m.readFile(f));
  ASSERT_TRUE(m.run("QBASANL", "{Enter}{Enter}X{F1}{End}").keysExhausted);

  // Three blocks of 15 fill 45 lines and the fourth would need 14 more, so it moves whole to page
  // 2 rather than being split. Page 2 then holds 14 + 1 + 1 = 16 lines, and it is filled up from
  // 56 where the one-page printouts count from 57.
  Paper paper;
  paper.lines(basicListHeader(1, "X", "ANALITICO", 68, kBox3))
      .lines(analyticBlock("4-01-0008", "X1", "X", 13, "16.0498"))
      .lines(analyticBlock("4-01-0009", "X2", "X", 13, "16.0498"))
      .lines(analyticBlock("4-01-0010", "X3", "X", 13, "16.0498"))
      .line("\f")
      .lines(basicListHeader(2, "X", "ANALITICO", 68, kBox3))
      .lines(analyticBlock("4-01-0011", "X4", "X", 12, "14.8152"))
      .line("")
      .line(total(4, "BASICOS"))
      .fill(56 - 16);
  expectPrintouts(m, {paper});
  // The form again, from an empty "Desde"; nothing of the company changed.
  EXPECT_EQ(cellText(m.machine.screen, 24, 2, 10), "Número de");
  EXPECT_EQ(cellText(m.machine.screen, 11, 14, 14), " ");
  std::size_t i = 0;
  for (const char* f : {kIngredients, kBasics, kStock, kGroups}) {
    EXPECT_EQ(m.readFile(f), before[i++]) << f;
  }
  // The line index holds the last básico's lines.
  EXPECT_EQ(m.readFile("C:\\POS\\074001.CST").size(), 12u * 70u);
}

TEST(BasicListPrintouts, AnalyticThreeLinesAfterFortyStay) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeBasicQuery(m, 1, 100, "Y");
  ASSERT_TRUE(m.run("SBASANL", "{F1}").keysExhausted);
  Paper paper;
  // Two blocks of 20 lines leave room for the last block of 5, so there is no form feed. With the
  // blank and the total that makes 47 lines.
  paper.lines(basicListHeader(1, "Y", "ANALITICO", 68, kBox3))
      .lines(analyticBlock("4-01-0012", "Y1", "Y", 18, "22.2228"))
      .lines(analyticBlock("4-01-0013", "Y2", "Y", 18, "22.2228"))
      .lines(analyticBlock("4-01-0014", "Y3", "Y", 3, "3.7038"))
      .line("")
      .line(total(3, "BASICOS"))
      .fill(57 - 47);
  expectPrintouts(m, {paper});
}

std::string lineA(const std::string& number, const std::string& name, const std::string& unit,
                  const std::string& group, const std::string& lines, const std::string& cost) {
  // Unlike analyticBasicLine() this sets the mode once and does not close it. The count arrives
  // already padded to two characters; the cost is right-aligned in 18 from column 81.
  return Cols{}
      .mode('\x04')
      .at(3, number)
      .at(14, fixture::text(name, 37))
      .at(57, fixture::text(unit, 4))
      .at(66, group)
      .at(73, lines)
      .at(81, sp(18 - static_cast<int>(cost.size())) + cost)
      .text;
}

// F1 on the second page of thirty prints records 15 to 28, page 1 without a form feed.
TEST(BasicListPrintouts, TheSecondPageOfThirty) {
  ScriptedMachine m(withStandIns(true));
  buildWideCompany(m);
  writeBasicQuery(m, 1, 32, " ");
  // F1 prints the fourteen lines on the screen, not the whole list, and numbers the paper from
  // page 1 wherever the screen stands in the list.
  ASSERT_TRUE(m.run("SBASING", "{PgDn}{F1}").keysExhausted);
  Paper paper;
  paper.lines(basicListHeader(1, " ", "BASICOS POR INSUMO", 59, kBox1));
  for (int n = 15; n <= 28; ++n) {
    // The first category ends with BASICO 15 at slot 16. From 16 on the slot is n - 14, so BASICO
    // 16 is 4-02-0002.
    const std::string number = n <= 15 ? "4-01-00" + two(n + 1) : "4-02-00" + two(n - 14);
    paper.line(lineA(number, "BASICO " + two(n), "KG", "A", " 1", "10.0000"));
  }
  paper.line("").line(total(14, "BASICOS")).fill(57 - 16);
  expectPrintouts(m, {paper});
}

TEST(BasicListPrintouts, TheCatalogueListsLineB) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeBasicQuery(m, 1, 100, "A");
  // The list stays open after printing, so the second F1 prints the same page again. Group "A"
  // leaves out SALSA VERDE, whose group is "a".
  ASSERT_TRUE(m.run("SBASCAT", "{F1}{F1}").keysExhausted);
  Paper paper;
  paper.lines(basicListHeader(1, "A", "RESUMEN", 70, kBox2));
  for (const auto& [number, name, cost] :
       {std::tuple{"4-01-0006", "ADEREZO", "0.0000"}, {"4-01-0002", "SALSA ROJA", "3.0865"}}) {
    paper.line(Cols{}
                   .mode('\x04')
                   .at(3, number)
                   .at(14, fixture::text(name, 37))
                   .at(57, "A")
                   .at(63, "LT  ")
                   .at(71, sp(18 - static_cast<int>(std::string(cost).size())) + cost)
                   .text);
  }
  paper.line("").line(total(2, "BASICOS")).fill(57 - 4);
  // Each F1 is a printout of its own.
  expectPrintouts(m, {paper, paper});
}

// Screens the same cell for cell: after F1 and F9 the list, after End the form.
bool sameScreens(const Screen& a, const Screen& b) {
  // Characters and attributes are both compared over the full 25 by 80 cells, as a colour left
  // behind would not show in the text alone.
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      if (a.charAt(r, c) != b.charAt(r, c) || a.attrAt(r, c) != b.attrAt(r, c)) return false;
    }
  }
  return true;
}

TEST(BasicListPrintouts, EndAfterPrintAndViewRestoresTheForm) {
  const std::string query = "{Enter}{Enter}{Enter}";
  ScriptedMachine list(withStandIns(true));
  buildCompany(list);
  ASSERT_TRUE(list.run("QBASING", query).keysExhausted);
  ScriptedMachine printedAndViewed(withStandIns(true));
  buildCompany(printedAndViewed);
  ASSERT_TRUE(printedAndViewed.run("QBASING", query + "{F1}{F9}").keysExhausted);
  EXPECT_TRUE(sameScreens(list.machine.screen, printedAndViewed.machine.screen));

  // The view was handed the highlighted básico, its cost 0.
  std::string capacities;
  // The same twelve capacities as in buildCompany(), as 16-bit numbers. The two lists have to be
  // changed together.
  for (int v : {1, 6, 1, 3, 1, 3, 1, 100, 1, 2, 1, 2}) {
    capacities += fixture::int16(static_cast<std::uint16_t>(v));
  }
  // The bar starts on the last line, Y3, so F9 without a move hands over that básico. The cost
  // goes as eight zero bytes although the list shows 3.7038.
  EXPECT_EQ(printedAndViewed.readFile("C:\\POS\\BASFFF.CST"), "4010014" + fixture::text("Y3", 37) +
                                                                  "Y" + "PZA " + fixture::zeros(8) +
                                                                  "C:INS001.CST" + capacities);

  ScriptedMachine ended(withStandIns(true));
  buildCompany(ended);
  ASSERT_TRUE(ended.run("QBASING", query + "{F1}{F9}{End}").keysExhausted);
  ScriptedMachine withoutList(withStandIns(false));
  buildCompany(withoutList);
  ASSERT_TRUE(withoutList.run("QBASING", query).keysExhausted);
  EXPECT_TRUE(sameScreens(ended.machine.screen, withoutList.machine.screen));
}

// ---------------------------------------------------------------------------------------------
// The ingredient lists.

std::string ingredientRow(const std::string& number, const std::string& name,
                          const std::string& price, const std::string& unit,
                          const std::string& factor, const std::string& purchase,
                          const std::string& purchaseUnit, const std::string& date) {
  // Price, factor and purchase price arrive padded to 11, 10 and 10 cells, their closing blank
  // included, so that the row comes to the 76 cells of columns 3 to 78.
  return number + " " + fixture::text(name, 20) + " " + price + fixture::text(unit, 4) + " " +
         factor + purchase + fixture::text(purchaseUnit, 4) + " " + date;
}

TEST(IngredientLists, TheScreenAndItsLimits) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeIngredientQuery(m, 1, 12, 0, "Todos");
  ASSERT_TRUE(m.run("SINGNUM").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 6, 2, 79), "  Insumo" + sp(5) + "Descripción" + sp(6) + "P.análisis " +
                                       "Unid" + sp(3) + "Factor" + sp(3) + "P.compra " + "Unid" +
                                       sp(2) + "Fecha" + sp(1));
  // Purchase price over the factor, never the stored price; a factor of 0 shown as 1.
  EXPECT_EQ(cellText(s, 8, 3, 78), ingredientRow("1010002", "RES MOLIDA", "   12.5000 ", "KG",
                                                 "    8.000 ", "   100.00 ", "CAJA", "240315"));
  // Under the total box's columns 34 to 45.
  const std::string sal =
      ingredientRow("1010005", "SAL", sp(11), "GR", "    1.000 ", sp(10), "BOLS", "240230");
  // The row is checked on both sides of the box: 31 cells for columns 3 to 33, then from offset
  // 43, which is column 46. The purchase price of 1,000,000 does not fit its screen cell and
  // leaves it blank, while the printout shows it in full.
  EXPECT_EQ(cellText(s, 10, 3, 33), sal.substr(0, 31));
  EXPECT_EQ(cellText(s, 10, 46, 78), sal.substr(43));
  EXPECT_EQ(cellText(s, 15, 3, 33), "3010003 ESTUFA" + sp(17));
  EXPECT_EQ(cellColours(s, 15, 3, 78), std::string(76, 'I'));
  EXPECT_EQ(cellText(s, 16, 3, 78), sp(76));
  EXPECT_EQ(cellText(s, 12, 34, 45), "│      8   │");
  EXPECT_EQ(cellText(s, 24, 1, 80),
            "  ↑ ↓ PgDn PgUp=desplazarse    F1=imprimir    F10=total    End=terminar" + sp(9));
}

TEST(IngredientLists, SelectionAndNameOrder) {
  struct Case {
    const char* program;
    int selection;
    std::vector<std::string> shown;  // columns 3-9 of rows 8 on
  };
  // Selection 5 gives the same three ingredients twice, first by number, then by name as COCINERO,
  // HORNO, RES MOLIDA.
  const std::vector<Case> cases = {
      {"SINGNUM", 5, {"1010002", "2010002", "3010002"}},
      {"SINGNAM", 5, {"2010002", "3010002", "1010002"}},
      {"SPRICREQ", 7, {"3010003"}},
      // Beyond the twenty groups no flag is read: nothing is kept.
      {"SINGNAM", 21, {}},
      {"SINGNAM", -3, {}},
  };
  for (const Case& c : cases) {
    ScriptedMachine m(withStandIns(true));
    buildCompany(m);
    writeIngredientQuery(m, 1, 12, c.selection, "CARNICERIA");
    ASSERT_TRUE(m.run(c.program).keysExhausted);
    if (c.shown.empty()) {
      EXPECT_EQ(cellText(m.machine.screen, 24, 2, 26), " No encontró el insumo...") << c.program;
      continue;
    }
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(cellText(m.machine.screen, 8 + static_cast<int>(i), 3, 9), c.shown[i])
          << c.program << " " << c.selection;
    }
  }
}

std::vector<std::string> listingHeader(int page, const std::string& kind, bool priceRequest) {
  // The price request is one column wider, and the company name moves with it: (76 - 17) / 2 gives
  // 29 blanks and (77 - 17) / 2 gives 30. Both headers show selection 0, so they fit unfiltered
  // lists only.
  const int width = priceRequest ? 77 : 76;
  std::vector<std::string> out = {
      kEsc + "\x08 ",
      rule(width) + kEsc + std::string(1, '\0') + " ",
      Cols{}.at(2, "FECHA: 15-Mar-24").at(68, "HOJA:   " + std::to_string(page)).text,
      kEsc + "(" + (priceRequest ? sp(11) + "SOLICITUD DE PRECIOS" : sp(17) + "INSUMOS"),
      kEsc + std::string(1, '\0') + sp(priceRequest ? 30 : 29) + "EMPRESA DE PRUEBA",
      Cols{}.at(2, "SISTEMA DE COSTOS")
              .at(priceRequest ? 32 : 31, "S: 0 " + fixture::text("Todos", 15))
              .at(64, kind)
              .text +
          kEsc + (priceRequest ? std::string(1, '\0') : "\x04") + " ",
  };
  const std::vector<std::string> analytic = {
      "╒══════════╤══════════════════════════════════════════════╤════════════════════╤════╤═════"
      "══════╤══════════════════╤════╤═════════╕",
      "│  INSUMO  │            D E S C R I P C I O N             │ PRECIO DE ANALISIS │UNID│   FA"
      "CTOR  │ PRECIO DE COMPRA │UNID│  FECHA  │",
      "└──────────┴──────────────────────────────────────────────┴────────────────────┴────┴─────"
      "──────┴──────────────────┴────┴─────────┘"};
  const std::vector<std::string> request = {
      "╒══════════╤════════════════════════════════════════╤══════════════════╤════╕",
      "│  INSUMO  │         D E S C R I P C I O N          │  PRECIO COTIZADO │UNID│",
      "└──────────┴────────────────────────────────────────┴──────────────────┴────┘"};
  for (const std::string& b : priceRequest ? request : analytic) out.push_back(dosText(b));
  return out;
}

std::string analyticIngredient(const std::string& number, const std::string& name,
                               const std::string& price, const std::string& unit,
                               const std::string& factor, const std::string& purchase,
                               const std::string& purchaseUnit, const std::string& date) {
  // The name has 45 columns here against 20 on the screen, and the price columns take 15
  // characters, enough for the 1,000,000.0000 that the screen cannot show.
  return Cols{}
      .mode('\x04')
      .at(3, number)
      .at(14, fixture::text(name, 45))
      .at(65, sp(15 - static_cast<int>(price.size())) + price)
      .at(82, fixture::text(unit, 4))
      .at(87, sp(10 - static_cast<int>(factor.size())) + factor)
      .at(101, sp(15 - static_cast<int>(purchase.size())) + purchase)
      .at(118, fixture::text(purchaseUnit, 4))
      .at(123, date)
      .text;
}

TEST(IngredientListPrintouts, TheAnalyticPageAndItsMasks) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeIngredientQuery(m, 1, 12, 0, "Todos");
  ASSERT_TRUE(m.run("SINGNUM", "{F1}").keysExhausted);
  Paper paper;
  // The heading names raw material although labour and equipment follow, since it goes by the
  // first line of the page. ACEITE shows 25 / 1000 = 0.0250 and a blank date, its month being 13.
  paper.lines(listingHeader(1, "MATERIA PRIMA", false))
      .line(analyticIngredient("1-01-0002", "RES MOLIDA", "12.5000", "KG", "8.000", "100.00",
                               "CAJA", "15-Mar-24"))
      .line(analyticIngredient("1-01-0003", "POLLO", "1.2346", "KG", "1.000", "1.23", "KG",
                               "01-Ene-24"))
      .line(analyticIngredient("1-01-0005", "SAL", "1,000,000.0000", "GR", "1.000", "1,000,000.00",
                               "BOLS", "30-Feb-24"))
      .line(analyticIngredient("1-01-0006", "ACEITE", "0.0250", "ML", "1000.000", "25.00", "LT",
                               sp(8)))
      .line(analyticIngredient("2-01-0002", "COCINERO", "40.0000", "HORA", "1.000", "40.00", "HORA",
                               "01-Feb-24"))
      .line(analyticIngredient("2-01-0003", "AYUDANTE", "20.0000", "HORA", "1.000", "20.00", "HORA",
                               "01-Feb-24"))
      .line(analyticIngredient("3-01-0002", "HORNO", "12.5000", "HORA", "1.000", "12.50", "HORA",
                               "31-Dic-23"))
      .line(analyticIngredient("3-01-0003", "ESTUFA", "4.0000", "HORA", "2.000", "8.00", "HORA",
                               "15-Ene-24"))
      .line("")
      .line(total(8, "INSUMOS"))
      .fill(57 - 10);
  expectPrintouts(m, {paper});
}

TEST(IngredientListPrintouts, ThePriceRequestPage) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  writeIngredientQuery(m, 1, 12, 0, "Todos");
  ASSERT_TRUE(m.run("SPRICREQ", "{F1}").keysExhausted);
  Paper paper;
  paper.lines(listingHeader(1, "MATERIA PRIMA", true));
  // In order of names, with the purchase unit and not the analysis unit: ACEITE is asked for in LT
  // and RES MOLIDA in CAJA. The price column is a line of 18 underscores to be filled in by hand.
  for (const auto& [number, name, unit] : {std::tuple{"1-01-0006", "ACEITE", "LT  "},
                                           {"2-01-0003", "AYUDANTE", "HORA"},
                                           {"2-01-0002", "COCINERO", "HORA"},
                                           {"3-01-0003", "ESTUFA", "HORA"},
                                           {"3-01-0002", "HORNO", "HORA"},
                                           {"1-01-0003", "POLLO", "KG  "},
                                           {"1-01-0002", "RES MOLIDA", "CAJA"},
                                           {"1-01-0005", "SAL", "BOLS"}}) {
    paper.line(Cols{}
                   .mode('\0')
                   .at(3, number)
                   .at(14, fixture::text(name, 40))
                   .at(55, std::string(18, '_'))
                   .at(74, unit)
                   .text);
  }
  paper.line("").line(total(8, "INSUMOS")).fill(57 - 10);
  expectPrintouts(m, {paper});
}

// The second page of thirty: records 15 to 28, headed by the kind of record 15.
TEST(IngredientListPrintouts, TheSecondPageOfThirty) {
  ScriptedMachine m(withStandIns(true));
  buildWideCompany(m);
  writeIngredientQuery(m, 1, 33, 0, "Todos");
  ASSERT_TRUE(m.run("SINGNUM", "{PgDn}{F1}").keysExhausted);
  Paper paper;
  // The kind takes 13 characters, as long as "MATERIA PRIMA", hence the blank at the end of this
  // one.
  paper.lines(listingHeader(1, "MANO DE OBRA ", false));
  for (int n = 15; n <= 28; ++n) {
    // Labour covers items 15 to 24, at slots 2 to 11, and equipment starts at 25: 25 - 23 = 2
    // gives 3-01-0002.
    const std::string number = n <= 24 ? "2-01-00" + two(n - 13) : "3-01-00" + two(n - 23);
    paper.line(analyticIngredient(number, "INSUMO " + two(n), "10.0000", "KG", "1.000", "10.00",
                                  "KG", sp(8)));
  }
  paper.line("").line(total(14, "INSUMOS")).fill(57 - 16);
  expectPrintouts(m, {paper});
}

// Hand-over records of any bytes and prices that are no numbers: no crash, values compared as
// they are, numbers too wide shown in their overflow form inside their cells.
TEST(IngredientLists, BadNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float from, to;
    int selection;
    bool found;
  };
  // Bounds of NaN find records, because a comparison with NaN is false and so shuts none out. 1e30
  // as lower bound lies above the last record. In the last case the range takes in the whole file,
  // but selection 300 has no flag to match.
  for (const Case& c : {Case{nan, nan, 0, true}, Case{-inf, inf, 0, true},
                        Case{1e30f, 1e30f, 0, false}, Case{-5, 1e30f, 300, false}}) {
    ScriptedMachine m(withStandIns(true));
    buildCompany(m);
    std::string bytes = m.readFile(kIngredients);
    // Ingredient records are 123 bytes long, so offset 123 is the second one, 1010002. Its price
    // becomes NaN over a huge negative factor, and the list has to carry it through the sort, the
    // screen and the paper.
    IngredientRecord odd(bytes.substr(123, 123));
    odd.setPurchasePrice(std::numeric_limits<double>::quiet_NaN());
    odd.setConversionFactor(-1e300);
    bytes.replace(123, 123, odd.bytes());
    m.writeFile(kIngredients, bytes);
    writeIngredientQuery(m, c.from, c.to, c.selection, "Todos");
    // F1 prints the odd line too; an empty list waits for its one key.
    ASSERT_TRUE(m.run("SINGNAM", c.found ? "{F1}" : "").keysExhausted);
    const bool found = cellText(m.machine.screen, 24, 2, 4) != " No";
    EXPECT_EQ(found, c.found) << c.from << " " << c.selection;
  }
}

// Both forms read their own access record in the box routines' key box; a key not typed ends
// the form with the session flag set.
TEST(QueryForms, EachFamilyHasItsAccessRecord) {
  struct Case {
    const char* program;
    int record;
    bool refused;
  };
  // The básico form answers to record 18 and the ingredient form to 17. The two cases that are let
  // in differ: QBASCAT finds a file that ends before its record, QINGCAT finds its record with a
  // blank key.
  for (const Case& c : {Case{"QBASCAT", 18, true}, Case{"QINGCAT", 17, true},
                        Case{"QBASCAT", 17, false}, Case{"QINGCAT", 18, false}}) {
    ScriptedMachine m(withStandIns(false));
    buildCompany(m);
    std::string keys;
    for (int r = 1; r <= c.record; ++r) {
      MenuAccessKey k;
      k.setKeyStatus(kStatusInUse);
      // The records before the last are in use but have blank keys, so a form that read the wrong
      // record would ask for nothing and the refusal would not come.
      k.setAccessKey(r == c.record ? "ABCDE" : "     ");
      keys += k.bytes();
    }
    m.writeFile("C:\\POS\\PSWACC.CST", keys);
    // Five wrong characters fill the key box and end a form that asks for a key. A form that does
    // not ask takes them as the start of an item number and goes on waiting.
    const RunOutcome outcome = m.run(c.program, "XXXXX");
    EXPECT_EQ(outcome.keysExhausted, !c.refused) << c.program << " " << c.record;
    EXPECT_EQ(m.readFile("C:\\POS\\SISTEMA.CST"), c.refused ? "1" : "") << c.program;
  }
}

// Quantities that are no numbers or too wide: the cost shows in its overflow form inside its
// cell and prints whole.
TEST(BasicLists, BadQuantities) {
  ScriptedMachine m(withStandIns(true));
  buildCompany(m);
  std::string bytes = m.readFile(kBasics);
  // Básico records are 270 bytes long: offset 270 is 4010002 and offset 540 is 4010003. The first
  // mixes NaN, a huge quantity and minus infinity in one sum.
  BasicRecord odd(bytes.substr(270, 270));
  odd.setComponent(1, {"1010003", std::numeric_limits<float>::quiet_NaN()});
  odd.setComponent(2, {"1010003", 1e30f});
  odd.setComponent(3, {"1010003", -std::numeric_limits<float>::infinity()});
  bytes.replace(270, 270, odd.bytes());
  BasicRecord huge(bytes.substr(540, 270));
  // 3e38 still fits a single, whose limit is about 3.4e38, but multiplied by 1.2346 it comes to
  // some 3.7e38, beyond that range.
  huge.setComponent(1, {"1010003", 3e38f});
  bytes.replace(540, 270, huge.bytes());
  m.writeFile(kBasics, bytes);
  writeBasicQuery(m, 1, 100, " ");
  ASSERT_TRUE(m.run("SBASANL", "{F1}").keysExhausted);
  // The cost column ends at 78, before the box edge.
  EXPECT_EQ(cellText(m.machine.screen, 9, 79, 79), "│");
  // Checks that the page was printed once; the bytes of the overflowing numbers are not compared.
  EXPECT_EQ(spoolFiles(m).size(), 1u);
}

}  // namespace
}  // namespace costos
