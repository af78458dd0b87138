#include "common/item_numbers.h"

#include "basic/text.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

std::string digits(int value, int width) {
  std::string text = std::to_string(value);
  return text.size() < static_cast<std::size_t>(width)
             ? std::string(width - text.size(), '0') + text
             : text;
}

// The record number of the first record of the kind's block, less one.
long blockBase(const CapacityTable& capacities, int kind) {
  long base = 0;
  if (kind >= item_kind::kLabour && kind <= item_kind::kEquipment) {
    for (int below = item_kind::kRawMaterial; below < kind; ++below) {
      base += capacities.records(below);
    }
  }
  return base;
}

int checkNumber(Program& p, const CapacityTable& capacities, std::string_view text, int first,
                int last) {
  if (recordOfValidNumber(capacities, text, first, last) != 0) return 0;
  bell(p);
  return 1;
}

template <class Record>
FoundItem<Record> lookUp(Program& p, const CapacityTable& capacities, std::string_view text,
                         int first, int last, int file) {
  FoundItem<Record> found;
  const long record = recordOfValidNumber(capacities, text, first, last);
  if (record == 0) return found;
  found.recordNumber = record;
  found.record = Record(getRecord(p, file, found.recordNumber));
  // A valid number is seven digits: its own text.
  bool inUse = !found.record.isFree() && found.record.itemNumber() == text;
  found.itemErrorFlag = inUse ? 0 : 1;
  return found;
}

}  // namespace

namespace {

constexpr std::size_t kSevenDigits = 7;

// Whether the parts take one, two and four digits.
bool fitsSevenDigits(const ItemNumber& n) {
  return n.kind >= 0 && n.kind <= 9 && n.category >= 0 && n.category <= 99 && n.item >= 0 &&
         n.item <= 9999;
}

void writeSevenDigits(const ItemNumber& n, char* seven) {
  seven[0] = static_cast<char>('0' + n.kind);
  seven[1] = static_cast<char>('0' + n.category / 10);
  seven[2] = static_cast<char>('0' + n.category % 10);
  for (int i = 6, rest = n.item; i >= 3; --i, rest /= 10) {
    seven[i] = static_cast<char>('0' + rest % 10);
  }
}

}  // namespace

std::string ItemNumber::text() const {
  if (fitsSevenDigits(*this)) {
    std::string text(kSevenDigits, '0');
    writeSevenDigits(*this, text.data());
    return text;
  }
  return digits(kind, 1) + digits(category, 2) + digits(item, 4);
}

bool ItemNumber::isText(std::string_view text) const {
  if (!fitsSevenDigits(*this)) return text == this->text();
  char seven[kSevenDigits];
  writeSevenDigits(*this, seven);
  return text == std::string_view(seven, kSevenDigits);
}

std::optional<ItemNumber> parseItemNumber(std::string_view text) {
  if (text.size() != 7) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  auto value = [&](std::size_t from, std::size_t count) {
    int v = 0;
    for (std::size_t i = from; i < from + count; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  return ItemNumber{value(0, 1), value(1, 2), value(3, 4)};
}

std::string displayItemNumber(std::string_view number) {
  // Seven characters or more, as every stored number has: the three parts put in place.
  if (number.size() >= 7) {
    std::string shown(9, '-');
    shown[0] = number[0];
    number.copy(shown.data() + 2, 2, 1);
    number.copy(shown.data() + 5, 4, 3);
    return shown;
  }
  return midText(number, 1, 1) + "-" + midText(number, 2, 2) + "-" + midText(number, 4, 4);
}

long recordNumberOf(const CapacityTable& capacities, const ItemNumber& number) {
  return long{number.category - 1} * capacities.itemsPerCategory(number.kind) + number.item +
         blockBase(capacities, number.kind);
}

std::optional<ItemNumber> itemNumberOfRecord(const CapacityTable& capacities, DataFile file,
                                             long record) {
  int first = 0;
  int last = 0;
  switch (file) {
    case DataFile::Ingredient:
      first = item_kind::kRawMaterial, last = item_kind::kEquipment;
      break;
    case DataFile::Basic:
      first = last = item_kind::kBasic;
      break;
    case DataFile::SuperBasic:
      first = last = item_kind::kSuperBasic;
      break;
    case DataFile::Recipe:
      first = last = item_kind::kRecipe;
      break;
    default:
      return std::nullopt;
  }
  if (record < 1) return std::nullopt;
  long base = 0;
  for (int kind = first; kind <= last; ++kind) {
    int items = capacities.itemsPerCategory(kind);
    long size = capacities.records(kind);
    if (capacities.categories(kind) < 0 || items < 0) return std::nullopt;
    if (record <= base + size) {
      long offset = record - base - 1;
      return ItemNumber{kind, static_cast<int>(offset / items + 1),
                        static_cast<int>(offset % items + 1)};
    }
    base += size;
  }
  return std::nullopt;
}

bool carriesOwnNumber(const CapacityTable& capacities, DataFile file, long record,
                      std::string_view storedNumber) {
  const std::optional<ItemNumber> own = itemNumberOfRecord(capacities, file, record);
  return own && own->isText(storedNumber);
}

int checkIngredientNumber(Program& p, const CapacityTable& capacities, std::string_view number) {
  return checkNumber(p, capacities, number, item_kind::kRawMaterial, item_kind::kEquipment);
}

int checkBasicNumber(Program& p, const CapacityTable& capacities, std::string_view number) {
  return checkNumber(p, capacities, number, item_kind::kBasic, item_kind::kBasic);
}

int checkSuperbasicNumber(Program& p, const CapacityTable& capacities, std::string_view number) {
  return checkNumber(p, capacities, number, item_kind::kSuperBasic, item_kind::kSuperBasic);
}

int checkConceptNumber(Program& p, const CapacityTable& capacities, std::string_view number) {
  return checkNumber(p, capacities, number, item_kind::kRecipe, item_kind::kRecipe);
}

FoundItem<IngredientRecord> getIngredientByNumber(Program& p, const CapacityTable& capacities,
                                                  std::string_view number, int file) {
  return lookUp<IngredientRecord>(p, capacities, number, item_kind::kRawMaterial,
                                  item_kind::kEquipment, file);
}

FoundItem<BasicRecord> getBasicByNumber(Program& p, const CapacityTable& capacities,
                                        std::string_view number, int file) {
  return lookUp<BasicRecord>(p, capacities, number, item_kind::kBasic, item_kind::kBasic, file);
}

FoundItem<BasicRecord> getSuperbasicByNumber(Program& p, const CapacityTable& capacities,
                                             std::string_view number, int file) {
  return lookUp<BasicRecord>(p, capacities, number, item_kind::kSuperBasic, item_kind::kSuperBasic,
                             file);
}

FoundItem<RecipeRecord> getConceptByNumber(Program& p, const CapacityTable& capacities,
                                           std::string_view number, int file) {
  return lookUp<RecipeRecord>(p, capacities, number, item_kind::kRecipe, item_kind::kRecipe, file);
}

}  // namespace costos
