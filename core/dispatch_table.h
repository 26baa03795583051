// The converters of every form key, in both directions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/form.h"

namespace quarnxml {

// One form key and the descriptor each direction runs. A name is empty
// where the key has no entry in that direction; a descriptor is nullptr
// while that converter is not built, and then the key is refused exactly
// like one without an entry.
struct DispatchRow {
    std::int32_t key = 0;
    std::string_view quarnToXmlName;  // "QuarnToXml24"
    const FormDescriptor *toXml = nullptr;
    std::string_view xmlToQuarnName;  // "XmlToQuarn24"
    const FormDescriptor *toText = nullptr;
};

// Every row, sorted by key.
std::span<const DispatchRow> DispatchRows();
// The row of `key`; nullptr when the key has none.
const DispatchRow *FindDispatchRow(std::int32_t key);
// The descriptor that converts `key` in one direction; nullptr when there is none.
const FormDescriptor *ConverterOf(std::int32_t key, Direction direction);

}  // namespace quarnxml
