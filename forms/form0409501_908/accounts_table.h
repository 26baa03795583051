// The account table of forms 0409906 and 0409907 in both directions, over
// the layout of accounts_layout.h. A form gives the names below and calls
// the writer or reader of the layout its version has.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/form.h"

namespace quarnxml::accounts {

// What a form and version name: the text section, the XML table element
// and the element of an other account.
struct TableNames {
    std::string_view section;       // "F0409906"
    std::string_view table;         // "ОтчКолСчетов"
    std::string_view otherAccount;  // "БС"
};

// What the newer layout writes in place of the data element when the
// section has no line.
enum class EmptySection : std::uint8_t {
    ZeroCodeUnlessTu45,  // <НетДанных КодНепредставления="0"/>, nothing at all for TuCode "45"
    FormsNoData,         // the form's no-data section merged, and its no-data element
};

// Text to XML. The newer layout: rows of accepted codes, other accounts in
// Строка23 when there are some; the older one: the data element always,
// every code but the other accounts', Строка19 always. Each writes the data
// element (form.toXml.dataOpen .. dataClose) itself.
void WriteTable(Context &ctx, const FormDescriptor &form, const TableNames &names, EmptySection empty);
void WriteOlderTable(Context &ctx, const FormDescriptor &form, const TableNames &names);

// XML to text: the section with a line for every row of the layout, from
// the last element of its code (headings and absent codes with empty
// values), then a line per other account. The newer layout's section is
// empty when the root holds НетДанных.
void ReadTable(Context &ctx, const FormDescriptor &form, const TableNames &names);
void ReadOlderTable(Context &ctx, const FormDescriptor &form, const TableNames &names);

// A version's table, the layout of its FormVersion.
struct TableVersion {
    TableNames names;
    bool older = false;  // the older layout, else the newer
    EmptySection empty = EmptySection::ZeroCodeUnlessTu45;  // the newer layout's
    bool noDataFirst = false;  // XML to text: the no-data section goes ahead of the table
};
// The bodies of a version with a table: its layout's writer and reader.
void WriteVersionTable(Context &ctx, const FormDescriptor &form, const FormVersion &version);
void ReadVersionTable(Context &ctx, const FormDescriptor &form, const FormVersion &version);

}  // namespace quarnxml::accounts
