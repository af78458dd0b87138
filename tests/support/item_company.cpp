/*
 * Builds a small company in a ScriptedMachine's files, and compares what a run printed with the
 * expected paper. buildItemCompany writes whole files, so it comes before putFileRecord, which
 * patches one of them by reading it, changing it and writing it back. After the run,
 * printoutDifference collects the printouts through spoolFiles and leaves the wording of a
 * mismatch to firstDifference.
 */
#include "tests/support/item_company.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "datafiles/company_config.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/session_params.h"
#include "tests/support/session_files.h"

namespace costos::testing {

IngredientRecord ingredient(const char* number, const char* name, const char* unit, double price) {
  IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setAnalysisUnit(unit);
  r.setAnalysisPrice(price);
  return r;
}

// Fills the component slots from 1 in list order; slots beyond the list stay as makeFreeSlot left
// them, so an empty list gives an item in use without components.
BasicRecord item(const char* number, const char* name, const char* group, const char* unit,
                 const std::vector<Slot>& slots) {
  BasicRecord r = makeFreeSlot<BasicRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setGroup(group);
  r.setAnalysisUnit(unit);
  int s = 0;
  for (const Slot& slot : slots) r.setComponent(++s, ComponentSlot{slot.number, slot.quantity});
  return r;
}

void buildItemCompany(ScriptedMachine& m, const Prices& prices, float odd) {
  SessionParams session;
  session.setCompanyRecord(1);
  // The length of the name on the next line, which has to change with it.
  session.setCompanyNameLength(17);
  session.raw.setText(7, 35, "EMPRESA DE PRUEBA");
  // Pairs of categories and items per category: raw material, labour, equipment, básicos, recipes,
  // superbásicos. The record lists below must follow these numbers, since they fix which record
  // belongs to which item.
  session.setCapacities({2, 5, 1, 2, 1, 2, 3, 8, 1, 2, 2, 5});
  session.setDay("15");
  session.setMonthName("Mar");
  session.setYear("24");
  testing::setSessionFiles(session);
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());

  using I = IngredientRecord;
  // A record's place in the list is its record number, so unused items need a free slot to hold
  // their place. Raw material takes 2 × 5 = 10 records, which puts 2010001 on record 11 and
  // 3010001 on record 13.
  m.writeFile(
      kItemFiles[0],
      records<I>({makeCategoryHeader<I>("1010001", "CARNES"),
                  ingredient("1010002", "RES MOLIDA", "KG", prices.resMolida),
                  ingredient("1010003", "POLLO", "KG", prices.pollo), makeFreeSlot<I>("1010004"),
                  ingredient("1010005", "SAL", "GR", prices.sal),
                  makeCategoryHeader<I>("1020001", "VERDURAS"),
                  ingredient("1020002", "CEBOLLA", "PZA", 3), makeFreeSlot<I>("1020003"),
                  makeFreeSlot<I>("1020004"), makeFreeSlot<I>("1020005"),
                  makeCategoryHeader<I>("2010001", "PERSONAL"),
                  ingredient("2010002", "COCINERO", "HORA", 40),
                  makeCategoryHeader<I>("3010001", "EQUIPO"),
                  ingredient("3010002", "HORNO", "HORA", 12.5)}));

  using B = BasicRecord;
  // Twenty components fill the record: slots of 11 bytes from byte 51 end at byte 270, its last.
  const std::vector<Slot> twentyPollo(20, Slot{"1010003", 1});
  const std::vector<Slot> sixPollo(6, Slot{"1010003", 1});
  // Record 19 carries the bytes of another item: it is no item of its slot.
  B stray =
      item("4010002", "SALSA ROJA", "A", "LT", {{"1010002", 2}, {"1010003", 0.5f}, {"1010004", 3}});
  // Eight records a category: 4020001 is record 9 and 4030001 record 17, and 4030007 and 4030008
  // lie past the end. The items cover a free ingredient as component (1010004), a zero and a very
  // large quantity, groups in both cases, an item without components and one that holds labour.
  m.writeFile(
      kItemFiles[1],
      records<B>({makeCategoryHeader<B>("4010001", "SALSAS"),
                  item("4010002", "SALSA ROJA", "A", "LT",
                       {{"1010002", odd},
                        {"1010003", 0.5f},
                        {"1010004", 3},
                        {"1010005", 1234567},
                        {"3010002", 0}}),
                  item("4010003", "SALSA VERDE", "a", "LT", {{"1020002", 1}}),
                  makeFreeSlot<B>("4010004"), item("4010005", "ADEREZO", "A", "LT", {}),
                  item("4010006", "CALDO", "B", "LT", {{"1010003", 4}, {"2010002", 0.125f}}),
                  makeFreeSlot<B>("4010007"), makeFreeSlot<B>("4010008"),
                  // The second category's title record is free.
                  makeFreeSlot<B>("4020001"), item("4020002", "PURE", "A", "KG", {{"1010003", 1}}),
                  item("4020003", "GELATINA", "C", "PZA", {{"1020002", 2}}),
                  item("4020004", "FLAN", "A", "PZA", twentyPollo),
                  item("4020005", "TARTA", "A", "PZA",
                       {{"1010002", 10}, {"1010003", 10000}, {"1010005", 100000}}),
                  makeFreeSlot<B>("4020006"), makeFreeSlot<B>("4020007"),
                  makeFreeSlot<B>("4020008"), makeCategoryHeader<B>("4030001", "POSTRES"),
                  item("4030002", "PAY", "A", "PZA", {{"1010003", 1000.5f}}), stray,
                  item("4030004", "PASTEL", "A", "PZA", sixPollo),
                  item("4030005", "BROWNIE", "A", "PZA", {{"1020002", 0.5f}}),
                  makeFreeSlot<B>("4030006")}));

  // PLATO MIXTO mixes básicos with raw material and names 4010004, whose slot is free. Unlike the
  // básicos, this file has all its 2 × 5 records.
  m.writeFile(
      kItemFiles[3],
      records<B>({makeCategoryHeader<B>("5010001", "COMPUESTOS"),
                  item("5010002", "PLATO MIXTO", "A", "KG",
                       {{"4010006", 3}, {"1010002", 2}, {"4010004", 1}, {"4010003", 0.5f}}),
                  makeFreeSlot<B>("5010003"),
                  item("5010004", "ENSALADA", "a", "PZA", {{"1020002", 1}}),
                  makeFreeSlot<B>("5010005"), makeCategoryHeader<B>("5020001", "OTROS"),
                  item("5020002", "SOPA", "A", "LT", {{"4010002", 1}}), makeFreeSlot<B>("5020003"),
                  makeFreeSlot<B>("5020004"), makeFreeSlot<B>("5020005")}));
  // The recipe file exists but holds no record, although the capacities allow 1 × 2.
  m.writeFile(kItemFiles[2], "");
  m.writeFile(kItemFiles[4], CompanyConfig().bytes());
  m.writeFile(kItemFiles[5], "");
}

// The offset comes from the length of `bytes`, so it must be one full record, and records count
// from 1. Record 24 of 270 bytes starts at 23 × 270 = 6210; a file of 22 records (5940 bytes)
// grows to 6480.
void putFileRecord(ScriptedMachine& m, const char* file, long record, const std::string& bytes) {
  std::string all = m.readFile(file);
  const std::size_t at = static_cast<std::size_t>(record - 1) * bytes.size();
  // The file grows first because replace throws when its position lies past the end of the string.
  if (all.size() < at + bytes.size()) all.resize(at + bytes.size(), '\0');
  all.replace(at, bytes.size(), bytes);
  m.writeFile(file, all);
}

// Rewrites the whole file, so a second call drops the key of the first. The blank records before
// the key are marked in use as well.
void writeAccessKey(ScriptedMachine& m, int record, std::string_view key) {
  std::string bytes;
  for (int r = 1; r <= record; ++r) {
    MenuAccessKey k;
    k.setKeyStatus(kStatusInUse);
    k.setAccessKey(r == record ? key : "     ");
    bytes += k.bytes();
  }
  m.writeFile("C:\\POS\\PSWACC.CST", bytes);
}

std::vector<std::string> spoolFiles(const ScriptedMachine& m) {
  std::vector<std::filesystem::path> paths;
  std::error_code ec;
  // With the error code passed in, a missing LPT1 folder gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(m.folder.path() / "LPT1", ec)) {
    paths.push_back(entry.path());
  }
  // A directory is listed in no set order. Sorting by path gives oldest first only as long as the
  // spool names sort in the order they were made.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> out;
  for (const auto& path : paths) {
    std::string host = path.string();
    // Binary mode keeps CR LF and printer codes byte for byte. A file that cannot be opened still
    // adds an empty string, so the count of printouts stays right.
    std::FILE* f = std::fopen(host.c_str(), "rb");
    std::string bytes;
    char buffer[4096];
    for (std::size_t n; f && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
      bytes.append(buffer, n);
    }
    if (f) std::fclose(f);
    out.push_back(bytes);
  }
  return out;
}

// n must not be negative: the cast would turn it into a huge length and the constructor would
// throw.
std::string sp(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Finds the first unequal byte, or the end of the shorter text, and shows up to 160 bytes of both
// from the same offset.
std::string firstDifference(const std::string& got, const std::string& want) {
  std::size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  // The offset follows the last CR LF in `want` that starts at or before byte i, or is 0 without
  // one. For "AB\r\nCE\r\n" against "AB\r\nCD\r\n", i is 5 and the excerpts start at 4: "CE~~" and
  // "CD~~".
  std::size_t lineStart = want.rfind("\r\n", i);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 2;
  auto around = [&](const std::string& s) {
    // `got` may end before lineStart, and substr throws on a start past the end.
    std::string part = s.substr(std::min(lineStart, s.size()), 160);
    for (char& c : part) {
      // Without the cast, bytes from 128 up would be negative where char is signed, and would be
      // masked too.
      if (static_cast<unsigned char>(c) < 32) c = '~';
    }
    return part;
  };
  return "at byte " + std::to_string(i) + "\n got: " + around(got) + "\nwant: " + around(want);
}

// The number of printouts is checked first, since a comparison needs exactly one; the sizes in the
// message show at once whether the printout was cut short.
std::string printoutDifference(const ScriptedMachine& m, const Paper& paper) {
  const std::vector<std::string> spools = spoolFiles(m);
  if (spools.size() != 1) return std::to_string(spools.size()) + " printouts";
  if (spools[0] == paper.bytes) return "";
  return "sizes " + std::to_string(spools[0].size()) + " and " +
         std::to_string(paper.bytes.size()) + ", " + firstDifference(spools[0], paper.bytes);
}

}  // namespace costos::testing
