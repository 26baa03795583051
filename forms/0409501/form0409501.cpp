// Form 0409501: deals with other credit organisations. A deals line is one
// deal on an account with one counterparty; the XML groups the deals by side
// (placed, attracted), residency and kind of counterparty (Bank of Russia
// beside the others), and within a group by counterparty. Placed deals carry
// their encumbrances: the deal's own on its line, further ones on the
// encumbrance lines after it. Planned and completed deals (5012, 5013) begin
// each line with the deal number and add bill deals; completed deals add the
// links to the planned deals and prolongations (Ф501B).
//
// Both directions read one set of tables: the groups of each variant, and the
// columns of each element with the value each takes and its rule.
#include "forms/0409501/form0409501.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/records.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409501 {
namespace {

// How a value travels between the text and the XML; each has its way back.
enum class Rule : std::uint8_t {
    Plain,
    Flag,        // "*" in the text; "1", anything else "0", in the XML
    Counter,     // the deal's number within its counterparty; not read back
    OnDemand,    // "1" when the date of fulfilment is "-1"; read back into that date
    Fulfilment,  // YYYYMMDD in the text, YYYY-MM-DD in the XML, a real date; "-1" leaves it out
    ZeroIfEmpty,
    Term,        // DD.MM.YYYY in the text, YYYY-MM-DD in the XML, cut by position; a real date
    Joined,      // the value and the next joined; read back as characters 1-8 and 9-11
    Identifier,  // joined when the next has three characters; split back only at eleven
    RegNum,      // "м" written "М" in the groups that ask for it
    Country,     // an empty one written "643" (resident bills)
};

constexpr int kNone = -1;

// Which deal elements carry a deal column.
enum class Only : std::uint8_t {
    All,
    DealNumber,  // variants whose lines begin with the deal number
    Extras,      // early layout, the groups that carry them
    Text,        // the groups that carry Текст in the layout
    NotCc,       // not the deals with the central counterparty
};

// A column of the account element (БС in the early layout, ДанныеБС in the
// later): the value it takes in each layout, numbered as in keys 501 and
// 5011 (the other variants hold every value one further on).
struct DealColumn {
    std::string_view name;  // empty: ЛС_рез or ЛС_нерез by residency
    int early;
    int later;
    Rule rule;
    Only only = Only::All;
};

constexpr DealColumn kDeal[] = {
    {"НомерСделки", 0, 0, Rule::Plain, Only::DealNumber},
    {"БС", 10, 8, Rule::Plain},
    {"", 11, 9, Rule::Plain},
    {"НомерКред", kNone, kNone, Rule::Counter},
    {"ПризнакРЕПО", 5, 5, Rule::Flag},
    {"ДоВостреб", 16, 14, Rule::OnDemand, Only::NotCc},
    {"ПризнакГарантДепоз", 6, 6, Rule::Flag},
    {"ПризнакЗависимости", 7, kNone, Rule::Flag, Only::Extras},
    {"КолПролонгаций", 8, kNone, Rule::ZeroIfEmpty, Only::Extras},
    {"Текст", 9, 7, Rule::Plain, Only::Text},
    {"ОстНаНачало", 12, 10, Rule::Plain},
    {"ОбДет", 13, 11, Rule::Plain, Only::NotCc},
    {"ОбКт", 14, 12, Rule::Plain, Only::NotCc},
    {"ОстНаКонец", 15, 13, Rule::Plain},
    {"ДатаИсполнОбяз", 16, 14, Rule::Fulfilment, Only::NotCc},
    {"ПС", 17, 15, Rule::Plain, Only::NotCc},
};

// A column of the other elements: the value it takes and its rule.
struct Attr {
    std::string_view name;
    int value;
    Rule rule = Rule::Plain;
};

// The encumbrance of a placed deal (later layout), numbered as the deal columns.
constexpr Attr kEncumbrance[] = {
    {"КодОбременения", 16},   {"КодОбременЛица", 17},   {"НаимОбремЛица", 18},
    {"ИдентификаторЛица", 19, Rule::Identifier},       {"ВидОбязательства", 21},
    {"РасшифровкаВО", 22},    {"Стоимость", 23},        {"СрокПогашения", 24, Rule::Term},
};

// КОДанные of a deal, by the kind of counterparty.
constexpr Attr kResidentHead[] = {{"НаимКО", 1}, {"РегНом", 2, Rule::RegNum}, {"КодСтраны", 4}};
constexpr Attr kNonResidentHead[] = {{"НаимКО", 1}, {"КодСВИФТ", 2, Rule::Joined}, {"КодСтраны", 4}};
constexpr Attr kBankHead[] = {{"БИК", 2}};
// What a Bank of Russia line holds besides its БИК.
constexpr std::string_view kBankName = "Банк России", kBankCountry = "643";

// КОДанные of a bill deal (values of the bills section), the counterparty's
// code first.
constexpr Attr kResidentBillCode{"РегНом", 5, Rule::RegNum};
constexpr Attr kNonResidentBillCode{"КодСВИФТ", 5, Rule::Joined};
constexpr Attr kBill[] = {
    {"НаимКО", 4},        {"КодСтраны", 7, Rule::Country}, {"НомерСделки", 3},
    {"БСИ", 8},           {"КодВалюты", 9},                {"ПС", 10},
    {"ДатаОперации", 11, Rule::Term}, {"ПогашПредъявлен", 13}, {"ДатаПогашения", 12, Rule::Term},
    {"КатегорияКачества", 14}, {"РВПРасчетный", 15},       {"РВПОбеспеч", 16},
    {"РВПФактический", 17},
};
constexpr int kBillResidency = 1, kBillSign = 2, kBillKey = 5, kBillNumber = 3;

// The links of a completed deal (Ф501B), from a deals line and from a bills line.
constexpr Attr kDealLinks[] = {{"НомерСделки", 1},         {"ДатаРешения501A", 27, Rule::Term},
                               {"НомерСделки501A", 28},    {"ПризнакПролонгации", 29},
                               {"ОтчДатаПролонгСделки", 30, Rule::Term}, {"НомерПролонгСделки", 31}};
constexpr Attr kBillLinks[] = {{"НомерСделки", 3},         {"ДатаРешения501A", 18, Rule::Term},
                               {"НомерСделки501A", 19},    {"ПризнакПролонгации", 20},
                               {"ОтчДатаПролонгСделки", 21, Rule::Term}, {"НомерПролонгСделки", 22}};
constexpr int kLinkCount = 5;  // after НомерСделки
constexpr std::string_view kLinksElement = "Ф501B";

enum class Kind : std::uint8_t {
    Placed,  // account lines with their encumbrance lines
    Every,   // every line of its side and residency
    Cc,      // the account lines of the section of deals with the central counterparty
    Bills,
};
enum class Party : std::uint8_t { Resident, NonResident, Bank };

struct Group {
    std::string_view element;
    Kind kind;
    std::string_view code;  // the side, "1" placed, "2" attracted; "3" the central counterparty
    std::string_view residency;
    Party party;
    bool upperM = false;       // a РегНом "м" is written "М"
    bool earlyExtras = false;  // early layout: ПризнакЗависимости, КолПролонгаций, Текст
    bool laterText = false;    // later layout: Текст
};

constexpr Group kGroups501[] = {
    {"РезидентыРазмещ", Kind::Placed, "1", "1", Party::Resident, true, true, true},
    {"РезидентыПривлеч", Kind::Every, "2", "1", Party::Resident},
    {"СделкиСУчастиемЦК", Kind::Cc, "3", "1", Party::Resident},
    {"НерезидентыРазмещ", Kind::Placed, "1", "2", Party::NonResident, false, true, true},
    {"НерезидентыПривлеч", Kind::Every, "2", "2", Party::NonResident},
};
constexpr Group kGroups5012[] = {
    {"РезидентыРазмещ", Kind::Placed, "1", "1", Party::Resident, true, true, true},
    {"БРРазмещ", Kind::Every, "1", "1", Party::Bank, false, true, false},
    {"РезидентыПривлеч", Kind::Every, "2", "1", Party::Resident, true},
    {"БРПривлеч", Kind::Every, "2", "1", Party::Bank, false, true, true},
    {"РезидентыВекс", Kind::Bills, "", "1", Party::Resident, true},
    {"НерезидентыРазмещ", Kind::Placed, "1", "2", Party::NonResident, false, true, true},
    {"НерезидентыПривлеч", Kind::Every, "2", "2", Party::NonResident},
    {"НерезидентыВекс", Kind::Bills, "", "2", Party::NonResident},
};
constexpr Group kGroups5013[] = {
    {"РезидентыРазмещ", Kind::Placed, "1", "1", Party::Resident, true, true, true},
    {"БРРазмещ", Kind::Every, "1", "1", Party::Bank},
    {"РезидентыПривлеч", Kind::Every, "2", "1", Party::Resident},
    {"БРПривлеч", Kind::Every, "2", "1", Party::Bank},
    {"РезидентыВекс", Kind::Bills, "", "1", Party::Resident, true},
    {"НерезидентыРазмещ", Kind::Placed, "1", "2", Party::NonResident, false, true, true},
    {"НерезидентыПривлеч", Kind::Every, "2", "2", Party::NonResident},
    {"НерезидентыВекс", Kind::Bills, "", "2", Party::NonResident},
};

// The order XML to text writes the groups in: the main section's, the
// central counterparty's (the "_R3" section), the bills'.
constexpr std::string_view kMainOrder[] = {"РезидентыРазмещ", "РезидентыПривлеч", "НерезидентыРазмещ",
                                           "НерезидентыПривлеч", "БРРазмещ", "БРПривлеч"};
constexpr std::string_view kCcOrder[] = {"СделкиСУчастиемЦК"};
constexpr std::string_view kBillsOrder[] = {"РезидентыВекс", "НерезидентыВекс"};

struct ValueIs {
    int value;
    std::string_view equals;
};

// A variant: its code, versions, sections and where its deals lines hold what steers them.
struct Variant {
    std::int32_t key;
    std::string_view reportKind;  // ВидОтчета
    std::string_view main;
    std::string_view cc;     // the deals with the central counterparty; empty: none
    std::string_view bills;  // empty: none
    std::string_view ftx4;
    int shift;  // 1: every line begins with the deal number
    int side, residency, kind;
    bool bankByLength;  // a counterparty code of nine characters is a БИК
    std::array<ValueIs, 3> encumbrance;  // the line of a further encumbrance of a placed deal
    bool links;                          // Ф501B
    std::span<const Group> groups;       // in the order text to XML writes them
    std::string_view code;               // the form code
    std::span<const FormVersion> versions;

    int KeyValue() const { return 2 + shift; }
    const Group *Find(std::string_view element) const {
        for (const Group &g : groups)
            if (g.element == element) return &g;
        return nullptr;
    }
};

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &);
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &);

constexpr std::string_view kNs0 = "urn:cbr-ru:rep0409501:v0.2.4.5", kNs1 = "urn:cbr-ru:rep0409501:v1.0.4.5",
                           kNs2 = "urn:cbr-ru:rep0409501:v2.0.4.5", kNs3 = "urn:cbr-ru:rep0409501:v3.0.4.5";
constexpr platform::Date kFloor = Dotted("01.01.2016");

constexpr FormVersion kVersions501[] = {
    {kNs0, From(kFloor), From(kFloor), WriteData, ReadData},
    {kNs2, From(kFloor), AnyDate(), WriteData, ReadData},
    {kNs3, From(kFloor), AnyDate(), WriteData, ReadData},
};
// Planned and completed deals also go to XML under v1.0.4.5, which does not come back.
constexpr FormVersion kVersions5012[] = {
    {kNs0, From(kFloor), From(kFloor), WriteData, ReadData},
    {kNs1, From(kFloor), {}, WriteData, nullptr},
    {kNs2, From(kFloor), AnyDate(), WriteData, ReadData},
    {kNs3, From(kFloor), AnyDate(), WriteData, ReadData},
};

constexpr Variant kVariants[] = {
    {501, "КО", "F501", "F501_R3", "", "F501_FTX4", 0, 25, 26, 27, false, {{{25, "1"}, {26, ""}, {27, "P"}}}, false,
     kGroups501, "K8", kVersions501},
    {5011, "ПоТребТУ", "F501DD", "F501DD_R3", "", "F501DD_FTX4", 0, 25, 26, 27, false,
     {{{25, "1"}, {26, ""}, {27, "P"}}}, false, kGroups501, "KIM", kVersions501},
    {5012, "Планируемые сделки", "F501A", "", "F501A_2", "F501A_FTX4", 1, 26, 27, 28, true,
     {{{26, "1"}, {27, ""}, {28, "P"}}}, false, kGroups5012, "KPJ", kVersions5012},
    {5013, "Совершенные сделки", "F501B", "", "F501B_2", "F501B_FTX4", 1, 26, 32, 33, true,
     {{{35, "0"}, {34, "1"}, {33, "P"}}}, true, kGroups5013, "KRJ", kVersions5012},
};

const Variant &VariantOf(std::int32_t key) {
    for (const Variant &v : kVariants)
        if (v.key == key) return v;
    return kVariants[0];
}

constexpr platform::Date kLaterLayout = Dotted("01.02.2017");
constexpr platform::Date kCcFrom = Dotted("01.05.2020");
constexpr int kMaxEncumbrances = 10000;

bool Carries(const DealColumn &c, const Group &g, const Variant &v, bool later) {
    if ((later ? c.later : c.early) == kNone && c.rule != Rule::Counter) return false;
    switch (c.only) {
        case Only::All: return true;
        case Only::DealNumber: return v.shift == 1;
        case Only::Extras: return !later && g.earlyExtras;
        case Only::Text: return later ? g.laterText : g.earlyExtras;
        case Only::NotCc: return g.kind != Kind::Cc;
    }
    return false;
}

std::string_view AccountName(const DealColumn &c, const Group &g) {
    if (!c.name.empty()) return c.name;
    return g.party == Party::NonResident ? "ЛС_нерез" : "ЛС_рез";
}

// --- Text to XML -------------------------------------------------------------

std::string FulfilmentToIso(std::string_view v) {
    if (v.empty() || v == "-1") return {};
    return CheckedIsoDate(Copy(v, 1, 4) + "-" + Copy(v, 5, 2) + "-" + Copy(v, 7, 2), v);
}

// The XML value of a column reading value k of a line.
std::string ToXml(Rule rule, const SectionLine &line, int k, const Group &g) {
    const TextView v = line[k];
    switch (rule) {
        case Rule::Plain: return std::string(v);
        case Rule::Flag: return v == "*" ? "1" : "0";
        case Rule::Counter: return {};
        case Rule::OnDemand: return v == "-1" ? "1" : "0";
        case Rule::Fulfilment: return FulfilmentToIso(v);
        case Rule::ZeroIfEmpty: return v.empty() ? "0" : std::string(v);
        case Rule::Term: return PositionalDateToIso(v);
        case Rule::Joined: return std::string(v) + std::string(line[k + 1]);
        case Rule::Identifier: return HeldLength(line[k + 1]) == 3 ? std::string(v) + std::string(line[k + 1]) : std::string(v);
        case Rule::RegNum: return g.upperM && v == "м" ? "М" : std::string(v);
        case Rule::Country: return v.empty() && g.party == Party::Resident ? std::string(kBankCountry) : std::string(v);
    }
    return {};
}

std::string AttrLine(std::string_view opening, std::span<const Attr> attrs, const SectionLine &line, int shift,
                     const Group &g, std::string_view closing, std::optional<Attr> first = std::nullopt) {
    ElementLine e(opening);
    if (first) e.Optional(first->name, ToXml(first->rule, line, first->value + shift, g));
    for (const Attr &a : attrs) e.Optional(a.name, ToXml(a.rule, line, a.value + shift, g));
    return e.Close(closing);
}

std::span<const Attr> HeadOf(const Group &g) {
    switch (g.party) {
        case Party::Resident: return kResidentHead;
        case Party::NonResident: return kNonResidentHead;
        case Party::Bank: return kBankHead;
    }
    return {};
}

// A deals line and, for a placed deal, its further encumbrance lines.
struct Deal {
    const SectionLine *line;
    std::vector<const SectionLine *> encumbrances;
};

bool Holds(const SectionLine &line, std::span<const ValueIs> tests) {
    return std::all_of(tests.begin(), tests.end(), [&](const ValueIs &t) { return line[t.value] == t.equals; });
}

bool TakesLine(const Group &g, const Variant &v, const SectionLine &line) {
    if (g.kind == Kind::Cc) return line[v.kind] == "S";
    if (line[v.side] != g.code || line[v.residency] != g.residency) return false;
    return !v.bankByLength || (HeldLength(line[v.KeyValue()]) == 9) == (g.party == Party::Bank);
}

// A further encumbrance belongs to the nearest account line of the group
// before it, unless a line foreign to the group stands between them.
std::vector<Deal> CollectDeals(const Group &g, const Variant &v, std::span<const SectionLine> lines) {
    std::vector<Deal> deals;
    if (g.kind != Kind::Placed) {
        for (const SectionLine &l : lines)
            if (TakesLine(g, v, l)) deals.push_back({&l, {}});
        return deals;
    }
    constexpr std::size_t kNoDeal = static_cast<std::size_t>(-1);
    std::size_t current = kNoDeal;
    int attached = 0;
    for (const SectionLine &l : lines) {
        if (!TakesLine(g, v, l) && !Holds(l, v.encumbrance)) {
            current = kNoDeal;
            continue;
        }
        if (l[v.kind] == "S") {
            current = deals.size();
            deals.push_back({&l, {}});
        } else if (l[v.kind] == "P" && current != kNoDeal) {
            if (++attached > kMaxEncumbrances)
                throw ECapacityError(std::string(g.element) + ": the table of encumbrance rows holds at most " +
                                     IntToStr(kMaxEncumbrances) + " entries");
            deals[current].encumbrances.push_back(&l);
        }
    }
    return deals;
}

void AddDealElement(Context &ctx, const Group &g, const Variant &v, bool later, const Deal &d, int counter) {
    const SectionLine &line = *d.line;
    const int shift = v.shift;
    ElementLine e(later ? "<ДанныеБС " : "<БС ");
    for (const DealColumn &c : kDeal) {
        if (!Carries(c, g, v, later)) continue;
        const std::string value = c.rule == Rule::Counter ? IntToStr(counter)
                                                          : ToXml(c.rule, line, (later ? c.later : c.early) + shift, g);
        e.Optional(AccountName(c, g), value);
    }
    if (!later) {
        ctx.OutputLines.Add(e.Close("/>"));
    } else if (g.kind != Kind::Placed) {
        ctx.OutputLines.Add(e.Close("></ДанныеБС>"));
    } else {
        ctx.OutputLines.Add(e.Close(">"));
        ctx.OutputLines.Add(AttrLine("<Обременение ", kEncumbrance, line, shift, g, "></Обременение>"));
        for (const SectionLine *p : d.encumbrances)
            ctx.OutputLines.Add(AttrLine("<Обременение ", kEncumbrance, *p, shift, g, "></Обременение>"));
        ctx.OutputLines.Add("</ДанныеБС>");
    }
}

// The deals of each counterparty together, counterparties in text order.
void WriteDealGroup(Context &ctx, const Group &g, const Variant &v, bool later, std::span<const SectionLine> lines) {
    const std::vector<Deal> deals = CollectDeals(g, v, lines);
    if (deals.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(deals.size());
    for (const Deal &d : deals) keys.emplace_back((*d.line)[v.KeyValue()]);
    ctx.OutputLines.Add(StartTag(g.element));
    for (const KeyGroup &key : GroupByKey(keys)) {
        int counter = 0;
        for (const std::size_t i : key.members) {
            ctx.OutputLines.Add(AttrLine("<КОДанные ", HeadOf(g), *deals[i].line, v.shift, g, ">"));
            AddDealElement(ctx, g, v, later, deals[i], ++counter);
            ctx.OutputLines.Add("</КОДанные>");
        }
    }
    ctx.OutputLines.Add(EndTag(g.element));
}

void WriteBillGroup(Context &ctx, const Group &g, std::span<const SectionLine> lines) {
    const std::string mark = Quoted(g.residency);
    std::vector<const SectionLine *> bills;
    std::vector<std::string> keys;
    for (const SectionLine &l : lines) {
        if (!StartsWith(l.text, mark)) continue;
        bills.push_back(&l);
        keys.emplace_back(l[kBillKey]);
    }
    if (bills.empty()) return;
    const Attr code = g.party == Party::Resident ? kResidentBillCode : kNonResidentBillCode;
    ctx.OutputLines.Add(StartTag(g.element));
    for (const KeyGroup &key : GroupByKey(keys)) {
        for (const std::size_t i : key.members) {
            const SectionLine &l = *bills[i];
            ctx.OutputLines.Add(ElementLine("<Сделка ").Optional("ПризнакСделки", l[kBillSign]).Close(">"));
            ctx.OutputLines.Add(AttrLine("<КОДанные ", kBill, l, 0, g, "></КОДанные>", code));
            ctx.OutputLines.Add("</Сделка>");
        }
    }
    ctx.OutputLines.Add(EndTag(g.element));
}

bool HasLinks(const SectionLine &line, std::span<const Attr> links) {
    return std::any_of(links.begin() + 1, links.end(), [&](const Attr &a) { return !line[a.value].empty(); });
}

// Every deal and bill line with a link, in section order, neither grouped
// nor sorted; written when either section has one.
void WriteLinks(Context &ctx, std::span<const SectionLine> deals, std::span<const SectionLine> bills) {
    const Group none{};
    std::vector<std::string> out;
    for (const SectionLine &l : deals)
        if (HasLinks(l, kDealLinks)) out.push_back(AttrLine("<Сделка ", kDealLinks, l, 0, none, "></Сделка>"));
    for (const SectionLine &l : bills)
        if (HasLinks(l, kBillLinks)) out.push_back(AttrLine("<Сделка ", kBillLinks, l, 0, none, "></Сделка>"));
    if (out.empty()) return;
    ctx.OutputLines.Add(StartTag(kLinksElement));
    for (std::string &s : out) ctx.OutputLines.Add(std::move(s));
    ctx.OutputLines.Add(EndTag(kLinksElement));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &v = VariantOf(form.key);
    const platform::Date date = ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today);
    const bool later = date >= kLaterLayout;
    const std::vector<SectionLine> deals = ReadSection(ctx, form, v.main);
    const std::vector<SectionLine> cc = v.cc.empty() ? std::vector<SectionLine>() : ReadSection(ctx, form, v.cc);
    const std::vector<SectionLine> bills =
        v.bills.empty() ? std::vector<SectionLine>() : ReadSection(ctx, form, v.bills);
    for (const Group &g : v.groups) {
        if (g.kind == Kind::Bills) {
            WriteBillGroup(ctx, g, bills);
        } else if (g.kind == Kind::Cc) {
            if (date >= kCcFrom) WriteDealGroup(ctx, g, v, true, cc);
        } else {
            WriteDealGroup(ctx, g, v, later, deals);
        }
    }
    if (v.links) WriteLinks(ctx, deals, bills);
}

// --- XML to text -------------------------------------------------------------

// Puts the text value of a column back at value k, from an element's attributes.
void ToText(Rule rule, std::string_view attrs, std::string_view name, int k, TextRow &row) {
    const TextView value = ReadXmlAttribute(attrs, std::string(name) + "=");
    switch (rule) {
        case Rule::Plain:
        case Rule::ZeroIfEmpty:
        case Rule::RegNum:
        case Rule::Country: At(row, k) = value; return;
        case Rule::Flag: At(row, k) = value == "1" ? "*" : ""; return;
        case Rule::Counter:
        case Rule::OnDemand: return;
        case Rule::Fulfilment:
            At(row, k) = ReadXmlAttribute(attrs, "ДоВостреб=") == "1" ? std::string("-1")
                                                                     : CompactDate(IsoDateToDotted(value));
            return;
        case Rule::Term: At(row, k) = IsoDateToDotted(value); return;
        case Rule::Joined: {
            CharacterSplit parts = SplitCharacters(value, 8, 3);
            At(row, k) = std::move(parts.head);
            At(row, k + 1) = std::move(parts.tail);
            return;
        }
        case Rule::Identifier: {
            // Eleven characters are split 8 + 3; any other identifier is value k whole.
            CharacterSplit parts = CharacterCount(value) == 11 ? SplitCharacters(value, 8, 3)
                                                               : CharacterSplit{std::string(value), {}};
            At(row, k) = std::move(parts.head);
            At(row, k + 1) = std::move(parts.tail);
            return;
        }
    }
}

void ReadAttrs(std::string_view attrs, std::span<const Attr> columns, int shift, TextRow &row) {
    for (const Attr &a : columns) ToText(a.rule, attrs, a.name, a.value + shift, row);
}

// The attributes of an element's elements by the token of the element around them.
std::unordered_map<std::int32_t, std::vector<TextView>> ByParent(const NodeTable &nodes, std::string_view path) {
    std::unordered_map<std::int32_t, std::vector<TextView>> by;
    for (const ElementAt &e : nodes.ElementsWithPath(path)) by[e.parent].push_back(e.comm);
    return by;
}

// The links of the completed deals by deal number, the first of each.
class Links {
public:
    Links(const NodeTable &nodes, const std::string &data) {
        for (const ElementAt &e : nodes.ElementsWithPath(data + std::string(kLinksElement) + "Сделка"))
            byNumber_.try_emplace(ReadXmlAttribute(e.comm, "НомерСделки="), e.comm);
    }
    // The five link values of deal `number` from value `at` on, empty without an entry.
    void Put(std::string_view number, int at, TextRow &row) const {
        const auto it = byNumber_.find(std::string(number));
        const std::string_view attrs = it == byNumber_.end() ? std::string_view() : it->second;
        for (int n = 1; n <= kLinkCount; ++n) ToText(kDealLinks[n].rule, attrs, kDealLinks[n].name, at + n - 1, row);
    }

private:
    std::unordered_map<std::string, std::string_view> byNumber_;
};

enum class LineKind : std::uint8_t { Account, Encumbrance };

// What follows the deal's values: the group code, the links of a completed
// deal, residency, the line's kind and its marks.
void PutTail(const Group &g, const Variant &v, LineKind kind, const Links &links, TextRow &row) {
    const bool account = kind == LineKind::Account;
    At(row, v.side) = account ? std::string(g.code) : std::string(v.links ? "" : "1");
    if (v.links) {
        if (account)
            links.Put(At(row, 1), v.side + 1, row);
        else
            At(row, v.side + kLinkCount);
    }
    At(row, v.residency) = account ? std::string(g.residency) : std::string();
    At(row, v.kind) = account ? "S" : "P";
    At(row, v.kind + 1) = "1";
    At(row, v.kind + 2) = account ? "1" : "0";
    At(row, v.kind + 3) = account ? "" : "1";
}

void PutHead(const Group &g, const Variant &v, std::string_view attrs, TextRow &row) {
    ReadAttrs(attrs, HeadOf(g), v.shift, row);
    if (g.party == Party::Bank) {
        At(row, 1 + v.shift) = kBankName;
        At(row, 4 + v.shift) = kBankCountry;
    }
    At(row, 4 + v.shift);
}

void PutDeal(const Group &g, const Variant &v, bool later, std::string_view attrs, TextRow &row) {
    for (const DealColumn &c : kDeal) {
        const int k = later ? c.later : c.early;
        if (k == kNone || (c.only == Only::DealNumber && v.shift == 0)) continue;
        ToText(c.rule, attrs, AccountName(c, g), k + v.shift, row);
    }
}

// One line per deal element, each with its head's values; a placed deal of
// the later layout gives its first encumbrance on its own line and each
// further one on a line of its own.
void ReadDealGroup(const Context &ctx, const Group &g, const Variant &v, const std::string &data,
                   const std::function<bool()> &later, const Links &links, std::vector<TextRow> &lines) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string head = data + std::string(g.element) + "КОДанные";
    std::vector<ElementAt> deals = nodes.ElementsWithPath(head + "ДанныеБС");
    const std::vector<ElementAt> early = nodes.ElementsWithPath(head + "БС");
    if (deals.empty() && early.empty()) return;
    deals.insert(deals.end(), early.begin(), early.end());
    std::sort(deals.begin(), deals.end(), [](const ElementAt &a, const ElementAt &b) { return a.num < b.num; });
    std::unordered_map<std::int32_t, TextView> headByToken;
    for (const ElementAt &e : nodes.ElementsWithPath(head)) headByToken.try_emplace(e.num, e.comm);
    const auto encumbrances = ByParent(nodes, head + "ДанныеБСОбременение");
    const bool lateLayout = g.kind == Kind::Cc || later();
    for (const ElementAt &d : deals) {
        TextRow row;
        const auto h = headByToken.find(d.parent);
        PutHead(g, v, h == headByToken.end() ? std::string_view() : std::string_view(h->second), row);
        PutDeal(g, v, lateLayout, d.comm, row);
        const auto e = encumbrances.find(d.num);
        if (g.kind != Kind::Placed || !lateLayout || e == encumbrances.end()) {
            PutTail(g, v, LineKind::Account, links, row);
            lines.push_back(std::move(row));
            continue;
        }
        for (std::size_t n = 0; n < e->second.size(); ++n) {
            TextRow line = n == 0 ? std::move(row) : TextRow();
            ReadAttrs(e->second[n], kEncumbrance, v.shift, line);
            PutTail(g, v, n == 0 ? LineKind::Account : LineKind::Encumbrance, links, line);
            lines.push_back(std::move(line));
        }
    }
}

void ReadBillGroup(const Context &ctx, const Group &g, const Variant &v, const std::string &data, const Links &links,
                   std::vector<TextRow> &lines) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string deal = data + std::string(g.element) + "Сделка";
    std::unordered_map<std::int32_t, TextView> dealByToken;
    for (const ElementAt &e : nodes.ElementsWithPath(deal)) dealByToken.try_emplace(e.num, e.comm);
    const Attr code = g.party == Party::Resident ? kResidentBillCode : kNonResidentBillCode;
    for (const ElementAt &b : nodes.ElementsWithPath(deal + "КОДанные")) {
        TextRow row;
        At(row, kBillResidency) = g.residency;
        const auto d = dealByToken.find(b.parent);
        if (d != dealByToken.end()) At(row, kBillSign) = ReadXmlAttribute(d->second, "ПризнакСделки=");
        ToText(code.rule, b.comm, code.name, code.value, row);
        ReadAttrs(b.comm, kBill, 0, row);
        if (v.links) links.Put(At(row, kBillNumber), kBillLinks[1].value, row);
        lines.push_back(std::move(row));
    }
}

void ReadGroups(const Context &ctx, const Variant &v, std::span<const std::string_view> order,
                const std::string &data, const std::function<bool()> &later, const Links &links,
                std::vector<TextRow> &lines) {
    for (const std::string_view element : order) {
        const Group *g = v.Find(element);
        if (!g) {
            if (!ctx.XmlNodes.ElementsWithPathPrefix(data + std::string(element)).empty())
                throw EExternalException("в XML-file элемент " + std::string(element) +
                                         " не предусмотрен для вида отчета " + std::string(v.reportKind));
            continue;
        }
        if (g->kind == Kind::Bills)
            ReadBillGroup(ctx, *g, v, data, links, lines);
        else
            ReadDealGroup(ctx, *g, v, data, later, links, lines);
    }
}

// Main section, bills, the no-data section, then the deals with the central
// counterparty; a section the variant does not have is not framed, and
// the groups of such a section are refused.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &v = VariantOf(ctx.FormKey);
    const std::string data = DataPath(ctx, form);
    std::optional<bool> layout;
    const std::function<bool()> later = [&]() {
        if (!layout) layout = RootReportDate(ctx) >= kLaterLayout;
        return *layout;
    };
    const Links links(ctx.XmlNodes, data);
    std::vector<TextRow> main, bills, cc;
    ReadGroups(ctx, v, kMainOrder, data, later, links, main);
    ReadGroups(ctx, v, kBillsOrder, data, later, links, bills);
    ReadGroups(ctx, v, kCcOrder, data, later, links, cc);
    AddTextSection(ctx, v.main, main, true);
    if (!v.bills.empty()) AddTextSection(ctx, v.bills, bills, true);
    ReadNoDataSection(ctx, ctx.CurrentRootElement, v.ftx4);
    if (!v.cc.empty()) AddTextSection(ctx, v.cc, cc, true);
}

// The root's ВидОтчета names the variant; the last one named counts.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    for (const Variant &v : kVariants)
        if (ReadXmlAttributeView(ReportRoot(ctx).comm, "ВидОтчета=") == v.reportKind) ctx.FormKey = v.key;
    SetIdentity(ctx, form.identity);
}

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OneOf, report_kind::OkudIs, report_kind::LastIs, report_kind::Per,
      report_kind::KindPer, report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409501")}, .section = "F501_PR", .sectionEnd = "END_FORM F501_PR",
     .cases = {Always(Per("месячная")),
               When(LastIs("\"3\""), KindPer("НКО", "полугодовая")),
               When(LastIs("\"2\""), KindPer("НКО", "квартальная"))}},
    {.when = {OneOf(IdentityCode, "KPJ", "KRJ", "KIM")}, .cases = {Always(Per("нерегулярная"))}},
};
}  // namespace kind_rules

constexpr auto kCodes = KeyedCodesOf(kVariants, &Variant::code);

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "501",
        .codeLetters = v.code.substr(1),
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409501", .byKey = kCodes},
        .versions = v.versions,
        // The no-data texts go ahead of the FTX text; the mark stays the contents record's.
        .noData = {.ftx4Section = v.ftx4, .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные501 Ид=\"1\">", .dataClose = "</Данные501>",
                  .reportKind = {.early = kind_rules::kEarly}},
        .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409501:v2.0.4.5", .afterIdentity = SettleVariant},
    };
}

}  // namespace

constinit const FormDescriptor kForm0409501 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409501DD = Describe(kVariants[1]);
constinit const FormDescriptor kForm0409501A = Describe(kVariants[2]);
constinit const FormDescriptor kForm0409501B = Describe(kVariants[3]);

}  // namespace quarnxml::form0409501
