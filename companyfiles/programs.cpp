/*
 * Ties the program names of the costing directory to the functions that run them. One call fills
 * the caller's table; nothing is started here. Names, not functions, are the keys, so one function
 * can stand under two names.
 */
#include "companyfiles/programs.h"

#include "companyfiles/capusage.h"
#include "companyfiles/costparm.h"
#include "companyfiles/dbmake.h"
#include "companyfiles/enlargers.h"
#include "companyfiles/newbase.h"
#include "companyfiles/record_utilities.h"

namespace costos {

void registerDataFilePrograms(ProgramTable& table) {
  // The generators and NEWBASE pass UserStart::asIs; the other entries take the default of add.
  table.add("DBMAKE", runDbMake, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("DBMAKE5K", runDbMake5K, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("DBMAKE5C", runDbMake5C, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("DBMAKEP", runDbMakeP, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("CHKPARM", runChkParm, {"\\COSTSYS2"});
  // NEWBASE starts "\COSTSYS2\DBMAKE" by that text, so DBMAKE's name and directory above have to
  // stay in step with its list.
  table.add("NEWBASE", runNewBase, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("CAPUSAGE", runCapUsage, {"\\COSTSYS2"});
  table.add("COSTPARM", runCostParm, {"\\COSTSYS2"});
  table.add("EXPINGR", runExpIngr, {"\\COSTSYS2"});
  table.add("EXPINGR2", runExpIngr2, {"\\COSTSYS2"});
  table.add("EXPRECIP", runExpRecip, {"\\COSTSYS2"});
  table.add("EXPRECI2", runExpReci2, {"\\COSTSYS2"});
  table.add("EXPBASE", runExpBase, {"\\COSTSYS2"});
  table.add("EXPBASE2", runExpBase2, {"\\COSTSYS2"});
  table.add("EXPSUPER", runExpSuper, {"\\COSTSYS2"});
  table.add("EXPSUPE2", runExpSupe2, {"\\COSTSYS2"});
  // The programmer utilities, run by hand in the directory of the file-name table.
  table.add("RECDEL", runRecDel, {"\\COSTSYS2"});
  table.add("RCLEAN", runRClean, {"\\COSTSYS2"});
  table.add("RCODGEN", runRCodGen, {"\\COSTSYS2"});
  // Shares runRCodGen with RCODGEN, as RCPLIST2 shares runRcpList, so a change to either function
  // shows under both names.
  table.add("RCODGEN2", runRCodGen, {"\\COSTSYS2"});
  table.add("RCPSHOW", runRcpShow, {"\\COSTSYS2"});
  table.add("RCPLIST", runRcpList, {"\\COSTSYS2"});
  table.add("RCPLIST2", runRcpList, {"\\COSTSYS2"});
  table.add("INSLIST", runInsList, {"\\COSTSYS2"});
}

}  // namespace costos
