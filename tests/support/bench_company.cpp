/*
 * Fills a company's data files with records drawn from one fixed number sequence, and answers item
 * lookups from copies of those files held in memory. writeBenchCompany saves the session first,
 * since it names the files, then opens them, writes each kind of item through forEachItem and
 * closes them. Files must be open again before a MemoryCatalogue is built, because its constructor
 * reads them whole; lookups after that go through findIn and touch no file.
 */
#include "tests/support/bench_company.h"

#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "tests/support/session_files.h"

namespace costos::bench {

namespace {

// A linear congruential generator whose state wraps modulo 2^32. The start value is fixed, so the
// results depend only on the order of the calls: one draw added or removed anywhere changes every
// record drawn after it.
class Sequence {
 public:
  // Gives 0 to bound - 1, and bound must not be 0. The low 8 bits are dropped because they repeat
  // after very few steps in such a generator. The first state is 87628868, which shifts to 342300,
  // so a first call of next(2000) gives 300.
  std::uint32_t next(std::uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % bound;
  }

 private:
  std::uint32_t state_ = 12345;
};

// Any item but a category's title (item 1).
std::string someItem(Sequence& s, const CapacityTable& c, int kind) {
  // The category is drawn before the item. With 30 categories of 100 items the results run from 1
  // to 30 and from 2 to 100; a kind with one item per category would make the second bound 0.
  int category = static_cast<int>(s.next(static_cast<std::uint32_t>(c.categories(kind)))) + 1;
  int item = static_cast<int>(s.next(static_cast<std::uint32_t>(c.itemsPerCategory(kind) - 1))) + 2;
  return ItemNumber{kind, category, item}.text();
}

// Hundredths from 0.01 to 20.00, so no slot gets a zero quantity; a draw of 300 gives 3.01.
float someQuantity(Sequence& s) {
  return static_cast<float>(s.next(2000) + 1) / 100.0f;
}

// Shared by básicos and superbásicos, which use the same record layout; the caller fills the
// components.
BasicRecord composition(const std::string& number) {
  BasicRecord r = makeFreeSlot<BasicRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription("PREPARACION " + number);
  r.setAnalysisUnit("KG");
  return r;
}

// Walks the items of a kind category by category and hands over each number with its record. Item
// 1 is visited too, so the title slots also receive ordinary records in use.
template <class Write>
void forEachItem(const CapacityTable& c, int kind, Write write) {
  for (int category = 1; category <= c.categories(kind); ++category) {
    for (int item = 1; item <= c.itemsPerCategory(kind); ++item) {
      ItemNumber n{kind, category, item};
      write(n.text(), recordNumberOf(c, n));
    }
  }
}

void writeSession(Program& p) {
  SessionParams session;
  session.setCompanyNameLength(7);
  session.raw.setText(7, 35, "EMPRESA");
  session.setCapacities(kBenchCapacities);
  session.setDay("01");
  session.setMonthName("Feb");
  session.setYear("24");
  // The file names go into the session before it is saved, since openDataFiles runs on what was
  // saved.
  testing::setSessionFiles(session);
  session.setIngredientVatPct(15);
  session.setToolUsePct(5);
  session.setIndirectPct(8);
  session.setCalculateCost("SI");
  saveSessionParams(p, session);
}

// Looks an item up as a file read would, but in the vector. A number that does not parse, is of a
// kind outside first to last or lies beyond the capacities returns the untouched FoundItem,
// without a record number.
template <class Record>
FoundItem<Record> findIn(const std::vector<std::string>& file, const CapacityTable& capacities,
                         std::string_view text, int first, int last) {
  FoundItem<Record> found;
  std::optional<ItemNumber> n = parseItemNumber(text);
  if (!n || n->kind < first || n->kind > last) return found;
  if (n->category < 1 || n->category > capacities.categories(n->kind)) return found;
  if (n->item < 1 || n->item > capacities.itemsPerCategory(n->kind)) return found;
  found.recordNumber = recordNumberOf(capacities, *n);
  const std::size_t at = static_cast<std::size_t>(found.recordNumber - 1);
  // Record numbers start at 1 and vector positions at 0. A record within the capacities but past
  // the end of the file is built from an empty string.
  found.record = Record(at < file.size() ? file[at] : std::string());
  // The record must also carry the number asked for: one in use under another item's number sets
  // the flag to 1, though its record and record number are still returned.
  const bool inUse = !found.record.isFree() && found.record.itemNumber() == n->text();
  found.itemErrorFlag = inUse ? 0 : 1;
  return found;
}

void load(Program& p, int file, std::vector<std::string>& into) {
  const long count = recordCount(p, file);
  for (long r = 1; r <= count; ++r) into.push_back(getRecord(p, file, r));
}

}  // namespace

void writeBenchCompany(Program& p) {
  writeSession(p);
  CostingFrame frame;
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  const CapacityTable& c = frame.capacities;
  Sequence s;
  // Raw material, labour and equipment share the ingredient file, and the loop relies on their
  // kinds being consecutive.
  for (int kind = item_kind::kRawMaterial; kind <= item_kind::kEquipment; ++kind) {
    forEachItem(c, kind, [&](const std::string& number, long record) {
      IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
      r.setStatus(kStatusInUse);
      r.setDescription("INGREDIENTE " + number);
      r.setAnalysisUnit("KG");
      r.setAnalysisPrice(static_cast<double>(s.next(1000000)) / 10000.0);
      putRecord(p, kIngredientFileNumber, record, r.bytes());
    });
  }
  forEachItem(c, item_kind::kBasic, [&](const std::string& number, long record) {
    BasicRecord r = composition(number);
    for (int slot = 1; slot <= 20; ++slot) {
      // Braces evaluate their parts from left to right, so the item is always drawn before the
      // quantity. As arguments of a plain function call the order would be open, and the company
      // could differ between compilers.
      r.setComponent(slot, {someItem(s, c, item_kind::kRawMaterial), someQuantity(s)});
    }
    putRecord(p, kBasicFileNumber, record, r.bytes());
  });
  forEachItem(c, item_kind::kSuperBasic, [&](const std::string& number, long record) {
    BasicRecord r = composition(number);
    for (int slot = 1; slot <= 20; ++slot) {
      int kind = slot <= 5 ? item_kind::kBasic : item_kind::kRawMaterial;
      r.setComponent(slot, {someItem(s, c, kind), someQuantity(s)});
    }
    putRecord(p, kSuperBasicFileNumber, record, r.bytes());
  });
  forEachItem(c, item_kind::kRecipe, [&](const std::string& number, long record) {
    RecipeRecord r = makeFreeSlot<RecipeRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription("RECETA " + number);
    r.setSaleUnit(s.next(4) == 0 ? "*PZA" : "PZA ");
    r.setMandoPct(static_cast<float>(s.next(20)));
    r.setSalePrice(static_cast<double>(s.next(100000)) / 100.0);
    for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
      int kind = line <= 4   ? item_kind::kRawMaterial
                 : line <= 7 ? item_kind::kBasic
                             : item_kind::kSuperBasic;
      r.setRawMaterialLine(line, {someItem(s, c, kind), someQuantity(s)});
      r.setWastePct(line, static_cast<float>(s.next(15)));
      r.setLabourLine(line, {someItem(s, c, item_kind::kLabour), someQuantity(s)});
      r.setEquipmentLine(line, {someItem(s, c, item_kind::kEquipment), someQuantity(s)});
    }
    putRecord(p, kRecipeFileNumber, record, r.bytes());
  });
  closeAllFiles(p);
}

// Keeps a reference to the capacities, so the caller's table must outlive the catalogue. The
// records are a snapshot: later writes to the files do not show in lookups.
MemoryCatalogue::MemoryCatalogue(Program& p, const CapacityTable& capacities)
    : capacities_(capacities) {
  load(p, kIngredientFileNumber, ingredients_);
  load(p, kBasicFileNumber, basics_);
  load(p, kSuperBasicFileNumber, superbasics_);
}

FoundItem<IngredientRecord> MemoryCatalogue::ingredient(std::string_view number) {
  return findIn<IngredientRecord>(ingredients_, capacities_, number, item_kind::kRawMaterial,
                                  item_kind::kEquipment);
}

FoundItem<BasicRecord> MemoryCatalogue::basic(std::string_view number) {
  return findIn<BasicRecord>(basics_, capacities_, number, item_kind::kBasic, item_kind::kBasic);
}

FoundItem<BasicRecord> MemoryCatalogue::superbasic(std::string_view number) {
  return findIn<BasicRecord>(superbasics_, capacities_, number, item_kind::kSuperBasic,
                             item_kind::kSuperBasic);
}

}  // namespace costos::bench
