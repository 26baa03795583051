// Form 0409710: the participants of clearing, each with its section rows of
// clearing amounts, and the totals row.
#include "forms/0409710/form0409710.h"

#include "core/text.h"
#include "core/xml_records.h"
#include "forms/shared/elements.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"
#include "forms/shared/up_records.h"

namespace quarnxml::form0409710 {
namespace {

// "F710" lines: value 7 "Итого" on the totals row, value 15 "П" on a
// participant's continuation rows; values 15 to 18 are marks the reader writes.
constexpr std::string_view kSection = "F710";
constexpr int kLastParticipantValue = 6, kSectionName = 7, kRequired = 14, kKind = 15;
constexpr std::string_view kTotalsName = "Итого", kFirst = "С", kContinuation = "П";

constexpr std::string_view kParticipants = "Участники_клиринга";
constexpr std::string_view kParticipant = "Графы_1-6";
constexpr Column kParticipantColumns[] = {{"Номер_Уч", 1}, {"Наименование", 2}, {"ИНН", 3},
                                          {"ОГРН", 4},     {"Группа", 5},       {"Организатор", 6}};
constexpr std::string_view kSectionRow = "Графы_7-14";
constexpr Column kSectionColumns[] = {{"Наим_секции", 7},    {"Клиринг_руб", 8}, {"Клиринг_валюта", 9},
                                      {"Клиринг_ЦБ", 10},    {"Клиринг_иное", 11}, {"Итого", 13},
                                      {"Требуется", 14}};
constexpr std::string_view kTotalsBlock = "Итоги";
constexpr std::string_view kTotals = "Итог";
constexpr Column kTotalsColumns[] = {{"Клиринг_руб", 8},  {"Клиринг_валюта", 9},       {"Клиринг_ЦБ", 10},
                                     {"Клиринг_иное", 11}, {"Клиринг_организация", 12}, {"Итого", 13}};

bool IsEmpty(TextView value) { return TrimView(value).empty(); }

// The first of values `first` to `last` of a line that holds a value; 0 when none does.
int FirstFilled(const SectionLine &l, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (!IsEmpty(l[k])) return k;
    return 0;
}

// Every participant row goes into the one container, in section order; a
// row opens its participant unless it continues the one open, and the last
// row of a participant (the next row is no continuation, or there is none)
// closes it. The totals are written only with a totals row. What the XML
// has no place for is refused with its line: a continuation's own values 1
// to 6 (its participant has them), values 1 to 6 and 14 of the totals row,
// and a second totals row (the XML holds one).
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, kSection);
    std::vector<const SectionLine *> rows;
    const SectionLine *totals = nullptr;
    for (const SectionLine &l : lines) {
        if (l[kSectionName] != kTotalsName) {
            if (l[kKind] == kContinuation && !rows.empty())
                if (const int k = FirstFilled(l, 1, kLastParticipantValue))
                    RefuseLine(ctx, l, kSection, "строка продолжения участника со значением " + IntToStr(k));
            rows.push_back(&l);
            continue;
        }
        if (const int k = FirstFilled(l, 1, kLastParticipantValue); k || !IsEmpty(l[kRequired]))
            RefuseLine(ctx, l, kSection, "строка итогов со значением " + IntToStr(k ? k : kRequired));
        if (totals)
            RefuseLine(ctx, l, kSection,
                       "вторая строка итогов, первая в строке " + IntToStr(ReportLineOf(ctx, *totals)));
        totals = &l;
    }
    ctx.OutputLines.Add(StartTag(kParticipants));
    bool open = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SectionLine &l = *rows[i];
        if (!open || l[kKind] != kContinuation) ctx.OutputLines.Add(FullStartTag(kParticipant, kParticipantColumns, l));
        open = i + 1 < rows.size() && (*rows[i + 1])[kKind] == kContinuation;
        ctx.OutputLines.Add(FullElement(kSectionRow, kSectionColumns, l) + (open ? "" : EndTag(kParticipant)));
    }
    ctx.OutputLines.Add(EndTag(kParticipants));
    if (!totals) return;
    ctx.OutputLines.Add(StartTag(kTotalsBlock));
    ctx.OutputLines.Add(FullElement(kTotals, kTotalsColumns, *totals));
    ctx.OutputLines.Add(EndTag(kTotalsBlock));
}

// --- XML to text -------------------------------------------------------------

// The participants, each with its section rows, and the one totals row.
constexpr XmlRecordRule kParticipantRule{.parent = "Данные710Участники_клиринга", .element = kParticipant};
constexpr XmlRecordRule kRowRule{.parent = "Данные710Участники_клирингаГрафы_1-6", .element = kSectionRow};
constexpr XmlRecordRule kTotalsRule{
    .parent = "Данные710Итоги", .element = kTotals, .repeatsAnywhere = true, .single = true};
constexpr XmlRecordRule kRules[] = {kParticipantRule, kRowRule, kTotalsRule};

void PutMarks(TextRow &row, std::string_view kind, std::string_view group, std::string_view first,
              std::string_view continued) {
    At(row, kKind) = kind;
    At(row, kKind + 1) = group;
    At(row, kKind + 2) = first;
    At(row, kKind + 3) = continued;
}

// A participant's first section row carries its values 1 to 6, the later
// ones continue it; a participant without section rows gives no line.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &) {
    const RecordsWithin rowsOf(ctx, kRowRule);
    std::vector<TextRow> lines;
    for (const ElementAt &p : TakeRecords(ctx, kParticipantRule)) {
        bool first = true;
        for (const ElementAt &r : rowsOf.Of(p)) {
            TextRow &l = lines.emplace_back();
            if (first) ReadColumns(p.comm, kParticipantColumns, l);
            ReadColumns(r.comm, kSectionColumns, l);
            if (first)
                PutMarks(l, kFirst, "1", "1", "");
            else
                PutMarks(l, kContinuation, "1", "0", "1");
            first = false;
        }
    }
    for (const ElementAt &t : TakeRecords(ctx, kTotalsRule)) {
        TextRow &l = lines.emplace_back();
        At(l, kSectionName) = kTotalsName;
        ReadColumns(t.comm, kTotalsColumns, l);
        PutMarks(l, kFirst, "2", "1", "");
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kSection, ReadLines);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409710:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409710{
    .key = 710,
    .number = "710",
    .codeLetters = "QO",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409710", .codes = {"KQO"}},
    .identityCode = "KQO",
    .versions = kVersions,
    .noData = {.ftx4Section = "F710_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные710 Ид=\"1\">", .dataClose = "</Данные710>",
              .preparer = {.noChiefAccountantUnder = "QO"}},
    .toText = {.namespaceFrom = NamespaceFrom::XmlnsWord, .records = kRules},
};

}  // namespace quarnxml::form0409710
