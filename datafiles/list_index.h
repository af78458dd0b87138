#pragma once
// The work indexes of the list screens, the composition views and the recipe and superbásico
// queries: files on drive C: ("C:" + code + characters 6-12 of the ingredient file name), emptied
// and rebuilt at every use and left on the drive. Every record is written with the keep value 1,
// the sort kit's selection field, so the kit drops none. The superbásico query's 073 has the
// básicos' form, and the superbásico view's 075 the form of 074.
//
//   072 ingredients, 84 bytes             073 básicos, 61 bytes
//    1 45 description   SINGNAM's key      1 38 description   with the group; the key
//   46  7 number        SINGNUM's key     39  7 number
//   53  4 analysisUnit                    46  4 unit
//   57  8 factor        double            50  2 lines         int16, non-zero quantities
//   65  8 purchasePrice double            52  8 cost          double, the direct cost
//   73  4 purchaseUnit                    60  2 keep          int16
//   77  6 date          aammdd
//   83  2 keep          int16
//
//   074 the lines of one básico, 70 bytes, never sorted, in the order of its slots
//    1 45 description, 46 7 number, 53 4 unit, 57 4 quantity (single),
//   61 8 unitPrice (double, rounded to four decimals), 69 2 keep (int16)
//
//   076 (VIEWREC), 93 bytes: one listed line of   064 (QRECIPE), 88 bytes: one recipe
//   the three sections, in section and slot order
//    1 64 description                               1 64 description
//   65  7 number                                   65  7 number
//   72  4 unit                                     72  4 unit
//   76  4 quantity      single                     76  2 lineCount   int16
//   80  8 cost          double, the unit cost      78  8 directCost  double
//   88  4 wastePct      single, 0 outside the      86  1 group
//                       raw material               87  2 keep        int16
//   92  2 keep          int16
#include <cstdint>
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

constexpr std::string_view kIngredientListIndexCode = "072";
constexpr std::string_view kBasicListIndexCode = "073";
constexpr std::string_view kBasicLineIndexCode = "074";
constexpr std::string_view kSuperBasicLineIndexCode = "075";
constexpr std::string_view kRecipeLineIndexCode = "076";
constexpr std::string_view kRecipeListIndexCode = "064";
constexpr std::string_view kSuperBasicListIndexCode = "073";
constexpr std::int16_t kListIndexKeep = 1;

struct IngredientListEntry : FixedRecord<84> {
  static constexpr int kKeepPosition = 83;
  using FixedRecord::FixedRecord;

  std::string description() const { return raw.text(1, 45); }
  void setDescription(std::string_view v) { raw.setText(1, 45, v); }
  std::string number() const { return raw.text(46, 7); }
  void setNumber(std::string_view v) { raw.setText(46, 7, v); }
  std::string analysisUnit() const { return raw.text(53, 4); }
  void setAnalysisUnit(std::string_view v) { raw.setText(53, 4, v); }
  double factor() const { return raw.real(57); }
  void setFactor(double v) { raw.setReal(57, v); }
  double purchasePrice() const { return raw.real(65); }
  void setPurchasePrice(double v) { raw.setReal(65, v); }
  std::string purchaseUnit() const { return raw.text(73, 4); }
  void setPurchaseUnit(std::string_view v) { raw.setText(73, 4, v); }
  std::string date() const { return raw.text(77, 6); }
  void setDate(std::string_view v) { raw.setText(77, 6, v); }
  std::int16_t keep() const { return raw.int16(kKeepPosition); }
  void setKeep(std::int16_t v) { raw.setInt16(kKeepPosition, v); }
};

struct BasicListEntry : FixedRecord<61> {
  static constexpr int kKeepPosition = 60;
  using FixedRecord::FixedRecord;

  std::string description() const { return raw.text(1, 38); }
  void setDescription(std::string_view v) { raw.setText(1, 38, v); }
  std::string number() const { return raw.text(39, 7); }
  void setNumber(std::string_view v) { raw.setText(39, 7, v); }
  std::string unit() const { return raw.text(46, 4); }
  void setUnit(std::string_view v) { raw.setText(46, 4, v); }
  std::int16_t lines() const { return raw.int16(50); }
  void setLines(std::int16_t v) { raw.setInt16(50, v); }
  double cost() const { return raw.real(52); }
  void setCost(double v) { raw.setReal(52, v); }
  std::int16_t keep() const { return raw.int16(kKeepPosition); }
  void setKeep(std::int16_t v) { raw.setInt16(kKeepPosition, v); }
};

struct BasicLineEntry : FixedRecord<70> {
  using FixedRecord::FixedRecord;

  std::string description() const { return raw.text(1, 45); }
  void setDescription(std::string_view v) { raw.setText(1, 45, v); }
  std::string number() const { return raw.text(46, 7); }
  void setNumber(std::string_view v) { raw.setText(46, 7, v); }
  std::string unit() const { return raw.text(53, 4); }
  void setUnit(std::string_view v) { raw.setText(53, 4, v); }
  float quantity() const { return raw.single(57); }
  void setQuantity(float v) { raw.setSingle(57, v); }
  double unitPrice() const { return raw.real(61); }
  void setUnitPrice(double v) { raw.setReal(61, v); }
  std::int16_t keep() const { return raw.int16(69); }
  void setKeep(std::int16_t v) { raw.setInt16(69, v); }
};

// The lines of a recipe view.
struct RecipeLineEntry : FixedRecord<93> {
  using FixedRecord::FixedRecord;
  std::string description() const { return raw.text(1, 64); }
  void setDescription(std::string_view v) { raw.setText(1, 64, v); }
  std::string number() const { return raw.text(65, 7); }
  void setNumber(std::string_view v) { raw.setText(65, 7, v); }
  std::string unit() const { return raw.text(72, 4); }
  void setUnit(std::string_view v) { raw.setText(72, 4, v); }
  float quantity() const { return raw.single(76); }
  void setQuantity(float v) { raw.setSingle(76, v); }
  double cost() const { return raw.real(80); }
  void setCost(double v) { raw.setReal(80, v); }
  float wastePct() const { return raw.single(88); }
  void setWastePct(float v) { raw.setSingle(88, v); }
  std::int16_t keep() const { return raw.int16(92); }
  void setKeep(std::int16_t v) { raw.setInt16(92, v); }
};

// A recipe of the recipe query's list.
struct RecipeListEntry : FixedRecord<88> {
  static constexpr int kKeepPosition = 87;
  using FixedRecord::FixedRecord;
  std::string description() const { return raw.text(1, 64); }
  void setDescription(std::string_view v) { raw.setText(1, 64, v); }
  std::string number() const { return raw.text(65, 7); }
  void setNumber(std::string_view v) { raw.setText(65, 7, v); }
  std::string unit() const { return raw.text(72, 4); }
  void setUnit(std::string_view v) { raw.setText(72, 4, v); }
  std::int16_t lines() const { return raw.int16(76); }
  void setLines(std::int16_t v) { raw.setInt16(76, v); }
  double cost() const { return raw.real(78); }
  void setCost(double v) { raw.setReal(78, v); }
  std::string group() const { return raw.text(86, 1); }
  void setGroup(std::string_view v) { raw.setText(86, 1, v); }
  std::int16_t keep() const { return raw.int16(kKeepPosition); }
  void setKeep(std::int16_t v) { raw.setInt16(kKeepPosition, v); }
};

// The kit's parameters for an index sorted onto itself by one text key, dropping the records
// whose keep value is 0: "2\1\0\0\" + name + "\" + name +
// "\0\84\N\N\0\46\07\A\A\0\Y\D\83\2\I\E\0\0".
std::string listIndexSortParameters(std::string_view indexFileName, int recordLength, int keyStart,
                                    int keyLength, int keepPosition);

}  // namespace costos
