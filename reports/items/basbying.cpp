/*
 * Prints the básicos that contain one chosen ingredient, each as a summary line with its direct
 * cost. runBasByIng fills an ItemReport with hooks and leaves the rest to runItemReport. The
 * ingredient prompt accepts a number only once its record is found and stores it in the one
 * ContainedIngredient that the hooks share by reference. For a básico handed to printItem,
 * scanBasicSlots decides whether the ingredient is in it and works out its cost, and the header
 * and closing lines name the same ingredient.
 */
#include <algorithm>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/catalogue_cache.h"
#include "common/messages.h"
#include "common/report_frame.h"
#include "datafiles/name_index.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "reports/items/summary_reports.h"

namespace costos {

namespace {

constexpr int kBasByIngAccessRecord = 27;
constexpr int kIngredientRow = 13;
constexpr int kNumberColumn = 11;
constexpr int kNameColumn = 20;
constexpr int kF8 = 66;
constexpr std::string_view kIngredientLabel = "Insumo ";
constexpr std::string_view kIngredientHelp =
    " Insumo que contiene los básicos a imprimir.  F8 para consulta.";
constexpr std::string_view kTotalMask = " TOTAL GLOBAL: #### BASICOS QUE CONTIENEN EL INSUMO ";
constexpr std::size_t kHeaderNameLength = 19;

// The ingredient asked for: the number and description of its record.
struct ContainedIngredient {
  // Both fields start as blanks of the field widths, so Esc before an ingredient is accepted shows
  // an empty cell.
  std::string number = std::string(7, ' ');
  std::string description = std::string(45, ' ');
};

void showIngredientField(Program& p, const ContainedIngredient& chosen) {
  showItemCell(p, kIngredientRow, chosen.number, chosen.description);
}

void clearIngredientField(Program& p) {
  clearItemCell(p, kIngredientRow);
}

// Loops until a number is accepted or the user goes back. A rejected or cancelled entry goes round
// again with typed empty, because it is declared inside the loop; chosen changes only on success,
// so going back shows the last accepted ingredient.
PromptOutcome promptContainedIngredient(ItemReportRun& run, ContainedIngredient& chosen) {
  Program& p = run.p;
  for (;;) {
    std::string typed;
    run.kit.helpText = dosText(kIngredientHelp);
    showHelpLine(p, run.kit);
    setColor(p, 15, 1);
    run.kit.field.fieldType = FieldType::freeText;
    const int exit = run.kit.editor(p, run.kit.field, kNumberColumn, kIngredientRow, 7, typed);
    if (isEscOrUp(exit)) {
      showIngredientField(p, chosen);
      return PromptOutcome::back;
    }
    if (exit == kF8) {
      run.lookUp.lookupRow = kIngredientRow;
      run.lookUp.lookupColumn = kNameColumn;
      const bool picked = lookUpIngredientByName(p, run.kit, run.lookUp, run.frame);
      // The lookup's name index is closed whether or not a name was picked, since the continue
      // below would otherwise leave it open for the next round.
      closeFile(p, kIngredientNameIndex.fileNumber);
      if (!picked) continue;
      // A picked number goes through the same checks as a typed one.
      typed = run.lookUp.lookupNumber;
    }
    if (checkIngredientNumber(p, run.frame.capacities, typed) != 0) {
      msgInvalid(p, run.kit);
      continue;
    }
    const FoundItem<IngredientRecord> found = getIngredientByNumber(p, run.frame.capacities, typed);
    if (found.itemErrorFlag != 0) {
      msgNotFound(p, run.kit);
      continue;
    }
    chosen.number = found.record.itemNumber();
    chosen.description = found.record.description();
    showIngredientField(p, chosen);
    return PromptOutcome::next;
  }
}

// The group, then the ingredient looked for in emphasized italics.
void printHeaderLine6(ItemReportRun& run, const ContainedIngredient& chosen) {
  PrintedLine words;
  addAt(words, 2, "SISTEMA DE COSTOS");
  addAt(words, 25, "GPO: " + run.range.group);
  addMode(words, PrintMode::italicDoubleStrikeEmphasized);
  addAt(words, 50, chosen.number);
  // Cut to 19 characters, the name fills columns 59 to 77.
  addAt(words, 59, leftText(chosen.description, kHeaderNameLength));
  addMode(words, PrintMode::condensed);
  addText(words, " ");
  lprintLine(run.p, words.bytes);
}

// A slot holds the ingredient when its seven characters are the ingredient's number, whatever
// its quantity; the slots end at the first blank one.
bool scanBasicSlots(ItemReportRun& run, const BasicRecord& item, const ContainedIngredient& chosen,
                    std::optional<double>& cost) {
  CachedCatalogueFiles reader(run.p, run.frame.capacities);
  const std::vector<ComponentLine> lines =
      componentLines(reader, *run.report.kind, item, IngredientPricing::asStored);
  // The cost is worked out even for a básico without the ingredient, but the caller uses it only
  // when the result is true.
  cost = summaryDirectCost(lines);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const ComponentLine& c) { return c.number == chosen.number; });
}

void printClosing(ItemReportRun& run, const ContainedIngredient& chosen) {
  PrintedLine mode;
  addMode(mode, PrintMode::doubleStrikeCondensed);
  lprintLine(run.p, mode.bytes);
  lprintLine(run.p, printUsing(kTotalMask, {run.itemCount}) + chosen.number + " " +
                        chosen.description + printModeCode(PrintMode::normal) + " ");
  // Two lprintLine calls above, so two lines are counted.
  run.pages.lineCount += 2;
}

}  // namespace

void runBasByIng(Program& p) {
  // The hooks hold references to this local, which stays valid because runItemReport finishes
  // before the function returns.
  ContainedIngredient chosen;
  ItemReport report;
  report.kind = &basicReportKind();
  report.accessRecord = kBasByIngAccessRecord;
  report.title = "Básicos por insumo";
  report.reportWord = "";
  report.headings = kBasicSummaryHeadings;
  report.drawOwnLabels = [](ItemReportRun& run) {
    setColor(run.p, 0, 7);
    printAt(run.p, kIngredientRow, 2, kIngredientLabel);
  };
  report.ownClearingSteps = {[](ItemReportRun& run) { clearIngredientField(run.p); }};
  report.ownPrompts = {
      [&chosen](ItemReportRun& run) { return promptContainedIngredient(run, chosen); }};
  report.printHeaderLine6 = [&chosen](ItemReportRun& run) { printHeaderLine6(run, chosen); };
  // The frame prints a category's title before its first básico of the group, whether or not
  // that básico holds the ingredient; only the ones that hold it are printed and counted.
  report.printItem = [&chosen](ItemReportRun& run, const BasicRecord& item) {
    std::optional<double> cost;
    if (!scanBasicSlots(run, item, chosen, cost)) return false;
    printSummaryLine(run, item, cost);
    return true;
  };
  report.printClosing = [&chosen](ItemReportRun& run) { printClosing(run, chosen); };
  runItemReport(p, report);
}

}  // namespace costos
