// Rows grouped under the row that opens them (a region row and its device
// rows, a protocol row and its shareholder rows), as the text-to-XML writers
// of forms 0409025 and 0409260 write them: each group is one output entry,
// its start tag and its members each followed by CR LF, then its end tag as
// an entry of its own, so the document has an empty line before the end tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_list.h"

namespace quarnxml {

class RowGroups {
public:
    explicit RowGroups(std::string_view endTag) : endTag_(endTag) {}

    // A group with this start tag; the groups before it are complete.
    void Open(std::string_view startTag);
    // Adds a member to the group opened last (there must be one: see Opened).
    void Add(std::string_view member);
    bool Opened() const { return !groups_.empty(); }

    // Adds every group to `out`, in the order opened.
    void WriteTo(platform::LineList &out) const;

private:
    std::string endTag_;
    std::vector<std::string> groups_;
};

}  // namespace quarnxml
