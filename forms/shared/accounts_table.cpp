#include "forms/shared/accounts_table.h"

#include <string>
#include <vector>

#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/accounts_layout.h"
#include "forms/shared/coded_rows.h"
#include "forms/shared/shapes.h"

namespace quarnxml::accounts {
namespace {

// What the two layouts differ in, in both directions.
struct Layout {
    std::span<const LayoutRow> rows;
    int columns;                  // the first of Columns()
    const LayoutRow *heading;     // written after the rows; nullptr: the last row is the heading
    std::string_view otherCode;   // the code of the heading and of the other accounts
    std::string_view others;      // the XML element holding the other accounts
    int headingOrdinal;           // the ordinal other-account lines refer to
};

Layout Newer() {
    return {Rows(), static_cast<int>(Columns().size()), &kOtherAccounts, kOtherAccounts.code, "Строка23", 69};
}
Layout Older() { return {OlderRows(), kColumnsOlder, nullptr, kOlderOtherAccounts, "Строка19", 52}; }

std::span<const Column> ColumnsOf(const Layout &layout) {
    return Columns().first(static_cast<std::size_t>(layout.columns));
}

// The section a search by name finds, an END line without BEGIN giving the
// lines after the 101st.
std::vector<SectionLine> SectionOf(const Context &ctx, const TableNames &names) {
    return SectionLines(ctx, FindNamedSection(ctx, names.section, 100));
}

// --- Text to XML -------------------------------------------------------------

void AddRowElement(Context &ctx, const Layout &layout, const SectionLine &l) {
    const std::string opening = "<" + CodeElementName(l[1]) + " ";
    AddRow(ctx, RowSpec{opening, ColumnsOf(layout)}, l);
}

// A line of an other account: its code, and a label that is not the heading's.
bool IsOtherAccount(const Layout &layout, const SectionLine &l) {
    return l[1] == layout.otherCode && !Contains(l.text, kOtherAccounts.label);
}

// The account number is the first word of the label.
void AddOtherAccount(Context &ctx, const Layout &layout, const TableNames &names, const SectionLine &l) {
    const std::string opening =
        "<" + std::string(names.otherAccount) + " БС=" + Quoted(ExtractField(l[2], ' ', 1)) + " ";
    AddRow(ctx, RowSpec{opening, ColumnsOf(layout)}, l);
}

}  // namespace

void WriteTable(Context &ctx, const FormDescriptor &form, const TableNames &names, EmptySection empty) {
    const Layout layout = Newer();
    const std::vector<SectionLine> lines = SectionOf(ctx, names);
    if (lines.empty()) {
        if (empty == EmptySection::FormsNoData) {
            MergeAndWriteNoDataElement(ctx, form);
        } else if (ctx.TuCode != "45") {
            ctx.OutputLines.Add("<НетДанных КодНепредставления=\"0\"/>");
        }
        return;
    }
    ctx.OutputLines.Add(std::string(form.toXml.dataOpen));
    ctx.OutputLines.Add(StartTag(names.table));
    for (const SectionLine &l : lines)
        if (l[1] != layout.otherCode && Accepted(l[1])) AddRowElement(ctx, layout, l);
    ctx.OutputLines.Add(EndTag(names.table));
    std::vector<const SectionLine *> others;
    for (const SectionLine &l : lines)
        if (IsOtherAccount(layout, l)) others.push_back(&l);
    if (!others.empty()) {
        ctx.OutputLines.Add(StartTag(layout.others));
        for (const SectionLine *l : others) AddOtherAccount(ctx, layout, names, *l);
        ctx.OutputLines.Add(EndTag(layout.others));
    }
    ctx.OutputLines.Add(std::string(form.toXml.dataClose));
}

void WriteOlderTable(Context &ctx, const FormDescriptor &form, const TableNames &names) {
    const Layout layout = Older();
    ctx.OutputLines.Add(std::string(form.toXml.dataOpen));
    const std::vector<SectionLine> lines = SectionOf(ctx, names);
    ctx.OutputLines.Add(StartTag(names.table));
    for (const SectionLine &l : lines)
        if (!l[1].empty() && l[1] != layout.otherCode) AddRowElement(ctx, layout, l);
    ctx.OutputLines.Add(EndTag(names.table));
    ctx.OutputLines.Add(StartTag(layout.others));
    for (const SectionLine &l : lines)
        if (IsOtherAccount(layout, l)) AddOtherAccount(ctx, layout, names, l);
    ctx.OutputLines.Add(EndTag(layout.others));
    ctx.OutputLines.Add(std::string(form.toXml.dataClose));
}

// --- XML to text -------------------------------------------------------------

namespace {

// A label as the text holds it: "~^" is a double quote there, which the
// line writer escapes back.
std::string Label(std::string_view label) {
    std::string s;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label.substr(i, 2) == "~^") {
            s += '"';
            ++i;
        } else {
            s += label[i];
        }
    }
    return s;
}

// The attributes of an element put into the columns of their names, a
// later attribute of a name over an earlier one; other names are passed
// over. Returns the value of `keep` ("БС"), when asked.
std::string ReadPairs(Context &ctx, std::string_view attrs, const Layout &layout, TextRow &row,
                      std::string_view keep = {}) {
    SplitAttributePairs(ctx, attrs);  // at most 100 pairs, or a capacity failure
    std::string kept;
    const std::span<const Column> columns = ColumnsOf(layout);
    for (int i = 1; i + 1 <= ctx.AttrPairs.Count(); i += 2) {
        const std::string_view name = ctx.AttrPairs[i];
        if (!name.ends_with('=')) continue;
        const std::string_view bare = name.substr(0, name.size() - 1);
        if (!keep.empty() && bare == keep) kept = ctx.AttrPairs[i + 1];
        for (const Column &c : columns)
            if (c.name == bare) At(row, c.value) = ctx.AttrPairs[i + 1];
    }
    return kept;
}

// Code, label, the columns, then three closing values.
TextRow Line(const Layout &layout, std::string_view code, std::string label) {
    TextRow row{std::string(code), std::move(label)};
    At(row, 2 + layout.columns + 3);
    return row;
}
void Close(const Layout &layout, TextRow &row, std::string_view a, std::string_view b, std::string_view c) {
    At(row, 2 + layout.columns + 1) = a;
    At(row, 2 + layout.columns + 2) = b;
    At(row, 2 + layout.columns + 3) = c;
}

// The attribute text of the last element with this path; empty when none
// (or when the last has no attributes).
std::string_view LastElement(const Context &ctx, const std::string &path) {
    const std::vector<ElementAt> elements = ctx.XmlNodes.ElementsWithPath(path);
    return elements.empty() ? std::string_view() : std::string_view(elements.back().comm);
}

void ReadRows(Context &ctx, const std::string &data, const TableNames &names, const Layout &layout,
              std::vector<TextRow> &lines) {
    const std::string prefix = data + std::string(names.table) + "_";
    int ordinal = 0;
    for (const LayoutRow &r : layout.rows) {
        TextRow &row = lines.emplace_back(Line(layout, r.code, Label(r.label)));
        Close(layout, row, "1", IntToStr(++ordinal), "");
        if (r.code.empty()) continue;
        const std::string_view attrs = LastElement(ctx, prefix + std::string(r.code));
        if (!attrs.empty()) ReadPairs(ctx, attrs, layout, row);
    }
    if (layout.heading) {
        TextRow &row = lines.emplace_back(Line(layout, layout.heading->code, Label(layout.heading->label)));
        Close(layout, row, "1", IntToStr(++ordinal), "");
    }
}

// Every element under the other accounts, its number read by name.
void ReadOtherAccounts(Context &ctx, const std::string &data, const TableNames &names, const Layout &layout,
                       std::vector<TextRow> &lines) {
    const std::string path = data + std::string(layout.others) + std::string(names.otherAccount);
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) {
        TextRow row = Line(layout, layout.otherCode, "");
        row[1] = ReadPairs(ctx, e.comm, layout, row, "БС");
        Close(layout, row, "1", "0", IntToStr(layout.headingOrdinal));
        lines.push_back(std::move(row));
    }
}

void Read(Context &ctx, const FormDescriptor &form, const TableNames &names, const Layout &layout, bool noDataEmpties) {
    std::vector<TextRow> lines;
    const bool empty = noDataEmpties && HoldsNoData(ctx);
    if (!empty) {
        const std::string data = DataPath(ctx, form);
        ReadRows(ctx, data, names, layout, lines);
        ReadOtherAccounts(ctx, data, names, layout, lines);
    }
    AddTextSection(ctx, names.section, lines, true);
}

}  // namespace

void ReadTable(Context &ctx, const FormDescriptor &form, const TableNames &names) {
    Read(ctx, form, names, Newer(), true);
}

void ReadOlderTable(Context &ctx, const FormDescriptor &form, const TableNames &names) {
    Read(ctx, form, names, Older(), false);
}

void WriteVersionTable(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const TableVersion &t = version.layout.As<TableVersion>();
    if (t.older)
        WriteOlderTable(ctx, form, t.names);
    else
        WriteTable(ctx, form, t.names, t.empty);
}

void ReadVersionTable(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const TableVersion &t = version.layout.As<TableVersion>();
    if (t.noDataFirst) ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
    if (t.older)
        ReadOlderTable(ctx, form, t.names);
    else
        ReadTable(ctx, form, t.names);
}

}  // namespace quarnxml::accounts
