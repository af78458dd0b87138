#pragma once
// The composition views VIEWBAS, VIEWSUP and VIEWREC: the item named by a ViewParams hand-over
// record, its listed component lines written to the view's work index, and a list over the
// caller's screen with a totals box, until End, "C" or "c" gives the screen back as it was.
//
// A view reads nothing but its hand-over record and the catalogue files named from the
// ingredient file name in it; it writes nothing but its index and, when it opens the view of a
// line, that view's hand-over record. A catalogue file that is not there is not created: its
// items are missing.
//
//   ViewDefinition d;
//   d.file = ViewFile::superbasic;
//   d.indexCode = kSuperBasicLineIndexCode;
//   d.geometry = {...};
//   d.listLines = [](ViewRun& v) { return superbasicViewLines(v.catalogue, ...); };
//   d.ownKey = drillDownToBasic;  // F9
//   runView(p, d);
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/handover.h"
#include "common/list_pages.h"
#include "common/recipe_cost.h"
#include "common/screen_kit.h"

namespace costos {

struct Program;

// One listed line: a component with a quantity that exists.
struct ViewLine {
  std::string number;       // 7
  std::string description;  // 45 (64 in a recipe's index)
  std::string unit;         // 4
  float quantity = 0;
  double cost = 0;  // the component's unit cost
  float wastePct = 0;
};

// The lines of an item and the view's total.
struct ViewLines {
  std::vector<ViewLine> lines;
  double total = 0;
};

// The básico's ingredient lines; the total is the básico's cost. `purchaseUnits`: the unit shown
// is the purchase unit (the cost stays the analysis price).
ViewLines basicViewLines(CatalogueReader& catalogue, const BasicRecord& basic, bool purchaseUnits);
// "PROC" as the unit of the item shown.
bool showsPurchaseUnits(std::string_view unit);
// The superbásico's ingredient and básico lines; the total is the superbásico's cost.
ViewLines superbasicViewLines(CatalogueReader& catalogue, const BasicRecord& superbasic);
// The recipe's lines of its three sections; the total is the direct cost with no IVA, %mando or
// tool use.
ViewLines recipeViewLines(CatalogueReader& catalogue, const RecipeRecord& recipe);

// The line column: quantity × cost, with the waste when there is one, rounded to 4 decimals.
double viewLineTotal(const ViewLine& line);

// Where a view stands on the screen.
struct ViewGeometry {
  BoxGeometry raised;
  BoxGeometry sunken;
  int headingRow = 0;
  std::vector<std::pair<int, std::string_view>> headings;
  PickListRows rows;
  // Columns of the line: number, description (and how much of it), quantity, unit, cost,
  // waste (0: none), line total.
  int numberColumn = 0;
  int descriptionColumn = 0;
  int descriptionCells = 0;
  int quantityColumn = 0;
  int unitColumn = 0;
  int costColumn = 0;
  int wasteColumn = 0;
  int totalColumn = 0;
  int totalsTop = 0;
  int totalsLeft = 0;
  // Row 24 after the arrows, and the key names shown again over it.
  std::string_view keysHelp;
  std::vector<std::pair<int, std::string_view>> keyNames;
};

// The open catalogue files of a view: only those that exist; the items of the others are missing.
class ViewCatalogue final : public CatalogueReader {
 public:
  ViewCatalogue(Program& p, const CapacityTable& capacities) : p_(p), capacities_(capacities) {}
  // Opens the file under its usual number when it is there.
  void open(int fileNumber, const std::string& name, int recordLength);
  bool isOpen(int fileNumber) const;
  FoundItem<IngredientRecord> ingredient(std::string_view number) override;
  FoundItem<BasicRecord> basic(std::string_view number) override;
  FoundItem<BasicRecord> superbasic(std::string_view number) override;
  FoundItem<RecipeRecord> recipe(std::string_view number);

 private:
  Program& p_;
  const CapacityTable& capacities_;
  std::vector<int> open_;
};

struct ViewDefinition;

struct ViewRun {
  ViewRun(Program& program, const ViewDefinition& definition)
      : p(program), def(definition), catalogue(p, params.capacities) {
    kit.messageLine = MessageLine::row24;
  }
  Program& p;
  const ViewDefinition& def;
  ViewItem params;
  ViewCatalogue catalogue;
  ScreenKit kit;
  ScreenBuffer saved;
  std::string indexFile;
  long count = 0;
  double total = 0;
  int pagesPrinted = 0;  // by F1 since the view started; never set back
};

struct ViewDefinition {
  ViewFile file = ViewFile::basic;
  std::string_view indexCode;
  ViewGeometry geometry;
  bool errorHandler = false;  // the row-24 handler; without it the platform's report
  // Before the hand-over is read (the printer of VIEWBAS).
  std::function<void(ViewRun&)> prepare;
  // Opens the catalogue files the view reads (named from the hand-over).
  std::function<void(ViewRun&)> openFiles;
  std::function<ViewLines(ViewRun&)> listLines;
  std::function<void(ViewRun&)> noLines;
  std::function<void(ViewRun&, int scan, const ListPage& page)> ownKey;
};

// The whole view: start, index, list, the screen given back and every file closed.
void runView(Program& p, const ViewDefinition& definition);

// The line of index record `record` as written.
ViewLine viewIndexLine(ViewRun& v, long record);

// " No encontró el ...", bell and a key on row 24 (VIEWBAS, VIEWSUP).
void noLinesOnRow24(ViewRun& v, std::string_view message);

// F9 on a line of a básico (and in a recipe a superbásico): the view of that line over this one.
void drillDown(ViewRun& v, const ListPage& page, bool superbasicsToo);

// Names and lengths of the catalogue files a view opens.
void openViewCatalogue(ViewRun& v, bool basics, bool superbasics, bool recipes);

}  // namespace costos
