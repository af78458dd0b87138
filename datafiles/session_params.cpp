#include "datafiles/session_params.h"

#include <algorithm>

#include "basic/text.h"
#include "platform/files.h"

namespace costos {

std::string SessionParams::companyName() const {
  int length = std::clamp(companyNameLength(), 0, 35);
  return companyNameField().substr(0, length);
}

std::array<int, 12> SessionParams::capacities() const {
  std::array<int, 12> values{};
  for (int label = 1; label <= 12; ++label) values[label - 1] = capacity(label);
  return values;
}

void SessionParams::setCapacities(const std::array<int, 12>& values) {
  for (int label = 1; label <= 12; ++label) setCapacity(label, values[label - 1]);
}

SessionCompanyName sessionCompanyName(std::string_view companyName) {
  std::string trimmed = trimRight(companyName);
  if (trimmed.empty()) return {std::string(companyName), 1};
  return {trimmed, static_cast<int>(trimmed.size())};
}

void applySessionValues(SessionParams& record, const SessionValues& v) {
  record.setCompanyRecord(v.companyRecord);
  record.setCompanyNameLength(v.company.length);
  record.setCtt(0);
  int nameLength = static_cast<int>(std::min<std::size_t>(v.company.name.size(), 35));
  record.raw.setText(7, nameLength, v.company.name);
  record.setCapacities(v.capacities);
  record.setDay(v.day);
  record.setMonthName(v.monthName);
  record.setYear(v.year);
  record.setIngredientFile(v.ingredientFile);
  record.setCompanyConfigFile(v.companyConfigFile);
  record.setBasicFile(v.basicFile);
  record.setRecipeFile(v.recipeFile);
  record.setParFile(v.parFile);
  record.setSuperBasicFile(v.superBasicFile);
  record.setToolUsePct(v.toolUsePct);
  record.setIndirectPct(v.indirectPct);
  record.setIngredientVatPct(v.ingredientVatPct);
  record.setPageBreak(v.pageBreak);
  record.setOneLineDescription(v.oneLineDescription);
  record.setCalculateCost(v.calculateCost);
  record.setColorSet(v.colorSet);
  record.setPluVatPct(v.pluVatPct);
  record.raw.setText(227, 30, "");
}

SessionParams readSessionParams(Program& p) {
  openRandom(p, kSessionParamsFileNumber, kSessionParamsFile, SessionParams::kLength);
  SessionParams record(getRecord(p, kSessionParamsFileNumber, 1));
  closeFile(p, kSessionParamsFileNumber);
  return record;
}

void saveSessionParams(Program& p, const SessionParams& record) {
  openRandom(p, kSessionParamsFileNumber, kSessionParamsFile, SessionParams::kLength);
  putRecord(p, kSessionParamsFileNumber, 1, record.bytes());
  closeFile(p, kSessionParamsFileNumber);
}

void writeSessionParams(Program& p, const SessionValues& values) {
  openRandom(p, kSessionParamsFileNumber, kSessionParamsFile, SessionParams::kLength);
  SessionParams record(getRecord(p, kSessionParamsFileNumber, 1));
  applySessionValues(record, values);
  putRecord(p, kSessionParamsFileNumber, 1, record.bytes());
  closeFile(p, kSessionParamsFileNumber);
}

}  // namespace costos
