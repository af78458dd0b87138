#include "common/password_gate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "basic/text.h"
#include "common/screen_checks2_test.h"
#include "platform/files.h"
#include "platform/password_hash.h"
#include "platform/settings.h"
#include "platform/signals.h"

namespace costos {
namespace {

using testing::Kit2Fixture;

// Every byte of every file of the machine folder, to look for a password in the clear.
std::string everyFileOf(const std::filesystem::path& root) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    all += s.str();
  }
  return all;
}

enum class Outcome { passed, ended, waiting };

struct Gate : Kit2Fixture {
  void setPassword(InstallationPassword which, std::string_view password) {
    writeSetting(p, settingName(which), hashPassword(password));
  }
  Outcome run(InstallationPassword which, std::string_view keys) {
    try {
      bool waiting = typing(keys, [&] {
        if (which == InstallationPassword::admin) {
          askAdminPassword(p, kit);
        } else {
          askManagerPassword(p, kit);
        }
      });
      return waiting ? Outcome::waiting : Outcome::passed;
    } catch (const ProgramEnd&) {
      return Outcome::ended;
    }
  }
  std::string row(int r) const { return rowText(screen(), r); }
};

struct GateFixture : Gate, ::testing::Test {};

TEST_F(GateFixture, AdminGateScreen) {
  setPassword(InstallationPassword::admin, "SECRETO");
  EXPECT_EQ(run(InstallationPassword::admin, ""), Outcome::waiting);
  EXPECT_EQ(row(2).substr(0, 26), " CLAVE CONFIDENCIAL    █");
  EXPECT_EQ(row(23).substr(1, 62),
            " Indique su clave confidencial de acceso al sistema de costos.");
  EXPECT_EQ(screen().attrAt(2, 2), attributeOf(14, 4));
  EXPECT_EQ(screen().attrAt(2, 24), attributeOf(7, 7));
  EXPECT_EQ(testing::cellColours2(screen(), 23, 2, 79), std::string(78, '5'));
  EXPECT_EQ(screen().cursor.row, 2);
  EXPECT_EQ(screen().cursor.col, 24);
}

TEST_F(GateFixture, ManagerGateScreen) {
  setPassword(InstallationPassword::manager, "GERENTE");
  EXPECT_EQ(run(InstallationPassword::manager, ""), Outcome::waiting);
  EXPECT_EQ(row(2).substr(0, 26), " CLAVE DEL SISTEMA     █");
  EXPECT_EQ(row(23).substr(1, 46), " Indique su clave gerencial para crear claves.");
  EXPECT_EQ(screen().attrAt(2, 24), attributeOf(4, 4));
}

TEST_F(GateFixture, RightWrongOnceAndWrongTwice) {
  struct Case {
    InstallationPassword which;
    std::string keys;
    Outcome outcome;
    std::uint64_t bells;
    bool refusedShown;
  };
  // Enter and an extended key count as characters; the password is never echoed.
  const std::string adminKeys = "AB{Enter}{F1}x ";
  const Case cases[] = {
      {InstallationPassword::admin, adminKeys, Outcome::passed, 0, false},
      {InstallationPassword::admin, "ab{Enter}{F1}x " + adminKeys, Outcome::passed, 1, true},
      {InstallationPassword::admin, "1234567abcdefg", Outcome::ended, 2, false},
      {InstallationPassword::admin, "AB{Enter}{F1}x", Outcome::waiting, 0, false},
      {InstallationPassword::manager, "GERENTE", Outcome::passed, 0, false},
      {InstallationPassword::manager,
       "gerente"
       "GERENTE",
       Outcome::passed, 1, true},
      {InstallationPassword::manager, "gerenteGERENTx", Outcome::ended, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Gate f;
    f.setPassword(InstallationPassword::admin, std::string("AB\r\0;x ", 7));
    f.setPassword(InstallationPassword::manager, "GERENTE");
    openRandom(f.p, 5, "OPEN.CST", 10);
    EXPECT_EQ(f.run(c.which, c.keys), c.outcome);
    EXPECT_EQ(f.screen().bells, c.bells);
    EXPECT_EQ(f.row(2).find("CLAVE INVALIDA   ") != std::string::npos, c.refusedShown);
    EXPECT_EQ(f.p.files.empty(), c.outcome == Outcome::ended);
    if (c.outcome == Outcome::ended && c.which == InstallationPassword::admin) {
      EXPECT_EQ(f.row(2).substr(0, 18), " FIN DE PROCESO...");
      EXPECT_EQ(f.screen().attrAt(2, 2), attributeOf(14, 4));
      EXPECT_EQ(f.row(1), std::string(80, ' '));
    }
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(f.row(r).find("AB"), std::string::npos);
  }
}

TEST_F(GateFixture, AFirstTimeChoiceIsTypedTwiceAndKeptOnlyAsAHash) {
  for (InstallationPassword which : {InstallationPassword::admin, InstallationPassword::manager}) {
    Gate f;
    // The two first tries differ: the user is told and asked again.
    EXPECT_EQ(f.run(which, "Nueva12Nueva13"), Outcome::waiting);
    EXPECT_EQ(f.row(23).substr(1, 27), "Las claves no coinciden... ");
    EXPECT_FALSE(readSetting(f.p, settingName(which)));
    Gate g;
    EXPECT_EQ(g.run(which, "Nueva12Nueva13{Enter}Nueva12Nueva12"), Outcome::passed);
    EXPECT_EQ(g.screen().bells, 1u);  // the one of the mismatch message
    std::optional<std::string> stored = readSetting(g.p, settingName(which));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->starts_with("$y$"));
    EXPECT_TRUE(passwordMatches("Nueva12", *stored));
    std::string disk = everyFileOf(g.folder.path());
    EXPECT_EQ(disk.find("Nueva12"), std::string::npos);
    EXPECT_EQ(disk.find("4e75657661"), std::string::npos);
    // The next program's gate asks for it.
    EXPECT_EQ(g.run(which, "Nueva12"), Outcome::passed);
    EXPECT_EQ(g.run(which, "Nueva13"), Outcome::waiting);
  }
}

TEST_F(GateFixture, TheChoiceShowsItsOwnHelpInTheGatesPlace) {
  EXPECT_EQ(run(InstallationPassword::admin, "abcdefg"), Outcome::waiting);
  EXPECT_EQ(row(23).substr(1, 34), " Repita la clave para confirmarla.");
  EXPECT_EQ(row(2).substr(0, 26), " CLAVE CONFIDENCIAL    █");
  Gate f;
  EXPECT_EQ(f.run(InstallationPassword::manager, ""), Outcome::waiting);
  EXPECT_EQ(f.row(23).substr(1, 55), " Elija su clave gerencial para crear claves (7 teclas).");
}

}  // namespace
}  // namespace costos
