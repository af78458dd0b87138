#pragma once
// The finder of menu options by name: part of an option's description typed in a host's field,
// the options in use that hold it in the option index 050 on drive C:, sorted by their first three
// characters and then by the menu option, and a 14-line list to choose one from. It runs inside
// its host and hands the choice back, instead of ending.
//
//   MenuOptionSearch s{records, 4, 27, frame.ingredientFile, showHelpLine24};
//   MenuOptionChoice choice = findMenuOption(p, kit, s);  // the access-key file open as #41
//   if (choice.status == 1) open(choice.recordNumber);
//
// OPTFIND is the finder delivered as a program of its own: its own host over PSWACC.CST, with
// the field at row 4, column 27 and the help on row 24; its choice goes to nobody.
#include <string>
#include <string_view>

#include "platform/sortkit.h"

namespace costos {

struct Program;
struct ScreenKit;

// What the host hands over: the access-key records to scan of its open file #41, where the
// search field stands, the ingredient file name that names the index, and how it shows help.
struct MenuOptionSearch {
  long records = 0;
  int row = 1;
  int column = 1;
  std::string ingredientFileName;
  void (*showHelp)(Program& p, ScreenKit& kit) = nullptr;
  SortKitRoutine sort = nullptr;  // none: the sort kit
};

struct MenuOptionChoice {
  int status = 0;        // 1 an option was chosen
  int recordNumber = 0;  // its record in the access-key file, with status 1
};

// The whole finder; the screen comes back as it was. A failed sort ends the host program.
MenuOptionChoice findMenuOption(Program& p, ScreenKit& kit, const MenuOptionSearch& search);

void runOptFind(Program& p);

}  // namespace costos
