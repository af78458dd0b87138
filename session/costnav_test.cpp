#include "session/costnav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "basic/text.h"

namespace costos {
namespace {

std::string parentOf(std::string_view path) {
  std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(0, dot));
}

int lastNumber(std::string_view path) {
  std::size_t dot = path.rfind('.');
  return std::stoi(std::string(dot == std::string_view::npos ? path : path.substr(dot + 1)));
}

int depthOf(std::string_view path) {
  return path.empty() ? 0 : static_cast<int>(std::count(path.begin(), path.end(), '.')) + 1;
}

// The tree is typed by hand: every entry must hang under a menu that is drawn, each menu must
// list exactly its entries, and every text must fit its window.
TEST(CostingMenuTree, EveryEntryHasItsMenuAndFitsItsWindow) {
  std::map<std::string, const CostingMenuGeometry*> menus;
  for (const CostingMenuGeometry& g : costingMenus()) {
    EXPECT_TRUE(menus.emplace(std::string(g.path), &g).second) << "menu twice: " << g.path;
  }
  std::map<std::string, int> children;
  std::set<std::string> paths;
  int leaves = 0;
  for (const CostingMenuEntry& e : costingMenuTree()) {
    SCOPED_TRACE(std::string(e.path));
    EXPECT_TRUE(paths.insert(std::string(e.path)).second) << "path twice";
    auto parent = menus.find(parentOf(e.path));
    ASSERT_NE(parent, menus.end()) << "no window for its parent menu";
    const CostingMenuGeometry& g = *parent->second;
    ++children[std::string(g.path)];
    EXPECT_EQ(g.level, depthOf(e.path)) << "level of its window";
    int item = lastNumber(e.path);
    EXPECT_GE(item, 1);
    EXPECT_LE(item, g.items);
    EXPECT_EQ(std::string(e.text.substr(0, 3)), std::to_string(item) + ") ");
    EXPECT_LE(dosText(e.text).size() + 1, static_cast<std::size_t>(g.right - g.left - 1))
        << "wider than its window";
    if (e.program.empty()) {
      EXPECT_EQ(menus.count(std::string(e.path)), 1u) << "opens a menu that has no window";
      EXPECT_EQ(e.accessRecord, 0);
    } else {
      ++leaves;
      EXPECT_EQ(menus.count(std::string(e.path)), 0u) << "a program with a window";
      EXPECT_GE(e.accessRecord, 9);
      EXPECT_LE(e.accessRecord, 62);
      EXPECT_LE(e.program.size(), 8u);
    }
  }
  EXPECT_EQ(leaves, 59);
  for (const auto& [path, g] : menus) {
    SCOPED_TRACE("menu " + path);
    EXPECT_EQ(children[path], g->items);
    EXPECT_EQ(g->bottom, g->top + g->items + 1);
    EXPECT_LE(g->right, 80);
    EXPECT_LE(g->bottom, 21) << "over the bar";
  }
}

TEST(CostingMenuTree, BarKeysStartProgramsOfTheTree) {
  std::set<std::string_view> leaves;
  for (const CostingMenuEntry& e : costingMenuTree()) {
    if (!e.program.empty()) leaves.insert(e.program);
  }
  auto bar = costingMenuBar();
  ASSERT_EQ(bar.size(), 8u);
  for (std::size_t i = 0; i + 1 < bar.size(); ++i) {
    EXPECT_EQ(leaves.count(bar[i].program), 1u) << bar[i].program;
  }
  EXPECT_TRUE(bar[7].program.empty());
  for (const CostingMenuBarKey& key : bar) {
    // One or two lines of at most nine characters (eight in the first cell).
    std::string label = dosText(key.label);
    std::size_t comma = label.rfind(',');
    std::size_t first = comma == std::string::npos ? label.size() : comma;
    std::size_t second = comma == std::string::npos ? 0 : label.size() - comma - 1;
    std::size_t width = &key == &bar[0] ? 8 : 9;
    EXPECT_LE(first, width) << key.label;
    EXPECT_LE(second, width) << key.label;
  }
}

}  // namespace
}  // namespace costos
