#pragma once
// COSTPARM: the company's cost percentages and report switches, kept in the company
// configuration and copied at once into the running session parameters, so that the next
// program started from the menu already uses them.
#include <optional>
#include <string>
#include <string_view>

#include "common/screen_kit.h"
#include "datafiles/company_config.h"
#include "datafiles/session_params.h"

namespace costos {

struct Program;

// Its record in the access-key file.
constexpr int kCostParmAccessRecord = 43;

// The singles nearest to -99.99 and 999.99, both accepted.
constexpr float kLowestPercentage = -99.99f;
constexpr float kHighestPercentage = 999.99f;

// The seven values in the order of the screen.
struct CostParameters {
  float toolUsePct = 0;
  float indirectPct = 0;
  float ingredientVatPct = 0;
  std::string pageBreak;
  std::string oneLineDescription;
  std::string calculateCost;
  float pluVatPct = 0;
};

CostParameters readCostParameters(const CompanyConfig& config);
// Sets the values at their bytes and leaves every other byte as it was. A zero is stored as zero
// bytes, whatever its sign.
void applyCostParameters(CompanyConfig& config, const CostParameters& values);
void applyCostParameters(SessionParams& session, const CostParameters& values);

// The percentage a typed text gives: an empty text 0, any other its numeric value; none when the
// value lies outside the limits.
std::optional<float> typedPercentage(std::string_view text);
// Exactly "SI" or "NO".
bool isSwitchValue(std::string_view text);

// The screen and its dialogue over the company configuration record `companyRecord` of file 2,
// until Esc or Up on the first field.
void editCostParameters(Program& p, ScreenKit& kit, int companyRecord);

void runCostParm(Program& p);

}  // namespace costos
