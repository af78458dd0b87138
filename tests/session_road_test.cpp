// The road of a working session through the scripted console: the suite menu, the costing entry,
// the costing menu and back, with the session flag noted by the programs started on the way; and
// the flag that a start from the command line does not believe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/screen_checks_test.h"
#include "platform/clock.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing::kLoginKeys;
using ::testing::Not;
using testing::ScriptedMachine;
using testing::sessionFlagOf;
using testing::spyLog;

// Everything real from the suite menu to the costing menu, but the programs around them, which
// note the flag they find. F7 of the costing menu starts COSTPARM.
struct RoadMachine {
  RoadMachine()
      : m(testing::tableWithSpies({"INVCHECK", "ONCERUN", "TILLTEXT", "POSBATCH", "YEARNOTE",
                                   "BKUPWARN", "FAREWELL", "COSTPARM"})) {
    testing::installTestCompany(m);
    setClock(m.machine, "03-15-2026", "10:30:00");
  }
  const Screen& screen() const { return m.machine.screen; }
  ScriptedMachine m;
};

TEST(SessionRoad, SuiteMenuToCostingMenuAndBack) {
  const std::string toCostingMenu = std::string(kLoginKeys) + "1";

  // In the costing menu: the entry has written the session and the flag is down.
  RoadMachine inCosting;
  inCosting.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
  ASSERT_TRUE(inCosting.m.run("MAINMENU", toCostingMenu).keysExhausted);
  EXPECT_EQ(cellText(inCosting.screen(), 2, 32, 48), "SISTEMA DE COSTOS") << inCosting.m.screen();
  EXPECT_EQ(cellText(inCosting.screen(), 3, 3, 16), "Menú Principal");
  EXPECT_EQ(cellText(inCosting.screen(), 2, 3, 13), "15-Mar-2026");
  EXPECT_EQ(sessionFlagOf(inCosting.m), "0");
  EXPECT_THAT(spyLog(inCosting.m),
              ElementsAre("INVCHECK 0", "ONCERUN 0", "TILLTEXT 1", "POSBATCH 1"));

  // A costing program runs with the flag down; leaving the costing menu brings the suite menu
  // back with no question.
  RoadMachine back;
  back.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
  ASSERT_TRUE(back.m.run("MAINMENU", toCostingMenu + "{F7}{F8}").keysExhausted);
  EXPECT_EQ(cellText(back.screen(), 2, 30, 50), "SISTEMAS DE OPERACION") << back.m.screen();
  EXPECT_EQ(cellText(back.screen(), 3, 3, 16), "Menú principal");
  EXPECT_EQ(sessionFlagOf(back.m), "1");
  EXPECT_THAT(spyLog(back.m), ElementsAre("INVCHECK 0", "ONCERUN 0", "TILLTEXT 1", "POSBATCH 1",
                                          "COSTPARM 0", "BKUPWARN 1"));

  // The whole road, out of the suite: the session is closed.
  RoadMachine whole;
  whole.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
  auto outcome = whole.m.run("MAINMENU", toCostingMenu + "{F7}{F8}{F8}");
  EXPECT_FALSE(outcome.keysExhausted) << whole.m.screen();
  EXPECT_EQ(sessionFlagOf(whole.m), "0");
  EXPECT_THAT(spyLog(whole.m), ElementsAre("INVCHECK 0", "ONCERUN 0", "TILLTEXT 1", "POSBATCH 1",
                                           "COSTPARM 0", "BKUPWARN 1", "BKUPWARN 0", "FAREWELL 0"));

  // And a second time round the same day, the costing entry again, the suite menu again.
  RoadMachine twice;
  twice.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
  outcome = twice.m.run("MAINMENU", toCostingMenu + "{Esc}1{Esc}{Esc}");
  EXPECT_FALSE(outcome.keysExhausted) << twice.m.screen();
  EXPECT_THAT(spyLog(twice.m),
              ElementsAre("INVCHECK 0", "ONCERUN 0", "TILLTEXT 1", "POSBATCH 1", "BKUPWARN 1",
                          "TILLTEXT 1", "POSBATCH 1", "BKUPWARN 1", "BKUPWARN 0", "FAREWELL 0"));
  EXPECT_EQ(sessionFlagOf(twice.m), "0");
}

TEST(SessionRoad, AStartFromTheCommandLineAlwaysAsksThePassword) {
  struct Case {
    const char* program;
    const char* flag;  // what "SISTEMA.CST" holds; nullptr: no file
  };
  const Case cases[] = {
      {"MAINMENU", "1"}, {"MAINMENU", "0"}, {"MAINMENU", "X"}, {"MAINMENU", nullptr},
      {"COSTSYS", "1"},  {"COSTSYS", "0"},  {"COSTSYS", " "},  {"COSTSYS", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " with the flag " + (c.flag ? c.flag : "missing"));
    RoadMachine r;
    if (c.flag) r.m.writeFile("C:\\POS\\SISTEMA.CST", c.flag);
    ASSERT_TRUE(r.m.run(c.program, "{Enter}{Enter}").keysExhausted);
    EXPECT_EQ(cellText(r.screen(), 3, 2, 18), "Clave del sistema") << r.m.screen();
    // The flag is kept as the session files keep it: a login does not write it.
    EXPECT_EQ(sessionFlagOf(r.m), c.flag ? c.flag : "");
    EXPECT_FALSE(std::filesystem::exists(r.m.host("C:\\POS\\ARCCST.CST")));
  }
}

TEST(SessionRoad, TheCostingMenuStartedByHandOpensNoSessionOnItsWayOut) {
  // A whole session leaves the company's session parameters behind; a later run that starts the
  // costing menu by hand and leaves it reaches the suite menu by RUN with the flag up, and still
  // has to give the password.
  RoadMachine r;
  r.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
  ASSERT_FALSE(r.m.run("MAINMENU", std::string(kLoginKeys) + "1{F8}{F8}").keysExhausted);
  r.m.machine.loginAccepted = false;  // the next run of costos
  ASSERT_TRUE(r.m.run("\\COSTSYS2\\COSTNAV", "{F8}{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(cellText(r.screen(), 3, 2, 18), "Clave del sistema") << r.m.screen();
}

TEST(SessionRoad, AStaleFlagOpensNoSessionButAWrongPasswordKeepsIt) {
  // A session killed while the costing menu ran left the flag up; the next start asks, and a
  // failed login leaves the flag to the next start, which asks again.
  RoadMachine r;
  r.m.writeFile("C:\\POS\\SISTEMA.CST", "1");
  EXPECT_FALSE(r.m.run("MAINMENU", "{Enter}{Enter}XXXXYYYY").keysExhausted);
  EXPECT_EQ(sessionFlagOf(r.m), "1");
  ASSERT_TRUE(r.m.run("COSTSYS", "{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(cellText(r.screen(), 3, 2, 18), "Clave del sistema");
}

// A costing program started by hand (costos NAME) first passes the costing entry's login,
// whatever session files an earlier run left behind; then it runs as the costing menu would have
// started it.
TEST(SessionRoad, ACostingProgramStartedByHandPassesTheLoginFirst) {
  for (const char* program : {"COSTNAV", "RCPEDIT", "UNITCOST", "VOLCHG", "CSVRCP", "POSPRICE"}) {
    SCOPED_TRACE(program);
    const std::string ran = std::string(program) + " 0";
    auto machine = [&] {
      auto r = std::make_unique<ScriptedMachine>(testing::tableWithSpies(
          {"INVCHECK", "ONCERUN", "TILLTEXT", "POSBATCH", "YEARNOTE", program}));
      testing::installTestCompany(*r);
      setClock(r->machine, "03-15-2026", "10:30:00");
      // A whole session of an earlier run left its parameters and the flag up.
      r->run("MAINMENU", std::string(kLoginKeys) + "1");
      r->machine.loginAccepted = false;
      r->writeFile("C:\\POS\\SISTEMA.CST", "1");
      std::filesystem::remove(r->host("C:\\POS\\SPY.LOG"));
      return r;
    };

    auto asked = machine();
    ASSERT_TRUE(asked->runByHand(program, "{Enter}{Enter}").keysExhausted);
    EXPECT_EQ(cellText(asked->machine.screen, 3, 2, 18), "Clave del sistema");
    EXPECT_THAT(spyLog(*asked), Not(Contains(ran)));

    auto refused = machine();
    EXPECT_FALSE(refused->runByHand(program, "{Enter}{Enter}XXXXYYYY").keysExhausted);
    EXPECT_EQ(cellText(refused->machine.screen, 3, 63, 76), "Clave inválida");
    EXPECT_THAT(spyLog(*refused), Not(Contains(ran)));

    auto accepted = machine();
    accepted->runByHand(program, kLoginKeys);
    EXPECT_THAT(spyLog(*accepted), ElementsAre("TILLTEXT 1", "POSBATCH 1", "YEARNOTE 1", ran));
    EXPECT_EQ(sessionFlagOf(*accepted), "0");
  }
}

TEST(SessionRoad, AReportStartedByHandOnAFolderWithNoSessionOpensAfterTheLogin) {
  // No earlier session: without the login the report would open files of blank names.
  RoadMachine r;
  ASSERT_TRUE(r.m.runByHand("UNITCOST", kLoginKeys).keysExhausted);
  EXPECT_EQ(r.m.screen().find("Error en los datos"), std::string::npos) << r.m.screen();
  EXPECT_NE(r.m.screen().find("RESTAURANTE LA PRUEBA"), std::string::npos) << r.m.screen();
  EXPECT_NE(r.m.readFile("C:\\POS\\ARCCST.CST").find("RESTAURANTE LA PRUEBA"), std::string::npos);
}

TEST(SessionRoad, WhatStartsWithoutTheCostingLogin) {
  const ProgramTable table = systemPrograms();
  const std::pair<std::string_view, bool> cases[] = {
      // The suite, the costing entry, the installation and the gated administration programs.
      {"MAINMENU", false},
      {"COSTSYS", false},
      {"INSTALAR", false},
      {"SITEPARM", false},
      {"NEWBASE", false},
      {"DBMAKE", false},
      {"DBMAKE5K", false},
      {"STEPINIT", false},
      {"ACCKEYS", false},
      {"PWDSETUP", false},
      {"FIRMEDIT", false},
      {"CODRESET", false},
      // The sibling systems' stand-ins.
      {"STOCKAUX", false},
      {"TILLSYS", false},
      {"TILLTEXT", false},
      {"STKSYS", false},
      // Everything that reads the company's costs and prices.
      {"COSTNAV", true},
      {"RCPEDIT", true},
      {"INGEDIT", true},
      {"UNITCOST", true},
      {"DIRCOST", true},
      {"VOLCHG", true},
      {"CSVRCP", true},
      {"POSPRICE", true},
      {"EXPINGR", true},
      {"COSTPARM", true},
      {"PICKREC", true},
      {"BASANLYT", true},
  };
  for (auto [name, afterLogin] : cases) {
    EXPECT_EQ(startsAfterLogin(table, name), afterLogin) << name;
  }
}

}  // namespace
}  // namespace costos
