// PLUALTRP on a small company: the whole printout of each listing against one laid out by hand
// from the item list's edge cases, the recipe each PLU finds where recipes and links could mislead
// a shortcut, the page moved by a heading, the cancel, and the prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/recipe_record.h"
#include "tests/support/item_company.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellsUnder;
using testing::cellText;
using testing::kPosItemFile;
using testing::kPosLinkFile;
using testing::kPosRecipeFile;
using testing::PosItemFields;
using testing::ScriptedMachine;

// Seven-character alternate recipe numbers, one record per recipe, at the same record number as
// the recipe and its link. Tests read it back after a run to show that the report leaves it
// unchanged.
constexpr std::string_view kAltFile = "C:\\POS\\XX2001.KEV";
constexpr std::string_view kSwitchFile = "C:\\POS\\INDICE2.QUE";
// Recipes are numbered by category, eight to each, so this value ties every number in the tests to
// a record: 6020002 is category 2, item 2, hence record 8 + 2 = 10. Changing it would move every
// number from 6020001 on.
constexpr int kItemsPerCategory = 8;
constexpr long kRecipeRecords = 2 * kItemsPerCategory;

// One recipe record with its link and alternate records.
struct Slot {
  std::string name;
  // Link PLUs are compared at their full five characters, so a shorter code has to be given with
  // its padding, as in "1234 ". Five blanks mean that no PLU uses the recipe.
  std::string plu = "     ";
  // Seven blanks, the width of a recipe number. A PLU whose recipe has this alternate prints
  // blanks there and costs one bell, because blanks fail the check of the number.
  std::string alternate = "       ";
  bool free = false;
};

// Recipes 6010001 to 6010008 are records 1 to 8, 6020001 to 6020008 records 9 to 16; 1 and 9 are
// titles. The link file ends at record 14, the alternate file at record 13.
std::vector<Slot> defaultSlots() {
  // The position in the list is the record number, and through it the recipe number, so an entry
  // added or removed in the middle renumbers everything after it and breaks the expected lines.
  // Append at the end, or change an entry in place.
  return {
      {"TITULO UNO"},
      {"RECETA DOS", "11101", "6010006"},
      {"RECETA TRES", "11103", "6010003"},   // its own alternate
      {"RECETA CUATRO", "11105"},            // no alternate
      {"RECETA CINCO", "11101", "6010002"},  // a second recipe of 11101
      {"RECETA SEIS"},
      {"RECETA SIETE", "11108", "6010008"},       // a free alternate
      {"RECETA OCHO", "11109", "6010002", true},  // free, before the recipe of 11109
      {"TITULO DOS", "12345", "6010002"},         // a title, before the recipe of 12345
      {"RECETA DIEZ", "11109", "ABC1234"},        // not a recipe number
      {"RECETA ONCE", "11201", "6020001"},        // a title as the alternate
      {"RECETA DOCE", "12345", "6010003"},
      {"RECETA TRECE", "1234 "},    // never the four-character code 1234
      {"RECETA CATORCE", "21101"},  // its alternate past the end of the alternate file
      {"RECETA QUINCE"},
      {"RECETA DIECISEIS"},
  };
}

std::vector<PosItemFields> defaultItems() {
  // The length of the code sets the level: one character is a supercategory, two a category, three
  // a subcategory, four or five a PLU. The expected listings leave out 10 and 10301, 9 and 91111,
  // the short name "*XYZ", and the items whose fourth field is "04" or "5". "*ID#1" stays in, so a
  // leading asterisk alone does not hide an item.
  return {
      {"1", "SUPER UNO"},
      {"10", "MODIFICADORES"},
      {"11", "CATEGORIA ONCE"},
      {"111", "SUBCATEGORIA"},
      {"11101", "CON ALTERNO"},
      {"11102", "SIN RECETA", "CORTO", "01", "7", "E"},
      {"11103", "SU PROPIO ALTERNO"},
      {"11104", "OCULTO", "*XYZ"},
      {"11105", "IDENTIFICADO", "*ID#1"},
      {"11106", "CATEGORIA 4", "CORTO", "04"},
      {"11107", "CATEGORIA 5", "CORTO", "5"},
      {"11108", "ALTERNO LIBRE"},
      {"11109", "ALTERNO MALO"},
      {"11201", "ALTERNO TITULO"},
      {"12", "CATEGORIA DOCE"},
      {"123", "SUBCATEGORIA DOCE"},
      {"1234", "CUATRO CIFRAS"},
      {"12345", "DEL TITULO"},
      {"10301", "MODIFICADOR"},
      {"2", "SUPER DOS"},
      {"21", "CATEGORIA VEINTIUNO"},
      {"21101", "OTRA RECETA"},
      {"9", "NUEVE"},
      {"91111", "DE NUEVE"},
  };
}

struct Company {
  std::vector<Slot> slots = defaultSlots();
  std::vector<PosItemFields> items = defaultItems();
  // Together with alternateRecords this makes record 14 a special case: its link can still be read
  // but its alternate cannot, so 21101 finds recipe 6020006 and prints a blank alternate.
  long linkRecords = 14;
  long alternateRecords = 13;
  // Without a value the switch file is not written at all, which differs from an empty string,
  // where the file exists with no bytes.
  std::optional<std::string> switchBytes = "13";
};

// Builds the whole company on a scripted machine before a run: the capacities come first because
// recipe numbers are worked out from them, then each slot becomes a recipe, a link and an
// alternate at one record number, and the items become the text of the item file. POSBATCH is
// replaced by a spy, so a test can see that the program handed over to it.
struct AltMachine : ScriptedMachine {
  CapacityTable capacities;
  explicit AltMachine(const Company& c = Company{})
      : ScriptedMachine(testing::tableWithSpies({"POSBATCH"})) {
    capacities.set(item_kind::kRecipe, 2, kItemsPerCategory);
    testing::installPosCompany(*this, capacities, 16, 15);
    // Both files start empty, so that the records written in the loop alone decide where they end.
    // The cases that look past the end of a file depend on this.
    writeFile(kPosLinkFile, "");
    writeFile(kAltFile, "");
    // Records count from 1 and slots from 0. The loop stops at the last slot, so linkRecords and
    // alternateRecords can shorten their files but never make them longer than the list of slots.
    for (long record = 1; record <= static_cast<long>(c.slots.size()); ++record) {
      const Slot& s = c.slots[static_cast<std::size_t>(record - 1)];
      const std::string number = itemNumberOfRecord(capacities, DataFile::Recipe, record)->text();
      RecipeRecord r(testing::patternedRecipe(number, s.free, 1, static_cast<int>(record)));
      r.setDescriptionLine(1, s.name);
      testing::writeRecordAt(*this, kPosRecipeFile, record, r.bytes());
      if (record <= c.linkRecords)
        testing::writeRecordAt(*this, kPosLinkFile, record, testing::linkWithPlu(s.plu, 1));
      if (record <= c.alternateRecords)
        testing::writeRecordAt(*this, kAltFile, record, s.alternate);
    }
    if (c.switchBytes) writeFile(kSwitchFile, *c.switchBytes);
    std::string text;
    for (const PosItemFields& i : c.items) text += testing::posItemLine(i);
    writeFile(kPosItemFile, text);
  }
  std::vector<std::string> spools() const { return testing::spoolFiles(*this); }
  // For tests that expect exactly one printout. With none it records a failure and returns an
  // empty string, so the comparison that follows fails too instead of reading past an empty
  // vector.
  std::string spool() const {
    const std::vector<std::string> printouts = spools();
    EXPECT_EQ(printouts.size(), 1u);
    return printouts.empty() ? std::string() : printouts[0];
  }
  std::string cells(int row, int first, int last) const {
    return cellText(machine.screen, row, first, last);
  }
};

// The paper as laid out by hand.

std::string esc(int mode) {
  // The string is built from a list of characters because the mode may be 0: a C string would end
  // at that byte and lose it from the expected paper.
  return std::string{'\x1b', '!', static_cast<char>(mode)};
}
// Places each text at a column counted from 1, filling the gap with blanks: {{2, "A"}, {5, "B"}}
// gives " A  B". Parts must come in ascending order, since a column already passed adds no gap and
// the text is simply appended. Nothing is padded after the last part. Mode sequences are joined on
// outside, as they would otherwise count as columns.
std::string cols(const std::vector<std::pair<int, std::string>>& parts) {
  std::string out;
  for (const auto& [column, text] : parts) {
    out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(column - 1)), ' ');
    out += text;
  }
  return out;
}
// Every entry gets its own CR LF, the empty ones and a lone form feed included, so the number of
// entries is the number of line ends on the paper.
std::string lines(const std::vector<std::string>& all) {
  std::string out;
  for (const std::string& l : all) out += l + "\r\n";
  return out;
}
std::vector<std::string> joined(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}
std::string name24(std::string_view name) {
  return padRight(name, 24);
}

// Nine lines, a number the page-break test counts on. A mode sequence at the end of one entry
// applies to the next line, so the entries cannot be reordered freely. The status is padded to the
// eleven characters of "DESACTIVADO", the longer of the two words.
std::vector<std::string> pageHeader(int page, std::string_view type,
                                    std::string_view status = "ACTIVADO   ",
                                    std::string_view location = "3") {
  return {esc(8) + " ",
          std::string(78, '\xCD') + esc(0) + " ",
          cols({{2, "FECHA: 05-Mar-1999"}, {71, "HOJA: " + padLeft(std::to_string(page), 3)}}),
          esc(40) + cols({{13, "PLUS-CONCEPTO-ALTERNO"}}),
          esc(0) + cols({{36, "EMPRESA"}}),
          cols({{2, "SISTEMA DE COSTOS"},
                {25, std::string(status)},
                {40, "LOC:" + std::string(location)},
                {54, std::string(type)}}) +
              esc(4) + " ",
          dosText("╒═════╤════════════════════════╤═══════╤════════════════════════╤═══════╤═════"
                  "═══════════════════╤════════╤════════╤════════╤═══╤════╕"),
          dosText("│ PLU │     NOMBRE DEL PLU     │CONCEPT│  NOMBRE DEL CONCEPTO   │ALTERNO│  NOM"
                  "BRE DEL CONCEPTO   │PRECIO 1│PRECIO 2│PRECIO 3│IVA│DEPT│"),
          dosText("└─────┴────────────────────────┴───────┴────────────────────────┴───────┴─────"
                  "───────────────────┴────────┴────────┴────────┴───┴────┘")};
}

constexpr std::string_view kAll = "Todos los plus";
constexpr std::string_view kLinked = "Con concepto asignado";
constexpr std::string_view kUnlinked = "Sin concepto asignado";

std::string heading(std::string_view code, std::string_view name) {
  return esc(20) + cols({{3, std::string(code)}, {9, name24(name)}});
}

struct Printed {
  std::string number;
  std::string name;
};
// How a missing recipe looks depends on its column: a PLU without a recipe prints underscores
// there and blanks for the alternate, while a PLU whose recipe has no usable alternate prints
// blanks in the alternate column.
const Printed kNone{"       ", ""};
const Printed kUnderscores{"_______", std::string(24, '_')};

// The three prices are fixed here, so this fits only items that keep the default prices; an item
// with prices of its own needs its line laid out in the test. The department is passed already
// right-aligned in four characters, as in "   7".
std::string pluLine(std::string_view code, std::string_view name, const Printed& recipe,
                    const Printed& alternate, std::string_view iva = "I",
                    std::string_view dept = "  12") {
  return esc(4) + cols({{3, std::string(code)},
                        {9, name24(name)},
                        {34, recipe.number},
                        {42, name24(recipe.name)},
                        {67, alternate.number},
                        {75, name24(alternate.name)},
                        {100, "   12.50"},
                        {109, "    3.00"},
                        {118, "    0.00"},
                        {128, std::string(iva)},
                        {131, std::string(dept)}});
}

// The lineCount parameter is the number of lines printed under the header of the last page, not of
// the whole report. Two lines of totals follow, then blank ones up to sheet: 17 lines leave 57 -
// 19 = 38 blanks, and with the nine header lines the page comes to 66.
std::vector<std::string> totals(long l1, long l2, long l3, long plus, int lineCount,
                                int sheet = 57) {
  std::vector<std::string> out = {esc(4) + " ",
                                  " SUPERCATEGORIAS: " + std::to_string(l1) +
                                      " de 10   CATEGORIAS: " + padLeft(std::to_string(l2), 2) +
                                      " de 85   SUBCATEGORIAS: " + padLeft(std::to_string(l3), 3) +
                                      " de 120   PLUS: " + padLeft(std::to_string(plus), 4) + " "};
  for (int n = lineCount + 2; n < sheet; ++n) out.push_back("");
  return out;
}

// The lines of the default company's PLUs, by code.
std::string defaultLine(std::string_view code) {
  // Records 2 and 5 both link to 11101 and the lower one wins, so the recipe is 6010002 with the
  // alternate kept in record 2, not 6010005.
  if (code == "11101")
    return pluLine(code, "CON ALTERNO", {"6010002", "RECETA DOS"}, {"6010006", "RECETA SEIS"});
  if (code == "11102") return pluLine(code, "SIN RECETA", kUnderscores, kNone, "E", "   7");
  // The alternate is the recipe itself, a valid number that rings no bell but is printed as
  // blanks.
  if (code == "11103") return pluLine(code, "SU PROPIO ALTERNO", {"6010003", "RECETA TRES"}, kNone);
  if (code == "11105") return pluLine(code, "IDENTIFICADO", {"6010004", "RECETA CUATRO"}, kNone);
  if (code == "11108")
    return pluLine(code, "ALTERNO LIBRE", {"6010007", "RECETA SIETE"}, {"6010008", ""});
  // Record 8 also links to 11109 but is free, so the search goes on to record 10, which is
  // 6020002. Its alternate fails the check, yet its text is still printed, without a name.
  if (code == "11109")
    return pluLine(code, "ALTERNO MALO", {"6020002", "RECETA DIEZ"}, {"ABC1234", ""});
  if (code == "11201")
    return pluLine(code, "ALTERNO TITULO", {"6020003", "RECETA ONCE"}, {"6020001", "TITULO DOS"});
  // Record 13 carries "1234 ", but a four-character code does not match a padded link, so this PLU
  // counts as having no recipe.
  if (code == "1234") return pluLine(code, "CUATRO CIFRAS", kUnderscores, kNone);
  // Record 9 is a title and still wins over the ordinary recipe in record 12, because titles take
  // part in the search.
  if (code == "12345")
    return pluLine(code, "DEL TITULO", {"6020001", "TITULO DOS"}, {"6010002", "RECETA DOS"});
  if (code == "21101") return pluLine(code, "OTRA RECETA", {"6020006", "RECETA CATORCE"}, kNone);
  // A code without an expected line fails the test by name here, rather than showing up only as an
  // empty line in a long comparison.
  ADD_FAILURE() << code;
  return {};
}

// A field's answer: Enter unless the text fills the field, which ends it.
std::string answer(std::string_view text, std::size_t width) {
  // A full field moves on by itself, so an Enter sent after it would answer the next prompt and
  // shift all later keys by one.
  return std::string(text) + (text.size() < width ? "{Enter}" : "");
}
// Type, from and to, and "1" at the printer instructions.
std::string reportKeys(std::string_view type, std::string_view from = "",
                       std::string_view to = "") {
  // For example, type "3" from "12" to "12" becomes "312{Enter}12{Enter}1": the type fills its
  // single cell, each PLU is short of five and needs Enter, and the last "1" starts the printing.
  return answer(type, 1) + answer(from, 5) + answer(to, 5) + "1";
}

TEST(PluAltRecipes, EveryItemOfEachListing) {
  struct Case {
    const char* name;
    std::string keys;
    std::vector<std::string> paper;
    std::uint64_t checkBells;  // from alternates that are not recipe numbers
  };
  const std::vector<std::string> headings1 = {
      heading("1", "SUPER UNO"), heading("11", "CATEGORIA ONCE"), heading("111", "SUBCATEGORIA")};
  const std::vector<std::string> headings12 = {heading("12", "CATEGORIA DOCE"),
                                               heading("123", "SUBCATEGORIA DOCE")};
  const std::vector<std::string> headings2 = {heading("2", "SUPER DOS"),
                                              heading("21", "CATEGORIA VEINTIUNO")};
  // Of the linked PLUs, 11105, 11109 and 21101 have an alternate that is blank, malformed or past
  // the end of its file, which makes the three bells of the full listings. The unlinked listing
  // prints no headings and counts none. The range 12 to 12 stands for 12000 to 12999 and takes in
  // the headings 12 and 123, but not the supercategory 1 above them.
  const Case cases[] = {
      {"all, Enter everywhere", reportKeys(""),
       joined(
           {pageHeader(1, kAll),
            headings1,
            {defaultLine("11101"), defaultLine("11102"), defaultLine("11103"), defaultLine("11105"),
             defaultLine("11108"), defaultLine("11109"), defaultLine("11201")},
            headings12,
            {defaultLine("1234"), defaultLine("12345")},
            headings2,
            {defaultLine("21101")},
            totals(2, 3, 2, 10, 17)}),
       3},
      {"linked", reportKeys("1"),
       joined({pageHeader(1, kLinked),
               headings1,
               {defaultLine("11101"), defaultLine("11103"), defaultLine("11105"),
                defaultLine("11108"), defaultLine("11109"), defaultLine("11201")},
               headings12,
               {defaultLine("12345")},
               headings2,
               {defaultLine("21101")},
               totals(2, 3, 2, 8, 15)}),
       3},
      // The bells of the linked PLUs ring although their lines are left out.
      {"unlinked", reportKeys("2"),
       joined({pageHeader(1, kUnlinked),
               {defaultLine("11102"), defaultLine("1234")},
               totals(0, 0, 0, 2, 2)}),
       3},
      {"12 to 12", reportKeys("3", "12", "12"),
       joined({pageHeader(1, kAll),
               headings12,
               {defaultLine("1234"), defaultLine("12345")},
               totals(0, 1, 1, 2, 4)}),
       0},
      {"one PLU", reportKeys("3", "11109", "11109"),
       joined({pageHeader(1, kAll), {defaultLine("11109")}, totals(0, 0, 0, 1, 1)}), 1},
  };
  for (const Case& c : cases) {
    AltMachine m;
    // The three files are copied before the run and compared after it, since the report must only
    // read them.
    const std::string recipes = m.readFile(kPosRecipeFile);
    const std::string links = m.readFile(kPosLinkFile);
    const std::string alternates = m.readFile(kAltFile);
    // Exhausted keys mean that the program was still waiting for input when the script ended, so
    // it had come back to a prompt. A run that leaves the program gives false instead.
    ASSERT_TRUE(m.run("PLUALTRP", c.keys).keysExhausted) << c.name;
    EXPECT_EQ(m.spool(), lines(c.paper)) << c.name;
    // The bell of every failed check, and the one of the closing message.
    EXPECT_EQ(m.bells(), c.checkBells + 1) << c.name;
    EXPECT_EQ(m.readFile(kPosRecipeFile), recipes) << c.name;
    EXPECT_EQ(m.readFile(kPosLinkFile), links) << c.name;
    EXPECT_EQ(m.readFile(kAltFile), alternates) << c.name;
  }
}

TEST(PluAltRecipes, ACancelAndAPause) {
  struct Case {
    const char* name;
    std::string keys;
    std::optional<std::vector<std::string>> paper;  // none: no printout
    std::uint64_t bells;
  };
  // One waiting key is taken at each item. In the first case "x" goes with item 1, which is
  // printed, then "P" pauses at the next item and "C" cancels; the totals still follow what was
  // printed. The third case has the same keys, but the unlinked listing prints no heading for item
  // 1, so there is no printout at all. A cancel rings one bell besides that of the closing
  // message.
  const Case cases[] = {
      // Another key, then "P" and "C": the first item is listed, the second read cancels.
      {"a key, then P and C", reportKeys("3") + "{ahead}x{ahead}PC",
       joined({pageHeader(1, kAll), {heading("1", "SUPER UNO")}, totals(1, 0, 0, 0, 1)}), 2},
      {"P and C at the first item", reportKeys("3") + "{ahead}PC", std::nullopt, 2},
      {"P and C with nothing listed yet", reportKeys("2") + "{ahead}x{ahead}PC", std::nullopt, 2},
      {"nothing passes", reportKeys("3", "19", "19"), std::nullopt, 1},
  };
  for (const Case& c : cases) {
    AltMachine m;
    ASSERT_TRUE(m.run("PLUALTRP", c.keys).keysExhausted) << c.name;
    if (c.paper) {
      EXPECT_EQ(m.spool(), lines(*c.paper)) << c.name;
    } else {
      EXPECT_TRUE(m.spools().empty()) << c.name;
    }
    EXPECT_EQ(m.bells(), c.bells) << c.name;
    // The whole screen again, at the type prompt.
    EXPECT_EQ(m.cells(6, 19, 63), "TIPO░ ░░░░PLU INICIAL░     ░░░PLU FINAL░     ") << c.name;
    EXPECT_NE(m.row(23).find(" Tipo: 1=Con concepto asignado"), std::string::npos) << c.name;
  }
  // A pause that goes on prints what an unpaused report prints.
  AltMachine plain;
  // Here the key after "P" is not "C", so the report resumes. Comparing whole printouts shows that
  // the pause neither drops nor repeats a line.
  ASSERT_TRUE(plain.run("PLUALTRP", reportKeys("3")).keysExhausted);
  AltMachine paused;
  ASSERT_TRUE(paused.run("PLUALTRP", reportKeys("3") + "{ahead}x{ahead}Px").keysExhausted);
  EXPECT_EQ(paused.spool(), plain.spool());
}

TEST(PluAltRecipes, ThePrompts) {
  struct Case {
    const char* keys;
    int row;
    int first;
    const char* cells;
  };
  // A short first PLU is filled on the right with zeros and a short last one with nines: 12
  // becomes 12000 and 12999. A leading blank is kept, so " 12" becomes " 1200". A last PLU of 11
  // means 11999, which lies below 12000 and is refused. Esc goes back one field; the first PLU
  // still shows its filled value and Enter accepts it again, while the type prompt blanks it.
  const Case cases[] = {
      {"", 23, 2, " Tipo: 1=Con concepto asignado, 2=Sin concepto asignado, 3=Todos. ESC=terminar"},
      {"", 8, 16, "┌─────────────────────────────────────────┐"},
      {"", 12, 16, "│ El sistema lee el archivo de Plus POS-B │"},
      {"4", 23, 2, "Invalido... "},
      {"0", 23, 2, "Invalido... "},
      {"4x", 23, 2, " Tipo: 1=Con concepto asignado,"},
      {"{Enter}", 6, 19, "TIPO░3░"},
      {"{Enter}", 23, 2,
       " Imprime desde el PLU indicado.  De 1 a 5 digitos.  Enter=desde el primero. "},
      {"2{Enter}", 6, 41, "00000"},
      {"212{Enter}", 6, 41, "12000"},
      {"2 12{Enter}", 6, 41, " 1200"},
      {"212{Enter}", 23, 2,
       " Imprime hasta el PLU indicado.  De 1 a 5 digitos.  Enter=hasta el último. "},
      {"212{Enter}11{Enter}", 23, 2, "Invalido... "},
      {"212{Enter}11{Enter}x", 23, 2, " Imprime hasta el PLU indicado."},
      {"212{Enter}12{Enter}", 6, 59, "12999"},
      {"212{Enter}{Enter}", 6, 59, "99999"},
      {"212{Enter}{Enter}", 7, 10, "┌───────"},
      {"212{Enter}{Enter}", 15, 18, "Para detener la impresión, oprima una <P>."},
      {"212{Enter}{Esc}", 6, 41, "12000"},
      {"212{Enter}{Esc}", 23, 2, " Imprime desde el PLU indicado."},
      {"212{Enter}{Esc}{Enter}", 6, 41, "12000"},
      {"212{Enter}{Esc}{Esc}", 6, 41, "     "},
      {"212{Enter}{Esc}{Esc}", 23, 2, " Tipo: 1=Con concepto asignado,"},
      // Esc at the instructions: the box shaded over, the information box, the last PLU again.
      {"2{Enter}13{Enter}{Esc}", 7, 10,
       "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"},
      {"2{Enter}13{Enter}{Esc}", 8, 10, "░░░░░░┌─────"},
      {"2{Enter}13{Enter}{Esc}", 6, 59, "13999"},
      {"2{Enter}13{Enter}{Esc}", 23, 2, " Imprime hasta el PLU indicado."},
      // Another key: the whole screen again.
      {"2{Enter}13{Enter}x", 6, 19, "TIPO░ ░░░░PLU INICIAL░     ░░░PLU FINAL░     "},
      {"2{Enter}13{Enter}x", 7, 10, "░░░░░░░░"},
  };
  // Each case starts a new machine, because its keys are counted from the first type prompt. The
  // expected text also sets how many cells are read, so a case may give just the beginning of a
  // longer line.
  for (const Case& c : cases) {
    AltMachine m;
    ASSERT_TRUE(m.run("PLUALTRP", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(cellsUnder(m.machine.screen, c.row, c.first, c.cells), c.cells) << c.keys;
  }
  // These leave from the type prompt, where the program goes on to POSBATCH. In the last one "x"
  // first clears the message about the invalid type, and only then does Esc leave.
  for (const char* keys : {"{Esc}", "{Up}", "4x{Esc}"}) {
    AltMachine end;
    EXPECT_FALSE(end.run("PLUALTRP", keys).keysExhausted) << keys;
    EXPECT_EQ(testing::spyLog(end), (std::vector<std::string>{"POSBATCH  "})) << keys;
  }
}

TEST(PluAltRecipes, TheScreenAndItsColours) {
  AltMachine m;
  // The type fills its field and moves on, so one screen shows both an answered field and the one
  // being edited. In each attribute byte the high digit is the background and the low one the
  // foreground: 0x1C is 12 on 1.
  ASSERT_TRUE(m.run("PLUALTRP", "1").keysExhausted);
  EXPECT_EQ(m.cells(2, 3, 13), "05-Mar-1999");
  EXPECT_EQ(m.cells(3, 3, 26), "Rep PLU-Concepto-Alterno");
  EXPECT_EQ(m.attr(6, 19), 0x1F);  // labels in pair 2, 15 on 1
  EXPECT_EQ(m.attr(6, 24), 0x1C);  // the type shown in pair 4, 12 on 1
  EXPECT_EQ(m.attr(6, 41), 0xF0);  // the field being edited, 0 on 15
  EXPECT_EQ(m.attr(8, 16), 0x4E);  // the information box in 14 on 4
  EXPECT_EQ(m.attr(5, 2), 0x07);
}

TEST(PluAltRecipes, AMissingItemFileEndsAtTheFirstPrompt) {
  AltMachine m;
  // Removed after the machine has been built, because the constructor always writes the item file.
  std::filesystem::remove(m.host(kPosItemFile));
  ASSERT_TRUE(m.run("PLUALTRP").keysExhausted);
  EXPECT_EQ(m.cells(17, 27, 50), "┌──────────────────────┐");
  EXPECT_EQ(m.cells(19, 27, 50), "│ de PLUs   POS-B.     │");
  EXPECT_EQ(m.attr(18, 27), 0x4F);
  EXPECT_EQ(m.attr(19, 39), 0x1F);
  EXPECT_EQ(m.cells(23, 2, 23), " Enter para continuar ");
  EXPECT_EQ(m.attr(23, 2), 0x4E);
  // A second run on the same machine, this time with a key to acknowledge the box; the program
  // then ends without asking for more.
  EXPECT_FALSE(m.run("PLUALTRP", "x").keysExhausted);
  // The screen as it stood under the box.
  EXPECT_EQ(m.cells(18, 27, 50), "░░░░░░░░░░░░░░░░░░░░░░░░");
}

// A printer that fails: "Verifique el impresor..." on row 23, a key, and the line again.
TEST(PluAltRecipes, APrinterErrorAsksAndPrintsTheLineAgain) {
  AltMachine once;
  ASSERT_TRUE(once.run("PLUALTRP", reportKeys("3", "11109", "11109")).keysExhausted);
  AltMachine m;
  // One write fails. With no key left after the report's own, this run stops at the message, where
  // row 23 can be read.
  m.machine.printer.failWrites = 1;
  ASSERT_TRUE(m.run("PLUALTRP", reportKeys("3", "11109", "11109")).keysExhausted);
  EXPECT_NE(m.row(23).find("Verifique el impresor..."), std::string::npos) << m.row(23);
  AltMachine retried;
  retried.machine.printer.failWrites = 1;
  // The extra "x" answers the message. The printout must equal that of a run without failure, so
  // the failed line is neither lost nor printed twice.
  ASSERT_TRUE(retried.run("PLUALTRP", reportKeys("3", "11109", "11109") + "x").keysExhausted);
  EXPECT_EQ(retried.spool(), once.spool());
}

// The range is blank again at every new request: an empty first PLU after a typed one lists
// from the first item; the switch read at the start serves every report of the run.
TEST(PluAltRecipes, TwoReportsInOneRun) {
  AltMachine once;
  ASSERT_TRUE(once.run("PLUALTRP", reportKeys("3")).keysExhausted);
  AltMachine m;
  // The keys of the second report follow directly, as the first one returns to the type prompt.
  // Had the range 12000 to 12999 been kept, the second printout would lack the items outside it.
  ASSERT_TRUE(m.run("PLUALTRP", reportKeys("3", "12", "12") + reportKeys("3")).keysExhausted);
  const std::vector<std::string> printouts = m.spools();
  ASSERT_EQ(printouts.size(), 2u);
  EXPECT_EQ(printouts[1], once.spool());
  EXPECT_EQ(m.bells(), (0u + 1u) + (3u + 1u));  // each report's checks and its closing message
}

// Where a PLU's recipe could be taken from the wrong record: the first recipe in use whose link
// carries the code's exact text, titles included, and its alternate record beside it.
TEST(PluAltRecipes, TheRecipeAndAlternateOfOnePlu) {
  // Changes are made to slots whose links and alternates were blanked first. An empty plu or
  // alternate leaves the blanks, so {8, "", "", true} only marks record 8 as free.
  struct Change {
    long record;
    std::string plu;
    std::string alternate = "       ";
    bool free = false;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
    Printed recipe;
    Printed alternate;
    // The bell tells apart alternates that look alike on paper: 6010008, a free recipe, and
    // 6030001, beyond the two categories, both print a number without a name, but only the second
    // fails the check and rings.
    std::uint64_t checkBells = 0;
    std::string code = "11101";
    long linkRecords = 16;
    long alternateRecords = 16;
    long recipeRecords = 16;
  };
  const Printed seis{"6010006", "RECETA SEIS"};
  // The order of the changes does not matter, only their record numbers: with 6 listed before 3,
  // record 3 is still the recipe found. The file lengths come last in a case, so shortening one
  // means spelling out the defaults before it. For 6020008, record 16, a recipe file of 15 records
  // gives a valid number without a name and without a bell.
  const Case cases[] = {
      {"two recipes: the lower record",
       {{6, "11101", "6010003"}, {3, "11101", "6010006"}},
       {"6010003", "RECETA TRES"},
       seis},
      {"a free recipe first",
       {{2, "11101", "6010003", true}, {7, "11101"}},
       {"6010007", "RECETA SIETE"},
       kNone,
       1},
      {"only a free recipe", {{2, "11101", "6010003", true}}, kUnderscores, kNone},
      {"a title first", {{9, "11101", "6010006"}, {12, "11101"}}, {"6020001", "TITULO DOS"}, seis},
      {"past the end of the link file", {{15, "11101"}}, kUnderscores, kNone, 0, "11101", 14},
      {"the last link record",
       {{14, "11101", "6010006"}},
       {"6020006", "RECETA CATORCE"},
       seis,
       0,
       "11101",
       14},
      {"four characters never match a link",
       {{3, "1234 "}, {4, "12340"}},
       kUnderscores,
       kNone,
       0,
       "1234"},
      {"a blank link matches no blank-less code", {}, kUnderscores, kNone},
      // The alternate record.
      {"its own alternate", {{3, "11101", "6010003"}}, {"6010003", "RECETA TRES"}, kNone},
      {"a blank alternate", {{3, "11101"}}, {"6010003", "RECETA TRES"}, kNone, 1},
      {"past the end of the alternate file",
       {{3, "11101", "6010006"}},
       {"6010003", "RECETA TRES"},
       kNone,
       1,
       "11101",
       16,
       2},
      {"zero bytes", {{3, "11101", std::string(7, '\0')}}, {"6010003", "RECETA TRES"}, kNone, 1},
      {"another kind", {{3, "11101", "1010002"}}, {"6010003", "RECETA TRES"}, {"1010002", ""}, 1},
      {"past the capacities",
       {{3, "11101", "6030001"}},
       {"6010003", "RECETA TRES"},
       {"6030001", ""},
       1},
      {"any bytes",
       {{3, "11101", "6\x01\xff,\"\r "}},
       {"6010003", "RECETA TRES"},
       {"6\x01\xff,\"\r ", ""},
       1},
      {"a free alternate",
       {{3, "11101", "6010008"}, {8, "", "", true}},
       {"6010003", "RECETA TRES"},
       {"6010008", ""}},
      {"an alternate past the end of the recipe file",
       {{3, "11101", "6020008"}},
       {"6010003", "RECETA TRES"},
       {"6020008", ""},
       0,
       "11101",
       16,
       16,
       15},
      {"a title as the alternate",
       {{3, "11101", "6010001"}},
       {"6010003", "RECETA TRES"},
       {"6010001", "TITULO UNO"}},
  };
  for (const Case& c : cases) {
    Company company;
    // The number of slots is the number of recipes written, so cutting the list to 15 leaves
    // record 16 unwritten. The names stay as they are, because the expected lines quote them.
    company.slots.resize(static_cast<std::size_t>(c.recipeRecords));
    for (Slot& s : company.slots) s.plu = "     ", s.alternate = "       ", s.free = false;
    for (const Change& change : c.changes) {
      Slot& s = company.slots[static_cast<std::size_t>(change.record - 1)];
      if (!change.plu.empty()) s.plu = change.plu;
      if (!change.alternate.empty()) s.alternate = change.alternate;
      s.free = change.free;
    }
    company.linkRecords = c.linkRecords;
    company.alternateRecords = c.alternateRecords;
    // A single PLU without headings, so that the line and the bells can come from nothing but its
    // recipe and alternate.
    company.items = {{c.code, "EL PLU"}};
    AltMachine m(company);
    ASSERT_TRUE(m.run("PLUALTRP", reportKeys("3")).keysExhausted) << c.name;
    EXPECT_EQ(m.spool(), lines(joined({pageHeader(1, kAll),
                                       {pluLine(c.code, "EL PLU", c.recipe, c.alternate)},
                                       totals(0, 0, 0, 1, 1)})))
        << c.name;
    EXPECT_EQ(m.bells(), c.checkBells + 1) << c.name;
  }
}

// A heading that would stand in the last three lines of a page moves the next printed line to a
// new page, printed or not.
TEST(PluAltRecipes, AHeadingNearThePageEndOpensANewPage) {
  // 1, 11 and 111, then `plus` PLUs 11101..., then the heading 112 and the PLU 11201.
  auto company = [](int plus) {
    Company c;
    c.items = {{"1", "SUPER UNO"}, {"11", "CATEGORIA ONCE"}, {"111", "SUBCATEGORIA"}};
    for (int n = 1; n <= plus; ++n) c.items.push_back({std::to_string(11100 + n), "PLU"});
    c.items.push_back({"112", "OTRA SUBCATEGORIA"});
    c.items.push_back({"11201", "ULTIMO"});
    // With every link blank no PLU has a recipe, so both the full and the unlinked listing print
    // all of them, and no alternate is checked.
    c.slots = std::vector<Slot>(kRecipeRecords);
    return c;
  };
  struct Case {
    int plus;
    const char* type;
    int linesBeforeBreak;  // 0: no second page
  };
  const Case cases[] = {{44, "3", 0}, {45, "3", 48}, {47, "2", 0}, {48, "2", 48}};
  for (const Case& c : cases) {
    AltMachine m(company(c.plus));
    ASSERT_TRUE(m.run("PLUALTRP", reportKeys(c.type)).keysExhausted) << c.plus;
    const std::string paper = m.spool();
    const std::size_t feed = paper.find("\f\r\n");
    if (c.linesBeforeBreak == 0) {
      EXPECT_EQ(feed, std::string::npos) << c.plus;
      continue;
    }
    ASSERT_NE(feed, std::string::npos) << c.plus;
    const std::string page1 = paper.substr(0, feed);
    EXPECT_EQ(std::count(page1.begin(), page1.end(), '\n'), 9 + c.linesBeforeBreak) << c.plus;
    // Skips the form feed and its CR LF, three bytes, so that the second page starts at its
    // header.
    const std::string page2 = paper.substr(feed + 3);
    const std::string type = c.type[0] == '3' ? std::string(kAll) : std::string(kUnlinked);
    // In the unlinked listing 112 only causes the break, so the first line of the new page is the
    // PLU after it.
    const std::string first = c.type[0] == '3' ? heading("112", "OTRA SUBCATEGORIA")
                                               : pluLine("11201", "ULTIMO", kUnderscores, kNone);
    EXPECT_EQ(page2.substr(0, lines(pageHeader(2, type)).size() + first.size() + 2),
              lines(pageHeader(2, type)) + first + "\r\n")
        << c.plus;
  }
  // The whole printout of one.
  AltMachine m(company(45));
  ASSERT_TRUE(m.run("PLUALTRP", reportKeys("3")).keysExhausted);
  std::vector<std::string> page1 = pageHeader(1, kAll);
  // The tests look for the end of the string: "1" ends at index 1 and "11" at index 2. Their order
  // matters, since index 2 of "1" would lie past its terminator.
  for (const char* h : {"1", "11", "111"})
    page1.push_back(heading(h, h[1] == 0   ? "SUPER UNO"
                               : h[2] == 0 ? "CATEGORIA ONCE"
                                           : "SUBCATEGORIA"));
  for (int n = 1; n <= 45; ++n)
    page1.push_back(pluLine(std::to_string(11100 + n), "PLU", kUnderscores, kNone));
  page1.push_back("\f");
  // The totals cover both pages, 45 + 1 PLUs and two subcategories, but the line count is that of
  // page 2 alone. The sheet is 56, not 57, because the CR LF after the form feed already takes one
  // line of the new page.
  EXPECT_EQ(m.spool(), lines(joined({page1,
                                     pageHeader(2, kAll),
                                     {heading("112", "OTRA SUBCATEGORIA"),
                                      pluLine("11201", "ULTIMO", kUnderscores, kNone)},
                                     totals(1, 1, 2, 46, 2, 56)})));
}

TEST(PluAltRecipes, TheSwitchInTheHeader) {
  struct Case {
    std::optional<std::string> bytes;
    const char* status;
    const char* location;
  };
  // The first byte decides the status and the second is printed as the location, independently of
  // each other: "05" is off but still shows 5. Bytes after the second are ignored, and a missing
  // or zero byte prints as a blank location.
  const Case cases[] = {
      {std::nullopt, "DESACTIVADO", " "}, {"", "DESACTIVADO", " "},
      {"1", "ACTIVADO   ", " "},          {std::string(2, '\0'), "DESACTIVADO", " "},
      {"05", "DESACTIVADO", "5"},         {" 7", "DESACTIVADO", "7"},
      {"19xyz", "ACTIVADO   ", "9"},
  };
  for (const Case& c : cases) {
    Company company;
    company.switchBytes = c.bytes;
    company.items = {{"1", "SUPER UNO"}};
    AltMachine m(company);
    ASSERT_TRUE(m.run("PLUALTRP", reportKeys("3")).keysExhausted) << c.status;
    EXPECT_EQ(m.spool(), lines(joined({pageHeader(1, kAll, c.status, c.location),
                                       {heading("1", "SUPER UNO")},
                                       totals(1, 0, 0, 0, 1)})))
        << c.status << " " << c.location;
    // Read only: a missing switch file is there, empty, afterwards.
    EXPECT_EQ(m.readFile(kSwitchFile), c.bytes.value_or("")) << c.status;
  }
}

// Codes, names, prices and links of any bytes or length are printed or skipped, never a crash.
TEST(PluAltRecipes, BadInputIsPrintedOrSkipped) {
  Company c;
  // After the code, name and short name come the category, the department, the IVA letter and the
  // prices. The fourth price has no column in this listing, so "1e99" does not reach the paper.
  c.items = {
      {"", ""},
      {"\xff\xfe\x01", "\x07\x0c"},
      {"1234567890", "LARGO"},
      {"11101", "PRECIOS", "CORTO", "-9", "-99999", "\xb3", {"999999999", "-99999", "abc", "1e99"}},
      {"5", "", "*"},
      {"11109", "X", "CORTO", "", "", ""}};
  // Index 1 is record 2, which loses its link to 11101, so the search now reaches record 5, recipe
  // 6010005. Index 2 is record 3: its overlong link is cut to "12345" and comes before the title
  // in record 9, so the long code gets 6010003.
  c.slots[1].plu = "\xff\xfe\x01  ";
  c.slots[2].alternate = "\x0c\x0c\x0c\x0c\x0c\x0c\x0c";
  c.slots[2].plu = "1234567890";
  AltMachine m(c);
  ASSERT_TRUE(m.run("PLUALTRP", reportKeys("3")).keysExhausted);
  const std::string paper = m.spool();
  // The empty code and the one of other bytes are headings of level 1; the long code is its first
  // five characters, as the link's PLU is; the short name "*" hides its item.
  EXPECT_NE(paper.find(heading("\xff", "\x07\x0c")), std::string::npos);
  EXPECT_NE(paper.find(pluLine("12345", "LARGO", {"6010003", "RECETA TRES"},
                               {"\x0c\x0c\x0c\x0c\x0c\x0c\x0c", ""})),
            std::string::npos);
  // Laid out here because pluLine fixes the prices. Values too large for a column come out at its
  // limits, 9999.99 and -999.99, text that is no number as 0.00, and the department -99999 as
  // -999.
  EXPECT_NE(paper.find(esc(4) +
                       cols({{3, "11101"},
                             {9, name24("PRECIOS")},
                             {34, "6010005"},
                             {42, name24("RECETA CINCO")},
                             {67, "6010002"},
                             {75, name24("RECETA DOS")},
                             {100, " 9999.99"},
                             {109, " -999.99"},
                             {118, "    0.00"},
                             {128, "\xb3"},
                             {131, "-999"}}) +
                       "\r\n"),
            std::string::npos);
  // The two supercategories are the empty code and the one of other bytes; the three PLUs are
  // 12345, 11101 and 11109. The hidden item 5 is not counted.
  EXPECT_NE(paper.find(" SUPERCATEGORIAS: 2 de 10   CATEGORIAS:  0 de 85   SUBCATEGORIAS:   0 de "
                       "120   PLUS:    3 "),
            std::string::npos);
}

}  // namespace
}  // namespace costos
