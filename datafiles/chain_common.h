#pragma once
// The record CHAIN hands from one program to the next (Program::chainCommon), as BASIC's COMMON
// block did: the older generation's LegacyContext and the printer width. A program that chains
// fills it and calls handChainCommon; the program chained to calls receiveChainCommon first.
//
//   ChainCommon common = receiveChainCommon(p);  // sets the printer width it was handed
//   ... common.legacy.companyName ...
//   handChainCommon(p, common);                  // with this program's printer width
//   chain(p, "OLDMAIN");
//
// A program started by hand (no caller, no record) or handed a short record reads blanks and
// zeros: empty texts, company record 0, no capacities, every terminal setting 0, and no printer
// width (the program keeps DOS's default).
//
// Bytes (1-based; a text is an int16 count followed by its characters, so a name of blanks
// or a year of four digits comes back exactly as it was handed):
//
//   1   2 companyRecord        int16   156  24 capacities        CapacityTable
//   3  72 fileNames            table   180  22 referenceName     count + 20
//  75  37 companyName     count + 35   202 104 settings          TerminalSettings record
// 112   8 workingDate     count + 6    306   2 printerWidth      int16, 0 = none handed
// 120  12 day             count + 10
// 132  12 month           count + 10
// 144  12 year            count + 10
//
// and the values of the cost propagation routine (COSTPROP):
//
// 308   7 oldNumber          text        720  48 the six results   doubles, in the order below
// 315   7 newNumber          text        768   2 anyCosted         int16
// 322   8 recipeRecord       double      770   2 oldNumberMet      int16
// 330 378 recipeFields       as stored   772  10 caller            count + 8
// 708  12 vat, tool use, indirect %      782  42 colorSet          count + 40
//                            singles     824 201 free for what later older programs hand on
#include <string>
#include <string_view>

#include "datafiles/capacity_table.h"
#include "datafiles/file_name_table.h"
#include "datafiles/terminal_settings.h"

namespace costos {

struct Program;

// What the older entry program gathers and every older program after it uses.
struct LegacyContext {
  int companyRecord = 0;      // the FileNameTable record of the chosen company (1..N)
  FileNameTable fileNames;    // its six names, in the table's order INS, BAS, CON, PRE, TEM, SPB
  std::string companyName;    // CompanyConfig bytes 1-35 without trailing blanks (35 blanks stay)
  std::string workingDate;    // "aammdd" as typed
  std::string day;            // characters 5-6 of the date
  std::string month;          // its three-letter month name
  std::string year;           // characters 1-2
  CapacityTable capacities;   // CompanyConfig bytes 36-59
  std::string referenceName;  // up to 20 characters typed at the login
  TerminalSettings settings;  // "CRVCRT.GRL" as read
};

// What the cost propagation routine is handed and what it leaves for its caller.
struct CostPropagationValues {
  std::string oldNumber;  // every visited slot holding it receives the new number
  std::string newNumber;
  long recipeRecord = 0;  // where the recipe is written back (file #4)
  // Bytes 201-578 of the recipe as stored: the sale unit, the three lists, the waste and the
  // supervision percentages. The lists come back as the routine changed them.
  std::string recipeFields;
  float vatPct = 0;       // IVA on raw material
  float toolUsePct = 0;   // UH on labour
  float indirectPct = 0;  // IDD on the direct cost
  double rawMaterialTotal = 0;
  double labourTotal = 0;
  double equipmentTotal = 0;
  double directCost = 0;
  double overheadAmount = 0;
  double unitCost = 0;
  int anyCosted = 0;     // 1 when some line had a quantity
  int oldNumberMet = 0;  // 1 when some visited slot held the old number
  std::string caller;    // chained to with the results; blank: the routine's program ends
};

struct ChainCommon {
  static constexpr int kLength = 1024;
  static constexpr int kRecipeFieldsLength = 378;
  LegacyContext legacy;
  int printerWidth = 0;  // the width the chaining program printed at; 0 = none handed
  CostPropagationValues propagation;
  std::string colorSet;  // the installation's colour set as the caller read it
};

std::string encodeChainCommon(const ChainCommon& common);
ChainCommon decodeChainCommon(std::string_view bytes);

// The record this program was handed (blanks and zeros when none); a printer width in it becomes
// the program's own, as DOS kept WIDTH "LPT1:" across CHAIN.
ChainCommon receiveChainCommon(Program& p);
// Puts the record into the program's context for the CHAIN that follows, with the program's
// current printer width.
void handChainCommon(Program& p, ChainCommon common);

}  // namespace costos
