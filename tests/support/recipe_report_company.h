/*
 * Lays an invented company's data files on a scripted machine and, separately, computes the text a
 * report over its recipes has to print. One Company value feeds both sides: ReportMachine turns it
 * into session, ingredient, composition and recipe files, while expectedSpool walks the same
 * recipes through a Printout that counts lines and turns pages. Printout depends on order:
 * headings and recipes go in as they appear on paper, then end is called once, because it appends
 * the totals and returns the finished text. Record numbers tie the parts together, 60 slots to a
 * category, so record 62 is item 2 of category 2.
 */
#pragma once
// A small hand-built company for the printed recipe reports: its session values, ingredients, one
// básico and one superbásico, recipes in two categories, and the printout the reports' frame
// gives for it, built from the rules of the paper line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "datafiles/basic_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "tests/support/recipe_report_paper.h"
#include "tests/support/scripted_run.h"

namespace costos::testing::recipe_reports {

namespace fs = std::filesystem;
using namespace recipe_report_paper;

// Two categories of 60 slots, which is why the titles sit at records 1 and 61.
inline constexpr long kRecipeSlots = 120;

// `record` is the 1-based place in the file and is not derived from `number`, so the two must
// agree. The file has ten slots per kind, which puts 2010002 at 10 + 2 = 12.
struct Ingredient {
  long record;
  const char* number;
  const char* name;
  double price;
};

// `waste` is a percentage that recipeRecord stores for raw material only; on a labour or equipment
// line it is ignored.
struct Line {
  const char* number;
  float quantity;
  float waste = 0;
};

// mainCompany fills this by position, so a new field belongs at the end or every recipe there must
// be adjusted.
struct Recipe {
  long record;
  std::string description;  // up to 192 characters
  std::string group;
  std::string saleUnit = "PZA ";
  double salePrice = 0;
  // The unit cost in the file before the run; a value other than the expected one shows whether
  // the run rewrote it.
  double storedCost = 0;
  std::vector<Line> raw;
  std::vector<Line> labour;
  std::vector<Line> equipment;
  float mando = 0;
  double idealMin = 0;
  double idealMax = 0;
};

// Pads each part so that the second and third lines start at offsets 64 and 128, where
// expectedSpool cuts them. A description much shorter than that would make its substr throw.
inline std::string description3(const std::string& l1, const std::string& l2 = "",
                                const std::string& l3 = "") {
  return padRight(l1, 64) + padRight(l2, 64) + padRight(l3, 64);
}

struct Company {
  std::string name = "COCINA CENTRAL";
  float toolUse = 10;
  float indirect = 20;
  float vat = 15;
  std::string oneLine = "NO";
  std::string calculate = "SI";
  std::string pageBreak = "NO";
  std::vector<Ingredient> ingredients = {
      {2, "1010002", "HARINA", 2.0},   {3, "1010003", "AZUCAR", 0.5},
      {12, "2010002", "COCINERO", 10}, {22, "3010002", "HORNO", 1.25},
      {23, "3010003", "ESTUFA", 2.5},
  };
  std::vector<Recipe> recipes;
  // Each title belongs on the first record of its category, since recipeFileRecords numbers the
  // header as item 1 whatever record is given.
  std::vector<std::pair<long, std::string>> titles = {{1, "RECETAS DE ALIMENTOS"},
                                                      {61, "RECETAS DE BEBIDAS"}};
  // A smaller value gives a shorter file; titles and recipes past its end are then left out
  // instead of failing.
  long recipeFileRecords = kRecipeSlots;
};

// The last three strings go in as page break, one line, calculate, which is not their order in
// Company. They share a type, so a swap would still compile.
inline SessionParams sessionOf(const Company& c) {
  return sessionWith({c.name, c.toolUse, c.indirect, c.vat, c.pageBreak, c.oneLine, c.calculate});
}

// Fills 30 free slots, items 1 to 10 of kinds 1 to 3, then overwrites those the company uses.
inline std::string ingredientFile(const Company& c) {
  std::string bytes;
  for (int kind = 1; kind <= 3; ++kind) {
    for (int item = 1; item <= 10; ++item) {
      bytes += makeFreeSlot<IngredientRecord>(ItemNumber{kind, 1, item}.text()).bytes();
    }
  }
  for (const Ingredient& i : c.ingredients) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(i.number);
    r.setStatus(kStatusInUse);
    r.setDescription(i.name);
    r.setAnalysisUnit("KG");
    r.setAnalysisPrice(i.price);
    // Records are 123 bytes long, so record 12 starts at offset 11 × 123 = 1353. The replacement
    // must have the same length or every later record would shift.
    bytes.replace(static_cast<std::size_t>((i.record - 1) * 123), 123, r.bytes());
  }
  return bytes;
}

// Five slots of one kind, with only item 2 in use; `slots` become its components, numbered from 1.
inline std::string compositionFile(int kind, const std::vector<ComponentSlot>& slots) {
  std::string bytes;
  for (int item = 1; item <= 5; ++item) {
    BasicRecord r = makeFreeSlot<BasicRecord>(ItemNumber{kind, 1, item}.text());
    if (item == 2) {
      r.setStatus(kStatusInUse);
      r.setDescription(kind == 4 ? "MASA" : "RELLENO DULCE");
      r.setAnalysisUnit("KG");
      for (std::size_t s = 0; s < slots.size(); ++s) {
        r.setComponent(static_cast<int>(s) + 1, slots[s]);
      }
    }
    bytes += r.bytes();
  }
  return bytes;
}

// The item number comes from the record alone: 63 gives category 62 / 60 + 1 = 2 and item 62 % 60
// + 1 = 3. Line numbers in the record start at 1, hence the + 1 in the loops.
inline RecipeRecord recipeRecord(const Recipe& d) {
  const long category = (d.record - 1) / 60 + 1;
  const long item = (d.record - 1) % 60 + 1;
  RecipeRecord r = makeFreeSlot<RecipeRecord>(
      ItemNumber{6, static_cast<int>(category), static_cast<int>(item)}.text());
  r.setStatus(kStatusInUse);
  r.setDescription(padRight(d.description, 192));
  r.setSaleUnit(d.saleUnit);
  r.setGroup(d.group);
  r.setSalePrice(d.salePrice);
  r.setUnitCost(d.storedCost);
  r.setMandoPct(d.mando);
  r.setIdealCostPctMin(d.idealMin);
  r.setIdealCostPctMax(d.idealMax);
  for (std::size_t n = 0; n < d.raw.size(); ++n) {
    r.setRawMaterialLine(static_cast<int>(n) + 1, {d.raw[n].number, d.raw[n].quantity});
    r.setWastePct(static_cast<int>(n) + 1, d.raw[n].waste);
  }
  for (std::size_t n = 0; n < d.labour.size(); ++n) {
    r.setLabourLine(static_cast<int>(n) + 1, {d.labour[n].number, d.labour[n].quantity});
  }
  for (std::size_t n = 0; n < d.equipment.size(); ++n) {
    r.setEquipmentLine(static_cast<int>(n) + 1, {d.equipment[n].number, d.equipment[n].quantity});
  }
  return r;
}

// Built in layers: free slots first, then category headers, then recipes. A recipe placed on a
// title's record would therefore replace the header.
inline std::vector<std::string> recipeFileRecords(const Company& c) {
  std::vector<std::string> records;
  for (long rec = 1; rec <= c.recipeFileRecords; ++rec) {
    const int category = static_cast<int>((rec - 1) / 60 + 1);
    const int item = static_cast<int>((rec - 1) % 60 + 1);
    records.push_back(makeFreeSlot<RecipeRecord>(ItemNumber{6, category, item}.text()).bytes());
  }
  for (const auto& [rec, title] : c.titles) {
    if (rec > c.recipeFileRecords) continue;
    const int category = static_cast<int>((rec - 1) / 60 + 1);
    records[static_cast<std::size_t>(rec - 1)] =
        makeCategoryHeader<RecipeRecord>(ItemNumber{6, category, 1}.text(), title).bytes();
  }
  for (const Recipe& d : c.recipes) {
    if (d.record <= c.recipeFileRecords) {
      records[static_cast<std::size_t>(d.record - 1)] = recipeRecord(d).bytes();
    }
  }
  return records;
}

// The recipe file with the unit costs the run must have written, record by record.
inline std::string withCosts(std::vector<std::string> records,
                             const std::vector<std::pair<long, double>>& costs) {
  // `records` is a copy, so the caller's list keeps its old costs. Record numbers are not checked
  // and must lie between 1 and the size of the list.
  for (const auto& [rec, cost] : costs) {
    RecipeRecord r(records[static_cast<std::size_t>(rec - 1)]);
    r.setUnitCost(cost);
    records[static_cast<std::size_t>(rec - 1)] = r.bytes();
  }
  return joined(records);
}

// Puts all five data files in place during construction, so a test can run a report straight away.
struct ReportMachine : ScriptedMachine {
  explicit ReportMachine(const Company& c) : ScriptedMachine(systemPrograms()) {
    writeFile(kSessionFile, sessionOf(c).bytes());
    writeFile(kIngredientFile, ingredientFile(c));
    // The básico costs 2 × 2.0 = 4.00; the superbásico below adds one of it to one AZUCAR, 4.00 +
    // 0.50 = 4.50.
    writeFile(kBasicFile, compositionFile(4, {{"1010002", 2}}));
    writeFile(kSuperBasicFile, compositionFile(5, {{"4010002", 1}, {"1010003", 1}}));
    writeFile(kRecipeFile, joined(recipeFileRecords(c)));
  }
  std::vector<fs::path> spoolFiles() const { return spoolFilesOf(*this); }
  std::string spool() const { return onlySpoolOf(*this); }
};

// The main company. Category 1 ends on line 48 of page 1, so the heading of category 2 opens
// page 2.
inline Company mainCompany() {
  Company c;
  c.recipes = {
      {2,
       description3("ENSALADA", "CON LECHUGA", "Y TOMATE"),
       "A",
       "PZA ",
       40.0,
       0,
       {{"1010002", 1, 10}},
       {{"2010002", 0.5f}},
       {{"3010002", 2}}},
      {3, description3("PASTEL"), "B", "PZA ", 0, 0, {{"5010002", 2}}, {}, {}},
      {4, description3("SOPA DEL DIA"), "A", "PLAT", 10.0, 0, {}, {}, {{"3010003", 1}}},
      {5, description3("GUISO"), "A", "*PZA", 5.0, 0, {{"1010002", 1}}, {}, {}, 10},
      {6, description3("AGUA"), "B", "LT  ", 1.0, 7.777, {}, {}, {}},
      {62,
       description3("REFRESCO", "DE NARANJA", "NATURAL"),
       "B",
       "VASO",
       10.0,
       0,
       {},
       {},
       {{"3010002", 2}}},
      {63, description3("CAFE"), "A", "TAZA", 0.004, 0, {{"1010003", 2}}, {}, {}},
  };
  // Record 7 stays a free slot.
  for (long rec = 8; rec <= 46; ++rec) {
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
  return c;
}

// The unit cost each recipe of the main company gets, worked by hand from its lines:
//   ENSALADA raw 2 × 1.10 = 2.20 + IVA .33 = 2.53; labour 5 + UH .5 = 5.50; equipment 2.50;
//            direct 10.53, indirect 2.106, unit 12.636 → 12.64 (31.6 %)
//   PASTEL   2 × superbásico 4.50 = 9 + IVA 1.35 = 10.35; indirect 2.07; unit 12.42 (no price)
//   SOPA     equipment 2.50; indirect .50; unit 3.00 on 10.00 (30 %)
//   GUISO    raw 2 + IVA .3 = 2.30; supervision 10 % of it .23 as labour; direct 2.53;
//            indirect .506; unit 3.036 → 3.04 (60.8 %)
//   AGUA     no lines: 0 (the stored 7.777 replaced)
//   RELLENO  equipment 1.25; indirect .25; unit 1.50 on 3.00 (50 %)
//   REFRESCO equipment 2.50; indirect .50; unit 3.00 on 10.00 (30 %)
//   CAFE     raw 1 + IVA .15 = 1.15; indirect .23; unit 1.38; a price of .004 is 0 (0 %)
inline std::vector<std::pair<long, double>> mainCosts(const std::vector<long>& records) {
  // AGUA is listed with 0 because its stored cost has to be overwritten too.
  std::vector<std::pair<long, double>> all = {{2, 12.64}, {3, 12.42}, {4, 3.0},  {5, 3.04},
                                              {6, 0.0},   {62, 3.0},  {63, 1.38}};
  for (long rec = 8; rec <= 46; ++rec) all.push_back({rec, 1.5});
  // An empty list means every recipe. Otherwise the result keeps the table's order, not that of
  // `records`, and a record without an entry is dropped silently.
  if (records.empty()) return all;
  std::vector<std::pair<long, double>> some;
  for (const auto& entry : all) {
    if (std::find(records.begin(), records.end(), entry.first) != records.end()) {
      some.push_back(entry);
    }
  }
  return some;
}

// What differs between the two reports' sheets; the rest of the layout is in Printout.
struct Paper {
  const char* title;
  int titleColumn;
  std::array<const char*, 3> heading;
  const char* totalsCount;
  const char* totalsText;
};

// The blank between count and text sits in `totalsText` here and before the label in the sheet
// below. Both totals come to 30 characters, but the count stands one column further left on this
// one.
inline const Paper kDirCostPaper{
    "COSTOS DIRECTOS",
    62,
    {"╒═════════╤════════════════════════════════════════════════════════════"
     "════╤════╤═╤══════════╤══════════╤══════════╤══════════════╕",
     "│ CONCEPTO│                     D E S C R I P C I O N                  "
     "    │UNID│G│ MAT PRIMA│ MANO OBRA│  EQUIPO  │     TOTAL    │",
     "└─────────┴────────────────────────────────────────────────────────────"
     "────┴────┴─┴──────────┴──────────┴──────────┴──────────────┘"},
    "TOTAL GLOBAL:   ",
    " CONCEPTOS"};

inline const Paper kUnitCostPaper{
    "COSTOS UNITARIOS",
    61,
    {"╒═════════╤═══════════════════════════════════════════════════════════"
     "═════╤════╤═╤══════════════╤══════════════╤═════════════════╕",
     "│ CONCEPTO│                     D E S C R I P C I O N                 "
     "     │UNID│G│ COSTO DIRECTO│  INDIRECTOS  │  COSTO UNITARIO │",
     "└─────────┴───────────────────────────────────────────────────────────"
     "─────┴────┴─┴──────────────┴──────────────┴─────────────────┘"},
    " TOTAL GLOBAL:   ",
    "CONCEPTOS"};

// What one request printed: group and margin as the header and totals show them.
struct Printout {
  // Holds a reference, so the sheet must outlive the printout; the two constants above do.
  explicit Printout(const Paper& sheet) : paper(sheet) {}
  const Paper& paper;
  std::string group = " ";
  std::string headerMargin = "MU: 0.00%";
  std::string totalsMargin = "MU:  0%";
  std::string company = "COCINA CENTRAL";
  std::string totalsRates = "UH: 10.00%   IND: 20.00%   GPO: ";
  std::string vat = "IVA: 15.00";
  // Line 6 between the system title and the report's title, in place of the group and margin.
  std::string line6;
  int line6Column = 25;
  int headingColumn = 8;
  std::vector<std::string> lines;
  int page = 0;
  // Starts above the limit of 50, as a full page does; no header is printed until the first
  // counted line asks for one.
  int linesOnPage = 51;

  void header() {
    putPageTop(lines, ++page, company);
    std::string six = " SISTEMA DE COSTOS";
    if (line6.empty()) {
      put(six, 22, "GPO:" + group);
      put(six, 31, headerMargin);
    } else {
      put(six, line6Column, line6);
    }
    put(six, paper.titleColumn, paper.title);
    lines.push_back(six + esc(4) + " ");
    for (const char* h : paper.heading) lines.push_back(dosText(h));
    // Already counts the line that the caller is about to add, because counted() calls this
    // instead of incrementing.
    linesOnPage = 1;
  }
  // Call before adding a line that may open a page: it either takes the next of the 50 lines or
  // prints a new header.
  void counted() {
    if (page == 0 || linesOnPage >= 50) {
      header();
    } else {
      ++linesOnPage;
    }
  }
  void heading(const std::string& title) {
    if (linesOnPage + 3 > 50) linesOnPage = 51;
    counted();
    lines.push_back("");
    ++linesOnPage;
    std::string t = esc(8);
    put(t, headingColumn, padRight(title, 64), 3);
    lines.push_back(t);
  }
  // The recipe's first line up to the group, then its amounts at their columns.
  void recipe(const std::string& number, const std::string& description, const std::string& unit,
              const std::string& g, const std::vector<std::pair<int, std::string>>& amounts,
              const std::vector<std::string>& more = {}) {
    counted();
    std::string l = esc(4) + " " + number;
    put(l, 13, padRight(description, 64), 3);
    put(l, 78, unit, 3);
    put(l, 83, g, 3);
    for (const auto& [column, text] : amounts) put(l, column, text, 3);
    lines.push_back(l);
    for (const std::string& m : more) {
      ++linesOnPage;
      std::string d;
      put(d, 13, padRight(m, 64));
      lines.push_back(d);
    }
  }
  // Adds a blank line and the totals, with no page check, then fills the sheet. `count` is the
  // number of recipes printed.
  std::string end(int count) {
    lines.push_back("");
    ++linesOnPage;
    std::string t = std::string(paper.totalsCount) + padLeft(std::to_string(count), 2) + "  " +
                    paper.totalsText;
    put(t, 40, totalsRates + group);
    put(t, 76, totalsMargin + "   " + vat);
    lines.push_back(t);
    ++linesOnPage;
    const int fill = (page == 1 ? 57 : 56) - linesOnPage;
    for (int n = 0; n < fill; ++n) lines.push_back("");
    return crlf(lines);
  }
};

// The printout of the recipes `shown` (in record order), each under its category's heading when
// the category's title record lies in the range.
inline std::string expectedSpool(
    Printout out, const Company& c, const std::vector<long>& shown,
    const std::function<std::vector<std::pair<int, std::string>>(long)>& amounts,
    bool oneLine = false, long firstRecord = 1) {
  long lastCategory = 0;
  for (long rec : shown) {
    const long category = (rec - 1) / 60 + 1;
    if (category != lastCategory) {
      lastCategory = category;
      for (const auto& [titleRecord, title] : c.titles) {
        // A range that starts after the title's record prints no heading for that category: with
        // firstRecord 2 the first title is dropped while the one at 61 still appears.
        if ((titleRecord - 1) / 60 + 1 == category && titleRecord >= firstRecord) {
          out.heading(title);
        }
      }
    }
    const Recipe* d = nullptr;
    for (const Recipe& r : c.recipes) {
      if (r.record == rec) d = &r;
    }
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // the check below then skips the missing recipe.
    EXPECT_NE(d, nullptr) << rec;
    if (!d) continue;
    std::vector<std::string> more;
    if (!oneLine) {
      for (int n = 1; n <= 2; ++n) {
        const std::string line = d->description.substr(64 * static_cast<std::size_t>(n), 64);
        // A line that begins with a blank ends the description, so a third line is not printed
        // after an empty second one.
        if (line[0] == ' ') break;
        more.push_back(line);
      }
    }
    // Pads the item to four digits: record 62 becomes 6-02-0002. The fixed 0 before the category
    // holds for categories 1 to 9.
    const std::string item = std::to_string((rec - 1) % 60 + 1);
    const std::string number =
        "6-0" + std::to_string(category) + "-" + std::string(4 - item.size(), '0') + item;
    out.recipe(number, d->description.substr(0, 64), d->saleUnit, d->group, amounts(rec), more);
  }
  return out.end(static_cast<int>(shown.size()));
}

// Both ends are included; `first` beyond `last` gives an empty list.
inline std::vector<long> range(long first, long last) {
  std::vector<long> v;
  for (long rec = first; rec <= last; ++rec) v.push_back(rec);
  return v;
}

// Leaves out the titles at 1 and 61 and the free slot 7, which gives 5 + 39 + 2 = 46 recipes in
// record order.
inline std::vector<long> allMainRecipes() {
  std::vector<long> v = {2, 3, 4, 5, 6};
  for (long rec : range(8, 46)) v.push_back(rec);
  v.push_back(62);
  v.push_back(63);
  return v;
}

}  // namespace costos::testing::recipe_reports
