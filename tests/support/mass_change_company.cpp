#include "tests/support/mass_change_company.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "tests/support/session_files.h"

namespace costos::mass_change_fixture {

namespace {

template <class Record>
Record inUse(const std::string& number, const std::string& description) {
  Record r = makeFreeSlot<Record>(number);
  r.setStatus(kStatusInUse);
  r.raw.setText(9, 30, description);
  return r;
}

}  // namespace

// Raw material 1 × 5, labour 1 × 3, equipment 1 × 3, básicos 1 × 7, recipes 2 × 4,
// superbásicos 1 × 4; the básico, recipe and superbásico files end one record short.
SessionParams companySession() {
  SessionParams session;
  session.setCompanyRecord(1);
  session.setCompanyNameLength(7);
  session.raw.setText(7, 35, "EMPRESA");
  session.setCapacities({1, 5, 1, 3, 1, 3, 1, 7, 2, 4, 1, 4});
  session.setDay("01");
  session.setMonthName("Feb");
  session.setYear("99");
  testing::setSessionFiles(session);
  return session;
}

// One slot's eleven bytes written as they stand, for numbers and quantities no editor writes.
void putRawSlot(RecordBytes& raw, int at, const std::string& number, float quantity) {
  std::string bytes = raw.bytes();
  bytes.replace(static_cast<std::size_t>(at - 1), 7, number);
  RecordBytes out(bytes, bytes.size());
  out.setSingle(at + 7, quantity);
  raw = out;
}

float nanSingle() {
  std::uint32_t bits = 0x7FC00001;
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

std::string joined(const std::vector<std::string>& records) {
  std::string out;
  for (const std::string& r : records) out += r;
  return out;
}

// Recipe slots: raw material from 205, labour from 315, equipment from 425; básico slots from 51.
int recipeSlot(int list, int slot) {
  return list + 11 * (slot - 1);
}
int basicSlot(int slot) {
  return 51 + 11 * (slot - 1);
}

Company fixtureCompany() {
  Company c;
  // Básicos: the title; B1 (the chosen ingredient once, used by three recipes); B2 (the chosen
  // ingredient, used only through a superbásico); a free one; B4 with stored quantities and
  // numbers no editor writes.
  BasicRecord title = makeCategoryHeader<BasicRecord>("4010001", "GUARNICIONES");
  BasicRecord b1 = inUse<BasicRecord>("4010002", "SALSA");
  b1.setComponent(1, {"1010003", 2.0f});
  b1.setComponent(2, {kChosen, 0.25f});
  BasicRecord b2 = inUse<BasicRecord>("4010003", "FONDO");
  b2.setComponent(1, {kChosen, 1.0f});
  BasicRecord freeBasic = makeFreeSlot<BasicRecord>("4010004");
  freeBasic.setComponent(1, {kChosen, 1.0f});
  BasicRecord b4 = inUse<BasicRecord>("4010005", "RARO");
  putRawSlot(b4.raw, basicSlot(1), "1O1OOO2", nanSingle());
  putRawSlot(b4.raw, basicSlot(2), "1010003", std::numeric_limits<float>::infinity());
  // Record 6 carries another básico's number; record 7 (4010007) lies past the end.
  BasicRecord misplaced = b1;
  c.basics = {title.bytes(),     b1.bytes(), b2.bytes(),
              freeBasic.bytes(), b4.bytes(), misplaced.bytes()};

  // Superbásicos: the title; S1 with another ingredient, B2 and the chosen ingredient; a free one.
  BasicRecord stitle = makeCategoryHeader<BasicRecord>("5010001", "GUARNICIONES");
  BasicRecord s1 = inUse<BasicRecord>("5010002", "PLATO BASE");
  s1.setComponent(1, {"1010003", 1.0f});
  s1.setComponent(2, {"4010003", 1.0f});
  s1.setComponent(3, {kChosen, 3.0f});
  BasicRecord freeSuper = makeFreeSlot<BasicRecord>("5010003");
  freeSuper.setComponent(1, {kChosen, 1.0f});
  c.supers = {stitle.bytes(), s1.bytes(), freeSuper.bytes()};

  // Recipes 1-7; record 8 (6020004) lies past the end of the file.
  RecipeRecord rtitle = makeCategoryHeader<RecipeRecord>("6010001", "RECETAS DE ALIMENTOS");
  rtitle.setRawMaterialLine(1, {kChosen, 1.0f});
  // R1, group "A": the chosen ingredient twice in one list, and B1.
  RecipeRecord r1 = inUse<RecipeRecord>("6010002", "POLLO");
  r1.setGroup("A");
  r1.setRawMaterialLine(1, {kChosen, 1.0f});
  r1.setRawMaterialLine(2, {"4010002", 1.0f});
  r1.setRawMaterialLine(3, {kChosen, 2.0f});
  r1.setLabourLine(1, {"2010002", 1.0f});
  // R2, group "a": B1 again and S1, nothing of its own to change.
  RecipeRecord r2 = inUse<RecipeRecord>("6010003", "ARROZ");
  r2.setGroup("a");
  r2.setRawMaterialLine(1, {"4010002", 1.0f});
  r2.setRawMaterialLine(2, {"5010002", 1.0f});
  r2.setRawMaterialLine(3, {"5010003", 1.0f});
  // A free recipe holding the ingredient.
  RecipeRecord rfree = makeFreeSlot<RecipeRecord>("6010004");
  rfree.setRawMaterialLine(1, {kChosen, 1.0f});
  RecipeRecord rtitle2 = makeCategoryHeader<RecipeRecord>("6020001", "RECETAS DE BEBIDAS");
  rtitle2.setRawMaterialLine(1, {kChosen, 1.0f});
  // R3, group "B": B1 a third time, a free básico, a number beyond the capacities, B4, a slot
  // that already holds the quantity; a labour list whose first slot starts with a zero byte.
  RecipeRecord r3 = inUse<RecipeRecord>("6020002", "CAFE");
  r3.setGroup("B");
  r3.setRawMaterialLine(1, {"4010002", 1.0f});
  r3.setRawMaterialLine(2, {"4010004", 1.0f});
  r3.setRawMaterialLine(3, {"4019999", 1.0f});
  r3.setRawMaterialLine(4, {"4010005", 1.0f});
  r3.setRawMaterialLine(5, {kChosen, kNewQuantity});
  r3.setRawMaterialLine(6, {"4010006", 1.0f});
  r3.setRawMaterialLine(7, {"4010007", 1.0f});
  r3.setRawMaterialLine(8, {"5010004", 1.0f});
  putRawSlot(r3.raw, recipeSlot(315, 1), std::string(7, '\0'), nanSingle());
  r3.setLabourLine(2, {kChosen, 3.0f});
  // R4, group "B": the ingredient only after a blank slot, which ends the list.
  RecipeRecord r4 = inUse<RecipeRecord>("6020003", "TE");
  r4.setGroup("B");
  r4.setRawMaterialLine(2, {kChosen, 1.0f});
  c.recipes = {rtitle.bytes(),  r1.bytes(), r2.bytes(), rfree.bytes(),
               rtitle2.bytes(), r3.bytes(), r4.bytes()};
  return c;
}

std::string withQuantity(const std::string& bytes, int at, float quantity) {
  RecordBytes raw(bytes, bytes.size());
  raw.setSingle(at + 7, quantity);
  return raw.bytes();
}

// The files as the whole run over every recipe leaves them, built slot by slot.
Company afterWholeRun() {
  Company c = fixtureCompany();
  c.basics[1] = withQuantity(c.basics[1], basicSlot(2), kNewQuantity);
  c.basics[2] = withQuantity(c.basics[2], basicSlot(1), kNewQuantity);
  c.supers[1] = withQuantity(c.supers[1], basicSlot(3), kNewQuantity);
  c.recipes[1] = withQuantity(c.recipes[1], recipeSlot(205, 1), kNewQuantity);
  c.recipes[1] = withQuantity(c.recipes[1], recipeSlot(205, 3), kNewQuantity);
  c.recipes[5] = withQuantity(c.recipes[5], recipeSlot(315, 2), kNewQuantity);
  return c;
}

void writeIngredients(testing::ScriptedMachine& m) {
  std::string file;
  IngredientRecord title = makeCategoryHeader<IngredientRecord>("1010001", "ALIMENTOS");
  file += title.bytes();
  file += inUse<IngredientRecord>("1010002", "HARINA DE TRIGO").bytes();
  file += inUse<IngredientRecord>("1010003", "SAL").bytes();
  file += makeFreeSlot<IngredientRecord>("1010004").bytes();
  file += inUse<IngredientRecord>("1010005", "AZUCAR").bytes();
  for (const char* n : {"2010001", "2010002", "2010003", "3010001", "3010002", "3010003"}) {
    file += inUse<IngredientRecord>(n, "OTRO").bytes();
  }
  m.writeFile(kIngredientFile, file);
}

void installCompany(testing::ScriptedMachine& m, const Company& c) {
  m.writeFile(kSessionFile, companySession().bytes());
  writeIngredients(m);
  m.writeFile(kBasicFile, joined(c.basics));
  m.writeFile(kRecipeFile, joined(c.recipes));
  m.writeFile(kSuperFile, joined(c.supers));
}

std::vector<std::string> recordsOf(const std::string& file, std::size_t length) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < file.size(); at += length) out.push_back(file.substr(at, length));
  return out;
}

Company companyOn(const testing::ScriptedMachine& m) {
  return {recordsOf(m.readFile(kBasicFile), 270), recordsOf(m.readFile(kRecipeFile), 673),
          recordsOf(m.readFile(kSuperFile), 270)};
}

}  // namespace costos::mass_change_fixture
