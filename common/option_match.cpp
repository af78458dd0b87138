#include "common/option_match.h"

#include <string>

#include "basic/text.h"

namespace costos {

bool optionMatches(std::string_view description, std::string_view searchText) {
  if (searchText == std::string(kOptionSearchCells, ' ')) return true;
  if (searchText.size() > static_cast<std::size_t>(kOptionSearchCells)) return false;
  const std::string cell = padRight(description, kOptionSearchCells);
  return std::string_view(cell).find(searchText) != std::string_view::npos;
}

}  // namespace costos
