#include "common/name_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/signals.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ProgramFixture;

constexpr std::string_view kIngredientFile = "C:INS001.CST";

std::string number(int kind, int category, int item) {
  char text[32];
  std::snprintf(text, sizeof text, "%d%02d%04d", kind % 10, category % 100, item % 10000);
  return text;
}

// A small company: every catalogue laid out with free slots and category titles, as the
// generators leave it, open under the numbers the programs use.
struct Catalogue : ProgramFixture {
  CapacityTable capacities;
  ScreenKit kit;
  NameLookUp lookUp;
  bool chosen = false;

  Catalogue() {
    capacities.set(item_kind::kRawMaterial, 1, 10);
    capacities.set(item_kind::kLabour, 1, 5);
    capacities.set(item_kind::kEquipment, 1, 5);
    capacities.set(item_kind::kBasic, 1, 10);
    capacities.set(item_kind::kSuperBasic, 1, 10);
    capacities.set(item_kind::kRecipe, 2, 20);
    openRandom(p, kIngredientFileNumber, "C:INS001.CST", 123);
    openRandom(p, kBasicFileNumber, "C:BAS001.CST", 270);
    openRandom(p, kRecipeFileNumber, "C:CON001.CST", 673);
    openRandom(p, kSuperBasicFileNumber, "C:SPB001.CST", 270);
    long record = 0;
    for (int kind : {1, 2, 3}) {
      for (int i = 1; i <= capacities.itemsPerCategory(kind); ++i) {
        putRecord(p, kIngredientFileNumber, ++record, slotOf<IngredientRecord>(kind, 1, i).bytes());
      }
    }
    for (int i = 1; i <= 10; ++i) {
      putRecord(p, kBasicFileNumber, i, slotOf<BasicRecord>(4, 1, i).bytes());
      putRecord(p, kSuperBasicFileNumber, i, slotOf<BasicRecord>(5, 1, i).bytes());
    }
    for (int c = 1; c <= 2; ++c) {
      for (int i = 1; i <= 20; ++i) {
        putRecord(p, kRecipeFileNumber, (c - 1) * 20 + i, slotOf<RecipeRecord>(6, c, i).bytes());
      }
    }
  }

  template <class Record>
  static Record slotOf(int kind, int category, int item) {
    return item == 1 ? makeCategoryHeader<Record>(number(kind, category, item), "TITULO POLLO")
                     : makeFreeSlot<Record>(number(kind, category, item));
  }

  void recipe(int category, int item, std::string_view name, std::string_view group = "A",
              bool free = false) {
    RecipeRecord r = makeFreeSlot<RecipeRecord>(number(6, category, item));
    r.setStatus(free ? kStatusFree : kStatusInUse);
    r.setDescriptionLine(1, name);
    r.setGroup(group);
    putRecord(p, kRecipeFileNumber, (category - 1) * 20 + item, r.bytes());
  }
  void ingredient(long record, const std::string& itemNumber, std::string_view name) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(itemNumber);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    putRecord(p, kIngredientFileNumber, record, r.bytes());
  }
  void basic(int file, int item, std::string_view name, std::string_view group) {
    BasicRecord r = makeFreeSlot<BasicRecord>(number(file == kBasicFileNumber ? 4 : 5, 1, item));
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setGroup(group);
    putRecord(p, file, item, r.bytes());
  }

  // Runs a look-up with the keys; true when it stopped at a wait the keys ran out for.
  bool run(std::string_view keys, NameLookUpKind kind = NameLookUpKind::recipe) {
    lookUp.lookupRow = 9;
    lookUp.lookupColumn = 20;
    CostingFrame frame;
    frame.capacities = capacities;
    frame.ingredientFile = kIngredientFile;
    return typing(keys, [&] { chosen = lookUpByName(p, kit, lookUp, kind, frame); });
  }

  // Columns 38-44 of the list rows that show a number, and the row of the bar.
  std::vector<std::string> shownNumbers() const {
    std::vector<std::string> out;
    for (int r = 7; r <= 20; ++r) {
      std::string n = cellText(screen(), r, 38, 44);
      if (n != "       ") out.push_back(n);
    }
    return out;
  }
  int barRow() const {
    for (int r = 7; r <= 20; ++r) {
      if (cellColours(screen(), r, 38, 77) == std::string(40, 'I')) return r;
    }
    return 0;
  }
};

std::string listRow(std::string_view text) {
  std::string row(text);
  row.resize(40, ' ');
  return row;
}

// A recipe's line: the number, the first 30 characters of the name and the group.
std::string recipeLine(std::string_view itemNumber, std::string_view name, std::string_view group) {
  return std::string(itemNumber) + " " + padRight(name, 30) + " " + std::string(group);
}

std::string repeatGlyph(std::string_view glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

// Recipes of category 1: three match "POLLO" in the first 32 characters; the free slot and the
// title do not count, nor does a lower-case name, nor a match past character 32.
void pollos(Catalogue& c) {
  c.recipe(1, 2, "SOPA DE POLLO", "A");
  c.recipe(1, 3, "POLLO FRITO", "B");
  c.recipe(1, 4, "ARROZ", "A");
  c.recipe(1, 5, "POLLO ASADO", "A");
  c.recipe(1, 6, "POLLO VIEJO", "A", true);
  c.recipe(1, 7, "pollo chico", "C");
  c.recipe(1, 8, std::string(29, '-') + "POLLO", "A");
}

TEST(NameLookUp, AFragmentFindsTheMatchingNamesInNameOrder) {
  Catalogue c;
  pollos(c);
  c.m.machine.screen.put(15, 50, 'x', 0x2E);
  const ScreenImage before = c.screen().cells;

  ASSERT_TRUE(c.run("POLLO{Enter}"));
  const Screen& s = c.screen();
  EXPECT_EQ(cellText(s, 6, 37, 78), "┌" + repeatGlyph("─", 40) + "┐");
  EXPECT_EQ(cellText(s, 7, 37, 78), "│" + recipeLine("6010005", "POLLO ASADO", "A") + "│");
  EXPECT_EQ(cellText(s, 8, 38, 77), recipeLine("6010003", "POLLO FRITO", "B"));
  EXPECT_EQ(cellText(s, 9, 38, 77), recipeLine("6010002", "SOPA DE POLLO", "A"));
  EXPECT_EQ(cellText(s, 10, 37, 78), "│" + listRow("") + "│");
  EXPECT_EQ(cellText(s, 21, 37, 78), "└" + repeatGlyph("─", 40) + "┘");
  // Three lines: the bar starts on the last of them.
  EXPECT_EQ(c.barRow(), 9);
  EXPECT_EQ(cellColours(s, 6, 37, 78), std::string(42, 'H'));
  EXPECT_EQ(cellColours(s, 7, 37, 78), "H" + std::string(40, 'H') + "D");
  EXPECT_EQ(cellColours(s, 9, 37, 78), "H" + std::string(40, 'I') + "D");
  EXPECT_EQ(cellColours(s, 21, 37, 78), "H" + std::string(41, 'D'));
  EXPECT_EQ(cellText(s, 23, 1, 80),
            "   <↑ ↓ PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar       ");
  EXPECT_EQ(cellColours(s, 23, 1, 80), std::string(80, 'M'));
  // The fragment stays in its cell while the list is shown.
  EXPECT_EQ(cellText(s, 9, 20, 25), "POLLO ");
  EXPECT_EQ(cellColours(s, 9, 20, 36), std::string(17, 'M'));

  c.m.machine.screen.restore(before);
  ASSERT_FALSE(c.run("POLLO{Enter}{Up}{Enter}"));
  EXPECT_TRUE(c.chosen);
  EXPECT_EQ(c.lookUp.lookupChosen, 1);
  EXPECT_EQ(c.lookUp.lookupNumber, "6010003");
  EXPECT_EQ(c.screen().cells, before);
  EXPECT_EQ(c.lookUp.indexValid[0], 0);
  // The index is left open for the caller, with the three records kept, sorted.
  ASSERT_NE(c.p.files.find(kConceptNameIndex.fileNumber), nullptr);
  EXPECT_EQ(recordCount(c.p, kConceptNameIndex.fileNumber), 3);
  const NameIndexRecord first(kConceptNameIndex, getRecord(c.p, kConceptNameIndex.fileNumber, 1));
  EXPECT_EQ(first.name(), padRight("POLLO ASADO", 64));
  EXPECT_EQ(first.itemNumber(), "6010005");
  EXPECT_EQ(first.group(), "A");
  EXPECT_EQ(first.flag(), 1);
}

TEST(NameLookUp, FragmentMatchesInsideTheFirst32Characters) {
  struct Case {
    const char* description;
    const char* fragment;
    bool matches;
  };
  const std::string fill31(31, '.');
  const std::string exact32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const Case cases[] = {
      {"POLLO ASADO", "POLLO", true},
      {"SOPA DE POLLO", "POLLO", true},
      {"pollo asado", "POLLO", false},  // exact comparison
      {"POLLO ASADO", "pollo", false},
      {"POLLO ASADO", "ASADO ", true},  // the blanks after the text count as part of the name
      {"", "X", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nameFragmentMatches(c.description, c.fragment), c.matches) << c.description;
  }
  EXPECT_TRUE(nameFragmentMatches(fill31 + "X", "X"));
  EXPECT_FALSE(nameFragmentMatches(fill31 + ".X", "X"));   // character 33
  EXPECT_FALSE(nameFragmentMatches(fill31 + "XY", "XY"));  // crosses character 32
  // A fragment of 32 characters only matches a name that begins with it; a longer one never.
  EXPECT_TRUE(nameFragmentMatches(exact32 + "MORE", exact32));
  EXPECT_FALSE(nameFragmentMatches("." + exact32, exact32));
  EXPECT_FALSE(nameFragmentMatches(exact32 + "6", exact32 + "6"));
}

TEST(NameLookUp, NothingFoundShowsTheMessageAndChoosesNothing) {
  Catalogue c;
  pollos(c);
  const ScreenImage before = c.screen().cells;
  const auto bells = c.m.bells();
  ASSERT_TRUE(c.run("ZZZ{Enter}"));
  EXPECT_EQ(cellText(c.screen(), 23, 1, 30), "  No encontró el concepto...  ");
  EXPECT_EQ(cellColours(c.screen(), 23, 1, 80), std::string(80, 'M'));
  EXPECT_EQ(c.m.bells(), bells + 1);
  c.m.machine.screen.restore(before);
  ASSERT_FALSE(c.run("ZZZ{Enter}x"));
  EXPECT_FALSE(c.chosen);
  EXPECT_EQ(c.lookUp.lookupChosen, 0);
  EXPECT_EQ(c.screen().cells, before);
}

TEST(NameLookUp, AnEmptyFragmentReusesTheFullIndexUntilAFragmentIsTyped) {
  Catalogue c;
  pollos(c);
  // All six names in use, capitals before small letters; six lines put the bar on row 12, and
  // Down on the last line does nothing.
  ASSERT_FALSE(c.run("{Enter}{Down}{Enter}"));
  EXPECT_EQ(c.lookUp.lookupNumber, "6010007");
  EXPECT_EQ(c.lookUp.indexCount, 6);
  EXPECT_EQ(c.lookUp.indexValid[0], 1);
  ASSERT_TRUE(c.run("{Enter}"));
  EXPECT_EQ(c.shownNumbers(), (std::vector<std::string>{"6010008", "6010004", "6010005", "6010003",
                                                        "6010002", "6010007"}));
  EXPECT_EQ(c.barRow(), 12);

  // A recipe added meanwhile is not seen: the index is not built again.
  c.recipe(2, 2, "BISTEC");
  ASSERT_TRUE(c.run("{Enter}"));
  EXPECT_EQ(c.shownNumbers().size(), 6u);
  EXPECT_EQ(c.lookUp.indexCount, 6);

  // A fragment builds it again, and so does the next empty fragment after it.
  ASSERT_FALSE(c.run("BIS{Enter}{Enter}"));
  EXPECT_EQ(c.lookUp.lookupNumber, "6020002");
  EXPECT_EQ(c.lookUp.indexValid[0], 0);
  ASSERT_TRUE(c.run("{Enter}"));
  ASSERT_EQ(c.shownNumbers().size(), 7u);
  EXPECT_EQ(c.shownNumbers()[2], "6020002");
  EXPECT_EQ(c.lookUp.indexValid[0], 1);

  // Each kind has its own: a full recipe index does not make an ingredient look-up reuse one.
  c.ingredient(2, "1010002", "ACEITE");
  ASSERT_TRUE(c.run("{Enter}", NameLookUpKind::ingredient));
  EXPECT_EQ(c.shownNumbers(), std::vector<std::string>{"1010002"});
}

// Thirty names that sort in their number order.
void thirty(Catalogue& c) {
  for (int i = 1; i <= 30; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ITEM %02d", i);
    c.recipe(i <= 19 ? 1 : 2, i <= 19 ? i + 1 : i - 18, name);
  }
}

std::vector<std::string> itemsShown(const Catalogue& c) {
  std::vector<std::string> out;
  for (int r = 7; r <= 20; ++r) out.push_back(cellText(c.screen(), r, 46, 52));
  return out;
}

std::string itemName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "ITEM %02d", i);
  return name;
}

TEST(NameLookUp, PagingAtTheEndsOfALongList) {
  struct Case {
    const char* keys;
    int first;  // the record shown on row 7 (14 rows shown)
    int bar;
  };
  const Case cases[] = {
      {"", 1, 20},
      {"{PgDn}", 15, 20},
      {"{PgDn}{PgDn}", 17, 20},
      {"{PgDn}{PgDn}{PgUp}", 3, 7},
      {"{PgDn}{PgDn}{PgDn}", 17, 20},    // past the end: the last page again
      {"{PgDn}{PgDn}{Down}", 17, 20},    // the last record: Down does nothing
      {"{PgUp}", 1, 7},                  // at the top: the first page, bar on row 7
      {"{PgUp}{Up}", 1, 7},              // the first record: Up does nothing
      {"{Down}", 2, 20},                 // on row 20 Down scrolls
      {"{PgDn}{PgDn}{PgUp}{Up}", 2, 7},  // on row 7 Up scrolls
      {"{PgUp}{Down}{Down}", 1, 9},      // elsewhere the bar moves
      {"{Esc}x{F1}", 1, 20},             // other keys do nothing
  };
  for (const Case& k : cases) {
    Catalogue c;
    thirty(c);
    ASSERT_TRUE(c.run(std::string("ITEM{Enter}") + k.keys)) << k.keys;
    std::vector<std::string> expected;
    for (int i = k.first; i < k.first + 14; ++i) expected.push_back(itemName(i));
    EXPECT_EQ(itemsShown(c), expected) << k.keys;
    EXPECT_EQ(c.barRow(), k.bar) << k.keys;
    // Enter takes the highlighted line.
    Catalogue again;
    thirty(again);
    ASSERT_FALSE(again.run(std::string("ITEM{Enter}") + k.keys + "{Enter}")) << k.keys;
    const int highlighted = k.first + k.bar - 7;
    EXPECT_EQ(again.lookUp.lookupNumber,
              highlighted <= 19 ? number(6, 1, highlighted + 1) : number(6, 2, highlighted - 18))
        << k.keys;
  }
}

TEST(NameLookUp, CancelKeys) {
  struct Case {
    const char* keys;
    bool indexBuilt;
  };
  const Case cases[] = {
      {"{End}", true},
      {"C", true},
      {"c", true},
      // At the fragment prompt: nothing is built.
      {"{Esc}", false},
      {"{Up}", false},
      {"POL{Esc}", false},
  };
  for (const Case& k : cases) {
    Catalogue c;
    pollos(c);
    const ScreenImage before = c.screen().cells;
    ASSERT_FALSE(c.run(std::string(k.indexBuilt ? "POLLO{Enter}" : "") + k.keys)) << k.keys;
    EXPECT_FALSE(c.chosen) << k.keys;
    EXPECT_EQ(c.lookUp.lookupChosen, 0) << k.keys;
    EXPECT_EQ(c.screen().cells, before) << k.keys;
    EXPECT_EQ(fileExists(c.p, "C:097001.CST"), k.indexBuilt) << k.keys;
  }
}

TEST(NameLookUp, EachKindItsCatalogueTextsAndLine) {
  struct Case {
    NameLookUpKind kind;
    const char* help;
    const char* notFound;
    std::vector<std::string> lines;  // columns 38-77 of rows 7 onwards
    const char* progress;            // row 23 from column 70 after building
  };
  const Case cases[] = {
      {NameLookUpKind::recipe,
       " Nombre del concepto a insertar.  Enter es todos.",
       " No encontró el concepto...",
       {listRow("6010002 SOPA                           G")},
       "100.00%"},
      {NameLookUpKind::ingredient,
       " Nombre del insumo a buscar.  Enter es todos.",
       " No encontró el insumo...",
       {listRow("1010002 ACEITE DE OLIVA EXTRA VIRGEN DE"), listRow("2010002 COCINERO"),
        listRow("3010002 HORNO")},
       "100.0% "},
      {NameLookUpKind::basic,
       " Nombre del básico a insertar.  Enter es todos.",
       " No encontró el básico...",
       {listRow("4010003 SALSA")},
       "100.00%"},
      {NameLookUpKind::superbasic,
       " Nombre del superbásico a insertar.  Enter es todos.",
       " No encontró el superbásico...",
       {listRow("5010004 GUARNICION")},
       "100.00%"},
  };
  for (const Case& k : cases) {
    Catalogue c;
    c.recipe(1, 2, "SOPA", "G");
    c.ingredient(2, "1010002", "ACEITE DE OLIVA EXTRA VIRGEN DE LA CASA");
    c.ingredient(12, "2010002", "COCINERO");
    c.ingredient(17, "3010002", "HORNO");
    c.basic(kBasicFileNumber, 3, "SALSA", "S");
    c.basic(kSuperBasicFileNumber, 4, "GUARNICION", "G");
    ASSERT_TRUE(c.run("", k.kind));
    EXPECT_EQ(cellText(c.screen(), 23, 1, 80),
              " " + std::string(k.help) + std::string(79 - dosText(k.help).size(), ' '));

    ASSERT_TRUE(c.run("{Enter}", k.kind));
    for (std::size_t i = 0; i < k.lines.size(); ++i) {
      EXPECT_EQ(cellText(c.screen(), 7 + static_cast<int>(i), 38, 77), k.lines[i]) << k.help;
    }

    ASSERT_TRUE(c.run("NADA{Enter}", k.kind));
    EXPECT_EQ(cellText(c.screen(), 23, 2, 1 + static_cast<int>(dosText(k.notFound).size())),
              k.notFound);

    buildNameIndex(c.p, k.kind, std::string(32, ' '), c.capacities, kIngredientFile);
    EXPECT_EQ(cellText(c.screen(), 23, 70, 76), k.progress) << k.help;

    // Enter takes the bar's line, the last one shown; the full index is then reused; the
    // cancel keys leave without a choice.
    ASSERT_FALSE(c.run("{Enter}{Enter}", k.kind));
    EXPECT_EQ(c.lookUp.lookupNumber, k.lines.back().substr(0, 7)) << k.help;
    EXPECT_EQ(c.lookUp.indexValid[static_cast<std::size_t>(k.kind)], 1) << k.help;
    for (const char* cancel : {"{End}", "C", "c"}) {
      ASSERT_FALSE(c.run(std::string("{Enter}") + cancel, k.kind)) << k.help << cancel;
      EXPECT_FALSE(c.chosen) << k.help << cancel;
    }
  }
}

TEST(NameLookUp, ABasicIndexHoldsTheDescriptionAndTheGroupCharacter) {
  Catalogue c;
  c.basic(kBasicFileNumber, 3, "SALSA", "S");
  EXPECT_EQ(buildNameIndex(c.p, NameLookUpKind::basic, std::string(32, ' '), c.capacities,
                           kIngredientFile),
            1);
  const NameIndexRecord r(kBasicNameIndex, getRecord(c.p, kBasicNameIndex.fileNumber, 1));
  EXPECT_EQ(r.name(), padRight("SALSA", 37) + "S");
  EXPECT_EQ(r.itemNumber(), "4010003");
  EXPECT_EQ(r.flag(), 1);
}

// The kit's return code 5 (the disk is full) after the "Ordenando" message, as a failed sort leaves
// the screen; the cursor is after that message on row 23.
TEST(NameLookUp, AFailedSortShowsTheCodeAndEndsTheProgram) {
  const std::string text =
      "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
  struct Case {
    NameLookUpKind kind;
    bool waits;
    std::vector<std::string> rows;  // rows 23 to 25 after the error
  };
  const Case cases[] = {
      {NameLookUpKind::recipe, true, {"MESSAGE", text + " 5 ", ""}},
      {NameLookUpKind::ingredient, false, {"MESSAGE", text + " 5 ", ""}},
      // The básicos' count does not fit: the text goes on at the start of the next row, and the
      // screen scrolls.
      {NameLookUpKind::basic, true, {text + " 5 ", "- 65536 ", ""}},
      {NameLookUpKind::superbasic, true, {"MESSAGE", text + " 5 ", ""}},
  };
  for (const Case& k : cases) {
    for (bool keyTyped : {false, true}) {
      Catalogue c;
      c.recipe(1, 2, "SOPA");
      openNameIndex(c.p, k.kind, kIngredientFile);
      printAt(c.p, 23, 1, padRight("MESSAGE", 80));
      bool ended = false;
      const bool waited = c.typing(keyTyped ? "x" : "", [&] {
        try {
          endWithNameIndexSortError(c.p, k.kind, 5, 65536);
        } catch (const ProgramEnd&) {
          ended = true;
        }
      });
      EXPECT_EQ(waited, k.waits && !keyTyped);
      EXPECT_EQ(ended, !waited);
      if (!keyTyped) {
        for (int r = 23; r <= 25; ++r) {
          EXPECT_EQ(c.m.row(r), padRight(k.rows[static_cast<std::size_t>(r - 23)], 80)) << r;
        }
      }
      // Keys typed meanwhile are not read by the look-up that does not wait.
      if (keyTyped && !k.waits) {
        EXPECT_EQ(c.m.console.keysLeft(), 1u);
      }
      if (ended) {
        EXPECT_TRUE(c.p.files.empty());
      }
    }
  }
}

// Another work index's failed sort: the code alone, at once, whatever was typed meanwhile.
TEST(NameLookUp, AnotherIndexsFailedSortEndsWithoutAKey) {
  const std::string text =
      "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE 3 ";
  for (const char* typed : {"", "x"}) {
    Catalogue c;
    c.recipe(1, 2, "SOPA");
    printAt(c.p, 23, 1, padRight("MESSAGE", 80));
    bool ended = false;
    const bool waited = c.typing(typed, [&] {
      try {
        endWithSortError(c.p, 3);
      } catch (const ProgramEnd&) {
        ended = true;
      }
    });
    EXPECT_FALSE(waited) << typed;
    EXPECT_TRUE(ended) << typed;
    EXPECT_EQ(c.m.row(23), padRight("MESSAGE", 80)) << typed;
    EXPECT_EQ(c.m.row(24), padRight(text, 80)) << typed;
    EXPECT_EQ(c.m.console.keysLeft(), std::string(typed).size()) << typed;
    EXPECT_TRUE(c.p.files.empty()) << typed;
  }
}

}  // namespace
}  // namespace costos
