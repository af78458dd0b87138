#include "tests/support/small_catalogue.h"

#include <cstdio>

#include "common/item_numbers.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "tests/support/session_files.h"

namespace costos::testing {

namespace {

template <class Record>
Record slotOf(int kind, int item) {
  return item == 1 ? makeCategoryHeader<Record>(SmallCatalogue::number(kind, 1), "TITULO")
                   : makeFreeSlot<Record>(SmallCatalogue::number(kind, item));
}

}  // namespace

SmallCatalogue::SmallCatalogue(ProgramTable table) : m(std::move(table)) {
  SessionParams s;
  s.setCompanyNameLength(4);
  s.raw.setText(7, 35, "CASA");
  s.setCapacities({1, kSmallSlots, 1, 5, 1, 5, 1, kSmallSlots, 1, kSmallSlots, 1, kSmallSlots});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  testing::setSessionFiles(s);
  s.setIngredientVatPct(15);
  s.setToolUsePct(0);
  s.setIndirectPct(0);
  saveSessionParams(p, s);
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  long record = 0;
  for (int kind : {1, 2, 3}) {
    for (int i = 1; i <= frame.capacities.itemsPerCategory(kind); ++i) {
      putRecord(p, kIngredientFileNumber, ++record, slotOf<IngredientRecord>(kind, i).bytes());
    }
  }
  for (int i = 1; i <= kSmallSlots; ++i) {
    putRecord(p, kBasicFileNumber, i, slotOf<BasicRecord>(4, i).bytes());
    putRecord(p, kSuperBasicFileNumber, i, slotOf<BasicRecord>(5, i).bytes());
    putRecord(p, kRecipeFileNumber, i, slotOf<RecipeRecord>(6, i).bytes());
  }
}

SmallCatalogue::~SmallCatalogue() {
  closeAllFiles(p);
}

std::string SmallCatalogue::number(int kind, int item) {
  char text[16];
  std::snprintf(text, sizeof text, "%d01%04d", kind % 10, item % 10000);
  return text;
}

IngredientRecord SmallCatalogue::ingredient(int kind, int item, std::string_view name,
                                            std::string_view unit, double price) {
  IngredientRecord r = makeFreeSlot<IngredientRecord>(number(kind, item));
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setPurchaseUnit("CAJA");
  r.setAnalysisUnit(unit);
  r.setAnalysisPrice(price);
  r.setConversionFactor(1);
  return r;
}

void SmallCatalogue::put(const IngredientRecord& r) {
  const auto n = parseItemNumber(r.itemNumber());
  putRecord(p, kIngredientFileNumber, recordNumberOf(frame.capacities, *n), r.bytes());
}

BasicRecord SmallCatalogue::composition(int kind, int item, std::string_view name,
                                        std::string_view unit) {
  BasicRecord r = makeFreeSlot<BasicRecord>(number(kind, item));
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setGroup("G");
  r.setAnalysisUnit(unit);
  return r;
}

void SmallCatalogue::put(const BasicRecord& r) {
  const auto n = parseItemNumber(r.itemNumber());
  putRecord(p, n->kind == 4 ? kBasicFileNumber : kSuperBasicFileNumber, n->item, r.bytes());
}

RecipeRecord SmallCatalogue::recipe(int item, std::string_view name) {
  RecipeRecord r = makeFreeSlot<RecipeRecord>(number(6, item));
  r.setStatus(kStatusInUse);
  r.setDescriptionLine(1, name);
  r.setSaleUnit("PZA ");
  r.setGroup("A");
  return r;
}

void SmallCatalogue::put(const RecipeRecord& r) {
  const auto n = parseItemNumber(r.itemNumber());
  putRecord(p, kRecipeFileNumber, n->item, r.bytes());
}

RunOutcome SmallCatalogue::run(std::string_view program, std::string_view keys) {
  closeAllFiles(p);
  RunOutcome out = m.run(program, keys);
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  return out;
}

std::string SmallCatalogue::cells(int r, int first, int count) const {
  std::string out;
  for (int c = first; c < first + count; ++c) {
    out += static_cast<char>(m.machine.screen.charAt(r, c));
  }
  return out;
}

Kitchen::Kitchen(ProgramTable table) : SmallCatalogue(std::move(table)) {
  put(ingredient(1, 2, "HARINA DE TRIGO", "KG  ", 1.5));
  put(ingredient(1, 3, "AZUCAR ESTANDAR", "KG  ", 2.25));
  put(ingredient(1, 4, "LECHE ENTERA", "LT  ", 0.8));
  put(ingredient(2, 2, "COCINERO", "HR  ", 50));
  BasicRecord masa = composition(4, 2, "MASA DULCE", "KG  ");
  masa.setComponent(1, {number(1, 2), 2});
  masa.setComponent(2, {number(1, 3), 1});
  masa.setComponent(3, {number(1, 5), 3});
  masa.setComponent(4, {number(1, 4), 0});
  masa.setComponent(6, {number(1, 3), 9});
  put(masa);
  BasicRecord relleno = composition(5, 2, "RELLENO DE CREMA", "KG  ");
  relleno.setComponent(1, {number(4, 2), 2});
  relleno.setComponent(2, {number(1, 3), 1});
  relleno.setComponent(3, {number(4, 3), 1});
  put(relleno);
  RecipeRecord pastel = recipe(2, "PASTEL DE TRES LECHES");
  pastel.setRawMaterialLine(1, {number(1, 2), 2});
  pastel.setWastePct(1, 10);
  pastel.setRawMaterialLine(2, {number(4, 2), 1});
  pastel.setRawMaterialLine(3, {number(5, 2), 1});
  pastel.setLabourLine(1, {number(2, 2), 0.5f});
  put(pastel);
}

void Kitchen::handOver(ViewFile file, std::string_view key, std::string_view description,
                       std::string_view unit) {
  ViewItem item;
  item.key = key;
  item.description = description;
  item.unit = unit;
  item.ingredientFile = "C:INS001.CST";
  item.capacities = frame.capacities;
  writeViewParams(p, 30, file, item);
}

}  // namespace costos::testing
