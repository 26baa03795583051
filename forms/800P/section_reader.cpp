/*
 * Turns the XML records of a form 800P report into sections of text lines in the context's
 * WorkList5. RunSectionReader empties that list, builds one Reader and runs the version's steps in
 * order; a step can call a function, read a template section or run a nested list of steps. A
 * template section either lays its records over one line per fixed row or writes a line for each
 * matching record. Marked articles leave their explanations in the Reader's notes, and
 * ReadExplanations writes them, so it must run after the sections that fill them. The report date
 * must stand in the context before the Reader is built.
 */
#include "forms/800P/section_reader.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800p {
namespace {

// Value k has bit k, so value 3 is 8. A number outside 0 to 31 gives no bit, because a shift that
// wide is undefined; a row's noFill therefore cannot exempt value 32 or a later one.
constexpr std::uint32_t Bit(int k) { return k >= 0 && k < 32 ? 1u << k : 0u; }

bool Listed(std::span<const std::string_view> list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

std::string ReadValue(XmlAttributeReader &attrs, const LineValue &v, bool quoteAfterEquals) {
    if (v.attr.empty()) return std::string(v.fixed);
    std::string name(v.attr);
    name += quoteAfterEquals ? "=\"" : "=";
    return std::string(attrs.Value(name));
}

// Values are numbered from 1, as in s.key. The key is looked up with a plain "=" even where the
// section asks for a quote after it, so the row code is found in either case.
std::vector<std::string> ReadLine(std::string_view comm, std::span<const LineValue> values, const TemplateSection &s) {
    std::vector<std::string> line;
    line.reserve(values.size());
    XmlAttributeReader attrs(comm);
    for (std::size_t k = 1; k <= values.size(); ++k)
        line.push_back(ReadValue(attrs, values[k - 1], s.quoteAfterEquals && static_cast<int>(k) != s.key));
    return line;
}

// Empty values as "0" where the row and the value's fill say so.
void FillZeros(std::vector<std::string> &line, std::span<const LineValue> values, const TemplateRow &row,
               bool missing) {
    // Runs to the shorter of the two lists, since a line may come from another source than the
    // values that carry the fill rules. A WhenMissing value gets its zero only on a line that had
    // no record.
    for (std::size_t k = 1; k <= line.size() && k <= values.size(); ++k) {
        if (!line[k - 1].empty() || (row.noFill & Bit(static_cast<int>(k)))) continue;
        const ZeroFill f = values[k - 1].fill;
        if (f == ZeroFill::Always || (missing && f == ZeroFill::WhenMissing)) line[k - 1] = "0";
    }
}

// The template wins over what was read: first the code, then the name, then the fixed texts, so a
// fixed text replaces either of them in the same place. Only the fixed values are checked against
// the line's length; s.key must lie between 1 and that length.
void PutTemplateValues(std::vector<std::string> &line, const TemplateSection &s, const TemplateRow &row) {
    line[static_cast<std::size_t>(s.key - 1)] = std::string(row.code);
    if (s.nameValue > 0) line[static_cast<std::size_t>(s.nameValue - 1)] = std::string(row.name);
    for (const FixedValue &f : row.fixed)
        if (f.value >= 1 && static_cast<std::size_t>(f.value) <= line.size())
            line[static_cast<std::size_t>(f.value - 1)] = std::string(f.text);
}

// The reason text of an unpublished article's КодПричины, shifted by one
// first ("1" is written as the reason "2-..."); none for other codes.
constexpr std::pair<std::string_view, std::string_view> kReasonShift[] = {{"1", "2"}, {"2", "3"}, {"3", "4"}};
constexpr std::pair<int, std::string_view> kReasons[] = {
    {2, "2-Операции по статье не осуществлялись"},
    {3, "3-Операции по статье осуществлялись, но имеется нулевой остаток"},
};

std::optional<std::string_view> ReasonText(std::string code) {
    if (code.empty()) return std::nullopt;
    for (const auto &[from, to] : kReasonShift)
        if (code == from) {
            // Only one shift may happen. Without the break "1" would become "2", match the next
            // pair as "3", then end as "4", which has no text.
            code = to;
            break;
        }
    // Text that is no number is turned away before the conversion, so it gives no reason instead
    // of reaching StrToInt.
    if (!IsFloatText(code)) return std::nullopt;
    const std::int32_t n = StrToInt(code);
    for (const auto &[number, text] : kReasons)
        if (n == number) return text;
    return std::nullopt;
}

// Template rows by their code, in template order.
std::unordered_map<std::string_view, std::vector<std::size_t>> RowsByCode(std::span<const TemplateRow> rows) {
    // The keys are views into the template rows and hold only as long as those rows do. A code
    // that stands on several rows keeps all their positions, so one record can reach each of them.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byCode;
    for (std::size_t i = 0; i < rows.size(); ++i) byCode[rows[i].code].push_back(i);
    return byCode;
}

// Every template row gives exactly one line, in template order, whether or not a record was found.
// Records are laid over the rows first, then marks, then template texts, and zeros last, so that a
// zero only fills what all the others left empty.
void ReadOverwrite(Reader &r, const TemplateSection &s) {
    const std::span<const LineValue> values = s.sources.front().values;
    const auto rowsOf = RowsByCode(s.rows);
    std::vector<std::vector<std::string>> lines(s.rows.size(), std::vector<std::string>(values.size()));
    std::vector<std::vector<std::string>> subRows;
    auto rowsWith = [&](const std::string &code) -> std::span<const std::size_t> {
        const auto it = rowsOf.find(code);
        return it == rowsOf.end() ? std::span<const std::size_t>() : std::span<const std::size_t>(it->second);
    };

    r.Begin(s.name);
    for (int i : r.Records(s.sources.front())) {
        const TextView comm = r.nodes[i].comm;
        const std::vector<std::string> read = ReadLine(comm, values, s);
        for (std::size_t row : rowsWith(read[static_cast<std::size_t>(s.key - 1)])) {
            // A record with the marker attribute goes to the sub-row section and leaves its
            // template row untouched. It is still taken only if its code is a template row's code.
            if (s.subRows && HasXmlAttribute(comm, s.subRows->marker)) {
                subRows.push_back(ReadLine(comm, s.subRows->values, s));
                // Checked after each added row, so an overfull table is refused at the first row
                // too many, before the section's lines are closed.
                r.CheckTable(s.subRows->section, subRows.size(), s.subRows->values.size());
                continue;
            }
            // A later record with the same code replaces the earlier one in every value that has
            // an attribute, even with an empty text.
            for (std::size_t k = 0; k < values.size(); ++k)
                if (!values[k].attr.empty()) lines[row][k] = read[k];
        }
    }

    for (const ArticleMark &m : s.marks) {
        std::vector<int> corrections;
        const std::vector<int> *records = &corrections;
        if (m.source == MarkSource::Unpublished) records = &r.ArticleRecords().unpublished;
        if (m.source == MarkSource::Reclassified) records = &r.ArticleRecords().reclassified;
        if (m.source == MarkSource::Corrected)
            for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath("КорректировкаСтрокаДанные")))
                if (e.record) corrections.push_back(e.record);
        for (int i : *records) {
            const TextView comm = r.nodes[i].comm;
            // An empty form or division in the mark means no restriction. The numbers compared
            // here stand on the row itself only because ArticleRecords has handed them down from
            // the nodes above.
            if (!m.form.empty() && AttributeOf(comm, "НомерФормы") != m.form) continue;
            if (!m.division.empty() && AttributeOf(comm, "НомерРаздела") != m.division) continue;
            const std::string code = AttributeOf(comm, "НомСтроки");
            for (std::size_t row : rowsWith(code)) {
                std::string &cell = lines[row][static_cast<std::size_t>(m.value - 1)];
                // An unpublished article changes the cell only if its code has a reason text, and
                // leaves no note. The other sources write the mark's text and add a note for each
                // template row with that code.
                if (m.source == MarkSource::Unpublished) {
                    if (const auto reason = ReasonText(AttributeOf(comm, "КодПричины"))) cell = std::string(*reason);
                    continue;
                }
                cell = std::string(m.text);
                r.notes[static_cast<std::size_t>(m.list)].push_back({code, AttributeOf(comm, "Пояснение")});
            }
        }
    }

    for (std::size_t row = 0; row < s.rows.size(); ++row) {
        PutTemplateValues(lines[row], s, s.rows[row]);
        FillZeros(lines[row], values, s.rows[row], false);
        r.Line(lines[row]);
    }
    r.End(s.name);

    if (!s.subRows || subRows.empty()) return;
    r.Begin(s.subRows->section);
    for (const std::vector<std::string> &line : subRows) r.Line(line);
    r.End(s.subRows->section);
}

// Writes a line for each record, so a code with three records gives three lines, in source order.
// Records whose code is not in the template are dropped.
void ReadLinePerNode(Reader &r, const TemplateSection &s) {
    const std::span<const LineValue> values = s.sources.front().values;
    const std::size_t key = static_cast<std::size_t>(s.key - 1);
    std::vector<std::vector<std::string>> records;
    bool counted = false;
    for (const NodeSource &source : s.sources)
        for (int i : r.Records(source)) {
            records.push_back(ReadLine(r.nodes[i].comm, source.values, s));
            counted = counted || source.counted;
        }
    // Leaves before Begin, so the section is absent altogether, not empty. Only records of sources
    // flagged as counted can keep it.
    if (s.onlyWithRecords && !counted) return;
    // The keys are views into the strings of records, so the map is built only once that vector is
    // complete; a later push_back could move the strings and leave the keys dangling.
    std::unordered_map<std::string_view, std::vector<std::size_t>> recordsOf;
    for (std::size_t i = 0; i < records.size(); ++i) recordsOf[records[i][key]].push_back(i);

    r.Begin(s.name);
    for (const TemplateRow &row : s.rows) {
        if (row.code.empty() && s.headings) {
            r.Line(std::vector<std::string>(values.size()));
            continue;
        }
        if (const auto it = recordsOf.find(row.code); it != recordsOf.end()) {
            for (std::size_t i : it->second) {
                std::vector<std::string> line = records[i];
                PutTemplateValues(line, s, row);
                FillZeros(line, values, row, false);
                r.Line(line);
            }
            continue;
        }
        if (!s.missingLines || Listed(s.noMissingLine, row.code)) continue;
        std::vector<std::string> line(values.size());
        // With missingKey the line holds just the row code, at that place, without name, fixed
        // texts or zeros. Otherwise the whole template row is put in and the WhenMissing zeros
        // apply.
        if (s.missingKey > 0 && static_cast<std::size_t>(s.missingKey) <= line.size()) {
            line[static_cast<std::size_t>(s.missingKey - 1)] = std::string(row.code);
        } else {
            PutTemplateValues(line, s, row);
            FillZeros(line, values, row, true);
        }
        r.Line(line);
    }
    if (s.tableLine) {
        const std::vector<int> tables = r.Records(*s.tableLine);
        // Without a table record one line is still written, read from an empty text, so its fixed
        // values keep their place.
        if (tables.empty()) r.Line(ReadLine({}, s.tableLine->values, s));
        for (int i : tables) r.Line(ReadLine(r.nodes[i].comm, s.tableLine->values, s));
    }
    r.End(s.name);
}

bool IsSpecialCase(const Context &ctx) {
    const std::string regNum = ReadXmlAttribute(PreparerOf(ctx).comm, "КодОрг=");
    if (ctx.ReportDate != "2018-01-01" || regNum.empty()) return false;
    const std::vector<std::string> listed = Special806RegNums();
    return std::find(listed.begin(), listed.end(), regNum) != listed.end();
}

}  // namespace

std::vector<std::string> Special806RegNums() {
    std::vector<std::string> numbers;
    // An unset variable gives an empty list, and then no report is a special case. Empty items
    // between commas are dropped.
    if (const char *v = std::getenv("QUARNXML_800P_UN_REGN"))
        for (const std::string_view number : SplitTrimmed(v, ','))
            if (!number.empty()) numbers.emplace_back(number);
    return numbers;
}

std::string DataPath(std::string_view tail) { return std::string(kData800P) + std::string(tail); }

// The search does not stop at the first hit, so the last match among the first count places wins:
// keys "a,b,a" with values "1,2,3" give 3 for "a" at count 3, but 1 at count 2. A key that is not
// found gives 0.
std::int32_t LookupPair(std::string_view keys, std::string_view values, std::string_view key, int count) {
    const std::vector<std::string_view> keyItems = SplitTrimmed(keys, ','), valueItems = SplitTrimmed(values, ',');
    std::int32_t result = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view k = static_cast<std::size_t>(i) < keyItems.size() ? keyItems[i] : std::string_view();
        if (k != key) continue;
        result = StrToInt(static_cast<std::size_t>(i) < valueItems.size() ? valueItems[i] : std::string_view());
    }
    return result;
}

// A value seen before gets its position plus 2, so the first one answers 2 when it comes again. A
// new value is added to ordinals, which makes the numbers depend on the order of calls.
int ValueOrdinal(std::string_view value, ValueOrdinals &ordinals) {
    std::vector<std::string> &seen = ordinals.Values();
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i] == value) return static_cast<int>(i) + 2;
    seen.emplace_back(value);
    return ordinals.Count();
}

TextView AttributeOf(std::string_view comm, std::string_view name) {
    std::string withEquals(name);
    withEquals += '=';
    return ReadXmlAttribute(comm, withEquals);
}

Reader::Reader(Context &c, const FormDescriptor &f, const ReaderVersion &v)
    : ctx(c), nodes(c.XmlNodes), form(f), version(v), SpecialCaseFlag(IsSpecialCase(c)) {}

std::vector<int> Reader::Records(const NodeSource &source) const {
    const std::string path = DataPath(source.path);
    std::vector<int> records = source.prefix ? nodes.RecordsWithPathPrefix(path) : nodes.RecordsWithPath(path);
    std::erase_if(records, [&](int i) { return !nodes[i].uzel.empty(); });  // texts are no rows
    // Cut down after the text records are gone, otherwise the one record kept could be a text.
    if (source.firstOnly && records.size() > 1) records.resize(1);
    return records;
}

// The first call writes the inherited numbers into the node table and keeps the two lists; later
// calls return the same lists, so references to them stay good while the Reader lives.
const Reader::Articles &Reader::ArticleRecords() {
    if (articles_) return *articles_;
    // The numbers of ФормаДанные and РазделДанные flow down to the rows below them.
    auto complete = [&](std::string_view tree) {
        const std::string form = DataPath(std::string(tree) + "ФормаДанные");
        InheritAttributeUnder(nodes, form, "НомерФормы");
        InheritAttributeUnder(nodes, form + "РазделДанные", "НомерРаздела");
        std::vector<int> rows = nodes.RecordsWithPathPrefix(form + "РазделДанныеСтрокаДанные");
        std::erase_if(rows, [&](int i) { return !nodes[i].uzel.empty(); });  // texts are no rows
        return rows;
    };
    Articles a;
    a.unpublished = complete("НеопублСтатьи");
    a.reclassified = complete("Реклассификация");
    articles_ = std::move(a);
    return *articles_;
}

void Reader::Begin(std::string_view section) { ctx.WorkList5.Add(BeginForm(section)); }
void Reader::End(std::string_view section) { ctx.WorkList5.Add(EndForm(section)); }
void Reader::Line(std::span<const std::string> values) { ctx.WorkList5.Add(ValueLine(values)); }
void Reader::Line(std::initializer_list<std::string_view> values) { ctx.WorkList5.Add(ValueLine(values)); }

// Limits are inclusive: 50 values pass, 51 throw.
void Reader::CheckTable(std::string_view section, std::size_t rows, std::size_t values) const {
    constexpr std::size_t kValues = 50;
    if (rows > static_cast<std::size_t>(version.tableRows))
        throw ECapacityError(std::string(section) + ": the row table holds at most " + IntToStr(version.tableRows) +
                             " rows");
    if (values > kValues)
        throw ECapacityError(std::string(section) + ": a row holds at most " + IntToStr(kValues) + " values");
}

void ReadTemplateSection(Reader &r, const TemplateSection &s) {
    r.CheckTable(s.name, s.rows.size(), s.sources.front().values.size());
    if (s.matching == Matching::Overwrite)
        ReadOverwrite(r, s);
    else
        ReadLinePerNode(r, s);
}

namespace {

// The parts of one step run in a fixed order: its function, its section, then its nested steps.
void RunSteps(Reader &r, std::span<const ReaderStep> steps) {
    for (const ReaderStep &step : steps) {
        if (step.run) step.run(r);
        if (step.section) ReadTemplateSection(r, *step.section);
        if (step.steps) RunSteps(r, step.steps->steps);
    }
}

}  // namespace

void RunSectionReader(Context &ctx, const FormDescriptor &form, const ReaderVersion &version) {
    ctx.WorkList5.Clear();
    Reader r(ctx, form, version);
    RunSteps(r, version.steps);
}

void ReadRootReportDate(Context &ctx, const FormDescriptor &) {
    ctx.ReportDate = ReadXmlAttribute(ReportRoot(ctx).comm, "ОтчДата=");
}

// Each code gets a line, with an empty sign if no record has it. If several do, the last one
// counts.
void ReadReportSign(Reader &r, std::string_view section, std::span<const std::string_view> codes) {
    const std::vector<int> signs = r.nodes.RecordsWithPath(DataPath("ПризнакОтчетаПриз"));
    r.Begin(section);
    for (std::string_view code : codes) {
        std::string sign;
        for (int i : signs)
            if (AttributeOf(r.nodes[i].comm, "КодФормы") == code) sign = AttributeOf(r.nodes[i].comm, "Пр");
        r.Line({code, sign});
    }
    r.End(section);
}

namespace {

// The first days of the four quarters after 1 April of the report's year
// (of the year before for a report of 1 January, where the version says so),
// as "DD.MM.YYYY".
std::array<std::string, 4> QuarterDates(const Reader &r) {
    const std::string &iso = r.ctx.ReportDate;
    const std::string dotted = IsoDateToDotted(iso);
    Date first;
    // Only the year counts, but it must be one.
    if (dotted.size() != 10 || !TryParseDate("01.01." + dotted.substr(6), r.ctx.Today, first))
        first = ParseReportDate(dotted, r.ctx.Today);
    int year = first.year;
    if (r.version.quartersOfLastYearInJanuary && iso.size() >= 10 && iso.substr(5, 2) == "01" &&
        iso.substr(8, 2) == "01")
        --year;
    std::array<std::string, 4> dates;
    // Year 2018 gives 01.04.2018, 01.07.2018, 01.10.2018 and 01.01.2019. A report of 2018-01-01
    // under the last-year rule starts from 2017 and ends with 01.01.2018.
    for (int q = 0; q < 4; ++q) dates[static_cast<std::size_t>(q)] = DateToDotted(AddMonths({year, 4, 1}, 3 * q));
    return dates;
}

}  // namespace

void ReadQuarterValues(Reader &r, std::string_view section) {
    NodeTable &nodes = r.nodes;
    const std::vector<int> records = nodes.RecordsWithPathPrefix(DataPath("Ф813_Р3Данные"));
    // A quarter takes the row number of its row, the quarters first, then
    // the rows that carry an explanation number.
    std::vector<int> taken;
    for (int i : records) {
        // Must come before the grouping below, which reads the row number from the record itself.
        InheritAttribute(nodes, i, "НомСтроки");
        if (HasXmlAttribute(nodes[i].comm, "Дата=")) taken.push_back(i);
    }
    for (int i : records)
        if (HasXmlAttribute(nodes[i].comm, "НомПоясн=")) taken.push_back(i);
    std::unordered_map<std::string, std::vector<int>> byRow;
    for (int i : taken) byRow[AttributeOf(nodes[i].comm, "НомСтроки")].push_back(i);
    const std::array<std::string, 4> quarters = QuarterDates(r);

    r.Begin(section);
    const std::vector<std::string> empty(10);
    r.Line(empty);
    for (int n = 1; n <= 23; ++n) {
        const std::string row = IntToStr(n);
        std::vector<std::string> line(10);
        if (const auto it = byRow.find(row); it != byRow.end()) {
            // A quarter's date as a date, whatever its time zone; one that is no date is refused.
            for (int i : it->second) {
                const TextView comm = nodes[i].comm;
                const TextView date = ReadXmlAttributeView(comm, "Дата=");
                if (date.empty()) continue;
                const std::string dotted = IsoDateToDotted(date);
                for (std::size_t q = 0; q < quarters.size(); ++q) {
                    if (dotted != quarters[q]) continue;
                    // Quarter q, from 0, fills places 2q + 2 and 2q + 3, so the four take 2 to 9
                    // after the row number and the explanation number.
                    line[2 * q + 2] = AttributeOf(comm, "ЗначГр4");
                    line[2 * q + 3] = AttributeOf(comm, "ЗначГр5");
                }
            }
            // The last record decides, even if it has no number. This works because records with
            // an explanation number were added after the dated ones; in the other order a dated
            // record would blank it.
            for (int i : it->second) line[1] = AttributeOf(nodes[i].comm, "НомПоясн");
        }
        line[0] = row;
        r.Line(line);
        if (n == 1 || n == 16 || n == 20) r.Line(empty);
    }
    r.End(section);
}

void ReadNoDataCode(Reader &r) {
    const std::vector<ElementAt> noData = r.nodes.ElementsWithPath(r.ctx.CurrentRootElement + "НетДанных");
    // Without the element not even the section's begin and end are written.
    if (noData.empty()) return;
    const std::string_view section = r.form.noData.ftx4Section;
    r.Begin(section);
    r.Line({AttributeOf(noData.front().comm, "КодНепредставления"), ""});
    r.End(section);
}

void ReadExplanations(Reader &r, std::string_view section, NoteList list) {
    r.Begin(section);
    for (const ExplanationEntry &e : r.notes[static_cast<std::size_t>(list)]) {
        // A row without explanation has a line too, so that text to XML writes it back.
        if (e.text.empty()) r.Line({e.code, ""});
        else AddKeyedTextChunks(r.ctx, e.text, e.code);
    }
    r.End(section);
}

}  // namespace quarnxml::form800p
