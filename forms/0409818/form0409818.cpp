// Form 0409818: changes in capital, a table of articles (rows, some with
// sub-articles) against capital components (columns, some with
// sub-components), for one or more reporting periods.
#include "forms/0409818/form0409818.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/bounded_table.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409818 {
namespace {

// Amounts of a row stand in values 10 to 37; 38 to 40 hold its kind code.
constexpr int kFirstAmountValue = 10;
constexpr int kMaxColumns = 28;

// ---------------------------------------------------------------------------
// Text to XML

char KindOf(std::string_view value) { return value.empty() ? '\0' : value[0]; }
bool IsSingleKind(char kind) { return kind == '1' || kind == '2' || kind == '5' || kind == '6'; }

// The section's body lines; none when the report is of neither variant.
std::vector<std::string> SectionLines(Context &ctx, bool sought, const std::string &name) {
    std::vector<std::string> lines;
    if (!sought) return lines;
    const SectionBody body = FindNamedSection(ctx, name);
    for (int i = body.First(); i <= body.Last(); ++i) lines.push_back(ctx.InputLines[i]);
    return lines;
}

// An attribute of a described element: its value is the element's own
// number (value 0) or a value of its line.
struct Attr {
    const char *name;
    int value;
};

constexpr Attr kArticle[] = {{"НомерСтр", 0},     {"НомерСтатьиВОтч", 2}, {"ПризнакСтатьи", 3},    {"КодСтатьи", 4},
                             {"НаименСтатьи", 6}, {"НомерПрим", 7},       {"КапиталНеконДоли", 8}, {"Капитал", 9}};
constexpr Attr kSubArticle[] = {{"НомерПодстатьи", 0},  {"НомерПодстатВОтч", 2}, {"КодПодстатьи", 4},
                                {"НаименПодстатьи", 6}, {"НомерПримПодст", 7},   {"КапиталНеконДолиПодст", 8},
                                {"КапиталПодст", 9}};
constexpr Attr kComponent[] = {
    {"НомерКолонки", 0}, {"НомерКомпонВОтч", 1}, {"ПризнакКомпоненты", 2}, {"КодКомпон", 3}, {"НаименКомпон", 4}};
constexpr Attr kSubComponent[] = {
    {"НомерПодколон", 0}, {"НомерПодкомпонВОтч", 1}, {"КодПодколон", 3}, {"НаименПодколон", 4}};

// Rows and columns are described alike: kinds 1, 2, 5 and 6 as one empty
// element, kind 3 as an element holding the run of kind-"4" lines after it.
struct Description {
    const char *opening;
    std::span<const Attr> attrs;
    const char *childOpening;
    std::span<const Attr> childAttrs;
    const char *closing;
    int kindValue;
};

constexpr Description kRows{"<Строка ", kArticle, "<Подстатьи ", kSubArticle, "</Строка>", 3};
constexpr Description kColumns{"<Колонка ", kComponent, "<Подколонка ", kSubComponent, "</Колонка>", 2};

std::string DescribedElement(const char *opening, std::span<const Attr> attrs, int number, const QuotedLine &v,
                             const char *closing) {
    ElementLine e(opening);
    for (const Attr &a : attrs) e.Optional(a.name, a.value == 0 ? IntToStr(number) : v[a.value]);
    return e.Close(closing);
}

// `counter` numbers the parents and runs on over calls.
void WriteDescription(Context &ctx, const Description &d, const std::vector<const QuotedLine *> &items, int &counter) {
    for (std::size_t t = 0; t < items.size(); ++t) {
        const QuotedLine &item = *items[t];
        const char kind = KindOf(item[d.kindValue]);
        if (IsSingleKind(kind)) {
            ctx.OutputLines.Add(DescribedElement(d.opening, d.attrs, ++counter, item, "/>"));
        } else if (kind == '3') {
            ctx.OutputLines.Add(DescribedElement(d.opening, d.attrs, ++counter, item, " >"));
            int child = 0;
            for (std::size_t u = t + 1; u < items.size() && (*items[u])[d.kindValue] == "4"; ++u)
                ctx.OutputLines.Add(DescribedElement(d.childOpening, d.childAttrs, ++child, *items[u], " />"));
            ctx.OutputLines.Add(d.closing);
        }
    }
}

std::string DateLine(const QuotedLine &period) {
    return "<Дата ДатаНачОтчПер=\"" + DottedDateToIso(period[2]) + "\" ДатаОкончОтчПер=\"" +
           DottedDateToIso(period[3]) + "\">";
}

// The components of one number in the amounts: its own lines and the
// lines of its sub-components, as positions in the component section.
struct ComponentGroup {
    std::vector<int> own;
    std::vector<int> sub;
};

struct Report {
    LineList periods{true};
    std::vector<QuotedLine> rows;
    std::unordered_map<std::string, std::vector<int>> rowsOfPeriod;  // by period key, in file order
    LineList componentLines{true};
    std::vector<QuotedLine> components;  // in file order, sub-components numbered as their component
    std::vector<ComponentGroup> groups;  // in the order of the sorted component numbers

    std::vector<const QuotedLine *> RowsOf(const std::string &periodLine, bool withDashes) const {
        std::vector<const QuotedLine *> out;
        const auto it = rowsOfPeriod.find(std::string(QuotedLine(periodLine)[1]));
        if (it == rowsOfPeriod.end()) return out;
        for (int i : it->second)
            if (withDashes || rows[static_cast<std::size_t>(i)][3] != "-")
                out.push_back(&rows[static_cast<std::size_t>(i)]);
        return out;
    }
};

Report ReadReport(Context &ctx) {
    Report r;
    const bool sought = Contains(ctx.FormCode, "TM") || Contains(ctx.FormCode, "WO");
    const std::string suffix = Contains(ctx.FormCode, "WO") ? "S" : "";
    for (std::string &line : SectionLines(ctx, sought, "F818_5" + suffix)) r.periods.Add(std::move(line));
    for (const std::string &line : SectionLines(ctx, sought, "F818_1" + suffix)) {
        r.rows.emplace_back(line);
        r.rowsOfPeriod[std::string(r.rows.back()[1])].push_back(static_cast<int>(r.rows.size()) - 1);
    }
    // A sub-component takes the number of the line before it, so a run of
    // them carries the number of their component.
    std::string previousNumber;
    for (const std::string &line : SectionLines(ctx, sought, "F818_0" + suffix)) {
        r.componentLines.Add(line);
        QuotedLine v(line);
        if (v[2] == "4") {
            const std::size_t comma = line.find(',');
            v = QuotedLine("\"" + previousNumber + "\"" +
                           (comma == std::string::npos ? std::string() : line.substr(comma)));
        }
        previousNumber = v[1];
        r.components.push_back(std::move(v));
    }
    LineList numbers(true);
    std::unordered_map<std::string, ComponentGroup> groupOf;
    for (std::size_t i = 0; i < r.components.size(); ++i) {
        const QuotedLine &v = r.components[i];
        numbers.Add(std::string(v[1]));
        ComponentGroup &g = groupOf[std::string(v[1])];
        (v[2] == "4" ? g.sub : g.own).push_back(static_cast<int>(i));
    }
    for (const TextView n : numbers) r.groups.push_back(groupOf[n]);
    return r;
}

void WriteColumnBlock(Context &ctx, const Report &r, const QuotedLine &row) {
    for (std::size_t c = 0; c < r.groups.size(); ++c) {
        for (int i : r.groups[c].own) {
            ctx.OutputLines.Add("<НомерКолонки НомерКолонки=\"" + IntToStr(static_cast<long long>(c) + 1) + "\">");
            ctx.OutputLines.Add("<НомерПодколонки сумма=\"" + std::string(row[kFirstAmountValue + i]) + "\" />" +
                                std::string(19, ' '));
            if (Contains(r.components[static_cast<std::size_t>(i)][3], "-")) {
                int q = 0;
                for (int k : r.groups[c].sub)
                    ctx.OutputLines.Add("<НомерПодколонки НомерПодколон=\"" + IntToStr(++q) + "\" сумма=\"" +
                                        std::string(row[kFirstAmountValue + k]) + "\" />");
            }
            ctx.OutputLines.Add("</НомерКолонки>" + std::string(34, ' '));
        }
    }
}

// A kind-3 row holds the run of kind-"4" rows after it; a kind-"4" row
// outside such a run has no row to belong to and is left out, as in the
// row description.
void WriteAmounts(Context &ctx, const Report &r) {
    ctx.OutputLines.Add("<ЗначенияКомпоненты>");
    int counter = 0;
    for (const TextView period : r.periods) {
        const std::vector<const QuotedLine *> rows = r.RowsOf(period, false);
        if (rows.empty()) continue;
        ctx.OutputLines.Add(DateLine(QuotedLine(period)));
        for (std::size_t t = 0; t < rows.size(); ++t) {
            const char kind = KindOf((*rows[t])[3]);
            if (!IsSingleKind(kind) && kind != '3') continue;
            ctx.OutputLines.Add("<НомерСтроки НомерСтр=\"" + IntToStr(++counter) + "\">");
            ctx.OutputLines.Add("<НомерПодстроки >");
            WriteColumnBlock(ctx, r, *rows[t]);
            ctx.OutputLines.Add("</НомерПодстроки >");
            if (kind == '3') {
                int j = 0;
                for (std::size_t u = t + 1; u < rows.size() && (*rows[u])[3] == "4"; ++u) {
                    ctx.OutputLines.Add("<НомерПодстроки НомерПодстатьи=\"" + IntToStr(++j) + "\">");
                    WriteColumnBlock(ctx, r, *rows[u]);
                    ctx.OutputLines.Add("</НомерПодстроки>");
                }
            }
            ctx.OutputLines.Add("</НомерСтроки>");
        }
        ctx.OutputLines.Add("</Дата>");
    }
    ctx.OutputLines.Add("</ЗначенияКомпоненты>");
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const Report r = ReadReport(ctx);
    if (!r.periods.Empty()) {
        ctx.OutputLines.Add("<ОписаниеСтрок>");
        int counter = 0;
        for (const TextView period : r.periods) {
            const std::vector<const QuotedLine *> rows = r.RowsOf(period, true);
            if (rows.empty()) continue;
            ctx.OutputLines.Add(DateLine(QuotedLine(period)));
            WriteDescription(ctx, kRows, rows, counter);
            ctx.OutputLines.Add("</Дата>");
        }
        ctx.OutputLines.Add("</ОписаниеСтрок>");
    }
    if (!r.componentLines.Empty()) {
        std::vector<QuotedLine> sorted;
        sorted.reserve(static_cast<std::size_t>(r.componentLines.Count()));
        for (const TextView line : r.componentLines) sorted.emplace_back(line);
        std::vector<const QuotedLine *> items;
        for (const QuotedLine &v : sorted) items.push_back(&v);
        ctx.OutputLines.Add("<ОписаниеКолонок>");
        int counter = 0;
        WriteDescription(ctx, kColumns, items, counter);
        ctx.OutputLines.Add("</ОписаниеКолонок>");
    }
    if (!r.periods.Empty()) WriteAmounts(ctx, r);
    // None of the work lines may reach the explanation.
    ctx.ScratchLines.Clear();
}

// ---------------------------------------------------------------------------
// XML to text

struct Paths {
    std::string root = "Ф0409818";
    std::string descriptionPeriod = root + "Данные818ОписаниеСтрокДата";
    std::string columns = root + "Данные818ОписаниеКолонокКолонка";
    std::string amountPeriod = root + "Данные818ЗначенияКомпонентыДата";
    std::string row = amountPeriod + "НомерСтроки";
    std::string subRow = row + "НомерПодстроки";
    std::string column = subRow + "НомерКолонки";
};

std::string Attribute(const Context &ctx, int node, std::string_view name) {
    return ReadXmlAttribute(ctx.XmlNodes[node].comm, name);
}

// Every amount element takes the row, sub-article and column numbers of
// the elements it stands in: each node below a row lacking one of them gets
// the value of the node before it.
void InheritAmountNumbers(Context &ctx, const Paths &p) {
    const std::pair<const std::string *, const char *> rules[] = {
        {&p.subRow, "НомерПодстатьи="}, {&p.row, "НомерСтр="}, {&p.column, "НомерКолонки="}};
    for (int i : ctx.XmlNodes.RecordsWithPathPrefix(p.row)) {
        for (const auto &[prefix, name] : rules) {
            const tmas &node = ctx.XmlNodes[i];
            if (!StartsWith(node.tagb, *prefix) || HasXmlAttribute(node.comm, name)) continue;
            std::string comm = std::string(name) + "\"" + Attribute(ctx, i - 1, name) + "\" " + node.comm;
            ctx.XmlNodes.Mutable(i).comm = std::move(comm);
        }
    }
}

// Where each column and sub-column of the description stands in the
// component section (from 1). An amount goes to the place of the column or
// sub-column it belongs to; one of no described column would be lost on
// the way back, so it is refused, as is a column past 28.
struct ColumnLayout {
    std::vector<std::string> codes;  // in section order
    std::map<std::int32_t, int> columnAt;
    std::map<std::pair<std::int32_t, std::string>, int> subColumnAt;

    int PositionOf(std::int32_t column, const std::string &subColumn) const {
        if (column < 1 || column > kMaxColumns)
            throw EExternalException("в XML-file номер колонки " + IntToStr(column) + " вне 1-28");
        if (subColumn.empty()) {
            if (const auto it = columnAt.find(column); it != columnAt.end()) return it->second;
            throw EExternalException("в XML-file нет описания колонки " + IntToStr(column));
        }
        if (const auto it = subColumnAt.find({column, subColumn}); it != subColumnAt.end()) return it->second;
        throw EExternalException("в XML-file нет описания подколонки " + subColumn + " колонки " + IntToStr(column));
    }
};

ColumnLayout WriteComponents(Context &ctx, const Paths &p, const std::string &suffix) {
    ColumnLayout layout;
    ctx.WorkList5.Add(BeginForm("F818_0" + suffix));
    int n = 0;
    std::int32_t column = 0;
    bool columnKnown = false;
    for (int i : ctx.XmlNodes.RecordsWithPathPrefix(p.columns)) {
        ++n;
        const std::string subCode = Attribute(ctx, i, "КодПодколон=");
        if (!subCode.empty()) {
            ctx.WorkList5.Add(ValueLine({IntToStr(n), "4", subCode, Attribute(ctx, i, "НаименПодколон=")}));
            layout.codes.push_back(subCode);
            if (columnKnown) layout.subColumnAt.try_emplace({column, Attribute(ctx, i, "НомерПодколон=")}, n);
        } else {
            const std::string code = Attribute(ctx, i, "КодКомпон=");
            ctx.WorkList5.Add(ValueLine(
                {IntToStr(n), Attribute(ctx, i, "ПризнакКомпоненты="), code, Attribute(ctx, i, "НаименКомпон=")}));
            layout.codes.push_back(code);
            columnKnown = TryStrToInt(Attribute(ctx, i, "НомерКолонки="), column);
            if (columnKnown) layout.columnAt.try_emplace(column, n);
        }
    }
    ctx.WorkList5.Add(EndForm("F818_0" + suffix));
    // Values 38 to 40 of a row hold its kind code: no room for a 29th column.
    if (layout.codes.size() > kMaxColumns) throw EExternalException("в XML-file в ОписаниеКолонок более 28 колонок");
    return layout;
}

// The node numbers of the periods under `path`, then the last node below it.
std::vector<int> Boundaries(const Context &ctx, const std::string &path) {
    std::vector<int> b = ctx.XmlNodes.RecordsWithPath(path);
    const std::vector<int> below = ctx.XmlNodes.RecordsWithPathPrefix(path);
    if (!below.empty()) b.push_back(below.back());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

// The nodes of `nodes` (ascending) numbered from `first` to `last`.
std::span<const int> NodesBetween(const std::vector<int> &nodes, int first, int last) {
    const auto from = std::lower_bound(nodes.begin(), nodes.end(), first);
    const auto to = std::upper_bound(from, nodes.end(), last);
    return {from, to};
}

std::string YearOf(const std::string &isoDate) { return isoDate.substr(0, isoDate.find('-')); }

// The rows of one period block: 40 values each, from 1.
using Row = std::array<std::string, 41>;

struct KindCode {
    const char *kind;
    const char *v38, *v39, *v40;
};
constexpr KindCode kKindCodes[] = {{"1", "5", "1", ""},  {"2", "6", "1", ""}, {"3", "7", "1", ""},
                                   {"4", "7", "0", "1"}, {"5", "3", "1", ""}, {"6", "4", "1", ""}};

void PlaceAmounts(Context &ctx, BoundedTable<Row> &rows, std::span<const int> nodes, const ColumnLayout &layout) {
    std::string currentRow, currentSub;
    int r = 0;
    for (int i : nodes) {
        const std::string &a = ctx.XmlNodes[i].comm;
        if (!HasXmlAttribute(a, "сумма=")) continue;
        const std::string s = ReadXmlAttribute(a, "НомерСтр="), sub = ReadXmlAttribute(a, "НомерПодстатьи=");
        const std::int32_t c = StrToIntChecked(ReadXmlAttribute(a, "НомерКолонки="));
        if (currentRow.empty()) currentRow = s;
        if (s == currentRow) {
            if (!sub.empty()) {
                if (currentSub.empty()) {
                    currentSub = sub;
                    ++r;
                }
                if (sub != currentSub) {
                    currentSub = sub;
                    ++r;
                }
            }
        } else {
            currentRow = s;
            currentSub.clear();
            ++r;
            if (!sub.empty()) {
                currentSub = sub;
                ++r;
            }
        }
        const int position = layout.PositionOf(c, ReadXmlAttribute(a, "НомерПодколон="));
        rows.At(r + 3)[static_cast<std::size_t>(position + kFirstAmountValue - 1)] = ReadXmlAttribute(a, "сумма=");
    }
}

// Fills rows 3 onward from the descriptions; returns how many there are.
int PlaceDescriptions(Context &ctx, BoundedTable<Row> &rows, std::span<const int> nodes, const std::string &year) {
    int count = 0;
    for (int i : nodes) {
        const std::string &a = ctx.XmlNodes[i].comm;
        if (!HasXmlAttributeNameHolding(a, "Номер")) continue;  // НомерСтр, НомерПодстатьи, ...
        Row &v = rows.At(count + 3);
        ++count;
        auto both = [&a](const char *own, const char *sub) {
            return ReadXmlAttribute(a, own) + ReadXmlAttribute(a, sub);
        };
        v[1] = year;
        v[2] = both("НомерСтатьиВОтч=", "НомерПодстатВОтч=");
        v[3] = ReadXmlAttribute(a, "ПризнакСтатьи=");
        if (v[3].empty()) v[3] = "4";
        v[4] = both("КодСтатьи=", "КодПодстатьи=");
        v[6] = both("НаименСтатьи=", "НаименПодстатьи=");
        v[7] = both("НомерПрим=", "НомерПримПодст=");
        v[8] = both("КапиталНеконДоли=", "КапиталНеконДолиПодст=");
        v[9] = both("Капитал=", "КапиталПодст=");
        for (const KindCode &k : kKindCodes) {
            if (v[3] != k.kind) continue;
            v[38] = k.v38;
            v[39] = k.v39;
            v[40] = k.v40;
        }
    }
    for (int j = 1; j + 1 < count; ++j) rows.At(j + 3)[5] = "ПГ";
    return count;
}

void AddRowLine(Context &ctx, const Row &row) { ctx.WorkList5.Add(ValueLine(std::span(row).subspan(1))); }

void WriteArticles(Context &ctx, const Paths &p, const ColumnLayout &layout, const std::string &suffix) {
    ctx.WorkList5.Add(BeginForm("F818_1" + suffix));
    std::vector<int> descriptions{0}, amounts{0};
    const std::vector<int> descriptionNodes = ctx.XmlNodes.RecordsWithPathPrefix(p.descriptionPeriod);
    const std::vector<int> amountNodes = ctx.XmlNodes.RecordsWithPathPrefix(p.amountPeriod);
    const bool dated = std::any_of(descriptionNodes.begin(), descriptionNodes.end(),
                                   [&](int i) { return !Attribute(ctx, i, "ДатаНачОтчПер=").empty(); });
    if (dated) {
        descriptions = Boundaries(ctx, p.descriptionPeriod);
        amounts = Boundaries(ctx, p.amountPeriod);
    }
    // Amount periods and description periods pair by position.
    for (std::size_t k = 0; k + 1 < amounts.size(); ++k) {
        BoundedTable<Row> rows("F818_1 rows", 100);
        if (k == 0) {
            Row &header = rows.At(1);
            header[3] = "*";
            header[6] = "Код компонента капитала";
            for (std::size_t c = 0; c < layout.codes.size(); ++c)
                header[static_cast<std::size_t>(kFirstAmountValue) + c] = layout.codes[c];
            header[38] = "1";
            header[39] = "1";
            header[40] = "";
        }
        const std::string year = YearOf(Attribute(ctx, amounts[k], "ДатаНачОтчПер="));
        Row &period = rows.At(2);
        period[1] = year;
        period[3] = "-";
        period[38] = "2";
        period[39] = "1";
        PlaceAmounts(ctx, rows, NodesBetween(amountNodes, amounts[k], amounts[k + 1]), layout);
        // A block without its description period has no rows to write.
        const int count =
            k + 1 < descriptions.size()
                ? PlaceDescriptions(ctx, rows, NodesBetween(descriptionNodes, descriptions[k], descriptions[k + 1]),
                                    year)
                : 0;
        if (k == 0) AddRowLine(ctx, rows[1]);
        for (int j = 2; j < count + 3; ++j) AddRowLine(ctx, rows[j]);
    }
    ctx.WorkList5.Add(EndForm("F818_1" + suffix));
}

void WritePeriods(Context &ctx, const Paths &p, const std::string &suffix) {
    ctx.WorkList5.Add(BeginForm("F818_5" + suffix));
    LineList periods(true);
    for (int i : ctx.XmlNodes.RecordsWithPath(p.descriptionPeriod)) periods.Add(ctx.XmlNodes[i].comm);
    for (const TextView a : periods) {
        const std::string start = ReadXmlAttribute(a, "ДатаНачОтчПер=");
        ctx.WorkList5.Add(ValueLine(
            {YearOf(start), IsoDateToDotted(start), IsoDateToDotted(ReadXmlAttribute(a, "ДатаОкончОтчПер="))}));
    }
    ctx.WorkList5.Add("END_FORM F818_5" + suffix + " 3241");
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Paths p;
    const std::string suffix = ctx.FormKey == 8181 ? "S" : "";
    ctx.WorkList5.Clear();
    InheritAmountNumbers(ctx, p);
    const ColumnLayout layout = WriteComponents(ctx, p, suffix);
    WriteArticles(ctx, p, layout, suffix);
    WritePeriods(ctx, p, suffix);
    // Both variants name their no-data section as the text-to-XML direction reads it.
    ReadNoDataSection(ctx, p.root, form.noData.ftx4Section);
}

// The WO variant says "неконсолидированный" in its root's ВидОтчета.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    std::string_view code = "KTM";
    ctx.FormKey = 818;
    for (int i : ctx.XmlNodes.RecordsWithPath(Paths().root)) {
        if (!Contains(LowerText(ReadXmlAttributeView(ctx.XmlNodes[i].comm, "ВидОтчета=")), "неконсолидированный"))
            continue;
        code = "KWO";
        ctx.FormKey = 8181;
    }
    SetIdentity(ctx, form.identity, code);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409818:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409818{
    .key = 818,
    .number = "818",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409818", .codes = {"KTM", "KWO"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "F818_FTX4"},
    .toXml = {.dataOpen = "<Данные818 Ид=\"1\">",
              .dataClose = "</Данные818 >",
              .identityFromFormCode = true},
    .toText = {
               .afterIdentity = SettleVariant},
};

}  // namespace quarnxml::form0409818
