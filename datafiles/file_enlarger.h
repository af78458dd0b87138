#pragma once
// Re-laying a catalogue file and the files that run beside it in a new geometry, without ever
// losing a record: every new file is written complete under a temporary name and forced to disk
// before anything old is touched; then a replace plan (the renames and the new capacities) is
// written and forced to disk, carried out, and deleted last. A run stopped at any point leaves
// either the old company (no plan yet) or a plan that the next start of the system finishes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/capacity_table.h"

namespace costos {

struct Machine;
struct Program;

// One kind of item laid out category by category: the kinds of one file are stacked in order.
struct RelayBlock {
  int kindDigit = 0;
  int oldCategories = 0;
  int oldItems = 0;
  int newCategories = 0;
  int newItems = 0;
};

// A file that runs record for record beside the catalogue file.
struct RelayCompanion {
  std::string oldName;
  std::string newName;  // the temporary file written in the new geometry
  int recordLength = 0;
  std::string newSlot;          // the bytes of every slot no moved record fills
  bool firstBlockOnly = false;  // beside the first block only (the raw-material items)
  // Moved in the companions' own pass after the catalogue, with its own message; otherwise in
  // the catalogue's pass, record for record with it.
  bool ownPass = false;
};

// Int16 values written at a position of one record of a file once the files are replaced.
struct CapacityWrite {
  std::string fileName;
  int record = 1;
  int recordLength = 0;
  int position = 0;
  std::vector<int> values;
};

struct RelayProgress {
  // Shows `done` of `total` (a percentage) in the picture given.
  std::function<void(long done, long total, std::string_view picture)> show;
  // The companions' pass begins.
  std::function<void()> companionPass;
};

struct RelayJob {
  int catalogueFileNumber = 0;  // the old catalogue file, open under this number
  std::string catalogueName;
  std::string newCatalogueName;
  int catalogueRecordLength = 0;
  // The free slot of an item number in the new file.
  std::function<std::string(std::string_view itemNumber)> freeSlot;
  std::vector<RelayBlock> blocks;
  std::vector<RelayCompanion> companions;
  std::vector<CapacityWrite> capacityWrites;
  // The picture of the progress while the companions of their own pass are laid out.
  std::string companionPrefillPicture = "###.##%   ";
};

// Stops a run at a named step (tests of an interrupted run); the default does nothing.
using StepHook = std::function<void(std::string_view step)>;

// The record number an item number gets in the new geometry: 0 when it does not fit (a category
// or item beyond the new counts, or 0).
long newRecordNumber(const std::vector<RelayBlock>& blocks, std::string_view itemNumber);

// Writes the new files, then the plan, then carries the plan out. A run-time error before the
// plan removes the temporary files (the old company stays as it was) and lets the program end;
// after it the plan stays for the next start.
void relayFiles(Program& p, const RelayJob& job, const RelayProgress& progress,
                const StepHook& hook = {});

// Where the plan lies while it is being carried out.
inline constexpr std::string_view kReplacePlanFile = "C:\\POS\\AMPLIAR.PLN";

// Carries out a plan left by an interrupted run, if there is one, and deletes the temporary
// files of a run killed before it wrote its plan; true when no plan is left. Every program that
// reads the company calls it first (the program frame's loader, the login), so a company is
// never read half replaced.
bool finishReplacePlan(Program& p);
// The same at the start of the system, before any program runs. A plan that cannot be finished
// is shown by the standard error report and false is returned.
bool finishPendingEnlargement(Machine& machine);

// The name of a DOS file with its drive and directory ("C:INS001.CST" -> "C:\POS\INS001.CST").
std::string absoluteDosName(Program& p, std::string_view name);

}  // namespace costos
