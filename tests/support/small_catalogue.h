#pragma once
// A small company for the views, queries and pick windows: one category of 20 slots of raw
// material, básicos, superbásicos and recipes, 5 of labour and equipment, every slot free but
// item 1, the category's title. The session names C:INS001.CST and its kin in "C:\POS".
#include <string>
#include <string_view>

#include "app/programs.h"
#include "common/handover.h"
#include "common/program_frame.h"
#include "datafiles/basic_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "platform/program.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {

inline constexpr int kSmallSlots = 20;

struct SmallCatalogue {
  explicit SmallCatalogue(ProgramTable table);
  ~SmallCatalogue();

  // "KCCIIII" of category 1.
  static std::string number(int kind, int item);

  IngredientRecord ingredient(int kind, int item, std::string_view name, std::string_view unit,
                              double price);
  void put(const IngredientRecord& r);
  BasicRecord composition(int kind, int item, std::string_view name, std::string_view unit);
  void put(const BasicRecord& r);
  RecipeRecord recipe(int item, std::string_view name);
  void put(const RecipeRecord& r);

  // Runs a program with the test's files closed first, so it sees every record.
  RunOutcome run(std::string_view program, std::string_view keys = {});
  std::string cells(int r, int first, int count) const;

  ScriptedMachine m;
  Program p{m.machine, "SETUP", StartedBy::User};
  CostingFrame frame;
};

// Harina 1.5 and azúcar 2.25 the kilo; a free raw material in slot 5; a cook at 50 the hour.
// Masa (4010002): 2 of harina, 1 of azúcar, 3 of the free one, 0 of leche, then a blank slot.
// Relleno (5010002): 2 of masa, 1 of azúcar, 1 of a free básico.
// Pastel (6010002): 2 of harina with 10 % waste, 1 of masa, 1 of relleno; half an hour of cook.
// Harina 1.5 and azúcar 2.25 the kilo, leche 0.8 the litre; a free raw material in slot 5; a cook
// at 50 the hour.
// Masa (4010002): 2 of harina, 1 of azúcar, 3 of the free one, 0 of leche, then a blank slot.
// Relleno (5010002): 2 of masa, 1 of azúcar, 1 of a free básico.
// Pastel (6010002): 2 of harina with 10 % waste, 1 of masa, 1 of relleno; half an hour of cook.
struct Kitchen : SmallCatalogue {
  explicit Kitchen(ProgramTable table = systemPrograms());
  // The item in the hand-over record of its view, as a caller writes it.
  void handOver(ViewFile file, std::string_view key, std::string_view description,
                std::string_view unit);
  std::string screen() const { return m.screen(); }
};

}  // namespace costos::testing
