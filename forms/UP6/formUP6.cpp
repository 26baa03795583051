// Form UP6: borrowers with overdue loans. The text keeps one line per
// borrower, loan and line number; the XML nests the borrowers, their loans
// and each loan's collateral, then the links between borrowers. A loan's
// line k carries the borrower's k-th kind of activity, the loan's k-th
// collateral and, on the borrower's first loan, its k-th link.
#include "forms/UP6/formUP6.h"

#include <algorithm>
#include <unordered_map>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "forms/shared/node_walk.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formup6 {
namespace {

constexpr std::string_view kSection = "UP6";
constexpr int kBorrowerNumber = 1, kLoanNumber = 2, kActivity = 8, kLinkNumber = 10, kLinked = 11, kMarksAt = 36;
constexpr int kActivities = 5;  // ВидЭД1 .. ВидЭД5 are read back
// The value 5 of a continuation line.
constexpr std::string_view kContinued = ".";

// The borrower number as its key: padded with "0" to four characters, so
// that numbers up to 9999 sort as numbers.
std::string BorrowerKey(std::string_view number) { return PadHeldLeft(number, 4, '0'); }

// ГодРегЗаемщика: the year of the text's date, and the year back as 1 January.
// Four characters are the year alone. A year that is not four digits (markup
// among them, or a date too short to hold one) makes the date a bad one: a
// part of it would go to XML and come back as no year at all.
std::string YearOfDate(std::string_view date) {
    std::string year(date.size() == 4 ? date : Copy(date, 7, 4));
    if (date.empty()) return year;
    if (year.size() != 4) throw EInvalidDate(date);
    for (const char c : year)
        if (c < '0' || c > '9') throw EInvalidDate(date);
    return year;
}
std::string DateOfYear(std::string_view year) { return year.size() == 4 ? "01.01." + std::string(year) : std::string(year); }
constexpr ValueMap kYear{YearOfDate, DateOfYear};

constexpr Column kBorrowerHead[] = {{"ПНомЗаемщика", kBorrowerNumber}, {"Наим_Заемщика", 3}, {"КодЗаемщика", 5}};
constexpr Column kRegistrationYear{"ГодРегЗаемщика", 7, &kYear};
constexpr Column kBorrowerTail[] = {{"ХарОтношений", 9}, {"ГодНачКИ", 12}};
// The registration identifier, named by its length; read back whichever stands.
constexpr int kRegistration = 6;
struct Registration {
    std::size_t length;
    std::string_view name;
};
constexpr Registration kRegistrations[] = {{13, "ОГРН_Заемщика"}, {15, "ОГРНИП_Заемщика"}, {2, "НР_Заемщика"}};
// The values a borrower record is told apart by.
constexpr int kBorrowerValues[] = {1, 3, 5, 6, 7, 9, 12};

constexpr Column kLoanColumns[] = {
    {"ПНомСсуды", kLoanNumber},
    {"ДатаВыдачиСсуды", 20, &kIsoDate},
    {"Овердрафт", 4},
    {"ВидСсуды", 13},
    {"ЦельКредитования", 14},
    {"КодВалюты", 15},
    {"ПроцСтавка", 19},
    {"КодСрокаПогашения", 22},
    {"СрокПогашПервонач", 21, &kIsoDate},
    {"ДатаМинСрока", 23, &kIsoDate},
    {"СрокПогашИзм", 24, &kIsoDate},
    {"КатКачСсуды", 26},
    {"ЗадолжКредСумма", 16},
    {"ЗадолжКредПросрочено", 17},
    {"ДлительностьЗадолж", 25},
    {"УдельныйВес", 18},
    {"РезервВПРасчет", 32},
    {"РезервВПУчетОбесп", 33},
    {"РезервВПФакт", 34},
    {"ОтношРВПФакт_ЗадолжКредСумма", 35},
};
constexpr RecordElement kLoan{"<СсудаЗаемщика ", kLoanColumns, {false, ">"}};
constexpr int kLoanValues[] = {2, 20, 4, 13, 14, 15, 19, 22, 21, 23, 24, 26, 16, 17, 25, 18, 32, 33, 34, 35};

constexpr Column kCollateralColumns[] = {{"ПНомОбеспечения", 27},
                                         {"КатКачОбеспечения", 29},
                                         {"ВидОбеспечения", 30},
                                         {"НаимЗалога", 31},
                                         {"СтоимОбеспечения", 28}};
constexpr RecordElement kCollateral{"<ОбеспечениеСсуды ", kCollateralColumns, kEmptyElementClose};
constexpr int kCollateralValues[] = {2, 27, 29, 30, 31, 28};

constexpr std::string_view kBorrowers = "ЗаемщикиПросрСсуд", kBorrower = "Заемщик", kLinks = "СвязиПрочихЗаемщ",
                           kLink = "СвязиЗаемщиков";

// --- Text to XML -------------------------------------------------------------

std::string Joined(const SectionLine &line, std::span<const int> values) {
    std::string s;
    for (int v : values) s.append(line[v]).push_back('\x1f');
    return s;
}

// The distinct records of the lines, told apart by `values`, ordered field
// by field in text order; each as its first line.
std::vector<const SectionLine *> DistinctRecords(std::span<const SectionLine *const> lines, std::span<const int> values) {
    std::vector<std::string> keys;
    for (const SectionLine *l : lines) keys.push_back(Joined(*l, values));
    std::vector<const SectionLine *> records;
    for (const KeyGroup &g : GroupByKey(keys)) records.push_back(lines[g.members.front()]);
    return records;
}

std::string_view RegistrationName(std::string_view id) {
    for (const Registration &r : kRegistrations)
        if (HeldLength(id) == r.length) return r.name;
    return {};
}

// The borrower's start tag from its first record in order (a key without
// one: no attributes), its kinds of activity by their place.
std::string BorrowerTag(const SectionLine *record, std::span<const std::string> activities) {
    ElementLine tag("<" + std::string(kBorrower) + " ");
    if (record) {
        const SectionLine &b = *record;
        for (const Column &c : kBorrowerHead) tag.Optional(c.name, b[c.value]);
        const std::string_view name = RegistrationName(b[kRegistration]);
        if (!name.empty()) tag.Optional(name, b[kRegistration]);
        tag.Optional(kRegistrationYear.name, YearOfDate(b[kRegistrationYear.value]));
        for (std::size_t k = 0; k < activities.size(); ++k) tag.Optional("ВидЭД" + IntToStr(static_cast<long long>(k) + 1), activities[k]);
        for (const Column &c : kBorrowerTail) tag.Optional(c.name, b[c.value]);
    }
    return tag.Close(">");
}

// Per borrower key in order: the borrower, its loans in order, each with
// its collateral; then the links of every borrower, when there is one.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, kSection);
    FillDown(lines, kBorrowerNumber);
    FillDown(lines, kLoanNumber);
    std::vector<std::string> keys;
    for (const SectionLine &l : lines) keys.push_back(BorrowerKey(l[kBorrowerNumber]));
    const std::vector<KeyGroup> borrowers = GroupByKey(keys);
    if (borrowers.empty()) return;

    std::vector<std::string> linkKeys;
    std::vector<std::string> linkRecords;
    ctx.OutputLines.Add(StartTag(kBorrowers));
    for (const KeyGroup &g : borrowers) {
        std::vector<const SectionLine *> own, loans, collateral;
        std::vector<std::string> activities;
        for (std::size_t i : g.members) {
            const SectionLine &l = lines[i];
            if (l[5] != kContinued && !l[12].empty()) own.push_back(&l);
            if (!l[20].empty()) loans.push_back(&l);
            if (!l[kActivity].empty()) activities.emplace_back(l[kActivity]);
            if (!l[27].empty()) collateral.push_back(&l);
            if (!l[kLinkNumber].empty()) {
                linkKeys.push_back(g.key + '\x1f' + std::string(l[kLinkNumber]) + '\x1f' + std::string(l[kLinked]));
                linkRecords.push_back(
                    ElementLine("<" + std::string(kLink) + " ")
                        .Optional("ПНомЗаемщика", IntToStr(StrToInt(g.key)))
                        .Optional("ПНомСвязи", l[kLinkNumber])
                        .Optional("НомСвязанногоЗаемщ", l[kLinked])
                        .Close("/>"));
            }
        }
        std::vector<std::string> distinctActivities;
        for (KeyGroup &a : GroupByKey(activities)) distinctActivities.push_back(std::move(a.key));
        const std::vector<const SectionLine *> records = DistinctRecords(own, kBorrowerValues);
        ctx.OutputLines.Add(BorrowerTag(records.empty() ? nullptr : records.front(), distinctActivities));
        const std::vector<const SectionLine *> pledges = DistinctRecords(collateral, kCollateralValues);
        for (const SectionLine *loan : DistinctRecords(loans, kLoanValues)) {
            AddRecordElement(ctx, kLoan, *loan);
            for (const SectionLine *p : pledges)
                if ((*p)[kLoanNumber] == (*loan)[kLoanNumber]) AddRecordElement(ctx, kCollateral, *p);
            ctx.OutputLines.Add(EndTag(ElementName(kLoan.opening)));
        }
        ctx.OutputLines.Add(EndTag(kBorrower));
    }
    ctx.OutputLines.Add(EndTag(kBorrowers));

    if (linkKeys.empty()) return;
    ctx.OutputLines.Add(StartTag(kLinks));
    for (const KeyGroup &g : GroupByKey(linkKeys)) ctx.OutputLines.Add(linkRecords[g.members.front()]);
    ctx.OutputLines.Add(EndTag(kLinks));
}

// --- XML to text -------------------------------------------------------------

std::string BorrowerPath(const Context &ctx, const FormDescriptor &form) {
    return DataPath(ctx, form) + std::string(kBorrowers) + std::string(kBorrower);
}
std::string LoanPath(const Context &ctx, const FormDescriptor &form) {
    return BorrowerPath(ctx, form) + std::string(ElementName(kLoan.opening));
}

// An element under the borrowers or links: its path and attributes, those
// without attributes with the numbers of the elements around them.
struct Entry {
    TextView tagb;
    std::string comm;
};

// The elements under `prefix` (or with the path `path`) by their borrower
// key, in document order.
using ByKey = std::unordered_map<std::string, std::vector<Entry>>;
ByKey ByBorrower(const NodeTable &nodes, const std::vector<ElementAt> &elements) {
    ByKey byKey;
    for (const ElementAt &e : elements) {
        Entry entry{e.tagb, e.comm};
        if (!e.record)
            for (const char *name : {"ПНомСсуды=", "ПНомЗаемщика="})
                entry.comm = name + Quoted(EnclosingValue(nodes, e.parent, name)) + " " + entry.comm;
        std::vector<Entry> &of = byKey[BorrowerKey(ReadXmlAttribute(entry.comm, "ПНомЗаемщика="))];
        of.push_back(std::move(entry));
    }
    return byKey;
}

std::vector<std::string> Distinct(std::vector<std::string> values) {
    std::vector<std::string> distinct;
    for (KeyGroup &g : GroupByKey(values, true)) distinct.push_back(std::move(g.key));
    return distinct;
}

// Per borrower key in order (a borrower without loan has none), per loan in
// order: as many lines as the largest of one, the borrower's kinds of
// activity, the loan's collateral and, on its first loan, its links.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &form) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string borrowerPath = BorrowerPath(ctx, form), loanPath = LoanPath(ctx, form);
    const std::string collateralPath = loanPath + std::string(ElementName(kCollateral.opening));
    const ByKey entries = ByBorrower(nodes, nodes.ElementsWithPathPrefix(borrowerPath));
    const ByKey links = ByBorrower(nodes, nodes.ElementsWithPath(DataPath(ctx, form) + std::string(kLinks) + std::string(kLink)));
    std::vector<std::string> loanKeys;
    for (int i : nodes.RecordsWithPathPrefix(loanPath))
        if (nodes[i].uzel.empty()) loanKeys.push_back(BorrowerKey(ReadXmlAttribute(nodes[i].comm, "ПНомЗаемщика=")));

    std::vector<TextRow> lines;
    for (const KeyGroup &g : GroupByKey(loanKeys)) {
        StrToInt(g.key);  // a borrower number that is no number fails the conversion
        const std::vector<Entry> &own = entries.at(g.key);
        const auto linked = links.find(g.key);
        const std::span<const Entry> borrowerLinks =
            linked == links.end() ? std::span<const Entry>() : std::span<const Entry>(linked->second);

        std::vector<std::string> activities, loanNumbers;
        for (const Entry &e : own) {
            for (int m = 1; m <= kActivities; ++m)
                activities.push_back(ReadXmlAttribute(e.comm, "ВидЭД" + IntToStr(m) + "="));
            loanNumbers.push_back(ReadXmlAttribute(e.comm, "ПНомСсуды="));
        }
        activities = Distinct(std::move(activities));
        loanNumbers = Distinct(std::move(loanNumbers));

        const std::string_view borrower = own.front().comm;
        for (std::size_t n = 0; n < loanNumbers.size(); ++n) {
            const std::string &number = loanNumbers[n];
            std::string_view loan;
            std::vector<std::string_view> pledges;
            for (const Entry &e : own) {
                if (ReadXmlAttribute(e.comm, "ПНомСсуды=") != number) continue;
                if (e.tagb == loanPath) loan = e.comm;
                if (e.tagb == collateralPath) pledges.push_back(e.comm);
            }
            const std::size_t count = std::max({std::size_t{1}, activities.size(), pledges.size(),
                                                n == 0 ? borrowerLinks.size() : std::size_t{0}});
            for (std::size_t k = 0; k < count; ++k) {
                TextRow &row = lines.emplace_back();
                if (k == 0) {
                    ReadColumns(borrower, kBorrowerHead, row);
                    std::string &id = At(row, kRegistration);
                    for (const Registration &r : kRegistrations) id += ReadXmlAttribute(borrower, std::string(r.name) + "=");
                    ReadColumns(borrower, {&kRegistrationYear, 1}, row);
                    ReadColumns(borrower, kBorrowerTail, row);
                    ReadRecordElement(kLoan, {loan, {}}, row);
                    At(row, kLoanNumber) = number;
                } else {
                    At(row, 5) = kContinued;
                }
                if (k < activities.size()) At(row, kActivity) = activities[k];
                if (k < pledges.size()) ReadRecordElement(kCollateral, {pledges[k], {}}, row);
                if (n == 0 && k < borrowerLinks.size()) {
                    const std::string_view link = borrowerLinks[k].comm;
                    At(row, kLinkNumber) = ReadXmlAttribute(link, "ПНомСвязи=");
                    At(row, kLinked) = ReadXmlAttribute(link, "НомСвязанногоЗаемщ=");
                }
                PutLineMarks(row, kMarksAt, k == 0 ? LineKind::Head : LineKind::Continuation);
            }
        }
    }
    return lines;
}

// Loans and collateral take the numbers of the element before them, so each
// carries its borrower's number and the collateral its loan's.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    NodeTable &nodes = ctx.XmlNodes;
    for (int i : nodes.RecordsWithPathPrefix(LoanPath(ctx, form))) InheritAttributes(nodes, i, {"ПНомЗаемщика", "ПНомСсуды"});
    ReadSectionedReport(ctx, form, kSection, ReadLines);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:repUP6:v1.3.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData, ReadData},
};

// The contents form codes whose ОКУД is emptied.
constexpr std::string_view kOkudCleared[] = {"UP6"};
// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP6"};

constexpr XmlAnywhereRule kAnywhere[] = {
    {90, RootMark("ФUP6")},
};

}  // namespace

const FormDescriptor kFormUP6{
    .key = 6666,
    .number = "UP6",
    .codeLetters = "FK",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP6", .codes = {"KFK"}},
    .identityCode = "KFK",
    .versions = kVersions,
    .noData = {.ftx4Section = "UP6_FTX4"},
    .toXml = {.dataOpen = "<ДанныеUP6  Ид=\"1\">", .dataClose = "</ДанныеUP6 >", .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud},
    .toText = {.assembly = {.periodLetter = PeriodLetter::Regular}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formup6
