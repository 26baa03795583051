// The node table: one record per XML tag with attributes and per piece of
// text, in document order, filled by the tokenizer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarnxml {

struct tmas {
    std::string comm1;  // free column (sort keys, grouping)
    std::string comm2;  // free column
    std::int32_t num = 0;  // token number; 0 is the declaration, 1 the root tag
    std::string tagb;   // element path: open element names joined, root first
    std::string comm;   // attribute text (a text record inherits the one before)
    std::string uzel;   // text content, trimmed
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

    // Look-ups by element path. They answer from an index of the distinct
    // paths, built on the first look-up and kept up to date with Add and
    // Mutable, so a converter may ask as often as it likes without scanning
    // the table. Results are record numbers in table order.

    // The records whose tagb equals `path`.
    std::vector<int> RecordsWithPath(std::string_view path) const;
    // The records whose tagb begins with `prefix`.
    std::vector<int> RecordsWithPathPrefix(std::string_view prefix) const;
    // The first record whose tagb contains `word` (and `other`, when given);
    // 0 when there is none.
    int FirstRecordWithPathContaining(std::string_view word, std::string_view other = {}) const;

private:
    struct PathGroup {
        std::string path;
        std::vector<int> records;  // may hold records that moved away while `stale`
        bool stale = false;
    };
    using PathMap = std::map<std::string, int, std::less<>>;  // path -> group

    void SyncIndex() const;
    int GroupFor(const std::string &path) const;
    const std::vector<int> &Members(int group) const;

    std::vector<tmas> records_;
    // The index; all of it derived from records_, so copies stay consistent.
    mutable bool indexed_ = false;
    mutable std::vector<PathGroup> groups_;
    mutable PathMap byPath_;
    mutable std::vector<int> groupOf_;   // per record: its group when last seen
    mutable std::vector<int> touched_;   // records handed out by Mutable since
    mutable std::vector<char> isTouched_;
};

}  // namespace quarnxml
