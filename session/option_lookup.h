#pragma once
// The access-key editor's F8 and F9 in its record-number field: the options in use whose
// description holds a searched text (or all of them) go into the option index on drive C:, sorted
// by system code and menu option. F8 shows them in a 14-line pick list and hands back the chosen
// record number; F9 prints them with their keys and program names.
//
//   OptionSearch search{11, 28, names.name(DataFile::Ingredient)};
//   if (std::optional<int> chosen = pickOptionByName(p, kit, search)) open(*chosen);
//
// Both read the access-key file (41) and the program file (42) that the editor keeps open, and
// close the index (22) before they return. The screen comes back as it was. A failed sort shows
// the kit's code and ends the program. The listing's header takes the date and company name of
// kit.title.
#include <optional>
#include <string>
#include <string_view>

#include "common/list_pages.h"
#include "common/option_match.h"
#include "common/screen_kit2.h"

namespace costos {

struct Program;

// Where the search text is typed (the editor's description cell), and the ingredient file name
// that names the index.
struct OptionSearch {
  int row = 11;
  int column = 28;
  std::string ingredientFileName;
};

// F8: the chosen option's record number, or nothing when the search was left or cancelled or
// found nothing.
std::optional<int> pickOptionByName(Program& p, ScreenKit2& kit, const OptionSearch& search);
// F9: the matching options printed, 50 a page, after the printer instructions.
void printOptionKeyList(Program& p, ScreenKit2& kit, const OptionSearch& search);

// The steps, for the tests.
// The index opened as file 22, 46-byte records.
void openOptionIndex(Program& p, std::string_view indexFileName);
// Empties the index and writes one record per matching option in use of records 1 to 1000,
// showing the progress at (23, 70). Returns the records written.
long buildOptionIndex(Program& p, ScreenKit2& kit, std::string_view searchText,
                      std::string_view indexFileName);
// Closes, sorts and reopens the index; the count the kit kept. A failed sort shows the error
// with the kit's code and ends the program.
long sortOptionIndex(Program& p, std::string_view indexFileName);
// The index records page.listTop to page.listBottom on rows 7 onwards, the one under the cursor
// again on page.barRow.
void showOptionPage(Program& p, const ListPage& page);

}  // namespace costos
