// The three catalogue exports: each whole file against one written by hand, the catalogues left
// as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/selection_group_record.h"
#include "datafiles/session_params.h"
#include "datafiles/stock_item_record.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

// The session the three exports start from. The twelve capacities come as pairs of categories and
// items: raw material 1 × 5, labour 1 × 2, equipment 1 × 2, básicos 1 × 4, recipes 1 × 2,
// superbásicos 1 × 3. They must agree with the record counts Company writes, since a record's
// place in its file follows from them. `drive` must not be empty: its first letter tells the
// session where the company's files lie.
SessionParams exportSession(std::string_view drive) {
  SessionParams s;
  s.setCompanyRecord(1);
  s.setCompanyNameLength(7);
  s.raw.setText(7, 35, "EMPRESA");
  s.setCapacities({1, 5, 1, 2, 1, 2, 1, 4, 1, 2, 1, 3});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  testing::setSessionFiles(s, drive[0]);
  s.setColorSet("0700150114010701");
  return s;
}

// An ingredient in use whose purchase price is ten times its analysis price, in step with the
// conversion factor of 10: 0.5 gives 5, 2.5 gives 25.
IngredientRecord ingredient(std::string_view number, std::string_view name, double price,
                            std::string_view date) {
  IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setPurchaseUnit("BULT");
  // The literal stands in for 1.23456 * 10, because the rounded product need not be the double
  // nearest to 12.3456, and the expected row spells out exactly 12.3456.
  r.setPurchasePrice(price == 1.23456 ? 12.3456 : price * 10);
  r.setAnalysisUnit("KG");
  r.setAnalysisPrice(price);
  r.setConversionFactor(10);
  r.setLastPurchaseDate(date);
  return r;
}

// Components are numbered from 1, so slots[0] goes to component 1; the slots past the end of the
// vector stay as makeFreeSlot left them.
BasicRecord composition(std::string_view number, std::string_view name, std::string_view group,
                        const std::vector<ComponentSlot>& slots) {
  BasicRecord r = makeFreeSlot<BasicRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setGroup(group);
  r.setAnalysisUnit("KG");
  for (std::size_t i = 0; i < slots.size(); ++i) r.setComponent(static_cast<int>(i + 1), slots[i]);
  return r;
}

// Raw material 1 × 5: the title ALIMENTOS (selection 2), HARINA (1.23456, selection 2, bought
// 5 March 1996), "SAL "FINA"" (0.5, a bad date), a free slot, AZUCAR (no date, selection 3);
// labour 1 × 2 and equipment 1 × 2 with their titles free. Básicos 1 × 4: the title
// GUARNICIONES in group A, MASA (2 × HARINA + 3 × SAL = 3.9692, group A), RARO (a zero line, a
// free ingredient, a line after a blank slot; group B), a free slot. Superbásicos 1 × 3: the
// title, PLATO (1 × MASA + 2 × SAL, a free básico), a free slot.
struct Company {
  ScriptedMachine m;
  std::string drive;
  std::string ingredients, basics, supers;

  // The session file goes to C:\POS whatever the drive; the catalogues, stock and selection files
  // go to the root of `drive`.
  explicit Company(std::string drive = "C") : drive(drive) {
    m.writeFile("C:\\POS\\ARCCST.CST", exportSession(drive).bytes());
    const std::vector<IngredientRecord> ins = {
        makeCategoryHeader<IngredientRecord>("1010001", "ALIMENTOS"),
        ingredient("1010002", "HARINA", 1.23456, "960305"),
        ingredient("1010003", "SAL \"FINA\"", 0.5, "961399"),
        makeFreeSlot<IngredientRecord>("1010004"),
        ingredient("1010005", dosText("PIÑA"), 2, "      "),
        makeFreeSlot<IngredientRecord>("2010001"),
        ingredient("2010002", "COCINERO", 10, "240101"),
        makeFreeSlot<IngredientRecord>("3010001"),
        ingredient("3010002", "HORNO", 2.5, "240101"),
    };
    // Records are written in the order of the list, so position is identity: five of raw material,
    // two of labour, two of equipment, nine in all.
    for (const IngredientRecord& r : ins) ingredients += r.bytes();
    BasicRecord title = makeCategoryHeader<BasicRecord>("4010001", "GUARNICIONES");
    title.setGroup("A");
    basics = title.bytes() +
             composition("4010002", "MASA", "A", {{"1010002", 2}, {"1010003", 3}}).bytes() +
             composition("4010003", "RARO", "B", {{"1010002", 0}, {"1010004", 5}}).bytes() +
             makeFreeSlot<BasicRecord>("4010004").bytes();
    // RARO's fourth slot after a blank third one counts nothing.
    basics.replace(270 * 2 + 50 + 33, 7, "1010005");
    supers = makeCategoryHeader<BasicRecord>("5010001", "PLATOS").bytes() +
             composition("5010002", "PLATO", " ", {{"4010002", 1}, {"1010003", 2}, {"4010004", 4}})
                 .bytes() +
             makeFreeSlot<BasicRecord>("5010003").bytes();
    m.writeFile(drive + ":INS001.CST", ingredients);
    m.writeFile(drive + ":BAS001.CST", basics);
    m.writeFile(drive + ":SPB001.CST", supers);
    std::string stock;
    // One stock record beside each of the nine ingredients. The position of the "1" is the
    // selection: " 1" puts ALIMENTOS and HARINA in selection 2, "  1" puts record 5 in selection
    // 3.
    for (const char* flags : {" 1", " 1", "  ", "  ", "  1", "", "", "", ""}) {
      StockItemRecord r;
      r.setSelectionFlags(flags);
      stock += r.bytes();
    }
    m.writeFile(drive + ":EXI001.STK", stock);
    std::string groups;
    // Record 12 alone has a name, so HARINAS shown beside a typed 2 proves that the name of
    // selection 2 is read from record 12 and not from record 2.
    for (int g = 1; g <= 30; ++g) {
      SelectionGroupRecord r = SelectionGroupRecord::newSlot();
      if (g == 12) r.setGroupName("HARINAS");
      groups += r.bytes();
    }
    m.writeFile(drive + ":SUB001.STK", groups);
  }

  // The export lands in C:\POS even when the catalogues are on another drive.
  std::string csv(std::string_view stem) const {
    return m.readFile("C:\\POS\\" + std::string(stem) + "001.CSV");
  }
  void expectCataloguesUnchanged() const {
    EXPECT_EQ(m.readFile(drive + ":INS001.CST"), ingredients);
    EXPECT_EQ(m.readFile(drive + ":BAS001.CST"), basics);
    EXPECT_EQ(m.readFile(drive + ":SPB001.CST"), supers);
  }
};

// `text` must not be longer than `width`: the subtraction is unsigned and would wrap. Doubled
// quotes count as bytes, so a field of 45 with two inner quotes needs a width of 47.
std::string q(std::string_view text, std::size_t width) {
  return "\"" + std::string(text) + std::string(width - text.size(), ' ') + "\"";
}

// The last row ends in CR LF like the others.
std::string rows(std::string_view header, const std::vector<std::string>& lines) {
  std::string out(header);
  out += "\r\n";
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

constexpr std::string_view kIngredientHeader =
    "\"INSUMO\",\"DESCRIPCION\",\"P_ANALISIS\",\"U_ANALISIS\",\"F_CONVERSION\",\"P_COMPRA\","
    "\"U_COMPRA\",\"FECHA\"";
// A heading row has eight fields too: a blank number, the title and these six. The strings below
// are initialised in the order they are written, so this one must stay above kAlimentos.
const std::string kSixBlanks = ",\" \",\" \",\" \",\" \",\" \",\" \"";
const std::string kAlimentos = "\" \"," + q("ALIMENTOS", 45) + kSixBlanks;
const std::string kHarina =
    "\"1-01-0002\"," + q("HARINA", 45) + ",1.23456,\"KG  \",10,12.3456,\"BULT\",\"05-Mar-96\"";
// The stored date 961399 has month 13 and day 99, so the field comes out as eight blanks, the
// width of a printed date.
const std::string kSal =
    "\"1-01-0003\"," + q("SAL \"\"FINA\"\"", 47) + ",0.5,\"KG  \",10,5,\"BULT\",\"        \"";
// The row of record 5, PIÑA, with Ñ as the single byte A5 of code page 437. The A after it is
// written \x41 because a plain A is a hex digit and would be read as part of the escape. Four
// bytes and 41 blanks make 45.
const std::string kAzucar = "\"1-01-0005\",\"PI\xA5\x41" + std::string(41, ' ') +
                            "\",2,\"KG  \",10,20,\"BULT\",\"        \"";
const std::string kCocinero =
    "\"2-01-0002\"," + q("COCINERO", 45) + ",10,\"KG  \",10,100,\"BULT\",\"01-Ene-24\"";
const std::string kHorno =
    "\"3-01-0002\"," + q("HORNO", 45) + ",2.5,\"KG  \",10,25,\"BULT\",\"01-Ene-24\"";

// Two Enters accept the offered range, or two full numbers fill both fields without Enter; then
// come the selection, 1 to write and a blank to leave the closing message. That the final Esc ends
// the program before the keys run out shows the dialogue went as scripted.
TEST(CsvIng, EveryIngredientOfTheThreeKindsOrOneSelection) {
  struct Case {
    std::string keys;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"{Enter}{Enter}{Enter}1 ", {kAlimentos, kHarina, kSal, kAzucar, kCocinero, kHorno}},
      // Selection 2: the title's own flag lets its heading through.
      {"{Enter}{Enter}2{Enter}1 ", {kAlimentos, kHarina}},
      // Selection 3: AZUCAR without the heading of its category.
      {"{Enter}{Enter}3{Enter}1 ", {kAzucar}},
      {"10100031010005{Enter}1 ", {kSal, kAzucar}},
  };
  for (const Case& c : cases) {
    Company co;
    ASSERT_FALSE(co.m.run("CSVING", c.keys + "{Esc}").keysExhausted) << c.keys;
    EXPECT_EQ(co.csv("INS"), rows(kIngredientHeader, c.lines)) << c.keys;
    co.expectCataloguesUnchanged();
  }
}

// Groups run from 1 to 20. Two digits complete the field, so 21 is refused and 20 accepted without
// Enter, while a single 0 needs it.
TEST(CsvIng, TheSelectionFieldRefusesWhatNoGroupIs) {
  for (const char* typed : {"0{Enter}", "21"}) {
    Company co;
    co.m.run("CSVING", std::string("{Enter}{Enter}") + typed);
    EXPECT_EQ(co.m.row(23).substr(1, 11), "Invalido...") << typed;
  }
  Company named;
  named.m.run("CSVING", "{Enter}{Enter}2{Enter}");
  EXPECT_EQ(testing::cellText(named.m.machine.screen, 11, 16, 29), " 2  HARINAS   ");
  Company twenty;
  twenty.m.run("CSVING", "{Enter}{Enter}20");
  EXPECT_EQ(testing::cellText(twenty.m.machine.screen, 11, 16, 17), "20") << "19 and 20 are groups";
}

constexpr std::string_view kBasicHeader =
    "\"BASICO\",\"DESCRIPCION\",\"UNIDAD\",\"GRUPO\",\"COSTO\"";
const std::string kThreeBlanks = ",\" \",\" \",\" \"";

TEST(CsvBas, CostsFromTheSlotsAndTheGroupBeforeTheTitle) {
  const std::string guarniciones = "\" \"," + q("GUARNICIONES", 37).insert(38, "A") + kThreeBlanks;
  // The ingredient price is rounded to four places before it is multiplied: 2 × 1.2346 + 3 × 0.5 =
  // 3.9692. Unrounded, 2 × 1.23456 + 1.5 = 3.96912 would give 3.9691.
  const std::string masa = "\"4-01-0002\"," + q("MASA", 37) + ",\"KG  \",\"A\",3.9692";
  const std::string raro = "\"4-01-0003\"," + q("RARO", 37) + ",\"KG  \",\"B\",0";
  struct Case {
    std::string keys;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"{Enter}{Enter}{Enter}1 ", {guarniciones, masa, raro}},
      {"{Enter}{Enter}A1 ", {guarniciones, masa}},
      // The title is of group A: with group B no heading row.
      {"{Enter}{Enter}B1 ", {raro}},
  };
  for (const Case& c : cases) {
    Company co;
    ASSERT_FALSE(co.m.run("CSVBAS", c.keys + "{Esc}").keysExhausted) << c.keys;
    EXPECT_EQ(co.csv("BAS"), rows(kBasicHeader, c.lines)) << c.keys;
    co.expectCataloguesUnchanged();
  }
}

// PLATO takes MASA's computed cost: 1 × 3.9692 + 2 × 0.5 = 4.9692, and the free 4010004 adds
// nothing despite its quantity of 4. Drive D also shows that the catalogues are read from the
// session's drive.
TEST(CsvSup, ABasicoLineAddsItsCostAndAFreeOneNothing) {
  Company co("D");
  ASSERT_FALSE(co.m.run("CSVSUP", "{Enter}{Enter}{Enter}1 {Esc}").keysExhausted);
  // Index 38 is the closing quote, so the insert adds a 38th character, the group, to the title
  // field; here the group is blank.
  const std::string platos = "\" \"," + q("PLATOS", 37).insert(38, " ") + kThreeBlanks;
  EXPECT_EQ(co.csv("SPB"),
            rows("\"SUPERBASICO\",\"DESCRIPCION\",\"UNIDAD\",\"GRUPO\",\"COSTO\"",
                 {platos, "\"5-01-0002\"," + q("PLATO", 37) + ",\"KG  \",\" \",4.9692"}));
  co.expectCataloguesUnchanged();
}

}  // namespace
}  // namespace costos
