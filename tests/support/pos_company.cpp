/*
 * Makes recipe and link records, item text lines and the session and configuration files for
 * point-of-sale tests, and reads or writes single records on the machine's disk. Binary records
 * start from patterned bytes and only some fields are then set, so a change to any other byte
 * shows when records are compared.
 */
#include "tests/support/pos_company.h"

#include <fstream>

#include "datafiles/company_config.h"
#include "datafiles/recipe_record.h"
#include "datafiles/record.h"
#include "datafiles/session_params.h"
#include "tests/support/session_files.h"

namespace costos::testing {

namespace {

// Byte i is (13i + 7 × seed) mod 256: seed 3 starts 21, 34, 47. Different small seeds give
// different bytes at every position.
std::string patterned(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) {
    bytes[i] = static_cast<char>((i * 13 + static_cast<std::size_t>(seed) * 7) % 256);
  }
  return bytes;
}

}  // namespace

// Sets number, status and sale price only; the other fields hold pattern bytes, not sensible
// values.
std::string patternedRecipe(std::string_view number, bool free, double salePrice, int seed) {
  RecipeRecord r(patterned(RecipeRecord::kLength, seed));
  r.raw.setText(1, 7, number);
  r.setStatus(free ? 255 : 0);
  r.setSalePrice(salePrice);
  return r.bytes();
}

// The added 50 keeps a link's pattern apart from that of a recipe with the same seed.
std::string linkWithPlu(std::string_view plu, int seed) {
  RecordBytes r(patterned(941, seed + 50), 941);
  r.setText(1, 5, plu);
  return r.bytes();
}

std::string posItem(std::string_view code, const std::array<std::string_view, 4>& prices,
                    std::string_view name) {
  std::string s = "1,P" + std::string(code) + ",\"N" + std::string(name) + "\",SCORTO,1,12,3,4,5,6";
  // Ten fields stand before this loop, so it fills fields 11 to 24 and the prices are 25 to 28.
  for (int n = 11; n <= 24; ++n) s += ",0";
  for (std::string_view price : prices) s += ",\"" + std::string(price) + "\"";
  return s + "\r\n";
}

std::string posItemLine(const PosItemFields& i) {
  std::string s = "0,P" + i.code + ",\"N" + i.name + "\",\"S" + i.shortName + "\"," + i.cat + "," +
                  i.dept + ",C,R123," + i.iva + ",E";
  for (int n = 11; n <= 18; ++n) s += ",x";
  // These six are fields 19 to 24, which again puts the first price at field 25.
  s += ",7,R1,G2,D3,T4,S5";
  for (const std::string& price : i.prices) s += "," + price;
  return s + "\r\n";
}

void writeRecordAt(const ScriptedMachine& m, std::string_view dosPath, long record,
                   std::string_view bytes) {
  const auto path = m.host(dosPath);
  // Opening for both reading and writing fails on a missing file, so an empty one is made first;
  // this mode also keeps the other records.
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary).close();
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(record - 1) * static_cast<std::streamoff>(bytes.size()));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readRecordAt(const ScriptedMachine& m, std::string_view dosPath, long record,
                         std::size_t length) {
  std::ifstream f(m.host(dosPath), std::ios::binary);
  f.seekg(static_cast<std::streamoff>(record - 1) * static_cast<std::streamoff>(length));
  std::string bytes(length, '\0');
  f.read(bytes.data(), static_cast<std::streamsize>(length));
  // Cut to what was read: a record past the end, or a missing file, comes back empty.
  bytes.resize(static_cast<std::size_t>(f.gcount()));
  return bytes;
}

// The session and the configuration each get their own VAT percentage, so a test can tell which of
// them was used.
void installPosCompany(const ScriptedMachine& m, const CapacityTable& capacities,
                       float sessionPluVatPct, float configPluVatPct) {
  SessionParams session(patterned(SessionParams::kLength, 3));
  session.setCompanyRecord(1);
  session.setCompanyNameLength(7);
  session.raw.setText(7, 35, "EMPRESA");
  // The table starts right after the name field: 7 + 35 = 42.
  writeCapacityTable(session.raw, 42, capacities);
  session.setDay("05");
  session.setMonthName("Mar");
  session.setYear("99");
  testing::setSessionFiles(session);
  session.setColorSet("1507150114001201000715040123456789ABCDEF");
  session.setPluVatPct(sessionPluVatPct);
  m.writeFile(kPosSessionFile, session.bytes());

  CompanyConfig config(patterned(CompanyConfig::kLength, 4));
  config.setPluVatPct(configPluVatPct);
  m.writeFile(kPosConfigFile, config.bytes());
}

}  // namespace costos::testing
