#include "core/node_table.h"

#include "core/errors.h"

namespace quarnxml {

const tmas &NodeTable::operator[](int i) const {
    static const tmas kEmpty{};
    if (i < 1 || i > Count()) return kEmpty;
    return records_[static_cast<std::size_t>(i - 1)];
}

tmas &NodeTable::Mutable(int i) {
    if (i < 1 || i > Count())
        throw platform::EListError("XmlNodes: no record " + std::to_string(i));
    return records_[static_cast<std::size_t>(i - 1)];
}

void NodeTable::Add(tmas record) {
    if (Count() >= kCapacity)
        throw ECapacityError("XmlNodes: the node table holds at most 1000000 records");
    records_.push_back(std::move(record));
}

void NodeTable::Clear() { records_.clear(); }

}  // namespace quarnxml
