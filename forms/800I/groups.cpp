/*
 * Translates between group codes, XML categories and column positions by searching or indexing
 * kGroups, with "0" as the answer for anything unknown.
 */
#include "forms/800I/groups.h"

namespace quarnxml::form800i {

std::string_view CategoryOfCode(std::string_view code, LastGroup last) {
    if (last == LastGroup::BB && code == "BB") code = "IU";
    for (const Group &g : kGroups)
        if (g.code == code) return g.category;
    return "0";
}

std::string_view CodeOfColumn(int column, LastGroup last) {
    if (column == 2) return kHeadCode;
    if (column < 3 || column > 8) return "0";
    if (column == 8 && last == LastGroup::BB) return "BB";
    // Column 3 is index 0, so column 5 gives "UK" and column 8 gives "IU".
    return kGroups[static_cast<std::size_t>(column - 3)].code;
}

std::string_view CodeOfCategory(std::string_view category) {
    for (const Group &g : kGroups)
        if (g.category == category) return g.code;
    return "0";
}

}  // namespace quarnxml::form800i
