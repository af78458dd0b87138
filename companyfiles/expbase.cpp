// EXPBASE, EXPBASE2, EXPSUPER and EXPSUPE2: the básico or superbásico file in a new geometry,
// with its preparation texts. The menu's builds refuse counts lower than the current ones: a
// smaller file would drop básicos that recipes and superbásicos still name.
#include <string>

#include "companyfiles/enlarger_screen.h"
#include "companyfiles/enlargers.h"
#include "datafiles/basic_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/prep_text_record.h"

namespace costos {

namespace {

// What differs between the two catalogues basicJob can rebuild. fileName is a pointer to a member
// of CostingFrame, not a name, so the table can be constexpr while the actual file name is still
// read from the frame of each run. A third catalogue of this shape would need one more constant
// and no new job code.
struct BasicFileKind {
  int kind;
  int fileNumber;
  std::string CostingFrame::*fileName;
  std::string_view newKind;
  std::string_view prepKind;
  std::string_view newPrepKind;
};

constexpr BasicFileKind kBasics{item_kind::kBasic,          kBasicFileNumber,
                                &CostingFrame::basicFile,   "BKB",
                                companion_kind::kBasicPrep, "ZRB"};
constexpr BasicFileKind kSuperBasics{item_kind::kSuperBasic,          kSuperBasicFileNumber,
                                     &CostingFrame::superBasicFile,   "BKS",
                                     companion_kind::kSuperBasicPrep, "ZRS"};

// Describes the run without doing it: the returned job carries names, record lengths and
// geometries. The two capacity tables must not be swapped: frame.capacities is the geometry the
// file has now, capacities the one it is to get.
RelayJob basicJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities,
                  const BasicFileKind& k) {
  const std::string& name = frame.*k.fileName;
  RelayJob job;
  job.catalogueFileNumber = k.fileNumber;
  job.catalogueName = name;
  job.newCatalogueName = companionName(name, k.newKind);
  job.catalogueRecordLength = BasicRecord::kLength;
  // A catalogue slot depends on its number, so the job gets a function and not fixed bytes. The
  // lambda captures nothing and therefore stays valid after the frame and k are gone.
  job.freeSlot = [](std::string_view number) { return makeFreeSlot<BasicRecord>(number).bytes(); };
  // Order matters here: kind, old categories, old items, new categories, new items. Going from 10
  // categories of 20 to 12 of 25 gives {kind, 10, 20, 12, 25}.
  job.blocks.push_back({k.kind, frame.capacities.categories(k.kind),
                        frame.capacities.itemsPerCategory(k.kind), capacities.categories(k.kind),
                        capacities.itemsPerCategory(k.kind)});
  // Queued without a fileExists test, unlike the inventory and point-of-sale companions of the
  // other jobs. Its filler is one default record for every slot, since a preparation text is not
  // built from a number.
  job.companions.push_back({companionName(name, k.prepKind), companionName(name, k.newPrepKind),
                            static_cast<int>(PrepTextRecord::kLength), PrepTextRecord().bytes(),
                            false, false});
  // The kind must be the one in the block above, or the recorded counts would no longer describe
  // the file that was rebuilt.
  job.capacityWrites = capacityWritesFor(p, frame, capacities, {k.kind});
  return job;
}

}  // namespace

RelayJob basicRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities) {
  return basicJob(p, frame, capacities, kBasics);
}

RelayJob superBasicRelayJob(Program& p, const CostingFrame& frame,
                            const CapacityTable& capacities) {
  return basicJob(p, frame, capacities, kSuperBasics);
}

namespace {

// Both builds share this definition and differ only in acceptsLower. readsInterfaceSwitch keeps
// its default of false.
EnlargerDefinition basicEnlarger(bool acceptsLower) {
  EnlargerDefinition d;
  d.programTitle = "Aumentar básicos";
  d.accessRecord = kExpBaseAccessRecord;
  d.acceptsLower = acceptsLower;
  d.boxLeft = 12;
  d.rows = {{item_kind::kBasic, "Básicos",
             " Número de categorías de básicos.  Enter no modifica.  ESC=terminar.",
             " Espacios por categoría de básicos.  Enter no modifica."}};
  d.progressText = "Ampliando archivo de básicos. Favor de esperar...";
  // The job type passes four arguments and basicRelayJob takes three, so the lambda drops the
  // interface switch, which has no bearing on these files.
  d.job = [](Program& p, const CostingFrame& frame, const CapacityTable& capacities, bool) {
    return basicRelayJob(p, frame, capacities);
  };
  return d;
}

EnlargerDefinition superBasicEnlarger(bool acceptsLower) {
  EnlargerDefinition d;
  d.programTitle = "Aumentar superbásicos";
  d.accessRecord = kExpSuperAccessRecord;
  d.acceptsLower = acceptsLower;
  d.boxLeft = 12;
  d.rows = {{item_kind::kSuperBasic, "Superbás",
             " Número de categorías de superbásicos.  Enter no modifica.  ESC=terminar.",
             " Espacios por categoría de superbásicos.  Enter no modifica."}};
  d.progressText = "Ampliando archivo de superbásicos. Favor de esperar...";
  d.job = [](Program& p, const CostingFrame& frame, const CapacityTable& capacities, bool) {
    return superBasicRelayJob(p, frame, capacities);
  };
  return d;
}

}  // namespace

void runExpBase(Program& p) {
  runEnlarger(p, basicEnlarger(false));
}

void runExpBase2(Program& p) {
  runEnlarger(p, basicEnlarger(true));
}

void runExpSuper(Program& p) {
  runEnlarger(p, superBasicEnlarger(false));
}

void runExpSupe2(Program& p) {
  runEnlarger(p, superBasicEnlarger(true));
}

}  // namespace costos
