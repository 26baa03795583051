// Form 0409710: the participants of clearing, each with its section rows of
// clearing amounts, and the totals row.
#include "forms/0409710/form0409710.h"

#include "forms/shared/elements.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409710 {
namespace {

// "F710" lines: value 7 "Итого" on the totals row, value 15 "П" on a
// participant's continuation rows; values 15 to 18 are marks the reader writes.
constexpr int kSectionName = 7, kKind = 15;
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

// Every participant row goes into the one container, in section order; a
// row opens its participant unless it continues the one open, and the last
// row of a participant (the next row is no continuation, or there is none)
// closes it. The totals are the last totals row's, written only with one.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F710");
    std::vector<const SectionLine *> rows;
    const SectionLine *totals = nullptr;
    for (const SectionLine &l : lines) {
        if (l[kSectionName] == kTotalsName)
            totals = &l;
        else
            rows.push_back(&l);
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

void PutMarks(TextRow &row, std::string_view kind, std::string_view group, std::string_view first,
              std::string_view continued) {
    At(row, kKind) = kind;
    At(row, kKind + 1) = group;
    At(row, kKind + 2) = first;
    At(row, kKind + 3) = continued;
}

// A participant's first section row carries its values 1 to 6, the later
// ones continue it; a participant without section rows gives no line.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &form) {
    const std::string data = DataPath(ctx, form);
    const std::string participant = data + std::string(kParticipants) + std::string(kParticipant);
    const std::string row = participant + std::string(kSectionRow);
    const std::string totals = data + std::string(kTotalsBlock) + std::string(kTotals);
    std::vector<TextRow> lines;
    TextRow kept;
    int rowsOfParticipant = 0;
    for (const ElementAt &r : ctx.XmlNodes.ElementsWithPathPrefix(data)) {
        if (r.tagb == participant) {
            kept.clear();
            ReadColumns(r.comm, kParticipantColumns, kept);
            rowsOfParticipant = 0;
        } else if (r.tagb == row) {
            const bool first = rowsOfParticipant++ == 0;
            TextRow &l = lines.emplace_back(first ? kept : TextRow());
            ReadColumns(r.comm, kSectionColumns, l);
            if (first)
                PutMarks(l, kFirst, "1", "1", "");
            else
                PutMarks(l, kContinuation, "1", "0", "1");
        } else if (r.tagb == totals) {
            TextRow &l = lines.emplace_back();
            At(l, kSectionName) = kTotalsName;
            ReadColumns(r.comm, kTotalsColumns, l);
            PutMarks(l, kFirst, "2", "1", "");
        }
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, "F710", ReadLines);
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
    .toText = {.namespaceFrom = NamespaceFrom::XmlnsWord},
};

}  // namespace quarnxml::form0409710
