// Form UP6: borrowers with overdue loans. The text keeps one line per
// borrower, loan and line number; the XML nests the borrowers, their loans
// and each loan's collateral, then the links between borrowers. A loan's
// line k carries the borrower's k-th kind of activity, the loan's k-th
// collateral and, on the borrower's first loan, its k-th link.
#include "forms/UP6/formUP6.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formup6 {
namespace {

constexpr std::string_view kSection = "UP6";
constexpr int kBorrowerNumber = 1, kLoanNumber = 2, kActivity = 8, kLinkNumber = 10, kLinked = 11, kMarksAt = 36;
constexpr std::string_view kActivityName = "ВидЭД";  // ВидЭД1, ВидЭД2 ...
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

// A borrower's own values (kBorrowerValues) from the lines that carry them:
// those with ГодНачКИ (value 12) that are no continuation lines, or, where
// none has it, every line that is none. Each value is the one the lines
// give; a line that gives another than a line before it is refused, as the
// borrower's element has room for one.
SectionLine BorrowerValues(const Context &ctx, std::span<const SectionLine *const> lines) {
    std::vector<const SectionLine *> own;
    for (const bool withYear : {true, false}) {
        for (const SectionLine *l : lines)
            if ((*l)[5] != kContinued && (!withYear || !(*l)[12].empty())) own.push_back(l);
        if (!own.empty()) break;
    }
    SectionLine b = KeyLine(kBorrowerNumber, (*lines.front())[kBorrowerNumber]);
    std::array<const SectionLine *, std::size(kBorrowerValues)> from{};
    for (const SectionLine *l : own) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            const int v = kBorrowerValues[i];
            const TextView value = (*l)[v];
            if (value.empty()) continue;
            const SectionLine *&first = from[i];
            if (!first) {
                first = l;
                b.Refer(v, value);
            } else if (value != b[v]) {
                RefuseLine(ctx, *l, kSection,
                           "значение " + IntToStr(v) + " " + Quoted(AsReportHolds(value)) + " заемщика " +
                               Quoted(AsReportHolds(b[kBorrowerNumber])) + " не то, что в строке " +
                               IntToStr(ReportLineOf(ctx, *first)) + " (" + Quoted(AsReportHolds(b[v])) + ")");
            }
        }
    }
    return b;
}

// The borrower's start tag, its number always, its kinds of activity by
// their place.
std::string BorrowerTag(const SectionLine &b, std::span<const std::string> activities) {
    ElementLine tag("<" + std::string(kBorrower) + " ");
    for (const Column &c : kBorrowerHead) tag.Optional(c.name, b[c.value]);
    const std::string_view name = RegistrationName(b[kRegistration]);
    if (!name.empty()) tag.Optional(name, b[kRegistration]);
    tag.Optional(kRegistrationYear.name, YearOfDate(b[kRegistrationYear.value]));
    for (std::size_t k = 0; k < activities.size(); ++k)
        tag.Optional(std::string(kActivityName) + IntToStr(static_cast<long long>(k) + 1), activities[k]);
    for (const Column &c : kBorrowerTail) tag.Optional(c.name, b[c.value]);
    return tag.Close(">");
}

// A line keyed by a number it lacks: the borrower's on the section's first
// line, which has none above it; the loan's on a line of a loan or its
// collateral. The XML has no place for either.
void RefuseWithoutNumbers(const Context &ctx, std::span<const SectionLine> lines) {
    for (const SectionLine &l : lines) {
        if (std::all_of(l.values.begin(), l.values.end(), [](TextView v) { return v.empty(); })) continue;
        if (l[kBorrowerNumber].empty()) RefuseLine(ctx, l, kSection, "нет значения 1 (ПНомЗаемщика)");
        if (l[kLoanNumber].empty() && (!l[20].empty() || !l[27].empty()))
            RefuseLine(ctx, l, kSection, "нет значения 2 (ПНомСсуды)");
    }
}

// Per borrower key in order: the borrower, its loans in order, each with
// its collateral; then the links of every borrower, when there is one, each
// number of a borrower's link once.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, kSection);
    FillDown(lines, kBorrowerNumber);
    FillDown(lines, kLoanNumber);
    RefuseWithoutNumbers(ctx, lines);
    std::vector<std::string> keys;
    for (const SectionLine &l : lines) keys.push_back(BorrowerKey(l[kBorrowerNumber]));
    const std::vector<KeyGroup> borrowers = GroupByKey(keys, true);
    if (borrowers.empty()) return;

    std::vector<std::string> linkKeys;
    std::vector<std::string> linkRecords;
    std::unordered_map<std::string, const SectionLine *> linkLines;  // by key and number
    std::unordered_map<std::string, const SectionLine *> pledgeLines;  // by key, loan and number
    std::unordered_map<std::string, const SectionLine *> loanLines;    // by key and loan
    ctx.OutputLines.Add(StartTag(kBorrowers));
    for (const KeyGroup &g : borrowers) {
        std::vector<const SectionLine *> all, loans, collateral;
        std::vector<std::string> activities;
        for (std::size_t i : g.members) {
            const SectionLine &l = lines[i];
            all.push_back(&l);
            if (!l[20].empty()) {
                loans.push_back(&l);
                // A loan stands once in its borrower: a line of its number with other loan values has no place.
                const auto [seen, added] = loanLines.emplace(g.key + '\x1f' + std::string(l[kLoanNumber]), &l);
                if (!added && Joined(*seen->second, kLoanValues) != Joined(l, kLoanValues))
                    RefuseLine(ctx, l, kSection,
                               "повторная ссуда с ПНомСсуды=" + Quoted(AsReportHolds(l[kLoanNumber])) + " заемщика " +
                                   Quoted(AsReportHolds(l[kBorrowerNumber])) + ", первая в строке " +
                                   IntToStr(ReportLineOf(ctx, *seen->second)));
            }
            if (!l[kActivity].empty()) activities.emplace_back(l[kActivity]);
            if (!l[27].empty()) {
                collateral.push_back(&l);
                const auto [seen, added] =
                    pledgeLines.emplace(g.key + '\x1f' + std::string(l[kLoanNumber]) + '\x1f' + std::string(l[27]), &l);
                if (!added && Joined(*seen->second, kCollateralValues) != Joined(l, kCollateralValues))
                    RefuseLine(ctx, l, kSection,
                               "повторное обеспечение с ПНомОбеспечения=" + Quoted(AsReportHolds(l[27])) + " ссуды " +
                                   Quoted(AsReportHolds(l[kLoanNumber])) + ", первая в строке " +
                                   IntToStr(ReportLineOf(ctx, *seen->second)));
            }
            if (l[kLinkNumber].empty()) continue;
            const std::string number = g.key + '\x1f' + std::string(l[kLinkNumber]);
            const auto [seen, added] = linkLines.emplace(number, &l);
            if (!added && (*seen->second)[kLinked] != l[kLinked])
                RefuseLine(ctx, l, kSection,
                           "повторная связь с ПНомСвязи=" + Quoted(AsReportHolds(l[kLinkNumber])) + " заемщика " +
                               Quoted(AsReportHolds(l[kBorrowerNumber])) + ", первая в строке " +
                               IntToStr(ReportLineOf(ctx, *seen->second)));
            if (!added) continue;
            linkKeys.push_back(number);
            linkRecords.push_back(ElementLine("<" + std::string(kLink) + " ")
                                      .Optional("ПНомЗаемщика", IntToStr(StrToInt(g.key)))
                                      .Optional("ПНомСвязи", l[kLinkNumber])
                                      .Optional("НомСвязанногоЗаемщ", l[kLinked])
                                      .Close("/>"));
        }
        std::vector<std::string> distinctActivities;
        for (KeyGroup &a : GroupByKey(activities)) distinctActivities.push_back(std::move(a.key));
        ctx.OutputLines.Add(BorrowerTag(BorrowerValues(ctx, all), distinctActivities));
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

// Borrowers, each of a number once (numbers compared as the text keys them,
// "2" and "02" alike), their loans and each loan's collateral of a number
// once each; the links, each of a borrower and a number once, to a borrower
// that stands in the report.
constexpr std::string_view kBorrowerKeys[] = {"ПНомЗаемщика"}, kLoanKeys[] = {"ПНомСсуды"},
                           kCollateralKeys[] = {"ПНомОбеспечения"}, kLinkKeys[] = {"ПНомЗаемщика", "ПНомСвязи"};
constexpr XmlRecordRule kBorrowerRule{
    .parent = "ДанныеUP6ЗаемщикиПросрСсуд", .element = kBorrower, .keys = kBorrowerKeys, .repeatsAnywhere = true};
constexpr XmlRecordRule kLoanRule{.parent = "ДанныеUP6ЗаемщикиПросрСсудЗаемщик", .element = "СсудаЗаемщика", .keys = kLoanKeys};
constexpr XmlRecordRule kCollateralRule{
    .parent = "ДанныеUP6ЗаемщикиПросрСсудЗаемщикСсудаЗаемщика", .element = "ОбеспечениеСсуды", .keys = kCollateralKeys};
constexpr XmlRecordRule kLinkRule{.parent = "ДанныеUP6СвязиПрочихЗаемщ", .element = kLink, .keys = kLinkKeys};
constexpr XmlRecordRule kRules[] = {kBorrowerRule, kLoanRule, kCollateralRule, kLinkRule};

std::vector<std::string> Distinct(std::vector<std::string> values) {
    std::vector<std::string> distinct;
    for (KeyGroup &g : GroupByKey(values, true)) distinct.push_back(std::move(g.key));
    return distinct;
}

// The elements of a rule by the key of the borrower they name, in document order.
std::unordered_map<std::string, std::vector<ElementAt>> ByBorrower(const Context &ctx, const XmlRecordRule &rule) {
    std::unordered_map<std::string, std::vector<ElementAt>> byKey;
    for (const ElementAt &e : TakeRecords(ctx, rule)) byKey[BorrowerKey(RecordValue(e, "ПНомЗаемщика"))].push_back(e);
    return byKey;
}

[[noreturn]] void Refuse(std::string_view element, const ElementAt &e, std::string_view what) {
    throw EExternalException("в XML-file элемент " + std::string(element) + " с ПНомЗаемщика=" +
                             Quoted(RecordValue(e, "ПНомЗаемщика")) + " " + std::string(what));
}

// The kinds of activity of a borrower: the values of its attributes ВидЭД1,
// ВидЭД2 and on, each once, in text order.
std::vector<std::string> KindsOf(std::string_view borrower) {
    std::vector<std::string> kinds;
    for (const XmlAttribute &a : XmlAttributes(borrower)) {
        const std::string_view name = a.name;
        if (!name.starts_with(kActivityName) || name.size() == kActivityName.size()) continue;
        const std::string_view number = name.substr(kActivityName.size());
        if (number.find_first_not_of("0123456789") == std::string_view::npos) kinds.push_back(a.value.str());
    }
    return Distinct(std::move(kinds));
}

// Per borrower key in order, per loan in order: as many lines as the largest
// of one, the borrower's kinds of activity, the loan's collateral and, on its
// first loan, its links. A borrower without loan has lines of its own values,
// kinds and links alone.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &) {
    const auto borrowers = ByBorrower(ctx, kBorrowerRule);
    for (const auto &[key, of] : borrowers)
        if (of.size() > 1) Refuse(kBorrower, of[1], "указан дважды");
    const auto links = ByBorrower(ctx, kLinkRule);
    for (const auto &[key, of] : links)
        if (!borrowers.contains(key)) Refuse(kLink, of.front(), "не указывает ни на один элемент Заемщик");
    const RecordsWithin loansOf(ctx, kLoanRule), collateralOf(ctx, kCollateralRule);

    std::vector<std::string> keys;
    for (const auto &[key, of] : borrowers) keys.push_back(key);
    std::vector<TextRow> lines;
    for (const KeyGroup &g : GroupByKey(keys)) {
        StrToInt(g.key);  // a borrower number that is no number fails the conversion
        const ElementAt &borrower = borrowers.at(g.key).front();
        const auto linked = links.find(g.key);
        const std::span<const ElementAt> borrowerLinks =
            linked == links.end() ? std::span<const ElementAt>() : std::span<const ElementAt>(linked->second);
        const std::vector<std::string> activities = KindsOf(borrower.comm);
        // The loans in text order of their numbers; a borrower without one
        // has its lines all the same.
        const std::span<const ElementAt> own = loansOf.Of(borrower);
        std::vector<std::string> numbers;
        for (const ElementAt &loan : own) numbers.push_back(RecordValue(loan, "ПНомСсуды").str());
        const std::vector<KeyGroup> loans = GroupByKey(numbers);

        for (std::size_t n = 0; n < std::max<std::size_t>(loans.size(), 1); ++n) {
            const ElementAt *loan = n < loans.size() ? &own[loans[n].members.front()] : nullptr;
            const std::span<const ElementAt> pledges = loan ? collateralOf.Of(*loan) : std::span<const ElementAt>();
            const std::size_t count = std::max({std::size_t{1}, activities.size(), pledges.size(),
                                                n == 0 ? borrowerLinks.size() : std::size_t{0}});
            for (std::size_t k = 0; k < count; ++k) {
                TextRow &row = lines.emplace_back();
                if (k == 0) {
                    ReadColumns(borrower.comm, kBorrowerHead, row);
                    std::string &id = At(row, kRegistration);
                    for (const Registration &r : kRegistrations)
                        id += ReadXmlAttribute(borrower.comm, std::string(r.name) + "=");
                    ReadColumns(borrower.comm, {&kRegistrationYear, 1}, row);
                    ReadColumns(borrower.comm, kBorrowerTail, row);
                    if (loan) ReadRecordElement(kLoan, loan->comm, row);
                } else {
                    At(row, 5) = kContinued;
                }
                if (k < activities.size()) At(row, kActivity) = activities[k];
                if (k < pledges.size()) ReadRecordElement(kCollateral, pledges[k].comm, row);
                if (n == 0 && k < borrowerLinks.size()) {
                    At(row, kLinkNumber) = RecordValue(borrowerLinks[k], "ПНомСвязи").str();
                    At(row, kLinked) = RecordValue(borrowerLinks[k], "НомСвязанногоЗаемщ").str();
                }
                PutLineMarks(row, kMarksAt, k == 0 ? LineKind::Head : LineKind::Continuation);
            }
        }
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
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
    .toText = {.records = kRules, .assembly = {.periodLetter = PeriodLetter::Regular}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formup6
