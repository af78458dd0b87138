#pragma once
// The small company of the mass-change tests: básicos, superbásicos and recipes that hold the
// edge cases of a walk (a básico three recipes share, one used only through a superbásico, free
// and mis-keyed records, numbers beyond the capacities, files one record short), the chosen
// ingredient 1010002 in them, and the files as a whole quantity change leaves them.
#include <string>
#include <vector>

#include "datafiles/record.h"
#include "datafiles/session_params.h"
#include "tests/support/scripted_run.h"

namespace costos::mass_change_fixture {

inline constexpr const char* kSessionFile = "C:\\POS\\ARCCST.CST";
inline constexpr const char* kIngredientFile = "C:\\POS\\INS001.CST";
inline constexpr const char* kBasicFile = "C:\\POS\\BAS001.CST";
inline constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";
inline constexpr const char* kSuperFile = "C:\\POS\\SPB001.CST";

inline constexpr const char* kChosen = "1010002";  // the ingredient the changes look for
inline constexpr float kNewQuantity = 7.5f;

// Raw material 1 × 5, labour 1 × 3, equipment 1 × 3, básicos 1 × 7, recipes 2 × 4,
// superbásicos 1 × 4; the básico, recipe and superbásico files end one record short.
SessionParams companySession();

// One slot's eleven bytes written as they stand, for numbers and quantities no editor writes.
void putRawSlot(RecordBytes& raw, int at, const std::string& number, float quantity);
float nanSingle();

// The company's three files the changes write, record by record.
struct Company {
  std::vector<std::string> basics;
  std::vector<std::string> recipes;
  std::vector<std::string> supers;
};

std::string joined(const std::vector<std::string>& records);
// Recipe slots: raw material from 205, labour from 315, equipment from 425; básico slots from 51.
int recipeSlot(int list, int slot);
int basicSlot(int slot);

Company fixtureCompany();
std::string withQuantity(const std::string& bytes, int at, float quantity);
// The files as the whole quantity change over every recipe leaves them, built slot by slot.
Company afterWholeRun();

void writeIngredients(testing::ScriptedMachine& m);
void installCompany(testing::ScriptedMachine& m, const Company& c);
std::vector<std::string> recordsOf(const std::string& file, std::size_t length);
Company companyOn(const testing::ScriptedMachine& m);

}  // namespace costos::mass_change_fixture
