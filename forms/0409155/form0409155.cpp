// Form 0409155: contingent credit obligations (section 1, with the detail
// rows of its line 7.4), forward, option, futures and swap transactions
// (section 2) and securities held with depositories (reference rows). Its two
// variants differ in their section names alone; its two metadata versions
// in their element names and a few rules (Layout). XML to text writes
// every row of the form's fixed row tables.
#include "forms/0409155/form0409155.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assembler.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/0409155/rows.h"
#include "forms/shared/keyed_rows.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409155 {
namespace {

// The sections of a variant; the periodicity section comes back from XML
// for key 155 alone (text to XML reads it for both, in the root tag).
struct Variant {
    std::int32_t key;
    std::string_view section1, decode1, detail, section2, decode2, reference, noData, periodicity;
    // The regular report reads its control protocol from the daily
    // variant's section when the report holds one.
    std::string_view protocolSection;
};

constexpr Variant kVariants[] = {
    {155, "NF1551", "F155_FTX1", "NF15511", "NF1552", "F155_FTX2", "NF15541", "F155_FTX4", "NF1555", "KBL_PROT"},
    {1551, "F155D1", "F155D_FTX1", "F155D11", "F155D2", "F155D_FTX2", "F155D41", "F155D_FTX4", "", {}},
};
// Every other key is the daily variant's.
constexpr KeyedCode kCodes[] = {{kVariants[0].key, "KLE"}};

// Every key but 155 is the daily variant, as the identity has it.
const Variant &VariantOf(const Context &ctx) {
    return ctx.FormKey == kVariants[0].key ? kVariants[0] : kVariants[1];
}

// One kind of row: its key attribute, the value of the text line holding the
// row's number, and the attributes of the other values, in the order the
// element gives them. Both directions read these tables.
struct RowKind {
    std::string_view key;
    int number;
    std::span<const Column> columns;
};

constexpr Column kSection1Columns[] = {
    {"СумУслОбяз", 2},    {"КатКач1", 3},       {"КатКач2", 4},        {"КатКач3", 5},
    {"КатКач4", 6},       {"КатКач5", 7},       {"РезервРасч", 8},     {"РезерРасчОбесп", 9},
    {"РезервРасчФактИтого", 10}, {"РезервКатКач2", 11}, {"РезервКатКач3", 12}, {"РезервКатКач4", 13},
    {"РезервКаткач5", 14},
};
// A detail row holds the portfolio's name and then the same amounts one value later.
constexpr Column kDetailColumns[] = {
    {"НаимИнстр", 2},     {"СумУслОбяз", 3},    {"КатКач1", 4},        {"КатКач2", 5},
    {"КатКач3", 6},       {"КатКач4", 7},       {"КатКач5", 8},        {"РезервРасч", 9},
    {"РезерРасчОбесп", 10}, {"РезервРасчФактИтого", 11}, {"РезервКатКач2", 12}, {"РезервКатКач3", 13},
    {"РезервКатКач4", 14}, {"РезервКаткач5", 15},
};
constexpr Column kSection2Columns[] = {{"СпрСтоимА", 2}, {"СпрСтоимО", 3}, {"СуммаТреб", 4}, {"СуммаОбязат", 5}};

constexpr RowKind kSection1{"НомСтрР1", 15, kSection1Columns};
constexpr RowKind kDetail{"НомСтр7.4Р1", 1, kDetailColumns};
constexpr RowKind kSection2{"НомСтрокиР2", 6, kSection2Columns};

// A reference row: its running number, value 2 telling which of the two
// codes value 4 holds ("0" ИНН, "1" КодСтр, "zzzzz" from an element with
// neither), and the other values.
constexpr std::string_view kReferenceNumber = "НомСтрСпр";
constexpr int kCodeKind = 2, kCode = 4;
constexpr std::string_view kInn = "ИНН", kCountry = "КодСтр";
constexpr Column kReferenceColumns[] = {{"НаимДеп", 3},  {kInn, kCode},     {"НомЛицензии", 5},    {"КолЦБ", 6},
                                        {"СтоимЦБ", 7}, {"ТекСтоимЦБ", 8}, {"Резерв", 9}};

constexpr std::string_view kDecode = "Расшифровка";

// What the two metadata versions do differently.
struct Layout {
    // The row elements: in v0.1.4.2 each is named as its key attribute.
    std::string_view section1Row, detailRow, section2Row, referenceRow;
    std::span<const LabelledRow> (*section1Rows)();
    std::span<const LabelledRow> (*section2Rows)();
    // Расшифровка always, as the last attribute; otherwise only for a row
    // that decode lines name, after a blank of its own.
    bool decodeAlways;
    // A section 1 row of no amounts and no decode text is not written;
    // otherwise every row is, its empty amounts left out.
    bool dropsEmptySection1Rows;
    // The last line of section 1 is the fixed line of row 7.4, which text
    // to XML does not write and XML to text writes after the rows.
    bool section1EndsWithRow74;
    // The section 1 row read back with empty amounts, not "0", when the XML
    // has none.
    std::string_view emptyWhenMissing;
    // The detail row numbers: the prefix and the numbers from `detailFirst` to 99.
    std::string_view detailPrefix;
    int detailFirst;
};

constexpr Layout kLayoutV1{"Раздел1Данные", "Раздел1Стр7_4Данные", "Раздел2Данные", "СправочноДанные",
                           Section1RowsV1, Section2RowsV1, true, true, false, "7.4", "7.4.", 1};
constexpr Layout kLayoutV0{"НомСтрР1", "НомСтр7.4Р1", "НомСтрокиР2", "НомСтрСпр",
                           Section1RowsV0, Section2RowsV0, false, false, true, "", "7.", 4};

constexpr std::string_view kRow74Label = "Иные портфели (указывается наименование портфеля)";

std::string Open(std::string_view element) { return "<" + std::string(element) + " "; }

// --- Text to XML -------------------------------------------------------------

// The decode texts of a section by row number (value 1), each row's texts
// (value 2) joined in file order.
using DecodeTexts = std::unordered_map<std::string_view, std::string>;

DecodeTexts ReadDecodeTexts(const std::vector<SectionLine> &lines) {
    DecodeTexts texts;
    for (const SectionLine &l : lines) texts[l[1]] += l[2];
    return texts;
}

void AddDecodedRow(Context &ctx, const Layout &layout, const RowKind &kind, std::string_view element,
            const SectionLine &l, const DecodeTexts &decodes, bool dropEmpty) {
    const TextView number = l[kind.number];
    ElementLine e(Open(element));
    e.Always(kind.key, number);
    for (const Column &c : kind.columns) e.Optional(c.name, l[c.value]);
    const auto decode = decodes.find(number);
    if (layout.decodeAlways) {
        const std::string_view text = decode == decodes.end() ? std::string_view() : decode->second;
        if (dropEmpty && e.Written() == 1 && text.empty()) return;
        e.Always(kDecode, text);
    } else if (decode != decodes.end()) {
        e.Raw(" ").Always(kDecode, decode->second);
    }
    ctx.OutputLines.Add(e.Close("/>"));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Variant &v = VariantOf(ctx);

    std::vector<SectionLine> lines = ReadSection(ctx, form, v.section1);
    if (layout.section1EndsWithRow74 && !lines.empty()) lines.pop_back();
    const DecodeTexts decodes1 = ReadDecodeTexts(ReadSection(ctx, form, v.decode1));
    ctx.OutputLines.Add(StartTag("Раздел1"));
    for (const SectionLine &l : lines)
        AddDecodedRow(ctx, layout, kSection1, layout.section1Row, l, decodes1, layout.dropsEmptySection1Rows);
    ctx.OutputLines.Add(EndTag("Раздел1"));

    lines = ReadSection(ctx, form, v.detail);
    if (!lines.empty()) {
        ctx.OutputLines.Add(StartTag("Раздел1Стр7_4"));
        for (const SectionLine &l : lines) {
            ElementLine e(Open(layout.detailRow));
            e.Always(kDetail.key, l[kDetail.number]);
            for (const Column &c : kDetail.columns) e.Optional(c.name, l[c.value]);
            ctx.OutputLines.Add(e.Close("/>"));
        }
        ctx.OutputLines.Add(EndTag("Раздел1Стр7_4"));
    }

    lines = ReadSection(ctx, form, v.section2);
    const DecodeTexts decodes2 = ReadDecodeTexts(ReadSection(ctx, form, v.decode2));
    ctx.OutputLines.Add(StartTag("Раздел2"));
    for (const SectionLine &l : lines) AddDecodedRow(ctx, layout, kSection2, layout.section2Row, l, decodes2, false);
    ctx.OutputLines.Add(EndTag("Раздел2"));

    lines = ReadSection(ctx, form, v.reference);
    if (!lines.empty()) {
        ctx.OutputLines.Add(StartTag("Справочно"));
        std::string_view code = kInn;  // another kind keeps the code of the row before
        int n = 0;
        for (const SectionLine &l : lines) {
            if (l[kCodeKind] == "0") code = kInn;
            if (l[kCodeKind] == "1") code = kCountry;
            ElementLine e(Open(layout.referenceRow));
            e.Always(kReferenceNumber, IntToStr(++n));
            for (const Column &c : kReferenceColumns) e.Optional(c.value == kCode ? code : c.name, l[c.value]);
            ctx.OutputLines.Add(e.Close("/>"));
        }
        ctx.OutputLines.Add(EndTag("Справочно"));
    }
}


// The no-data texts go ahead of the FTX text only when one of their lines
// has the code "2"; Пояснение then writes them from the moved FTX section.
void MergeNoDataTextsOfCode2(Context &ctx, const FormDescriptor &form) {
    ctx.ScratchLines.Clear();
    const SectionBody body = FindNamedSection(ctx, form.noData.ftx4Section, 10000);
    bool code2 = false;
    for (int i = body.First(); i <= body.Last(); ++i) code2 = code2 || QuotedValue(ctx.InputLines[i], 1) == "2";
    if (code2) CollectFtx4Texts(ctx, body);
    MoveFtxSectionToEnd(ctx, {}, ctx.ScratchLines.Count());
}

// --- XML to text -------------------------------------------------------------

// The key is the root's: a periodicity "суточная" or "нерегулярная" makes
// the report the daily variant.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    ctx.FormKey = kVariants[0].key;
    if (RootPeriodicityHolds(ctx, "суточная") || RootPeriodicityHolds(ctx, "нерегулярная"))
        ctx.FormKey = kVariants[1].key;
    SetIdentity(ctx, form.identity, form.identityCode);
}

// Each element of a row gives a line: the label, the attributes by name in
// their values, the row's number; every Расшифровка it carries adds a line
// to `decodes`, but for a text an element of the row before it gave: text
// to XML hands each element of a row the joined texts of all, which would
// come back once per element and grow on every trip. A row without elements gives its label, "0" for each
// attribute (or empty, for `emptyWhenMissing`) and its number. With `dropsEmpty`, an element without amounts,
// of a row no element of which has a decode text, counts as none: text to XML would leave its line out, and the
// row would come back as "0" a trip later.
std::vector<TextRow> ReadFixedRows(Context &ctx, const std::string &path, const RowKind &kind,
                                   std::span<const LabelledRow> rows, std::string_view emptyWhenMissing,
                                   bool dropsEmpty, std::vector<TextRow> &decodes) {
    std::vector<TextRow> lines;
    const std::vector<std::string_view> numbers = RowNumbers(rows);
    const std::vector<std::vector<int>> found = KeyedRowRecords(ctx, path, kind.key, numbers);
    const std::string decodeName = std::string(kDecode) + "=";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LabelledRow &row = rows[r];
        bool decoded = false;
        for (int i : found[r]) {
            SplitAttributePairs(ctx, ctx.XmlNodes[i].comm);
            for (int p = 1; p + 1 <= ctx.AttrPairs.Count(); p += 2)
                decoded = decoded || (ctx.AttrPairs[p] == decodeName && !ctx.AttrPairs[p + 1].empty());
        }
        std::set<std::string> given;
        bool written = false;
        for (int i : found[r]) {
            const TextView attrs = ctx.XmlNodes[i].comm;
            TextRow &l = lines.emplace_back();
            At(l, 1) = row.label;
            ReadColumns(attrs, kind.columns, l);
            At(l, kind.number) = row.number;
            const auto empty = [&](const Column &c) { return At(l, c.value).empty(); };
            if (dropsEmpty && !decoded && std::all_of(kind.columns.begin(), kind.columns.end(), empty)) {
                lines.pop_back();
                continue;
            }
            written = true;
            SplitAttributePairs(ctx, attrs);
            for (int p = 1; p + 1 <= ctx.AttrPairs.Count(); p += 2) {
                if (ctx.AttrPairs[p] != decodeName || !given.insert(ctx.AttrPairs[p + 1]).second) continue;
                decodes.push_back({std::string(row.number), ctx.AttrPairs[p + 1],
                                   IntToStr(static_cast<long long>(decodes.size()) + 1), "1", ""});
            }
        }
        if (written) continue;
        TextRow &l = lines.emplace_back();
        At(l, 1) = row.label;
        for (const Column &c : kind.columns) At(l, c.value) = row.number == emptyWhenMissing ? "" : "0";
        At(l, kind.number) = row.number;
    }
    return lines;
}

std::vector<TextRow> ReadDetailRows(const Context &ctx, const std::string &path, const Layout &layout) {
    std::vector<std::string> numbers;
    for (int n = layout.detailFirst; n <= 99; ++n) numbers.push_back(std::string(layout.detailPrefix) + IntToStr(n));
    const std::vector<std::string_view> views(numbers.begin(), numbers.end());
    const std::vector<std::vector<int>> found = KeyedRowRecords(ctx, path, kDetail.key, views);
    std::vector<TextRow> lines;
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        for (int i : found[r]) {
            TextRow &l = lines.emplace_back();
            At(l, kDetail.number) = numbers[r];
            ReadColumns(ctx.XmlNodes[i].comm, kDetail.columns, l);
            for (const char *tail : {"1", "1", ""}) l.push_back(tail);
        }
    }
    return lines;
}

// The reference rows in document order, numbered from 1; of a row with
// both codes, КодСтр, in whatever order the attributes stand.
std::vector<TextRow> ReadReferenceRows(Context &ctx, const std::string &path) {
    std::vector<TextRow> lines;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) {
        TextRow &l = lines.emplace_back();
        At(l, 1) = IntToStr(static_cast<long long>(lines.size()));
        At(l, kCodeKind) = "zzzzz";
        XmlAttributeReader attrs(e.comm);
        TextView value;
        for (const Column &c : kReferenceColumns) {
            const bool given = attrs.Find(Joined(c.name, "="), value);
            At(l, c.value) = given ? std::string(value) : std::string();
            if (given && c.value == kCode) At(l, kCodeKind) = "0";
        }
        if (attrs.Find(Joined(kCountry, "="), value)) {
            At(l, kCode) = std::string(value);
            At(l, kCodeKind) = "1";
        }
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Variant &v = VariantOf(ctx);
    const std::string root = ctx.CurrentRootElement;
    const std::string data = root + "Данные155";
    ctx.WorkList5.Clear();

    std::vector<TextRow> decodes;
    std::vector<TextRow> section1 = ReadFixedRows(ctx, data + "Раздел1" + std::string(layout.section1Row), kSection1,
                                                  layout.section1Rows(), layout.emptyWhenMissing,
                                                  layout.dropsEmptySection1Rows, decodes);
    if (layout.section1EndsWithRow74) {
        TextRow &l = section1.emplace_back();
        At(l, 1) = kRow74Label;
        At(l, kSection1.number) = "7.4";
    }
    AddTextSection(ctx, v.section1, section1, true);
    AddTextSection(ctx, v.detail, ReadDetailRows(ctx, data + "Раздел1Стр7_4" + std::string(layout.detailRow), layout),
                   true);
    AddTextSection(ctx, v.decode1, decodes, true);
    decodes.clear();
    AddTextSection(ctx, v.section2,
                   ReadFixedRows(ctx, data + "Раздел2" + std::string(layout.section2Row), kSection2,
                                 layout.section2Rows(), "", false, decodes),
                   true);
    AddTextSection(ctx, v.decode2, decodes, true);
    ReadNoDataSection(ctx, root, v.noData);
    AddTextSection(ctx, v.reference, ReadReferenceRows(ctx, data + "Справочно" + std::string(layout.referenceRow)),
                   true);

    if (v.periodicity.empty()) return;
    const std::string periodicity = ReadXmlAttribute(ReportRoot(ctx).comm, "Периодичность=");
    std::vector<TextRow> line;
    if (periodicity == "месячная") line.push_back({"1"});
    if (periodicity == "квартальная") line.push_back({"2"});
    AddTextSection(ctx, v.periodicity, line, true);
}


constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409155:v0.1.4.2", From(Dotted("02.01.2015")), From(Dotted("02.01.2015")), WriteData, ReadData,
     nullptr, &kLayoutV0},
    {"urn:cbr-ru:rep0409155:v1.0.4.5", From(Dotted("01.02.2017")), From(Dotted("01.02.2017")), WriteData, ReadData,
     nullptr, &kLayoutV1},
};

// The regulator knows the daily variant's form code as the regular one's.
constexpr CodeAlias kDailyCode{"0409155D", "0409155"};

constexpr ToTextRules kToText{
    .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409155:v0.1.4.2  или v1.0.4.5",
    .recheckRefusal = "в XML-file отсутствует версия МетаДанных v0.1.4.2 или v1.0.4.5",
    .afterIdentity = SettleVariant,
    .assembly = {.periodLetter = PeriodLetter::Irregular},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::OkudIs, report_kind::LastIs, report_kind::Per,
      report_kind::KindPer, report_kind::SetOkud, report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Is(SodFormCode, "0409155D")}, .cases = {Always(SetOkud("0409155"))}},
    {.when = {OkudIs("0409155")}, .section = "NF1555", .sectionEnd = "END_FORM NF1555",
     .cases = {When(LastIs("\"1\""), Per("месячная")),
               When(LastIs("\"2\""), KindPer("СводПоНКО", "квартальная"))}},
};
}  // namespace kind_rules

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "155",
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409155", .byKey = kCodes, .otherKeys = "KBL"},
        .versions = kVersions,
        .noData = {.ftx4Section = v.noData, .merge = Ftx4Merge::None, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные155 Ид=\"1\">",
                  .dataClose = "</Данные155>",
                  .beforeDataTest = MergeNoDataTextsOfCode2,
                  .rootFormCode = kDailyCode,
                  .reportKind = {.early = kind_rules::kEarly},
                  .protocolSection = v.protocolSection},
        .toText = kToText,
    };
}

}  // namespace

constinit const FormDescriptor kForm0409155 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409155D = Describe(kVariants[1]);

}  // namespace quarnxml::form0409155
