// INSTALAR, the installation procedure as far as the system relies on it: the files that no
// program of the system creates but later programs read, laid out in the current directory.
//   "PSWACC.CST": 1000 access-key records, an in-use record with a blank key for every access-key
//                 number of the costing menu tree (2 for the menu itself), every other record free;
//   "PSWACE.CST": the program of each of those records, under the same number;
//   "COLORS.CST": the colour set of the second screen generation.
// A file that already holds records is left as it is, so running it again loses no key.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/color_set.h"
#include "datafiles/menu_access_key.h"
#include "outside/suite_creation.h"
#include "platform/files.h"
#include "platform/program.h"
#include "session/costnav.h"

namespace costos {

namespace {

constexpr int kAccessKeyRecords = 1000;
constexpr int kMenuAccessRecord = 2;

// White on blue titles, yellow on red for the stop-printing hint inside the red message box,
// black on grey and yellow on blue input cells, white on red messages, black on cyan: every text
// stands on a background of another colour.
constexpr std::string_view kColorSet = "150114040007140115040003";

// The menu code of the description by the first item of the path.
std::string_view menuCode(std::string_view path) {
  switch (path.empty() ? ' ' : path.front()) {
    case '1':
      return "ALT";
    case '2':
      return "CON";
    case '3':
      return "REP";
    default:
      return "MAN";
  }
}

// "3) Superbásicos" -> "Superbásicos".
std::string_view itemTitle(std::string_view text) {
  const std::size_t cut = text.find(") ");
  return cut == std::string_view::npos ? text : text.substr(cut + 2);
}

// The path items two paths share: "2.1.1" and "2.1.3" share "2.1".
std::string_view commonPath(std::string_view a, std::string_view b) {
  std::size_t end = 0;
  for (std::size_t i = 0; i <= a.size() && i <= b.size(); ++i) {
    const bool aEnds = i == a.size() || a[i] == '.';
    const bool bEnds = i == b.size() || b[i] == '.';
    if (aEnds && bEnds) end = i;
    if (i == a.size() || i == b.size() || a[i] != b[i]) break;
  }
  return a.substr(0, end);
}

struct OptionRecord {
  std::string option;
  std::string description;
  std::string program;
};

std::string description(std::string_view code, std::string_view title) {
  return "CST " + std::string(code) + " " + leftText(dosText(title), 22);
}

// One record per access-key number of the tree. Programs that share a number (the queries of
// one sub-menu, the preparation-text editors) share one record, described by the sub-menu that
// holds them all and named after the first of them.
std::map<int, OptionRecord> optionRecords() {
  std::map<int, std::vector<const CostingMenuEntry*>> leaves;
  const auto tree = costingMenuTree();
  for (const CostingMenuEntry& entry : tree) {
    if (entry.accessRecord > 0) leaves[entry.accessRecord].push_back(&entry);
  }
  std::map<int, OptionRecord> records;
  records[kMenuAccessRecord] = {"1", description("   ", "Menú Principal"), "COSTNAV"};
  for (const auto& [number, entries] : leaves) {
    std::string_view path = entries.front()->path;
    for (const CostingMenuEntry* entry : entries) path = commonPath(path, entry->path);
    std::string_view title = itemTitle(entries.front()->text);
    for (const CostingMenuEntry& entry : tree) {
      if (entry.path == path) title = itemTitle(entry.text);
    }
    records[number] = {std::string(path), description(menuCode(path), title),
                       std::string(entries.front()->program)};
  }
  return records;
}

bool holdsRecords(Program& p, int number, std::string_view name, int recordLength) {
  if (!fileExists(p, name)) return false;
  openRandom(p, number, name, recordLength);
  const bool held = recordCount(p, number) > 0;
  closeFile(p, number);
  return held;
}

void writeAccessKeys(Program& p) {
  const std::map<int, OptionRecord> records = optionRecords();
  openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile,
             static_cast<int>(MenuAccessKey::kLength));
  for (int number = 1; number <= kAccessKeyRecords; ++number) {
    MenuAccessKey key;
    const auto found = records.find(number);
    if (found == records.end()) {
      key.setKeyStatus(kStatusFree);
    } else {
      key.setKeyStatus(kStatusInUse);
      key.setMenuOption(found->second.option);
      key.setOptionDescription(found->second.description);
    }
    putRecord(p, kMenuAccessKeyFileNumber, number, key.bytes());
  }
  closeFile(p, kMenuAccessKeyFileNumber);
}

void writeMenuPrograms(Program& p) {
  const std::map<int, OptionRecord> records = optionRecords();
  openRandom(p, kMenuProgramFileNumber, kMenuProgramFile, static_cast<int>(MenuProgram::kLength));
  for (int number = 1; number <= kAccessKeyRecords; ++number) {
    MenuProgram program;
    if (const auto found = records.find(number); found != records.end()) {
      program.setOptionProgram(found->second.program);
    }
    putRecord(p, kMenuProgramFileNumber, number, program.bytes());
  }
  closeFile(p, kMenuProgramFileNumber);
}

void writeColorSet(Program& p) {
  openRandom(p, kColorSetFileNumber, kColorSetFile, ColorSet::kLength);
  putRecord(p, kColorSetFileNumber, 1, padRight(kColorSet, ColorSet::kLength));
  closeFile(p, kColorSetFileNumber);
}

}  // namespace

void runInstalar(Program& p) {
  if (!holdsRecords(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile,
                    static_cast<int>(MenuAccessKey::kLength))) {
    writeAccessKeys(p);
  }
  if (!holdsRecords(p, kMenuProgramFileNumber, kMenuProgramFile,
                    static_cast<int>(MenuProgram::kLength))) {
    writeMenuPrograms(p);
  }
  if (!holdsRecords(p, kColorSetFileNumber, kColorSetFile, ColorSet::kLength)) writeColorSet(p);
}

}  // namespace costos
