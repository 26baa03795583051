// The converters of every form key, in both directions. Core walks the
// rows; the list itself, which names the forms, is forms/catalog.cpp.
#pragma once

#include <cstdint>
#include <span>

#include "core/form.h"

namespace quarnxml {

// One form key and the descriptor each direction runs; nullptr where the
// key has no converter in that direction, which refuses it.
struct DispatchRow {
    std::int32_t key = 0;
    const FormDescriptor *toXml = nullptr;
    const FormDescriptor *toText = nullptr;
    // The document behind the report's own: text to XML writes it from the
    // same lines and header, XML to text passes over a document of its root
    // and all that follows.
    const FormDescriptor *behind = nullptr;
};

// Every row, in the order the forms came (that of the form code table);
// defined beside the forms, in forms/catalog.cpp.
std::span<const DispatchRow> DispatchRows();
// The row of `key`; nullptr when the key has none.
const DispatchRow *FindDispatchRow(std::int32_t key);
// The descriptor that converts `key` in one direction; nullptr when there is none.
const FormDescriptor *ConverterOf(std::int32_t key, Direction direction);

}  // namespace quarnxml
