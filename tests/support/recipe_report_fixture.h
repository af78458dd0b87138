/*
 * Builds the files of a sample company, records which recipe records a run writes, and composes
 * the printout and the recipe file expected afterwards. ReportMachine writes the files from a
 * Company and then starts logging writes, while recipeFileAfter rebuilds the same recipe records
 * and applies the listed changes, so both start from identical bytes. A Sheet is driven by the
 * test itself: title and recipe calls in paper order, then end once with the totals lines. Places
 * in the files are derived from the item numbers, or for recipes the numbers from the places, at
 * 60 records to a category.
 */
#pragma once
// A small hand-built company for the price, margin and usage reports of recipes: ingredients,
// básicos and superbásicos, recipes in two categories with prices, ideal percentages and types,
// and a printout built line by line from the rules of the paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "tests/support/recipe_report_paper.h"
#include "tests/support/scripted_run.h"

namespace costos::testing::report_fixture {

using namespace recipe_report_paper;

// Length in bytes of one recipe record; recipeWrites uses it to turn offsets into record numbers.
inline constexpr long kRecipeRecordLength = 673;

// Has no record field: ingredientFile works out the place from `number`.
struct Ingredient {
  const char* number;
  const char* name;
  double price;
};

struct Slot {
  const char* number;
  float quantity;
};

struct Composition {
  const char* number;
  const char* name;  // up to 38 characters, the group last
  std::vector<Slot> slots;
};

// The recipes in Company are filled by position, so the order of these fields matters. The
// defaults let an entry stop after its raw material.
struct Recipe {
  long record;
  std::string name;
  std::string group;
  std::string type;
  double salePrice = 0;
  std::vector<Slot> raw;
  std::vector<Slot> labour = {};
  std::vector<Slot> equipment = {};
  double idealMin = 0;
  double idealMax = 0;
  double storedCost = 0;
  std::string secondLine = "";
};

// `record` should be the first of its category, 1 or 61, as the header takes its number from it.
struct Title {
  long record;
  std::string title;
  std::string type = "";
};

// With the three percentages at 0 a cost is a plain sum; a test that sets one of them must work
// out its own figures.
struct Company {
  std::string name = "COCINA CENTRAL";
  float toolUse = 0;
  float indirect = 0;
  float vat = 0;
  std::string calculate = "SI";
  std::vector<Ingredient> ingredients = {{"1010002", "HARINA", 2.0},
                                         {"1010003", "AZUCAR", 0.5},
                                         {"1010004", "SAL", 1.5},
                                         {"2010002", "COCINERO", 10},
                                         {"3010002", "HORNO", 1.25}};
  std::vector<Composition> basics = {
      {"4010002", "MASA", {{"1010002", 2}}},
      {"4010003", "SALSA                                X", {{"1010004", 1}}}};
  // One RELLENO costs 2 × 2.0 for its MASA plus 0.50 for the sugar, 4.50; one MIXTO costs 2 × 1.50
  // = 3.
  std::vector<Composition> superbasics = {{"5010002", "RELLENO", {{"4010002", 1}, {"1010003", 1}}},
                                          {"5010003", "MIXTO", {{"4010003", 2}}}};
  std::vector<Title> titles = {{1, "RECETAS DE ALIMENTOS", "A"}, {61, "RECETAS DE BEBIDAS"}};
  // Costs with no IVA, tool use or overhead: each is the sum of its lines.
  //   ENSALADA 5 × 2 = 10; PASTEL 2 × 4.50 = 9; SOPA 2 × 1.25 = 2.50; GUISO 1.50 + 5 = 6.50;
  //   AGUA none: 0; TARTA 1 × 3 (and SAL with quantity 0) = 3; REFRESCO 2 × .5 = 1; CAFE 1.50.
  std::vector<Recipe> recipes = {
      {2, "ENSALADA", "A", "A", 40, {{"1010002", 5}}, {}, {}, 30, 25, 0, "CON LECHUGA"},
      {3, "PASTEL", "B", "B", 0, {{"5010002", 2}}},
      {4, "SOPA", "A", "N", 10, {}, {}, {{"3010002", 2}}, 25, 0},
      {5, "GUISO", "A", " ", 5, {{"4010003", 1}}, {{"2010002", 0.5f}}, {}, 40, 50},
      {6, "AGUA", "B", "X", 1, {}, {}, {}, 0, 0, 7.777},
      {7, "TARTA", "A", "A", 12, {{"5010003", 1}, {"1010004", 0}}},
      {62, "REFRESCO", "B", "B", 10, {{"1010003", 2}}},
      {63, "CAFE", "A", "A", 0.004, {}, {}, {{"1010004", 1}}},
  };
};

// Only the values named here come from the company; the remaining figures keep the defaults of
// SessionFigures.
inline SessionParams sessionOf(const Company& c) {
  SessionFigures figures{c.name, c.toolUse, c.indirect, c.vat};
  figures.calculate = c.calculate;
  return sessionWith(figures);
}

// Reads the last four digits, so 3010002 gives 2. The category digits are ignored, which suits
// files that hold category 1 only.
inline int itemOf(std::string_view number) {
  return std::stoi(std::string(number.substr(3, 4)));
}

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
    // Ten slots per kind: 3010002 goes to 2 × 10 + 2 = 22. An item above 10 would land among the
    // next kind's slots.
    const long record = (i.number[0] - '1') * 10 + itemOf(i.number);
    bytes.replace(static_cast<std::size_t>((record - 1) * 123), 123, r.bytes());
  }
  return bytes;
}

// `kind` numbers only the free slots. The items bring their own numbers, which must be of the same
// kind and have an item from 1 to 5, because the index below is not checked.
inline std::string compositionFile(int kind, const std::vector<Composition>& items) {
  std::vector<std::string> records;
  for (int item = 1; item <= 5; ++item) {
    records.push_back(makeFreeSlot<BasicRecord>(ItemNumber{kind, 1, item}.text()).bytes());
  }
  for (const Composition& c : items) {
    BasicRecord r = makeFreeSlot<BasicRecord>(c.number);
    r.setStatus(kStatusInUse);
    r.setDescriptionField(c.name);
    r.setAnalysisUnit("KG");
    for (std::size_t s = 0; s < c.slots.size(); ++s) {
      r.setComponent(static_cast<int>(s) + 1, {c.slots[s].number, c.slots[s].quantity});
    }
    records[static_cast<std::size_t>(itemOf(c.number) - 1)] = r.bytes();
  }
  std::string bytes;
  for (const std::string& r : records) bytes += r;
  return bytes;
}

// Inverse of the file layout: record 62 is category 61 / 60 + 1 = 2, item 61 % 60 + 1 = 2, written
// 6020002.
inline std::string numberOf(long record) {
  return ItemNumber{6, static_cast<int>((record - 1) / 60 + 1),
                    static_cast<int>((record - 1) % 60 + 1)}
      .text();
}

// The sale unit is fixed, and Sheet::recipe prints the same text; change both together.
inline RecipeRecord recipeRecord(const Recipe& d) {
  RecipeRecord r = makeFreeSlot<RecipeRecord>(numberOf(d.record));
  r.setStatus(kStatusInUse);
  // The name takes the first 64 characters and the second line starts at offset 64; the last 64
  // stay blank.
  r.setDescription(padRight(d.name, 64) + padRight(d.secondLine, 128));
  r.setSaleUnit("PZA ");
  r.setGroup(d.group);
  r.setRecipeType(d.type);
  r.setSalePrice(d.salePrice);
  r.setUnitCost(d.storedCost);
  r.setIdealCostPctMin(d.idealMin);
  r.setIdealCostPctMax(d.idealMax);
  for (std::size_t n = 0; n < d.raw.size(); ++n) {
    r.setRawMaterialLine(static_cast<int>(n) + 1, {d.raw[n].number, d.raw[n].quantity});
  }
  for (std::size_t n = 0; n < d.labour.size(); ++n) {
    r.setLabourLine(static_cast<int>(n) + 1, {d.labour[n].number, d.labour[n].quantity});
  }
  for (std::size_t n = 0; n < d.equipment.size(); ++n) {
    r.setEquipmentLine(static_cast<int>(n) + 1, {d.equipment[n].number, d.equipment[n].quantity});
  }
  return r;
}

// Recipes are written after the headers and would replace one on the same record. Records must lie
// between 1 and 120.
inline std::vector<std::string> recipeRecords(const Company& c) {
  std::vector<std::string> records;
  for (long rec = 1; rec <= 120; ++rec) {
    records.push_back(makeFreeSlot<RecipeRecord>(numberOf(rec)).bytes());
  }
  for (const Title& t : c.titles) {
    RecipeRecord r = makeCategoryHeader<RecipeRecord>(numberOf(t.record), t.title);
    r.setRecipeType(t.type);
    records[static_cast<std::size_t>(t.record - 1)] = r.bytes();
  }
  for (const Recipe& d : c.recipes) {
    records[static_cast<std::size_t>(d.record - 1)] = recipeRecord(d).bytes();
  }
  return records;
}

// The hook set in the constructor points to this object, so a copied or moved machine would still
// log into the first one.
struct ReportMachine : ScriptedMachine {
  explicit ReportMachine(const Company& c) : ScriptedMachine(systemPrograms()), company(c) {
    writeFile(kSessionFile, sessionOf(c).bytes());
    writeFile(kIngredientFile, ingredientFile(c));
    writeFile(kBasicFile, compositionFile(4, c.basics));
    writeFile(kSuperBasicFile, compositionFile(5, c.superbasics));
    writeFile(kRecipeFile, joined(recipeRecords(c)));
    // Set after the files are written, so `writes` holds nothing from the set-up.
    machine.afterRecordWrite = [this](std::int64_t offset, std::size_t length) {
      writes.push_back({offset, length});
    };
  }
  std::vector<std::filesystem::path> spoolFiles() const { return spoolFilesOf(*this); }
  std::string spool() const { return onlySpoolOf(*this); }
  // The record writes into the recipe file, as offsets of whole records.
  std::vector<long> recipeWrites() const {
    std::vector<long> records;
    for (const auto& [offset, length] : writes) {
      // The hook is told no file, so a recipe write is recognised by its length and by starting on
      // a record boundary. Offset 1346 is 2 × 673 and gives record 3. Repeated writes stay in the
      // list, in the order made.
      if (length == static_cast<std::size_t>(kRecipeRecordLength) &&
          offset % kRecipeRecordLength == 0) {
        records.push_back(static_cast<long>(offset / kRecipeRecordLength) + 1);
      }
    }
    return records;
  }
  Company company;
  std::vector<std::pair<std::int64_t, std::size_t>> writes;
};

// The recipe file after a run: each listed record with its unit cost (and sale price) changed.
struct Written {
  long record;
  double unitCost;
  double salePrice = -1;  // -1: unchanged
};
// Records not listed keep their initial bytes, so comparing whole files also shows up unwanted
// changes. If a record is listed twice, the later cost wins.
inline std::string recipeFileAfter(const Company& c, const std::vector<Written>& changes) {
  std::vector<std::string> records = recipeRecords(c);
  for (const Written& w : changes) {
    RecipeRecord r(records[static_cast<std::size_t>(w.record - 1)]);
    r.setUnitCost(w.unitCost);
    if (w.salePrice != -1) r.setSalePrice(w.salePrice);
    records[static_cast<std::size_t>(w.record - 1)] = r.bytes();
  }
  return joined(records);
}

// One printout as the frame lays it out: the page header with the report's line 6 and column
// heading, the category headings, the recipes' lines and the report's totals lines.
struct Sheet {
  Sheet(std::string sixth, std::array<std::string, 3> columnHeading)
      : line6(std::move(sixth)), heading(std::move(columnHeading)) {}
  std::string line6;  // the whole line 6
  std::array<std::string, 3> heading;
  std::string company = "COCINA CENTRAL";
  std::vector<std::string> lines;
  int page = 0;
  // One more than a full page can hold, although the first page is opened by `page` being 0.
  int linesOnPage = 51;

  // Leaves the count at 1 because the line that caused the new page is the first on it.
  void header() {
    putPageTop(lines, ++page, company);
    lines.push_back(line6);
    for (const std::string& h : heading) lines.push_back(dosText(h));
    linesOnPage = 1;
  }
  void counted() {
    if (page == 0 || linesOnPage >= 50) {
      header();
    } else {
      ++linesOnPage;
    }
  }
  void title(const std::string& text) {
    // A title needs three lines, its blank line, itself and one recipe. With 48 used that would
    // make 51, so the title moves to the next page.
    if (linesOnPage + 3 > 50) linesOnPage = 51;
    counted();
    lines.push_back("");
    ++linesOnPage;
    std::string t = esc(8);
    put(t, 8, padRight(text, 64), 3);
    lines.push_back(t);
  }
  // The recipe's first line up to its group, then its columns; a second description line.
  void recipe(long record, const Recipe& d, const std::vector<std::pair<int, std::string>>& columns,
              const std::string& end = "") {
    counted();
    const std::string n = numberOf(record);
    // Splits the seven digits as one, two and four: 6020002 is printed as 6-02-0002.
    std::string l = esc(4) + " " + n.substr(0, 1) + "-" + n.substr(1, 2) + "-" + n.substr(3, 4);
    put(l, 13, padRight(d.name, 64), 3);
    put(l, 78, "PZA ", 3);
    put(l, 83, d.group, 3);
    for (const auto& [column, text] : columns) put(l, column, text, 3);
    lines.push_back(l + end);
    if (!d.secondLine.empty()) {
      ++linesOnPage;
      std::string second;
      put(second, 13, padRight(d.secondLine, 64));
      lines.push_back(second);
    }
  }
  std::string end(const std::vector<std::string>& totals) {
    lines.push_back("");
    ++linesOnPage;
    for (const std::string& t : totals) {
      lines.push_back(t);
      ++linesOnPage;
    }
    // Blank lines bring the count to 57 on page 1 and 56 on later ones. With 20 lines used on page
    // 1 and one totals line, the count is 22 and 35 blanks follow.
    const int fill = (page == 1 ? 57 : 56) - linesOnPage;
    for (int n = 0; n < fill; ++n) lines.push_back("");
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
  }
};

// The result refers into `c`, which must therefore outlive it.
inline const Recipe& recipeOf(const Company& c, long record) {
  for (const Recipe& r : c.recipes) {
    if (r.record == record) return r;
  }
  // Marks the test as failed but lets it run on, so some recipe has to be returned; the list must
  // not be empty.
  ADD_FAILURE() << "no recipe " << record;
  return c.recipes.front();
}

// The title of the category of `record` in the company.
inline std::string titleOf(const Company& c, long record) {
  // Compares categories counted from 0: records 61 to 120 give 1. A category without a title
  // yields an empty string.
  for (const Title& t : c.titles) {
    if ((t.record - 1) / 60 == (record - 1) / 60) return t.title;
  }
  return {};
}

// `text` at `column` of a line of its own (line 6 and the totals).
inline std::string lineOf(const std::vector<std::pair<int, std::string>>& parts,
                          const std::string& end = "") {
  std::string l;
  for (const auto& [column, text] : parts) put(l, column, text);
  return l + end;
}

}  // namespace costos::testing::report_fixture
