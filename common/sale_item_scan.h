#pragma once
// The scan of the point-of-sale item text by name that the PLU pick windows share: the sale
// items of "ASC-B" whose name holds the typed part, each with the name it is listed under.
#include <functional>
#include <string>
#include <string_view>

namespace costos {

struct Program;

// What a scan hands on for each item taken: its code and the name to list (its short name and
// 16 blanks when its name is blank).
using SaleItemTaken = std::function<void(const std::string& code, const std::string& name)>;

// Reads the open "ASC-B" (common/pos_item_reader.h) to its end. Items that are not sale items are
// skipped; a fragment of `width` blanks takes every other item, any other one only the items
// whose name (as read, before a blank one is replaced) holds it within its first `width`
// characters. Returns the items taken.
long scanSaleItemsByName(Program& p, std::string_view fragment, int width,
                         const SaleItemTaken& take);

}  // namespace costos
