#pragma once
// The search of the menu-option finders (the access-key editor's F8 and F9, OPTFIND): the text
// typed against an option's 30-character description.
#include <string_view>

namespace costos {

constexpr int kOptionSearchCells = 30;

// Whether the search text stands anywhere in the 30-character description, exactly (capitals
// and small letters differ); 30 blanks match all, a longer text none.
bool optionMatches(std::string_view description, std::string_view searchText);

}  // namespace costos
