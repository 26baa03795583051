#include "forms/shared/shapes.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "platform/codepage.h"

namespace quarnxml {
namespace {

std::string Enclosed(std::string_view open, std::string_view text, std::string_view close) {
    std::string s;
    s.reserve(open.size() + text.size() + close.size());
    s.append(open).append(text).append(close);
    return s;
}

void AddContainer(Context &ctx, std::string_view container, const std::vector<std::string> &rows) {
    ctx.OutputLines.Add(StartTag(container));
    for (const std::string &row : rows) ctx.OutputLines.Add(row);
    ctx.OutputLines.Add(EndTag(container));
}

std::string RowText(const RowSpec &row, const SectionLine &line, int &written) {
    ElementLine e(row.opening);
    const Column *last = !row.tail.empty() ? &row.tail.back() : !row.columns.empty() ? &row.columns.back() : nullptr;
    for (std::span<const Column> part : {row.columns, row.tail})
        for (const Column &c : part) {
            const TextView value = line[c.value];
            if (!row.omitted.empty() && value == row.omitted) continue;
            std::string mapped;
            std::string_view shown = value;
            if (c.map && c.map->toXml) shown = mapped = c.map->toXml(value);
            if (shown.empty() && !row.emptyValues) continue;
            e.Attribute(row.prefix, c.name, shown,
                        &c == last && !row.lastSeparator.empty() ? row.lastSeparator : row.separator);
        }
    written = e.Written();
    return e.Close(row.closing);
}

}  // namespace

TextView SectionLine::operator[](int k) const {
    return k >= 1 && static_cast<std::size_t>(k) <= values.size() ? values[static_cast<std::size_t>(k) - 1]
                                                                  : TextView();
}

void SectionLine::Keep(std::string ownText) {
    kept_.push_back(platform::Shared<const std::string>::Make(std::move(ownText)));
    text = std::string_view(*kept_.back());
}

SectionLine::SectionLine(std::string ownText, std::vector<std::string> ownValues) {
    Keep(std::move(ownText));
    for (std::size_t k = 0; k < ownValues.size(); ++k) Set(static_cast<int>(k) + 1, std::move(ownValues[k]));
}

void SectionLine::Refer(int k, TextView value) {
    if (values.size() < static_cast<std::size_t>(k)) values.resize(static_cast<std::size_t>(k));
    values[static_cast<std::size_t>(k) - 1] = value;
}

void SectionLine::Set(int k, std::string value) {
    kept_.push_back(platform::Shared<const std::string>::Make(std::move(value)));
    Refer(k, std::string_view(*kept_.back()));
}

SectionLine ViewSectionLine(std::string_view text) {
    SectionLine line;
    line.text = text;
    line.values = QuotedValues(text);
    return line;
}

SectionLine ParseSectionLine(std::string_view text) {
    SectionLine line;
    line.Keep(std::string(text));
    line.values = QuotedValues(line.text);
    return line;
}

void EmptyBody(Context &, const FormDescriptor &, const FormVersion &) {}

std::string Quoted(std::string_view text) { return Enclosed("\"", text, "\""); }
std::string StartTag(std::string_view name) { return Enclosed("<", name, ">"); }
std::string EndTag(std::string_view name) { return Enclosed("</", name, ">"); }
std::string KeyTag(std::string_view name, std::string_view key, std::string_view value) {
    std::string s = Enclosed("<", name, " ");
    s.append(key).append("=").append(Quoted(value)).append(">");
    return s;
}

std::vector<SectionLine> ReadSection(Context &ctx, const FormDescriptor &form, std::string_view name) {
    return SectionLines(ctx, FindFormSection(ctx, form, name));
}

std::vector<SectionLine> SectionLines(const Context &ctx, const SectionBody &body) {
    std::vector<SectionLine> lines;
    lines.reserve(static_cast<std::size_t>(body.Count()));
    for (int i = body.First(); i <= body.Last(); ++i)
        lines.push_back(ViewSectionLine(ctx.InputLines[i]));
    return lines;
}

void FillDown(std::vector<SectionLine> &lines, int value, bool (*only)(const SectionLine &)) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (only && !only(lines[i])) continue;
        if (lines[i][value].empty() && !lines[i - 1][value].empty()) lines[i].Refer(value, lines[i - 1][value]);
    }
}

const ValueMap kIsoDate{DottedDateToIso, IsoDateToDotted};

bool AddRow(Context &ctx, const RowSpec &row, const SectionLine &line) { return AddRow(ctx.OutputLines, row, line); }

bool AddRow(LineList &to, const RowSpec &row, const SectionLine &line) {
    int written = 0;
    std::string text = RowText(row, line, written);
    if (written == 0 && !row.always) return false;
    to.Add(std::move(text));
    return true;
}

namespace {
// Whether the line's last values are those of mark text `mark` (see Selector).
bool EndsInMark(const SectionLine &line, std::string_view mark) {
    TextRow marked;
    PutMarks(mark, 1, marked);
    const int count = static_cast<int>(marked.size());
    const int lineCount = static_cast<int>(line.values.size());
    if (lineCount <= count) return false;  // a mark follows another value
    // The further value a mark asks for may hold anything.
    const int fixed = mark.ends_with("\",\"") ? count - 1 : count;
    for (int k = 1; k <= fixed; ++k)
        if (line[lineCount - count + k] != marked[static_cast<std::size_t>(k - 1)]) return false;
    return true;
}
}  // namespace

bool Selector::Selects(const SectionLine &line) const {
    if (value > 0 && line[value] != equals) return false;
    if (filled > 0 && line[filled].empty()) return false;
    if (marks[0].empty()) return true;
    for (std::string_view m : marks)
        if (!m.empty() && (marksEnd ? EndsInMark(line, m) : Contains(line.text, m))) return true;
    return false;
}

std::vector<const SectionLine *> SelectLines(std::span<const SectionLine> lines, const Selector &select) {
    std::vector<const SectionLine *> out;
    for (const SectionLine &l : lines)
        if (select.Selects(l)) out.push_back(&l);
    return out;
}

void WriteTable(Context &ctx, const TableSpec &table, std::span<const SectionLine> lines) {
    const std::vector<const SectionLine *> taken = SelectLines(lines, table.select);
    WriteContainer(ctx, table, taken);
}

void WriteContainer(Context &ctx, const TableSpec &table, std::span<const SectionLine *const> lines) {
    if (table.presence == Presence::WithLines && lines.empty()) return;
    std::vector<std::string> rows;
    rows.reserve(lines.size());
    for (const SectionLine *l : lines) {
        int written = 0;
        std::string text = RowText(table.row, *l, written);
        if (written > 0 || table.row.always) rows.push_back(std::move(text));
    }
    if (table.presence == Presence::WithRows && rows.empty()) return;
    AddContainer(ctx, table.container, rows);
}

void WriteCodedTable(Context &ctx, const CodedTableSpec &table, std::span<const SectionLine> lines) {
    if (lines.empty()) return;
    std::unordered_map<std::string_view, std::vector<const SectionLine *>> byCode;
    for (const SectionLine &l : lines) byCode[l[1]].push_back(&l);
    std::vector<std::string> rows;
    for (std::string_view code : table.codes) {
        const auto it = byCode.find(code);
        if (it == byCode.end()) continue;
        const std::string opening = "<_" + std::string(code) + " ";
        const RowSpec row{.opening = opening, .columns = table.columns, .closing = table.closing};
        for (const SectionLine *l : it->second) {
            int written = 0;
            std::string text = RowText(row, *l, written);
            if (written > 0) rows.push_back(std::move(text));
        }
    }
    AddContainer(ctx, table.container, rows);
}

std::vector<KeyGroup> GroupByKey(std::span<const std::string> keys, bool skipEmpty) {
    std::vector<KeyGroup> groups;
    std::unordered_map<std::string_view, std::size_t> index;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (skipEmpty && keys[i].empty()) continue;
        const auto [it, fresh] = index.try_emplace(keys[i], groups.size());
        if (fresh) groups.push_back({keys[i], {}});
        groups[it->second].members.push_back(i);
    }
    // Ordered as the report holds the keys, not as their escaped text sorts.
    std::vector<std::string> held;
    held.reserve(groups.size());
    for (const KeyGroup &g : groups) held.push_back(AsReportHolds(g.key));
    std::vector<std::size_t> order(groups.size());
    for (std::size_t g = 0; g < order.size(); ++g) order[g] = g;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return platform::CompareText(held[a], held[b]) < 0; });
    std::vector<KeyGroup> sorted;
    sorted.reserve(groups.size());
    for (std::size_t g : order) sorted.push_back(std::move(groups[g]));
    return sorted;
}

std::vector<std::size_t> GroupRanks(const std::vector<KeyGroup> &groups, std::size_t count) {
    std::vector<std::size_t> rank(count, groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t i : groups[g].members) rank[i] = g;
    return rank;
}

void OrderByRank(std::vector<std::size_t> &items, const std::vector<std::size_t> &rank) {
    std::stable_sort(items.begin(), items.end(), [&](std::size_t a, std::size_t b) { return rank[a] < rank[b]; });
}

std::vector<std::string> KeysOf(std::span<const SectionLine> lines, int k) {
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const SectionLine &l : lines) keys.push_back(l[k]);
    return keys;
}

std::string &At(TextRow &row, int k) {
    if (row.size() < static_cast<std::size_t>(k)) row.resize(static_cast<std::size_t>(k));
    return row[static_cast<std::size_t>(k) - 1];
}

std::string_view ElementName(std::string_view opening) {
    std::size_t from = opening.starts_with('<') ? 1 : 0, to = from;
    while (to < opening.size() && opening[to] != ' ' && opening[to] != '>' && opening[to] != '/') ++to;
    return opening.substr(from, to - from);
}

std::string DataPath(const Context &ctx, const FormDescriptor &form) {
    return ctx.CurrentRootElement + std::string(ElementName(form.toXml.dataOpen));
}

TextView RootAttribute(const Context &ctx, std::string_view name) {
    return ReadXmlAttribute(ReportRoot(ctx).comm, name);
}

bool RootPeriodicityHolds(const Context &ctx, std::string_view word) {
    return Contains(ReadXmlAttributeView(ReportRoot(ctx).comm, "Периодичность="), word);
}

bool RootOnDemand(const Context &ctx) {
    return Contains(UpperText(ReadXmlAttributeView(ReportRoot(ctx).comm, "Периодичность=")),
                    "ПО ТРЕБОВАНИЮ");
}

platform::Date RootReportDate(const Context &ctx) {
    return ParseReportDate(IsoDateToDotted(RootAttribute(ctx, "ОтчДата=")), ctx.Today);
}

void ReadColumns(std::string_view attrs, std::span<const Column> columns, TextRow &row) {
    XmlAttributeReader reader(attrs);
    std::string name;
    for (const Column &c : columns) {
        name.assign(c.name).push_back('=');
        const TextView value = reader.Value(name);  // a view, so that a refusal of it names it
        At(row, c.value) = c.map && c.map->toText ? c.map->toText(value) : std::string(value);
    }
}

void ReadRow(std::string_view attrs, const RowSpec &spec, TextRow &row) {
    ReadColumns(attrs, spec.columns, row);
    ReadColumns(attrs, spec.tail, row);
}

int LastValue(const RowSpec &spec) {
    int last = 0;
    for (std::span<const Column> part : {spec.columns, spec.tail})
        for (const Column &c : part) last = std::max(last, c.value);
    return last;
}

void PutMarks(std::string_view marks, int first, TextRow &row) {
    // `","S","1","` is the close of the value before and the values S, 1 and a further one.
    std::string values(marks.substr(std::min<std::size_t>(2, marks.size())));
    if (values.ends_with("\",\"")) values += '"';
    const QuotedLine line(values);
    for (int k = 1; k <= line.Count(); ++k) At(row, first + k - 1) = line[k];
}

void PutSelection(const Selector &select, const RowSpec &spec, TextRow &row) {
    if (select.value > 0) At(row, select.value) = select.equals;
    if (!select.marks[0].empty()) PutMarks(select.marks[0], LastValue(spec) + 1, row);
}

std::vector<TextRow> ReadTable(const Context &ctx, std::string_view data, const TableSpec &table) {
    std::string path(data);
    path.append(table.container).append(ElementName(table.row.opening));
    std::vector<TextRow> lines;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) {
        TextRow row;
        ReadRow(e.comm, table.row, row);
        PutSelection(table.select, table.row, row);
        lines.push_back(std::move(row));
    }
    return lines;
}

std::vector<TextRow> ReadCodedTable(const Context &ctx, std::string_view data, const CodedTableSpec &table) {
    const std::string container = std::string(data) + std::string(table.container);
    const std::string prefix = container + "_";
    // A row is a child of the container: an element inside a row is none.
    std::unordered_set<std::int32_t> containers;
    for (const ElementAt &c : ctx.XmlNodes.ElementsWithPath(container)) containers.insert(c.num);
    std::vector<TextRow> lines;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(prefix)) {
        if (!containers.contains(e.parent)) continue;
        TextRow row{e.tagb.substr(prefix.size())};
        ReadColumns(e.comm, table.columns, row);
        lines.push_back(std::move(row));
    }
    return lines;
}

void ReadGroupedRows(const Context &ctx, std::string_view container, const GroupedRows &rows,
                     std::vector<TextRow> &lines) {
    const std::string group = std::string(container) + std::string(rows.group);
    const std::string row = group + std::string(ElementName(rows.row->opening));
    const std::string key = std::string(rows.key) + "=";
    std::string current;
    bool empty = false;  // the current group has had no row yet
    auto add = [&](bool marks) -> TextRow & {
        TextRow &l = lines.emplace_back();
        At(l, rows.keyValue) = current;
        if (marks) PutMarks(rows.marks, rows.marksAt, l);
        return l;
    };
    auto close = [&] {
        if (empty && rows.empty != GroupedRows::Empty::Nothing) add(rows.empty == GroupedRows::Empty::KeyAndMarks);
    };
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(group)) {
        if (e.tagb == group) {
            close();
            current = ReadXmlAttribute(e.comm, key);
            empty = true;
        } else if (e.tagb == row) {
            TextRow &l = add(true);
            ReadRow(e.comm, *rows.row, l);
            At(l, rows.keyValue) = current;
            empty = false;
        }
    }
    close();
}

void AddTextSection(Context &ctx, std::string_view name, std::span<const TextRow> lines, bool whenEmpty) {
    TextSection section(ctx, name, whenEmpty);
    for (const TextRow &l : lines) section.Add(l);
    section.Finish();
}

void TextSection::Add(const TextRow &line) {
    if (!begun_) ctx_.WorkList5.Add(BeginForm(name_));
    begun_ = true;
    ctx_.WorkList5.Add(ValueLine(line));
}

void TextSection::Finish() {
    if (!begun_ && !whenEmpty_) return;
    if (!begun_) ctx_.WorkList5.Add(BeginForm(name_));
    ctx_.WorkList5.Add(EndForm(name_));
    begun_ = false;
}

}  // namespace quarnxml
