#include "session/admin_files.h"

#include "basic/text.h"
#include "datafiles/color_set.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

void loadColorSet(Program& p, ScreenKit2& kit) {
  kit.colorSetText = readColorSet(p).text();
}

std::string cutCompanyName(std::string_view stored) {
  std::string cut = trimRight(stored);
  return cut.empty() ? std::string(stored) : cut;
}

void endAdminProgram(Program& p, ScreenKit2& kit) {
  color15(p);
  clearScreen(p);
  color14on4(p);
  writeAt(p, kit, 2, 2, "FIN DE PROCESO...");
  color7on0(p);
  color15(p);
  closeAllFiles(p);
  endProgram(p);
}

std::string maskedPassword(std::string_view typed, int width) {
  return padRight(std::string(typed.size(), '*'), static_cast<std::size_t>(width));
}

}  // namespace costos
