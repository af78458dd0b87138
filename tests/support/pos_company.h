#pragma once
// A company for the point-of-sale programs' tests: hand-built recipe and link records, items of
// the point-of-sale text, and the session that names the files.
#include <array>
#include <string>
#include <string_view>

#include "datafiles/capacity_table.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {

inline constexpr std::string_view kPosSessionFile = "C:\\POS\\ARCCST.CST";
inline constexpr std::string_view kPosConfigFile = "C:\\POS\\TEM001.CST";
inline constexpr std::string_view kPosRecipeFile = "C:\\POS\\CON001.CST";
inline constexpr std::string_view kPosLinkFile = "C:\\POS\\LCC001.CST";
inline constexpr std::string_view kPosIndexFile = "C:\\POS\\PLC001.KEV";
inline constexpr std::string_view kPosItemFile = "C:\\POS\\ASC-B";

// A recipe record whose every byte is patterned from `seed`, with its number, its status (in use,
// or free) and a sale price.
std::string patternedRecipe(std::string_view number, bool free, double salePrice, int seed);
// A link record carrying the PLU, its other bytes patterned.
std::string linkWithPlu(std::string_view plu, int seed);
// One item of "ASC-B": the code (after the character that is not part of it), a name and the four
// price fields as given, the other fields filled.
std::string posItem(std::string_view code, const std::array<std::string_view, 4>& prices,
                    std::string_view name = "ARTICULO");
// An item of "ASC-B" with the fields the PLU catalogues print or test as given: field 4 the
// short name after its first character, 5 CAT, 6 DEPT, 7 "C", 8 "R123", 9 IVA, 10 "E", 19-24
// counters, 25-28 the prices.
struct PosItemFields {
  std::string code;
  std::string name;
  std::string shortName = "CORTO";
  std::string cat = "01";
  std::string dept = "0012";
  std::string iva = "I";
  std::array<std::string, 4> prices = {"1250", "300", "", "999999"};
};
std::string posItemLine(const PosItemFields& item);
// The record at its place in a file on the machine, the bytes before it left as they are (a hole
// in a new file).
void writeRecordAt(const ScriptedMachine& m, std::string_view dosPath, long record,
                   std::string_view bytes);
std::string readRecordAt(const ScriptedMachine& m, std::string_view dosPath, long record,
                         std::size_t length);
// The session for the company 001 on drive C: with these recipe capacities and IVA in the PLU
// price, and record 1 of its configuration with its own IVA.
void installPosCompany(const ScriptedMachine& m, const CapacityTable& capacities,
                       float sessionPluVatPct, float configPluVatPct);

}  // namespace costos::testing
