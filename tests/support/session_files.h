#pragma once
// The six data-file names of a test session, all on one drive, as a company installed there
// gives them.
#include "datafiles/session_params.h"

namespace costos::testing {

inline void setSessionFiles(SessionParams& s, char drive = 'C') {
  const std::string d(1, drive);
  s.setIngredientFile(d + ":INS001.CST");
  s.setCompanyConfigFile(d + ":TEM001.CST");
  s.setBasicFile(d + ":BAS001.CST");
  s.setRecipeFile(d + ":CON001.CST");
  s.setParFile(d + ":PRE001.CST");
  s.setSuperBasicFile(d + ":SPB001.CST");
}

}  // namespace costos::testing
