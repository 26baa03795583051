// The node table: one record per XML tag with attributes and per piece of
// text, in document order, filled by the tokenizer.
#pragma once

#include <cstdint>
#include <string>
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
    // Record i for its free columns.
    tmas &Mutable(int i);
    // Appends a record; past kCapacity a failure naming the table.
    void Add(tmas record);
    void Clear();

private:
    std::vector<tmas> records_;
};

}  // namespace quarnxml
