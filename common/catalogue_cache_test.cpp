/*
 * Holds the cached catalogue reader to the plain one: both roll up the same recipe and every
 * figure must agree to the bit. The comparison helpers come first, then two companies on scripted
 * machines, a large one for breadth and a small one whose records can be spoiled one at a time.
 * The tests compare whole runs of recipes, then wrong records and lines, then files written,
 * renamed or replaced under the cache. What is kept lives in the machine's record cache, so
 * readers made one after another on one machine share it, while each company starts with its own.
 */
#include "common/catalogue_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/recipe_editor_cost.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

// Doubles compared by their bytes: a NaN is the NaN it was, -0 is not +0.
::testing::AssertionResult sameBits(double a, double b) {
  // An ordinary == would fail a NaN against itself and pass -0 against +0, and the spoiled records
  // are there to bring such values out.
  if (std::memcmp(&a, &b, sizeof a) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " against " << b;
}

// The lines themselves are left to expectSameCost, because the cached totals are rolled up without
// keeping any.
void expectSameTotals(const SectionCost& got, const SectionCost& want, const std::string& what) {
  EXPECT_TRUE(sameBits(got.total, want.total)) << what;
  EXPECT_EQ(got.anyLine, want.anyLine) << what;
  EXPECT_EQ(got.countedLines, want.countedLines) << what;
}

// Every figure of the roll-up, bit for bit; `lines` when both kept their lines.
void expectSameCost(const RecipeCost& got, const RecipeCost& want, const std::string& what,
                    bool lines) {
  // A table of member pointers lets one loop compare all the figures by bits. A figure added to
  // RecipeCost is not compared until it is listed here.
  const double RecipeCost::*figures[] = {
      &RecipeCost::rawMaterialCost, &RecipeCost::vatAmount,
      &RecipeCost::labourCost,      &RecipeCost::supervisionAmount,
      &RecipeCost::toolUseAmount,   &RecipeCost::supervisionOnMaterial,
      &RecipeCost::equipmentCost,   &RecipeCost::directCost,
      &RecipeCost::indirectCost,    &RecipeCost::unitCost};
  for (auto figure : figures) EXPECT_TRUE(sameBits(got.*figure, want.*figure)) << what;
  EXPECT_EQ(got.anyCosted, want.anyCosted) << what;
  expectSameTotals(got.rawMaterial, want.rawMaterial, what + ", raw material");
  expectSameTotals(got.labour, want.labour, what + ", labour");
  expectSameTotals(got.equipment, want.equipment, what + ", equipment");
  if (!lines) return;
  for (auto section : {&RecipeCost::rawMaterial, &RecipeCost::labour, &RecipeCost::equipment}) {
    const auto& a = (got.*section).lines;
    const auto& b = (want.*section).lines;
    // A difference in size leaves this function at once, so the loop below never indexes past the
    // end of b. The calling test goes on with its next check.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].number, b[i].number) << what;
      EXPECT_EQ(a[i].item.itemErrorFlag, b[i].item.itemErrorFlag) << what;
      EXPECT_EQ(a[i].item.description, b[i].item.description) << what;
      EXPECT_EQ(a[i].item.unit, b[i].item.unit) << what;
      EXPECT_TRUE(sameBits(a[i].item.cost, b[i].item.cost)) << what;
      EXPECT_TRUE(sameBits(a[i].lineCost, b[i].lineCost)) << what;
    }
  }
}

// The editor has its own breakdown type and its own walk over a reader, so agreement in the
// reports' roll-up does not prove agreement here.
void expectSameEditorCost(const recipe_editor::RecipeCostBreakdown& got,
                          const recipe_editor::RecipeCostBreakdown& want, const std::string& what) {
  using B = recipe_editor::RecipeCostBreakdown;
  const double B::*figures[] = {&B::rawSubtotal,      &B::vatAmount,      &B::rawTotal,
                                &B::labourSubtotal,   &B::mandoAmount,    &B::toolUseAmount,
                                &B::mandoOnRawAmount, &B::labourTotal,    &B::equipmentTotal,
                                &B::directCost,       &B::overheadAmount, &B::unitCost};
  for (auto figure : figures) EXPECT_TRUE(sameBits(got.*figure, want.*figure)) << what;
  EXPECT_EQ(got.anyCosted, want.anyCosted) << what;
  EXPECT_EQ(got.countedLines, want.countedLines) << what;
}

// The benchmark company on a scripted machine, open as a report has it.
struct BenchCompany {
  // The order of the members matters: the program is built on the machine, so the machine must be
  // made before it and destroyed after it.
  testing::ScriptedMachine m;
  Program p{m.machine, "TEST", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;
  BenchCompany() {
    // The files have to be written before openDataFiles opens them and fills the frame that the
    // tests take their capacities and rates from.
    bench::writeBenchCompany(p);
    openDataFiles(p, frame, kit);
  }
  RecipeRecord recipe(long record) { return RecipeRecord(getRecord(p, kRecipeFileNumber, record)); }
};

// The cached path and the plain one over the 10,000 recipes of the benchmark company: every
// figure of the reports' roll-up, of the editor's, and the marks of searched items.
TEST(CachedCatalogue, GivesThePlainPathsFiguresOverTheBenchmarkCompany) {
  BenchCompany c;
  const CostRates rates = sessionCostRates(c.frame);
  OpenCatalogueFiles plain(c.p, c.frame.capacities);
  CachedCatalogueFiles cached(c.p, c.frame.capacities);
  const long recipes = recordCount(c.p, kRecipeFileNumber);
  // Without the exact count, an empty or short recipe file would let the loops below pass having
  // compared little or nothing.
  ASSERT_EQ(recipes, 10000);
  for (long r = 1; r <= recipes; ++r) {
    const RecipeRecord recipe = c.recipe(r);
    const std::string what = "recipe " + std::to_string(r);
    const RecipeCost want = computeRecipeCost(plain, rates, recipe);
    expectSameCost(computeRecipeTotals(cached, rates, recipe), want, what, false);
    // Every fiftieth recipe, 200 of the 10,000, is also walked by the roll-up that keeps its lines
    // and by the editor's, both of them on the same cached reader.
    if (r % 50 == 0) {
      expectSameCost(computeRecipeCost(cached, rates, recipe), want, what + " (lines)", true);
      expectSameEditorCost(
          recipe_editor::computeRecipeCost(cached, rates, recipe, recipe.mandoPct()),
          recipe_editor::computeRecipeCost(plain, rates, recipe, recipe.mandoPct()), what);
    }
  }
  // The numbers searched: an ingredient inside the básicos, a básico inside the superbásicos, a
  // superbásico, and numbers no tree holds.
  const BasicRecord firstBasic(getRecord(c.p, kBasicFileNumber, 2));
  const BasicRecord firstSuperbasic(getRecord(c.p, kSuperBasicFileNumber, 2));
  // The last two numbers are not seven characters long, so canMark refuses them and the cached
  // reader answers with the kept cost, with no walk made for the mark.
  const std::vector<std::string> searched = {firstBasic.component(3).number,
                                             firstSuperbasic.component(2).number,
                                             "5010002",
                                             "1010001",
                                             "",
                                             "101000"};
  int marked = 0;
  for (const std::string& number : searched) {
    // A step of 7 takes recipes 1, 8, 15 and so on to 9997, which is 1,429 recipes for each number
    // searched.
    for (long r = 1; r <= recipes; r += 7) {
      const RecipeRecord recipe = c.recipe(r);
      // Both marks start at zero for each recipe because a roll-up only ever sets the mark: one
      // carried over from an earlier recipe would hide a difference. The loop above has already
      // had the costs summed, so the cached side must walk a composition again just to find the
      // number.
      SearchMark want{number, 0};
      SearchMark got{number, 0};
      computeRecipeCost(plain, rates, recipe, want);
      computeRecipeTotals(cached, rates, recipe, got);
      EXPECT_EQ(got.containsSearched, want.containsSearched) << number << " in recipe " << r;
      marked += want.containsSearched;
    }
  }
  // If no recipe held a searched number, all the comparisons would be zero against zero and would
  // prove nothing.
  EXPECT_GT(marked, 0);
}

// A small company whose every record a case may spoil: one category of ten items per kind in
// the files.
//   ingredients 1010002-1010006 priced 1.5, 2.25, 0.125, 10, 3; labour 2010002 at 4;
//   equipment 3010002 at 2
//   básicos 4010002 (1010002 × 2, 1010003 × 0.5) and 4010003 (1010004 × 8)
//   superbásico 5010002 (4010002 × 1, 1010005 × 0.25, 4010003 × 2)
//   the recipe 6010002: 1010002 × 3 waste 10, 4010002 × 1, 5010002 × 2; 2010002 × 1; 3010002 × 1
struct SmallCompany {
  testing::ScriptedMachine m;
  Program p{m.machine, "TEST", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;

  // The parameters are saved before the files are opened, and the files are opened before any
  // record is put, because putIngredient needs the capacities in the frame. Free slots go in
  // first, so each file has its ten items per kind and anything not filled later is a free record
  // rather than a missing one.
  SmallCompany() {
    SessionParams s;
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    // Equipment, básicos and superbásicos hold twelve items, their files ten: items 11 and 12
    // lie past the ends.
    s.setCapacities({1, 10, 1, 10, 1, 12, 1, 12, 1, 10, 1, 12});
    testing::setSessionFiles(s);
    s.setIngredientVatPct(15);
    s.setToolUsePct(5);
    s.setIndirectPct(10);
    saveSessionParams(p, s);
    openDataFiles(p, frame, kit);
    for (int kind = 1; kind <= 3; ++kind) {
      for (int item = 1; item <= 10; ++item) {
        const std::string number = ItemNumber{kind, 1, item}.text();
        putIngredient(makeFreeSlot<IngredientRecord>(number));
      }
    }
    // The price at index i goes to item i + 2, so 1.5 belongs to 1010002 and 3 to 1010006. Item 1
    // stays free. These prices, and the quantities 0.5 and 0.25 below, are exact in binary.
    const double prices[] = {1.5, 2.25, 0.125, 10, 3};
    for (int i = 0; i < 5; ++i) ingredient(ItemNumber{1, 1, i + 2}.text(), prices[i]);
    ingredient("2010002", 4);
    ingredient("3010002", 2);
    for (int item = 1; item <= 10; ++item) {
      putRecord(p, kBasicFileNumber, item,
                makeFreeSlot<BasicRecord>(ItemNumber{4, 1, item}.text()).bytes());
      putRecord(p, kSuperBasicFileNumber, item,
                makeFreeSlot<BasicRecord>(ItemNumber{5, 1, item}.text()).bytes());
    }
    composition(kBasicFileNumber, "4010002", {{"1010002", 2}, {"1010003", 0.5f}});
    composition(kBasicFileNumber, "4010003", {{"1010004", 8}});
    composition(kSuperBasicFileNumber, "5010002",
                {{"4010002", 1}, {"1010005", 0.25f}, {"4010003", 2}});
  }

  // Raw material, labour and equipment share one file, so the record comes from the kind, category
  // and item together with the capacities. The number must parse, as the result is used directly.
  void putIngredient(const IngredientRecord& r) {
    putRecord(p, kIngredientFileNumber,
              recordNumberOf(frame.capacities, *parseItemNumber(r.itemNumber())), r.bytes());
  }
  // Builds the whole record afresh from a free slot, so a second call for the same number replaces
  // everything the first one wrote.
  void ingredient(const std::string& number, double price) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription("ING " + number);
    r.setAnalysisUnit("KG");
    r.setAnalysisPrice(price);
    putIngredient(r);
  }
  void composition(int file, const std::string& number, const std::vector<ComponentSlot>& slots) {
    BasicRecord r = makeFreeSlot<BasicRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription("COMP " + number);
    r.setAnalysisUnit("KG");
    // Slots count from 1 in the record and from 0 in the list. Slots beyond the list stay as
    // makeFreeSlot left them.
    for (std::size_t s = 0; s < slots.size(); ++s)
      r.setComponent(static_cast<int>(s + 1), slots[s]);
    // A composition file holds one kind in a single category here, so the item part of the number
    // is the record: 4010003 goes to record 3.
    putRecord(p, file, parseItemNumber(number)->item, r.bytes());
  }
  BasicRecord readComposition(int file, int item) { return BasicRecord(getRecord(p, file, item)); }
  // The recipe is only built in memory and never written. Changing one of its lines therefore does
  // not touch the files, and the cache stays as it was filled.
  static RecipeRecord recipe() {
    RecipeRecord r = makeFreeSlot<RecipeRecord>("6010002");
    r.setStatus(kStatusInUse);
    r.setSaleUnit("PZA");
    r.setMandoPct(10);
    r.setRawMaterialLine(1, {"1010002", 3});
    r.setWastePct(1, 10);
    r.setRawMaterialLine(2, {"4010002", 1});
    r.setWastePct(2, 0);
    r.setRawMaterialLine(3, {"5010002", 2});
    r.setWastePct(3, 0);
    r.setLabourLine(1, {"2010002", 1});
    r.setEquipmentLine(1, {"3010002", 1});
    return r;
  }
};

// Either function may be left empty, and the test checks before it calls. A case with only a line
// change runs against a cache that is still current; one that spoils the files also proves that
// the cache notices.
struct BadCase {
  const char* what;
  std::function<void(SmallCompany&)> spoil;  // on the files
  std::function<void(RecipeRecord&)> line;   // on the recipe
};

// Reads the record, changes one quantity and writes it back, so the slot keeps its number and the
// other slots are untouched. The write is also what tells the cached readers to check their files.
void setSlotQuantity(SmallCompany& c, int file, int item, int slot, float quantity) {
  BasicRecord r = c.readComposition(file, item);
  ComponentSlot s = r.component(slot);
  s.quantity = quantity;
  r.setComponent(slot, s);
  putRecord(c.p, file, item, r.bytes());
}

// The counterpart for the number: the slot keeps its quantity, so the new item is costed with the
// amount of the old one.
void setSlotNumber(SmallCompany& c, int file, int item, int slot, std::string_view number) {
  BasicRecord r = c.readComposition(file, item);
  ComponentSlot s = r.component(slot);
  s.number = number;
  r.setComponent(slot, s);
  putRecord(c.p, file, item, r.bytes());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
// This is the largest finite float. Most sums are held in double, so it can be multiplied by an
// ordinary price there without becoming infinite.
const float kHuge = std::numeric_limits<float>::max();

// The list is built at the first call and kept. The first case changes nothing, so a failure there
// points at the readers and not at a spoiled record.
const std::vector<BadCase>& badCases() {
  static const std::vector<BadCase> cases = {
      {"as built", [](SmallCompany&) {}, [](RecipeRecord&) {}},
      {"an ingredient whose bytes 1-7 are another number",
       [](SmallCompany& c) {
         // Record 2 belongs to 1010002, so the look-up reaches it by position and must then turn
         // it down because the number stored inside differs. 1010003 is still found in its own
         // record.
         IngredientRecord r(getRecord(c.p, kIngredientFileNumber, 2));
         r.setItemNumber("1010003");
         putRecord(c.p, kIngredientFileNumber, 2, r.bytes());
       },
       {}},
      {"a básico whose bytes 1-7 are another number",
       [](SmallCompany& c) {
         BasicRecord r = c.readComposition(kBasicFileNumber, 2);
         r.setItemNumber("4010003");
         putRecord(c.p, kBasicFileNumber, 2, r.bytes());
       },
       {}},
      {"a free ingredient and a free básico that keep their numbers",
       [](SmallCompany& c) {
         // The stored numbers still match the ones looked up, so only the free mark can make the
         // readers refuse these two records.
         IngredientRecord r(getRecord(c.p, kIngredientFileNumber, 3));
         r.setStatus(kStatusFree);
         putRecord(c.p, kIngredientFileNumber, 3, r.bytes());
         BasicRecord b = c.readComposition(kBasicFileNumber, 3);
         b.setStatus(kStatusFree);
         putRecord(c.p, kBasicFileNumber, 3, b.bytes());
       },
       {}},
      {"lines naming records past the end of their files",
       {},
       [](RecipeRecord& r) {
         // These numbers are within the capacities of twelve items, so they pass the number check.
         // Only the length of the file shows that there is no record: básico 11 in a file of 10,
         // for example.
         r.setRawMaterialLine(4, {"3010012", 1});
         r.setRawMaterialLine(5, {"4010011", 1});
         r.setRawMaterialLine(6, {"5010012", 1});
       }},
      {"a NaN price and a huge one",
       [](SmallCompany& c) {
         // 1010002 is a line of the recipe and also part of 4010002, which the superbásico uses
         // again, so the NaN arrives by three routes. 4010003 takes 8 of 1010004, and 8 times the
         // largest double is beyond the range of a double.
         c.ingredient("1010002", std::numeric_limits<double>::quiet_NaN());
         c.ingredient("1010004", std::numeric_limits<double>::max());
       },
       {}},
      {"NaN, huge and negative quantities in a básico and a superbásico",
       [](SmallCompany& c) {
         setSlotQuantity(c, kBasicFileNumber, 2, 1, kNaN);
         setSlotQuantity(c, kBasicFileNumber, 3, 1, kHuge);
         setSlotQuantity(c, kSuperBasicFileNumber, 2, 2, -kHuge);
       },
       {}},
      {"NaN and huge quantities and waste in the recipe",
       {},
       [](RecipeRecord& r) {
         r.setRawMaterialLine(1, {"1010002", kNaN});
         r.setWastePct(2, kHuge);
         r.setLabourLine(1, {"2010002", kHuge});
       }},
      {"a básico that names itself",
       [](SmallCompany& c) { setSlotNumber(c, kBasicFileNumber, 2, 2, "4010002"); },
       {}},
      {"a superbásico that names a missing básico, itself and a free slot",
       [](SmallCompany& c) {
         // The constructor wrote both 4010009 and 4010004 as free slots, so their records are read
         // and refused as free, not as past the end of the file.
         setSlotNumber(c, kSuperBasicFileNumber, 2, 1, "4010009");
         setSlotNumber(c, kSuperBasicFileNumber, 2, 2, "5010002");
         setSlotNumber(c, kSuperBasicFileNumber, 2, 3, "4010004");
       },
       {}},
      {"numbers that are no numbers",
       [](SmallCompany& c) { setSlotNumber(c, kBasicFileNumber, 2, 1, "10A0002"); },
       [](RecipeRecord& r) {
         // Each line breaks another rule: a blank among the digits, item 9902 where the capacity
         // is 12, item 0, and a kind that is not in the catalogue. The labour and equipment lines
         // then name items of a kind that belongs elsewhere.
         r.setRawMaterialLine(4, {"1 10002", 1});
         r.setRawMaterialLine(5, {"4019902", 1});
         r.setRawMaterialLine(6, {"1010000", 1});
         r.setRawMaterialLine(7, {"7010002", 1});
         r.setLabourLine(2, {"1010002", 1});
         r.setEquipmentLine(2, {"5010002", 1});
       }},
      {"zero bytes inside a number",
       [](SmallCompany& c) {
         BasicRecord r = c.readComposition(kBasicFileNumber, 2);
         r.raw.setByte(53, 0);
         putRecord(c.p, kBasicFileNumber, 2, r.bytes());
       },
       [](RecipeRecord& r) { r.raw.setByte(207, 0); }},
      {"a gap that ends each list",
       [](SmallCompany& c) { setSlotNumber(c, kSuperBasicFileNumber, 2, 2, ""); },
       [](RecipeRecord& r) {
         r.setRawMaterialLine(2, {"", 0});
       }},
  };
  return cases;
}

// Each spoiled record, and each line that names one, gives through the cache exactly what the
// plain path gives, alone and after the cache was filled with the company as built.
TEST(CachedCatalogue, GivesThePlainPathsFiguresForRecordsThatAreWrong) {
  for (const BadCase& c : badCases()) {
    // A new company for each case brings a new machine, so neither the spoiled records nor the
    // kept ones pass from one case to the next.
    SmallCompany company;
    CachedCatalogueFiles warm(company.p, company.frame.capacities);
    const CostRates rates = sessionCostRates(company.frame);
    RecipeRecord recipe = SmallCompany::recipe();
    computeRecipeTotals(warm, rates, recipe);  // filled before the records are spoiled
    if (c.spoil) c.spoil(company);
    if (c.line) c.line(recipe);
    OpenCatalogueFiles plain(company.p, company.frame.capacities);
    const RecipeCost want = computeRecipeCost(plain, rates, recipe);
    expectSameCost(computeRecipeTotals(warm, rates, recipe), want, c.what, false);
    expectSameCost(computeRecipeCost(warm, rates, recipe), want, c.what, true);
    expectSameEditorCost(recipe_editor::computeRecipeCost(warm, rates, recipe, 10),
                         recipe_editor::computeRecipeCost(plain, rates, recipe, 10), c.what);
    // Only the reader is new: it shares the kept records with the warm one. It starts with nothing
    // seen, so its first look-up checks the files and the capacities before using any of them.
    CachedCatalogueFiles cold(company.p, company.frame.capacities);
    expectSameCost(computeRecipeTotals(cold, rates, recipe), want, c.what, false);
    // Between them these numbers stand on a recipe line, inside a básico, and only inside the
    // superbásico, as 4010003 and 1010005 do in the company as built. Costs are already kept by
    // now, so the mark has to come from a walk of its own.
    for (const char* searched : {"1010002", "4010002", "4010003", "1010005", "5010002"}) {
      SearchMark got{searched, 0};
      SearchMark expected{searched, 0};
      computeRecipeTotals(warm, rates, recipe, got);
      computeRecipeCost(plain, rates, recipe, expected);
      EXPECT_EQ(got.containsSearched, expected.containsSearched) << c.what << ", " << searched;
    }
  }
}

// What the cache keeps never outlives a write by another program, a rename that leaves the name
// to another file, or a file replaced as an enlargement replaces it.
TEST(CachedCatalogue, ForgetsWhatAWriteARenameOrAReplaceChanged) {
  SmallCompany c;
  const CostRates rates = sessionCostRates(c.frame);
  const RecipeRecord recipe = SmallCompany::recipe();
  auto expectPlain = [&](const char* what) {
    // A new reader at each step still finds what the earlier steps left in the machine's cache, so
    // a value that outlived its file would show up here against the plain path.
    CachedCatalogueFiles cached(c.p, c.frame.capacities);
    OpenCatalogueFiles plain(c.p, c.frame.capacities);
    const RecipeCost got = computeRecipeTotals(cached, rates, recipe);
    expectSameCost(got, computeRecipeCost(plain, rates, recipe), what, false);
    return got.unitCost;
  };
  const double built = expectPlain("as built");

  {
    // An editor started by this program changes an ingredient of a básico inside the
    // superbásico.
    Program editor{c.m.machine, "INGEDIT", StartedBy::Shell};
    openRandom(editor, 1, "C:INS001.CST", IngredientRecord::kLength);
    IngredientRecord r(getRecord(editor, 1, 4));
    // Record 4 is 1010004, which the recipe reaches only through 4010003 inside 5010002, so the
    // kept costs of both must be dropped. Before any rounding it now brings 0.5 × 8 × 2 × 2 = 16
    // to the raw material.
    r.setAnalysisPrice(0.5);
    putRecord(editor, 1, 4, r.bytes());
    closeAllFiles(editor);
  }
  const double written = expectPlain("after another program's write");
  // Shows that the write really moves the unit cost; otherwise a cache that kept the old price
  // would agree as well.
  EXPECT_NE(written, built);

  // The name is given to another file and the handle opened again: the new file's prices.
  closeFile(c.p, kIngredientFileNumber);
  renameFile(c.p, "C:INS001.CST", "C:INS001.OLD");
  openRandom(c.p, kIngredientFileNumber, "C:INS001.CST", IngredientRecord::kLength);
  // The new file starts empty, so the six ingredients that the recipe reaches, directly or through
  // its compositions, are all written again. 1010006 is in none of them and is left out.
  c.ingredient("1010002", 7);
  c.ingredient("1010003", 7);
  c.ingredient("1010004", 7);
  c.ingredient("1010005", 7);
  c.ingredient("2010002", 7);
  c.ingredient("3010002", 7);
  const double renamed = expectPlain("after a rename and a new file");
  EXPECT_NE(renamed, written);

  // The old file put back in its place, as an enlargement puts its new file: this program's
  // handle follows the name.
  replaceFile(c.p, "C:INS001.OLD", "C:INS001.CST");
  // The old file came back with the editor's 0.5 in it, so the cost must equal the one after the
  // write, not the one as first built.
  EXPECT_EQ(expectPlain("after a replace"), written);
}

}  // namespace
}  // namespace costos
