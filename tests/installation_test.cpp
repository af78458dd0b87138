// The installation stand-in: the access keys of every option of the costing menu, open to
// everybody, their programs, and the colour set, written only where nothing is there yet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "datafiles/fixture_bytes.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {
namespace {

using namespace fixture;

// Record numbers start at 1, so record 2 of a 43-byte file begins at offset 43. The offset must
// not lie beyond the end of the file, or substr throws; the size assertions in the test below come
// first for that reason.
std::string record(const std::string& file, int number, std::size_t length) {
  return file.substr((number - 1) * length, length);
}

TEST(Installation, AccessKeysForTheMenuAndEveryOptionOfItsTree) {
  ScriptedMachine m;
  RunOutcome o = m.run("INSTALAR");
  EXPECT_FALSE(o.keysExhausted);
  const std::string keys = m.readFile("PSWACC.CST");
  const std::string programs = m.readFile("PSWACE.CST");
  ASSERT_EQ(keys.size(), 1000u * 43);
  ASSERT_EQ(programs.size(), 1000u * 6);

  // 54 records are in use: 2, 9 to 57 and 59 to 62. Number 58 is left out on purpose of the two
  // ranges and must be a free record like the rest of the 1000.
  std::set<int> inUse = {2};
  for (int n = 9; n <= 57; ++n) inUse.insert(n);
  for (int n = 59; n <= 62; ++n) inUse.insert(n);
  for (int n = 1; n <= 1000; ++n) {
    const std::string key = record(keys, n, 43);
    if (inUse.contains(n)) {
      // A record is 1 + 7 + 30 + 5 = 43 bytes: the mark (0 in use, 0xFF free), the option from
      // offset 1, the description from 8 and the access key from 38.
      EXPECT_EQ(key[0], '\0') << n;
      EXPECT_EQ(key.substr(38), blanks(5)) << "record " << n << " lets everybody in";
      EXPECT_EQ(key.substr(8, 4), "CST ") << n;
      EXPECT_NE(record(programs, n, 6), blanks(6)) << n;
    } else {
      EXPECT_EQ(key, "\xFF" + blanks(42)) << n;
      EXPECT_EQ(record(programs, n, 6), blanks(6)) << n;
    }
  }

  struct Expected {
    int number;
    std::string_view option;
    std::string_view description;  // UTF-8
    std::string_view program;
  };
  const Expected cases[] = {
      {2, "1", "CST     Menú Principal", "COSTNA"},
      {9, "1.1", "CST ALT Insumos", "INGEDI"},
      {12, "1.4.1", "CST ALT Recetas", "RCPEDI"},
      // Shared by the three queries of one sub-menu: described by the sub-menu.
      {17, "2.1", "CST CON Insumos", "QINGNA"},
      {18, "2.2", "CST CON Básicos", "QBASAN"},
      // Shared by two of the three preparation-text editors.
      {56, "1.5", "CST ALT Preparaciones", "BASSTE"},
      {32, "3.4.3.1", "CST REP Ordenado por número", "MGNBYN"},
      {37, "3.4.7.1", "CST REP Precios de venta/tipos", "PRICET"},
      {61, "4.7", "CST MAN Actualiza precios", "POSPRI"},
  };
  for (const Expected& c : cases) {
    const std::string key = record(keys, c.number, 43);
    EXPECT_EQ(key.substr(1, 7), text(c.option, 7)) << c.number;
    // Converted to the DOS character set before padding, so that "ú" or "á" counts as one byte of
    // the 30; in UTF-8 it would take two and shift the comparison.
    EXPECT_EQ(key.substr(8, 30), text(dosText(c.description), 30)) << c.number;
    EXPECT_EQ(record(programs, c.number, 6), c.program) << c.number;
  }
  EXPECT_EQ(m.readFile("COLORS.CST"), "150114040007140115040003" + blanks(16));
}

TEST(Installation, NeverOverwritesAFileThatHoldsRecords) {
  ScriptedMachine m;
  // A single complete record of 43 bytes with an access key of its own. The file is far shorter
  // than the 1000 records of a full layout, yet it must stay as it is.
  const std::string ownKeys =
      std::string(1, '\0') + text("1", 7) + text("CST     MENU", 30) + "SECRE";
  m.writeFile("C:\\POS\\PSWACC.CST", ownKeys);
  m.writeFile("C:\\POS\\COLORS.CST", "07000700070007000700070" + blanks(17));
  m.writeFile("C:\\POS\\PSWACE.CST", "");  // there, but empty: laid out

  m.run("INSTALAR");
  EXPECT_EQ(m.readFile("PSWACC.CST"), ownKeys);
  EXPECT_EQ(m.readFile("COLORS.CST"), "07000700070007000700070" + blanks(17));
  EXPECT_EQ(m.readFile("PSWACE.CST").size(), 6000u);

  // After the first run PSWACE.CST holds records, so the second must leave its 1000 × 6 bytes
  // alone; appending another layout would give 12000.
  m.run("INSTALAR");
  EXPECT_EQ(m.readFile("PSWACE.CST").size(), 6000u);
}

}  // namespace
}  // namespace costos::testing
