// Form UPN2: the remuneration of the single-person and the collegial
// executive body, each a fixed set of amounts and any number of lines of
// other remuneration.
#include "forms/UPN2/formUPN2.h"

#include <array>
#include <vector>

#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_records.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"

namespace quarnxml::formupn2 {
namespace {

constexpr std::string_view kSection = "UPN2_OV";

// The fixed lines of "UPN2_OV" in their order; a line with a row code of
// an amount has its element in the XML: its start text (the blanks in it
// are the form's), its attribute, and the value the line holds it in.
struct FixedLine {
    std::string_view code;
    std::string_view caption;
    std::string_view start;  // empty: no element
    std::string_view attribute;
    int value = 3;
};
constexpr FixedLine kFixedLines[] = {
    {"1.", "Единоличный исполнительный орган"},
    {"1.1", "Сумма выплаченного вознаграждения, всего", "<_1.1   Сумма=", "Сумма"},
    {"", "в том числе (в разрезе видов вознаграждения):"},
    {"1.1.1", "- заработная плата", "<_1.1.1 Сумма=", "Сумма"},
    {"1.1.2", "- премия", "<_1.1.2 Сумма=", "Сумма"},
    {"1.1.3", "- бонусы по итогам года", "<_1.1.3 Сумма=", "Сумма"},
    {"2.", "Коллегиальный исполнительный орган"},
    {"2.1", "Количество лиц, входящих в состав исполнительного органа", "<_2.1 КоличествоЛиц=", "КоличествоЛиц", 4},
    {"2.2", "Сумма выплаченного вознаграждения, всего", "<_2.2         Сумма=", "Сумма"},
    {"", "в том числе (в разрезе видов вознаграждения):"},
    {"2.2.1", "- заработная плата", "<_2.2.1       Сумма=", "Сумма"},
    {"2.2.2", "- премия", "<_2.2.2       Сумма=", "Сумма"},
    {"2.2.3", "- бонусы по итогам года", "<_2.2.3       Сумма=", "Сумма"},
};
constexpr std::size_t kFixed = std::size(kFixedLines);
static_assert(kFixed == 13);

// The two bodies: their fixed lines (first .. last - 1), their group of
// other remuneration, and the value 8 its lines carry.
struct Body {
    std::string_view element;
    std::size_t first, last;
    std::string_view others;
    std::string_view number;  // the line-number attribute of Иное
    std::string_view mark;
};
constexpr Body kBodies[] = {
    {"ЕдиноличныйИспОрг", 0, 6, "ЕдиноличныйИспОргИное", "НомСтр11", "6"},
    {"КоллегиальныйИспОрг", 6, 13, "КоллегиальныйИспОргИное", "НомСтр21", "13"},
};

// Value 5 of an other-remuneration line.
constexpr std::string_view kOther = "И";

// A line of other remuneration: its number, kind and amount.
using Other = std::array<std::string, 3>;

// The amounts from every input line that names a row code (the last one
// counts), and the other-remuneration lines: value 8 "6" to the single-person
// body, any other to the collegial one. The fixed elements are written
// always, a group of other remuneration only with a line.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    if (!Contains(ctx.FormCode, form.codeLetters)) return;
    std::array<std::string, kFixed> amounts;
    std::array<std::vector<Other>, 2> others;
    for (const TextView text : ctx.InputLines) {
        const QuotedLineView line(text);
        if (line[5] == kOther) {
            others[line[8] == kBodies[0].mark ? 0 : 1].push_back({line[1], line[2], line[3]});
            continue;
        }
        for (std::size_t i = 0; i < kFixed; ++i)
            if (!kFixedLines[i].start.empty() && line[1] == kFixedLines[i].code) amounts[i] = line[kFixedLines[i].value];
    }
    for (std::size_t b = 0; b < std::size(kBodies); ++b) {
        const Body &body = kBodies[b];
        ctx.OutputLines.Add(StartTag(body.element));
        for (std::size_t i = body.first; i < body.last; ++i) {
            const FixedLine &l = kFixedLines[i];
            if (!l.start.empty())
                ctx.OutputLines.Add(std::string(l.start) + Quoted(amounts[i]) + "></_" + std::string(l.code) + ">");
        }
        ctx.OutputLines.Add(EndTag(body.element));
        if (others[b].empty()) continue;
        ctx.OutputLines.Add(StartTag(body.others));
        for (const Other &o : others[b])
            ctx.OutputLines.Add("<Иное " + std::string(body.number) + "=" + Quoted(o[0]) + " ВидВознаграждения=" +
                                Quoted(o[1]) + " Сумма=" + Quoted(o[2]) + "></Иное>");
        ctx.OutputLines.Add(EndTag(body.others));
    }
}

// --- XML to text -------------------------------------------------------------

TextRow FixedRow(std::size_t i) {
    const FixedLine &l = kFixedLines[i];
    return {std::string(l.code), std::string(l.caption), "", "", "", "1", IntToStr(static_cast<long long>(i) + 1), ""};
}

// The element of a fixed line, which stands once in the report: the text
// has one line for it.
constexpr XmlRecordRule FixedElement(std::string_view body, std::string_view element) {
    return {.parent = body, .element = element, .repeatsAnywhere = true, .single = true};
}
constexpr XmlRecordRule kRules[] = {
    FixedElement("ДанныеUPN2ЕдиноличныйИспОрг", "_1.1"),    FixedElement("ДанныеUPN2ЕдиноличныйИспОрг", "_1.1.1"),
    FixedElement("ДанныеUPN2ЕдиноличныйИспОрг", "_1.1.2"),  FixedElement("ДанныеUPN2ЕдиноличныйИспОрг", "_1.1.3"),
    FixedElement("ДанныеUPN2КоллегиальныйИспОрг", "_2.1"),  FixedElement("ДанныеUPN2КоллегиальныйИспОрг", "_2.2"),
    FixedElement("ДанныеUPN2КоллегиальныйИспОрг", "_2.2.1"), FixedElement("ДанныеUPN2КоллегиальныйИспОрг", "_2.2.2"),
    FixedElement("ДанныеUPN2КоллегиальныйИспОрг", "_2.2.3"),
    {.parent = "ДанныеUPN2ЕдиноличныйИспОргИное", .element = "Иное"},
    {.parent = "ДанныеUPN2КоллегиальныйИспОргИное", .element = "Иное"},
};

// The 13 fixed lines always, the amounts from the element of each row, each
// body's other-remuneration lines after its last fixed line.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string data = DataPath(ctx, form);
    ReadNoDataMark(ctx);
    ctx.WorkList5.Add(BeginForm(kSection));
    for (const Body &body : kBodies) {
        const std::string group = data + std::string(body.element);
        for (std::size_t i = body.first; i < body.last; ++i) {
            const FixedLine &l = kFixedLines[i];
            TextRow row = FixedRow(i);
            if (!l.start.empty()) {
                const std::vector<ElementAt> elements = nodes.ElementsWithPath(group + "_" + std::string(l.code));
                if (!elements.empty()) At(row, l.value) = RecordValue(elements.front(), l.attribute).str();
            }
            ctx.WorkList5.Add(ValueLine(row));
        }
        for (const ElementAt &e : nodes.ElementsWithPath(data + std::string(body.others) + "Иное"))
            ctx.WorkList5.Add(ValueLine({RecordValue(e, body.number), RecordValue(e, "ВидВознаграждения"),
                                         RecordValue(e, "Сумма"), "", kOther, "1", "0", body.mark}));
    }
    ctx.WorkList5.Add(EndForm(kSection));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:repUPN2:v1.0.4.5", From(Dotted("01.07.2016")), From(Dotted("01.07.2016")), WriteData,
     ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::Per, report_kind::Always;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Is(SodName, "SOD_EK")}, .cases = {Always(Per("нерегулярная"))}},
};
}  // namespace kind_rules

// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UPN2"};

constexpr XmlAnywhereRule kAnywhere[] = {
    {100, FormCodeMark("UPN2")},
};

}  // namespace

const FormDescriptor kFormUPN2{
    .key = 2229,
    .number = "UPN2",
    .codeLetters = "EK",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUPN2", .codes = {"KEK"}, .everyLetter = true},
    .identityCode = "KEK",
    .versions = kVersions,
    .noData = {.ftx4Section = "UPN2_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<ДанныеUPN2>", .dataClose = "</ДанныеUPN2 >", .withoutOkudFor = kWithoutOkud,
              .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.records = kRules},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formupn2
