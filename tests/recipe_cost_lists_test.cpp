// DIRCOST and UNITCOST on a hand-built company: the request screen, each report's whole spool
// file against one written from the rules of the paper, and the recipe file after every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "tests/support/recipe_report_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

namespace fs = std::filesystem;
using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;
using namespace testing::recipe_reports;

// The amounts of DIRCOST: sections at 84, 95, 106 when not 0, the direct cost at 118.
std::vector<std::pair<int, std::string>> dirAmounts(const char* raw, const char* labour,
                                                    const char* equipment, const char* direct) {
  // An empty string means that the section is zero and leaves no entry at all, while the direct
  // cost is entered even at 0.00. Every section is padded to 11 columns: 2.53 becomes seven blanks
  // and four characters in columns 84 to 94, right before the next section at 95.
  std::vector<std::pair<int, std::string>> a;
  if (*raw) a.push_back({84, padLeft(raw, 11)});
  if (*labour) a.push_back({95, padLeft(labour, 11)});
  if (*equipment) a.push_back({106, padLeft(equipment, 11)});
  a.push_back({118, padLeft(direct, 14)});
  return a;
}

// The amounts of UNITCOST: direct at 85, indirect at 100 when not 0, unit at 115.
std::vector<std::pair<int, std::string>> unitAmounts(const char* direct, const char* indirect,
                                                     const char* unit) {
  // The direct and the unit cost are entered in every case. An empty indirect cost leaves its
  // place out, so the unit cost stays at 115 and does not move to the left.
  std::vector<std::pair<int, std::string>> a = {{85, padLeft(direct, 14)}};
  if (*indirect) a.push_back({100, padLeft(indirect, 14)});
  a.push_back({115, padLeft(unit, 17)});
  return a;
}

std::string fillerName(long rec) {
  return "RELLENO " + std::to_string(rec);
}

std::string fillerNumber(long rec) {
  // In category 01 the item number equals the record number, so 8 gives 6-01-0008. The number may
  // have four digits at most: with more, the count of zeros would wrap round and the string
  // constructor would throw.
  std::string item = std::to_string(rec);
  return "6-01-" + std::string(4 - item.size(), '0') + item;
}

// Four Enters take the first and the last recipe, every group and no margin; the 1 answers the
// printer box. The program then asks for a range again, which is why the scripts below end with
// Esc.
constexpr const char* kWholeRange = "{Enter}{Enter}{Enter}{Enter}1";

TEST(UnitCostReport, WholeRangeOnTwoPagesWithEveryCostWrittenBack) {
  const Company c = mainCompany();
  ReportMachine m(c);
  RunOutcome run = m.run("UNITCOST", std::string(kWholeRange) + "{Esc}");
  EXPECT_FALSE(run.keysExhausted);

  // This page is put together line by line, with nothing taken from expectedSpool, so it also
  // stands as a check on the amounts that the tests below look up by record. The indirect cost is
  // 20 % of the direct one: 10.53 gives 2.106, printed as 2.11, and 12.64 in all.
  Printout out{kUnitCostPaper};
  out.heading("RECETAS DE ALIMENTOS");
  out.recipe("6-01-0002", "ENSALADA", "PZA ", "A", unitAmounts("10.53", "2.11", "12.64"),
             {"CON LECHUGA", "Y TOMATE"});
  out.recipe("6-01-0003", "PASTEL", "PZA ", "B", unitAmounts("10.35", "2.07", "12.42"));
  out.recipe("6-01-0004", "SOPA DEL DIA", "PLAT", "A", unitAmounts("2.50", "0.50", "3.00"));
  out.recipe("6-01-0005", "GUISO", "*PZA", "A", unitAmounts("2.53", "0.51", "3.04"));
  out.recipe("6-01-0006", "AGUA", "LT  ", "B", unitAmounts("0.00", "", "0.00"));
  // The count starts at 8 because record 7 is a free slot and prints nothing.
  for (long rec = 8; rec <= 46; ++rec) {
    out.recipe(fillerNumber(rec), fillerName(rec), "PZA ", "C",
               unitAmounts("1.25", "0.25", "1.50"));
  }
  // The heading takes 2 lines, the first five recipes 7 with the two extra description lines of
  // ENSALADA, and the fillers 39: 2 + 7 + 39 = 48. The page's own header lines are not in this
  // count.
  EXPECT_EQ(out.linesOnPage, 48);
  out.heading("RECETAS DE BEBIDAS");
  EXPECT_EQ(out.page, 2);
  out.recipe("6-02-0002", "REFRESCO", "VASO", "B", unitAmounts("2.50", "0.50", "3.00"),
             {"DE NARANJA", "NATURAL"});
  out.recipe("6-02-0003", "CAFE", "TAZA", "A", unitAmounts("1.15", "0.23", "1.38"));
  // The closing count is 5 + 39 + 2 = 46 recipes; title records are not counted.
  EXPECT_EQ(m.spool(), out.end(46));
  // With an empty list mainCosts gives the costs of all recipes of the company, so every one of
  // them is expected in the file.
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts({})));
}

// The amounts each recipe of the main company shows, by record.
std::vector<std::pair<int, std::string>> unitAmountsOf(long rec) {
  // Direct, indirect and unit cost as UNITCOST prints them. The fillers, records 8 to 46, share
  // the default.
  switch (rec) {
    case 2:
      return unitAmounts("10.53", "2.11", "12.64");
    case 3:
      return unitAmounts("10.35", "2.07", "12.42");
    case 4:
      return unitAmounts("2.50", "0.50", "3.00");
    case 5:
      return unitAmounts("2.53", "0.51", "3.04");
    case 6:
      return unitAmounts("0.00", "", "0.00");
    // A category has 60 places, so 6-02-0002 lies in record 60 + 2 = 62.
    case 62:
      return unitAmounts("2.50", "0.50", "3.00");
    case 63:
      return unitAmounts("1.15", "0.23", "1.38");
    default:
      return unitAmounts("1.25", "0.25", "1.50");
  }
}

std::vector<std::pair<int, std::string>> dirAmountsOf(long rec) {
  // The sections of the same recipes, which must add up to the direct cost in unitAmountsOf: for
  // record 2, 2.53 + 5.50 + 2.50 = 10.53.
  switch (rec) {
    case 2:
      return dirAmounts("2.53", "5.50", "2.50", "10.53");
    case 3:
      return dirAmounts("10.35", "", "", "10.35");
    case 4:
      return dirAmounts("", "", "2.50", "2.50");
    case 5:
      return dirAmounts("2.30", "0.23", "", "2.53");
    // AGUA costs nothing, so no section is printed and 0.00 stands alone as the direct cost.
    case 6:
      return dirAmounts("", "", "", "0.00");
    case 62:
      return dirAmounts("", "", "2.50", "2.50");
    case 63:
      return dirAmounts("1.15", "", "", "1.15");
    default:
      return dirAmounts("", "", "1.25", "1.25");
  }
}

TEST(DirCostReport, WholeRangeShowsSectionsOnlyWhenNotZero) {
  const Company c = mainCompany();
  ReportMachine m(c);
  RunOutcome run = m.run("DIRCOST", std::string(kWholeRange) + "{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_EQ(m.spool(), expectedSpool(Printout{kDirCostPaper}, c, allMainRecipes(), dirAmountsOf));
  // DIRCOST prints no unit cost, but it stores the same costs in the recipe file as UNITCOST does.
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts({})));
}

TEST(UnitCostReport, SecondRunPrintsTheSameAndFindsTheCostsStored) {
  const Company c = mainCompany();
  ReportMachine m(c);
  // Both reports are printed within one run of the program. The second set of keys works because
  // the request starts again with empty fields after printing.
  m.run("UNITCOST", std::string(kWholeRange) + kWholeRange + "{Esc}");
  const auto files = m.spoolFiles();
  // The check must stop the test here, since the two files are taken by index below.
  ASSERT_EQ(files.size(), 2u);
  auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  };
  // The second report meets the costs that the first one stored. The calculation must not build on
  // them, or the two files would differ.
  EXPECT_EQ(read(files[0]), read(files[1]));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts({})));
}

// Group and margin filters: what each request prints and writes back. SOPA DEL DIA and
// REFRESCO stand at exactly 30 %, PASTEL and CAFE have no sale price (CAFE's .004 is 0 in cents).
TEST(UnitCostReport, GroupAndMarginFiltersKeepWhatTheyShould) {
  struct Case {
    const char* name;
    const char* keys;  // Desde, Hasta, Grupo, Margen
    std::string group;
    std::string headerMargin;
    std::string totalsMargin;
    std::vector<long> shown;
    long firstRecord = 1;
  };
  // A group is one character and ends its field, so in A+30 the sign already goes to the margin.
  // Records 4 and 62, at exactly 30 %, are in both the +30 and the -30 list, so both limits
  // include their own value. The margin in the header has five characters: 30.00 fits, but -30.00
  // has six and gets a % in front, while the three characters of the totals line have room for
  // -30.
  const Case cases[] = {
      {"group A", "{Enter}{Enter}A{Enter}", "A", "MU: 0.00%", "MU:  0%", {2, 4, 5, 63}},
      {"+30 keeps 30 and more", "{Enter}{Enter}{Enter}+30{Enter}", " ", "MU:30.00%", "MU: 30%",
       [] {
         std::vector<long> v = {2, 4, 5};
         for (long rec : range(8, 46)) v.push_back(rec);
         v.push_back(62);
         return v;
       }()},
      {"-30 keeps 30 and less",
       "{Enter}{Enter}{Enter}-30{Enter}",
       " ",
       "MU:%-30.00%",
       "MU:-30%",
       {3, 4, 6, 62, 63}},
      {"group A and +30", "{Enter}{Enter}A+30{Enter}", "A", "MU:30.00%", "MU: 30%", {2, 4, 5}},
      {"+10 drops no price", "{Enter}{Enter}B+10{Enter}", "B", "MU:10.00%", "MU: 10%", {62}},
      {"-10 keeps no price", "{Enter}{Enter}B-10{Enter}", "B", "MU:%-10.00%", "MU:-10%", {3, 6}},
      {"+0 keeps all", "{Enter}{Enter}B+0{Enter}", "B", "MU: 0.00%", "MU:  0%", {3, 6, 62}},
      {"no number keeps all", "{Enter}{Enter}Babc{Enter}", "B", "MU: 0.00%", "MU:  0%", {3, 6, 62}},
      // The range starts after the category's title record: no heading.
      {"a range", "60100046010006{Enter}{Enter}", " ", "MU: 0.00%", "MU:  0%", {4, 5, 6}, 4},
  };
  for (const Case& k : cases) {
    const Company c = mainCompany();
    ReportMachine m(c);
    RunOutcome run = m.run("UNITCOST", std::string(k.keys) + "1{Esc}");
    EXPECT_FALSE(run.keysExhausted) << k.name;
    Printout out{kUnitCostPaper};
    out.group = k.group;
    out.headerMargin = k.headerMargin;
    out.totalsMargin = k.totalsMargin;
    // The last argument is the record where the range starts. From record 4 on, the title in
    // record 1 is not read, and no heading is expected.
    EXPECT_EQ(m.spool(), expectedSpool(out, c, k.shown, unitAmountsOf, false, k.firstRecord))
        << k.name;
    // Costs are expected only for the recipes shown. One that a filter drops keeps the cost it had
    // in the file.
    EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts(k.shown)))
        << k.name;
  }
}

TEST(UnitCostReport, NothingPassingPrintsNothingAndWritesNothing) {
  // Nothing passes for three different reasons: a group that no recipe has, a range of the title
  // record alone, and a margin that no recipe reaches.
  for (const char* keys : {"{Enter}{Enter}Z{Enter}1", "{Enter}{F10}{Enter}{Enter}1",
                           "{Enter}{Enter}{Enter}9999{Enter}1"}) {
    const Company c = mainCompany();
    ReportMachine m(c);
    m.run("UNITCOST", std::string(keys) + "{Esc}");
    // Not even a file with headers may be left behind: the spool is first opened for a recipe that
    // passes.
    EXPECT_TRUE(m.spoolFiles().empty()) << keys;
    EXPECT_EQ(m.readFile(kRecipeFile), joined(recipeFileRecords(c))) << keys;
  }
}

// With CAL "NO" no roll-up runs: the stored unit cost is taken, rounded to cents and written so.
TEST(CostListReports, StoredCostsWhenTheCostIsNotCalculated) {
  Company c = mainCompany();
  c.calculate = "NO";
  for (Recipe& r : c.recipes) r.storedCost = 1.005 + static_cast<double>(r.record);
  // 1.005 + n in cents: a hair under the half, so it goes down; record 6 keeps 7.777 → 7.78.
  c.recipes[4].storedCost = 7.777;
  // Works out the cents expected in the file. The small subtraction keeps a product such as 3.005
  // * 100 below the half whatever way it was rounded in binary, so it gives 3.00, while 7.777
  // still gives 7.78.
  auto storedCents = [&c](long rec) {
    for (const Recipe& r : c.recipes) {
      if (r.record == rec) return std::round(r.storedCost * 100 - 1e-9) / 100;
    }
    return 0.0;
  };
  std::vector<std::pair<long, double>> costs;
  for (long rec : allMainRecipes()) costs.push_back({rec, storedCents(rec)});

  ReportMachine unit(c);
  unit.run("UNITCOST", std::string(kWholeRange) + "{Esc}");
  EXPECT_EQ(unit.spool(),
            expectedSpool(Printout{kUnitCostPaper}, c, allMainRecipes(), [&](long rec) {
              // The buffer ends with this call, which is no trouble because unitAmounts makes its
              // own padded strings from it.
              char text[32];
              std::snprintf(text, sizeof text, "%.2f", storedCents(rec));
              return unitAmounts("0.00", "", text);
            }));
  EXPECT_EQ(unit.readFile(kRecipeFile), withCosts(recipeFileRecords(c), costs));

  ReportMachine dir(c);
  dir.run("DIRCOST", std::string(kWholeRange) + "{Esc}");
  // Without a calculation there are no sections, so DIRCOST prints 0.00 for every recipe although
  // a cost is stored.
  EXPECT_EQ(dir.spool(), expectedSpool(Printout{kDirCostPaper}, c, allMainRecipes(),
                                       [](long) { return dirAmounts("", "", "", "0.00"); }));
  EXPECT_EQ(dir.readFile(kRecipeFile), withCosts(recipeFileRecords(c), costs));
}

TEST(CostListReports, OnlyTheFirstDescriptionLineWithDl) {
  Company c = mainCompany();
  // With SI the second and third description lines drop out, which moves the page breaks too. The
  // true passed to expectedSpool makes it leave out the same lines.
  c.oneLine = "SI";
  ReportMachine m(c);
  m.run("UNITCOST", std::string(kWholeRange) + "{Esc}");
  EXPECT_EQ(m.spool(),
            expectedSpool(Printout{kUnitCostPaper}, c, allMainRecipes(), unitAmountsOf, true));
}

// "P" then "C" at the fifth record read: the three recipes handled are printed, totalled and
// written back; nothing after them is touched.
TEST(UnitCostReport, CancelMidWalkKeepsWhatWasDone) {
  const Company c = mainCompany();
  ReportMachine m(c);
  // One key is taken for each record read. The four x have no effect and pass by with the title
  // and records 2, 3 and 4; P stops the walk at record 5, and C ends it there.
  RunOutcome run = m.run("UNITCOST", std::string(kWholeRange) +
                                         "{ahead}x{ahead}x{ahead}x{ahead}x{ahead}P{ahead}C{Esc}");
  // The cancelled report leads back to the request, so the Esc still has a prompt to answer and
  // ends the program.
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_EQ(m.spool(), expectedSpool(Printout{kUnitCostPaper}, c, {2, 3, 4}, unitAmountsOf));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts({2, 3, 4})));
}

// Capacities over a shorter file: the records past its end read as zero bytes and are no
// recipes, nor is a record that carries another recipe's number; the file keeps its length.
TEST(UnitCostReport, ARangePastTheEndOfAShortFile) {
  Company c = mainCompany();
  // The capacities reach to record 120, but the file now ends at 50. REFRESCO and CAFE, in records
  // 62 and 63, are therefore not in it.
  c.recipeFileRecords = 50;
  std::vector<std::string> records = recipeFileRecords(c);
  Recipe stray = c.recipes[0];
  stray.record = 12;  // its number is 6010012, but it lies in record 47
  // Index 46 is record 47. This is a complete recipe that would print if the program went by its
  // contents alone and did not compare its number with its place.
  records[46] = recipeRecord(stray).bytes();
  ReportMachine m(c);
  m.writeFile(kRecipeFile, joined(records));
  m.run("UNITCOST", std::string(kWholeRange) + "{Esc}");
  std::vector<long> shown = {2, 3, 4, 5, 6};
  for (long rec : range(8, 46)) shown.push_back(rec);
  EXPECT_EQ(m.spool(), expectedSpool(Printout{kUnitCostPaper}, c, shown, unitAmountsOf));
  // The expected file is built from the changed records, so the stray recipe must keep its old
  // cost and the file its 50 records.
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(records, mainCosts(shown)));
}

// A page overfilled by description lines: the next recipe opens a page.
TEST(UnitCostReport, DescriptionLinesOverfillAPage) {
  // This company starts empty and not from mainCompany(), so that the number of lines on the page
  // follows from the recipes added here alone.
  Company c;
  c.titles = {{1, "RECETAS DE ALIMENTOS"}};
  for (long rec = 2; rec <= 48; ++rec) {
    // One hour of the same equipment makes every recipe cost 1.25, so a single set of amounts
    // serves for the whole report.
    c.recipes.push_back({rec,
                         description3("RELLENO " + std::to_string(rec)),
                         "C",
                         "PZA ",
                         3.0,
                         0,
                         {},
                         {},
                         {{"3010002", 1}}});
  }
  // When LARGA starts, the page holds 2 + 47 = 49 lines. Its three lines stay together and bring
  // the page to 52 before a new one is opened.
  c.recipes.push_back({49,
                       description3("LARGA", "SEGUNDA", "TERCERA"),
                       "C",
                       "PZA ",
                       3.0,
                       0,
                       {},
                       {},
                       {{"3010002", 1}}});
  c.recipes.push_back(
      {50, description3("ULTIMA", "SEGUNDA"), "C", "PZA ", 3.0, 0, {}, {}, {{"3010002", 1}}});
  ReportMachine m(c);
  m.run("UNITCOST", std::string(kWholeRange) + "{Esc}");
  const std::string spool = m.spool();
  EXPECT_EQ(spool, expectedSpool(Printout{kUnitCostPaper}, c, range(2, 50),
                                 [](long) { return unitAmounts("1.25", "0.25", "1.50"); }));
  // Page 1: 9 header lines, the heading's 2, 47 recipes, LARGA's 3: 61 lines before the form feed.
  const std::size_t feed = spool.find('\f');
  // Without a form feed the position below would mean nothing, so the test has to stop here.
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(std::count(spool.begin(), spool.begin() + static_cast<long>(feed), '\n'), 61);
}

// Outside input that is no sensible number ends in no crash, hang or undefined conversion.
TEST(UnitCostReport, BadNumbersInTheRequestAndTheRecords) {
  Company c = mainCompany();
  c.recipes[0].salePrice = std::numeric_limits<double>::quiet_NaN();
  c.recipes[1].salePrice = 1e300;
  c.recipes[2].storedCost = std::numeric_limits<double>::infinity();
  c.recipes[3].raw = {{"1010002", std::numeric_limits<float>::infinity()}};
  c.recipes[4].mando = std::numeric_limits<float>::quiet_NaN();
  c.ingredients[0].price = 1e300;
  c.ingredients[4].price = -std::numeric_limits<double>::infinity();
  // The margin field has five characters. The last four entries, such as -1E99, fill it and end it
  // by themselves, while the shorter ones need an Enter; an extra Enter would go to the printer
  // box.
  for (const char* margin :
       {"{Enter}", "abc{Enter}", "+{Enter}", "1E99{Enter}", "-1E99", "1D-99", ".....", "-----"}) {
    for (const char* program : {"UNITCOST", "DIRCOST"}) {
      ReportMachine m(c);
      RunOutcome run = m.run(program, std::string("{Enter}{Enter}{Enter}") + margin + "1{Esc}");
      // The script ends in Esc, so a program that finished by itself has come through the whole
      // request and report.
      EXPECT_FALSE(run.keysExhausted) << program << " " << margin;
      // Only the length is checked, since no particular cost is expected from such numbers.
      EXPECT_EQ(m.readFile(kRecipeFile).size(), joined(recipeFileRecords(c)).size());
    }
  }
}

// The request screen: what the cells, the message row and the help of the next prompt show after
// each run of keys.
TEST(UnitCostRequest, CellsMessagesAndTheNextPrompt) {
  constexpr const char* kFromHelp = "Número del concepto desde";
  constexpr const char* kToHelp = "Número del concepto hasta";
  constexpr const char* kGroupHelp = "Grupo a imprimir.";
  constexpr const char* kMarginHelp = "Solo recetas con margen";
  constexpr const char* kInvalid = "Invalido...";
  constexpr const char* kPrinterBox = "Antes de imprimir";
  struct Case {
    const char* keys;
    const char* from;    // row 7, columns 11-40
    const char* to;      // row 9
    const char* group;   // row 11, column 17
    const char* margin;  // row 13, columns 13-18
    const char* shows;   // somewhere on the screen: the help of the prompt asked, or a message
  };
  // An invalid number stays in its cell under the message and is cleared by the next key. The
  // upper bound may equal the lower one but not lie below it: 6010003 followed by 6010002 is
  // refused. Esc goes back one prompt and empties the fields it leaves, except that the margin
  // shows 0 when Esc is pressed in it.
  const Case cases[] = {
      {"", "", "", " ", "     %", kFromHelp},
      {"{Enter}", "6010001  PRIMERO", "", " ", "     %", kToHelp},
      {"{Enter}{Enter}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "     %", kGroupHelp},
      {"{Enter}{F10}", "6010001  PRIMERO", "6010001  RECETAS DE ALIMENTOS", " ", "     %",
       kGroupHelp},
      {"6010003", "6010003  PASTEL", "", " ", "     %", kToHelp},
      {"6010003{F10}", "6010003  PASTEL", "6010003  PASTEL", " ", "     %", kGroupHelp},
      {"60100036010002", "6010003  PASTEL", "6010002", " ", "     %", kInvalid},
      {"60100036010002{Enter}", "6010003  PASTEL", "", " ", "     %", kToHelp},
      {"6010007", "6010007", "", " ", "     %", kToHelp},  // a free slot may bound the range
      {"7010002", "7010002", "", " ", "     %", kInvalid},
      {"6030001", "6030001", "", " ", "     %", kInvalid},
      {"6010061", "6010061", "", " ", "     %", kInvalid},
      {"601{Enter}", "601", "", " ", "     %", kInvalid},
      {"{Enter}{Esc}", "", "", " ", "     %", kFromHelp},
      {"{F8}GUISO{Enter}{Enter}", "6010005  GUISO", "", " ", "     %", kToHelp},
      {"{F8}ZZZ{Enter}x", "", "", " ", "     %", kFromHelp},
      {"6010002{F8}SOPA{Enter}{Enter}", "6010002  ENSALADA", "6010004  SOPA DEL DIA", " ", "     %",
       kGroupHelp},
      {"{Enter}{Enter}A", "6010001  PRIMERO", "6020060  ULTIMO", "A", "     %", kMarginHelp},
      {"{Enter}{Enter}A{Esc}", "6010001  PRIMERO", "6020060  ULTIMO", "A", "    0%", kGroupHelp},
      {"{Enter}{Enter}{Esc}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "     %", kToHelp},
      {"{Enter}{Enter}{Enter}+30{Enter}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "   30%",
       kPrinterBox},
      {"{Enter}{Enter}{Enter}-30{Enter}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "  -30%",
       kPrinterBox},
      {"{Enter}{Enter}{Enter}abc{Enter}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "    0%",
       kPrinterBox},
      {"{Enter}{Enter}{Enter}1E99{Enter}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "%INF%",
       kPrinterBox},
      {"{Enter}{Enter}{Enter}{Enter}x", "6010001  PRIMERO", "6020060  ULTIMO", " ", "    0%",
       kInvalid},
      {"{Enter}{Enter}{Enter}{Enter}x{Enter}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "    0%",
       kPrinterBox},
      {"{Enter}{Enter}{Enter}{Enter}{Esc}", "6010001  PRIMERO", "6020060  ULTIMO", " ", "     %",
       kMarginHelp},
      {"{Enter}{Enter}{Enter}{Enter}c", "", "", " ", "     %", kFromHelp},
      {"{Enter}{Enter}{Enter}{Enter}C", "", "", " ", "     %", kFromHelp},
      {"{Enter}{Enter}{Enter}{Enter}1", "", "", " ", "     %", kFromHelp},  // printed, asked again
  };
  for (const Case& k : cases) {
    ReportMachine m(mainCompany());
    RunOutcome run = m.run("UNITCOST", k.keys);
    EXPECT_TRUE(run.keysExhausted) << k.keys;
    const Screen& s = m.machine.screen;
    // Padding to 30 columns makes the comparison cover the blanks as well, so a name left over
    // from an earlier number would fail it.
    EXPECT_EQ(cellText(s, 7, 11, 40), padRight(k.from, 30)) << k.keys;
    EXPECT_EQ(cellText(s, 9, 11, 40), padRight(k.to, 30)) << k.keys;
    EXPECT_EQ(cellText(s, 11, 17, 17), k.group) << k.keys;
    // %INF% is a mark in the table and not a text to be found: for 1E99 the test leaves open what
    // the cell shows and checks that the printer box is reached.
    if (std::string(k.margin) != "%INF%") {
      EXPECT_EQ(cellText(s, 13, 13, 18), k.margin) << k.keys;
    }
    EXPECT_NE(m.screen().find(k.shows), std::string::npos) << k.keys << "\n" << m.screen();
  }
  ReportMachine ends(mainCompany());
  EXPECT_FALSE(ends.run("UNITCOST", "{Esc}").keysExhausted);
  // Esc leads back from the second number to the first, and there the up arrow ends the program
  // just as Esc does.
  ReportMachine endsUp(mainCompany());
  EXPECT_FALSE(endsUp.run("UNITCOST", "{Enter}{Esc}{Up}").keysExhausted);
}

TEST(CostListReports, TitlesOnTheRequestScreen) {
  for (const auto& [program, title] :
       {std::pair{"UNITCOST", "Costos unitarios"}, std::pair{"DIRCOST", "Costos directos"}}) {
    ReportMachine m(mainCompany());
    // No keys are given, so the request screen is examined as it is first drawn.
    m.run(program);
    EXPECT_EQ(cellText(m.machine.screen, 3, 3, 18), padRight(title, 16)) << program;
    EXPECT_EQ(cellText(m.machine.screen, 2, 3, 13), "05-Ene-2024") << program;
    EXPECT_EQ(cellText(m.machine.screen, 13, 2, 8), "Margen ") << program;
  }
}

TEST(UnitCostReport, NoIndirectColumnWithoutAnIndirectPercentage) {
  Company c = mainCompany();
  // The rate has to be cleared before the machine is built from the company.
  c.indirect = 0;
  ReportMachine m(c);
  // Both numbers have seven digits and end their fields, so the two Enters belong to the group and
  // the margin.
  m.run("UNITCOST", "60100026010004{Enter}{Enter}1{Esc}");
  Printout out{kUnitCostPaper};
  // The totals line still names the rate, as 0.00 %, although its column stays empty in all three
  // recipes.
  out.totalsRates = "UH: 10.00%   IND:  0.00%   GPO: ";
  // The unit cost is the direct cost; the range starts after the title record: no heading.
  EXPECT_EQ(m.spool(), expectedSpool(
                           out, c, {2, 3, 4},
                           [](long rec) {
                             switch (rec) {
                               case 2:
                                 return unitAmounts("10.53", "", "10.53");
                               case 3:
                                 return unitAmounts("10.35", "", "10.35");
                               default:
                                 return unitAmounts("2.50", "", "2.50");
                             }
                           },
                           false, 2));
}

// Each program checks its own record of the access-key file: 35 for DIRCOST, 36 for UNITCOST.
TEST(CostListReports, EachProgramChecksItsOwnAccessKey) {
  struct Case {
    const char* program;
    long keyedRecord;
    const char* keys;
    bool asksKey;
    bool refused;
  };
  // The cases with the other program's record show that a key on 35 does not stop UNITCOST, nor
  // one on 36 DIRCOST. ABCDX differs from the key in its last letter, so all five characters have
  // to count.
  const Case cases[] = {
      {"UNITCOST", 36, "", true, false},      {"UNITCOST", 36, "ABCDE", false, false},
      {"UNITCOST", 36, "ABCDX", false, true}, {"UNITCOST", 35, "", false, false},
      {"DIRCOST", 35, "", true, false},       {"DIRCOST", 35, "ABCDX", false, true},
      {"DIRCOST", 36, "", false, false},
  };
  for (const Case& k : cases) {
    ReportMachine m(mainCompany());
    // Forty records of 43 bytes each, with the key set in one of them: record 36 starts at 35 * 43
    // = 1505.
    std::string keys(43 * 40, '\0');
    MenuAccessKey record(std::string(43, '\0'));
    record.setAccessKey("ABCDE");
    keys.replace(static_cast<std::size_t>((k.keyedRecord - 1) * 43), 43, record.bytes());
    m.writeFile("C:\\POS\\PSWACC.CST", keys);
    RunOutcome run = m.run(k.program, k.keys);
    const std::string screen = m.screen();
    const std::string what =
        std::string(k.program) + " " + std::to_string(k.keyedRecord) + " " + k.keys;
    EXPECT_EQ(screen.find("Clave de acceso") != std::string::npos, k.asksKey) << what;
    // After a wrong key the program ends by itself, so the script does not count as exhausted.
    EXPECT_EQ(run.keysExhausted, !k.refused) << what;
    if (!k.asksKey && !k.refused) {
      EXPECT_NE(screen.find("Número del concepto desde"), std::string::npos) << what;
    }
    // A refusal leaves a 1 in this file. In the other cases, also while the key is still being
    // asked for, nothing may be in it.
    EXPECT_EQ(m.readFile("C:\\POS\\SISTEMA.CST"), k.refused ? "1" : "") << what;
  }
}
}  // namespace
}  // namespace costos
