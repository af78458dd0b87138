// PLUCNCPT and PLUCATLG on a small point-of-sale list: the prompts, and each catalogue's whole
// printout against one laid out by hand from the list's edge cases; the recipe and link files as
// they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/recipe_record.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellsUnder;
using testing::cellText;
using testing::kPosItemFile;
using testing::kPosLinkFile;
using testing::kPosRecipeFile;
using testing::ScriptedMachine;

// The defaults let the list below give just a code and a name. The four prices print as 12.50,
// 3.00, 0.00 and 9999.99: the last two digits are the decimals, and an empty price counts as zero.
struct Item {
  std::string code;
  std::string name;
  std::string shortName = "CORTO";
  std::string cat = "01";
  std::string dept = "0012";
  std::array<std::string, 4> prices = {"1250", "300", "", "999999"};
};

// Writes one line of 28 fields. The P, N and S in front of code, name and short name must not
// appear on paper, which shows that the first character of those fields is dropped.
std::string itemText(const Item& i) {
  std::string s = "0,P" + i.code + ",\"N" + i.name + "\",\"S" + i.shortName + "\"," + i.cat + "," +
                  i.dept + ",C,R123,I,E";
  // Fields 11 to 18 hold "x", which no expected line contains; a program reading a field too early
  // or too late would print it.
  for (int n = 11; n <= 18; ++n) s += ",x";
  s += ",7,R1,G2,D3,T4,S5";
  for (const std::string& price : i.prices) s += "," + price;
  return s + "\r\n";
}

// The length of the code sets the level: one to three digits are headings, four or five are items.
// A second digit 0 makes a modifier, so 10 and 10301 are modifiers and 11201 is not. The names say
// which case each entry stands for.
const std::vector<Item>& items() {
  static const std::vector<Item> list = {
      {"1", "SUPER UNO"},
      {"10", "MODIFICADORES"},  // a modifier heading
      {"11", "CATEGORIA ONCE"},
      {"111", "SUBCATEGORIA"},
      {"11101", "TRES RECETAS"},
      {"11102", "SIN RECETA"},
      {"11103", "RECETA BORRADA"},
      {"11104", "OCULTO", "*XYZ"},
      {"11105", "IDENTIFICADO", "*ID#1"},
      {"11106", "CATEGORIA 4", "CORTO", "04"},
      {"1211", "CUATRO CIFRAS"},
      {"11201", "MODIFICADO"},  // not a modifier: its third character is 2
      {"10301", "MODIFICADOR"},
      {"2", "SUPER DOS"},
      {"21", "CATEGORIA VEINTIUNO"},
      {"21101", "OTRA RECETA"},
      {"9", "NUEVE"},
      {"91111", "DE NUEVE"},
  };
  return list;
}

// Ties a recipe record to a PLU; `free` marks the recipe's slot as unused while the link file
// still names the PLU.
struct Link {
  long record;
  std::string plu;
  bool free = false;
};

// Three recipes share 11101 to give duplicates. Record 5 is free, so 11103 counts as having no
// recipe. Record 10 lies in the second category of eight and has the number 6020002.
std::vector<Link> defaultLinks() {
  return {{2, "11101"},       {3, "11101"}, {4, "11101"},
          {5, "11103", true}, {6, "11105"}, {10, "21101"}};
}

// A machine with the point-of-sale company installed, whose recipe, link and item files are
// written afresh from the tables above. The number of recipes per category can be raised for tests
// that need more links.
struct PluMachine : ScriptedMachine {
  CapacityTable capacities;
  explicit PluMachine(const std::vector<Link>& links = defaultLinks(), int items = 8,
                      ProgramTable t = testing::tableWithSpies({"POSBATCH", "STOCKAUX"}))
      : ScriptedMachine(std::move(t)) {
    // Must precede installPosCompany() and the loop, which both work from these capacities.
    capacities.set(item_kind::kRecipe, 2, items);
    testing::installPosCompany(*this, capacities, 16, 15);
    for (long record = 1; record <= 2 * items; ++record) {
      // The number follows from the record: with eight items per category, record 9 is the first
      // of category 2.
      const std::string number = itemNumberOfRecord(capacities, DataFile::Recipe, record)->text();
      RecipeRecord r(testing::patternedRecipe(number, false, 1, static_cast<int>(record)));
      r.setDescriptionLine(1, "RECETA " + std::to_string(record));
      // Five blanks mean that no PLU is linked.
      std::string plu = "     ";
      for (const Link& l : links) {
        if (l.record != record) continue;
        plu = l.plu;
        if (l.free) r.setStatus(255);
      }
      // Recipe and link go to the same record number in their two files; that shared position is
      // what joins them.
      testing::writeRecordAt(*this, kPosRecipeFile, record, r.bytes());
      testing::writeRecordAt(*this, kPosLinkFile, record, testing::linkWithPlu(plu, 1));
    }
    std::string text;
    for (const Item& i : costos::items()) text += itemText(i);
    writeFile(kPosItemFile, text);
  }
  std::vector<std::filesystem::path> spools() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code given, a missing LPT1 folder yields an empty loop instead of an
    // exception, so a test that prints nothing gets an empty list.
    for (const auto& e : std::filesystem::directory_iterator(folder.path() / "LPT1", ec))
      files.push_back(e.path());
    // A directory is read in no fixed order, so the paths are sorted to give the same result each
    // time.
    std::sort(files.begin(), files.end());
    return files;
  }
  // Expects exactly one printout, and returns an empty text if there is none so that the test goes
  // on to its comparison.
  std::string spool() const {
    const auto files = spools();
    EXPECT_EQ(files.size(), 1u);
    if (files.empty()) return {};
    std::ifstream in(files[0], std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
};

// The paper, line by line as laid out by hand.
std::string esc(int mode) {
  // ESC ! with one byte that sets the print mode; the values add up, so 20 is 16 + 4.
  return std::string{'\x1b', '!', static_cast<char>(mode)};
}
// Texts at their printer columns, blanks between.
std::string cols(const std::vector<std::pair<int, std::string>>& parts) {
  std::string out;
  for (const auto& [column, text] : parts) {
    // Columns count from 1, so text for column 9 is preceded by 8 characters. Text that already
    // reaches beyond the column is kept and the next part follows directly, so parts have to come
    // in rising order.
    out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(column - 1)), ' ');
    out += text;
  }
  return out;
}
// Every line ends with CR LF, the last one too.
std::string lines(const std::vector<std::string>& all) {
  std::string out;
  for (const std::string& l : all) out += l + "\r\n";
  return out;
}
std::string name24(std::string_view name) {
  return padRight(name, 24);
}

// Six fixed lines and the three of the column heading make nine. The date line is number 2
// counting from 0, which later tests replace for another page or a shorter year. An empty label
// leaves out the text at column 54.
std::vector<std::string> pageHeader(std::string_view kind, int kindColumn, std::string_view label,
                                    const std::vector<std::string>& heading) {
  std::vector<std::string> h = {
      esc(8) + " ",
      std::string(75, '\xCD') + esc(0) + " ",
      cols({{2, "FECHA: 05-Mar-1999"}, {67, "HOJA:   1"}}),
      esc(40) + cols({{kindColumn, std::string(kind)}}),
      esc(0) + cols({{35, "EMPRESA"}}),
      (label.empty() ? cols({{2, "SISTEMA DE COSTOS"}})
                     : cols({{2, "SISTEMA DE COSTOS"}, {54, std::string(label)}})) +
          esc(4) + " "};
  // The headings are written here as UTF-8 text and turned into the bytes of the DOS character set
  // that the paper carries.
  for (const std::string& l : heading) h.push_back(dosText(l));
  return h;
}

const std::vector<std::string> kConceptHeading = {
    "╒═════╤════════════════════════╤═══════╤════════════════════════╤════════╤════════╤════════╤"
    "════════╤═══╤════╤═══╤═══╤═══╤════╕",
    "│ PLU │     NOMBRE DEL PLU     │CONCEPT│  NOMBRE DEL CONCEPTO   │PRECIO 1│PRECIO 2│PRECIO 3│"
    "PRECIO 4│IVA│DEPT│CAT│CLA│ESP│REF │",
    "└─────┴────────────────────────┴───────┴────────────────────────┴────────┴────────┴────────┴"
    "────────┴───┴────┴───┴───┴───┴────┘"};

std::string conceptHeading(std::string_view code, std::string_view name) {
  return esc(20) + cols({{3, std::string(code)}, {9, name24(name)}});
}
// One item with its recipe. The prices, department and other cells are those of Item's defaults,
// with "0012" printed as "  12". A duplicate adds an asterisk right after the five digits, at
// column 8, and "DUP" at column 129.
std::string conceptLine(std::string_view code, std::string_view name, std::string_view number,
                        std::string_view recipe, bool duplicate = false,
                        std::string_view cat = "01") {
  std::vector<std::pair<int, std::string>> parts = {{3, std::string(code)}};
  if (duplicate) parts.push_back({8, "*"});
  parts.insert(parts.end(), {{9, name24(name)},
                             {34, std::string(number)},
                             {42, name24(recipe)},
                             {67, "   12.50"},
                             {76, "    3.00"},
                             {85, "    0.00"},
                             {94, " 9999.99"},
                             {104, "I"},
                             {107, "  12"},
                             {113, std::string(cat)},
                             {117, "C"},
                             {121, "E"},
                             {124, "R123"}});
  if (duplicate) parts.push_back({129, "DUP"});
  return esc(4) + cols(parts);
}
// Underscores fill the number and the name where no recipe is linked, seven and 24 of them.
std::string unlinked(std::string_view code, std::string_view name) {
  return conceptLine(code, name, "_______", std::string(24, '_'));
}
// Lays out the totals and fills the sheet. With `lineCount` printed lines, 55 - lineCount empty
// ones follow, so 9 header lines, 11 body lines, 2 for the totals and 44 empty ones make 66. The
// duplicates' count appears when there are some.
std::vector<std::string> totals(long l1, long l2, long l3, long plus, long dup, int lineCount) {
  std::string t = " SUPERCATEGORIAS: " + std::to_string(l1) +
                  " de 10   CATEGORIAS: " + padLeft(std::to_string(l2), 2) +
                  " de 85   SUBCATEGORIAS: " + padLeft(std::to_string(l3), 3) +
                  " de 120   PLUS: " + padLeft(std::to_string(plus), 4) + " ";
  if (dup > 0) t += "  *DUP:" + padLeft(std::to_string(dup), 4);
  std::vector<std::string> out = {esc(4) + " ", t};
  for (int n = lineCount + 2; n < 57; ++n) out.push_back("");
  return out;
}

std::vector<std::string> joinedLines(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Type 3 is every item, and 1 to 1 covers the codes beginning with 1. The modifiers 10 and 10301
// are missing, as are 11104, whose short name is "*XYZ", and 11106 of category 04; "*ID#1" does
// not hide 11105.
TEST(PluConceptCatalogue, RangeOneToOneOfAllItems) {
  PluMachine m;
  const std::string recipes = m.readFile(kPosRecipeFile);
  const std::string links = m.readFile(kPosLinkFile);
  ASSERT_TRUE(m.run("PLUCNCPT", "31{Enter}1{Enter}1").keysExhausted);
  // Records 2, 3, 4, 6 and 10 are the links in use. The search meets the third, record 4, which is
  // printed plain, then 2 and 3 as duplicates. The six PLUs leave the duplicates out, while the 11
  // lines are three headings and all eight item lines.
  EXPECT_EQ(m.spool(),
            lines(joinedLines(
                {pageHeader("CATALOGO PLUS-CONCEPTO", 10, "Todos los plus       ", kConceptHeading),
                 {conceptHeading("1", "SUPER UNO"), conceptHeading("11", "CATEGORIA ONCE"),
                  conceptHeading("111", "SUBCATEGORIA"),
                  conceptLine("11101", "TRES RECETAS", "6010004", "RECETA 4"),
                  conceptLine("11101", "TRES RECETAS", "6010002", "RECETA 2", true),
                  conceptLine("11101", "TRES RECETAS", "6010003", "RECETA 3", true),
                  unlinked("11102", "SIN RECETA"), unlinked("11103", "RECETA BORRADA"),
                  conceptLine("11105", "IDENTIFICADO", "6010006", "RECETA 6"),
                  unlinked("1211", "CUATRO CIFRAS"), unlinked("11201", "MODIFICADO")},
                 totals(1, 1, 1, 6, 2, 11)})));
  // The program must leave its source files as they were.
  EXPECT_EQ(m.readFile(kPosRecipeFile), recipes);
  EXPECT_EQ(m.readFile(kPosLinkFile), links);
}

// Both limits are left to Enter, for the whole range. 11103 is listed because its recipe is free.
// 91111 has no recipe either, yet this catalogue leaves it out.
TEST(PluConceptCatalogue, UnlinkedOnlyPrintsNoHeadings) {
  PluMachine m;
  ASSERT_TRUE(m.run("PLUCNCPT", "2{Enter}{Enter}1").keysExhausted);
  EXPECT_EQ(m.spool(),
            lines(joinedLines(
                {pageHeader("CATALOGO PLUS-CONCEPTO", 10, "Sin concepto asignado", kConceptHeading),
                 {unlinked("11102", "SIN RECETA"), unlinked("11103", "RECETA BORRADA"),
                  unlinked("1211", "CUATRO CIFRAS"), unlinked("11201", "MODIFICADO")},
                 totals(0, 0, 0, 4, 0, 4)})));
}

// Type 1 with the range 2 to 2. Record 10 is item 2 of the second category, hence 6020002. There
// is no three-digit heading under 21, so the subcategories stay at 0.
TEST(PluConceptCatalogue, LinkedOnlyOfTheSecondBranch) {
  PluMachine m;
  ASSERT_TRUE(m.run("PLUCNCPT", "12{Enter}2{Enter}1").keysExhausted);
  EXPECT_EQ(m.spool(),
            lines(joinedLines(
                {pageHeader("CATALOGO PLUS-CONCEPTO", 10, "Con concepto asignado", kConceptHeading),
                 {conceptHeading("2", "SUPER DOS"), conceptHeading("21", "CATEGORIA VEINTIUNO"),
                  conceptLine("21101", "OTRA RECETA", "6020002", "RECETA 10")},
                 totals(1, 1, 0, 1, 0, 3)})));
}

// 91111 is the one item in this range and has no recipe, so type 1 finds nothing. Not even a
// header is printed, and the program returns to its first prompt.
TEST(PluConceptCatalogue, NothingPassingPrintsNothing) {
  PluMachine m;
  ASSERT_TRUE(m.run("PLUCNCPT", "19{Enter}9{Enter}1").keysExhausted);
  EXPECT_TRUE(m.spools().empty());
  // The type prompt again, its cells blank.
  EXPECT_EQ(cellText(m.machine.screen, 7, 24, 24), " ");
  EXPECT_EQ(cellText(m.machine.screen, 24, 2, 8), " Tipo: ");
}

TEST(PluConceptCatalogue, TwentyTwoRecipesOnOnePluReportTwentyDuplicates) {
  std::vector<Link> links;
  // Records 2 to 23 are 22 entries, so entry 11 is record 12. Ten on each side are records 2 to 11
  // and 13 to 22, which leaves record 23 unreported.
  for (long r = 2; r <= 23; ++r) links.push_back({r, "11101"});
  // Thirty recipes per category keep all the linked records within the first one.
  PluMachine m(links, 30);
  // The keys read as type 1, from 11101, to 11101, and a closing 1. Five digits fill a field, so
  // no Enter is needed.
  ASSERT_TRUE(m.run("PLUCNCPT", "111101111011").keysExhausted);
  const std::string paper = m.spool();
  // The search meets entry 11 of 22: ten on each side are reported, entry 22 is not.
  EXPECT_NE(paper.find("  *DUP:  20"), std::string::npos);
  EXPECT_NE(paper.find(conceptLine("11101", "TRES RECETAS", "6010012", "RECETA 12")),
            std::string::npos);
  EXPECT_EQ(paper.find("RECETA 23"), std::string::npos);
  EXPECT_NE(paper.find(conceptLine("11101", "TRES RECETAS", "6010022", "RECETA 22", true)),
            std::string::npos);
}

// P halts the work with a choice between going on and cancelling, and C then cancels. The second
// run stops after P to show that prompt.
TEST(PluConceptCatalogue, ACancelInTheIndexBuildReadsNoItem) {
  PluMachine m;
  const std::string recipes = m.readFile(kPosRecipeFile);
  ASSERT_TRUE(m.run("PLUCNCPT", "3{Enter}{Enter}1{ahead}PC").keysExhausted);
  EXPECT_TRUE(m.spools().empty());
  EXPECT_EQ(m.readFile(kPosRecipeFile), recipes);
  ASSERT_TRUE(m.run("PLUCNCPT", "3{Enter}{Enter}1{ahead}P").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 24, 1, 43), " <CR> para continuar    <C > para cancelar ");
}

// A short "from" is filled up with zeros and a short "to" with nines: 12 becomes 12000 and 13
// becomes 13999. A "to" of 11 would end below 12000 and is refused. Each Esc goes back one field
// and empties the one it returns to from view of the next prompt's value.
TEST(PluConceptCatalogue, ThePrompts) {
  struct Case {
    const char* keys;
    int row;
    int first;
    const char* cells;
  };
  const Case cases[] = {
      {"", 24, 2, " Tipo: 1=Con concepto asignado, 2=Sin concepto asignado, 3=Todos. ESC=terminar"},
      {"4", 24, 2, "Invalido..."},
      {"{Enter}", 7, 24, "3"},
      {"2", 24, 2, " Imprime desde el PLU indicado.  De 1 a 5 digitos.  Enter=desde el primero. "},
      {"2{Enter}", 7, 40, "00000"},
      {"212{Enter}", 7, 40, "12000"},
      {"212{Enter}", 24, 2,
       " Imprime hasta el PLU indicado.  De 1 a 5 digitos.  Enter=hasta el último. "},
      {"212{Enter}11{Enter}", 24, 2, "Invalido..."},
      {"212{Enter}13{Enter}", 7, 58, "13999"},
      {"212{Enter}{Esc}", 7, 40, "12000"},
      {"212{Enter}{Esc}", 24, 2, " Imprime desde el PLU indicado."},
      {"212{Enter}{Esc}{Esc}", 7, 40, "     "},
      {"212{Enter}{Esc}{Esc}", 24, 2, " Tipo: 1=Con concepto asignado,"},
  };
  for (const Case& c : cases) {
    PluMachine m;
    ASSERT_TRUE(m.run("PLUCNCPT", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(cellsUnder(m.machine.screen, c.row, c.first, c.cells), c.cells) << c.keys;
  }
  PluMachine end;
  // Esc at the first prompt ends the program, which hands over to POSBATCH.
  EXPECT_FALSE(end.run("PLUCNCPT", "{Esc}").keysExhausted);
  EXPECT_EQ(testing::spyLog(end), (std::vector<std::string>{"POSBATCH  "}));
}

TEST(PluConceptCatalogue, AMissingItemFileEndsAtTheTypePrompt) {
  PluMachine m;
  std::filesystem::remove(m.host(kPosItemFile));
  // Runs without any key: the message about the missing file is already there, waiting. In the
  // second run one key is enough to end the program.
  ASSERT_TRUE(m.run("PLUCNCPT").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 18, 27, 50), "│ No existe el archivo │");
  EXPECT_FALSE(m.run("PLUCNCPT", "x").keysExhausted);
}

// PLUCATLG

const std::vector<std::string> kCatalogueHeading = {
    "╒═════╤════════════════════════╤════════╤════════╤════════╤════════╤════════╤═══╤════╤═══╤"
    "═══╤═══╤════╤═══╤═══╤═══╤═══╤═══╤═══╕",
    "│ PLU │    NOMBRE COMPLETO     │N. CORTO│PRECIO 1│PRECIO 2│PRECIO 3│PRECIO 4│IVA│DEPT│CAT│"
    "CLA│ESP│REF │MOD│RET│IGN│IND│TIP│RES│",
    "└─────┴────────────────────────┴────────┴────────┴────────┴────────┴────────┴───┴────┴───┴"
    "───┴───┴────┴───┴───┴───┴───┴───┴───┘"};

// The same header as the other catalogue, with its title at column 13 and no selection label.
std::vector<std::string> catalogueHeader() {
  return pageHeader("CATALOGO DE PLUS", 13, "", kCatalogueHeading);
}
// Names at 9, 10 and 13 by level, each level in its own print modes.
std::string catalogueHeading(std::string_view code, std::string_view name) {
  // The empty text at column 9 pads the line up to column 8 before the mode changes. Level 1 then
  // prints the name directly and level 2 after one blank. At level 3 the code ends in column 5,
  // and seven blanks bring the name to column 13.
  switch (code.size()) {
    case 1:
      return esc(20) + cols({{3, std::string(code)}, {9, ""}}) + esc(24) + name24(name);
    case 2:
      return esc(20) + cols({{3, std::string(code)}, {9, ""}}) + esc(8) + " " + name24(name);
    default:
      return esc(20) + cols({{3, std::string(code)}}) + esc(20) + "       " + name24(name);
  }
}
// One item in detail; the fixed cells repeat what itemText() and Item's defaults put into the
// file. The 7 stands right-aligned in two cells.
std::string catalogueLine(std::string_view code, std::string_view name,
                          std::string_view shortName = "CORTO", std::string_view cat = "01") {
  return esc(4) + cols({{3, std::string(code)},
                        {9, name24(name)},
                        {34, padRight(shortName, 8)},
                        {43, "   12.50"},
                        {52, "    3.00"},
                        {61, "    0.00"},
                        {70, " 9999.99"},
                        {80, "I"},
                        {83, "  12"},
                        {89, std::string(cat)},
                        {93, "C"},
                        {97, "E"},
                        {100, "R123"},
                        {105, " 7"},
                        {110, "R1"},
                        {114, "G2"},
                        {118, "D3"},
                        {122, "T4"},
                        {126, "S5"}});
}

// NO to modifiers drops heading 10, and NO to detail drops the items, leaving six headings and a
// PLU count of 0. Heading 9 is listed here, while the concept catalogue leaves the nines out.
TEST(PluCatalogue, HeadingsOnlyWithoutModifiersOrDetail) {
  PluMachine m;
  ASSERT_TRUE(m.run("PLUCATLG", "NO{Enter}{Enter}NO1").keysExhausted);
  EXPECT_EQ(m.spool(),
            lines(joinedLines(
                {catalogueHeader(),
                 {catalogueHeading("1", "SUPER UNO"), catalogueHeading("11", "CATEGORIA ONCE"),
                  catalogueHeading("111", "SUBCATEGORIA"), catalogueHeading("2", "SUPER DOS"),
                  catalogueHeading("21", "CATEGORIA VEINTIUNO"), catalogueHeading("9", "NUEVE")},
                 totals(3, 2, 1, 0, 0, 6)})));
}

// The same range as in the concept catalogue, but 11104 and 11106 are printed: the short name and
// the category hide nothing here. Three headings and eight items make 11 lines.
TEST(PluCatalogue, TheItemsOfOneBranch) {
  PluMachine m;
  ASSERT_TRUE(m.run("PLUCATLG", "NO1{Enter}1{Enter}SI1").keysExhausted);
  EXPECT_EQ(m.spool(),
            lines(joinedLines(
                {catalogueHeader(),
                 {catalogueHeading("1", "SUPER UNO"), catalogueHeading("11", "CATEGORIA ONCE"),
                  catalogueHeading("111", "SUBCATEGORIA"), catalogueLine("11101", "TRES RECETAS"),
                  catalogueLine("11102", "SIN RECETA"), catalogueLine("11103", "RECETA BORRADA"),
                  catalogueLine("11104", "OCULTO", "*XYZ"),
                  catalogueLine("11105", "IDENTIFICADO", "*ID#1"),
                  catalogueLine("11106", "CATEGORIA 4", "CORTO", "04"),
                  catalogueLine("1211", "CUATRO CIFRAS"), catalogueLine("11201", "MODIFICADO")},
                 totals(1, 1, 1, 8, 0, 11)})));
}

// SI to modifiers adds heading 10 and item 10301. The 18 printed lines are 7 headings and 11
// items.
TEST(PluCatalogue, ModifiersAndTheEmptyLineBeforeTheNines) {
  PluMachine m;
  ASSERT_TRUE(m.run("PLUCATLG", "SI{Enter}{Enter}{Enter}1").keysExhausted);
  const std::string paper = m.spool();
  EXPECT_NE(paper.find(lines({catalogueHeading("10", "MODIFICADORES")})), std::string::npos);
  EXPECT_NE(paper.find(lines({catalogueLine("10301", "MODIFICADOR")})), std::string::npos);
  EXPECT_NE(
      paper.find(lines({catalogueHeading("9", "NUEVE"), "", catalogueLine("91111", "DE NUEVE")})),
      std::string::npos);
  // 18 lines and the empty one: the sheet is filled from 19 counted lines.
  EXPECT_NE(paper.find(lines(totals(3, 3, 1, 11, 0, 19))), std::string::npos);
}

TEST(PluCatalogue, NothingPassingOrACancelFirstPrintsNothing) {
  // The first keys choose the range 3 to 3, where the list has nothing; the second halt the work
  // and cancel it before a line is printed. Both lead back to the first prompt.
  for (const char* keys : {"NO3{Enter}3{Enter}NO1", "NO{Enter}{Enter}NO1{ahead}PC"}) {
    PluMachine m;
    ASSERT_TRUE(m.run("PLUCATLG", keys).keysExhausted) << keys;
    EXPECT_TRUE(m.spools().empty()) << keys;
    EXPECT_EQ(cellText(m.machine.screen, 23, 2, 21), " Imprime modificador") << keys;
  }
}

// The answers must be in capitals, as "si" is refused. Enter alone takes NO for the modifiers,
// 99999 as the upper limit and SI for the detail. Esc steps back field by field.
TEST(PluCatalogue, ThePrompts) {
  struct Case {
    const char* keys;
    int row;
    int first;
    const char* cells;
  };
  const Case cases[] = {
      {"", 23, 2, " Imprime modificadores  SI o NO.  Enter=NO.  ESC=terminar. "},
      {"si", 23, 2, "Invalido..."},
      {"{Enter}", 6, 24, "NO"},
      {"{Enter}{Enter}{Enter}", 23, 2, " Imprime Plus detalle (5 dígitos)  SI o NO.  Enter=SI. "},
      {"{Enter}{Enter}{Enter}{Enter}", 6, 75, "SI"},
      {"{Enter}{Enter}{Enter}{Esc}", 6, 59, "99999"},
      {"{Enter}12{Enter}{Esc}", 6, 41, "12000"},
      {"{Enter}12{Enter}{Esc}{Esc}", 6, 24, "  "},
  };
  for (const Case& c : cases) {
    PluMachine m;
    ASSERT_TRUE(m.run("PLUCATLG", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(cellsUnder(m.machine.screen, c.row, c.first, c.cells), c.cells) << c.keys;
  }
  PluMachine end;
  EXPECT_FALSE(end.run("PLUCATLG", "{Esc}").keysExhausted);
  // At the end two programs are started in this order, where PLUCNCPT starts just the first.
  EXPECT_EQ(testing::spyLog(end), (std::vector<std::string>{"POSBATCH  ", "STOCKAUX  "}));
}

// A heading that would fall within the last three lines of a page opens the next one.
TEST(PluCatalogue, AHeadingNearThePageEndOpensANewPage) {
  PluMachine m;
  std::string text = itemText({"1", "SUPER UNO"});
  // The codes 11111 to 11157 are all items, so page 1 holds one heading and 47 lines, 48 in all.
  // Together with the nine header lines that is 57, too near the end for the next heading.
  for (int i = 1; i <= 47; ++i) text += itemText({"111" + std::to_string(10 + i), "X"});
  text += itemText({"2", "SUPER DOS"});
  m.writeFile(kPosItemFile, text);
  ASSERT_TRUE(m.run("PLUCATLG", "NO{Enter}{Enter}SI1").keysExhausted);
  std::vector<std::string> second = catalogueHeader();
  // Page 2 repeats the header with its own page number; the date line is the one that changes.
  second[2] = cols({{2, "FECHA: 05-Mar-1999"}, {67, "HOJA:   2"}});
  second.push_back(catalogueHeading("2", "SUPER DOS"));
  const std::string paper = m.spool();
  const std::size_t page2 = paper.find(lines(second));
  ASSERT_NE(page2, std::string::npos);
  // The form feed is followed by a line end, so the new header starts three bytes after it.
  EXPECT_EQ(paper.substr(page2 - 3, 3), "\f\r\n");
  // The first form feed in the printout is this one, so page 1 was not broken earlier.
  EXPECT_EQ(paper.find("\f"), page2 - 3);
  // Page 2 holds the heading and the totals: filled to 56 lines of its sheet.
  EXPECT_EQ(paper.substr(page2), lines(joinedLines({second, [] {
                                                      // The counts cover both pages, two headings and 47
                                                      // items, while the line count starts again and
                                                      // stands at 1.
                                                      std::vector<std::string> t =
                                                          totals(2, 0, 0, 47, 0, 1);
                                                      // The second sheet gets one empty line fewer than
                                                      // totals() lays out for a single page: 53 instead of
                                                      // 54.
                                                      t.pop_back();
                                                      return t;
                                                    }()})));
}

// PLULIST

struct ListMachine : PluMachine {
  // Adds spies for COSTNAV and VIREO, the programs PLULIST hands over to in the tests below.
  ListMachine()
      : PluMachine(defaultLinks(), 8,
                   testing::tableWithSpies({"POSBATCH", "STOCKAUX", "COSTNAV", "VIREO"})) {}
};

// Same columns as PLUCATLG's line, but the department keeps its zeros: "0012" instead of "  12".
std::string listLine(std::string_view code, std::string_view name,
                     std::string_view shortName = "CORTO", std::string_view cat = "01") {
  std::string line = catalogueLine(code, name, shortName, cat);
  // Three bytes of print mode come first, so column 83 is at index 85. The search starts just
  // before it, beyond the prices, because "12.50" with its blanks would match earlier.
  const std::size_t dept = line.find("  12", 3 + 82 - 1);
  return line.replace(dept, 4, "0012");
}

std::vector<std::string> listHeader() {
  std::vector<std::string> h = catalogueHeader();
  // PLULIST prints the year with two digits; the rest of the header is that of PLUCATLG.
  h[2] = cols({{2, "FECHA: 05-Mar-99"}, {67, "HOJA:   1"}});
  return h;
}

TEST(PluList, EveryHeadingAndItemWithTheDepartmentAsItStands) {
  ListMachine m;
  ASSERT_TRUE(m.run("PLULIST", "{Enter}1").keysExhausted);
  std::vector<std::string> body;
  // Follows the order of the file. Headings of all three levels have the name at column 9 in one
  // print mode, unlike PLUCATLG's. Without the modifiers there are 6 headings and 10 items, 16
  // lines.
  for (const Item& i : items()) {
    if (i.code == "10" || i.code == "10301") continue;  // modifiers
    if (i.code.size() < 4) {
      body.push_back(esc(20) + cols({{3, i.code}, {9, name24(i.name)}}));
    } else {
      body.push_back(listLine(i.code, i.name, i.shortName, i.cat));
    }
  }
  // The nines in file order, without the empty line before them.
  EXPECT_EQ(m.spool(), lines(joinedLines({listHeader(), body, totals(3, 2, 1, 10, 0, 16)})));
  // The screen starts again with its two-digit year.
  EXPECT_NE(m.row(2).find("05-Mar-99"), std::string::npos) << m.row(2);
  EXPECT_EQ(m.row(2).find("1999"), std::string::npos) << m.row(2);
  EXPECT_NE(m.screen().find("IMPRIME MODIFICADORES?"), std::string::npos);
}

// With no item in the file the printout stops after the last heading: neither totals nor empty
// lines to fill the sheet.
TEST(PluList, OnlyHeadingsPrintNoTotals) {
  ListMachine m;
  m.writeFile(kPosItemFile, itemText({"1", "SUPER UNO"}) + itemText({"11", "CATEGORIA ONCE"}));
  ASSERT_TRUE(m.run("PLULIST", "{Enter}1").keysExhausted);
  EXPECT_EQ(m.spool(),
            lines(joinedLines({listHeader(),
                               {esc(20) + cols({{3, "1"}, {9, name24("SUPER UNO")}}),
                                esc(20) + cols({{3, "11"}, {9, name24("CATEGORIA ONCE")}})}})));
}

// Esc and Up at the first prompt both hand over to COSTNAV. The rest covers a refused answer, a
// print question not answered with 1, and the access key asked for when the key file holds one.
TEST(PluList, TheEndAndARefusedKeyHandOver) {
  for (const char* keys : {"{Esc}", "{Up}"}) {
    ListMachine m;
    EXPECT_FALSE(m.run("PLULIST", keys).keysExhausted) << keys;
    ASSERT_EQ(testing::spyLog(m).size(), 1u) << keys;
    EXPECT_TRUE(testing::spyLog(m)[0].starts_with("COSTNAV")) << keys;
  }
  ListMachine invalid;
  ASSERT_TRUE(invalid.run("PLULIST", "si").keysExhausted);
  EXPECT_NE(invalid.row(23).find("Invalido..."), std::string::npos);
  ListMachine notPrinted;
  // Enter in place of the final 1 prints nothing and brings the first prompt back.
  ASSERT_TRUE(notPrinted.run("PLULIST", "SI{Enter}").keysExhausted);
  EXPECT_TRUE(notPrinted.spools().empty());
  EXPECT_NE(notPrinted.screen().find("IMPRIME MODIFICADORES?"), std::string::npos);

  MenuAccessKey key;
  key.setKeyStatus(0);
  key.setAccessKey("PLU55");
  // 54 blank records come first, so the key is the 55th record, the one PLULIST looks up.
  const std::string keysFile = std::string(54 * MenuAccessKey::kLength, ' ') + key.bytes();
  ListMachine refused;
  refused.writeFile("C:\\POS\\PSWACC.CST", keysFile);
  // Three characters of the key have been typed, and the box still shows a single block at column
  // 48, so the typed text is not displayed.
  ASSERT_TRUE(refused.run("PLULIST", "PLU").keysExhausted);
  EXPECT_EQ(cellText(refused.machine.screen, 9, 29, 50), "│ Clave de acceso: █ │");
  EXPECT_EQ(refused.machine.screen.attrAt(9, 29), 0x4E);
  EXPECT_EQ(cellText(refused.machine.screen, 9, 48, 48), "█");
  EXPECT_FALSE(refused.run("PLULIST", "PLU56").keysExhausted);
  ASSERT_EQ(testing::spyLog(refused).size(), 1u);
  EXPECT_TRUE(testing::spyLog(refused)[0].starts_with("VIREO")) << testing::spyLog(refused)[0];
  // After a wrong key the program has written "1" to this file as well as starting VIREO.
  EXPECT_EQ(refused.readFile("C:\\POS\\SISTEMA.CST"), "1");
  ListMachine granted;
  granted.writeFile("C:\\POS\\PSWACC.CST", keysFile);
  ASSERT_TRUE(granted.run("PLULIST", "PLU55").keysExhausted);
  // With the right key no other program is started, and PLULIST stays open, waiting for input.
  EXPECT_TRUE(testing::spyLog(granted).empty());
}

// Unlike PLUCNCPT, which shows a message box at its first prompt, PLULIST meets the missing file
// after the answers, shows a general error on row 23 and ends without starting another program.
TEST(PluList, AMissingItemFileIsAGeneralError) {
  ListMachine m;
  std::filesystem::remove(m.host(kPosItemFile));
  EXPECT_FALSE(m.run("PLULIST", "{Enter}1").keysExhausted);
  EXPECT_NE(m.row(23).find("Error en los datos  53"), std::string::npos) << m.row(23);
  EXPECT_TRUE(testing::spyLog(m).empty());
}

}  // namespace
}  // namespace costos
