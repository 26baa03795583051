// Form 0409603: correspondent accounts, LORO and NOSTRO, of resident and
// non-resident credit organisations, with the encumbrances of NOSTRO
// accounts from 01.02.2017, and for planned and completed deals the
// accounts with the Bank of Russia.
#include "forms/0409603/form0409603.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409603 {
namespace {

// The sections of each key; the planned and completed deals carry БС in
// place of the NOSTRO account numbers and a group of Bank of Russia accounts.
struct Variant {
    std::int32_t key;
    std::string_view data, noData, code;
    bool deals;
};
constexpr Variant kVariants[] = {
    {603, "F603M", "F603_FTX4", "KJN", false},
    {6031, "F603D", "F603D_FTX4", "KJM", false},
    {6032, "F603A", "F603A_FTX4", "KSJ", true},
    {6033, "F603B", "F603B_FTX4", "KTJ", true},
};
constexpr auto kCodes = KeyedCodesOf(kVariants, &Variant::code);
const Variant &VariantOf(std::int32_t key) {
    for (const Variant &v : kVariants)
        if (v.key == key) return v;
    return kVariants[0];
}

// The layout of 01.02.2017: accounts without the old deal values, NOSTRO
// accounts with their encumbrances.
constexpr platform::Date kNewLayout = Dotted("01.02.2017");

// Values of a data line.
constexpr int kName = 1, kNumber = 2, kNumberPart = 3, kCountry = 4;
constexpr int kIdentifier = 15, kIdentifierPart = 16;
constexpr int kAccountKind = 21, kResidence = 22, kRowType = 23;
constexpr std::string_view kNostro = "1", kLoro = "2", kResident = "1", kNonResident = "2";
constexpr std::string_view kAccountRow = "S", kEncumbranceRow = "P";
// A value 2 of nine characters is a БИК: the row of an account with the Bank of Russia.
constexpr std::size_t kBikLength = 9;
constexpr std::size_t kMaxContinuations = 10000;

// --- Value conversions -------------------------------------------------------

std::string StarAsOne(std::string_view v) { return v == "*" ? std::string("1") : std::string(v); }
std::string ZeroWhenEmpty(std::string_view v) { return v.empty() ? std::string("0") : std::string(v); }
std::string OneAsStar(std::string_view v) {
    if (v == "1") return "*";
    if (v == "0") return {};
    return std::string(v);
}
constexpr ValueMap kStar{StarAsOne, nullptr};
constexpr ValueMap kDependence{ZeroWhenEmpty, OneAsStar};
// DD.MM.YYYY rewritten by position; back by the date rule.
constexpr ValueMap kDueDate{PositionalDateToIso, IsoDateToDotted};

// --- The attribute tables of both directions ----------------------------------

constexpr Column kOldBalances[] = {{"ОстНаНачало", 12}, {"ОбДет", 13}, {"ОбКт", 14}, {"ОстНаКонец", 15}};
constexpr Column kBalances[] = {{"ОстНаНачало", 8}, {"ОбДет", 9}, {"ОбКт", 10}, {"ОстНаКонец", 11}};

// Before 01.02.2017 (keys 603 and 6031).
constexpr Column kOldResidentLoro[] = {{"ПС", 9}, {"НомерКС_рез", 11}};
constexpr Column kOldResidentNostro[] = {{"ПризнакЗависимости", 5, &kDependence},
                                         {"СуммаСделки", 6},
                                         {"Длительность", 7},
                                         {"ПС", 8},
                                         {"Текст", 9},
                                         {"НомерКС_НОСТРО_рез", 10},
                                         {"НомерКС_рез", 11}};
constexpr Column kOldNonResidentLoro[] = {{"НомерКС_нерез", 11, &kStar}};
constexpr Column kOldNonResidentNostro[] = {{"ПризнакЗависимости", 5, &kDependence},
                                            {"СуммаСделки", 6},
                                            {"Длительность", 7},
                                            {"ПС", 8},
                                            {"Текст", 9},
                                            {"НомерКС_НОСТРО_нерез", 10},
                                            {"НомерКС_нерез", 11}};
// From 01.02.2017, keys 603 and 6031.
constexpr Column kResidentLoro[] = {{"НомерКС_рез", 7}};
constexpr Column kResidentNostro[] = {{"Текст", 5}, {"НомерКС_НОСТРО_рез", 6}, {"НомерКС_рез", 7}};
constexpr Column kNonResidentLoro[] = {{"НомерКС_нерез", 7, &kStar}};
constexpr Column kNonResidentNostro[] = {{"Текст", 5}, {"НомерКС_НОСТРО_нерез", 6}, {"НомерКС_нерез", 7}};
// Keys 6032 and 6033.
constexpr Column kDealsResidentLoro[] = {{"БС", 6}, {"НомерКС_рез", 7}};
constexpr Column kDealsResidentNostro[] = {{"Текст", 5}, {"БС", 6}, {"НомерКС_рез", 7}};
constexpr Column kDealsNonResidentLoro[] = {{"БС", 6, &kStar}, {"НомерКС_нерез", 7}};
constexpr Column kDealsNonResidentNostro[] = {{"Текст", 5}, {"БС", 6}, {"НомерКС_нерез", 7}};
constexpr Column kBankOfRussia[] = {{"БИК", 2}, {"БС", 6}, {"НомерКС_рез", 7}};
// ИдентификаторЛица is values 15 and 16 together (see Encumbrance).
constexpr Column kEncumbrance[] = {{"КодОбременения", 12},   {"КодОбременЛица", 13}, {"НаимОбремЛица", 14},
                                   {"ИдентификаторЛица", 15}, {"ВидОбязательства", 17}, {"РасшифровкаВО", 18},
                                   {"Стоимость", 19},        {"СрокПогашения", 20, &kDueDate}};

// An account's attributes: each on a line of its own after ten blanks, the
// element closed on the last line; NOSTRO accounts of the new layout after
// eight blanks, open for their encumbrances.
constexpr std::string_view kTenBlanks = "          ", kEightBlanks = "        ";
constexpr RowSpec AccountRow(std::span<const Column> columns, std::span<const Column> balances, bool always) {
    return {.columns = columns, .tail = balances, .prefix = kTenBlanks, .separator = " \r\n", .emptyValues = always};
}
constexpr RowSpec NostroAccountRow(std::span<const Column> columns) {
    return {.columns = columns,
            .tail = kBalances,
            .closing = ">",
            .prefix = kEightBlanks,
            .separator = " \r\n",
            .lastSeparator = " "};
}
constexpr RowSpec kEncumbranceRowSpec{
    .opening = "<Обременение ", .columns = kEncumbrance, .closing = "></Обременение>"};
constexpr RowSpec kBankOfRussiaRow{.columns = kBankOfRussia,
                                   .tail = kBalances,
                                   .closing = "></БРДанные>",
                                   .prefix = kTenBlanks,
                                   .separator = " \r\n",
                                   .emptyValues = true};

// The four groups of accounts of one layout, in the order written.
struct Group {
    std::string_view element;
    std::string_view kind, residence;
    RowSpec account;
    bool encumbrances;  // NOSTRO accounts carry their Обременение
};
struct Layout {
    Group groups[4];
};
constexpr Layout kOldLayout{{
    {"РезидентыЛОРО", kLoro, kResident, AccountRow(kOldResidentLoro, kOldBalances, false), false},
    {"РезидентыНОСТРО", kNostro, kResident, AccountRow(kOldResidentNostro, kOldBalances, false), false},
    {"НерезидентыЛОРО", kLoro, kNonResident, AccountRow(kOldNonResidentLoro, kOldBalances, true), false},
    {"НерезидентыНОСТРО", kNostro, kNonResident, AccountRow(kOldNonResidentNostro, kOldBalances, false), false},
}};
constexpr Layout kNewLayoutGroups{{
    {"РезидентыЛОРО", kLoro, kResident, AccountRow(kResidentLoro, kBalances, false), false},
    {"РезидентыНОСТРО", kNostro, kResident, NostroAccountRow(kResidentNostro), true},
    {"НерезидентыЛОРО", kLoro, kNonResident, AccountRow(kNonResidentLoro, kBalances, true), false},
    {"НерезидентыНОСТРО", kNostro, kNonResident, NostroAccountRow(kNonResidentNostro), true},
}};
constexpr Layout kDealsLayout{{
    {"РезидентыЛОРО", kLoro, kResident, AccountRow(kDealsResidentLoro, kBalances, false), false},
    {"РезидентыНОСТРО", kNostro, kResident, NostroAccountRow(kDealsResidentNostro), true},
    {"НерезидентыЛОРО", kLoro, kNonResident, AccountRow(kDealsNonResidentLoro, kBalances, true), false},
    {"НерезидентыНОСТРО", kNostro, kNonResident, NostroAccountRow(kDealsNonResidentNostro), true},
}};
constexpr std::string_view kBankOfRussiaGroup = "КоррСчетБР";

// --- Text to XML -------------------------------------------------------------

bool IsBik(const SectionLine &l) { return HeldLength(l[kNumber]) == kBikLength; }

// КОДанные of a bank: a resident by its registration number (with the part
// after the hyphen), a non-resident by its SWIFT code.
std::string BankTag(const SectionLine &l, bool resident) {
    ElementLine e("<КОДанные");
    if (resident) {
        std::string number = l[kNumber];
        if (!l[kNumberPart].empty()) number += "-" + l[kNumberPart];
        e.Attribute(" ", "РегНом", number, "");
        if (!l[kName].empty()) e.Attribute(" ", "НаимКО", l[kName], "");
        e.Attribute(" ", "КодСтраны", l[kCountry].empty() ? TextView("643") : l[kCountry], "");
    } else {
        e.Attribute(" ", "КодСВИФТ", l[kNumber] + l[kNumberPart], "")
            .Attribute(" ", "КодСтраны", l[kCountry], "")
            .Attribute(" ", "НаимКО", l[kName], "");
    }
    return e.Close(">");
}

// An encumbrance of a line: ИдентификаторЛица is value 15 followed by a
// value 16 of three characters.
void AddEncumbrance(std::vector<std::string> &items, const SectionLine &l) {
    SectionLine e = l;
    if (!l[kIdentifier].empty() && HeldLength(l[kIdentifierPart]) == 3) e.Set(kIdentifier, l[kIdentifier] + l[kIdentifierPart]);
    LineList one;
    AddRow(one, kEncumbranceRowSpec, e);
    items.emplace_back(one[0]);
}

struct Account {
    const SectionLine *line;
    std::vector<const SectionLine *> continuations;
};

// The NOSTRO accounts of one residence: "S" rows, each with the "P" rows
// right after it; a row the group does not take ends the run.
std::vector<Account> NostroAccounts(std::span<const SectionLine> lines, std::string_view residence, bool deals) {
    std::vector<Account> accounts;
    bool attached = false;
    std::size_t continuations = 0;
    for (const SectionLine &l : lines) {
        const bool own = l[kAccountKind] == kNostro && l[kResidence] == residence && !(deals && IsBik(l));
        const bool continuation = l[kAccountKind] == kNostro && l[kResidence].empty() && l[kRowType] == kEncumbranceRow;
        if (!own && !continuation) {
            attached = false;
            continue;
        }
        if (l[kRowType] == kAccountRow) {
            accounts.push_back({&l, {}});
            attached = true;
        } else if (l[kRowType] == kEncumbranceRow && attached) {
            if (++continuations > kMaxContinuations)
                throw ECapacityError("F603: a NOSTRO group holds at most " + IntToStr(kMaxContinuations) +
                                     " encumbrance rows");
            accounts.back().continuations.push_back(&l);
        }
    }
    return accounts;
}

std::vector<Account> LoroAccounts(std::span<const SectionLine> lines, std::string_view residence, bool deals) {
    std::vector<Account> accounts;
    for (const SectionLine &l : lines)
        if (l[kAccountKind] == kLoro && l[kResidence] == residence && !(deals && IsBik(l))) accounts.push_back({&l, {}});
    return accounts;
}

void WriteGroup(Context &ctx, std::string_view element, const std::vector<std::string> &items) {
    if (items.empty()) return;
    ctx.OutputLines.Add(StartTag(element));
    for (const std::string &i : items) ctx.OutputLines.Add(i);
    ctx.OutputLines.Add(EndTag(element));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &v = VariantOf(form.key);
    const std::vector<SectionLine> lines = ReadSection(ctx, form, v.data);
    const bool old = !v.deals && ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today) < kNewLayout;
    const Layout &layout = old ? kOldLayout : v.deals ? kDealsLayout : kNewLayoutGroups;
    for (const Group &g : layout.groups) {
        const bool resident = g.residence == kResident;
        const std::vector<Account> accounts = g.kind == kNostro ? NostroAccounts(lines, g.residence, v.deals)
                                                                : LoroAccounts(lines, g.residence, v.deals);
        std::vector<std::string> items;
        for (const Account &a : accounts) {
            items.push_back(BankTag(*a.line, resident));
            items.emplace_back("<Счет");
            LineList attrs;
            AddRow(attrs, g.account, *a.line);
            items.emplace_back(attrs[0]);
            if (g.encumbrances) {
                AddEncumbrance(items, *a.line);
                for (const SectionLine *c : a.continuations) AddEncumbrance(items, *c);
                items.emplace_back("</Счет>");
            }
            items.emplace_back("</КОДанные>");
        }
        WriteGroup(ctx, g.element, items);
    }
    if (!v.deals) return;
    std::vector<std::string> items;
    for (const SectionLine &l : lines) {
        if (!IsBik(l)) continue;
        items.emplace_back("<БРДанные");
        LineList attrs;
        AddRow(attrs, kBankOfRussiaRow, l);
        items.emplace_back(attrs[0]);
    }
    WriteGroup(ctx, kBankOfRussiaGroup, items);
}

// --- XML to text -------------------------------------------------------------

// The key the root's report kind gives, a later kind winning; a kind none
// names gives key 603.
struct ReportKind {
    std::string_view kind;
    std::int32_t key;
};
constexpr ReportKind kKinds[] = {
    {"КО", 603}, {"НКО", 603}, {"ПоТребТУ", 6031}, {"Планируемые сделки", 6032}, {"Совершенные сделки", 6033},
};

void SettleVariant(Context &ctx, const FormDescriptor &form) {
    ctx.FormKey = kVariants[0].key;
    for (const ReportKind &k : kKinds)
        if (ReadXmlAttributeView(ReportRoot(ctx).comm, "ВидОтчета=") == k.kind) ctx.FormKey = k.key;
    SetIdentity(ctx, form.identity, form.identityCode);
}

// The groups in the order read, under the data element; the Bank of
// Russia's element is its own head.
enum class ReadKind : std::uint8_t { Loro, Nostro, BankOfRussia };
struct ReadGroup {
    std::string_view head, account, encumbrance;
    ReadKind kind;
    bool resident;
    std::span<const Column> columns, dealsColumns, oldColumns;
};
// Old layout: a LORO account's values where the text direction reads them.
constexpr Column kOldReadResidentLoro[] = {{"ПС", 9}, {"НомерКС_рез", 11}};
constexpr Column kOldReadNonResidentLoro[] = {{"ПризнакЗависимости", 5, &kDependence},
                                              {"СуммаСделки", 6},
                                              {"Длительность", 7},
                                              {"ПС", 8},
                                              {"Текст", 9},
                                              {"НомерКС_нерез", 11}};
constexpr Column kReadResidentLoro[] = {{"Текст", 5}, {"БС", 6}, {"НомерКС_рез", 7}};
constexpr Column kReadNonResidentLoro[] = {{"БС", 6}, {"НомерКС_нерез", 7}};
constexpr Column kReadBankOfRussia[] = {{"БС", 6}, {"НомерКС_рез", 7}};
constexpr ReadGroup kReadGroups[] = {
    {"РезидентыЛОРОКОДанные", "РезидентыЛОРОКОДанныеСчет", {}, ReadKind::Loro, true, kReadResidentLoro,
     kReadResidentLoro, kOldReadResidentLoro},
    {"РезидентыНОСТРОКОДанные", "РезидентыНОСТРОКОДанныеСчет", "РезидентыНОСТРОКОДанныеСчетОбременение",
     ReadKind::Nostro, true, kResidentNostro, kDealsResidentNostro, {}},
    {"НерезидентыЛОРОКОДанные", "НерезидентыЛОРОКОДанныеСчет", {}, ReadKind::Loro, false, kReadNonResidentLoro,
     kReadNonResidentLoro, kOldReadNonResidentLoro},
    {"КоррСчетБРБРДанные", "КоррСчетБРБРДанные", {}, ReadKind::BankOfRussia, true, kReadBankOfRussia,
     kReadBankOfRussia, {}},
    {"НерезидентыНОСТРОКОДанные", "НерезидентыНОСТРОКОДанныеСчет", "НерезидентыНОСТРОКОДанныеСчетОбременение",
     ReadKind::Nostro, false, kNonResidentNostro, kDealsNonResidentNostro, {}},
};

// Values 1 to 4 of a bank's lines, from its КОДанные.
TextRow BankHead(Context &ctx, std::string_view attrs, bool resident) {
    SplitAttributePairs(ctx, attrs);
    TextRow head;
    At(head, 1) = AttributePairValue(ctx, "НаимКО=");
    if (resident) {
        const std::string number = AttributePairValue(ctx, "РегНом=");
        const int dash = Pos("-", number);
        At(head, 2) = dash ? Copy(number, 1, dash - 1) : number;
        At(head, 3) = dash ? CopyFrom(number, dash + 1) : std::string();
    } else {
        CharacterSplit swift = SplitCharacters(AttributePairValue(ctx, "КодСВИФТ="), 8, 3);
        At(head, 2) = std::move(swift.head);
        At(head, 3) = std::move(swift.tail);
    }
    At(head, 4) = AttributePairValue(ctx, "КодСтраны=");
    return head;
}

// Values 12 to 20 of an encumbrance; an identifier of eleven characters is
// split 8 + 3, any other is value 15 whole.
void PutEncumbrance(std::string_view attrs, TextRow &row) {
    ReadColumns(attrs, kEncumbrance, row);
    const std::string id = At(row, kIdentifier);
    At(row, kIdentifierPart).clear();
    if (CharacterCount(id) == 11) {
        CharacterSplit parts = SplitCharacters(id, 8, 3);
        At(row, kIdentifier) = std::move(parts.head);
        At(row, kIdentifierPart) = std::move(parts.tail);
    }
}

void PutMarks(TextRow &row, std::initializer_list<std::string_view> marks) {
    int k = kAccountKind;
    for (std::string_view m : marks) At(row, k++) = m;
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const Variant &v = VariantOf(ctx.FormKey);
    const std::string data = ctx.CurrentRootElement + "Данные603";
    // Read at the first account, so a report without one fails only in assembly.
    std::optional<bool> old;
    auto isOld = [&] {
        if (!old) old = RootReportDate(ctx) < kNewLayout;
        return *old;
    };
    ctx.WorkList5.Add(BeginForm(v.data));
    TextRow head;  // carried from group to group
    for (const ReadGroup &g : kReadGroups) {
        const std::string headPath = data + std::string(g.head), accountPath = data + std::string(g.account);
        std::vector<ElementAt> records = ctx.XmlNodes.ElementsWithPath(headPath);
        auto add = [&](std::vector<ElementAt> more) {
            records.insert(records.end(), more.begin(), more.end());
            std::sort(records.begin(), records.end(), [](const ElementAt &a, const ElementAt &b) { return a.num < b.num; });
        };
        if (accountPath != headPath) add(ctx.XmlNodes.ElementsWithPath(accountPath));
        if (g.kind == ReadKind::Nostro) add(ctx.XmlNodes.ElementsWithPathPrefix(data + std::string(g.encumbrance)));

        // The NOSTRO account being written: its line waits for its first
        // encumbrance, which completes it.
        struct Open {
            TextRow row;
            std::int32_t account;  // the start tag of its Счет
            bool first = true;
        };
        std::optional<Open> open;
        auto finish = [&] {
            if (open && open->first) {
                PutMarks(open->row, {kNostro, g.resident ? kResident : kNonResident, kAccountRow, "1", "1", ""});
                ctx.WorkList5.Add(ValueLine(open->row));
            }
            open.reset();
        };
        // A Счет, with attributes or without, gives its line; so does a
        // bank's КОДанные without one.
        bool headAlone = false;
        auto account = [&](std::string_view attrs, std::int32_t token) {
            finish();
            headAlone = false;
            TextRow row = head;
            row.resize(4);
            if (isOld()) {
                if (g.oldColumns.empty()) return;
                At(row, 20);
                ReadColumns(attrs, g.oldColumns, row);
                ReadColumns(attrs, kOldBalances, row);
                PutMarks(row, {kLoro, g.resident ? kResident : kNonResident});
                ctx.WorkList5.Add(ValueLine(row));
                return;
            }
            At(row, 26);
            ReadColumns(attrs, v.deals ? g.dealsColumns : g.columns, row);
            ReadColumns(attrs, kBalances, row);
            if (g.kind != ReadKind::Nostro) {
                At(row, 12) = "0";
                PutMarks(row, {kLoro, g.resident ? kResident : kNonResident, kAccountRow, "1", "1", ""});
                ctx.WorkList5.Add(ValueLine(row));
                return;
            }
            open = Open{std::move(row), token};
        };
        for (const ElementAt &r : records) {
            if (g.kind == ReadKind::BankOfRussia) {
                head = {"БАНК РОССИИ", ReadXmlAttribute(r.comm, "БИК="), "", "643"};
                account(r.comm, r.num);
            } else if (r.tagb == headPath) {
                if (headAlone) account({}, -1);
                finish();
                head = BankHead(ctx, r.comm, g.resident);
                headAlone = true;
            } else if (r.tagb == accountPath) {
                account(r.comm, r.num);
            } else {
                // An encumbrance: of the open account, or of one outside a Счет.
                if (!open || open->account != r.parent) account({}, r.parent);
                if (!open) continue;  // the old layout reads none
                if (open->first) {
                    PutEncumbrance(r.comm, open->row);
                    PutMarks(open->row, {kNostro, g.resident ? kResident : kNonResident, kAccountRow, "1", "1", ""});
                    ctx.WorkList5.Add(ValueLine(open->row));
                    open->first = false;
                    continue;
                }
                TextRow continuation(26);
                PutEncumbrance(r.comm, continuation);
                PutMarks(continuation, {kNostro, "", kEncumbranceRow, "1", "0", "1"});
                ctx.WorkList5.Add(ValueLine(continuation));
            }
        }
        if (headAlone) account({}, -1);
        finish();
    }
    ctx.WorkList5.Add(EndForm(v.data));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, v.noData);
}

// Keys 603 and 6031 take both versions from 01.01.2016, the deals only the
// later one from 01.02.2017; XML to text checks neither, and reads with the
// first.
constexpr std::string_view kOldNamespace = "urn:cbr-ru:rep0409603:v0.3.4.2";
constexpr std::string_view kNamespace = "urn:cbr-ru:rep0409603:v2.0.4.5";
constexpr FormVersion kVersions[] = {
    {kOldNamespace, From(Dotted("01.01.2016")), {}, WriteData, ReadData},
    {kNamespace, From(Dotted("01.01.2016")), {}, WriteData, nullptr},
};
constexpr FormVersion kDealsVersions[] = {
    {kNamespace, From(Dotted("01.02.2017")), {}, WriteData, ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Has, report_kind::LastIs, report_kind::Per, report_kind::KindPer,
      report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Has(ReportFormCode, "JN")}, .section = "F603_PR", .sectionEnd = "END_FORM F603_PR",
     .cases = {Always(Per("месячная")),
               When(LastIs("\"3\""), KindPer("НКО", "полугодовая")),
               When(LastIs("\"2\""), KindPer("НКО", "квартальная"))}},
};
}  // namespace kind_rules

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "603",
        .codeLetters = v.code.substr(1),
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409603", .byKey = kCodes},
        .versions = v.deals ? std::span<const FormVersion>(kDealsVersions) : std::span<const FormVersion>(kVersions),
        .noData = {.ftx4Section = v.noData, .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные603 Ид=\"1\">", .dataClose = "</Данные603>",
                  .reportKind = {.early = kind_rules::kEarly}},
        .toText = {.checkVersion = false, .afterIdentity = SettleVariant},
    };
}

}  // namespace

const FormDescriptor kForm0409603 = Describe(kVariants[0]);
const FormDescriptor kForm0409603D = Describe(kVariants[1]);
const FormDescriptor kForm0409603A = Describe(kVariants[2]);
const FormDescriptor kForm0409603B = Describe(kVariants[3]);

}  // namespace quarnxml::form0409603
