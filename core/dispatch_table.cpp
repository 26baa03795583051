// The lookups over the list of forms (forms/catalog.cpp).
#include "core/dispatch_table.h"

namespace quarnxml {

// A call looks up a key or two: a walk of the hundred rows does.
const DispatchRow *FindDispatchRow(std::int32_t key) {
    for (const DispatchRow &r : DispatchRows())
        if (r.key == key) return &r;
    return nullptr;
}

const FormDescriptor *ConverterOf(std::int32_t key, Direction direction) {
    const DispatchRow *r = FindDispatchRow(key);
    if (!r) return nullptr;
    return direction == Direction::ToXml ? r->toXml : r->toText;
}

}  // namespace quarnxml
