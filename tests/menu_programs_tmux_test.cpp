// The programs the costing menu starts that begin with the inventory system's check STOCKAUX, on
// the real terminal: each opens on a screen of its own, with nothing of the menu's boxes left
// among its cells.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "session/costnav.h"
#include "tests/support/suite_fixture.h"
#include "tests/support/tmux_session.h"

namespace costos {
namespace {

// The texts of every menu the path opens on its way: the main menu and each sub-menu above the
// program ("1) Altas, Bajas y Modif", ...).
std::vector<std::string> menuTextsAlong(std::string_view path) {
  std::vector<std::string> texts = {"Menú Principal"};
  for (const CostingMenuEntry& e : costingMenuTree()) {
    std::string_view parent = e.path.substr(
        0, e.path.find_last_of('.') == std::string_view::npos ? 0 : e.path.find_last_of('.'));
    bool opened = parent.empty() || std::string(path).starts_with(std::string(parent) + ".");
    if (opened && e.path != path) texts.emplace_back(e.text);
  }
  return texts;
}

// The keys of a path of the tree: its digits.
std::string keysOf(std::string_view path) {
  std::string keys;
  for (char c : path) {
    if (c != '.') keys += c;
  }
  return keys;
}

// The pane once it has stood still for a moment.
std::string settledPane(const testing::TmuxSession& t) {
  std::string last = t.pane();
  int still = 0;
  for (int i = 0; i < 150 && still < 8; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string now = t.pane();
    still = now == last ? still + 1 : 0;
    last = now;
  }
  return last;
}

class FromTheCostingMenu : public ::testing::TestWithParam<std::string_view> {};

TEST_P(FromTheCostingMenu, OpensWithNothingOfTheMenuOnItsScreen) {
  if (!testing::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  const std::string_view path = GetParam();
  testing::TempFolder folder;
  testing::installTestCompanyOnHost(folder.path());

  testing::TmuxSession t(COSTOS_BINARY, folder.path(), "MAINMENU");
  ASSERT_TRUE(t.waitForText({"Clave del sistema"})) << t.pane();
  t.literal(std::string(testing::kTestPassword));
  ASSERT_TRUE(t.waitForText({"Fecha de hoy"})) << t.pane();
  t.keys("Enter");
  ASSERT_TRUE(t.waitForText({"1) COSTOS"})) << t.pane();
  t.literal("1");
  ASSERT_TRUE(t.waitForText({"Menú Principal", "1) Altas, Bajas y Modif"})) << t.pane();
  if (path.starts_with("F")) {
    t.keys(std::string(path));  // a short-cut of the menu bar
  } else {
    t.literal(keysOf(path));
  }
  const std::string screen = settledPane(t);
  for (const std::string& text : menuTextsAlong(path)) {
    EXPECT_EQ(screen.find(text), std::string::npos) << path << ": \"" << text << "\"\n" << screen;
  }
}

// The programs built so far that start STOCKAUX first, by their place in the tree.
INSTANTIATE_TEST_SUITE_P(StockAuxFirst, FromTheCostingMenu,
                         ::testing::Values("2.5", "3.2.1", "3.3.1", "3.4.5", "3.4.6", "4.1",
                                           "4.2.1", "4.2.2", "4.2.3", "4.2.4", "4.3.4", "4.6",
                                           "4.7", "F7"),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param) name += c == '.' ? '_' : c;
                           return "Option_" + name;
                         });

}  // namespace
}  // namespace costos
