// Form 0409258: payment-card figures by territory and payment system inside
// the country, outside it and for cards issued abroad, the payment
// infrastructure by territory and two reference figures; XML to text through
// the shared template body.
#include "forms/first_generation/form0409258.h"

#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr Column kCardFigures[] = {
    {"Всего.ЧислоКарт", 6},        {"Утер_украд.ЧислоКарт", 7},  {"Поддельных.ЧислоКарт", 8},
    {"ИспользРекв.ЧислоКарт", 9},  {"Всего.ЧислоОпер", 10},      {"Всего.СуммаОпер", 11},
    {"Торг_услуги.ЧислоОпер", 12}, {"Торг_услуги.СуммаОпер", 13}, {"ВыдачаНала.ЧислоОпер", 14},
    {"ВыдачаНала.СуммаОпер", 15},  {"Банкомат.ЧислоОпер", 16},   {"Банкомат.СуммаОпер", 17},
    {"Интернет.ЧислоОпер", 18},    {"Интернет.СуммаОпер", 19},
};
constexpr Column kInfrastructure[] = {{"ОрганизТорг_Усл.Число", 6}, {"ПунктВыдНал.Число", 7}, {"Банкомат.Число", 8}};

constexpr int kTerritory = 2;
constexpr int kPaymentSystem = 4;
constexpr int kLabel = 5;
constexpr int kCardKind = 20;

// The row name of a card kind.
std::string RowName(std::string_view kind) {
    if (kind == "0") return "ВсегоПлатСистема";
    if (kind == "1") return "РасчКарты";
    if (kind == "11") return "РасчКартыОвердрафт";
    if (kind == "2") return "КредитнКарты";
    if (kind == "3") return "ПредоплачКарты";
    return {};
}

// One section of figures: territories (or none), payment systems within
// them, a row per line, totals by label.
struct FigureSection {
    std::string_view name;            // "F258_11"
    std::string_view element;         // "Раздел1Подраздел1"
    bool byTerritory;
    std::string_view systemElement;   // "ОперацТерритРФ"
    bool rowNamed;                    // each row inside СтрокиРаздела1 with its row name
    RowSpec row;
    RowSpec territoryTotal;           // from the territory's lines labelled "Итого по территории"
    std::string_view totalLabel;
    RowSpec total;                    // from the section's lines so labelled
};

constexpr std::string_view kTerritoryLabel = "Итого по территории";

constexpr FigureSection kSections[] = {
    {"F258_11", "Раздел1Подраздел1", true, "ОперацТерритРФ", true, {"<ИнфГрафы  ", kCardFigures},
     {"<ИтогопоТерритории ", kCardFigures}, "Итого по подразделу I", {"<ИтогоПодразд1 ", kCardFigures}},
    {"F258_12", "Раздел1Подраздел2", false, "ОперацВнеТерритРФ", true, {"<ИнфГрафы  ", kCardFigures}, {},
     "Итого по подразделу II", {"<ИтогоПодразд2 ", kCardFigures}},
    {"F258_13", "Раздел1Подраздел3", true, "ОперацПлКартВыпВнеРФ", false, {"<ИнфГрафы  ", kCardFigures},
     {"<ИтогопоТерритории ", kCardFigures}, "Итого по подразделу III", {"<ИтогоРазд1Подразд3 ", kCardFigures}},
    {"F258_2", "Раздел2", true, "СведИнфрПлатСистем", false, {"<СоставИнфрастр  ", kInfrastructure},
     {"<ИтогоТерритор ", kInfrastructure}, "Итого по кредитной организации", {"<ИтогоПоКредОрг ", kInfrastructure}},
};

// The payment systems of `members` (lines of one territory, or all), each
// with its lines.
void WritePaymentSystems(Context &ctx, const FigureSection &s, const std::vector<SectionLine> &lines,
                         const std::vector<std::size_t> &members) {
    std::vector<std::string> keys;
    keys.reserve(members.size());
    for (std::size_t i : members) keys.push_back(lines[i][kPaymentSystem]);
    const std::string element(s.systemElement);
    for (const KeyGroup &g : GroupByKey(keys, true)) {
        ctx.OutputLines.Add("<" + element + " КодПлатСистемы=" + Quoted(g.key) + ">");
        for (std::size_t m : g.members) {
            const SectionLine &l = lines[members[m]];
            if (s.rowNamed) ctx.OutputLines.Add("<СтрокиРаздела1 НаименСтроки=" + Quoted(RowName(l[kCardKind])) + ">");
            AddRow(ctx, s.row, l);
            if (s.rowNamed) ctx.OutputLines.Add("</СтрокиРаздела1>");
        }
        ctx.OutputLines.Add(EndTag(element));
    }
}

void AddLabelled(Context &ctx, const RowSpec &row, std::string_view label, const std::vector<SectionLine> &lines,
                 const std::vector<std::size_t> &members) {
    for (std::size_t i : members)
        if (lines[i][kLabel] == label) AddRow(ctx, row, lines[i]);
}

void WriteFigureSection(Context &ctx, const FormDescriptor &form, const FigureSection &s) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, s.name);
    std::vector<std::size_t> all(lines.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    // Nothing is written without a key: a territory, or a payment system.
    const std::vector<KeyGroup> keys = GroupByKey(KeysOf(lines, s.byTerritory ? kTerritory : kPaymentSystem), true);
    if (keys.empty()) return;
    ctx.OutputLines.Add(StartTag(s.element));
    if (s.byTerritory) {
        for (const KeyGroup &t : keys) {
            ctx.OutputLines.Add("<Территория ОКАТО=" + Quoted(t.key) + ">");
            WritePaymentSystems(ctx, s, lines, t.members);
            AddLabelled(ctx, s.territoryTotal, kTerritoryLabel, lines, t.members);
            ctx.OutputLines.Add("</Территория>");
        }
    } else {
        WritePaymentSystems(ctx, s, lines, all);
    }
    AddLabelled(ctx, s.total, s.totalLabel, lines, all);
    ctx.OutputLines.Add(EndTag(s.element));
}

// The count and the volume, from the last lines that begin with their codes.
void WriteReference(Context &ctx, const FormDescriptor &form) {
    std::string count, volume;
    for (const SectionLine &l : ReadSection(ctx, form, "SPR_258")) {
        if (StartsWith(l.text, "\"KZ\",")) count = l[2];
        if (StartsWith(l.text, "\"KR\",")) volume = l[3];
    }
    ctx.OutputLines.Add("<Справочно Колич=" + Quoted(count) + " Объем=" + Quoted(volume) + "/>");
}

void WriteData258(Context &ctx, const FormDescriptor &form) {
    for (const FigureSection &s : kSections) WriteFigureSection(ctx, form, s);
    WriteReference(ctx, form);
}

// The form's own explanation, right after its data element.
void WriteFormExplanation(Context &ctx, const FormDescriptor &form) {
    if (ctx.SodFields[15] == "0") return;
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F258_PS");
    if (lines.empty()) return;
    ctx.OutputLines.Add("<Пояснение>");
    for (const SectionLine &l : lines)
        ctx.OutputLines.Add(l[1] + " " + l[2] + " " + l[3] + " " + l[4] + " " + l[5] + "- " + l[6] + " ");
    ctx.OutputLines.Add("</Пояснение>");
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409258:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData258,
     ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409258{
    .key = 258,
    .number = "258",
    .codeLetters = "XM",
    .setter = &SetFormIdentity258,
    .setterCode = "KXM",
    .versions = kVersions,
    .noData = {.section = "F258_FTX4"},
    .toXml = {.dataOpen = "<Данные0409258>",
              .dataClose = "</Данные0409258>",
              .periodSection = "PERIOD_XM",
              .afterData = WriteFormExplanation},
};

}  // namespace quarnxml
