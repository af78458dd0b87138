#pragma once
// A record of the recipe file (673 bytes).
//
//   1   7 itemNumber        text          579   1 group             text
//   8   1 status            byte          580   8 reserved          double
//   9 192 description       3 lines of 64 588  30 reserved          text, thirty "0"
// 201   4 saleUnit          text          618   8 idealCostPctMin   double
// 205 110 rawMaterialLines  10 slots      626   8 idealCostPctMax   double
// 315 110 labourLines       10 slots      634   8 unitCost          double
// 425 110 equipmentLines    10 slots      642   8 reserved          double
// 535  40 wastePct          10 singles    650   8 reserved          double
// 575   4 mandoPct          single        658   8 recipeType        text
//                                         666   8 salePrice         double
//
// A free slot's wastePct is forty blanks, not ten zero singles: four blanks read as the single
// 1.3563156e-19, which every reader takes as it is (far below the four-decimal rounding).
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/catalogue_slots.h"
#include "datafiles/component_slot.h"

namespace costos {

struct RecipeRecord : CatalogueRecord<673, 192> {
  static constexpr int kLineSlots = 10;
  static constexpr int kDescriptionLineWidth = 64;
  using CatalogueRecord::CatalogueRecord;

  std::string description() const { return raw.text(9, 192); }
  void setDescription(std::string_view v) { raw.setText(9, 192, v); }
  // Line 1 to 3; line 1 is the recipe's name.
  std::string descriptionLine(int line) const { return raw.text(linePosition(line), 64); }
  // Whether line 1 to 3 begins with a blank (a zero byte reads as one): a report prints no
  // description line from the first such line on.
  bool descriptionLineBeginsBlank(int line) const { return raw.text(linePosition(line), 1) == " "; }
  void setDescriptionLine(int line, std::string_view v) { raw.setText(linePosition(line), 64, v); }
  // A first character "*" applies the supervision percentage to the raw-material total.
  std::string saleUnit() const { return raw.text(201, 4); }
  void setSaleUnit(std::string_view v) { raw.setText(201, 4, v); }
  bool saleUnitStarred() const { return raw.byte(201) == '*'; }

  // Line 1 to 10 of each grid: raw material (kinds 1, 4, 5), labour (2), equipment (3).
  ComponentSlot rawMaterialLine(int line) const { return componentAt(raw, slot(205, line)); }
  void setRawMaterialLine(int line, const ComponentSlot& c) {
    setComponentAt(raw, slot(205, line), c);
  }
  ComponentSlot labourLine(int line) const { return componentAt(raw, slot(315, line)); }
  void setLabourLine(int line, const ComponentSlot& c) { setComponentAt(raw, slot(315, line), c); }
  ComponentSlot equipmentLine(int line) const { return componentAt(raw, slot(425, line)); }
  void setEquipmentLine(int line, const ComponentSlot& c) {
    setComponentAt(raw, slot(425, line), c);
  }
  // The same grids' ten slots where they lie in the record (a recipe record holds all its bytes).
  SlotRun rawMaterialRun() const { return slotRunAt(raw, 205, kLineSlots); }
  SlotRun labourRun() const { return slotRunAt(raw, 315, kLineSlots); }
  SlotRun equipmentRun() const { return slotRunAt(raw, 425, kLineSlots); }
  // Each grid up to its first empty line.
  std::vector<ComponentSlot> rawMaterialLines() const {
    return componentList(raw, 205, kLineSlots);
  }
  std::vector<ComponentSlot> labourLines() const { return componentList(raw, 315, kLineSlots); }
  std::vector<ComponentSlot> equipmentLines() const { return componentList(raw, 425, kLineSlots); }

  // Waste percentage of raw-material line 1 to 10.
  float wastePct(int line) const { return raw.single(535 + 4 * (line - 1)); }
  void setWastePct(int line, float v) { raw.setSingle(535 + 4 * (line - 1), v); }
  // Supervision labour percentage ("%mando").
  float mandoPct() const { return raw.single(575); }
  void setMandoPct(float v) { raw.setSingle(575, v); }
  std::string group() const { return raw.text(579, 1); }
  void setGroup(std::string_view v) { raw.setText(579, 1, v); }
  double idealCostPctMin() const { return raw.real(618); }
  void setIdealCostPctMin(double v) { raw.setReal(618, v); }
  double idealCostPctMax() const { return raw.real(626); }
  void setIdealCostPctMax(double v) { raw.setReal(626, v); }
  double unitCost() const { return raw.real(634); }
  void setUnitCost(double v) { raw.setReal(634, v); }
  // "A" food, "B" beverage, "N" not considered for inventories, then 7 blanks.
  std::string recipeType() const { return raw.text(658, 8); }
  void setRecipeType(std::string_view v) { raw.setText(658, 8, v); }
  // Without IVA.
  double salePrice() const { return raw.real(666); }
  void setSalePrice(double v) { raw.setReal(666, v); }

 private:
  static int linePosition(int line) { return 9 + kDescriptionLineWidth * (line - 1); }
  static int slot(int grid, int line) { return grid + kComponentSlotLength * (line - 1); }
};

// Number, byte 255, blank texts, grids and waste, zero numbers, thirty "0" at 588.
template <>
RecipeRecord makeFreeSlot<RecipeRecord>(std::string_view itemNumber);

}  // namespace costos
