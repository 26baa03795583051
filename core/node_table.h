// The node table: one record per XML tag with attributes and per piece of
// text, in document order, filled by the tokenizer.
//
// A record copies nothing of the report: its texts are views of the report's
// lines (which outlive the conversion), of the one store where the table
// keeps the texts it had to put together (a text over several lines), and of
// the table's list of distinct paths, each stored once and known by its
// number. A text written into a record after tokenizing is the record's own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/line_list.h"
#include "platform/text_store.h"
#include "platform/text_view.h"

namespace quarnxml {

using platform::Joined;
using platform::TextView;

// A text field of a node record: reads as a string (it is a TextView).
// Assigned a text, it keeps a copy of its own.
class NodeText : public TextView {
public:
    NodeText() = default;
    NodeText(const char *text) { Own(std::string(text)); }
    NodeText(std::string_view text) { Own(std::string(text)); }
    NodeText(std::string &&text) { Own(std::move(text)); }
    NodeText(const NodeText &other) : TextView() { *this = other; }
    NodeText(NodeText &&other) noexcept = default;
    NodeText &operator=(const NodeText &other);
    NodeText &operator=(NodeText &&other) noexcept = default;
    NodeText &operator=(const char *text) { return Own(std::string(text)); }
    NodeText &operator=(std::string_view text) { return Own(std::string(text)); }
    NodeText &operator=(const std::string &text) { return Own(std::string(text)); }
    NodeText &operator=(std::string &&text) { return Own(std::move(text)); }
    NodeText &operator+=(std::string_view text) { return append(text); }
    NodeText &append(std::string_view text) { return Own(Joined(*this, text)); }
    void clear() { Own(std::string()); }

    // A view of text that outlives the record (the table's own texts).
    static NodeText Refer(std::string_view text) {
        NodeText t;
        t.SetView(text);
        return t;
    }

private:
    NodeText &Own(std::string text);
    void SetView(std::string_view text) { TextView::operator=(TextView(text)); }

    std::unique_ptr<std::string> own_;
};

struct tmas {
    std::string comm1;  // free column (sort keys, grouping)
    std::string comm2;  // free column
    std::int32_t num = 0;  // token number; 0 is the declaration, 1 the root tag
    NodeText tagb;      // element path: open element names joined, root first
    NodeText comm;      // attribute text (a text record inherits the one before)
    NodeText uzel;      // text content, trimmed
    // Token number of the start tag of the element around this one (for a
    // text, of the element that holds it); 0 for the root. The element need
    // not have a record of its own.
    std::int32_t parent = 0;
};

class NodeTable {
public:
    static constexpr int kCapacity = 1'000'000;

    int Count() const { return static_cast<int>(records_.size()); }
    // Record i (1-based); an empty record outside 1..Count().
    const tmas &operator[](int i) const;
    // Record i for writing. A path rewritten through it is seen by the path
    // look-ups below from their next call on.
    tmas &Mutable(int i);
    // Appends a record; past kCapacity a failure naming the table.
    void Add(tmas record);
    void Clear();
    // Room for `records` records, so that a table filled to a known size is
    // not moved while it grows.
    void Reserve(int records);

    // The tokenizer's way in: a record whose path is the text `path` and
    // whose attribute text and text are views of text that outlives the table
    // (see Keep).
    void AddRecord(std::int32_t num, int path, std::string_view comm, std::string_view uzel,
                   std::int32_t parent = 0);
    // The number of path `path`, storing it when it is new.
    int InternPath(std::string_view path);
    // A copy of `text` that lives as long as the table.
    std::string_view Keep(std::string_view text) { return store_.Keep(text); }
    // Keeps the lines `lines` holds itself alive as long as the table, for
    // records that are views of them.
    void KeepLinesOf(const platform::LineList &lines) { store_.Share(lines.Store()); }

    // Look-ups by element path. They answer from an index of the records of
    // each distinct path, built on the first look-up and kept up to date with
    // Add and Mutable, so a converter may ask as often as it likes without
    // scanning the table. Results are record numbers in table order.

    // The records whose tagb equals `path`.
    std::vector<int> RecordsWithPath(std::string_view path) const;
    // The records whose tagb begins with `prefix`.
    std::vector<int> RecordsWithPathPrefix(std::string_view prefix) const;
    // The first record whose tagb contains `word` (and `other`, when given);
    // 0 when there is none.
    int FirstRecordWithPathContaining(std::string_view word, std::string_view other = {}) const;

    // Paths by number: the number of a path (-1 when no record has had it),
    // the path of a number, the number of record i's path, the records of a
    // path number. Numbers stay the same for the life of the table.
    int PathNumber(std::string_view path) const;
    TextView PathText(int number) const;
    int PathOf(int record) const;
    const std::vector<int> &RecordsWithPathNumber(int number) const;

private:
    struct PathGroup {
        std::vector<int> records;  // may hold records that moved away while `stale`
        bool stale = false;
    };

    void SyncIndex() const;
    int InternPathNow(std::string_view path) const;
    const std::vector<int> &Members(int group) const;

    std::vector<tmas> records_;
    mutable std::vector<int> pathOf_;  // per record: its path number when last seen
    // Everything the records refer to besides the report's lines; copies of
    // the table share it.
    mutable platform::TextStore store_;
    // The distinct paths: their texts (views of store_) and numbers.
    mutable std::vector<TextView> paths_;
    mutable std::unordered_map<std::string_view, int> pathNumbers_;
    mutable std::map<std::string_view, int> sortedPaths_;  // for prefix look-ups
    // The index; all of it derived from records_ and pathOf_.
    mutable bool indexed_ = false;
    mutable std::vector<PathGroup> groups_;  // by path number
    // Records handed out by Mutable since the index last looked at them.
    mutable std::vector<int> touched_;
    mutable std::vector<char> isTouched_;
};

}  // namespace quarnxml
