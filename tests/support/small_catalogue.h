#pragma once
// A small company for the views, queries and pick windows: one category of 20 slots of raw
// material, básicos, superbásicos and recipes, 5 of labour and equipment, every slot free but
// item 1, the category's title. The session names C:INS001.CST and its kin in "C:\POS".
#include <string>
#include <string_view>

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

}  // namespace costos::testing
