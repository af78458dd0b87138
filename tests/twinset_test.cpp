// TWINSET over switch files as they may lie in the current directory: the two bytes each answer
// leaves, the screen, and the ends that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/capacity_table.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::ScriptedMachine;

constexpr std::string_view kSwitchFile = "C:\\POS\\INDICE2.QUE";

struct SwitchMachine : ScriptedMachine {
  explicit SwitchMachine(std::optional<std::string> switchBytes) {
    CapacityTable capacities;
    capacities.set(item_kind::kRecipe, 2, 4);
    testing::installPosCompany(*this, capacities, 16, 15);
    if (switchBytes) writeFile(kSwitchFile, *switchBytes);
  }
  std::string cells(int row, int first, int last) const {
    return cellText(machine.screen, row, first, last);
  }
};

TEST(TwinSet, TheScreenOfANewSwitchFile) {
  SwitchMachine m(std::nullopt);
  ASSERT_TRUE(m.run("TWINSET").keysExhausted);
  EXPECT_EQ(m.cells(3, 3, 18), "Concepto alterno");
  EXPECT_EQ(m.cells(2, 3, 13), "05-Mar-1999");
  EXPECT_EQ(m.cells(7, 10, 70), "┌───────────────────────────────────────────────────────────┐");
  EXPECT_EQ(m.cells(8, 10, 70), "│ PROCESO PARA ACTIVAR CONCEPTO ALTERNO PARA UN PLU.        │");
  EXPECT_EQ(m.cells(11, 10, 70), "│ Debe indicar la localización para la receta alterna e     │");
  EXPECT_EQ(m.cells(15, 2, 27), "ACTIVAR     ░ ░DESACTIVADO");
  EXPECT_EQ(m.cells(16, 2, 15), "LOCALIZACION░ ");
  EXPECT_NE(m.row(23).find(" Activar concepto alterno.  1=SI  0=NO.  ESC=terminar. "),
            std::string::npos);
  EXPECT_EQ(m.readFile(kSwitchFile), "");  // created empty when opened
}

TEST(TwinSet, AnswersLeaveTheTwoBytes) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    const char* keys;
    std::optional<std::string> after;  // none: the file is missing afterwards
    bool ended;
  };
  const std::string zeros(2, '\0');
  const Case cases[] = {
      {"new, typed", std::nullopt, "151", "15", true},
      {"new, Esc", std::nullopt, "{Esc}", "", true},
      {"empty, Up ends", "", "{Up}", "", true},
      {"kept with Enter", "15", "{Enter}{Enter}1", "15", true},
      {"active off", "15", "0{Enter}1", "05", true},
      {"blank active kept blank", " 3", "{Enter}{Enter}1", " 3", true},
      {"zero bytes", zeros, "{Enter}71", " 7", true},
      {"C ends without writing", "15", "0{Enter}C", "15", true},
      {"any other key ends", "15", "0{Enter}x", "15", true},
      {"Esc goes back to the location", "15", "0{Enter}{Esc}91", "09", true},
      {"Esc at the location goes back", "15", "0{Esc}1{Enter}1", "15", true},
      {"one byte", "1", "{Enter}41", "14", true},
      {"five bytes keep the rest", "12345", "0{Enter}1", "02345", true},
  };
  for (const Case& c : cases) {
    SwitchMachine m(c.before);
    const bool exhausted = m.run("TWINSET", c.keys).keysExhausted;
    EXPECT_EQ(!exhausted, c.ended) << c.name;
    ASSERT_TRUE(c.after.has_value());
    EXPECT_EQ(m.readFile(kSwitchFile), *c.after) << c.name;
  }
}

// Every switch file under every answer: what the screen shows first, and the bytes the file
// holds afterwards. "=" is the file as it was (a missing one is then there, empty).
TEST(TwinSet, SwitchFilesUnderEachAnswer) {
  struct File {
    const char* name;
    std::optional<std::string> bytes;
    const char* active;  // row 15 from column 15: the byte, a shade, the status word
    const char* location;
  };
  const File files[] = {
      {"missing", std::nullopt, " ░DESACTIVADO", " "},
      {"empty", "", " ░DESACTIVADO", " "},
      {"15", "15", "1░ACTIVADO   ", "5"},
      {"blank", "  ", " ░DESACTIVADO", " "},
      {"zero bytes", std::string(2, '\0'), " ░DESACTIVADO", " "},
      {"one byte", "1", "1░ACTIVADO   ", " "},
      {"five bytes", "12345", "1░ACTIVADO   ", "2"},
      {"another byte", "X9", "X░DESACTIVADO", "9"},
  };
  // For each file in their order: the bytes written, "=" for none, "w" for none and the program
  // still waiting.
  using After = std::vector<std::string>;
  const After unchanged(8, "="), waiting(8, "w");
  const After zeroAndSeven = {"07", "07", "07", "07", "07", "07", "07345", "07"};
  const After keptAndSeven = {" 7", " 7", "17", " 7", " 7", "17", "17345", "w"};
  // Enter keeps each byte; a blank location is refused, so is an active byte but 0 or 1.
  const After keptBoth = {"w", "w", "15", "w", "w", "w", "12345", "w"};
  struct Answer {
    const char* keys;
    const After& after;
  };
  const Answer answers[] = {
      {"{Esc}", unchanged},  {"1{Esc}{Esc}", unchanged},  {"{Enter}{Enter}1", keptBoth},
      {"071", zeroAndSeven}, {"{Enter}71", keptAndSeven}, {"17C", unchanged},
      {"17x", unchanged},    {"17{Esc}", waiting},        {"17{Esc}{Esc}0{Enter}1", zeroAndSeven},
  };
  for (std::size_t f = 0; f < std::size(files); ++f) {
    const File& file = files[f];
    SwitchMachine shown(file.bytes);
    ASSERT_TRUE(shown.run("TWINSET").keysExhausted) << file.name;
    EXPECT_EQ(shown.cells(15, 15, 27), file.active) << file.name;
    EXPECT_EQ(shown.cells(16, 15, 15), file.location) << file.name;
    for (const Answer& a : answers) {
      SwitchMachine m(file.bytes);
      const std::string& after = a.after[f];
      const bool written = after != "=" && after != "w";
      EXPECT_EQ(m.run("TWINSET", a.keys).keysExhausted, after == "w") << file.name << " " << a.keys;
      const std::string expected = written ? after : file.bytes.value_or("");
      EXPECT_EQ(m.readFile(kSwitchFile), expected) << file.name << " " << a.keys;
    }
  }
}

// Switch bytes of any kind: shown as they stand, and a record written only with a location 1 to
// 9 after it.
TEST(TwinSet, SwitchBytesOfAnyKind) {
  const std::string files[] = {"\xff\x1b",     "\x1b",
                               "\r\n",         std::string("1\0", 2),
                               "\x1a\x1a\x1a", std::string("\0\0\0\0\0", 5)};
  const char* scripts[] = {"{Enter}{Enter}1", "{Enter}51",    "151",
                           "{Esc}",           "{#27}{#255}1", "{Enter}{#0}"};
  for (const std::string& file : files) {
    for (const char* keys : scripts) {
      SwitchMachine m(file);
      m.run("TWINSET", keys);
      const std::string after = m.readFile(kSwitchFile);
      ASSERT_EQ(after.size(), std::max<std::size_t>(file.size(), after == file ? 0 : 2)) << keys;
      if (after != file) {
        EXPECT_TRUE(after[1] >= '1' && after[1] <= '9') << keys;
        EXPECT_EQ(after.substr(2), file.size() > 2 ? file.substr(2) : "") << keys;
      }
    }
  }
}

TEST(TwinSet, RefusedAnswersWaitAndWriteNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    const char* keys;
  };
  const Case cases[] = {
      {"active 2", "15", "2"},
      {"no location typed", "", "1{Enter}"},
      {"location 0", "15", "10"},
      {"blank location", "1 ", "1{Enter}"},
  };
  for (const Case& c : cases) {
    SwitchMachine m(c.before);
    const std::uint64_t bellsBefore = m.bells();
    ASSERT_TRUE(m.run("TWINSET", c.keys).keysExhausted) << c.name;
    EXPECT_NE(m.row(23).find("Invalido..."), std::string::npos) << c.name;
    EXPECT_GT(m.bells(), bellsBefore) << c.name;
    EXPECT_EQ(m.readFile(kSwitchFile), c.before.value_or("")) << c.name;
  }
}

TEST(TwinSet, TheStatusWordFollowsTheAnswer) {
  SwitchMachine m(std::string("05"));
  ASSERT_TRUE(m.run("TWINSET", "1").keysExhausted);
  EXPECT_EQ(m.cells(15, 15, 27), "1░ACTIVADO   ");
  EXPECT_EQ(m.cells(16, 15, 15), "5");
  EXPECT_NE(m.row(23).find(" Localización de concepto alterno.  1 A 9.  ESC=regresar. "),
            std::string::npos);
}

}  // namespace
}  // namespace costos
