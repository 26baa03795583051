// Form 0409634, the document a form 800I report carries behind its own:
// open currency positions per currency and per precious metal, their
// totals, the own funds and a reference list of financial instruments. It
// has no text report of its own and no XML-to-text conversion.
#include <vector>

#include "core/dates.h"
#include "core/identity.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "core/xml_out.h"
#include "forms/800I/form0409634.h"
#include "forms/800I/steps.h"
#include "forms/800I/writer_frame.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form800i {
namespace {

// The root start tag, one entry of four lines; the report identifier and
// the dates go between the pieces.
constexpr std::string_view kRootTag[] = {
    "<Ф0409634 xmlns=\"urn:cbr-ru:rep0409634:v0.1.4.\" \r\nУникИдОЭС=\"",
    "\" ВидОЭС=\"Отчетность КО\" \r\nКодФормы=\"0409634\" ОКУД=\"0409634\" ОтчДата=\"",
    "\" ВидОтчета=\"Основной\" \r\nПериодичность=\"нерегулярная\" ДатаВремяФормирования=\"",
    "\">",
};

// The ОбщСтрока attributes of a first line of "F634_V4K" (a currency) and
// "F634_D4K" (a precious metal): the value each is written from, 0 where the
// section has none. The first five, from values 3 to 7, are also those of a
// second line's ВТомЧисле.
struct GeneralColumn {
    std::string_view name;
    int currency;
    int metal;
};
constexpr GeneralColumn kGeneralColumns[] = {
    {"БалансПоз", 3, 3},           {"СпотПоз", 4, 4},
    {"СрочПоз", 5, 5},             {"ОпционПоз", 6, 6},
    {"ГарантПоз", 7, 7},           {"СовокБалПоз", 8, 8},
    {"ВнебалПозВсего", 9, 9},      {"ВнебалПозВТомЧисле", 10, 10},
    {"ОткрВалПоз", 11, 11},        {"КурсВал", 13, 0},
    {"МасштабКурсВал", 14, 0},     {"ЦенаЗаГрамм", 0, 12},
    {"РублЭквДлин", 15, 15},       {"РублЭквКор", 16, 16},
    {"ОткрВалПозПроц", 17, 17},    {"ЛимВалПозПроц", 18, 18},
    {"ПревышЛимВалПоз", 19, 19},   {"КонтрЗначВалПоз", 20, 20},
};
constexpr int kInWhichColumns = 5;

// The attributes of the totals lines of "F634_S4K", from values 1 to 6.
constexpr std::string_view kTotalsColumns[] = {"РублЭквДлин",   "РублЭквКор",      "ОткрВалПозПроц",
                                                "ЛимВалПозПроц", "ПревышЛимВалПоз", "КонтрЗначВалПоз"};

// A section of pairs of lines, one pair per currency or metal.
struct PairSection {
    std::string_view name;       // "F634_V4K"
    std::string_view container;  // "Валюта"
    std::string_view element;    // "КодВал", also its code attribute
    int GeneralColumn::*value;   // the section's column of kGeneralColumns
};
constexpr PairSection kPairSections[] = {
    {"F634_V4K", "Валюта", "КодВал", &GeneralColumn::currency},
    {"F634_D4K", "ДрагМеталл", "КодДрагМет", &GeneralColumn::metal},
};

// A line's kind, told by its last three values.
constexpr std::string_view kFirstLine = R"(","1","1","")";
constexpr std::string_view kSecondLine = R"(","1","2","")";

// A first line opens its currency (closing one still open), a second line
// adds its ВТомЧисле and closes it; the section's end closes one still open.
void WritePairs(Context &ctx, const FormDescriptor &form, const PairSection &s) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, s.name);
    if (lines.empty()) return;
    const std::string close = "</" + std::string(s.element) + ">";
    ctx.OutputLines.Add("<" + std::string(s.container) + ">");
    bool open = false;
    for (const SectionLine &l : lines) {
        const std::string kind = TakeRight(l.text, static_cast<int>(kFirstLine.size()));
        if (kind == kFirstLine) {
            if (open) ctx.OutputLines.Add(close);
            ctx.OutputLines.Add("<" + std::string(s.element) + " " + std::string(s.element) + "=\"" + l[1] + "\" >");
            ElementLine general("<ОбщСтрока ");
            for (const GeneralColumn &c : kGeneralColumns)
                if (c.*s.value) general.Optional(c.name, l[c.*s.value]);
            ctx.OutputLines.Add(general.Close("/>"));
            open = true;
        } else if (kind == kSecondLine && open) {
            ElementLine inWhich("<ВТомЧисле ");
            for (int k = 0; k < kInWhichColumns; ++k) inWhich.Optional(kGeneralColumns[k].name, l[k + 3]);
            ctx.OutputLines.Add(inWhich.Close("/>"));
            ctx.OutputLines.Add(close);
            open = false;
        }
    }
    if (open) ctx.OutputLines.Add(close);
    ctx.OutputLines.Add("</" + std::string(s.container) + ">");
}

void WriteFacts(Context &ctx, std::string_view element, const SectionLine &l) {
    ElementLine facts("<Факты ");
    for (std::size_t k = 0; k < std::size(kTotalsColumns); ++k)
        facts.Optional(kTotalsColumns[k], l[static_cast<int>(k) + 1]);
    ctx.OutputLines.Add("<" + std::string(element) + ">");
    ctx.OutputLines.Add(facts.Close("/>"));
    ctx.OutputLines.Add("</" + std::string(element) + ">");
}

void WriteTotals(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F634_S4K");
    if (lines.size() < 3) return;
    ctx.OutputLines.Add("<Итого>");
    ctx.OutputLines.Add("<Факты РублЭквДлин=\"" + lines[0][1] + "\" РублЭквКор=\"" + lines[0][2] + "\"/>");
    ctx.OutputLines.Add("</Итого>");
    WriteFacts(ctx, "БалансПоз", lines[1]);
    WriteFacts(ctx, "ОткрВалПоз", lines[2]);
}

void WriteOwnFunds(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F634_K4K");
    if (lines.size() < 2) return;
    ctx.OutputLines.Add("<СобствСред>");
    ctx.OutputLines.Add("<Факты ДатаКап=\"" + DottedDateToIso(lines[1][2]) + "\" ЗначКап=\"" + lines[0][1] +
                        "\"/>");
    ctx.OutputLines.Add("</СобствСред>");
}

// One ФинИнстр per instrument name; a line without a name is a further deal
// of the instrument above.
void WriteInstruments(Context &ctx, const FormDescriptor &form) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, "F634_SD4K");
    if (lines.empty()) return;
    FillDown(lines, 2);
    ctx.OutputLines.Add("<Справочно>");
    for (const KeyGroup &instrument : GroupByKey(KeysOf(lines, 2))) {
        ctx.OutputLines.Add("<ФинИнстр НаимФинИнстр=\"" + instrument.key + "\" >");
        for (std::size_t i : instrument.members) ctx.OutputLines.Add("<Факты СтоимСделки=\"" + lines[i][3] + "\"/>");
        ctx.OutputLines.Add("</ФинИнстр>");
    }
    ctx.OutputLines.Add("</Справочно>");
}

std::string RootTag(const Context &ctx) {
    // The header values are escaped as the first document's root escapes them.
    return std::string(kRootTag[0]) + NewReportId() + std::string(kRootTag[1]) + EscapeQuotes(ctx.ReportDate) +
           std::string(kRootTag[2]) + EscapeQuotes(ctx.SignDate + "T" + ctx.FormTime) + std::string(kRootTag[3]);
}

void OpenData634(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.OutputLines.Add("<Данные634 Ид=\"1\" ОтчетнаяДата=\"" + EscapeQuotes(ctx.ReportDate) + "\">");
}

void WriteData634(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (const PairSection &s : kPairSections) WritePairs(ctx, form, s);
    WriteTotals(ctx, form);
    WriteOwnFunds(ctx, form);
    WriteInstruments(ctx, form);
}

// The document under form 800I's version, with form 800I's sections, form
// code and contents record: only the root and the data element are its own.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep800I:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteData634},
};

}  // namespace

// Set with form 800I's code, which the document keeps.
const FormDescriptor kForm0409634{
    .key = 8002,
    .number = "634",
    .codeLetters = "OH",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409634", .codes = {"KTH"}},
    .identityCode = "KOH",
    .versions = kVersions,
    .toXml = {.rootTag = RootTag,
              .dataOpenHook = OpenData634,
              .dataClose = "</Данные634>",
              .reportKind = {.early = kKindRules}},
};

}  // namespace quarnxml::form800i
