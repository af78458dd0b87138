// The capacity verification CHKPARM and the generator from a capacity file DBMAKEP, on small
// companies of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programs.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/capacity_table.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/chain_common.h"
#include "datafiles/company_config.h"
#include "datafiles/file_name_table.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/site_params.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/runner.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

constexpr const char* kConfigFile = "C:\\POS\\TEM001.CST";
constexpr const char* kSeenFile = "C:\\POS\\SEEN.TXT";

// The costing menu of the older directory, standing in: it notes what file 1 holds in record 1,
// so a test sees that the files came open.
void costingMenuStandIn(Program& p) {
  // Reads file 1 without opening it, so this works only if the program that chained here left the
  // data files open. The first seven characters of the record are its key.
  const std::string first = getRecord(p, kIngredientFileNumber, 1);
  openOutput(p, 20, kSeenFile);
  writeText(p, 20, first.substr(0, 7));
  closeFile(p, 20);
}

// A caller of the older chain: the files open, its values handed over, CHKPARM chained to.
void olderCaller(Program& p) {
  // The order is needed: the files are opened and the values handed over before the chain, because
  // the chained program works from both. The date differs from the clock's, so a test can tell
  // which source was used.
  const FileNameTable names = openFileNameTable(p);
  openNamedDataFiles(p, names);
  ChainCommon common;
  common.legacy.companyRecord = 1;
  common.legacy.companyName = "FONDA";
  common.legacy.day = "07";
  common.legacy.month = "Mar";
  common.legacy.year = "24";
  common.colorSet = "150116040000000000000000";
  handChainCommon(p, common);
  chain(p, "\\COSTSYS2\\CHKPARM");
}

ProgramTable tableWithStandIns() {
  ProgramTable table = systemPrograms();
  table.add("COSTNAV", costingMenuStandIn, {"\\COSTSYS"});
  table.add("OLDCALL", olderCaller, {"\\COSTSYS"});
  return table;
}

// A run of records of one kind: the kind is the first digit of the key, and categories times items
// gives the number of records.
struct Block {
  char kind;
  int categories;
  int items;
};

// Writes the blocks in the given order with no gaps. For example, kind 1 with 3 categories of 5
// items gives 15 records, from 1010001 to 1030005.
std::string catalogue(const std::vector<Block>& blocks, std::size_t length) {
  std::string bytes;
  for (const Block& b : blocks) {
    for (int c = 1; c <= b.categories; ++c) {
      for (int i = 1; i <= b.items; ++i) {
        // The key is one digit of kind, two of category and four of item. Categories must stay
        // below 100 and items below 10000, since a longer item would make the padding length wrap
        // around.
        std::string key = std::string(1, b.kind) + (c < 10 ? "0" : "") + std::to_string(c);
        const std::string item = std::to_string(i);
        key += std::string(4 - item.size(), '0') + item;
        std::string record(length, ' ');
        // Replacing seven characters with a seven-character key keeps the record at its full
        // length. A longer key would shift the records after it.
        record.replace(0, 7, key);
        record[7] = static_cast<char>(255);
        bytes += record;
      }
    }
  }
  return bytes;
}

// A complete small company on its own machine, with the configuration bytes kept aside so a test
// can tell whether the program changed them.
struct Company {
  ScriptedMachine m{tableWithStandIns()};
  std::string config;

  Company(const std::vector<Block>& ingredients, const std::vector<Block>& basics,
          const std::vector<Block>& supers, const std::vector<Block>& recipes) {
    // The names give a drive but no directory, which in DOS means the current directory of that
    // drive. The files themselves are written under C:\POS.
    FileNameTable names;
    names.setName(DataFile::Ingredient, "C:INS001.CST");
    names.setName(DataFile::Basic, "C:BAS001.CST");
    names.setName(DataFile::Recipe, "C:CON001.CST");
    names.setName(DataFile::Par, "C:PRE001.CST");
    names.setName(DataFile::CompanyConfig, "C:TEM001.CST");
    names.setName(DataFile::SuperBasic, "C:SPB001.CST");
    m.writeFile("C:\\POS\\CORVAL.CST", names.bytes());
    CompanyConfig c;
    c.raw.setText(1, 35, "FONDA");
    // Each kind starts at 9 categories and 99 items, values that no block in these tests has. A
    // pair still at 9 and 99 after a run was therefore not updated.
    CapacityTable stored;
    for (int kind = 1; kind <= 6; ++kind) stored.set(kind, 9, 99);
    c.setCapacities(stored);
    // These four characters follow directly after the counts in bytes 36 to 59, so a write that
    // ran past the counts would damage them.
    c.raw.setText(60, 4, "1234");
    config = c.bytes();
    m.writeFile(kConfigFile, config);
    // The second argument is the record length of each file, with básicos and superbásicos sharing
    // 270. A wrong length would put the keys after the first record out of place.
    m.writeFile("C:\\POS\\INS001.CST", catalogue(ingredients, 123));
    m.writeFile("C:\\POS\\BAS001.CST", catalogue(basics, 270));
    m.writeFile("C:\\POS\\SPB001.CST", catalogue(supers, 270));
    m.writeFile("C:\\POS\\CON001.CST", catalogue(recipes, 673));
    m.writeFile("C:\\POS\\COLORS.CST", "150116040000000000000000" + std::string(16, ' '));
  }
};

// Encodes each value as two bytes, low byte first, as the configuration stores them. The pair 3, 5
// becomes 03 00 05 00, and twelve values fill the 24 bytes compared.
std::string countsOf(const std::vector<int>& values) {
  std::string out;
  for (int v : values) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  }
  return out;
}

// The expected pairs follow the blocks: raw material of 3 categories by 5 items must replace the
// stored 9 and 99 with 3 and 5. The recipe pair comes fifth and the superbásico pair sixth,
// although Company takes its superbásico blocks before the recipes.
TEST(ChkParm, CompaniesToCountsAndTheLastLine) {
  struct Case {
    const char* what;
    std::vector<Block> ingredients;
    std::vector<Block> recipes;
    std::vector<int> counts;  // bytes 36-59: MP, MO, EQ, básicos, recipes, superbásicos
    std::string row23;        // from column 53
  };
  const std::vector<Case> cases = {
      {"standard",
       {{'1', 3, 5}, {'2', 1, 2}, {'3', 1, 2}},
       {{'6', 2, 4}},
       {3, 5, 1, 2, 1, 2, 1, 3, 2, 4, 1, 2},
       "CONCEPTOS    :    2    4"},
      {"recipes enlarged to 3 categories",
       {{'1', 3, 5}, {'2', 1, 2}, {'3', 1, 2}},
       {{'6', 3, 4}},
       {3, 5, 1, 2, 1, 2, 1, 3, 3, 4, 1, 2},
       "CONCEPTOS    :    3    4"},
      // The file ends after the labour block: the scan stops there, equipment stays as stored.
      {"no equipment block",
       {{'1', 3, 5}, {'2', 1, 2}},
       {{'6', 2, 4}},
       {3, 5, 1, 2, 9, 99, 1, 3, 2, 4, 1, 2},
       "CONCEPTOS    :    2    4"},
      // A block of another file's kind ends the ingredient scan with its notice.
      {"a foreign block",
       {{'1', 3, 5}, {'5', 1, 2}},
       {{'6', 2, 4}},
       {3, 5, 9, 99, 9, 99, 1, 3, 2, 4, 1, 2},
       "CONCEPTOS    :    2    4"},
  };
  // A new company for each case keeps the counts written by one run from being the stored values
  // of the next.
  for (const Case& c : cases) {
    Company co(c.ingredients, {{'4', 1, 3}}, {{'5', 1, 2}}, c.recipes);
    // The key 1 confirms the process, and the program then needs no further key to reach the menu.
    const auto outcome = co.m.run("CHKPARM", "1");
    EXPECT_FALSE(outcome.keysExhausted) << c.what;
    const std::string config = co.m.readFile(kConfigFile);
    // Offset 35 is byte 36, the first count. The bytes before it and from offset 59 on are
    // compared separately and must be as they were.
    EXPECT_EQ(config.substr(35, 24), countsOf(c.counts)) << c.what;
    // Offset 52 is column 53, which holds because the characters before it on this row take one
    // byte each.
    EXPECT_EQ(co.m.row(23).substr(52, c.row23.size()), c.row23) << c.what;
    EXPECT_EQ(co.m.row(23).substr(1, 19), "FAVOR DE ESPERAR...") << c.what;
    EXPECT_EQ(config.substr(0, 35), co.config.substr(0, 35)) << c.what;
    EXPECT_EQ(config.substr(59), co.config.substr(59)) << c.what;
    EXPECT_EQ(co.m.readFile(kSeenFile), "1010001\r\n")
        << c.what << ": the menu with the files open";
  }
}

// No key is given, so the program stops at its confirmation and the warning screen can be read.
// The clock is set first because a direct start takes its date from there, and the year appears
// with two digits.
TEST(ChkParm, TheScreenAndTheCountLinesAsTheyGo) {
  Company co({{'1', 1, 2}, {'2', 1, 1}, {'3', 1, 1}}, {{'4', 1, 1}}, {{'5', 1, 1}}, {{'6', 1, 2}});
  setClock(co.m.machine, "03-15-2026", "10:00:00");
  ASSERT_TRUE(co.m.run("CHKPARM").keysExhausted);
  EXPECT_EQ(testing::cellText(co.m.machine.screen, 2, 3, 11), "15-Mar-26") << "year as handed";
  EXPECT_NE(co.m.row(2).find("SISTEMA DE COSTOS"), std::string::npos);
  EXPECT_NE(co.m.row(3).find("Verifica parámetros"), std::string::npos);
  EXPECT_NE(co.m.row(3).find("FONDA"), std::string::npos);
  EXPECT_EQ(testing::cellText(co.m.machine.screen, 7, 10, 70),
            "╓───────────────────────────────────────────────────────────╖");
  EXPECT_EQ(testing::cellText(co.m.machine.screen, 8, 12, 54),
            "CUIDADO!!!... ESTE PROCESO ES MUY DELICADO.");
  EXPECT_EQ(testing::cellText(co.m.machine.screen, 12, 10, 70),
            "║ Si no coinciden, estos serán modificados y actualizados.  ║");
  EXPECT_EQ(co.m.row(23).substr(1, 57),
            " <1> para grabar  <C> para cancelar  <ESC> para regresar ");
}

// Other keys, lowercase c included, must leave the configuration identical byte for byte and still
// reach the menu with the files open. The catalogues differ from the stored 9 and 99, so a scan
// that saved its counts would show.
TEST(ChkParm, AnyKeyButOneReadsNothingAndGoesToTheMenu) {
  for (const char* key : {"{Enter}", "{Esc}", "2", "c"}) {
    Company co({{'1', 3, 5}}, {{'4', 1, 3}}, {{'5', 1, 2}}, {{'6', 2, 4}});
    EXPECT_FALSE(co.m.run("CHKPARM", key).keysExhausted) << key;
    EXPECT_EQ(co.m.readFile(kConfigFile), co.config) << key;
    EXPECT_EQ(co.m.readFile(kSeenFile), "1010001\r\n") << key;
  }
}

// The first run stops at the confirmation and shows the caller's date. A second company then
// confirms, and its counts must match those of a direct start on the same catalogues.
TEST(ChkParm, ChainedToItWorksOnWhatItsCallerHandedOver) {
  Company co({{'1', 3, 5}, {'2', 1, 2}, {'3', 1, 2}}, {{'4', 1, 3}}, {{'5', 1, 2}}, {{'6', 2, 4}});
  ASSERT_TRUE(co.m.run("OLDCALL", "", "C:\\POS").keysExhausted);
  EXPECT_EQ(testing::cellText(co.m.machine.screen, 2, 3, 11), "07-Mar-24");
  Company chained({{'1', 3, 5}, {'2', 1, 2}, {'3', 1, 2}}, {{'4', 1, 3}}, {{'5', 1, 2}},
                  {{'6', 2, 4}});
  EXPECT_FALSE(chained.m.run("OLDCALL", "1").keysExhausted);
  EXPECT_EQ(chained.m.readFile(kConfigFile).substr(35, 24),
            countsOf({3, 5, 1, 2, 1, 2, 1, 3, 2, 4, 1, 2}));
  EXPECT_EQ(chained.m.readFile(kSeenFile), "1010001\r\n");
}

// Both cases pass the confirmation and fail while reading. The counts must not be saved halfway:
// in the second case the ingredients are readable and the básico file fails, yet the configuration
// stays unchanged.
TEST(ChkParm, ErrorsEndTheProgramWithItsLineAndWriteNothing) {
  struct Case {
    const char* what;
    std::vector<Block> ingredients;
    std::string lastBasic;  // the key of the básico file's only record
    std::string line;
  };
  const std::vector<Case> cases = {
      {"first record not kind 1", {{'2', 1, 2}}, "4010001", "ERROR  63 .. LLAME A CORVAL..."},
      {"a count past 16 bits",
       {{'1', 1, 2}, {'2', 1, 1}, {'3', 1, 1}},
       "4019E99",
       "ERROR  6 .. LLAME A CORVAL..."},
  };
  for (const Case& c : cases) {
    Company co(c.ingredients, {{'4', 1, 1}}, {{'5', 1, 1}}, {{'6', 1, 1}});
    std::string basic = co.m.readFile("C:\\POS\\BAS001.CST");
    // The básico file has one record, so replacing its first seven bytes changes both the first
    // and the last key without altering the record length.
    basic.replace(0, 7, c.lastBasic);
    co.m.writeFile("C:\\POS\\BAS001.CST", basic);
    const auto outcome = co.m.run("CHKPARM", "1");
    EXPECT_FALSE(outcome.keysExhausted) << c.what << ": no key is awaited";
    EXPECT_EQ(co.m.row(23).substr(1, c.line.size()), c.line) << c.what;
    EXPECT_EQ(co.m.readFile(kConfigFile), co.config) << c.what;
    EXPECT_EQ(co.m.readFile(kSeenFile), "") << c.what << ": no chain";
  }
}

// ---------------------------------------------------------------------------------------------
// DBMAKEP

void writeSite(const ScriptedMachine& m) {
  // Gives both generators the same site: the drive and the company code appear in the file names
  // they make, as in C:INS001.CST.
  SiteParams site;
  site.setCompanyName("EMPRESA DE PRUEBA");
  site.setDataDrive("C");
  site.setCompanyCode("001");
  site.raw.setText(35, 4, "1234");
  m.writeFile("C:\\POS\\EMPRESA.CRV", site.bytes());
}

TEST(DbMakeP, TheStandardCapacitiesGiveDbMakesFilesWithoutPreparationTexts) {
  ScriptedMachine made;
  writeSite(made);
  ASSERT_FALSE(made.run("DBMAKE").keysExhausted);
  ScriptedMachine fromFile;
  writeSite(fromFile);
  // Twelve numbers, each right-aligned in four columns, as pairs of categories and items. The
  // recipe pair is 2 and 1000, which fills its field and so touches the 2 before it as 21000.
  fromFile.writeFile("C:\\POS\\PARAMETR.CST", "   3 500   1 100   1 100   1 100   21000   1 100");
  ASSERT_FALSE(fromFile.run("DBMAKEP").keysExhausted);
  // Compares whole files, so the two generators must agree byte for byte on the catalogues, the
  // configuration and the name table.
  for (const char* file : {"C:INS001.CST", "C:BAS001.CST", "C:CON001.CST", "C:SPB001.CST",
                           "C:PRE001.CST", "C:TEM001.CST", "C:\\POS\\CORVAL.CST"}) {
    EXPECT_EQ(fromFile.readFile(file), made.readFile(file)) << file;
  }
  for (const char* file : {"C:PRP001.CST", "C:PRB001.CST", "C:PRS001.CST"}) {
    EXPECT_FALSE(std::filesystem::exists(fromFile.host(file))) << file;
  }
  // With no day, month or year loaded, just the two separators of the date remain.
  EXPECT_EQ(testing::cellText(fromFile.machine.screen, 2, 3, 4), "--") << "no date loaded";
  EXPECT_NE(fromFile.row(2).find("SISTEMA DE COSTEO"), std::string::npos);
  EXPECT_NE(fromFile.row(3).find("Creación de archivos"), std::string::npos);
  EXPECT_EQ(fromFile.row(23).substr(1, 17), "FIN DE PROCESO...");
}

// Without numbers to read the capacities are zero: the catalogues get no records, and the 24 count
// bytes of the configuration are zero bytes rather than blanks.
TEST(DbMakeP, NoCapacityFileWritesNoCatalogueRecord) {
  ScriptedMachine m;
  writeSite(m);
  ASSERT_FALSE(m.run("DBMAKEP").keysExhausted);
  EXPECT_EQ(m.readFile("C:INS001.CST"), "");
  EXPECT_EQ(m.readFile("C:CON001.CST"), "");
  EXPECT_EQ(m.readFile("C:TEM001.CST").substr(35, 24), std::string(24, '\0'));
  EXPECT_EQ(m.readFile("C:\\POS\\PARAMETR.CST"), "") << "opened, so created empty";
}

}  // namespace
}  // namespace costos
