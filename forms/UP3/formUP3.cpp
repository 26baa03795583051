// Form UP3: the deals of the credit organisation with its counterparties, in
// two variants of one XML form. A section line is one deal; a counterparty's
// own values stand on its head line, and each further line adds one deal and
// maybe one economic activity. The XML lists the counterparties with their
// activities first, then the deals of each.
#include "forms/UP3/formUP3.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "forms/shared/up_records.h"
#include "platform/codepage.h"

namespace quarnxml::formup3 {
namespace {

// What the two variants do differently. "UP3B" has three more deal values
// (22 to 24) before the marks and numbers its counterparties anew on the
// way to text.
struct Variant {
    std::string_view section;
    int width;      // values a line holds, the three marks last
    bool decision;  // ДатаПринРешения, ПНомКонтрагентаА, ПНомСделкиА from values 22 to 24
};
constexpr Variant kPlanned{"UP3A", 24, false};
constexpr Variant kDone{"UP3B", 27, true};

constexpr int MarksAt(const Variant &v) { return v.width - 2; }

// Line values: 1 the counterparty's number, 2 to 5 and 7 its own values, 6
// an activity code, 8 to 21 (24) the deal.
constexpr int kKey = 1, kActivity = 6;
constexpr int kKind = 12, kAsset = 13, kAssetNature = 15, kAssetCode = 16, kSecurities = 17;

constexpr PartyId kCounterpartyId{
    .names = {"ОГРН_Контрагента", "РНКО_Контрагента", "НР_Контрагента", "SWIFTкод_Контрагента", "ИНН_Контрагента"},
    .rnkoInTwoParts = true};
constexpr Column kCounterpartyColumns[] = {
    {"ПНомКонтрагента", 1}, {"КодИдКонтрагента", 2}, {"НаимКонтрагента", 3}, {"ХарОтношений", 7}};
constexpr RecordElement kCounterparty{"<Контрагент ", kCounterpartyColumns, kStartTagClose, &kCounterpartyId, 3};

constexpr std::string_view kKeyName = "ПНомКонтрагента";
constexpr std::string_view kCounterparties = "КонтрагентыКО";
constexpr std::string_view kDeals = "СделкиКонтрагентаКО";

// When a deal attribute is written.
enum class When : std::uint8_t {
    Always,
    Purchase,  // value 12 "П"
    Sale,      // value 12 "Р"
    Currency,  // value 15 "1", value 16 no metal code
    Metal,     // value 15 "1", value 16 a metal code
    Security,  // value 15 "2"
    Decision,  // "UP3B" only
};
struct DealAttribute {
    Column column;
    When when = When::Always;
};
constexpr DealAttribute kDealAttributes[] = {
    {{"ПНомСделки", 8}},
    {{"ВидФИ", 9}},
    {{"РасшПрФИ", 10}},
    {{"ЦельСд", 11}},
    {{"ТипСд", kKind}},
    {{"СдП_ВидБА", kAsset}, When::Purchase},
    {{"СдР_ВидБА", kAsset}, When::Sale},
    {{"РасшПрБА", 14}},
    {{"КодХарБА", kAssetNature}},
    {{"КодВалюты", kAssetCode}, When::Currency},
    {{"КодДрагМет", kAssetCode}, When::Metal},
    {{"ЦБКод_ХарБА", kAssetCode}, When::Security},
    {{"КолЦБ", kSecurities}, When::Security},
    {{"ДатаПринРешения", 22, &kIsoDate}, When::Decision},
    {{"ПНомКонтрагентаА", 23}, When::Decision},
    {{"ПНомСделкиА", 24}, When::Decision},
    {{"ДтЗаклСд", 18, &kIsoDate}},
    {{"ДтИспСд", 19, &kIsoDate}},
    {{"СуммаТр", 20}},
    {{"СуммаОб", 21}},
};
static_assert(std::size(kDealAttributes) == 20);

// The metal codes (Latin "A") that make an asset code КодДрагМет.
constexpr std::string_view kMetalCodes[] = {"A98", "A99", "A76", "A33", "A30"};

bool IsMetal(std::string_view code) {
    for (std::string_view m : kMetalCodes)
        if (code == m) return true;
    return false;
}

bool Holds(When when, const SectionLine &line, const Variant &v) {
    switch (when) {
        case When::Always: return true;
        case When::Purchase: return line[kKind] == "П";
        case When::Sale: return line[kKind] == "Р";
        case When::Currency: return line[kAssetNature] == "1" && !IsMetal(line[kAssetCode]);
        case When::Metal: return line[kAssetNature] == "1" && IsMetal(line[kAssetCode]);
        case When::Security: return line[kAssetNature] == "2";
        case When::Decision: return v.decision;
    }
    return false;
}

void AddDeal(Context &ctx, const SectionLine &line, const Variant &v) {
    ElementLine deal("<Сделка ");
    for (const DealAttribute &a : kDealAttributes) {
        if (!Holds(a.when, line, v)) continue;
        const TextView value = line[a.column.value];
        deal.Optional(a.column.name, a.column.map ? a.column.map->toXml(value) : std::string(value));
    }
    ctx.OutputLines.Add(deal.Close("/>"));
}

void AddActivity(Context &ctx, int number, std::string_view code) {
    ctx.OutputLines.Add(ElementLine("<ВидЭкономДеят ").Always("ПНомВД", IntToStr(number)).Optional("КодВД", code).Close("/>"));
}

// Every counterparty with its activities, then the deals of each, both in
// text order of the numbers. A head line gives activity 1 (its number alone
// when the line has no code); every further line counts, but only one with
// a code gives an activity.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Variant &v = version.layout.As<Variant>();
    const std::vector<SectionLine> lines = ReadSection(ctx, form, v.section);
    const RecordSection section{.section = v.section, .keyValue = kKey, .keyName = kKeyName, .kinds = {.marksAt = MarksAt(v)}};
    const std::vector<Record> records = KeyedRecords(ctx, lines, section);
    ctx.OutputLines.Add(StartTag(kCounterparties));
    for (const Record &r : records) {
        AddRecordElement(ctx, kCounterparty, r.head ? *r.head : KeyLine(kKey, r.key));
        int activity = 0;
        if (r.head) AddActivity(ctx, ++activity, (*r.head)[kActivity]);
        for (const SectionLine *l : r.continuations) {
            ++activity;
            if (!(*l)[kActivity].empty()) AddActivity(ctx, activity, (*l)[kActivity]);
        }
        ctx.OutputLines.Add(EndTag(ElementName(kCounterparty.opening)));
    }
    ctx.OutputLines.Add(EndTag(kCounterparties));
    for (const Record &r : records) {
        ctx.OutputLines.Add(KeyTag(kDeals, kKeyName, r.key));
        if (r.head) AddDeal(ctx, *r.head, v);
        for (const SectionLine *l : r.continuations) AddDeal(ctx, *l, v);
        ctx.OutputLines.Add(EndTag(kDeals));
    }
}


// --- XML to text -------------------------------------------------------------

// The counterparties, each of a number once in the report (the text holds one
// head line per number), with their activities numbered by the line they
// stand on; the deals of each counterparty in one group that names it.
constexpr std::string_view kCounterpartyKey[] = {kKeyName}, kActivityKey[] = {"ПНомВД"};
constexpr XmlRecordRule kCounterpartyRule{
    .parent = "ДанныеUP3КонтрагентыКО", .element = "Контрагент", .keys = kCounterpartyKey, .repeatsAnywhere = true};
constexpr XmlRecordRule kActivityRule{
    .parent = "ДанныеUP3КонтрагентыКОКонтрагент", .element = "ВидЭкономДеят", .keys = kActivityKey};
constexpr XmlLink kToCounterparty[] = {{.attribute = kKeyName, .target = &kCounterpartyRule}};
constexpr XmlRecordRule kDealsRule{.parent = "ДанныеUP3",
                                   .element = kDeals,
                                   .keys = kCounterpartyKey,
                                   .links = kToCounterparty,
                                   .repeatsAnywhere = true};
constexpr XmlRecordRule kDealRule{.parent = "ДанныеUP3СделкиКонтрагентаКО", .element = "Сделка"};
constexpr XmlRecordRule kRules[] = {kCounterpartyRule, kActivityRule, kDealsRule, kDealRule};

// A deal's values from its own attributes.
void ReadDeal(std::string_view attrs, const Variant &v, TextRow &row) {
    auto read = [&](std::string_view name) { return ReadXmlAttribute(attrs, std::string(name) + "="); };
    for (const DealAttribute &a : kDealAttributes) {
        if (a.when != When::Always && !(a.when == When::Decision && v.decision)) continue;
        std::string value = read(a.column.name);
        At(row, a.column.value) = a.column.map ? a.column.map->toText(value) : std::move(value);
    }
    At(row, kAsset) = read(At(row, kKind) == "П" ? "СдП_ВидБА" : "СдР_ВидБА");
    if (At(row, kAssetNature) == "1") {
        const std::string currency = read("КодВалюты");
        At(row, kAssetCode) = currency.empty() ? read("КодДрагМет") : currency;
    } else {
        At(row, kAssetCode) = read("ЦБКод_ХарБА");
    }
    At(row, kSecurities) = v.decision ? ReadXmlAttributeOrZero(attrs, "КолЦБ=") : read("КолЦБ");
}

TextRow Row(const Variant &v, LineKind kind) {
    TextRow row;
    PutLineMarks(row, MarksAt(v), kind);
    return row;
}

// The activities of a counterparty by the line they stand on, its line k
// carrying the activity numbered k: a number from 1 to the count of its
// deals and activities, no further, so that the lines stay in proportion to
// the report.
std::vector<std::string_view> ActivitiesByLine(std::span<const ElementAt> activities, std::size_t deals) {
    const std::size_t most = deals + activities.size();
    std::vector<std::string_view> byLine;
    for (const ElementAt &a : activities) {
        const TextView number = RecordValue(a, "ПНомВД");
        std::int32_t n = 0;
        if (!TryStrToInt(number, n) || n < 1 || static_cast<std::size_t>(n) > most)
            throw EExternalException("в XML-file элемент ВидЭкономДеят с ПНомВД=" + Quoted(number) +
                                     " вне диапазона от 1 до " + IntToStr(static_cast<long long>(most)));
        if (byLine.size() < static_cast<std::size_t>(n)) byLine.resize(static_cast<std::size_t>(n));
        byLine[static_cast<std::size_t>(n) - 1] = RecordValue(a, "КодВД");
    }
    return byLine;
}

// Per counterparty, in text order of the numbers: a head line from its values,
// activity 1 and deal 1, and a continuation line ("K") for each further line
// k, with activity k and deal k where it has them, as many lines as its
// deals or its last activity's number. "UP3B" numbers its head lines anew.
std::vector<TextRow> ReadRows(const Context &ctx, const Variant &v) {
    const RecordsWithin activities(ctx, kActivityRule), deals(ctx, kDealRule);
    const RecordsByKey groups(ctx, kDealsRule);
    std::vector<TextRow> lines;
    std::vector<std::size_t> heads;  // "UP3B": the lines numbered anew
    for (const ElementAt &c : InKeyOrder(ctx, kCounterpartyRule)) {
        const ElementAt group = groups.Find(0, RecordValue(c, kKeyName));
        const std::span<const ElementAt> own = group ? deals.Of(group) : std::span<const ElementAt>();
        const std::vector<std::string_view> byLine = ActivitiesByLine(activities.Of(c), own.size());
        const std::size_t count = std::max({std::size_t{1}, own.size(), byLine.size()});
        for (std::size_t k = 0; k < count; ++k) {
            TextRow &line = lines.emplace_back(Row(v, k == 0 ? LineKind::Head : LineKind::Continuation));
            if (k == 0) {
                ReadRecordElement(kCounterparty, c.comm, line);
                if (v.decision) heads.push_back(lines.size() - 1);
            } else {
                At(line, 2) = "K";
            }
            if (k < byLine.size()) At(line, kActivity) = byLine[k];
            if (k < own.size()) ReadDeal(own[k].comm, v, line);
        }
    }
    // The new numbers handed out in the text order text to XML sorts them
    // by ("1", "10", "2"), so that the way back keeps their order and the
    // next trip numbers them alike.
    std::vector<std::string> numbers;
    for (std::size_t n = 1; n <= heads.size(); ++n) numbers.push_back(IntToStr(static_cast<long long>(n)));
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const std::string &a, const std::string &b) { return platform::CompareText(a, b) < 0; });
    for (std::size_t h = 0; h < heads.size(); ++h) At(lines[heads[h]], kKey) = numbers[h];
    return lines;
}

std::vector<TextRow> ReadLines3339(const Context &ctx, const FormDescriptor &) { return ReadRows(ctx, kPlanned); }
std::vector<TextRow> ReadLines3340(const Context &ctx, const FormDescriptor &) { return ReadRows(ctx, kDone); }

void ReadData3339(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kPlanned.section, ReadLines3339);
}
void ReadData3340(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kDone.section, ReadLines3340);
}

constexpr std::string_view kNs = "urn:cbr-ru:repUP3:v1.1.4.5";
constexpr FormVersion kVersions3339[] = {
    {kNs, From(Dotted("01.01.2010")), From(Dotted("01.01.2016")), WriteData, ReadData3339, nullptr, &kPlanned}};
constexpr FormVersion kVersions3340[] = {
    {kNs, From(Dotted("01.01.2010")), From(Dotted("01.01.2016")), WriteData, ReadData3340, nullptr, &kDone}};

constexpr std::string_view kDataOpen = "<ДанныеUP3  Ид=\"1\">", kDataClose = "</ДанныеUP3 >";

// The contents form codes whose ОКУД is emptied.
constexpr std::string_view kOkudCleared[] = {"UP3A", "UP3B"};
// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP3", "UP3B"};

constexpr XmlAnywhereRule kAnywhere3339[] = {
    {120, FormCodeMark("UP3"), ReportKindMark("Сделки, предполагаемые к совершению")},
};
constexpr XmlAnywhereRule kAnywhere3340[] = {
    {130, FormCodeMark("UP3"), ReportKindMark("Совершенные сделки")},
};

}  // namespace

const FormDescriptor kFormUP3A{
    .key = 3339,
    .number = "UP3",
    .codeLetters = "EJ",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP3", .codes = {"KEJ"}, .everyLetter = true},
    .identityCode = "KEJ",
    .versions = kVersions3339,
    .noData = {.ftx4Section = "UP3A_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = kDataOpen,
              .dataClose = kDataClose,
              .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud,
              .rootWithoutOkud = {"UP3", "Сделки, предполагаемые к совершению"}},
    .toText = {.records = kRules},
    .recognition = {.anywhere = kAnywhere3339},
};

const FormDescriptor kFormUP3B{
    .key = 3340,
    .number = "UP3",
    .codeLetters = "FJ",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP3", .codes = {"KFJ"}, .everyLetter = true},
    .identityCode = "KFJ",
    .versions = kVersions3340,
    .noData = {.ftx4Section = "UP3B_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = kDataOpen, .dataClose = kDataClose, .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud, .rootWithoutOkud = {"UP3", "Совершенные сделки"}},
    .toText = {.records = kRules},
    .recognition = {.anywhere = kAnywhere3340},
};

}  // namespace quarnxml::formup3
