// Form 800I, text to XML: sub-form 805. Sections 1 to 3 hold one section per
// group (F805R1_K .. F805R1_B, one block of lines per participant) and a
// column table (F805R1_1); they are written into Ф805 and Ф805_Гр, each
// section's blocks in section order. Sections 4 and 6 are small tables.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "forms/800I/row_codes.h"
#include "forms/800I/steps.h"
#include "forms/800I/writer_frame.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form800i {
namespace {

// How a section's participant blocks give their rows.
enum class RowsBy : std::uint8_t {
    Position,  // the k-th row line of the participant is row k
    Code,      // the line whose value 2 is row k's code (the last such)
};

struct Section805 {
    std::string_view name;     // "F805R1": letter sections "F805R1_K" .., column table "F805R1_1"
    std::string_view number;   // НомерРаздела
    RowsBy rowsBy;
    // Which body lines of a letter section take part besides the number lines.
    bool (*takesPart)(const SectionLine &line);
    bool cut;                  // numbers and values as their integer parts
    bool sorted;               // every record sorted by its line; else by group, participants sorted
    ColumnTableRules columns;
};

bool AnyLine(const SectionLine &) { return true; }
bool NumberedLine(const SectionLine &l) { return IsFloatText(l[1]); }
bool RatioLine(const SectionLine &l) {
    constexpr std::string_view kHeadings[] = {R"(,"Справочно:",")", R"(,"активы до",")", R"(,"после",")"};
    return IsFloatText(l[1]) &&
           std::none_of(std::begin(kHeadings), std::end(kHeadings), [&](std::string_view h) { return Contains(l.text, h); });
}

constexpr Section805 kSection1{"F805R1", "1", RowsBy::Position, AnyLine, false, false,
                               {.last = LastGroup::IU, .digitTest = true, .numberLine = NumberLine::Value}};
constexpr Section805 kSection2{"F805R2", "2", RowsBy::Code, NumberedLine, true, true,
                               {.last = LastGroup::BB, .digitTest = false, .cutNumbers = true,
                                .numberLine = NumberLine::Value}};
constexpr Section805 kSection3{"F805R3", "3", RowsBy::Position, RatioLine, true, true,
                               {.last = LastGroup::BB, .digitTest = false, .cutNumbers = true,
                                .numberLine = NumberLine::Value}};

bool IsNumberLine(const SectionLine &l) { return l[1].empty() && l[2] == "NUM"; }

// The group codes of the letter sections: the last group is "BB".
std::string_view LetterCode(const Group &g) { return g.code == "IU" ? std::string_view("BB") : g.code; }

// The records of one group's letter section: one line per participant
// (group code, number, the values of rows 1 .. rows), participants in text
// order.
void AddParticipantRecords(Context &ctx, const FormDescriptor &form, const Section805 &s, const Group &g,
                           std::span<const std::string_view> codes, std::vector<std::string> &records) {
    const std::vector<SectionLine> body = ReadSection(ctx, form, std::string(s.name) + "_" + std::string(g.letter));
    std::vector<std::string> numbers;
    std::unordered_map<std::string, std::vector<const SectionLine *>> rowLines;  // by value 1, in body order
    for (const SectionLine &l : body) {
        if (IsNumberLine(l)) numbers.push_back(s.cut ? IntegerPart(l[3]) : l[3]);
        if (IsNumberLine(l) || s.takesPart(l)) rowLines[l[1]].push_back(&l);
    }
    std::unordered_map<std::string_view, std::size_t> byCode;
    for (std::size_t r = 0; r < codes.size(); ++r) byCode.try_emplace(codes[r], r);
    for (const KeyGroup &participant : GroupByKey(numbers)) {
        std::vector<std::string> values(codes.size());
        std::size_t k = 0;
        for (const SectionLine *l : rowLines[participant.key]) {
            if (s.rowsBy == RowsBy::Position) {
                if (k < values.size()) values[k] = (*l)[3];
                ++k;
            } else if (const auto r = byCode.find((*l)[2]); r != byCode.end()) {
                values[r->second] = (*l)[3];
            }
        }
        std::vector<std::string> line{std::string(LetterCode(g)), participant.key};
        for (std::string &v : values) line.push_back(s.cut ? IntegerPart(v) : std::move(v));
        records.push_back(ValueLine(line));
    }
}

// The blocks of section `s` of Ф805 and Ф805_Гр, over the data rows given by
// their codes.
void WriteSection(Context &ctx, const FormDescriptor &form, const Section805 &s, std::span<const std::string_view> codes,
                  std::span<const DataRow> rows, LineList &values, LineList &totals) {
    std::vector<std::string> records;
    for (const Group &g : kGroups) AddParticipantRecords(ctx, form, s, g, codes, records);
    const std::vector<std::string> columns =
        TransposeColumnTable(ReadSection(ctx, form, std::string(s.name) + "_1"), s.columns);
    records.insert(records.end(), columns.begin(), columns.end());
    if (s.sorted) records = SortedDistinct(std::move(records));
    const Records r = SortRecords(records);
    const BlockLayout layout{
        .valueRow = "СтрокаДанные", .codeName = "КодСтроки", .section = s.number, .last = LastGroup::BB, .cut = s.cut};
    WriteValueBlock(values, layout, rows, r);
    WriteTotalsBlock(totals, layout, rows, r);
}

void AddAll(LineList &out, const LineList &lines) {
    for (const TextView l : lines) out.Add(l);
}

// Section 3's data rows: the positions that have an XML code, numbered
// without the headings; the records of section 3 hold them in that order.
struct Section3Rows {
    std::vector<std::string_view> codes;  // by data row
    std::vector<DataRow> rows;
    Section3Rows() {
        for (const Row805s3 &r : kRows805Section3) {
            if (r.xml.empty()) continue;
            codes.push_back(r.xml);
            rows.push_back({static_cast<int>(codes.size()), r.xml});
        }
    }
};

}  // namespace

void WriteTables805(Context &ctx, const FormDescriptor &form) {
    // Kept apart by block, written in section order.
    LineList values[3], totals[3];
    WriteSection(ctx, form, kSection1, kRows805Section1, DataRows(kRows805Section1), values[0], totals[0]);
    const Section3Rows s3;
    WriteSection(ctx, form, kSection3, s3.codes, s3.rows, values[2], totals[2]);
    WriteSection(ctx, form, kSection2, kRows805Section2, DataRows(kRows805Section2), values[1], totals[1]);
    ctx.OutputLines.Add("<Ф805>");
    for (const LineList &l : values) AddAll(ctx.OutputLines, l);
    ctx.OutputLines.Add("</Ф805>");
    ctx.OutputLines.Add("<Ф805_Гр>");
    for (const LineList &l : totals) AddAll(ctx.OutputLines, l);
    ctx.OutputLines.Add("</Ф805_Гр>");
}

void WriteNorms805(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F805R4");
    if (lines.empty()) return;
    ctx.OutputLines.Add("<Ф805_Р4>");
    for (const SectionLine &l : lines)
        ctx.OutputLines.Add(ElementLine("<СтрокаДанные ")
                                .Optional("НаимНорматива", l[1])
                                .Optional("ФактЗначение", l[2])
                                .Optional("Примечание", l[3])
                                .Close("/>"));
    ctx.OutputLines.Add("</Ф805_Р4>");
}

void WriteSurcharge805(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F805R6");
    // Every piece is followed by a blank, the last one too.
    auto joined = [&](std::string_view section) {
        std::string text;
        for (const SectionLine &l : ReadSection(ctx, form, section)) text += l[2] + " ";
        return text;
    };
    const std::string explanation = joined("F805R6_CM"), calculation = joined("F805R6_RN");
    if (lines.empty()) return;
    // Lines 1 to 3 are the rows, line 4 the total, line 5 the minimum deviation.
    auto line = [&](std::size_t n) -> const SectionLine & {
        static const SectionLine kNone;
        return n <= lines.size() ? lines[n - 1] : kNone;
    };
    ctx.OutputLines.Add(ElementLine("<Ф805_Р6 ")
                            .Optional("ИтогоГр4", line(4)[2])
                            .Optional("МинОтклонение", line(5)[2])
                            .Optional("Пояснения", explanation)
                            .Optional("РасчетНадбавки", calculation)
                            .Close(">"));
    for (std::size_t n = 1; n <= 3; ++n)
        ctx.OutputLines.Add(ElementLine("<СтрокаДанные ")
                                .Always("НомерСтроки", IntToStr(static_cast<long long>(n)))
                                .Optional("НормЗначНадбавки", line(n)[1])
                                .Optional("МинЗначНадбавки", line(n)[2])
                                .Close("/>"));
    ctx.OutputLines.Add("</Ф805_Р6>");
}

void WriteCountries805(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F805R6_S");
    if (lines.empty()) return;
    std::string aggregate;
    for (const SectionLine &l : lines)
        if (l[5] == "200") aggregate = l[4];
    ctx.OutputLines.Add("<Ф805_Р6_Справочно СовТребования=\"" + aggregate + "\" >");
    int n = 0;
    for (const SectionLine &l : lines) {
        if (l[5] != "100") continue;
        ctx.OutputLines.Add(ElementLine("<СтрокаДанные ")
                                .Always("НомерСтроки", IntToStr(++n))
                                .Optional("КодСтраны", l[1])
                                .Optional("НАЦНадбавка", l[3])
                                .Optional("Требования", l[4])
                                .Close("/>"));
    }
    ctx.OutputLines.Add("</Ф805_Р6_Справочно>");
}

}  // namespace quarnxml::form800i
