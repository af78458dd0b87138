// The company name and password programs behind the administrator's gate: what they write of
// record 1 of the company configuration, and that no password ever shows.
#include <gtest/gtest.h>

#include <fstream>

#include "datafiles/company_config.h"
#include "platform/password_hash.h"
#include "platform/settings.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

constexpr std::string_view kAdmin = "Adm1n.X";
constexpr std::string_view kConfig = "C:\\POS\\TEM001.CST";

struct Admin : ScriptedMachine {
  Admin() {
    testing::installTestCompany(*this);
    std::ofstream(settingsPath(machine)) << "adminPassword=" << hashPassword(kAdmin) << "\n";
    before = readFile(kConfig);
  }
  CompanyConfig config() const { return CompanyConfig(readFile(kConfig).substr(0, 512)); }
  // The configuration as it should be: the old bytes with the given fields set.
  std::string expected(std::string_view name, std::string_view costing,
                       std::string_view budget) const {
    CompanyConfig c(before.substr(0, 512));
    if (!name.empty()) c.setCompanyName(name);
    if (!costing.empty()) c.setCostingPassword(costing);
    if (!budget.empty()) c.setBudgetPassword(budget);
    return c.bytes() + before.substr(512);
  }
  std::string before;
};

std::string keys(std::string_view rest) {
  return std::string(kAdmin) + std::string(rest);
}

TEST(PwdSetup, WritesOnlyItsFieldsOnSave) {
  struct Case {
    std::string keys;
    std::string name, costing, budget;  // empty: kept
  };
  const Case cases[] = {
      // Both passwords left empty and "1": the stored ones are written back.
      {"{Enter}{Enter}{Enter}{Enter}1{Esc}", "", "", ""},
      // A two-character password is kept followed by two blanks.
      {"{Enter}{Enter}ab{Enter}{Enter}1{Esc}", "", "ab  ", ""},
      {"{Enter}CASA NUEVA{Enter}x{Enter}{Esc}{Esc}{Esc}", "", "", ""},  // left without saving
      {"{Enter}CASA NUEVA{Enter}wxyzq{Enter}1{Esc}", "CASA NUEVA", "wxyz", "q   "},
      // Any other key at the prompt saves nothing.
      {"{Enter}CASA NUEVA{Enter}wxyzq{Enter}C{Esc}", "", "", ""},
      // Esc at the prompt goes back to the budget password and keeps the pass.
      {"{Enter}{Enter}wxyzq{Enter}{Esc}r{Enter}1{Esc}", "", "wxyz", "r   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Admin m;
    m.run("PWDSETUP", keys(c.keys));
    EXPECT_EQ(m.readFile(kConfig), m.expected(c.name, c.costing, c.budget));
  }
}

TEST(PwdSetup, ScreenShowsMarksNeverPasswords) {
  Admin m;
  auto out = m.run("PWDSETUP", keys("{Enter}{Enter}wxyzqr"));
  EXPECT_TRUE(out.keysExhausted);
  EXPECT_EQ(m.row(7).substr(3, 21), "NOMBRE DE LA EMPRESA ");
  EXPECT_EQ(m.row(8).substr(25, 4), "****");
  EXPECT_EQ(m.row(9).substr(25, 4), "**  ");
  std::string screen = m.screen();
  EXPECT_EQ(screen.find("wxyz"), std::string::npos);
  EXPECT_EQ(screen.find(testing::kTestPassword), std::string::npos);
  EXPECT_EQ(screen.find(kAdmin), std::string::npos);
}

TEST(PwdSetup, DateIsCheckedAndOnlyShown) {
  Admin m;
  auto out = m.run("PWDSETUP", keys("991301"));
  EXPECT_TRUE(out.keysExhausted);
  EXPECT_EQ(m.bells(), 1u);
  Admin ok;
  ok.run("PWDSETUP", keys("990315"));
  EXPECT_EQ(ok.row(4).substr(33, 9), "15-Mar-99");
  Admin leaves;
  EXPECT_FALSE(leaves.run("PWDSETUP", keys("{Esc}")).keysExhausted);
  EXPECT_EQ(leaves.row(2).substr(1, 17), "FIN DE PROCESO...");
  EXPECT_EQ(leaves.readFile(kConfig), leaves.before);
}

TEST(AdminPrograms, TwoWrongAdministratorPasswordsChangeNothing) {
  for (std::string_view program : {"PWDSETUP", "FIRMEDIT", "CODRESET"}) {
    SCOPED_TRACE(program);
    Admin m;
    EXPECT_FALSE(m.run(program, "adm1n.xadm1n.x{Enter}").keysExhausted);
    EXPECT_EQ(m.row(2).substr(1, 17), "FIN DE PROCESO...");
    EXPECT_EQ(m.readFile(kConfig), m.before);
  }
}

TEST(FirmEdit, SavesNameAndPasswordAtOnce) {
  struct Case {
    std::string keys;
    std::string name, costing;
  };
  const Case cases[] = {
      {"TEM001.CSTNUEVO NOMBRE{Enter}zz{Enter}{Esc}", "NUEVO NOMBRE", "zz  "},
      {"TEM001.CST{Enter}{Enter}{Esc}", "", ""},
      // Esc on the name closes the file unwritten.
      {"TEM001.CSTOTRO{Esc}{Esc}", "", ""},
      // Esc on the password goes back to the name.
      {"TEM001.CSTOTRO{Enter}{Esc}{Enter}k{Enter}{Esc}", "OTRO", "k   "},
      // Saving offers the same file name again.
      {"TEM001.CSTUNO{Enter}{Enter}{Enter}DOS{Enter}{Enter}{Esc}", "DOS", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Admin m;
    m.run("FIRMEDIT", keys(c.keys));
    EXPECT_EQ(m.readFile(kConfig), m.expected(c.name, c.costing, ""));
  }
}

TEST(FirmEdit, OpensOnlyAFileThatExists) {
  Admin m;
  EXPECT_TRUE(m.run("FIRMEDIT", keys("TEM009.CST")).keysExhausted);
  EXPECT_EQ(m.row(23).substr(1, 11), "No existe..");
  EXPECT_FALSE(std::filesystem::exists(m.host("C:\\POS\\TEM009.CST")));
  // An empty file exists.
  Admin e;
  e.writeFile("C:\\POS\\TEM009.CST", "");
  e.run("FIRMEDIT", keys("TEM009.CSTVACIA{Enter}ab{Enter}{Esc}"));
  CompanyConfig c(e.readFile("C:\\POS\\TEM009.CST"));
  EXPECT_EQ(c.companyName(), "VACIA" + std::string(30, ' '));
  EXPECT_EQ(c.costingPassword(), "ab  ");
  // Blanks only are invalid.
  Admin b;
  EXPECT_TRUE(b.run("FIRMEDIT", keys("   {Enter}")).keysExhausted);
  EXPECT_EQ(b.row(23).substr(1, 11), "Invalido...");
}

TEST(FirmEdit, OpensOnlyACompanyConfigurationByName) {
  // Files that exist but are no company configuration: their record 1 is never read or written.
  for (std::string_view name : {"INS001.CST", "CON001.CST", "CORVAL.CST", "TEM001.STK",
                                "TEM0011CST", "XTEM01.CST", "TEM01X.CSV"}) {
    SCOPED_TRACE(name);
    Admin m;
    const std::string host = "C:\\POS\\" + std::string(name);
    if (!std::filesystem::exists(m.host(host))) m.writeFile(host, std::string(512, 'x'));
    const std::string before = m.readFile(host);
    EXPECT_TRUE(m.run("FIRMEDIT", keys(std::string(name) + "OTRO{Enter}ab{Enter}")).keysExhausted);
    EXPECT_EQ(m.row(23).substr(1, 11), "No existe..");
    EXPECT_EQ(m.readFile(host), before);
  }
  // The name is matched without regard to case, as DOS matched it.
  Admin m;
  m.run("FIRMEDIT", keys("tem001.cstOTRO{Enter}{Enter}{Esc}"));
  EXPECT_EQ(m.readFile(kConfig), m.expected("OTRO", "", ""));
}

TEST(FirmEdit, PasswordShowsAsMarks) {
  Admin m;
  EXPECT_TRUE(m.run("FIRMEDIT", keys("TEM001.CST{Enter}abc")).keysExhausted);
  EXPECT_NE(m.row(13).find("CLAVE  ░░░░░░*** "), std::string::npos);
  EXPECT_EQ(m.screen().find("abc"), std::string::npos);
}

TEST(CodReset, SetsTheSystemPasswordFromOneLine) {
  struct Case {
    std::string line;
    std::string costing;
  };
  const Case cases[] = {{"", "    "}, {"abcdef", "abcd"}, {"xy", "xy  "}, {"abq{Bksp}c", "abc "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Admin m;
    EXPECT_FALSE(m.run("CODRESET", keys(c.line + "{Enter}")).keysExhausted);
    EXPECT_EQ(m.readFile(kConfig), m.expected("", c.costing, ""));
    EXPECT_NE(m.screen().find("NUEVO PASWORD "), std::string::npos);
    EXPECT_EQ(m.screen().find("abc"), std::string::npos);
  }
}

}  // namespace
}  // namespace costos

namespace costos {
namespace {

TEST(CodReset, TheGateCanBeReadOnTheScreen) {
  // The installation's colour set gives the gate's lines their colours, never black on black.
  Admin m;
  ASSERT_TRUE(m.run("CODRESET").keysExhausted);
  int shown = 0;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      std::uint8_t ch = m.machine.screen.charAt(r, c);
      if (ch == ' ' || ch == 0xDB) continue;  // a full block is a coloured cell, not text
      std::uint8_t a = m.attr(r, c);
      EXPECT_NE(a & 0x0F, (a >> 4) & 0x07) << "row " << r << " column " << c;
      ++shown;
    }
  }
  EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace costos
