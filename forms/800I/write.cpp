// Form 800I, text to XML: sub-forms 801, 802 and 803 inside Данные800I.
#include <vector>

#include "core/text.h"
#include "core/xml_out.h"
#include "forms/800I/groups.h"
#include "forms/800I/row_codes.h"
#include "forms/800I/steps.h"
#include "forms/800I/writer_frame.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form800i {
namespace {

// Makes copies of the texts, so the result does not depend on the list passed in, which may be a
// temporary.
std::vector<std::string> Texts(const std::vector<SectionLine> &lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const SectionLine &l : lines) texts.push_back(l.text);
    return texts;
}

// A participant table and its column table as records: the table's lines in
// text order, the column records put among them.
Records TableRecords(Context &ctx, const FormDescriptor &form, std::string_view participants,
                     std::string_view columns) {
    // Transposing gives the columns the same layout as the participant lines, with row r in value
    // r + 2. That lets both go through one merge and one SortRecords call.
    const std::vector<std::string> columnRecords = TransposeColumnTable(ReadSection(ctx, form, columns), {});
    return SortRecords(MergeSorted(Texts(ReadSection(ctx, form, participants)), columnRecords));
}

// Ties the two text sections a table is read from to the section number written in the XML and the
// codes that number its rows.
struct Section803 {
    std::string_view participants;
    std::string_view columns;
    std::string_view number;
    std::span<const std::string_view> codes;
};
// The order here is the order of the sections in both blocks, since WriteTables803 appends as it
// goes through the array.
constexpr Section803 kSections803[] = {
    {"F803KK_1", "F803KK", "1", kRows803Section1},
    {"F803KK_R2_1", "F803KK_R2", "2", kRows803Section2},
};

// Takes content that is already complete, so whether to write the tags is known beforehand and
// nothing has to be taken back.
void AddWrapped(LineList &out, std::string_view name, const LineList &content) {
    if (content.Empty()) return;
    out.Add("<" + std::string(name) + ">");
    for (const TextView line : content) out.Add(line);
    out.Add("</" + std::string(name) + ">");
}

}  // namespace

// A heading or empty code gives no row but still counts as a position, because the records hold a
// value for it too. With the codes "", "1", "2" the rows are numbered 2 and 3, and their values
// are read from values 4 and 5. The rows keep views, so the texts of the codes must outlive them.
std::vector<DataRow> DataRows(std::span<const std::string_view> codes) {
    std::vector<DataRow> rows;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (!codes[i].empty() && codes[i][0] >= '0' && codes[i][0] <= '9')
            rows.push_back({static_cast<int>(i) + 1, codes[i]});
    return rows;
}

// Joins value 2 of the section's lines with a blank after each piece; the trim takes off the last
// one. Lines "a" and "b" give "a b".
std::string ExplanatoryNote(Context &ctx, const FormDescriptor &form) {
    std::string note;
    for (const SectionLine &l : ReadSection(ctx, form, "PPKO")) note += l[2] + " ";
    return Trim(note);
}

void WriteParticipants801(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "FS801");
    if (lines.empty()) return;
    ctx.OutputLines.Add("<НаимУчастников>");
    // The category comes from the group code in value 5, translated with the default last group.
    for (const SectionLine &l : lines)
        ctx.OutputLines.Add(ElementLine("<Участник ")
                                .Optional("НомерОрганизации", l[1])
                                .Optional("КатегорияГруппы", CategoryOfCode(l[5]))
                                .Optional("ПолноеНаим", l[2])
                                .Optional("ПрежнееНаим", l[3])
                                .Close("/>"));
    ctx.OutputLines.Add("</НаимУчастников>");
}

void WriteNotes801(Context &ctx, const FormDescriptor &form) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, "F801PK");
    if (lines.empty()) return;
    // A line without a number continues the note of the line above.
    FillDown(lines, 2);
    ctx.OutputLines.Add("<ИнфНевклУчаст>");
    // The members are indexes into lines, so lines must not be changed or reordered from here on.
    // Two lines of one participant with the notes "a" and "b" become a single Пояснение "a b".
    for (const KeyGroup &participant : GroupByKey(KeysOf(lines, 2))) {
        std::string note;
        for (std::size_t i : participant.members) note += lines[i][3] + " ";
        ctx.OutputLines.Add("<Данные НомерОрганизации=\"" + participant.key + "\" Пояснение=\"" + Trim(note) +
                            "\"/>");
    }
    ctx.OutputLines.Add("</ИнфНевклУчаст>");
}

void WriteGroups802(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F802RK");
    if (lines.empty()) return;
    ctx.OutputLines.Add("<Группы>");
    // Value 1 is the group code and value 2 the participant's number; lines with the same code
    // share one Группа element.
    for (const KeyGroup &group : GroupByKey(KeysOf(lines, 1))) {
        ctx.OutputLines.Add("<Группа КатегорияГруппы=\"" + std::string(CategoryOfCode(group.key)) + "\" >");
        for (std::size_t i : group.members)
            ctx.OutputLines.Add("<Участники НомерОрганизации=\"" + lines[i][2] + "\"/>");
        ctx.OutputLines.Add("</Группа>");
    }
    ctx.OutputLines.Add("</Группы>");
}

// Reads the two tables once and writes both blocks from the same records. The layout names no
// section, so the rows stand directly inside Ф802, and values are written uncut.
void WriteTables802(Context &ctx, const FormDescriptor &form) {
    const Records records = TableRecords(ctx, form, "F802KK_1", "F802KK");
    const std::vector<DataRow> rows = DataRows(kRows802);
    const BlockLayout layout{.valueRow = "Данные", .codeName = "НомерСтроки"};
    int open = OpenWrapper(ctx.OutputLines, "Ф802");
    WriteValueBlock(ctx.OutputLines, layout, rows, records);
    CloseWrapper(ctx.OutputLines, "Ф802", open);
    // The index variable is reused, which works only because Ф802 is closed before Ф802_Гр is
    // opened.
    open = OpenWrapper(ctx.OutputLines, "Ф802_Гр");
    WriteTotalsBlock(ctx.OutputLines, layout, rows, records);
    CloseWrapper(ctx.OutputLines, "Ф802_Гр", open);
}

void WriteTables803(Context &ctx, const FormDescriptor &form) {
    // Each section yields lines for both blocks, but Ф803 must be finished before Ф803_Гр begins.
    // Collecting them apart gives the values of sections 1 and 2 first, then the totals of
    // sections 1 and 2, with each table read once.
    LineList values, totals;
    for (const Section803 &s : kSections803) {
        const Records records = TableRecords(ctx, form, s.participants, s.columns);
        const std::vector<DataRow> rows = DataRows(s.codes);
        const BlockLayout layout{.valueRow = "СтрокаДанные", .codeName = "НомерСтроки", .section = s.number};
        WriteValueBlock(values, layout, rows, records);
        WriteTotalsBlock(totals, layout, rows, records);
    }
    AddWrapped(ctx.OutputLines, "Ф803", values);
    AddWrapped(ctx.OutputLines, "Ф803_Гр", totals);
}

}  // namespace quarnxml::form800i
