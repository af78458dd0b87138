// VOLCHG as the costing menu starts it, on a small company that holds the mass change's edge
// cases: its prompts, its three boxes, the bytes of a whole run against after-images built by hand,
// and runs killed after each of their record writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "app/programs.h"
#include "batch/mass_change.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/mass_change_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ScriptedMachine;

using namespace mass_change_fixture;

struct VolChgMachine : ScriptedMachine {
  VolChgMachine() : ScriptedMachine(systemPrograms()) { installCompany(*this, fixtureCompany()); }
  std::string cells(int r, int first, int last) const {
    return cellText(machine.screen, r, first, last);
  }
  std::string colours(int r, int first, int last) const {
    return cellColours(machine.screen, r, first, last);
  }
};

// The keys of a whole run over every recipe, up to the closing box's key.
constexpr const char* kWholeRun =
    "{Enter}{Enter}{Enter}1010002"
    "7.5{Enter}1";

// ---------------------------------------------------------------------------------------------
// Prompts

struct PromptCase {
  const char* name;
  const char* keys;
  const char* row23;  // where the keys ran out: a help text or a message, from column 2
  int row;            // a cell to check, 0 for none
  int column;
  const char* cell;
};

TEST(VolChgPrompts, KeysLeadToCellsMessagesAndTheNextField) {
  const PromptCase cases[] = {
      {"empty Desde is the first recipe", "{Enter}",
       " Número del concepto hasta donde se quiere sustituir.", 7, 13, "6010001   PRIMERO"},
      {"a typed Desde shows its name", "6010002",
       " Número del concepto hasta donde se quiere sustituir.", 7, 13, "6010002   POLLO"},
      {"a free recipe is a limit", "6010004",
       " Número del concepto hasta donde se quiere sustituir.", 7, 23, "          "},
      {"a short Desde", "601{Enter}", "Invalido...", 0, 0, ""},
      {"a category beyond the capacities", "6030002", "Invalido...", 0, 0, ""},
      {"Desde again after the message", "601{Enter}{Enter}",
       " Número del concepto desde donde se quiere sustituir.", 0, 0, ""},
      {"empty Hasta is the last record", "{Enter}{Enter}", " Grupo para consulta.", 9, 13,
       "6020004   ULTIMO"},
      {"F10 copies Desde", "6010003{F10}", " Grupo para consulta.", 9, 13, "6010003   ARROZ"},
      {"Hasta before Desde", "60200026010002", "Invalido...", 0, 0, ""},
      {"Hasta equal to Desde", "60100026010002", " Grupo para consulta.", 9, 13, "6010002"},
      {"Esc on Hasta clears everything", "6010002{Esc}",
       " Número del concepto desde donde se quiere sustituir.", 7, 13, "       "},
      {"the group is kept exactly", "{Enter}{Enter}a", " Insumo al que se le modificará", 11, 19,
       "a"},
      {"Esc on Grupo returns to Hasta", "{Enter}{Enter}{Esc}",
       " Número del concepto hasta donde se quiere sustituir.", 0, 0, ""},
      {"an ingredient shows its name", "{Enter}{Enter}{Enter}1010002",
       " Nuevo volumen que sustituirá", 15, 23, "HARINA DE TRIGO  "},
      {"an empty ingredient", "{Enter}{Enter}{Enter}{Enter}", "Invalido...", 0, 0, ""},
      {"a free ingredient", "{Enter}{Enter}{Enter}1010004", "No existe...", 0, 0, ""},
      {"an ingredient beyond the capacities", "{Enter}{Enter}{Enter}1010006", "Invalido...", 0, 0,
       ""},
      {"a básico is no ingredient", "{Enter}{Enter}{Enter}4010002", "Invalido...", 0, 0, ""},
      {"Esc on Insumo returns to Grupo", "{Enter}{Enter}{Enter}{Esc}", " Grupo para consulta.", 0,
       0, ""},
      {"Esc on Volúmen returns to Insumo", "{Enter}{Enter}{Enter}1010002{Esc}",
       " Insumo al que se le modificará", 0, 0, ""},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    VolChgMachine m;
    m.run("VOLCHG", c.keys);
    std::string row23 = m.cells(23, 2, 80);
    EXPECT_EQ(row23.substr(0, std::string(c.row23).size()), c.row23) << row23;
    if (c.row != 0) {
      std::string expected = c.cell;
      EXPECT_EQ(m.cells(c.row, c.column, c.column + static_cast<int>(expected.size()) - 1),
                expected);
    }
  }
}

// F8 on a number field: the look-up of its kind at the name cell beside it; a choice is taken as
// if typed, no choice asks again.
TEST(VolChgPrompts, F8LooksUpByNameBesideTheField) {
  struct Case {
    const char* keys;
    int row;
    const char* number;
    const char* row23;
  };
  const Case cases[] = {
      {"{F8}POLLO{Enter}{Enter}", 7, "6010002", " Número del concepto hasta"},
      {"{Enter}{F8}ARROZ{Enter}{Enter}", 9, "6010003", " Grupo para consulta."},
      {"{Enter}{Enter}{Enter}{F8}HARINA{Enter}{Enter}", 15, "1010002", " Nuevo volumen"},
      {"{F8}POLLO{Enter}{End}", 7, "       ", " Número del concepto desde"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    VolChgMachine m;
    m.run("VOLCHG", c.keys);
    EXPECT_EQ(m.cells(c.row, 13, 19), c.number);
    std::string row23 = m.cells(23, 2, 80);
    EXPECT_EQ(row23.substr(0, std::string(c.row23).size()), c.row23) << row23;
  }
}

struct QuantityCase {
  const char* typed;
  const char* shown;  // at (17, 12), or nullptr for "Invalido..."
};

TEST(VolChgPrompts, TheQuantityIsReadAsVALReadsItAndShownUnderItsMask) {
  const QuantityCase cases[] = {
      {"{Enter}", "  0.0000"},    {"2.5{Enter}", "  2.5000"},    {"1,5{Enter}", "  1.0000"},
      {"nan{Enter}", "  0.0000"}, {"inf{Enter}", "  0.0000"},    {"0x10{Enter}", "  0.0000"},
      {"abc{Enter}", "  0.0000"}, {"-0{Enter}", "  0.0000"},     {"1000.5{Enter}", "1000.500"},
      {"12345.67", "12345.67"},   {"999999{Enter}", "999999.0"}, {"1000000{Enter}", nullptr},
      {"-1{Enter}", nullptr},     {"1E39{Enter}", nullptr},      {"1D300{Enter}", nullptr},
  };
  for (const QuantityCase& c : cases) {
    SCOPED_TRACE(c.typed);
    VolChgMachine m;
    m.run("VOLCHG", std::string("{Enter}{Enter}{Enter}1010002") + c.typed);
    if (c.shown == nullptr) {
      EXPECT_EQ(m.cells(23, 2, 12), "Invalido...");
      continue;
    }
    EXPECT_EQ(m.cells(17, 12, 19), c.shown);
    EXPECT_EQ(m.colours(17, 12, 19), "MMMMMMMM");
    EXPECT_EQ(m.cells(23, 2, 10), " <1> para");
  }
}

TEST(VolChgPrompts, TheConfirmationGoesBackKeepingValuesOrClearsThemAll) {
  {
    VolChgMachine m;
    m.run("VOLCHG", "{Enter}{Enter}{Enter}10100022.5{Enter}x");
    EXPECT_EQ(m.cells(23, 2, 12), "Invalido...");
  }
  {
    VolChgMachine m;
    m.run("VOLCHG", "{Enter}{Enter}{Enter}10100022.5{Enter}{Esc}");
    EXPECT_EQ(m.cells(23, 2, 30), " Nuevo volumen que sustituirá");
    EXPECT_EQ(m.cells(15, 13, 19), "1010002");
  }
  {
    VolChgMachine m;
    m.run("VOLCHG", "{Enter}{Enter}{Enter}10100022.5{Enter}{Esc}{Enter}");
    EXPECT_EQ(m.cells(17, 12, 19), "  2.5000");
    EXPECT_EQ(m.cells(23, 2, 10), " <1> para");
  }
  {
    VolChgMachine m;
    m.run("VOLCHG", "{Enter}{Enter}{Enter}10100022.5{Enter}c");
    EXPECT_EQ(m.cells(23, 2, 30), " Número del concepto desde do");
    for (int row : {7, 9, 15}) EXPECT_EQ(m.cells(row, 13, 19), "       ") << row;
    EXPECT_EQ(m.cells(17, 12, 19), "        ");
  }
}

// Passing over the quantity at its second visit writes the single typed at the first.
TEST(VolChgPrompts, PassingTheQuantityWithoutTypingKeepsTheHeldSingle) {
  VolChgMachine m;
  m.run("VOLCHG",
        "{Enter}{Enter}{Enter}1010002"
        "0.1{Enter}{Esc}{Enter}1");
  float stored;
  std::memcpy(&stored, companyOn(m).recipes[1].data() + recipeSlot(205, 1) - 1 + 7, 4);
  EXPECT_EQ(stored, 0.1f);
}

// ---------------------------------------------------------------------------------------------
// Boxes

TEST(VolChgScreen, TheMainScreenWithItsLabelsAndBox) {
  VolChgMachine m;
  m.run("VOLCHG", "{Enter}");
  EXPECT_EQ(m.cells(3, 3, 19), "Modificar volúmen");
  EXPECT_EQ(m.cells(7, 2, 8), "Desde  ");
  EXPECT_EQ(m.cells(9, 2, 8), "Hasta  ");
  EXPECT_EQ(m.cells(11, 2, 8), "Grupo  ");
  EXPECT_EQ(m.colours(11, 2, 8), "DDDDDDD");
  EXPECT_EQ(m.cells(13, 12, 20), "Modificar");
  EXPECT_EQ(m.colours(13, 12, 20), "DDDDDDDDD");
  EXPECT_EQ(m.cells(15, 2, 9), "Insumo  ");
  EXPECT_EQ(m.cells(17, 2, 9), "Volúmen ");
  const char* box[] = {"┌──────────┐", "│  9999999 │", "│          │", "│ 99999999 │",
                       "└──────────┘"};
  const char* colours[] = {"HHHHHHHHHHHH", "HHHHHHHHHHHD", "HHHHHHHHHHHD", "HHHHHHHHHHHD",
                           "HDDDDDDDDDDD"};
  for (int i = 0; i < 5; ++i) {
    // The number cells of rows 15 and 17 are cleared over the box's own digits.
    if (i == 1 || i == 3) continue;
    EXPECT_EQ(m.cells(14 + i, 10, 21), box[i]) << i;
    EXPECT_EQ(m.colours(14 + i, 10, 21), colours[i]) << i;
  }
  EXPECT_EQ(m.cells(15, 10, 12), "│  ");
  EXPECT_EQ(m.cells(15, 21, 21), "│");
  EXPECT_EQ(m.colours(15, 21, 21), "D");
  EXPECT_EQ(m.colours(15, 13, 19), "MMMMMMM");
  EXPECT_EQ(m.colours(17, 12, 19), "MMMMMMMM");
}

TEST(VolChgScreen, TheWarningBoxStandsWhileDesdeAndVolumenAreEdited) {
  const char* lines[] = {
      "┌─────────────────────────────────────────────────────────┐",
      "│ CUIDADO!!!... ESTE PROCESO ES MUY DELICADO.             │",
      "│ Se recomienda obtener un respaldo, como seguridad !!!   │",
      "│ El sistema modificará el volúmen indicado, en todos los │",
      "│ conceptos en que se encuentre el insumo.                │",
      "│ Indique correctamente el rango o selección de conceptos.│",
      "└─────────────────────────────────────────────────────────┘",
  };
  for (const char* keys : {"", "{Enter}{Enter}{Enter}1010002"}) {
    SCOPED_TRACE(keys);
    VolChgMachine m;
    m.run("VOLCHG", keys);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m.cells(6 + i, 21, 79), lines[i]) << i;
    EXPECT_EQ(m.colours(6, 21, 79), std::string(59, 'H'));
    EXPECT_EQ(m.colours(7, 21, 79), "HH" + std::string(43, 'M') + std::string(13, 'H') + "D");
    EXPECT_EQ(m.colours(12, 21, 79), "H" + std::string(58, 'D'));
  }
  VolChgMachine m;
  m.run("VOLCHG", "{Enter}");
  EXPECT_EQ(m.cells(8, 21, 30), "          ") << "gone once Desde is left";
}

TEST(VolChgScreen, TheClosingBoxShowsCambiosAndWaitsAtItsCell) {
  VolChgMachine m;
  m.run("VOLCHG", kWholeRun);
  const char* box[] = {"┌─────────┐", "│ Cambios │", "│         │", "│     9   │", "└─────────┘"};
  const char* colours[] = {"HHHHHHHHHHH", "HHHHHHHHHHD", "HHHHHHHHHHD", "HHHHHHHHHHD",
                           "HDDDDDDDDDD"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m.cells(10 + i, 35, 45), box[i]) << i;
    EXPECT_EQ(m.colours(10 + i, 35, 45), colours[i]) << i;
  }
  EXPECT_EQ(m.cells(23, 1, 19), " Fin de proceso... ");
  EXPECT_EQ(m.colours(23, 1, 20), std::string(18, 'M') + "IM");
  EXPECT_GT(m.bells(), 0u);
}

TEST(VolChgScreen, AfterTheClosingBoxEveryFieldIsClearedAndDesdeAskedAgain) {
  VolChgMachine m;
  m.run("VOLCHG", std::string(kWholeRun) + "{Enter}");
  EXPECT_EQ(m.cells(13, 35, 45), "           ");
  EXPECT_EQ(m.cells(14, 35, 45), "           ");
  for (int row : {7, 9, 15}) EXPECT_EQ(m.cells(row, 13, 19), "       ") << row;
  EXPECT_EQ(m.cells(23, 2, 30), " Número del concepto desde do");
}

// ---------------------------------------------------------------------------------------------
// Bytes

TEST(VolChgRun, AWholeRunLeavesTheHandBuiltAfterImagesWritingEachChangedRecordOnce) {
  VolChgMachine m;
  long writes = 0;
  m.machine.afterRecordWrite = [&](std::int64_t, std::size_t length) {
    if (length != 270 && length != 673) return;
    ++writes;
  };
  const std::string ingredients = m.readFile(kIngredientFile);
  m.run("VOLCHG", std::string(kWholeRun) + "{Enter}{Esc}");
  Company after = companyOn(m);
  Company expected = afterWholeRun();
  EXPECT_EQ(m.readFile(kIngredientFile), ingredients);
  ASSERT_EQ(after.basics.size(), expected.basics.size()) << "nothing past the end is written";
  ASSERT_EQ(after.supers.size(), expected.supers.size()) << "nothing past the end is written";
  for (std::size_t i = 0; i < expected.basics.size(); ++i) {
    EXPECT_EQ(after.basics[i], expected.basics[i]) << "básico record " << i + 1;
  }
  for (std::size_t i = 0; i < expected.supers.size(); ++i) {
    EXPECT_EQ(after.supers[i], expected.supers[i]) << "superbásico record " << i + 1;
  }
  ASSERT_EQ(after.recipes.size(), expected.recipes.size()) << "nothing past the end is written";
  for (std::size_t i = 0; i < expected.recipes.size(); ++i) {
    EXPECT_EQ(after.recipes[i], expected.recipes[i]) << "recipe record " << i + 1;
  }
  // R1, B1 (at its first recipe only), B2, S1, R3; R2 and B1's later reaches change no byte.
  EXPECT_EQ(writes, 5);
}

// A recipe record that carries another recipe's number is no recipe of the range: it is neither
// scanned nor written.
TEST(VolChgRun, ARecipeRecordWithAnotherNumberIsLeftAlone) {
  VolChgMachine m;
  Company c = fixtureCompany();
  c.recipes[3] = c.recipes[1];
  installCompany(m, c);
  m.run("VOLCHG", kWholeRun);
  EXPECT_EQ(m.cells(13, 37, 41), "    9");
  EXPECT_EQ(companyOn(m).recipes[3], c.recipes[1]);
}

TEST(VolChgRun, ItsAccessKeyIsRecord54) {
  MenuAccessKey key;
  key.setKeyStatus(0);
  key.setAccessKey("VOL54");
  const std::string keys = std::string(53 * MenuAccessKey::kLength, ' ') + key.bytes();

  VolChgMachine refused;
  refused.writeFile("C:\\POS\\PSWACC.CST", keys);
  EXPECT_FALSE(refused.run("VOLCHG", "VOL55").keysExhausted);
  EXPECT_EQ(refused.readFile("C:\\POS\\SISTEMA.CST"), "1");

  VolChgMachine granted;
  granted.writeFile("C:\\POS\\PSWACC.CST", keys);
  ASSERT_TRUE(granted.run("VOLCHG", "VOL54").keysExhausted);
  EXPECT_EQ(granted.cells(7, 2, 8), "Desde  ");
}

TEST(VolChgRun, TheGroupIsComparedExactlyAndTheRangeBoundsTheRecipes) {
  struct Case {
    const char* name;
    const char* keys;
    const char* cambios;
    std::vector<int> changedRecipes;  // 0-based records
    bool changesB1;
    bool changesS1;
  };
  const Case cases[] = {
      // R2 only: B1, B2 through S1, S1's own slot.
      {"group a", "{Enter}{Enter}a10100027.5{Enter}1", "    3", {}, true, true},
      // R1 and R3 (group A is not a).
      {"group A", "{Enter}{Enter}A10100027.5{Enter}1", "    3", {1}, true, false},
      // R1 alone through F10.
      {"one recipe", "6010002{F10}{Enter}10100027.5{Enter}1", "    3", {1}, true, false},
      // Titles, free recipes and a list cut by a blank slot: nothing.
      {"nothing to change", "6020003{F10}{Enter}10100027.5{Enter}1", "    0", {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VolChgMachine m;
    m.run("VOLCHG", c.keys);
    EXPECT_EQ(m.cells(13, 37, 41), c.cambios);
    Company before = fixtureCompany();
    Company all = afterWholeRun();
    Company after = companyOn(m);
    for (std::size_t i = 0; i < before.recipes.size(); ++i) {
      bool changed = false;
      for (int r : c.changedRecipes) changed = changed || static_cast<std::size_t>(r) == i;
      EXPECT_EQ(after.recipes[i], changed ? all.recipes[i] : before.recipes[i]) << i + 1;
    }
    EXPECT_EQ(after.basics[1], c.changesB1 ? all.basics[1] : before.basics[1]);
    EXPECT_EQ(after.supers[1], c.changesS1 ? all.supers[1] : before.supers[1]);
    EXPECT_EQ(after.basics[2], c.changesS1 ? all.basics[2] : before.basics[2]);
  }
}

TEST(VolChgRun, ProgressShowsEachRecordAgainstHastasRecordBesideTheRunMessage) {
  VolChgMachine m;
  std::vector<std::string> rows;
  m.machine.afterRecordWrite = [&](std::int64_t, std::size_t length) {
    if (length == 673) rows.push_back(cellText(m.machine.screen, 23, 1, 80));
  };
  m.run("VOLCHG", kWholeRun);
  const std::string message = " Modificando volúmen en insumo 1010002.  Favor de esperar...";
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], message + " 6010002  25.00%    ");
  EXPECT_EQ(rows[1], message + " 6020002  75.00%    ");
}

// The walk alone: records that are skipped show in the progress too, the last one past the end
// of the file included.
TEST(VolChgRun, TheWalkShowsSkippedRecordsAndCountsEveryMatch) {
  VolChgMachine m;
  Program p{m.machine, "VOLCHG", StartedBy::Shell};
  openRandom(p, kRecipeFileNumber, "C:CON001.CST", 673);
  openRandom(p, kBasicFileNumber, "C:BAS001.CST", 270);
  openRandom(p, kSuperBasicFileNumber, "C:SPB001.CST", 270);
  CapacityTable capacities;
  capacities.set(item_kind::kRawMaterial, 1, 5);
  capacities.set(item_kind::kBasic, 1, 5);
  capacities.set(item_kind::kRecipe, 2, 4);
  capacities.set(item_kind::kSuperBasic, 1, 3);
  MassChangeRun run;
  run.fromRecord = 3;
  run.toRecord = 8;
  run.oldNumber = kChosen;
  run.quantity = kNewQuantity;
  EXPECT_EQ(walkRecipes(p, capacities, run), 6);
  EXPECT_EQ(cellText(m.machine.screen, 23, 69, 78), " 100.00%  ");
  EXPECT_EQ(cellColours(m.machine.screen, 23, 62, 68), std::string(7, 'M'));
  EXPECT_EQ(cellColours(m.machine.screen, 23, 70, 78), std::string(9, 'M'));
  closeAllFiles(p);
}

// ---------------------------------------------------------------------------------------------
// Killed midway

// Every record of the three files as it was before the run or as the whole run leaves it.
void expectEachRecordBeforeOrAfter(const Company& now, const Company& before, const Company& after,
                                   long n) {
  auto check = [&](const std::vector<std::string>& got, const std::vector<std::string>& was,
                   const std::vector<std::string>& will, const char* file) {
    ASSERT_EQ(got.size(), was.size()) << file << " after write " << n;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(got[i] == was[i] || got[i] == will[i])
          << file << " record " << i + 1 << " after write " << n;
    }
  };
  check(now.basics, before.basics, after.basics, "básicos");
  check(now.recipes, before.recipes, after.recipes, "recipes");
  check(now.supers, before.supers, after.supers, "superbásicos");
}

TEST(VolChgKilled, AfterAnyWriteEveryRecordIsAsBeforeOrAsAfterTheRun) {
  const Company before = fixtureCompany();
  const Company after = afterWholeRun();
  const std::string keys = std::string(kWholeRun) + "{Enter}{Esc}";
  long total = 0;
  {
    VolChgMachine m;
    m.machine.afterRecordWrite = [&](std::int64_t, std::size_t) { ++total; };
    m.run("VOLCHG", keys);
    ASSERT_EQ(companyOn(m).recipes, after.recipes);
  }
  ASSERT_GT(total, 0);
  VolChgMachine m;
  for (long n = 1; n <= total; ++n) {
    installCompany(m, before);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      long writes = 0;
      m.machine.afterRecordWrite = [&](std::int64_t, std::size_t) {
        if (++writes == n) std::raise(SIGKILL);
      };
      m.run("VOLCHG", keys);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << n;
    expectEachRecordBeforeOrAfter(companyOn(m), before, after, n);
  }
}

}  // namespace
}  // namespace costos
