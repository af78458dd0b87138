#pragma once
// How the suite menu and the costing entry open a session: the logo and the rights notice, the
// company found through the file-name table, the system password and the working date; or, when
// the suite is handing control from one of its programs to the next, the same company values and
// the working date of the last login without a question.
//
//   Session s;
//   if (loginIsDue(p, readSessionFlag(p))) {
//     startNewSession(p, kit, LoginProgram::suiteMenu, s);  // ends the program when refused
//   } else {
//     resumeSession(p, LoginProgram::suiteMenu, s);
//   }
#include <string>
#include <string_view>

#include "common/screen_kit.h"
#include "datafiles/company_config.h"
#include "datafiles/file_name_table.h"
#include "datafiles/session_params.h"

namespace costos {

struct Program;

// The two programs log in the same way but for their help text, whether the date is kept for the
// programs after them, and whether the PLU IVA is taken.
enum class LoginProgram { suiteMenu, costingEntry };

// The file-name table is open under this number from its reading until the login or the
// resumption ends.

// The values the login leaves in the program, in the form the costing entry writes them.
struct Session {
  SessionValues values;
  std::string date;  // "aammdd"
};

// The screen values of a program that logs in: the filtering editor, help on row 24.
ScreenKit loginScreenKit();

// A login is due unless the flag says a session is open, the program was reached by RUN from
// another program of the same run, and a password was accepted earlier in that run. A program
// started afresh from the command line asks, whatever the flag holds: a killed session, a flag
// edited by hand or a costing menu started by hand opens nothing.
bool loginIsDue(const Program& p, std::string_view flag);

// The raised box over rows 1-23, rows 24-25 blank in 15 on 7, the cursor at (23, 2).
void drawSplashFrame(Program& p);
void showLogoScreen(Program& p);
void showRightsScreen(Program& p);
// Up to 5000 polls for Enter (other keys are ignored), then one bell.
void waitForEnter(Program& p);

// Record 1 of "CORVAL.CST", left open as file 6.
FileNameTable readFileNameTable(Program& p);
// Opens the six data files under their fixed numbers and takes the company's values from record
// 1 of its configuration, which it gives back.
CompanyConfig loadCompany(Program& p, const FileNameTable& table, LoginProgram program,
                          Session& session);
// Two tries at the four characters of the costing password; the second failure closes all files
// and ends the program.
void askPassword(Program& p, ScreenKit& kit, LoginProgram program, std::string_view companyName,
                 std::string_view password);
// "aammdd", Enter for the computer's date; Esc or Up closes all files and ends the program.
std::string askWorkingDate(Program& p, ScreenKit& kit);

// The company, the password and the date; the suite menu keeps the date in "FECHVRO.CST".
void openNewSession(Program& p, ScreenKit& kit, LoginProgram program, const FileNameTable& table,
                    Session& session);
// The logo, the rights notice and the login, with the suite menu's two programs after the logo.
void startNewSession(Program& p, ScreenKit& kit, LoginProgram program, Session& session);
// The company as the login takes it, and the working date of "FECHVRO.CST".
void resumeSession(Program& p, LoginProgram program, Session& session);

}  // namespace costos
