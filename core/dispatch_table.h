// The converter entries of every form key, in both directions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

// A converter entry: reads the report from ctx.InputLines and leaves the
// converted report in ctx.ResultText, or throws.
using ConverterEntry = void (*)(Context &);

// One form key and its two entries. A name is empty where the key has no
// entry in that direction; an entry is nullptr while its converter is not
// built, and a null entry is refused exactly like a missing one.
struct DispatchRow {
    std::int32_t key = 0;
    std::string_view quarnToXmlName;  // "QuarnToXml24"
    ConverterEntry quarnToXml = nullptr;
    std::string_view xmlToQuarnName;  // "XmlToQuarn24"
    ConverterEntry xmlToQuarn = nullptr;
};

// Every row, sorted by key.
std::span<const DispatchRow> DispatchRows();
// The row of `key`; nullptr when the key has none.
const DispatchRow *FindDispatchRow(std::int32_t key);
// The entry of `key` in one direction; nullptr when there is none to call.
ConverterEntry QuarnToXmlEntry(std::int32_t key);
ConverterEntry XmlToQuarnEntry(std::int32_t key);

}  // namespace quarnxml
