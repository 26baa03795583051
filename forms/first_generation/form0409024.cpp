// Form 0409024: the reasons a report is submitted and the audit
// organisations with their contracts and audits.
#include "forms/first_generation/form0409024.h"

#include <array>
#include <vector>

#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

// An "F024B" line: 21 values.
struct AuditLine {
    // Slot 0 stays empty so that v[k] is value k of the line, with no shift by one.
    std::array<std::string, 22> v;  // values 1..21
    bool main() const { return v[20] == "1" && v[21].empty(); }
    // Lines that are neither main nor continuation, for example with "1" in both value 20 and
    // value 21, are left out by WriteAuditors.
    bool continuation() const { return v[20] == "0" && v[21] == "1"; }
};

// Goes through ScratchLines, which WriteAuditors uses as well, so the reasons are written out
// before that method runs.
void WriteReasons(Context &ctx, const FormDescriptor &form) {
    FindFormSection(ctx, form, "BEGIN_FORM F024P FULL", "END_FORM F024P ");
    CopySectionBody(ctx, ctx.ScratchLines);
    for (const TextView line : ctx.ScratchLines)
        ctx.OutputLines.Add(SingleAttribute("<КодПричиныПредст ", "ПричинаПредст",
                                            ExtractField(QuotedValue(line, 1), ' ', 1), " />"));
}

// A line with an empty auditor key continues the auditor of the line above;
// a run of such lines all take the key of the line that opened it.
void FillContinuationKeys(Context &ctx) {
    // Must run from top to bottom and change InputLines in place: each line looks at the one above
    // after that one was filled. Keys A, empty, empty, B become A, A, A, B.
    for (int i = SectionBodyFirst(ctx); i <= SectionBodyLast(ctx); ++i) {
        const std::string line = ctx.InputLines[i];
        if (!QuotedValue(line, 1).empty()) continue;
        // An empty first value takes three characters, two quotes and a comma, so the rest of the
        // line starts at character 4 and the other values keep their numbers.
        ctx.InputLines.Set(i, "\"" + QuotedValue(ctx.InputLines[i - 1], 1) + "\"," + CopyFrom(line, 4));
    }
}

// Group 1 has the fixed kind "1" and group 5 has none; groups 2 to 4 take it from the start of
// value 13. An empty result makes WriteMainBlock leave the attribute out.
std::string DocumentKind(int group, const AuditLine &l) {
    if (group == 1) return "1";
    if (group == 5) return {};
    return Trim(CopyEscaped(l.v[13], 1, 2));
}

// The blank in front is part of the output, and an empty value 18 gives exactly " ", which
// WriteNote takes as no note. Change the two together.
std::string NoteOf(const AuditLine &l) { return " " + l.v[18]; }

void WriteNote(Context &ctx, const std::string &note) {
    if (note != " ") ctx.OutputLines.Add(SingleAttribute("<ПримечаниеГр14 ", "Примечание", note, " />"));
}

// The flag belongs to one auditor and is cleared by the first block written for it, so later
// blocks of the same auditor, in whatever group, do not open the element again.
void WriteAuditorTag(Context &ctx, const AuditLine &l, bool &opening) {
    if (!opening) return;
    opening = false;
    static constexpr const char *kNames[] = {"Аудитор", "Наименование", "ПредНаименов", "ОГРН", "ЮридичАдрес",
                                             "ФактичАдрес"};
    ElementLine tag("<СведАудОрг ");
    // Name k is paired with value k + 1, from Аудитор with value 1 to ФактичАдрес with value 6, so
    // the order of kNames is tied to the line's layout.
    for (int k = 0; k < 6; ++k) tag.Optional(kNames[k], l.v[k + 1]);
    if (tag.Written() > 0) ctx.OutputLines.Add(tag.Close(" >"));
}

void WriteMainBlock(Context &ctx, int group, const AuditLine &l, bool &opening) {
    WriteAuditorTag(ctx, l, opening);
    ElementLine sro("<СведоСРО ");
    sro.Optional("ДатаПриема", DottedDateToIso(l.v[7]))
        .Optional("НаименованиеСРО", l.v[8])
        .Optional("НомерСРОвГР", l.v[9])
        .Optional("НомерАОвРСО", l.v[10])
        .Optional("НомерАОвРУФО", l.v[11]);
    if (sro.Written() > 0) ctx.OutputLines.Add(sro.Close(" />"));
    ctx.OutputLines.Add(SingleAttribute("<ДоговораиПроверки ", "ВидОтчетности", l.v[12], ">"));
    // The start tag is built by hand because its ending depends on value 15: with a date, the date
    // attribute closes it; without one, the tag closes at once and 39 blanks follow it.
    std::string contract = "<Договор ";
    const std::string kind = DocumentKind(group, l);
    if (!kind.empty()) contract += "ВидДокумента=\"" + kind + "\" ";
    if (!l.v[15].empty())
        contract += " ДатаЗаключ=\"" + DottedDateToIso(l.v[15]) + "\">";
    else
        contract += ">" + std::string(39, ' ');
    ctx.OutputLines.Add(contract);
    ctx.OutputLines.Add(l.v[14].empty()
                            ? std::string("<ПроверкипоДоговору>")
                            : SingleAttribute("<ПроверкипоДоговору ", "ПериодОтчетности", l.v[14], ">"));
    ctx.OutputLines.Add("<ПредоставлУслуги ДатаНачала=\"" + DottedDateToIso(l.v[16]) + "\" ДатаОконч=\"" +
                        DottedDateToIso(l.v[17]) + "\" />");
    ctx.OutputLines.Add("</ПроверкипоДоговору>");
    ctx.OutputLines.Add("</Договор>");
    WriteNote(ctx, NoteOf(l));
    ctx.OutputLines.Add("</ДоговораиПроверки>");
}

// The period comes from the continuation line, but the note comes from the group's first line, and
// only if that is a main line. Several continuation lines therefore repeat the same note.
void WriteContinuationBlock(Context &ctx, const AuditLine &l, const AuditLine &first, bool &opening) {
    WriteAuditorTag(ctx, l, opening);
    ctx.OutputLines.Add("<ДоговораиПроверки>");
    ctx.OutputLines.Add("<Договор>");
    ctx.OutputLines.Add(SingleAttribute("<ПроверкипоДоговору ", "ПериодОтчетности", l.v[14], ">"));
    ctx.OutputLines.Add("<ПредоставлУслуги  />");
    ctx.OutputLines.Add("</ПроверкипоДоговору>");
    ctx.OutputLines.Add("</Договор>");
    if (first.main()) WriteNote(ctx, NoteOf(first));
    ctx.OutputLines.Add("</ДоговораиПроверки>");
}

void WriteAuditors(Context &ctx, const FormDescriptor &form) {
    if (!FindFormSection(ctx, form, "BEGIN_FORM F024B FULL", "END_FORM F024B ")) return;
    // Has to come before the copy below, since it changes InputLines and the copy is what gets
    // parsed.
    FillContinuationKeys(ctx);
    CopySectionBody(ctx, ctx.ScratchLines);

    std::vector<AuditLine> lines;
    lines.reserve(static_cast<std::size_t>(ctx.ScratchLines.Count()));
    std::vector<std::string> keys;
    for (const TextView text : ctx.ScratchLines) {
        AuditLine l;
        for (int k = 1; k <= 21; ++k) l.v[static_cast<std::size_t>(k)] = QuotedValue(text, k);
        // The key is copied before the line is moved away. Keys and lines grow together, so a
        // member index from GroupByKey fits both.
        keys.push_back(l.v[1]);
        lines.push_back(std::move(l));
    }

    for (const KeyGroup &auditor : GroupByKey(keys, true)) {
        bool opening = true;
        // The blocks of an auditor come out by group number, whatever the order of the input
        // lines.
        for (int group = 1; group <= 5; ++group) {
            // Pointers into lines stay valid because that vector no longer grows at this point.
            std::vector<const AuditLine *> members;
            for (std::size_t idx : auditor.members) {
                const AuditLine &l = lines[idx];
                // Value 19 is compared as text, so only "1" to "5" match; a line with another
                // value is not written.
                if (l.v[19] == IntToStr(group) && (l.main() || l.continuation())) members.push_back(&l);
            }
            if (members.empty()) continue;
            // The group's continuation lines are written during its first line's turn.
            const AuditLine &first = *members.front();
            if (first.main()) WriteMainBlock(ctx, group, first, opening);
            // With members M1, M2, C1 (M main, C continuation) the output order is M1, C1, M2.
            for (const AuditLine *l : members)
                if (l->continuation()) WriteContinuationBlock(ctx, *l, first, opening);
            for (std::size_t i = 1; i < members.size(); ++i)
                if (members[i]->main()) WriteMainBlock(ctx, group, *members[i], opening);
        }
        // The flag is still true when no line of the auditor fell into a group; nothing was opened
        // then, so nothing is closed.
        if (!opening) ctx.OutputLines.Add("</СведАудОрг>");
    }
}

void WriteData024(Context &ctx, const FormDescriptor &form) {
    WriteReasons(ctx, form);
    WriteAuditors(ctx, form);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409024:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData024,
     ReadSpecialistsTemplate},
};

}  // namespace

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source file.
const FormDescriptor kForm0409024{
    .key = 24,
    .number = "024",
    .codeLetters = "ME",
    .setter = &SetFormIdentity24,
    .setterCode = "KME",
    .versions = kVersions,
    .noData = {.section = "F024_FTX4"},
    .toXml = {.dataOpen = "<Данные024>", .dataClose = "</Данные024 >"},
};

}  // namespace quarnxml
