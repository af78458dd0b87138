#include "reports/items/item_report.h"

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "datafiles/name_index.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kFirstName = "PRIMERO";
constexpr std::string_view kLastName = "ULTIMO";
constexpr int kFromRow = 7;
constexpr int kToRow = 9;
constexpr int kNumberColumn = 11;
constexpr int kNameColumn = 20;
constexpr int kF8 = 66;

const ItemKind kBasicKind{
    .kind = item_kind::kBasic,
    .fileNumber = kBasicFileNumber,
    .defaultFromNumber = "4010001",
    .fromHelp = " Número de básico desde donde se quiere el reporte. F8 para consulta. ",
    .toHelp = " Número de básico hasta donde se quiere el reporte. F8=consulta. F10=mismo.",
    .lookUpKind = NameLookUpKind::basic,
    .nameIndexFileNumber = kBasicNameIndex.fileNumber,
    .kindWord = "BASICOS",
    .kindWordColumn = 18,
    .checkNumber = checkBasicNumber,
    .readItem = getBasicByNumber,
};

const ItemKind kSuperbasicKind{
    .kind = item_kind::kSuperBasic,
    .fileNumber = kSuperBasicFileNumber,
    .defaultFromNumber = "5010001",
    .fromHelp = " Número de superbásico desde donde se quiere la impresión. F8 para consulta. ",
    .toHelp = "Número de superbásico hasta donde se quiere la impresión. F8=consulta F10=mismo",
    .lookUpKind = NameLookUpKind::superbasic,
    .nameIndexFileNumber = kSuperbasicNameIndex.fileNumber,
    .kindWord = "SUPERBASICOS",
    .kindWordColumn = 16,
    .checkNumber = checkSuperbasicNumber,
    .readItem = getSuperbasicByNumber,
};

bool isBackKey(int exitKey) {
  return exitKey == exit_key::kEsc || exitKey == exit_key::kUp;
}

std::string padNumber(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, '0') +
         text;
}

// The number a record of the catalogue must carry to be the item of its slot.
std::string ownNumberOf(const ItemKind& kind, const CapacityTable& capacities, long record) {
  const long items = capacities.itemsPerCategory(kind.kind);
  if (items <= 0) return {};
  const int category = static_cast<int>((record - 1) / items + 1);
  const int item = static_cast<int>((record - 1) % items + 1);
  return std::to_string(kind.kind) + padNumber(category, 2) + padNumber(item, 4);
}

enum class Limit { from, to };

// The name look-up of F8 in the row's name cell; the chosen number, or none.
bool lookUpNumber(ItemReportRun& run, int row, std::string& typed) {
  run.lookUp.lookupRow = row;
  run.lookUp.lookupColumn = kNameColumn;
  const bool chosen =
      lookUpByName(run.p, run.kit, run.lookUp, run.report.kind->lookUpKind, run.frame);
  closeFile(run.p, run.report.kind->nameIndexFileNumber);
  if (chosen) typed = run.lookUp.lookupNumber;
  return chosen;
}

// A typed limit: the kind's number check, then its record, free or not. False after
// "Invalido...".
bool acceptLimit(ItemReportRun& run, Limit limit, const std::string& typed) {
  const ItemKind& kind = *run.report.kind;
  if (kind.checkNumber(run.p, run.frame.capacities, typed) != 0) {
    msgInvalid(run.p, run.kit);
    return false;
  }
  const FoundItem<BasicRecord> found =
      kind.readItem(run.p, run.frame.capacities, typed, kind.fileNumber);
  const std::string name = found.record.descriptionField();
  if (limit == Limit::from) {
    run.range.fromNumber = typed;
    run.range.fromName = name;
    run.range.fromRecord = found.recordNumber;
    showFromField(run.p, typed, name);
    return true;
  }
  if (found.recordNumber < run.range.fromRecord) {
    msgInvalid(run.p, run.kit);
    return false;
  }
  run.range.toNumber = typed;
  run.range.toName = name;
  run.range.toRecord = found.recordNumber;
  showToField(run.p, typed, name);
  return true;
}

int editNumberCell(ItemReportRun& run, std::string_view help, int row, std::string& typed) {
  run.kit.helpText = dosText(help);
  showHelpLine(run.p, run.kit);
  setColor(run.p, 15, 1);
  run.kit.field.fieldType = FieldType::freeText;
  return run.kit.editor(run.p, run.kit.field, kNumberColumn, row, 7, typed);
}

void showProgress(ItemReportRun& run, long record) {
  const float whole = run.range.toRecord == 0 ? 1.0f : static_cast<float>(run.range.toRecord);
  const float percent = static_cast<float>(record) * 100.0f / whole;
  setColor(run.p, 15, 7);
  printAt(run.p, 19, 70, printUsingCell("###.##%", {percent}));
}

void printPendingTitle(ItemReportRun& run) {
  ReportPages& pages = run.pages;
  if (pages.lineCount + 3 > kReportPageLines) pages.lineCount = kReportPageLines + 1;
  printReportLine(run, PrintedLine{});
  ++pages.lineCount;
  PrintedLine title;
  addMode(title, PrintMode::emphasized);
  addAt(title, 8, run.pendingTitle);
  lprintLine(run.p, title.bytes);
}

void startPrintout(ItemReportRun& run) {
  run.pages = ReportPages{};
  run.itemCount = 0;
  run.anyItem = false;
  run.lastCategory = "00";
  run.titlePending = false;
  run.pendingTitle.clear();
}

PromptOutcome stepOr(const ItemReportStep& own, PromptOutcome (*frame)(ItemReportRun&),
                     ItemReportRun& run) {
  return own ? own(run) : frame(run);
}

}  // namespace

const ItemKind& basicReportKind() {
  return kBasicKind;
}

const ItemKind& superbasicReportKind() {
  return kSuperbasicKind;
}

PromptOutcome promptFromItem(ItemReportRun& run) {
  const ItemKind& kind = *run.report.kind;
  run.range.fromNumber = std::string(7, ' ');
  run.range.toNumber = std::string(7, ' ');
  run.range.group = " ";
  std::string typed;
  for (;;) {
    const int exit = editNumberCell(run, kind.fromHelp, kFromRow, typed);
    if (exit == kF8) {
      if (!lookUpNumber(run, kFromRow, typed)) {
        typed.clear();
        continue;
      }
    } else if (isBackKey(exit)) {
      return PromptOutcome::leave;
    } else if (typed.empty()) {
      run.range.fromNumber = std::string(kind.defaultFromNumber);
      run.range.fromName = std::string(kFirstName);
      run.range.fromRecord = 1;
      showFromField(run.p, run.range.fromNumber, run.range.fromName);
      return PromptOutcome::next;
    }
    if (acceptLimit(run, Limit::from, typed)) return PromptOutcome::next;
  }
}

PromptOutcome promptToItem(ItemReportRun& run) {
  const ItemKind& kind = *run.report.kind;
  std::string typed = run.range.toNumber == std::string(7, ' ') ? "" : run.range.toNumber;
  for (;;) {
    const int exit = editNumberCell(run, kind.toHelp, kToRow, typed);
    if (exit == kF8) {
      if (!lookUpNumber(run, kToRow, typed)) {
        typed = run.range.toNumber == std::string(7, ' ') ? "" : run.range.toNumber;
        continue;
      }
    } else if (exit == exit_key::kF10) {
      typed = run.range.fromNumber;
    } else if (isBackKey(exit)) {
      return PromptOutcome::restart;
    } else if (typed.empty()) {
      const CapacityTable& c = run.frame.capacities;
      run.range.toNumber = std::to_string(kind.kind) + padNumber(c.categories(kind.kind), 2) +
                           padNumber(c.itemsPerCategory(kind.kind), 4);
      run.range.toName = std::string(kLastName);
      run.range.toRecord = c.records(kind.kind);
      showToField(run.p, run.range.toNumber, run.range.toName);
      return PromptOutcome::next;
    }
    if (acceptLimit(run, Limit::to, typed)) return PromptOutcome::next;
  }
}

PromptOutcome promptItemGroup(ItemReportRun& run) {
  return promptGroup(run.p, run.kit, run.range.group);
}

PromptOutcome checkItemPrinter(ItemReportRun& run) {
  return printerAnswerLoop(run.p, run.kit);
}

void printItemReportHeader(ItemReportRun& run) {
  const ItemReport& report = run.report;
  printHeaderTop(run.p, run.kit.title, run.pages.pageNumber);
  printKindLine(run.p, report.kind->kindWord, report.kind->kindWordColumn);
  printCompanyLine(run.p, run.kit.title.companyName);
  PrintedLine words;
  addAt(words, 2, "SISTEMA DE COSTOS");
  addAt(words, 25, "GPO: " + run.range.group);
  addAt(words, report.reportWordColumn, report.reportWord);
  addMode(words, PrintMode::condensed);
  addText(words, " ");
  lprintLine(run.p, words.bytes);
  for (std::string_view heading : report.headings) lprintLine(run.p, dosText(heading));
}

void printReportLine(ItemReportRun& run, const PrintedLine& line) {
  nextReportLine(run.p, run.pages, [&] { printItemReportHeader(run); });
  lprintLine(run.p, line.bytes);
}

PromptOutcome printItemReport(ItemReportRun& run) {
  const ItemKind& kind = *run.report.kind;
  startPrintout(run);
  setProgressPosition(run.p);
  for (long record = run.range.fromRecord; record <= run.range.toRecord; ++record) {
    const BasicRecord item(getRecord(run.p, kind.fileNumber, record));
    if (pausePrint(run.p, run.kit) == PauseState::cancelled) break;
    showProgress(run, record);
    // A record past the end of the file, or one that does not carry its slot's number, holds no
    // item: it is walked as a free slot.
    if (item.isFree() || item.itemNumber() != ownNumberOf(kind, run.frame.capacities, record)) {
      continue;
    }
    const std::string number = item.itemNumber();
    const std::string category = number.substr(1, 2);
    if (category != run.lastCategory) {
      run.lastCategory = category;
      if (number.substr(3, 4) == "0001") {
        run.titlePending = true;
        run.pendingTitle = item.descriptionField();
        continue;
      }
      // The category's title record is free: the title of the category before must not head
      // this one's items.
      run.titlePending = false;
    }
    if (run.range.group != " " && item.group() != run.range.group) continue;
    if (run.titlePending && run.report.printsTitles) printPendingTitle(run);
    run.titlePending = false;
    run.report.printItem(run, item);
    ++run.itemCount;
    run.anyItem = true;
  }
  if (run.anyItem) {
    if (run.report.printClosing) run.report.printClosing(run);
    padToPageEnd(run.p, run.pages);
  }
  return printDoneRestart(run.p, run.kit);
}

void runItemReport(Program& p, const ItemReport& report) {
  ItemReportRun run(p, report);
  startCostingProgram(p, run.frame, run.kit, handleRuntimeError(run.kit), report.accessRecord);
  if (report.openOwnFiles) report.openOwnFiles(run);
  runStockAux(p);
  run.kit.title.programTitle = dosText(report.title);
  drawTitle(p, run.kit);
  setColor(p, 7, 0);
  drawRangeLabels(p);

  ReportRequest request;
  request.clearingSteps = {[&] { clearFromField(p); }, [&] { clearToField(p); },
                           [&] { clearGroupField(p); }};
  request.prompts = {
      [&] { return stepOr(report.promptFrom, promptFromItem, run); },
      [&] { return stepOr(report.promptTo, promptToItem, run); },
      [&] { return stepOr(report.promptGroup, promptItemGroup, run); },
      [&] { return stepOr(report.printerCheck, checkItemPrinter, run); },
      [&] { return stepOr(report.printout, printItemReport, run); },
  };
  restartPrompts(request);
  runReportRequest(request);

  if (report.closeOwnFiles) report.closeOwnFiles(run);
  closeAllFiles(p);
}

std::string quantityText(float quantity) {
  std::string_view mask = "###.####";
  if (quantity > 999999) {
    mask = "########";
  } else if (quantity > 99999) {
    mask = "######.#";
  } else if (quantity > 9999) {
    mask = "#####.##";
  } else if (quantity > 999) {
    mask = "####.###";
  }
  return printUsing(mask, {quantity});
}

std::vector<ComponentLine> componentLines(CatalogueReader& reader, const ItemKind& kind,
                                          const BasicRecord& item, IngredientPricing pricing) {
  std::vector<ComponentLine> lines;
  for (const ComponentSlot& slot : item.components()) {
    ComponentLine line;
    const bool basicLine = kind.kind == item_kind::kSuperBasic && slot.number[0] == '4';
    const ItemCost cost = basicLine ? costBasicLinePlain(reader, slot.number)
                                    : costIngredientLine(reader, slot.number);
    line.shownNumber = cost.shownNumber;
    line.description = cost.description;
    line.unit = cost.unit;
    line.linePrice = cost.cost;
    line.quantity = cost.itemErrorFlag == 0 ? slot.quantity : 0.0f;
    if (!basicLine && pricing == IngredientPricing::asStored && cost.itemErrorFlag == 0) {
      line.linePrice = reader.ingredient(slot.number).record.analysisPrice();
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace costos
