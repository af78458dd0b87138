#pragma once
// A record of the básico file and of the superbásico file (270 bytes; one layout for both).
//
//   1   7 itemNumber     text
//   8   1 status         byte
//   9  37 description    text  } most programs read and write 9-46 as one 38-character text;
//  46   1 group          text  } the editors keep the group code in its last character
//  47   4 analysisUnit   text  ("PROC": the editors show the components' purchase units)
//  51 220 components     20 component slots (básico: ingredients; superbásico: also básicos)
//
// No cost is stored: it is always computed from the components.
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/catalogue_slots.h"
#include "datafiles/component_slot.h"

namespace costos {

struct BasicRecord : CatalogueRecord<270, 38> {
  static constexpr int kComponentSlots = 20;
  using CatalogueRecord::CatalogueRecord;

  std::string description() const { return raw.text(9, 37); }
  void setDescription(std::string_view v) { raw.setText(9, 37, v); }
  // Positions 9-46 as one text, the group code included.
  std::string descriptionField() const { return raw.text(9, 38); }
  void setDescriptionField(std::string_view v) { raw.setText(9, 38, v); }
  std::string group() const { return raw.text(46, 1); }
  void setGroup(std::string_view v) { raw.setText(46, 1, v); }
  std::string analysisUnit() const { return raw.text(47, 4); }
  void setAnalysisUnit(std::string_view v) { raw.setText(47, 4, v); }

  // Slot 1 to 20.
  ComponentSlot component(int slot) const { return componentAt(raw, slotPosition(slot)); }
  void setComponent(int slot, const ComponentSlot& c) {
    setComponentAt(raw, slotPosition(slot), c);
  }
  // The same twenty slots where they lie in the record (a record holds all its bytes).
  SlotRun componentRun() const { return slotRunAt(raw, 51, kComponentSlots); }
  // The composition: the slots up to the first empty one.
  std::vector<ComponentSlot> components() const { return componentList(raw, 51, kComponentSlots); }

 private:
  static int slotPosition(int slot) { return 51 + kComponentSlotLength * (slot - 1); }
};

// Number, byte 255, blanks everywhere else.
template <>
BasicRecord makeFreeSlot<BasicRecord>(std::string_view itemNumber);

}  // namespace costos
