// A working session on the real terminal: the program `./run` starts (costos MAINMENU) runs in
// tmux on a machine folder holding one company, through the logo, the password and the date, into
// the costing menu, back to the suite menu and out of the suite.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/suite_fixture.h"
#include "tests/support/tmux_session.h"

namespace costos {
namespace {

namespace fs = std::filesystem;

std::string readHostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TerminalSession, LoginDateCostingMenuAndOut) {
  if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  testing::TempFolder folder;
  testing::installTestCompanyOnHost(folder.path());
  const fs::path pos = folder.path() / "C" / "POS";
  const fs::path flag = pos / "SISTEMA.CST";

  testing::TmuxSession t(COSTOS_BINARY, folder.path(), "MAINMENU");
  // The logo and the rights notice give up waiting for Enter by themselves.
  ASSERT_TRUE(t.waitForText({"Clave del sistema", "RESTAURANTE LA PRUEBA"})) << t.pane();
  t.literal(std::string(testing::kTestPassword));
  ASSERT_TRUE(t.waitForText({"Fecha de hoy", "aammdd", "Enter=fecha de la computadora"}))
      << t.pane();
  EXPECT_EQ(t.pane().find("Clave inválida"), std::string::npos) << "no echo, no refusal";

  t.keys("Enter");
  ASSERT_TRUE(t.waitForText({"SISTEMAS DE OPERACION", "Menú principal", "1) COSTOS"})) << t.pane();
  EXPECT_EQ(readHostFile(pos / "FECHVRO.CST").substr(0, 6), testing::todayAammdd());

  t.literal("1");
  ASSERT_TRUE(t.waitForText({"SISTEMA DE COSTOS", "Menú Principal", "1) Altas, Bajas y Modif"}))
      << t.pane();
  EXPECT_EQ(readHostFile(flag), "0") << "the costing entry closed the hand-over";
  EXPECT_EQ(readHostFile(pos / "ARCCST.CST").substr(6, 21), "RESTAURANTE LA PRUEBA");

  t.keys("F8");
  ASSERT_TRUE(t.waitForText({"SISTEMAS DE OPERACION", "Menú principal", "7) MANTENIMIENTO"}))
      << t.pane();
  EXPECT_EQ(readHostFile(flag), "1") << "back in the suite menu without a login";
  EXPECT_EQ(t.pane().find("Clave del sistema"), std::string::npos);

  t.keys("F8");
  ASSERT_TRUE(t.waitForText({"FIN DE PROCESO", "Enter=terminar"})) << t.pane();
  t.keys("Enter");
  ASSERT_TRUE(t.waitForText({"fin 0"})) << t.pane();
  EXPECT_EQ(readHostFile(flag), "0");
}

}  // namespace
}  // namespace costos
