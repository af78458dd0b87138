// The margin analysis in record order.
#include "reports/recipes/margin_reports.h"

namespace costos {

namespace {
constexpr int kAccessRecord = 32;
}  // namespace

RecipeReportDefinition mgnByNumReport() {
  return marginReport(kAccessRecord, "Análisis de margenes");
}

void runMgnByNum(Program& p) {
  runRecipeReport(p, mgnByNumReport());
}

}  // namespace costos
