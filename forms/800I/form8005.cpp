/*
 * Converts the report of key 8005 between text and XML, by two paths that share no data. Text to
 * XML reads the sections F805R5_1 and F805R5_2, adds elements to ctx.OutputLines and finally drops
 * the empty pairs. XML to text clears ctx.WorkList5 and fills it section by section from
 * ctx.XmlNodes; the column codes must be read first, because their number sets how the amounts are
 * cut into rows. The version table gives each namespace either the writer or the reader, and the
 * descriptor at the end ties both paths to the form.
 */
#include "forms/800I/form8005.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/bounded_table.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/800I/writer_frame.h"
#include "forms/shared/shapes.h"
#include "platform/codepage.h"

namespace quarnxml::form800i {
namespace {

// ---------------------------------------------------------------------------
// Text to XML

// The indicators written under their name; any other gets an empty НаименПок.
constexpr std::string_view kIndicators[] = {"БКЛ", "ВК", "ВЛА-1", "ВЛА-2А", "ВЛА-2Б", "ДАИВ", "ООДС", "ОПДС"};
// The currencies of a "F805R5_2" line: all ("000") in value 2, roubles
// ("643") in value 3, then groups k = 1 .. 30 of three values, whose code
// (value 3k + 1) the first line gives and whose value is 3k + 3.
constexpr int kCurrencyGroups = 30;

// A breach, one per "F805R5_1" line; the first line also gives the actual value.
void WriteBreaches(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F805R5_1");
    if (lines.empty()) return;
    ctx.OutputLines.Add("<Ф805_Р5_1 ФактичЗнач=\"" + lines[0][2] + " \">");
    bool first = true;
    for (const SectionLine &l : lines) {
        // Kept in a named string because the list of pairs below holds only a view of it.
        const std::string date = DottedDateToIso(l[4]);
        if (first) {
            // The first breach is written only with a value, and without the blanks of the others.
            std::string breach;
            for (auto [name, value] : {std::pair<std::string_view, std::string_view>{"ЗначНаруш", l[3]},
                                       {"ДатаНаруш", date},
                                       {"Примечание", l[5]}})
                if (!value.empty()) breach += " " + std::string(name) + "=\"" + std::string(value) + "\"";
            // A first line with none of the three values adds no breach, though its actual value
            // is already in the start tag.
            if (!breach.empty()) ctx.OutputLines.Add("<Нарушение" + breach + "/>");
            // Cleared even if nothing was written, so the second line always takes the ordinary
            // form below.
            first = false;
            continue;
        }
        ctx.OutputLines.Add(ElementLine("<Нарушение ")
                                .Optional("ЗначНаруш", l[3])
                                .Optional("ДатаНаруш", date)
                                .Optional("Примечание", l[5])
                                .Close("/>"));
    }
    ctx.OutputLines.Add("</Ф805_Р5_1>");
}

struct CurrencyEntry {
    std::string code;
    std::string value;
};

bool IsIndicator(std::string_view name) {
    return std::any_of(std::begin(kIndicators), std::end(kIndicators),
                       [&](std::string_view i) { return platform::CompareText(i, name) == 0; });
}

// Indicators by name, each with its currencies by code and then value, every
// entry once.
void WriteIndicators(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F805R5_2");
    if (lines.empty()) return;
    std::vector<std::string> names;
    // Runs parallel to names: both grow together, so a member index from GroupByKey(names) also
    // finds the entries.
    std::vector<std::vector<CurrencyEntry>> entries;  // per name collected
    for (const SectionLine &l : lines) {
        std::vector<CurrencyEntry> own;
        auto add = [&](std::string_view code, std::string_view value) {
            // A pair counts only with both code and value, so a currency group left blank in the
            // first line is ignored on every line.
            if (!code.empty() && !value.empty()) own.push_back({std::string(code), std::string(value)});
        };
        add("000", l[2]);
        add("643", l[3]);
        // For k = 1 the code is value 4 of the first line and the amount value 6 of this one; for
        // k = 30 they are values 91 and 93.
        for (int k = 1; k <= kCurrencyGroups; ++k) add(lines[0][3 * k + 1], l[3 * k + 3]);
        // A line without amounts adds no name, so an indicator found only on such lines gets no
        // element.
        if (own.empty()) continue;
        names.push_back(l[1]);
        entries.push_back(std::move(own));
    }
    ctx.OutputLines.Add("<Ф805_Р5_2>");
    for (const KeyGroup &indicator : GroupByKey(names)) {
        std::vector<CurrencyEntry> currencies;
        // Lines that repeat an indicator are merged here, before sorting, so that order and
        // duplicates are settled across all of them.
        for (std::size_t i : indicator.members) currencies.insert(currencies.end(), entries[i].begin(), entries[i].end());
        std::stable_sort(currencies.begin(), currencies.end(), [](const CurrencyEntry &a, const CurrencyEntry &b) {
            if (const int c = platform::CompareText(a.code, b.code)) return c < 0;
            return platform::CompareText(a.value, b.value) < 0;
        });
        // An indicator outside the list still gets its own element with its currencies; only the
        // name is left blank.
        ctx.OutputLines.Add("<Показатель НаименПок=\"" + (IsIndicator(indicator.key) ? indicator.key : std::string()) +
                            "\" >");
        std::unordered_set<std::string> written;
        for (const CurrencyEntry &c : currencies) {
            // The zero character keeps the two parts apart: without it, code "64" with value "31"
            // and code "643" with value "1" would give the same key.
            if (!written.insert(c.code + '\0' + c.value).second) continue;
            ctx.OutputLines.Add(
                ElementLine("<Валюта ").Optional("КодВалюты", c.code).Optional("Значение", c.value).Close("/>"));
        }
        ctx.OutputLines.Add("</Показатель>");
    }
    ctx.OutputLines.Add("</Ф805_Р5_2>");
}

void WriteData8005(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteBreaches(ctx, form);
    WriteIndicators(ctx, form);
    // Has to come last: a section whose lines hold no amounts, for instance, has by now left a
    // start and an end tag with nothing between.
    RemoveEmptyPairs(ctx.OutputLines);
}

// The last "RP_SOST" line decides the sign; without such a line the attribute is written empty.
void OpenData8005(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::string sign;
    for (const SectionLine &l : ReadSection(ctx, form, "RP_SOST")) sign = l[1];
    ctx.OutputLines.Add("<Данные800I ИД=\"1\" ПризнакБГ=\"" + sign + "\">");
}

// ---------------------------------------------------------------------------
// XML to text

constexpr std::string_view kData = "Ф800IДанные8005";
// A path is the names of the nested elements run together without a separator, so the tail starts
// directly with the next element's name.
std::string DataPath(std::string_view tail) { return std::string(kData) + std::string(tail); }

// 28 columns from value 10 on end at value 37 (10 + 28 - 1), just before the marks at 38; raising
// the limit means moving the marks and widening the row.
constexpr int kMaxColumns = 28;
constexpr int kMaxRows = 98;
constexpr int kFirstAmount = 10;  // values 10 .. 37: the amounts, by column
constexpr int kRowValues = 40;

// Values 38 to 40 of a data row by its mark (value 3).
struct MarkTail {
    std::string_view mark;
    std::string_view tail[3];
};
constexpr MarkTail kMarkTails[] = {
    {"1", {"5", "1", ""}}, {"2", {"6", "1", ""}}, {"3", {"7", "1", ""}},
    {"4", {"7", "0", "1"}}, {"5", {"3", "1", ""}}, {"6", {"4", "1", ""}},
};

std::string Read(std::string_view attrs, std::string_view name) { return ReadXmlAttribute(attrs, name); }

// The column codes, one row per column description.
std::vector<std::string> ReadColumns(Context &ctx) {
    ctx.WorkList5.Add(BeginForm("F8005_0"));
    std::vector<std::string> codes;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(DataPath("ОписаниеКолонокКолонка"))) {
        const std::string_view a = e.comm;
        // A subcolumn is told by its code: it gets "4" as its column number and its own code and
        // name, while other columns give their number, component code and name.
        const std::string sub = Read(a, "КодПодколон=");
        const std::vector<std::string> row =
            sub.empty() ? std::vector<std::string>{IntToStr(static_cast<long long>(codes.size()) + 1),
                                                   Read(a, "НомерКолонки="), Read(a, "КодКомпон="), Read(a, "НаименКомпон=")}
                        : std::vector<std::string>{IntToStr(static_cast<long long>(codes.size()) + 1), "4", sub,
                                                   Read(a, "НаименПодколон=")};
        // One code per description, even an empty one, since ReadTable takes the length of this
        // list as the number of columns.
        codes.push_back(row[2]);
        ctx.WorkList5.Add(ValueLine(row));
    }
    // The text report has room for 28 columns before a row's marks.
    if (codes.size() > kMaxColumns) throw EExternalException("в XML-file в ОписаниеКолонок более 28 колонок");
    ctx.WorkList5.Add(EndForm("F8005_0"));
    return codes;
}

// A block of one date path: a date element and the elements right inside
// it, a row description or a value each, whatever its attributes (one
// without any too).
struct DateBlock {
    TextView date;  // the date element's attributes
    std::vector<TextView> members;
};

// The blocks of one date path, in document order; none without dates.
std::vector<DateBlock> DateBlocks(const NodeTable &nodes, const std::string &datePath, bool dated) {
    std::vector<DateBlock> blocks;
    if (!dated) return blocks;
    // Keyed by the number of the date element, which its direct children carry as their parent.
    std::unordered_map<std::int32_t, std::size_t> blockOf;  // a date's start tag: its block
    for (const ElementAt &d : nodes.ElementsWithPath(datePath)) {
        blockOf.emplace(d.num, blocks.size());
        blocks.push_back({.date = d.comm});
    }
    for (const ElementAt &e : nodes.ElementsWithPathPrefix(datePath)) {
        // The prefix also matches the dates themselves and anything nested deeper; their parent is
        // not a date of this path, so they are passed over.
        const auto at = blockOf.find(e.parent);
        if (at != blockOf.end()) blocks[at->second].members.push_back(e.comm);
    }
    return blocks;
}

void ReadTable(Context &ctx, const std::vector<std::string> &codes) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string rowDates = DataPath("ОписаниеСтрокДата"), valueDates = DataPath("ЗначенияКомпонентыДата");
    // One start date among the row descriptions is enough to read all the blocks, values included;
    // with none, F8005_1 is written without lines.
    bool dated = false;
    for (const ElementAt &e : nodes.ElementsWithPathPrefix(rowDates))
        dated = dated || !Read(e.comm, "ДатаНачОтчПер=").empty();
    const std::vector<DateBlock> rowBlocks = DateBlocks(nodes, rowDates, dated),
                                 valueBlocks = DateBlocks(nodes, valueDates, dated);
    const int n = static_cast<int>(codes.size());

    ctx.WorkList5.Add(BeginForm("F8005_1"));
    // Row descriptions and values pair by their block's place.
    for (std::size_t b = 0; b < valueBlocks.size(); ++b) {
        // The year is the first part of the ISO date, so "2016-01-01" gives "2016"; it opens the
        // second heading line and every data row of the block.
        const std::string year = ExtractField(Read(valueBlocks[b].date, "ДатаНачОтчПер="), '-', 1);
        std::vector<std::string> header(kRowValues);
        header[2] = "*";
        header[5] = "Код компонента капитала";
        // Values count from 1 and the vector from 0, so the first code, value 10, goes to index 9.
        // ReadColumns has already refused more than 28 codes, which keeps this inside the row.
        for (int c = 0; c < n; ++c) header[static_cast<std::size_t>(kFirstAmount - 1 + c)] = codes[static_cast<std::size_t>(c)];
        header[37] = "1";
        header[38] = "1";
        ctx.WorkList5.Add(ValueLine(header));
        std::vector<std::string> second(kRowValues);
        second[0] = year;
        second[2] = "-";
        second[37] = "2";
        second[38] = "1";
        ctx.WorkList5.Add(ValueLine(second));

        // The amounts fill the rows n at a time, in document order; a value
        // without сумма keeps its place.
        std::vector<std::string> amounts;
        // Position alone assigns an amount to its cell, so dropping empty ones here would shift
        // all that follow.
        for (const TextView a : valueBlocks[b].members) amounts.push_back(Read(a, "сумма="));
        const std::vector<TextView> none;
        // The value blocks set the number of passes; one without a matching row block gets its two
        // heading lines and no data rows.
        const std::vector<TextView> &rows = b < rowBlocks.size() ? rowBlocks[b].members : none;
        // Rounds up to whole rows: 57 amounts in 28 columns need (57 + 27) / 28 = 3. Without
        // columns the count is 0, which avoids dividing by zero.
        const std::size_t amountRows = n > 0 ? (amounts.size() + static_cast<std::size_t>(n) - 1) / static_cast<std::size_t>(n) : 0;
        if (rows.size() > kMaxRows || amountRows > kMaxRows)
            throw ECapacityError("F8005_1: a block holds at most " + IntToStr(kMaxRows) + " rows");
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::string_view a = rows[k];
            std::vector<std::string> row(kRowValues);
            row[0] = year;
            // Articles and subarticles use different attribute names for the same value; joining
            // the two reads takes whichever is present, here and in the values below.
            row[1] = Read(a, "НомерСтатьиВОтч=") + Read(a, "НомерПодстатВОтч=");
            row[2] = Read(a, "ПризнакСтатьи=");
            // The default must be set before the mark is looked up in kMarkTails, so that an
            // unmarked row gets the tail of mark "4".
            if (row[2].empty()) row[2] = "4";
            row[3] = Read(a, "КодСтатьи=") + Read(a, "КодПодстатьи=");
            // The first and last rows of a block stay blank here, and so does a single row, being
            // both.
            row[4] = k == 0 || k + 1 == rows.size() ? "" : "ПГ";
            row[5] = Read(a, "НаименСтатьи=") + Read(a, "НаименПодстатьи=");
            row[6] = Read(a, "НомерПрим=") + Read(a, "НомерПримПодст=");
            row[7] = Read(a, "КапиталНеконДоли=") + Read(a, "КапиталНеконДолиПодст=");
            row[8] = Read(a, "Капитал=") + Read(a, "КапиталПодст=");
            for (int c = 0; c < n; ++c) {
                // With 3 columns, row k = 2 and column c = 1 take index 2 * 3 + 1 = 7, the eighth
                // amount. Cells past the last amount stay empty.
                const std::size_t at = k * static_cast<std::size_t>(n) + static_cast<std::size_t>(c);
                if (at < amounts.size()) row[static_cast<std::size_t>(kFirstAmount - 1 + c)] = amounts[at];
            }
            // Index 37 is value 38. A mark missing from the table leaves values 38 to 40 empty.
            for (const MarkTail &m : kMarkTails)
                if (m.mark == row[2]) std::copy(std::begin(m.tail), std::end(m.tail), row.begin() + 37);
            ctx.WorkList5.Add(ValueLine(row));
        }
    }
    ctx.WorkList5.Add(EndForm("F8005_1"));
}

void ReadDates(Context &ctx) {
    std::vector<std::string> texts;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(DataPath("ОписаниеСтрокДата")))
        if (e.record) texts.push_back(e.comm);
    ctx.WorkList5.Add(BeginForm("F8005_5"));
    // Duplicates are judged by the whole attribute text, so the same period written with differing
    // attributes gives two lines, and the order is that of the texts.
    for (const std::string &a : SortedDistinct(std::move(texts))) {
        const std::string start = Read(a, "ДатаНачОтчПер=");
        ctx.WorkList5.Add(ValueLine({ExtractField(start, '-', 1), IsoDateToDotted(start),
                                     IsoDateToDotted(Read(a, "ДатаОкончОтчПер="))}));
    }
    ctx.WorkList5.Add(EndForm("F8005_5", "3241"));
}

// The calls set the order of the sections in the text report: F8005_0, F8005_1, F8005_5, then the
// no-data section.
void ReadData8005(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.WorkList5.Clear();
    const std::vector<std::string> codes = ReadColumns(ctx);
    ReadTable(ctx, codes);
    ReadDates(ctx);
    ReadNoDataSection(ctx, "Ф800I", "F8005_FTX4");
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep800I:v1.0.4.5", DateWindow{.accepted = true}, {}, WriteData8005},
    {"urn:cbr-ru:rep800I:v1.1.4.5", From(Dotted("01.01.2018")), {}, WriteData8005},
    {"urn:cbr-ru:rep800I:v1.2.4.5", From(Dotted("01.04.2018")), {}, WriteData8005},
    {"urn:cbr-ru:rep800I:v2.0.4.5", From(Dotted("01.04.2019")), {}, WriteData8005},
    {"urn:cbr-ru:rep800I:v0.1.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadData8005},
};

constexpr XmlAnywhereRule kAnywhere[] = {
    {30, RootMark("Ф800I"), ReportKindMark("Раздел 5 формы 805")},
};

}  // namespace

// The key 8005 differs from the number 800I, which the root and the data element also carry. The
// hook writes the same start tag as dataOpen, but with ПризнакБГ filled from the report.
const FormDescriptor kForm8005{
    .key = 8005,
    .number = "800I",
    .codeLetters = "RP",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф800I", .codes = {"KRP"}},
    .identityCode = "KRP",
    .versions = kVersions,
    .toXml = {.dataOpen = "<Данные800I ИД=\"1\" ПризнакБГ=\"\">",
              .dataOpenHook = OpenData8005,
              .dataClose = "</Данные800I>",
              .reportKind = {.early = kKindRules}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::form800i
