#include "datafiles/backup_stamp.h"

#include "basic/text.h"

namespace costos {

std::string backupStampFileName(std::string_view ingredientFileName) {
  return "FECHA" + padRight(midText(ingredientFileName, 9, 4), 4);
}

}  // namespace costos
