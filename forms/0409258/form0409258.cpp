// Form 0409258: payment-card figures by territory and payment system inside
// the country, outside it and for cards issued abroad, the payment
// infrastructure by territory and two reference figures; XML to text reads
// them back after the sections of the shared template body.
#include "forms/0409258/form0409258.h"

#include "core/assembler.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/element_keys.h"
#include "forms/shared/shapes.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409258 {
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

// The card kinds and the row names written for them; any other kind gets an
// empty name, and any other name no kind.
constexpr std::pair<std::string_view, std::string_view> kCardKinds[] = {
    {"0", "ВсегоПлатСистема"}, {"1", "РасчКарты"}, {"11", "РасчКартыОвердрафт"},
    {"2", "КредитнКарты"},     {"3", "ПредоплачКарты"},
};

std::string_view RowName(std::string_view kind) {
    for (const auto &[k, name] : kCardKinds)
        if (k == kind) return name;
    return {};
}

std::string_view CardKind(std::string_view name) {
    for (const auto &[kind, n] : kCardKinds)
        if (n == name) return kind;
    return {};
}

constexpr std::string_view kTerritoryElement = "Территория", kTerritoryCode = "ОКАТО";
constexpr std::string_view kSystemCode = "КодПлатСистемы";
constexpr std::string_view kRowElement = "СтрокиРаздела1", kRowNameAttribute = "НаименСтроки";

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
        ctx.OutputLines.Add(KeyTag(element, kSystemCode, g.key));
        for (std::size_t m : g.members) {
            const SectionLine &l = lines[members[m]];
            if (s.rowNamed) ctx.OutputLines.Add(KeyTag(kRowElement, kRowNameAttribute, RowName(l[kCardKind])));
            AddRow(ctx, s.row, l);
            if (s.rowNamed) ctx.OutputLines.Add(EndTag(kRowElement));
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
            ctx.OutputLines.Add(KeyTag(kTerritoryElement, kTerritoryCode, t.key));
            WritePaymentSystems(ctx, s, lines, t.members);
            AddLabelled(ctx, s.territoryTotal, kTerritoryLabel, lines, t.members);
            ctx.OutputLines.Add(EndTag(kTerritoryElement));
        }
    } else {
        WritePaymentSystems(ctx, s, lines, all);
    }
    AddLabelled(ctx, s.total, s.totalLabel, lines, all);
    ctx.OutputLines.Add(EndTag(s.element));
}

// The reference figures: each from the last line that begins with its code.
struct Reference {
    std::string_view code;
    std::string_view attribute;
    int value;
};
constexpr Reference kReferences[] = {{"KZ", "Колич", 2}, {"KR", "Объем", 3}};
constexpr std::string_view kReferenceElement = "Справочно";

void WriteReference(Context &ctx, const FormDescriptor &form) {
    std::string figures[std::size(kReferences)];
    for (const SectionLine &l : ReadSection(ctx, form, "SPR_258"))
        for (std::size_t r = 0; r < std::size(kReferences); ++r)
            if (StartsWith(l.text, Quoted(kReferences[r].code) + ",")) figures[r] = l[kReferences[r].value];
    std::string e = "<" + std::string(kReferenceElement);
    for (std::size_t r = 0; r < std::size(kReferences); ++r)
        e += " " + std::string(kReferences[r].attribute) + "=" + Quoted(figures[r]);
    ctx.OutputLines.Add(e + "/>");
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (const FigureSection &s : kSections) WriteFigureSection(ctx, form, s);
    WriteReference(ctx, form);
}

// --- XML to text -------------------------------------------------------------

std::string Under(std::string_view a, std::string_view b) {
    std::string s(a);
    s.append(b);
    return s;
}

// One line per figure element of a section, in document order: a row with
// its territory, payment system and card kind, a total with its label; a
// territory with nothing in it gives a line of its code alone. Territories
// and payment systems always carry their codes; a row name may be empty.
std::vector<TextRow> ReadFigureSection(const Context &ctx, const std::string &data, const FigureSection &s) {
    const std::string section = Under(data, s.element);
    const std::string territory = Under(section, kTerritoryElement);
    const std::string system = Under(s.byTerritory ? territory : section, s.systemElement);
    const std::string named = Under(system, kRowElement);
    const std::string row = Under(s.rowNamed ? named : system, ElementName(s.row.opening));
    const std::string territoryTotal = Under(territory, ElementName(s.territoryTotal.opening));
    const std::string total = Under(section, ElementName(s.total.opening));
    std::vector<TextRow> lines;
    std::string code, systemCode, name;
    bool emptyTerritory = false;
    auto closeTerritory = [&] {
        if (emptyTerritory) At(lines.emplace_back(), kTerritory) = code;
        emptyTerritory = false;
    };
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(section)) {
        if (s.byTerritory && e.tagb == territory) {
            closeTerritory();
            code = RequiredKey(e, kTerritoryElement, kTerritoryCode);
            emptyTerritory = true;
        } else if (e.tagb == system) {
            systemCode = RequiredKey(e, s.systemElement, kSystemCode);
        } else if (s.rowNamed && e.tagb == named) {
            name = ReadXmlAttribute(e.comm, Under(kRowNameAttribute, "="));
        } else if (e.tagb == row || (s.byTerritory && e.tagb == territoryTotal) || e.tagb == total) {
            const bool isRow = e.tagb == row, inTerritory = e.tagb != total;
            if (inTerritory)
                emptyTerritory = false;
            else
                closeTerritory();
            TextRow &l = lines.emplace_back();
            ReadRow(e.comm, isRow ? s.row : inTerritory ? s.territoryTotal : s.total, l);
            if (s.byTerritory && inTerritory) At(l, kTerritory) = code;
            if (isRow) At(l, kPaymentSystem) = systemCode;
            if (isRow && s.rowNamed) At(l, kCardKind) = CardKind(name);
            if (!isRow) At(l, kLabel) = inTerritory ? kTerritoryLabel : s.totalLabel;
        }
    }
    closeTerritory();
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSpecialistSections(ctx, form);
    // The root's report kind and periodicity come from the period section alone.
    const TextView attrs = ReportRoot(ctx).comm;
    const TextRow period{"", ReadXmlAttribute(attrs, "ВидОтчета="), ReadXmlAttribute(attrs, "Периодичность=")};
    if (!period[1].empty() || !period[2].empty()) AddTextSection(ctx, form.toXml.periodSection, {&period, 1});
    const std::string data = DataPath(ctx, form);
    for (const FigureSection &s : kSections) AddTextSection(ctx, s.name, ReadFigureSection(ctx, data, s));
    std::vector<TextRow> references;
    for (int i : ctx.XmlNodes.RecordsWithPath(Under(data, kReferenceElement))) {
        if (!ctx.XmlNodes[i].uzel.empty()) continue;
        for (const Reference &r : kReferences) {
            std::string value = ReadXmlAttribute(ctx.XmlNodes[i].comm, Under(r.attribute, "="));
            if (value.empty()) continue;
            TextRow &l = references.emplace_back();
            At(l, 1) = r.code;
            At(l, r.value) = std::move(value);
        }
    }
    AddTextSection(ctx, "SPR_258", references);
    ReadFormNoDataSection(ctx, form);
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

// The records of the XML as the text holds them: each section and the
// reference element once, a territory once per section and a payment system
// once per territory (the text groups a section's lines by both), and one
// figures element per named row.
constexpr std::string_view kTerritoryKey[] = {kTerritoryCode};
constexpr std::string_view kSystemKey[] = {kSystemCode};
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные0409258", .element = "Раздел1Подраздел1", .single = true},
    {.parent = "Данные0409258", .element = "Раздел1Подраздел2", .single = true},
    {.parent = "Данные0409258", .element = "Раздел1Подраздел3", .single = true},
    {.parent = "Данные0409258", .element = "Раздел2", .single = true},
    {.parent = "Данные0409258", .element = kReferenceElement, .single = true},
    {.parent = "Данные0409258Раздел1Подраздел1", .element = kTerritoryElement, .keys = kTerritoryKey},
    {.parent = "Данные0409258Раздел1Подраздел3", .element = kTerritoryElement, .keys = kTerritoryKey},
    {.parent = "Данные0409258Раздел2", .element = kTerritoryElement, .keys = kTerritoryKey},
    {.parent = "Данные0409258Раздел1Подраздел1Территория", .element = "ОперацТерритРФ", .keys = kSystemKey},
    {.parent = "Данные0409258Раздел1Подраздел2", .element = "ОперацВнеТерритРФ", .keys = kSystemKey},
    {.parent = "Данные0409258Раздел1Подраздел3Территория", .element = "ОперацПлКартВыпВнеРФ", .keys = kSystemKey},
    {.parent = "Данные0409258Раздел2Территория", .element = "СведИнфрПлатСистем", .keys = kSystemKey},
    {.parent = "Данные0409258Раздел1Подраздел1ТерриторияОперацТерритРФСтрокиРаздела1", .element = "ИнфГрафы",
     .single = true},
    {.parent = "Данные0409258Раздел1Подраздел2ОперацВнеТерритРФСтрокиРаздела1", .element = "ИнфГрафы", .single = true},
};

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409258:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::kKindOverride, report_kind::kPeriodicityOverride, report_kind::KindPer,
      report_kind::Always;
constexpr Rule kLate[] = {
    {.cases = {Always(KindPer(kKindOverride, kPeriodicityOverride))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409258{
    .key = 258,
    .number = "258",
    .codeLetters = "XM",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409258", .codes = {"KXM"}},
    .identityCode = "KXM",
    .versions = kVersions,
    .noData = {.ftx4Section = "F258_FTX4"},
    .toXml = {.dataOpen = "<Данные0409258>",
              .dataClose = "</Данные0409258>",
              .periodSection = "PERIOD_XM",
              .afterData = WriteFormExplanation,
              .reportKind = {.late = kind_rules::kLate}},
    .toText = {.records = kRecords},
};

}  // namespace quarnxml::form0409258
