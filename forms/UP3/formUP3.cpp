// Form UP3: the deals of the credit organisation with its counterparties, in
// two variants of one XML form. A section line is one deal; a counterparty's
// own values stand on its head line, and each further line adds one deal and
// maybe one economic activity. The XML lists the counterparties with their
// activities first, then the deals of each.
#include "forms/UP3/formUP3.h"

#include <algorithm>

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
    .rnkoInTwoParts = true,
    .numberToText = true};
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
    const std::vector<SectionLine> lines = ReadRecordLines(ctx, form, v.section, kKey);
    const std::vector<Record> records = RecordsByKey(lines, kKey, {.marksAt = MarksAt(v)});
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

// Per counterparty, in text order of the numbers: a head line from its
// first activity and first deal, and a continuation line ("K") for each
// further activity with the deal of its place. "UP3A" writes no deal past
// its activities. "UP3B" numbers its head lines anew, writes an activity
// only with the deal of its place, and each further deal on a head line of
// its own with a new number and no counterparty values.
std::vector<TextRow> ReadRows(const Context &ctx, const FormDescriptor &form, const Variant &v) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string data = DataPath(ctx, form);
    const std::string counterparty = data + std::string(kCounterparties) + "Контрагент";
    std::string key(kKeyName);
    key += '=';
    const KeyIndex index(nodes, key, {counterparty, counterparty + "ВидЭкономДеят", data + std::string(kDeals) + "Сделка"});
    std::vector<TextRow> lines;
    std::vector<std::size_t> heads;  // "UP3B": the lines numbered anew
    for (const std::string &k : KeysInTextOrder(nodes, data, key)) {
        const std::span<const TextView> records = index.Of(0, k), activities = index.Of(1, k), deals = index.Of(2, k);
        const std::string_view record = records.empty() ? std::string_view() : std::string_view(records.back());
        auto child = [&](std::span<const TextView> of, std::size_t i) {
            return i < of.size() ? std::string_view(of[i]) : std::string_view();
        };

        TextRow &head = lines.emplace_back(Row(v, LineKind::Head));
        const ChildOfRecord first{child(activities, 0), record};
        ReadRecordElement(kCounterparty, first, head);
        if (v.decision) heads.push_back(lines.size() - 1);
        else At(head, kKey) = k;
        At(head, kActivity) = first.Read("КодВД=");
        if (!deals.empty()) ReadDeal(child(deals, 0), v, head);

        for (std::size_t i = 1; i < activities.size(); ++i) {
            if (v.decision && i >= deals.size()) continue;
            TextRow &line = lines.emplace_back(Row(v, LineKind::Continuation));
            At(line, 2) = "K";
            At(line, kActivity) = ReadXmlAttribute(child(activities, i), "КодВД=");
            if (i < deals.size()) ReadDeal(child(deals, i), v, line);
        }
        if (!v.decision) continue;
        for (std::size_t i = std::max<std::size_t>(activities.size(), 1); i < deals.size(); ++i) {
            heads.push_back(lines.size());
            ReadDeal(child(deals, i), v, lines.emplace_back(Row(v, LineKind::Head)));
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

std::vector<TextRow> ReadLines3339(const Context &ctx, const FormDescriptor &form) { return ReadRows(ctx, form, kPlanned); }
std::vector<TextRow> ReadLines3340(const Context &ctx, const FormDescriptor &form) { return ReadRows(ctx, form, kDone); }

// Activities and deals carry the number of the counterparty above them.
void ReadData3339(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadRecordReport(ctx, form, DataPath(ctx, form), kKeyName, kPlanned.section, ReadLines3339);
}
void ReadData3340(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadRecordReport(ctx, form, DataPath(ctx, form), kKeyName, kDone.section, ReadLines3340);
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
    .recognition = {.anywhere = kAnywhere3340},
};

}  // namespace quarnxml::formup3
