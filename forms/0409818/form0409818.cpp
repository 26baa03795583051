// Form 0409818: changes in capital, a table of articles (rows, some with
// sub-articles) against capital components (columns, some with
// sub-components), for one or more reporting periods.
#include "forms/0409818/form0409818.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/bounded_table.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/report_lines.h"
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

// " в строке N" of the first line of section `name` that reads `line`.
std::string LineOf(Context &ctx, const std::string &name, std::string_view line) {
    const SectionBody body = FindNamedSection(ctx, name);
    for (int i = body.First(); i <= body.Last(); ++i)
        if (ctx.InputLines[i] == line) return " в строке " + IntToStr(InputLineNumber(ctx, i));
    return {};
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

// A described element: its line and number, and for kind 3 the lines of its
// run, numbered from 1; `item` and `childItems` are their places among the
// lines described. A line of no element is passed over.
struct Described {
    const QuotedLine *line;
    std::size_t item;
    int number;
    bool holds;  // kind 3
    std::vector<std::size_t> childItems;
};

// `counter` numbers the parents and runs on over calls.
std::vector<Described> Describe(const Description &d, const std::vector<const QuotedLine *> &items, int &counter) {
    std::vector<Described> out;
    for (std::size_t t = 0; t < items.size(); ++t) {
        const char kind = KindOf((*items[t])[d.kindValue]);
        if (!IsSingleKind(kind) && kind != '3') continue;
        Described &e = out.emplace_back(Described{items[t], t, ++counter, kind == '3', {}});
        if (!e.holds) continue;
        for (std::size_t u = t + 1; u < items.size() && (*items[u])[d.kindValue] == "4"; ++u) e.childItems.push_back(u);
    }
    return out;
}

std::string DescribedElement(const char *opening, std::span<const Attr> attrs, int number, const QuotedLine &v,
                             const char *closing) {
    ElementLine e(opening);
    for (const Attr &a : attrs) e.Optional(a.name, a.value == 0 ? IntToStr(number) : v[a.value]);
    return e.Close(closing);
}

void WriteDescription(Context &ctx, const Description &d, const std::vector<const QuotedLine *> &items,
                      const std::vector<Described> &described) {
    for (const Described &e : described) {
        if (!e.holds) {
            ctx.OutputLines.Add(DescribedElement(d.opening, d.attrs, e.number, *e.line, "/>"));
            continue;
        }
        ctx.OutputLines.Add(DescribedElement(d.opening, d.attrs, e.number, *e.line, " >"));
        int child = 0;
        for (std::size_t u : e.childItems)
            ctx.OutputLines.Add(DescribedElement(d.childOpening, d.childAttrs, ++child, *items[u], " />"));
        ctx.OutputLines.Add(d.closing);
    }
}

std::string DateLine(const QuotedLine &period) {
    return "<Дата ДатаНачОтчПер=\"" + DottedDateToIso(period[2]) + "\" ДатаОкончОтчПер=\"" +
           DottedDateToIso(period[3]) + "\">";
}

// One НомерКолонки of the amounts: the column the description numbers, the
// value of a row its amount stands in, and those of its sub-columns.
struct AmountColumn {
    int number;
    int value;
    std::vector<std::pair<int, int>> subColumns;  // НомерПодколон, value
};

struct Report {
    std::string suffix;  // of the section names: "S" for the WO report
    LineList periods{true};
    std::vector<bool> periodHasRows;  // per period: the first of its key, which takes the key's rows
    std::vector<QuotedLine> rows;
    std::unordered_map<std::string, std::vector<int>> rowsOfPeriod;  // by period key, in file order
    std::vector<QuotedLine> columnLines;     // the component lines, sorted, each once
    std::vector<Described> columns;          // the columns they describe
    std::vector<AmountColumn> amountColumns;

    std::vector<const QuotedLine *> RowsOf(int period) const {
        std::vector<const QuotedLine *> out;
        if (!periodHasRows[static_cast<std::size_t>(period)]) return out;
        const auto it = rowsOfPeriod.find(std::string(QuotedLine(periods[period])[1]));
        if (it == rowsOfPeriod.end()) return out;
        for (int i : it->second) out.push_back(&rows[static_cast<std::size_t>(i)]);
        return out;
    }
};

// The amounts of a component line stand in the value of its place in the
// section; each goes to the column the description gives its line, and a line
// the description passes over has no column. A column's sub-columns get
// their amounts when its code holds "-".
void PlaceAmountColumns(Report &r, const std::vector<QuotedLine> &inFileOrder) {
    std::vector<std::vector<int>> valuesOf(r.columnLines.size());
    for (std::size_t i = 0; i < inFileOrder.size(); ++i) {
        const TextView line = inFileOrder[i].Text();
        const auto at = std::lower_bound(r.columnLines.begin(), r.columnLines.end(), line,
                                         [](const QuotedLine &a, TextView b) { return CompareText(a.Text(), b) < 0; });
        valuesOf[static_cast<std::size_t>(at - r.columnLines.begin())].push_back(kFirstAmountValue +
                                                                                  static_cast<int>(i));
    }
    for (const Described &c : r.columns)
        for (int value : valuesOf[c.item]) {
            AmountColumn &a = r.amountColumns.emplace_back(AmountColumn{c.number, value, {}});
            if (!Contains((*c.line)[3], "-")) continue;
            int q = 0;
            for (std::size_t u : c.childItems) {
                ++q;
                for (int k : valuesOf[u]) a.subColumns.emplace_back(q, k);
            }
        }
}

Report ReadReport(Context &ctx) {
    Report r;
    const bool sought = Contains(ctx.FormCode, "TM") || Contains(ctx.FormCode, "WO");
    r.suffix = Contains(ctx.FormCode, "WO") ? "S" : "";
    const std::string &suffix = r.suffix;
    for (std::string &line : SectionLines(ctx, sought, "F818_5" + suffix)) r.periods.Add(std::move(line));
    // Rows carry the key of their period: of period lines of one key the
    // first takes them, so that no row is written twice.
    std::unordered_set<std::string> keys;
    for (const TextView period : r.periods) r.periodHasRows.push_back(keys.emplace(QuotedLine(period)[1]).second);
    for (const std::string &line : SectionLines(ctx, sought, "F818_1" + suffix)) {
        r.rows.emplace_back(line);
        r.rowsOfPeriod[std::string(r.rows.back()[1])].push_back(static_cast<int>(r.rows.size()) - 1);
    }
    LineList sorted(true);
    std::vector<QuotedLine> inFileOrder;
    std::unordered_set<std::string> seen;
    for (const std::string &line : SectionLines(ctx, sought, "F818_0" + suffix)) {
        // A component is described once: its line given twice would give two
        // columns of one number their amounts.
        if (!seen.insert(line).second) {
            const std::string name = "F818_0" + suffix;
            const SectionBody body = FindNamedSection(ctx, name);
            int second = -1;
            for (int i = body.First(), n = 0; i <= body.Last() && second < 0; ++i)
                if (ctx.InputLines[i] == line && ++n == 2) second = i;
            throw EExternalException("в Quarn-file в " + name + " компонент указан дважды в строке " +
                                     IntToStr(InputLineNumber(ctx, second)));
        }
        sorted.Add(line);
        inFileOrder.emplace_back(line);
    }
    for (const TextView line : sorted) r.columnLines.emplace_back(line);
    std::vector<const QuotedLine *> items;
    for (const QuotedLine &v : r.columnLines) items.push_back(&v);
    int counter = 0;
    r.columns = Describe(kColumns, items, counter);
    // A row holds the amounts of 28 columns and sub-columns: the XML of more
    // would not come back.
    std::size_t described = 0;
    for (const Described &c : r.columns) described += 1 + c.childItems.size();
    if (described > kMaxColumns)
        throw EExternalException("в Quarn-file в F818_0" + suffix + " более 28 колонок и подколонок");
    PlaceAmountColumns(r, inFileOrder);
    return r;
}

void WriteColumnBlock(Context &ctx, const Report &r, const QuotedLine &row) {
    for (const AmountColumn &c : r.amountColumns) {
        ctx.OutputLines.Add("<НомерКолонки НомерКолонки=\"" + IntToStr(c.number) + "\">");
        ctx.OutputLines.Add("<НомерПодколонки сумма=\"" + std::string(row[c.value]) + "\" />" + std::string(19, ' '));
        for (const auto &[q, value] : c.subColumns)
            ctx.OutputLines.Add("<НомерПодколонки НомерПодколон=\"" + IntToStr(q) + "\" сумма=\"" +
                                std::string(row[value]) + "\" />");
        ctx.OutputLines.Add("</НомерКолонки>" + std::string(34, ' '));
    }
}

// The rows of a period and the articles they describe.
struct PeriodRows {
    std::vector<const QuotedLine *> rows;
    std::vector<Described> articles;
};

// The amounts of every row the description writes, under the same numbers: a
// kind-3 row holds those of its sub-articles.
void WriteAmounts(Context &ctx, const Report &r, const std::vector<PeriodRows> &periods) {
    ctx.OutputLines.Add("<ЗначенияКомпоненты>");
    for (int k = 0; k < r.periods.Count(); ++k) {
        const auto &[rows, articles] = periods[static_cast<std::size_t>(k)];
        if (articles.empty()) continue;
        ctx.OutputLines.Add(DateLine(QuotedLine(r.periods[k])));
        for (const Described &a : articles) {
            ctx.OutputLines.Add("<НомерСтроки НомерСтр=\"" + IntToStr(a.number) + "\">");
            ctx.OutputLines.Add("<НомерПодстроки >");
            WriteColumnBlock(ctx, r, *a.line);
            ctx.OutputLines.Add("</НомерПодстроки >");
            int j = 0;
            for (std::size_t u : a.childItems) {
                ctx.OutputLines.Add("<НомерПодстроки НомерПодстатьи=\"" + IntToStr(++j) + "\">");
                WriteColumnBlock(ctx, r, *rows[u]);
                ctx.OutputLines.Add("</НомерПодстроки>");
            }
            ctx.OutputLines.Add("</НомерСтроки>");
        }
        ctx.OutputLines.Add("</Дата>");
    }
    ctx.OutputLines.Add("</ЗначенияКомпоненты>");
}

// XML to text reads the rows only when some description period has a start
// date; rows of undated periods alone would not come back, so they are refused.
void RefuseUndatedRows(Context &ctx, const Report &r, const std::vector<PeriodRows> &periods) {
    int first = -1;
    for (int k = 0; k < r.periods.Count(); ++k) {
        if (periods[static_cast<std::size_t>(k)].rows.empty()) continue;
        if (!DottedDateToIso(QuotedLine(r.periods[k])[2]).empty()) return;
        if (first < 0) first = k;
    }
    if (first >= 0)
        throw EExternalException("в Quarn-file в F818_5" + r.suffix + " нет даты начала ни у одного периода со строками: " +
                                 std::string(r.periods[first]) + LineOf(ctx, "F818_5" + r.suffix, r.periods[first]));
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const Report r = ReadReport(ctx);
    // The articles are numbered on over the periods.
    std::vector<PeriodRows> periods;
    int counter = 0;
    for (int k = 0; k < r.periods.Count(); ++k) {
        PeriodRows &p = periods.emplace_back(PeriodRows{r.RowsOf(k), {}});
        p.articles = Describe(kRows, p.rows, counter);
    }
    RefuseUndatedRows(ctx, r, periods);
    if (!r.periods.Empty()) {
        ctx.OutputLines.Add("<ОписаниеСтрок>");
        for (int k = 0; k < r.periods.Count(); ++k) {
            const auto &[rows, articles] = periods[static_cast<std::size_t>(k)];
            if (rows.empty()) continue;
            ctx.OutputLines.Add(DateLine(QuotedLine(r.periods[k])));
            WriteDescription(ctx, kRows, rows, articles);
            ctx.OutputLines.Add("</Дата>");
        }
        ctx.OutputLines.Add("</ОписаниеСтрок>");
    }
    if (!r.columnLines.empty()) {
        std::vector<const QuotedLine *> items;
        for (const QuotedLine &v : r.columnLines) items.push_back(&v);
        ctx.OutputLines.Add("<ОписаниеКолонок>");
        WriteDescription(ctx, kColumns, items, r.columns);
        ctx.OutputLines.Add("</ОписаниеКолонок>");
    }
    if (!r.periods.Empty()) WriteAmounts(ctx, r, periods);
    // None of the work lines may reach the explanation.
    ctx.ScratchLines.Clear();
}

// ---------------------------------------------------------------------------
// XML to text

struct Paths {
    std::string root = "Ф0409818";
    std::string descriptionPeriod = root + "Данные818ОписаниеСтрокДата";
    std::string article = descriptionPeriod + "Строка";
    std::string subArticle = article + "Подстатьи";
    std::string columns = root + "Данные818ОписаниеКолонокКолонка";
    std::string subColumn = columns + "Подколонка";
    std::string amountPeriod = root + "Данные818ЗначенияКомпонентыДата";
    std::string row = amountPeriod + "НомерСтроки";
    std::string subRow = row + "НомерПодстроки";
    std::string column = subRow + "НомерКолонки";
    std::string amount = column + "НомерПодколонки";
};

std::string Attribute(const ElementAt &e, std::string_view name) { return ReadXmlAttribute(e.comm, name); }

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

// A line per column and sub-column, numbered as the XML numbers them in the
// report, so that they come back. Each takes its place, one without
// attributes too (an empty line, of no number the amounts could name).
ColumnLayout WriteComponents(Context &ctx, const Paths &p, const std::string &suffix) {
    ColumnLayout layout;
    ctx.WorkList5.Add(BeginForm("F818_0" + suffix));
    int n = 0;
    std::int32_t column = 0;
    bool columnKnown = false;
    std::int32_t columnToken = -1;
    ElementWalk walk = ctx.XmlNodes.WalkElementsWithPathPrefix(p.columns);
    for (ElementAt e; walk.Next(e);) {
        if (e.tagb != p.columns && e.tagb != p.subColumn) continue;
        ++n;
        if (e.tagb == p.subColumn) {
            const std::string code = Attribute(e, "КодПодколон=");
            ctx.WorkList5.Add(
                ValueLine({Attribute(e, "НомерПодкомпонВОтч="), "4", code, Attribute(e, "НаименПодколон=")}));
            layout.codes.push_back(code);
            if (columnKnown && e.parent == columnToken)
                layout.subColumnAt.try_emplace({column, Attribute(e, "НомерПодколон=")}, n);
        } else {
            const std::string code = Attribute(e, "КодКомпон=");
            ctx.WorkList5.Add(ValueLine({Attribute(e, "НомерКомпонВОтч="), Attribute(e, "ПризнакКомпоненты="), code,
                                         Attribute(e, "НаименКомпон=")}));
            layout.codes.push_back(code);
            columnToken = e.num;
            columnKnown = TryStrToInt(Attribute(e, "НомерКолонки="), column);
            if (columnKnown) layout.columnAt.try_emplace(column, n);
        }
    }
    ctx.WorkList5.Add(EndForm("F818_0" + suffix));
    // Values 38 to 40 of a row hold its kind code: no room for a 29th column.
    if (layout.codes.size() > kMaxColumns) throw EExternalException("в XML-file в ОписаниеКолонок более 28 колонок");
    return layout;
}

// A period of the description or of the amounts: its dates and the
// elements below it.
struct Period {
    std::string start, end;
    std::span<const ElementAt> elements;
};

// The periods of `path` among `all`, the elements of the paths that begin
// with it in document order: each period element, one without attributes
// too (its dates empty), holds the elements up to the next.
std::vector<Period> PeriodsOf(const std::string &path, const std::vector<ElementAt> &all) {
    std::vector<Period> periods;
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k].tagb != path) continue;
        if (!periods.empty()) periods.back().elements = {periods.back().elements.data(), &all[k]};
        periods.push_back({Attribute(all[k], "ДатаНачОтчПер="), Attribute(all[k], "ДатаОкончОтчПер="),
                           std::span<const ElementAt>(all).subspan(k + 1)});
    }
    return periods;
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

// The row of each article (its НомерСтр) and sub-article (with its
// НомерПодстатьи) of a block.
using RowLinks = std::map<std::pair<std::string, std::string>, int>;

// The rows and sub-articles of a period in the order of the text's lines,
// which their numbers give (text to XML numbers them in that order): rows by
// НомерСтр, each followed by its sub-articles by НомерПодстатьи.
std::vector<ElementAt> DescriptionsByNumber(const Paths &p, std::span<const ElementAt> elements) {
    struct Placed {
        std::int32_t row, sub;
        ElementAt e;
    };
    std::vector<Placed> placed;
    std::unordered_map<std::int32_t, std::int32_t> rowOf;  // a row's start tag: its number
    for (const ElementAt &e : elements) {
        if (e.tagb == p.article) {
            const std::int32_t n = RecordNumber(e, "НомерСтр");
            rowOf.emplace(e.num, n);
            placed.push_back({n, -1, e});
        } else if (e.tagb == p.subArticle) {
            const auto row = rowOf.find(e.parent);
            placed.push_back({row == rowOf.end() ? 0 : row->second, RecordNumber(e, "НомерПодстатьи"), e});
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return std::tie(a.row, a.sub) < std::tie(b.row, b.sub); });
    std::vector<ElementAt> out;
    out.reserve(placed.size());
    for (const Placed &x : placed) out.push_back(x.e);
    return out;
}

// Fills rows 3 onward from the descriptions; returns how many there are.
// Every Строка and Подстатьи is a row in its place, one without attributes too.
int PlaceDescriptions(const Paths &p, BoundedTable<Row> &rows, std::span<const ElementAt> elements,
                      const std::string &year, RowLinks &links) {
    int count = 0;
    std::string article;
    std::int32_t articleToken = -1;
    for (const ElementAt &e : DescriptionsByNumber(p, elements)) {
        const std::string_view a = e.comm;
        if (e.tagb == p.article) {
            article = ReadXmlAttribute(a, "НомерСтр=");
            articleToken = e.num;
            links.try_emplace({article, std::string()}, count + 3);
        } else {
            links.try_emplace({e.parent == articleToken ? article : std::string(), ReadXmlAttribute(a, "НомерПодстатьи=")},
                              count + 3);
        }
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

// Each amount goes to the row its НомерСтроки and НомерПодстроки name and
// the value of the column its НомерКолонки and НомерПодколон name, each of
// them the element around it, one without attributes too. A НомерПодстроки
// without attributes is the article's own row; a НомерСтроки or НомерКолонки
// without its number names none.
void PlaceAmounts(const Paths &p, BoundedTable<Row> &rows, std::span<const ElementAt> elements,
                  const ColumnLayout &layout, const RowLinks &links) {
    std::string row, subRow, column;
    std::int32_t rowToken = -1, subRowToken = -1, columnToken = -1;
    std::pair<std::string, std::string> link;  // of the current column's sub-row
    for (const ElementAt &e : elements) {
        if (e.tagb == p.row) {
            row = Attribute(e, "НомерСтр=");
            rowToken = e.num;
        } else if (e.tagb == p.subRow) {
            subRow = Attribute(e, "НомерПодстатьи=");
            subRowToken = e.num;
            if (e.parent != rowToken) row.clear();
        } else if (e.tagb == p.column) {
            column = Attribute(e, "НомерКолонки=");
            columnToken = e.num;
            link = {e.parent == subRowToken ? row : std::string(), e.parent == subRowToken ? subRow : std::string()};
        } else if (e.tagb == p.amount) {
            const std::int32_t c = StrToIntChecked(e.parent == columnToken ? column : std::string());
            if (link.first.empty()) throw EExternalException("в XML-file в НомерСтроки нет НомерСтр");
            const auto at = links.find(link);
            if (at == links.end())
                throw EExternalException(link.second.empty() ? "в XML-file нет описания строки " + link.first
                                                             : "в XML-file нет описания подстатьи " + link.second +
                                                                   " строки " + link.first);
            const int position = layout.PositionOf(c, Attribute(e, "НомерПодколон="));
            rows.At(at->second)[static_cast<std::size_t>(position + kFirstAmountValue - 1)] = Attribute(e, "сумма=");
        }
    }
}

void AddRowLine(Context &ctx, const Row &row) { ctx.WorkList5.Add(ValueLine(std::span(row).subspan(1))); }

// A block per description period, with the amounts of the period of the
// same dates; amounts of a period no description has would be lost, so they
// are refused.
void WriteArticles(Context &ctx, const Paths &p, const ColumnLayout &layout, const std::string &suffix) {
    ctx.WorkList5.Add(BeginForm("F818_1" + suffix));
    const std::vector<ElementAt> descriptionElements = ctx.XmlNodes.ElementsWithPathPrefix(p.descriptionPeriod);
    const bool dated = std::any_of(descriptionElements.begin(), descriptionElements.end(),
                                   [](const ElementAt &e) { return !Attribute(e, "ДатаНачОтчПер=").empty(); });
    // The rows are read only when some description period has a start date:
    // rows or amounts that no dated period would let be read are refused,
    // never dropped.
    const bool anyRow = std::any_of(descriptionElements.begin(), descriptionElements.end(),
                                    [&](const ElementAt &e) { return e.tagb == p.article; });
    if (!dated && (anyRow || !ctx.XmlNodes.ElementsWithPath(p.row).empty()))
        throw EExternalException("в XML-file элемент Дата без ДатаНачОтчПер: ни у одного периода описания строк нет "
                                 "даты начала, без которой строки не читаются");
    const std::vector<ElementAt> amountElements =
        dated ? ctx.XmlNodes.ElementsWithPathPrefix(p.amountPeriod) : std::vector<ElementAt>();
    const std::vector<Period> descriptions = dated ? PeriodsOf(p.descriptionPeriod, descriptionElements)
                                                   : std::vector<Period>();
    const std::vector<Period> amounts = PeriodsOf(p.amountPeriod, amountElements);
    std::vector<bool> placed(amounts.size(), false);
    for (std::size_t k = 0; k < descriptions.size(); ++k) {
        const Period &d = descriptions[k];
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
        const std::string year = YearOf(d.start);
        Row &period = rows.At(2);
        period[1] = year;
        period[3] = "-";
        period[38] = "2";
        period[39] = "1";
        RowLinks links;
        const int count = PlaceDescriptions(p, rows, d.elements, year, links);
        for (std::size_t a = 0; a < amounts.size(); ++a) {
            if (placed[a] || amounts[a].start != d.start || amounts[a].end != d.end) continue;
            PlaceAmounts(p, rows, amounts[a].elements, layout, links);
            placed[a] = true;
            break;
        }
        if (k == 0) AddRowLine(ctx, rows[1]);
        for (int j = 2; j < count + 3; ++j) AddRowLine(ctx, rows[j]);
    }
    for (std::size_t a = 0; a < amounts.size(); ++a)
        if (!placed[a])
            throw EExternalException("в XML-file нет описания периода с " + amounts[a].start + " по " +
                                     amounts[a].end);
    ctx.WorkList5.Add(EndForm("F818_1" + suffix));
}

void WritePeriods(Context &ctx, const Paths &p, const std::string &suffix) {
    ctx.WorkList5.Add(BeginForm("F818_5" + suffix));
    // Sorted and each once by the lines written, the period's year and dates,
    // not by the attributes it carries besides them.
    LineList periods(true);
    ElementWalk walk = ctx.XmlNodes.WalkElementsWithPath(p.descriptionPeriod);
    for (ElementAt e; walk.Next(e);) {
        const std::string start = Attribute(e, "ДатаНачОтчПер=");
        periods.Add(ValueLine({YearOf(start), IsoDateToDotted(start), IsoDateToDotted(Attribute(e, "ДатаОкончОтчПер="))}));
    }
    for (const TextView line : periods) ctx.WorkList5.Add(line);
    ctx.WorkList5.Add("END_FORM F818_5" + suffix + " 3241");
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Paths p;
    const std::string suffix = ctx.FormKey == 8181 ? "S" : "";
    ctx.WorkList5.Clear();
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

// The records of the XML. Each part once. A period by its dates, which text
// to XML writes from the period line, empty where that has none. A row of the
// description by its number (numbered on over the periods), a sub-article
// within its row, a column and a sub-column within its column by theirs,
// each with its kind where it has one: text to XML writes them all. The
// amounts: a row within its period, a sub-row within its row (the row's own
// without a number), a column within its sub-row, and a sub-column's amount
// within its column (the column's own without a number), one cell each.
constexpr std::string_view kPeriodDates[] = {"ДатаНачОтчПер", "ДатаОкончОтчПер"};
constexpr std::string_view kRowNumber[] = {"НомерСтр"};
constexpr std::string_view kSubArticleNumber[] = {"НомерПодстатьи"};
constexpr std::string_view kColumnNumber[] = {"НомерКолонки"};
constexpr std::string_view kSubColumnNumber[] = {"НомерПодколон"};
constexpr std::string_view kArticleKind[] = {"ПризнакСтатьи"};
constexpr std::string_view kComponentKind[] = {"ПризнакКомпоненты"};
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные818", .element = "ОписаниеСтрок", .single = true},
    {.parent = "Данные818ОписаниеСтрок", .element = "Дата", .keys = kPeriodDates, .emptyKeys = kPeriodDates},
    {.parent = "Данные818ОписаниеСтрокДата", .element = "Строка", .keys = kRowNumber, .numbers = true,
     .repeatsAnywhere = true, .required = kArticleKind},
    {.parent = "Данные818ОписаниеСтрокДатаСтрока", .element = "Подстатьи", .keys = kSubArticleNumber, .numbers = true},
    {.parent = "Данные818", .element = "ОписаниеКолонок", .single = true},
    {.parent = "Данные818ОписаниеКолонок", .element = "Колонка", .keys = kColumnNumber, .numbers = true,
     .required = kComponentKind},
    {.parent = "Данные818ОписаниеКолонокКолонка", .element = "Подколонка", .keys = kSubColumnNumber, .numbers = true},
    {.parent = "Данные818", .element = "ЗначенияКомпоненты", .single = true},
    {.parent = "Данные818ЗначенияКомпоненты", .element = "Дата", .keys = kPeriodDates, .emptyKeys = kPeriodDates},
    {.parent = "Данные818ЗначенияКомпонентыДата", .element = "НомерСтроки", .keys = kRowNumber, .numbers = true},
    {.parent = "Данные818ЗначенияКомпонентыДатаНомерСтроки", .element = "НомерПодстроки", .keys = kSubArticleNumber,
     .numbers = true, .emptyKeys = kSubArticleNumber},
    {.parent = "Данные818ЗначенияКомпонентыДатаНомерСтрокиНомерПодстроки", .element = "НомерКолонки",
     .keys = kColumnNumber, .numbers = true},
    {.parent = "Данные818ЗначенияКомпонентыДатаНомерСтрокиНомерПодстрокиНомерКолонки", .element = "НомерПодколонки",
     .keys = kSubColumnNumber, .numbers = true, .emptyKeys = kSubColumnNumber},
};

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
    .toText = {.afterIdentity = SettleVariant, .records = kRecords},
};

}  // namespace quarnxml::form0409818
