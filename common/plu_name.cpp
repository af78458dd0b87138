#include "common/plu_name.h"

#include "basic/text.h"
#include "common/pos_item_reader.h"
#include "platform/files.h"
#include "platform/program.h"

namespace costos {

std::string lookUpPluName(Program& p, std::string_view pluText, int& fileMissingFlag) {
  const std::string blank(kPluNameLength, ' ');
  if (fileMissingFlag == 1) return blank;
  openPosItemText(p);
  // The handler went on without the file: missing (the flag is set), or any other error it chose
  // to pass over.
  if (fileMissingFlag == 1 || !p.files.find(kPosItemTextFileNumber)) return blank;
  std::string name = blank;
  if (isSaleItemPlu(pluText)) {
    while (auto item = readPosItem(p)) {
      if (item->code() != pluText) continue;
      name = item->name() == blank ? padRight(item->shortName(), kPluNameLength) : item->name();
      break;
    }
  }
  closeFile(p, kPosItemTextFileNumber);
  return name;
}

}  // namespace costos
