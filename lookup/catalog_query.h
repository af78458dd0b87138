#pragma once
// The recipe and superbásico queries, QRECIPE and QSUPER: the report frame's "Desde", "Hasta" and
// "Grupo" with the query's own help texts, no margin and no printer box; Enter on "Grupo" walks the
// whole catalogue into a list index on drive C:, has it sorted by description and lists it with
// each item's unit, group, counted lines and cost; F9 opens the composition view of the item under
// the bar. Leaving the list brings the request screen back; Esc on "Desde" ends the program.
//
//   QueryDefinition d;
//   d.report.accessRecord = 20;  // the request screen: the report frame's definition
//   d.indexCode = list_index_code::kRecipeQuery;
//   d.costItem = [](QueryRun& q, long record) { ... };  // the index record of one item, or none
//   runCatalogQuery(p, d);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/handover.h"
#include "common/list_pages.h"
#include "common/recipe_report.h"
#include "platform/sortkit.h"

namespace costos {

struct Program;

struct QueryDefinition;

struct QueryRun {
  RecipeReportRun& r;
  const QueryDefinition& def;
  std::string indexFile;
  long count = 0;
  bool listed = false;  // the request screen comes back after the list
};

struct QueryDefinition {
  RecipeReportDefinition report;
  std::string_view indexCode;
  int indexRecordLength = 0;
  // The kit's parameters after the file names: "\0\88\N\N..." for the index.
  std::string_view sortTail;
  int catalogueFile = 0;
  DataFile catalogueKind = DataFile::Recipe;
  // The index record of the record just read, or none when it is not listed by its own reasons
  // (the walk has already left out free, title, out-of-range and foreign records).
  std::function<std::optional<std::string>(QueryRun&, const std::string& bytes)> indexRecord;
  // The group of a record as read, for the group filter.
  std::function<std::string(const std::string& bytes)> groupOf;
  // After the sort: the row's blanking (the superbásico query's own is 78 blanks in 7 on 0).
  bool plainRowAfterSort = false;
  std::string listTitle;
  std::string_view firstHeading;
  std::string_view notFound;
  // An index record as its line and as the view's hand-over.
  std::function<CatalogListEntry(const std::string& bytes)> listEntry;
  std::function<ViewItem(QueryRun&, const std::string& bytes)> viewItem;
  ViewFile viewFile = ViewFile::recipe;
  std::string_view viewProgram;
  SortKitRoutine sort = nullptr;
};

void runCatalogQuery(Program& p, const QueryDefinition& definition);

}  // namespace costos
