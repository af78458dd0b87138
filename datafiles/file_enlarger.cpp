#include "datafiles/file_enlarger.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/catalogue_slots.h"
#include "datafiles/record.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/signals.h"

namespace costos {

namespace {

constexpr int kNewCatalogueNumber = 21;
// Companion i: old file 22 + 2i, new file 23 + 2i.
constexpr int kFirstCompanionNumber = 22;
constexpr int kPlanNumber = 60;
constexpr int kCapacityFileNumber = 61;
constexpr std::string_view kPlanDraftFile = "C:\\POS\\AMPLIAR.TMP";
// The temporary files a run is about to write, one full DOS name a line, on disk before the
// first of them: a run killed before its plan leaves this list, and the next start deletes
// what it names instead of leaving the temporaries for good.
constexpr std::string_view kScratchListFile = "C:\\POS\\AMPLIAR.LST";
constexpr std::string_view kPicture = "###.##%   ";

int oldNumber(std::size_t i) {
  return kFirstCompanionNumber + 2 * static_cast<int>(i);
}
int newNumber(std::size_t i) {
  return kFirstCompanionNumber + 2 * static_cast<int>(i) + 1;
}

int digitsValue(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string slotNumber(int kindDigit, int category, int item) {
  std::string number = std::to_string(kindDigit);
  std::string cc = std::to_string(category);
  std::string iiii = std::to_string(item);
  number += std::string(2 - cc.size(), '0') + cc;
  number += std::string(4 - iiii.size(), '0') + iiii;
  return number;
}

long blockRecords(int categories, int items) {
  return long{categories} * items;
}

void report(const RelayProgress& progress, long done, long total, std::string_view picture) {
  if (progress.show && total > 0) progress.show(done, total, picture);
}

void step(const StepHook& hook, std::string_view name) {
  if (hook) hook(name);
}

struct Move {
  long from;
  long to;
};

// Every slot of the new geometry, in both the catalogue and the companions of its pass, then
// every record in use to its new place. Returns the moves, for the companions' own pass.
std::vector<Move> relayCatalogue(Program& p, const RelayJob& job,
                                 const std::vector<long>& oldCounts, const RelayProgress& progress,
                                 const StepHook& hook) {
  long newTotal = 0;
  long oldTotal = 0;
  for (const RelayBlock& b : job.blocks) {
    newTotal += blockRecords(b.newCategories, b.newItems);
    oldTotal += blockRecords(b.oldCategories, b.oldItems);
  }
  long rec = 1;
  for (const RelayBlock& b : job.blocks) {
    for (int cc = 1; cc <= b.newCategories; ++cc) {
      for (int item = 1; item <= b.newItems; ++item) {
        report(progress, rec, newTotal, kPicture);
        putRecord(p, kNewCatalogueNumber, rec, job.freeSlot(slotNumber(b.kindDigit, cc, item)));
        for (std::size_t i = 0; i < job.companions.size(); ++i) {
          if (!job.companions[i].ownPass) {
            putRecord(p, newNumber(i), rec, job.companions[i].newSlot);
          }
        }
        ++rec;
      }
    }
  }
  step(hook, "prefill");

  std::vector<Move> moves;
  for (long r = 1; r <= oldTotal; ++r) {
    std::string record = getRecord(p, job.catalogueFileNumber, r);
    report(progress, r, oldTotal, kPicture);
    if (static_cast<std::uint8_t>(record[7]) == kStatusFree) continue;
    long to = newRecordNumber(job.blocks, std::string_view(record).substr(0, 7));
    if (to == 0) continue;
    putRecord(p, kNewCatalogueNumber, to, record);
    moves.push_back({r, to});
    for (std::size_t i = 0; i < job.companions.size(); ++i) {
      if (!job.companions[i].ownPass && r <= oldCounts[i]) {
        putRecord(p, newNumber(i), to, getRecord(p, oldNumber(i), r));
      }
    }
  }
  step(hook, "move");
  return moves;
}

// The companions of their own pass, each over its own range of records.
void relayCompanions(Program& p, const RelayJob& job, const std::vector<long>& oldCounts,
                     const std::vector<Move>& moves, const RelayProgress& progress) {
  bool any = false;
  for (const RelayCompanion& c : job.companions) any = any || c.ownPass;
  if (!any) return;
  if (progress.companionPass) progress.companionPass();

  const RelayBlock& first = job.blocks.front();
  long firstNew = blockRecords(first.newCategories, first.newItems);
  long firstOld = blockRecords(first.oldCategories, first.oldItems);
  long allNew = 0;
  long allOld = 0;
  for (const RelayBlock& b : job.blocks) {
    allNew += blockRecords(b.newCategories, b.newItems);
    allOld += blockRecords(b.oldCategories, b.oldItems);
  }
  auto newRange = [&](const RelayCompanion& c) { return c.firstBlockOnly ? firstNew : allNew; };
  auto oldRange = [&](const RelayCompanion& c) { return c.firstBlockOnly ? firstOld : allOld; };

  long widestNew = 0;
  long widestOld = 0;
  for (const RelayCompanion& c : job.companions) {
    if (!c.ownPass) continue;
    widestNew = std::max(widestNew, newRange(c));
    widestOld = std::max(widestOld, oldRange(c));
  }
  for (long r = 1; r <= widestNew; ++r) {
    report(progress, r, widestNew, job.companionPrefillPicture);
    for (std::size_t i = 0; i < job.companions.size(); ++i) {
      const RelayCompanion& c = job.companions[i];
      if (c.ownPass && r <= newRange(c)) putRecord(p, newNumber(i), r, c.newSlot);
    }
  }
  for (const Move& m : moves) {
    if (m.from > widestOld) break;
    report(progress, m.from, widestOld, kPicture);
    for (std::size_t i = 0; i < job.companions.size(); ++i) {
      const RelayCompanion& c = job.companions[i];
      if (!c.ownPass || m.from > oldRange(c) || m.to > newRange(c)) continue;
      if (m.from <= oldCounts[i])
        putRecord(p, newNumber(i), m.to, getRecord(p, oldNumber(i), m.from));
    }
  }
}

std::vector<std::string> newNames(const RelayJob& job) {
  std::vector<std::string> names{job.newCatalogueName};
  for (const RelayCompanion& c : job.companions) names.push_back(c.newName);
  names.emplace_back(kPlanDraftFile);
  return names;
}

void removeIfThere(Program& p, std::string_view name) {
  if (fileExists(p, name)) deleteFile(p, name);
}

void writeScratchList(Program& p, const std::vector<std::string>& names) {
  openOutput(p, kPlanNumber, kScratchListFile);
  for (const std::string& name : names) writeText(p, kPlanNumber, absoluteDosName(p, name));
  flushFile(p, kPlanNumber);
  closeFile(p, kPlanNumber);
}

// What an abandoned run wrote before its plan, and the list itself. After a plan has been
// carried out its temporaries bear the old names, so nothing the list names is left but what
// no plan took.
void removeAbandonedFiles(Program& p) {
  if (!fileExists(p, kScratchListFile)) return;
  openInput(p, kPlanNumber, kScratchListFile);
  std::vector<std::string> names;
  while (!endOfFile(p, kPlanNumber)) names.push_back(lineInput(p, kPlanNumber));
  closeFile(p, kPlanNumber);
  for (const std::string& name : names) {
    if (!name.empty()) removeIfThere(p, name);
  }
  deleteFile(p, kScratchListFile);
}

// The replaces in the order the files were given their places: the companions of their own
// pass, the catalogue, the companions moved with it; then the capacities.
std::vector<std::string> planLines(Program& p, const RelayJob& job) {
  std::vector<std::string> lines;
  auto replace = [&](const std::string& from, const std::string& over) {
    lines.push_back("REPLACE " + absoluteDosName(p, from) + " " + absoluteDosName(p, over));
  };
  for (const RelayCompanion& c : job.companions) {
    if (c.ownPass) replace(c.newName, c.oldName);
  }
  replace(job.newCatalogueName, job.catalogueName);
  for (const RelayCompanion& c : job.companions) {
    if (!c.ownPass) replace(c.newName, c.oldName);
  }
  for (const CapacityWrite& w : job.capacityWrites) {
    std::string line = "WRITE " + absoluteDosName(p, w.fileName) + " " + std::to_string(w.record) +
                       " " + std::to_string(w.recordLength) + " " + std::to_string(w.position);
    for (int v : w.values) line += " " + std::to_string(v);
    lines.push_back(line);
  }
  return lines;
}

void writePlan(Program& p, const std::vector<std::string>& lines) {
  removeIfThere(p, kPlanDraftFile);
  openOutput(p, kPlanNumber, kPlanDraftFile);
  for (const std::string& line : lines) writeText(p, kPlanNumber, line);
  writeText(p, kPlanNumber, "END");
  flushFile(p, kPlanNumber);
  closeFile(p, kPlanNumber);
  // The plan counts only once it is whole: it takes its name in one step.
  replaceFile(p, kPlanDraftFile, kReplacePlanFile);
}

void writeCapacities(Program& p, std::istringstream& fields) {
  std::string file;
  long record = 0;
  int length = 0;
  int position = 0;
  fields >> file >> record >> length >> position;
  openRandom(p, kCapacityFileNumber, file, length);
  RecordBytes bytes(getRecord(p, kCapacityFileNumber, record), static_cast<std::size_t>(length));
  int value = 0;
  for (int at = position; fields >> value; at += 2) {
    bytes.setInt16(at, static_cast<std::int16_t>(value));
  }
  putRecord(p, kCapacityFileNumber, record, bytes.bytes());
  flushFile(p, kCapacityFileNumber);
  closeFile(p, kCapacityFileNumber);
}

// Every step can be done again: a replace whose new file is gone has been done, and the
// capacities are written whole.
void carryOutPlan(Program& p, const StepHook& hook) {
  openInput(p, kPlanNumber, kReplacePlanFile);
  std::vector<std::string> lines;
  bool whole = false;
  while (!endOfFile(p, kPlanNumber)) {
    std::string line = lineInput(p, kPlanNumber);
    if (line == "END") whole = true;
    lines.push_back(line);
  }
  closeFile(p, kPlanNumber);
  // A plan takes its name only when whole; anything else is not ours to carry out.
  if (!whole) return;
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    std::string verb;
    fields >> verb;
    if (verb == "REPLACE") {
      std::string from;
      std::string over;
      fields >> from >> over;
      if (fileExists(p, from)) replaceFile(p, from, over);
      step(hook, "replace " + over);
    } else if (verb == "WRITE") {
      writeCapacities(p, fields);
      step(hook, "capacities");
    }
  }
  deleteFile(p, kReplacePlanFile);
}

}  // namespace

long newRecordNumber(const std::vector<RelayBlock>& blocks, std::string_view itemNumber) {
  if (blocks.empty() || itemNumber.size() != 7) return 0;
  int kind = digitsValue(itemNumber.substr(0, 1));
  int category = digitsValue(itemNumber.substr(1, 2));
  int item = digitsValue(itemNumber.substr(3, 4));
  if (kind < 0 || category < 1 || item < 1) return 0;
  std::size_t index = blocks.size() - 1;  // any other kind goes with the last block
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].kindDigit == kind) {
      index = i;
      break;
    }
  }
  long base = 0;
  for (std::size_t i = 0; i < index; ++i) {
    base += blockRecords(blocks[i].newCategories, blocks[i].newItems);
  }
  const RelayBlock& b = blocks[index];
  if (category > b.newCategories || item > b.newItems) return 0;
  return long{category - 1} * b.newItems + item + base;
}

void relayFiles(Program& p, const RelayJob& job, const RelayProgress& progress,
                const StepHook& hook) {
  try {
    writeScratchList(p, newNames(job));
    // A leftover of an interrupted run is never written over: every new file starts empty.
    removeIfThere(p, job.newCatalogueName);
    openRandom(p, kNewCatalogueNumber, job.newCatalogueName, job.catalogueRecordLength);
    std::vector<long> oldCounts;
    for (std::size_t i = 0; i < job.companions.size(); ++i) {
      const RelayCompanion& c = job.companions[i];
      removeIfThere(p, c.newName);
      openRandom(p, newNumber(i), c.newName, c.recordLength);
      long count = 0;
      if (fileExists(p, c.oldName)) {
        openRandom(p, oldNumber(i), c.oldName, c.recordLength);
        count = recordCount(p, oldNumber(i));
      }
      oldCounts.push_back(count);
    }
    std::vector<Move> moves = relayCatalogue(p, job, oldCounts, progress, hook);
    relayCompanions(p, job, oldCounts, moves, progress);

    flushFile(p, kNewCatalogueNumber);
    closeFile(p, kNewCatalogueNumber);
    for (std::size_t i = 0; i < job.companions.size(); ++i) {
      flushFile(p, newNumber(i));
      closeFile(p, newNumber(i));
      if (p.files.find(oldNumber(i))) closeFile(p, oldNumber(i));
    }
    step(hook, "written");
    writePlan(p, planLines(p, job));
  } catch (const ProgramEnd&) {
    // The old files are untouched: only the new ones go.
    for (const std::string& name : newNames(job)) removeIfThere(p, name);
    removeIfThere(p, kScratchListFile);
    throw;
  }
  step(hook, "plan");
  carryOutPlan(p, hook);
  removeAbandonedFiles(p);
}

bool finishReplacePlan(Program& p) {
  if (fileExists(p, kReplacePlanFile)) {
    carryOutPlan(p, {});
    if (fileExists(p, kReplacePlanFile)) return false;
  }
  removeAbandonedFiles(p);
  return true;
}

bool finishPendingEnlargement(Machine& machine) {
  Program p(machine, "AMPLIAR", StartedBy::User);
  bool finished = false;
  try {
    finished = finishReplacePlan(p);
  } catch (const ProgramEnd&) {
    finished = false;
  }
  closeAllFiles(p);
  return finished;
}

std::string absoluteDosName(Program& p, std::string_view name) {
  int error = 0;
  std::optional<DosPath> path = parseDosPath(p.machine.dos, name, error);
  if (!path) return std::string(name);
  std::string text(1, path->drive);
  text += ":" + path->directory;
  if (text.back() != '\\') text += "\\";
  return text + path->name;
}

}  // namespace costos
