#include <string>

#include "basic/number_format.h"
#include "common/boxes.h"
#include "common/handover.h"
#include "common/program_frame.h"
#include "datafiles/data_file_names.h"
#include "datafiles/inventory_config_record.h"
#include "lookup/popups.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kConfigFileNumber = 8;
constexpr int kExchangeFileNumber = 9;
constexpr int kIvaTables = 3;

InventoryConfigRecord readInventoryConfig(Program& p, const CostingFrame& frame) {
  const std::string name =
      inventoryFileName(frame.ingredientFile, inventory_kind::kInventoryConfig);
  openRandom(p, kConfigFileNumber, name, InventoryConfigRecord::kLength);
  InventoryConfigRecord config(getRecord(p, kConfigFileNumber, 1));
  closeFile(p, kConfigFileNumber);
  return config;
}

}  // namespace

// The box has its corner at the caller's position, wherever that is; what falls off the screen
// is not drawn.
void runIvaPop(Program& p) {
  ScreenKit kit;
  kit.messageLine = MessageLine::row24;
  CostingFrame frame;
  p.onError = handleRuntimeError24(kit);
  openDataFiles(p, frame, kit);
  const InventoryConfigRecord config = readInventoryConfig(p, frame);
  const PickExchange at =
      readPickExchange(p, kExchangeFileNumber, pickExchangeFileName(frame.ingredientFile));
  const int r = at.row();
  const int c = at.column();

  drawRaisedBox(p, {r, c, 6, 11});
  drawSunkenBox(p, {r + 2, c + 1, 3, 9});
  setColor(p, 15, 7);
  printAt(p, r + 1, c + 2, "#   Iva ");
  for (int table = 1; table <= kIvaTables; ++table) {
    const std::string mask = std::to_string(table) + " ###.##%";
    printAt(p, r + 2 + table, c + 2, printUsingCell(mask, {config.ivaRate(table)}));
  }
  setColor(p, 0, 7);
  closeAllFiles(p);
}

}  // namespace costos
