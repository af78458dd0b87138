#include "reports/items/query_forms.h"

#include <optional>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/editor_help.h"
#include "common/handover.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/report_frame.h"
#include "datafiles/data_file_names.h"
#include "datafiles/query_exchange.h"
#include "datafiles/selection_group_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/runner.h"
#include "reports/items/item_range.h"

namespace costos {

namespace {

constexpr int kBasicAccessRecord = 18;
constexpr int kIngredientAccessRecord = 17;
constexpr int kSelectionGroupRecordLength = 114;
constexpr int kPickFileNumber = 55;
constexpr int kFromRow = 7;
constexpr int kToRow = 8;
constexpr int kFilterRow = 11;
constexpr int kNumberColumn = 14;
constexpr int kNameColumn = 23;
constexpr int kPickColumn = 23;
constexpr int kSelectableGroups = 18;
constexpr std::string_view kAllSelections = "Todos  ";
constexpr std::string_view kSystemName = "SISTEMA DE COSTOS";
constexpr std::string_view kSubPopPath = "\\COSTSYS2\\SUBPOP";

constexpr std::string_view kGroupHelp = "Grupo para consulta.  Enter=todos. ";
constexpr std::string_view kSelectionHelp =
    "(01-18) Consulta únicamente los asignados a la selección.  Enter=todas";

enum class Filter { group, selection };

// What the two forms differ in.
struct QueryFamily {
  int accessRecord;
  const RangeKind& (*rangeKind)();
  Filter filter;
  int nameWidth;    // the name cells
  int filterWidth;  // the group or selection cell
  std::string_view toLabel;
  std::string_view filterLabel;
  std::string_view fromHelp;
  std::string_view toHelp;
  std::string_view pickPath;
};

const QueryFamily kBasicFamily{
    kBasicAccessRecord,
    basicRange,
    Filter::group,
    38,
    1,
    "Hasta",
    "Grupo",
    "Número de básico desde donde se quiere la consulta. F8=insertar. ",
    "Número de básico hasta donde se quiere la consulta. F8=insertar. F10=mismo.",
    "\\COSTSYS2\\PICKBAS",
};

const QueryFamily kIngredientFamily{
    kIngredientAccessRecord,
    ingredientRange,
    Filter::selection,
    45,
    2,
    "Hasta  ",
    "Selección",
    "Número de insumo desde donde se quiere la consulta. F8=insertar.",
    "Número de insumo hasta donde se quiere la consulta  F8=insertar  F10=mismo",
    "\\COSTSYS2\\PICKINS",
};

// One row of a form's table.
struct QueryForm {
  const QueryFamily& family;
  std::string_view title;
  std::string_view listPath;
};

const QueryForm kQBasAnl{kBasicFamily, "Básicos analítico", "\\COSTSYS2\\SBASANL"};
const QueryForm kQBasSum{kBasicFamily, "Básicos resúmen", "\\COSTSYS2\\SBASSUM"};
const QueryForm kQBasIng{kBasicFamily, "Básicos por insumo", "\\COSTSYS2\\SBASING"};
const QueryForm kQBasFrm{kBasicFamily, "Recetas/fórmulas", "\\COSTSYS2\\SBASFRM"};
const QueryForm kQBasCat{kBasicFamily, "Consulta básicos", "\\COSTSYS2\\SBASCAT"};
const QueryForm kQIngNam{kIngredientFamily, "Insumos por nombre", "\\COSTSYS2\\SINGNAM"};
const QueryForm kQIngNum{kIngredientFamily, "Insumos por número", "\\COSTSYS2\\SINGNUM"};
const QueryForm kQPricReq{kIngredientFamily, "Solicitud de precios", "\\COSTSYS2\\SPRICREQ"};
const QueryForm kQIngCat{kIngredientFamily, "Catálogo insumos", "\\COSTSYS2\\SINGNAM"};

// The forms edit with the filtering field editor; help and messages stand on row 24.
ScreenKit queryFormKit() {
  ScreenKit kit;
  kit.editor = editFieldFiltered;
  kit.messageLine = MessageLine::row24;
  return kit;
}

struct QueryRun {
  QueryRun(Program& program, const QueryForm& f) : p(program), form(f), family(f.family) {}
  Program& p;
  const QueryForm& form;
  const QueryFamily& family;
  CostingFrame frame;
  ScreenKit kit = queryFormKit();
  NameLookUp lookUp;  // unused: F8 opens the pick window
  ItemRange range;
  std::string filterText;  // the group, or the selection's digits, as last typed
  int selection = 0;
  std::string selectionName;
};

void showValue(Program& p, int row, int column, int width, std::string_view text) {
  setColor(p, 15, 7);
  printAt(p, row, column, padRight(text, static_cast<std::size_t>(width)));
}

void clearCells(QueryRun& q) {
  const QueryFamily& f = q.family;
  showValue(q.p, kFromRow, kNumberColumn, 7, "");
  showValue(q.p, kToRow, kNumberColumn, 7, "");
  showValue(q.p, kFromRow, kNameColumn, f.nameWidth, "");
  showValue(q.p, kToRow, kNameColumn, f.nameWidth, "");
  showValue(q.p, kFilterRow, kNumberColumn, f.filterWidth, "");
  q.filterText.clear();
}

void drawFormScreen(QueryRun& q) {
  Program& p = q.p;
  const QueryFamily& f = q.family;
  drawEditorFrame(p);
  q.kit.title.programTitle = dosText(q.form.title);
  q.kit.title.systemTitle = std::string(kSystemName);
  drawTitle(p, q.kit);
  drawSunkenBox(p, {6, 13, 2, 7});
  drawSunkenBox(p, {6, 22, 2, f.nameWidth});
  drawSunkenBox(p, {10, 13, 1, f.filterWidth});
  setColor(p, 0, 7);
  printAt(p, kFromRow, 3, "Desde");
  printAt(p, kToRow, 3, std::string(f.toLabel));
  printAt(p, kFilterRow, 3, dosText(f.filterLabel));
  setColor(p, 7, 0);
}

RangePlacement rangePlacement(QueryRun& q) {
  RangePlacement place;
  place.rows = {kFromRow, kToRow};
  place.numberColumn = kNumberColumn;
  place.fieldType = FieldType::digitsOnly;
  place.showHelp = [&q](RangeEnd end) {
    if (end == RangeEnd::from) {
      showEditorHelp(q.p, q.kit, q.family.fromHelp, {{54, "F8"}});
    } else {
      showEditorHelp(q.p, q.kit, q.family.toHelp, {{54, "F8"}, {67, "F10"}});
    }
  };
  place.pick = [&q](RangeEnd end) {
    return pickThroughWindow(q.p, kPickFileNumber, pickExchangeFileName(q.frame.ingredientFile),
                             end == RangeEnd::from ? kFromRow : kToRow, kPickColumn,
                             q.family.pickPath);
  };
  place.showLimit = [&q](RangeEnd end, const std::string& number, const std::string& name) {
    const int row = end == RangeEnd::from ? kFromRow : kToRow;
    showValue(q.p, row, kNumberColumn, 7, number);
    showValue(q.p, row, kNameColumn, q.family.nameWidth, name);
  };
  return place;
}

void showGroupCell(Program& p, std::string_view group) {
  setColor(p, 16, 15);
  printAt(p, kFilterRow, kNumberColumn, padRight(group, 1));
}

// "Grupo": Esc or Up keep what was typed and go back to "Hasta".
PromptOutcome promptQueryGroup(QueryRun& q) {
  showEditorHelp(q.p, q.kit, kGroupHelp, {{24, "Enter"}});
  std::string typed = q.filterText == " " ? std::string() : q.filterText;
  setColor(q.p, 15, 1);
  q.kit.field.fieldType = FieldType::freeText;
  const int exit = q.kit.editor(q.p, q.kit.field, kNumberColumn, kFilterRow, 1, typed);
  q.filterText = typed;
  showGroupCell(q.p, typed);
  if (isEscOrUp(exit)) return PromptOutcome::back;
  q.range.group = typed.empty() ? " " : typed;
  return PromptOutcome::next;
}

std::string selectionGroupName(QueryRun& q, int selection) {
  return SelectionGroupRecord(getRecord(q.p, kSelectionGroupFileNumber, selection + 10))
      .groupName();
}

// "Selección", with the groups' box of SUBPOP in view while the digits are typed.
PromptOutcome promptSelection(QueryRun& q) {
  for (;;) {
    showEditorHelp(q.p, q.kit, kSelectionHelp, {{61, "Enter"}});
    ScreenBuffer& saved = q.kit.buffers[0];
    saveScreen(q.p, saved);
    shell(q.p, kSubPopPath);
    std::string typed = q.filterText;
    setColor(q.p, 15, 1);
    q.kit.field.fieldType = FieldType::digitsOnly;
    const int exit = q.kit.editor(q.p, q.kit.field, kNumberColumn, kFilterRow, 2, typed);
    if (isEscOrUp(exit)) {
      restoreScreen(q.p, saved);
      return PromptOutcome::back;
    }
    if (trimBlanks(typed).empty()) {
      q.selection = 0;
      q.selectionName = std::string(kAllSelections);
      restoreScreen(q.p, saved);
      return PromptOutcome::next;
    }
    q.filterText = typed;
    const double value = basicVal(typed);
    if (value < 1 || value > kSelectableGroups) {
      msgInvalid(q.p, q.kit);
      restoreScreen(q.p, saved);
      continue;
    }
    q.selection = static_cast<int>(value);
    q.selectionName = selectionGroupName(q, q.selection);
    restoreScreen(q.p, saved);
    return PromptOutcome::next;
  }
}

void writeHandOver(QueryRun& q) {
  const ItemRange& r = q.range;
  Program& p = q.p;
  if (q.family.filter == Filter::group) {
    BasicQueryExchange record;
    record.setFromNumber(r.fromNumber);
    record.setToNumber(r.toNumber);
    record.setFromRecord(static_cast<float>(r.fromRecord));
    record.setToRecord(static_cast<float>(r.toRecord));
    record.setGroup(r.group);
    openRandom(p, kQueryExchangeFileNumber,
               workFileName(kBasicQueryExchangeCode, q.frame.ingredientFile),
               static_cast<int>(BasicQueryExchange::kLength));
    putRecord(p, kQueryExchangeFileNumber, 1, record.bytes());
  } else {
    IngredientQueryExchange record;
    record.setFromNumber(r.fromNumber);
    record.setToNumber(r.toNumber);
    record.setFromRecord(static_cast<float>(r.fromRecord));
    record.setToRecord(static_cast<float>(r.toRecord));
    record.setSelection(static_cast<std::int16_t>(q.selection));
    record.setSelectionName(q.selectionName);
    openRandom(p, kQueryExchangeFileNumber,
               workFileName(kIngredientQueryExchangeCode, q.frame.ingredientFile),
               static_cast<int>(IngredientQueryExchange::kLength));
    putRecord(p, kQueryExchangeFileNumber, 1, record.bytes());
  }
  closeFile(p, kQueryExchangeFileNumber);
}

// The hand-over, the list program, and the form from an empty "Desde" again.
PromptOutcome startQueryList(QueryRun& q) {
  writeHandOver(q);
  shell(q.p, q.form.listPath);
  return PromptOutcome::restart;
}

void runQueryForm(Program& p, const QueryForm& form) {
  QueryRun q(p, form);
  const QueryFamily& f = form.family;
  startCostingProgram(p, q.frame, q.kit, handleRuntimeError(q.kit), f.accessRecord,
                      AccessKeyBox::boxRoutines);
  if (f.filter == Filter::selection) {
    openRandom(p, kSelectionGroupFileNumber,
               inventoryFileName(q.frame.ingredientFile, inventory_kind::kSelectionGroup),
               kSelectionGroupRecordLength);
  }
  drawFormScreen(q);

  const RangePlacement place = rangePlacement(q);
  const RangeRequest range{p, q.kit, q.frame, q.lookUp, q.range, f.rangeKind(), &place};
  ReportRequest request;
  request.clearingSteps = {[&] { clearCells(q); }};
  request.prompts = {
      [&] { return promptRangeFrom(range); },
      [&] { return promptRangeTo(range); },
      [&] { return f.filter == Filter::group ? promptQueryGroup(q) : promptSelection(q); },
      [&] { return startQueryList(q); },
  };
  restartPrompts(request);
  runReportRequest(request);
  closeAllFiles(p);
}

}  // namespace

void runQBasAnl(Program& p) {
  runQueryForm(p, kQBasAnl);
}
void runQBasSum(Program& p) {
  runQueryForm(p, kQBasSum);
}
void runQBasIng(Program& p) {
  runQueryForm(p, kQBasIng);
}
void runQBasFrm(Program& p) {
  runQueryForm(p, kQBasFrm);
}
void runQBasCat(Program& p) {
  runQueryForm(p, kQBasCat);
}
void runQIngNam(Program& p) {
  runQueryForm(p, kQIngNam);
}
void runQIngNum(Program& p) {
  runQueryForm(p, kQIngNum);
}
void runQPricReq(Program& p) {
  runQueryForm(p, kQPricReq);
}
void runQIngCat(Program& p) {
  runQueryForm(p, kQIngCat);
}

}  // namespace costos
