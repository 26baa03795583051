#include "forms/shared/row_groups.h"

#include <stdexcept>

namespace quarnxml {

void RowGroups::Open(std::string_view startTag) {
    std::string &g = groups_.emplace_back(startTag);
    g += "\r\n";
}

void RowGroups::Add(std::string_view member) {
    if (groups_.empty()) throw std::logic_error("RowGroups: a member before any group");
    std::string &g = groups_.back();
    g += member;
    g += "\r\n";
}

void RowGroups::WriteTo(platform::LineList &out) const {
    for (const std::string &g : groups_) {
        out.Add(g);
        out.Add(endTag_);
    }
}

}  // namespace quarnxml
