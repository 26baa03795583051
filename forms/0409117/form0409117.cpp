// Form 0409117: the loans of a credit organisation. Its six variants differ
// in their sections, their column type and the versions each direction
// admits; one loan writer and one loan reader serve them all, over the
// layout both directions read (layout.h).
#include "forms/0409117/form0409117.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/0409117/layout.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409117 {
namespace {

struct Variant {
    std::int32_t key;
    std::string_view code;         // the identity's form code; its letters 2-3 are sought in FormCode
    std::string_view loanSection;  // both directions
    std::string_view ftx4Section;  // the no-data section
    ColumnType type;
    bool prolongation;             // type C rows that carry the prolongation columns
    std::string_view toXml;        // the versions each direction admits
    std::string_view toText;
    std::string_view refusal;      // XML to text, for a version it does not admit
    std::span<const BankTypeRule> bankTypes;
};

constexpr std::string_view kRefusalA = "версии МетаДанных<>urn:cbr-ru:rep0409117:v0.1.4.5 или <> v1.0.4.5";
constexpr std::string_view kRefusalC = "версии МетаДанных<>urn:cbr-ru:rep0409117:v0.1.4.5";

// The regular report is quarterly for a bank, monthly otherwise.
constexpr BankTypeRule kRegularBankTypes[] = {
    {"регулярный отчет", "квартальная", "N", ""},
    {"регулярный отчет", "месячная", "B", ""},
};

constexpr std::string_view kOldVersions = "v0.1.4.5 v1.0.4.5 v2.1.4.5";

// key, code, loan section, no-data section, column type, prolongation, versions to XML, to text, refusal
constexpr Variant kVariants[] = {
    {117, "KSI", "F117A", "F117_FTX4", ColumnType::A, false, kOldVersions, kOldVersions, kRefusalA,
     kRegularBankTypes},
    {1171, "KXK", "F117D", "F117D_FTX4", ColumnType::A, false, kOldVersions, "v0.1.4.5 v1.0.4.5", kRefusalA, {}},
    {1172, "KKR", "F117BG", "F117BG_FTX4", ColumnType::A, false, "v0.1.4.5 v1.0.4.5 v2.1.4.5 v3.0.4.5 v4.0.4.5",
     "v0.1.4.5 v1.0.4.5", kRefusalA, {}},
    {1173, "KNJ", "F117AA", "F117AA_FTX4", ColumnType::C, false, "v0.1.4.5 v2.1.4.5 v3.0.4.5 v4.0.4.5", "v0.1.4.5",
     kRefusalC, {}},
    {1174, "KOJ", "F117B", "F117B_FTX4", ColumnType::C, true, "v0.1.4.5 v2.1.4.5 v3.0.4.5 v4.0.4.5", "v0.1.4.5",
     kRefusalC, {}},
    {1175, "KBK", "F117C", "F117C_FTX4", ColumnType::C, false, "v0.1.4.5 v2.1.4.5 v3.0.4.5 v4.0.4.5", "v0.1.4.5",
     kRefusalC, {}},
};
// Each variant sets the code of any of them.
constexpr auto kCodes = CodesOf(kVariants, &Variant::code);

const Variant &VariantOf(const FormDescriptor &form) {
    for (const Variant &v : kVariants)
        if (v.key == form.key) return v;
    return kVariants[0];
}

platform::Date ReportDateOf(const Context &ctx, std::string_view dotted) { return ParseReportDate(dotted, ctx.Today); }

// --- Text to XML ---------------------------------------------------------------

// A line refused for what it holds, named by its number in the report.
[[noreturn]] void RefuseRow(std::string_view section, std::string_view what, const SectionLine &row) {
    throw EValueFault<EExternalException>("в Quarn-file в " + std::string(section) + " " + std::string(what) + ": ",
                                          row.text, "");
}

// The rows as the elements read them: a row without a loan number (empty or
// "0") belongs to the loan of the last numbered row before it; one before
// the first numbered row belongs to no loan, and the XML has no number to
// give it: it is refused. A "_" row continues the tranche of the row before
// it and takes its values 1 to 3 (a first row keeps its own).
void PrepareRows(std::vector<SectionLine> &rows, int markColumn, std::string_view section) {
    TextView current;
    for (SectionLine &row : rows) {
        if (!row[1].empty() && row[1] != "0")
            current = row[1];
        else if (current.empty())
            RefuseRow(section, "строка без номера ссуды до первой строки с ним", row);
        else
            row.Refer(1, current);
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i][markColumn] != "_") continue;
        for (int k = 1; k <= 3; ++k) rows[i].Refer(k, rows[i - 1][k]);
    }
}

// Every ",," made "," until there is none: each run of commas one comma.
std::string WithoutDoubledCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != ',' || out.empty() || out.back() != ',') out += c;
    return out;
}

// The list with each currency after its first time left out, the order and
// any empty place kept.
std::string WithoutRepeatedCurrencies(std::string_view list) {
    std::set<std::string_view> seen;
    std::string out;
    bool first = true;
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = list.find(',', from);
        if (to == std::string_view::npos) to = list.size();
        const std::string_view currency = list.substr(from, to - from);
        if (currency.empty() || seen.insert(currency).second) {
            if (!first) out += ',';
            out += currency;
            first = false;
        }
        from = to + 1;
    }
    return out;
}

// The currencies a loan's other rows add to its elements' КодВал: each "-"
// row's, also an empty one, to the borrower's, but for a row that names a
// borrower, which is a borrower of its own with its own КодВал; each
// non-empty one of a "_" row to every tranche's. Each list is kept as it joins a value that is not
// empty (",a,b") and as it stands alone ("a,b").
struct LoanCurrencies {
    std::string borrowerAfter, borrowerAlone;
    std::string trancheAfter;

    static std::string Joined(std::string_view own, const std::string &after, const std::string &alone) {
        return own.empty() ? alone : std::string(own) + after;
    }
    std::string Borrower(std::string_view own) const {
        return WithoutDoubledCommas(Joined(own, borrowerAfter, borrowerAlone));
    }
    // A tranche's list names a currency once: XML to text gives each
    // currency of the loan's tranches once, so a repeat would not come back.
    std::string Tranche(std::string_view own) const {
        return WithoutRepeatedCurrencies(
            Joined(own, trancheAfter, trancheAfter.empty() ? trancheAfter : trancheAfter.substr(1)));
    }
};

// XML to text writes a borrower's further currencies on "-" rows only after a
// credit line's head: a loan whose first borrower is none gathers no "-"
// row's currency, which would not come back.
bool GathersDashRows(std::span<const SectionLine> rows, const KeyGroup &loan, int markColumn, int nameColumn) {
    for (std::size_t i : loan.members)
        if (nameColumn != 0 && !rows[i][nameColumn].empty())
            return rows[i][markColumn] == "КЛ" || rows[i][markColumn] == "1";
    return true;
}

std::vector<LoanCurrencies> GatherCurrencies(std::span<const SectionLine> rows, std::span<const KeyGroup> loans,
                                             int markColumn, int currencyColumn, int nameColumn) {
    std::vector<LoanCurrencies> out(loans.size());
    for (std::size_t l = 0; l < loans.size(); ++l) {
        LoanCurrencies &c = out[l];
        const bool creditLine = GathersDashRows(rows, loans[l], markColumn, nameColumn);
        for (std::size_t i : loans[l].members) {
            const SectionLine &row = rows[i];
            const TextView currency = row[currencyColumn];
            if (creditLine && row[markColumn] == "-" && (nameColumn == 0 || row[nameColumn].empty())) {
                if (!c.borrowerAlone.empty()) c.borrowerAlone += ',';
                c.borrowerAlone += currency;
                c.borrowerAfter += ',';
                c.borrowerAfter += currency;
            } else if (row[markColumn] == "_" && !currency.empty()) {
                c.trancheAfter += ',';
                c.trancheAfter += currency;
            }
        }
    }
    return out;
}

// One element kind over the rows of a report: its attributes' columns and
// the columns its rows are chosen by.
class ElementWriter {
public:
    ElementWriter(const LoanElement &e, const RowLayout &layout) : e_(e) {
        for (const ElementAttribute &a : e.attributes) {
            const int column = layout.ColumnOf(a.name);
            if (column != 0) attributes_.push_back({&a, column, layout.Columns()[column - 1]->date});
        }
        for (std::string_view name : e.selection.anyOf)
            if (!name.empty()) anyOf_.push_back(layout.ColumnOf(name));
        for (std::string_view name : e.selection.allOf)
            if (!name.empty()) allOf_.push_back(layout.ColumnOf(name));
        mark_ = layout.ColumnOf("ПризКредЛин");
        code_ = layout.ColumnOf("КодОбрем");
    }

    bool Selects(const SectionLine &row) const {
        if (!e_.selection.mark.empty() && row[mark_] != e_.selection.mark) return false;
        for (int c : allOf_)
            if (c == 0 || row[c].empty()) return false;
        if (anyOf_.empty()) return true;
        for (int c : anyOf_)
            if (c != 0 && !row[c].empty()) return true;
        return false;
    }

    // Marks the columns the element takes from a row that it selects.
    void MarkColumns(std::vector<bool> &carried) const {
        for (const Placed &p : attributes_) carried[static_cast<std::size_t>(p.column)] = true;
    }

    // The element's lines for one row of a loan.
    void Add(std::vector<std::string> &out, const SectionLine &row, const LoanCurrencies &currencies) const {
        ElementLine line("<" + std::string(e_.name) + " ");
        for (const Placed &p : attributes_) line.Optional(p.attribute->name, Value(p, row, currencies));
        if (e_.wrapper.empty()) {
            out.push_back(line.Close(e_.closing));
            return;
        }
        out.push_back(KeyTag(e_.wrapper, "НомПоПор", row[1]));
        out.push_back(line.Close(e_.closing));
        out.push_back(EndTag(e_.wrapper));
    }

private:
    struct Placed {
        const ElementAttribute *attribute;
        int column;
        bool date;
    };

    std::string Value(const Placed &p, const SectionLine &row, const LoanCurrencies &currencies) const {
        std::string value(row[p.column]);
        switch (p.attribute->rule) {
            case ValueRule::CreditLine:
                if (value == "КЛ") value = "1";
                else if (value == "ЗМ") value = "0";
                break;
            case ValueRule::BorrowerCurrency: value = currencies.Borrower(value); break;
            case ValueRule::TrancheCurrency: value = currencies.Tranche(value); break;
            default: break;
        }
        if (p.date) value = DottedDateToIso(value);
        if (e_.trailingComma && value.ends_with(',')) value.pop_back();
        if (!value.empty()) return value;
        switch (p.attribute->rule) {
            case ValueRule::ZeroIfEmpty: return "0";
            case ValueRule::OneOnContinuation: return row[mark_] == "_" ? "1" : "0";
            case ValueRule::OneForCodeZero: return row[code_] == "0" ? "1" : "";
            default: return value;
        }
    }

    const LoanElement &e_;
    std::vector<Placed> attributes_;
    std::vector<int> anyOf_, allOf_;
    int mark_ = 0, code_ = 0;
};

constexpr int kMaxLoan = 1000;

// The XML holds loan and tranche numbers as whole numbers: a value that is
// none is refused with its line. An empty loan number or "0" continues the
// loan above. A number outside what XML to text reads (loans 1 to 1000, a
// tranche other than 0) converts all the same.
void CheckLoanNumbers(std::span<const SectionLine> rows) {
    for (const SectionLine &r : rows) {
        if (!r[2].empty()) StrToIntChecked(r[2]);
        if (!r[1].empty() && r[1] != "0") StrToIntChecked(r[1]);
    }
}

// A tranche row heads its tranche: one without a number has no tranche to
// head, and a second of one loan and number no place in the XML beside the
// first. Either is refused with its line.
void CheckTranches(std::span<const SectionLine> rows, int markColumn, std::string_view section) {
    std::set<std::pair<std::string_view, std::int32_t>> heads;
    for (const SectionLine &r : rows) {
        if (r[markColumn] != "ТР") continue;
        if (r[2].empty()) RefuseRow(section, "строка транша без номера транша", r);
        if (!heads.emplace(r[1], StrToIntChecked(r[2])).second)
            RefuseRow(section, "вторая строка транша ссуды с тем же номером транша", r);
    }
}

// A restructuring or collateral names its tranche by the row's value 2 (or
// its default): a tranche its loan has no "ТР" row for is none the XML
// holds, and the row is refused with its line.
void CheckTrancheLinks(std::span<const SectionLine> rows, const RowLayout &layout, std::string_view section) {
    const int mark = layout.ColumnOf("ПризКредЛин");
    std::set<std::pair<std::string_view, std::int32_t>> tranches;
    for (const SectionLine &r : rows)
        if (r[mark] == "ТР") tranches.emplace(r[1], StrToIntChecked(r[2]));
    for (const LoanElement &e : LoanElements()) {
        const auto attribute = std::find_if(e.attributes.begin(), e.attributes.end(),
                                            [](const ElementAttribute &a) { return a.name == "НомПоПорТранш"; });
        if (e.name == "Транш" || attribute == e.attributes.end()) continue;
        const ElementWriter writer(e, layout);
        for (const SectionLine &r : rows) {
            if (!writer.Selects(r)) continue;
            std::string_view tranche = r[2];
            if (tranche.empty())
                tranche = attribute->rule == ValueRule::OneOnContinuation && r[mark] == "_" ? "1" : "0";
            const std::int32_t t = StrToIntChecked(tranche);
            if (t != 0 && !tranches.contains({r[1], t}))
                RefuseRow(section, "строка транша, которого нет среди строк \"ТР\" ссуды", r);
        }
    }
}

// Every value of a row goes into an element that takes the row, or joins a
// currency list; the XML has no place for any other, and the row is refused
// with its line rather than sent without it. Passed over as XML to text
// writes them, the way back being a listed loss: a further currency on a "."
// row, and encumbrance values on a row neither form of Обременение takes.
// What follows the layout's columns is the row's marks, which text to XML
// does not read.
void CheckCarried(std::span<const SectionLine> rows, std::span<const KeyGroup> loans, const RowLayout &layout,
                  std::string_view section) {
    const int mark = layout.ColumnOf("ПризКредЛин"), name = layout.ColumnOf("НаимЗаем");
    const int currency = layout.ColumnOf("КодВал"), loanColumn = layout.ColumnOf("НомПоПор");
    std::vector<ElementWriter> writers;
    std::vector<bool> passedOver(static_cast<std::size_t>(layout.Count()) + 1);
    for (const LoanElement &e : LoanElements()) {
        if (!e.needs.empty() && layout.ColumnOf(e.needs) == 0) continue;
        if (!e.unless.empty() && layout.ColumnOf(e.unless) != 0) continue;
        writers.emplace_back(e, layout);
        if (e.container == "Обременение")
            for (const ElementAttribute &a : e.attributes)
                if (const int c = layout.ColumnOf(a.name); c != 0 && c != loanColumn) passedOver[static_cast<std::size_t>(c)] = true;
    }
    for (const KeyGroup &loan : loans) {
        const bool dashRows = GathersDashRows(rows, loan, mark, name);
        for (std::size_t i : loan.members) {
            const SectionLine &r = rows[i];
            std::vector<bool> carried = passedOver;
            carried[static_cast<std::size_t>(loanColumn)] = carried[static_cast<std::size_t>(mark)] = true;
            for (const ElementWriter &w : writers)
                if (w.Selects(r)) w.MarkColumns(carried);
            const TextView m = r[mark];
            if (r[name].empty() && (m == "_" || m == ".")) carried[static_cast<std::size_t>(currency)] = true;
            // A "-" row's currency joins the loan's borrowers, which its first
            // borrower row decides: one that heads no credit line takes none.
            if (r[name].empty() && m == "-" && !r[currency].empty()) {
                if (!dashRows)
                    for (std::size_t b : loan.members)
                        if (!rows[b][name].empty())
                            RefuseRow(section, "строка заемщика без признака кредитной линии, к которой строки \"-\" "
                                               "ссуды дают валюту", rows[b]);
                carried[static_cast<std::size_t>(currency)] = true;
            }
            // A "_" row's values 1 to 3 are those of the row before it: its own
            // are none the XML holds.
            if (m == "_") {
                const SectionLine raw = ViewSectionLine(r.text);
                for (int k = 1; k <= 3; ++k) {
                    if (!raw[k].empty() && raw[k] != r[k] && !(k == 1 && raw[k] == "0"))
                        RefuseRow(section, "строка \"_\" со значением " + IntToStr(k) + ", которое она берет у строки над ней", r);
                    carried[static_cast<std::size_t>(k)] = true;
                }
            }
            for (int k = 1; k <= layout.Count(); ++k)
                if (!carried[static_cast<std::size_t>(k)] && !r[k].empty())
                    RefuseRow(section, "строка со значением " + IntToStr(k) + ", которого не несет ни один элемент XML", r);
        }
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout xmlLayout = version.layout.As<Layout>();
    const Variant &v = VariantOf(form);
    const RowLayout layout(v.type, WrittenSetAt(xmlLayout, ReportDateOf(ctx, IsoDateToDotted(ctx.ReportDate))),
                           v.prolongation);
    const int mark = layout.ColumnOf("ПризКредЛин");
    std::vector<SectionLine> rows = ReadSection(ctx, form, v.loanSection);
    CheckLoanNumbers(rows);
    PrepareRows(rows, mark, v.loanSection);
    CheckTranches(rows, mark, v.loanSection);
    CheckTrancheLinks(rows, layout, v.loanSection);
    // Loans in the case-insensitive order of their numbers, a row given to
    // the loan its number equals exactly.
    const std::vector<KeyGroup> loans = GroupByKey(KeysOf(rows, 1));
    const std::vector<LoanCurrencies> currencies = GatherCurrencies(rows, loans, mark, layout.ColumnOf("КодВал"), layout.ColumnOf("НаимЗаем"));
    const std::vector<std::size_t> loanOf = GroupRanks(loans, rows.size());
    CheckCarried(rows, loans, layout, v.loanSection);

    // An element of a container that shares its start tag with the one
    // before it (the two forms of Обременение) goes into the same group.
    std::string_view open;
    std::vector<std::string> lines;
    auto flush = [&] {
        if (lines.empty()) return;
        ctx.OutputLines.Add(StartTag(open));
        for (const std::string &l : lines) ctx.OutputLines.Add(l);
        ctx.OutputLines.Add(EndTag(open));
        lines.clear();
    };
    for (const LoanElement &e : LoanElements()) {
        if (e.container != open) flush();
        open = e.container;
        if (!e.needs.empty() && layout.ColumnOf(e.needs) == 0) continue;
        if (!e.unless.empty() && layout.ColumnOf(e.unless) != 0) continue;
        const ElementWriter writer(e, layout);
        if (e.selection.byLoan) {
            for (std::size_t l = 0; l < loans.size(); ++l)
                for (std::size_t i : loans[l].members)
                    if (writer.Selects(rows[i])) writer.Add(lines, rows[i], currencies[l]);
        } else {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (writer.Selects(rows[i])) writer.Add(lines, rows[i], currencies[loanOf[i]]);
        }
    }
    flush();
}

// --- XML to text ---------------------------------------------------------------

// The row kinds: column 4, the three trailing values (row group: 1 ordinary
// loan, 2 credit line, 3 tranche; the head mark; the continuation mark),
// the columns cleared and the state a head row leaves.
enum class RowState : std::uint8_t { None, CreditLine, OrdinaryLoan, Tranche };
struct RowKind {
    std::string_view mark;
    std::array<std::string_view, 3> trailing;
    bool clearsLoan = false;     // column 1
    bool clearsTranche = false;  // column 2
    RowState leaves = RowState::None;
};
enum Kind : std::uint8_t {
    kUnclassified,
    kCreditLineHead,
    kCreditLineRow,
    kTrancheHead,
    kTrancheRow,
    kLoanHead,
    kLoanRow,
};
constexpr RowKind kRowKinds[] = {
    {},
    {"КЛ", {"2", "1", ""}, false, false, RowState::CreditLine},
    {"-", {"2", "0", "1"}, true, false},
    {"ТР", {"3", "1", ""}, false, false, RowState::Tranche},
    {"_", {"3", "0", "1"}, true, true},
    {"ЗМ", {"1", "1", ""}, false, false, RowState::OrdinaryLoan},
    {".", {"1", "0", "1"}, true, false},
};
// A loan-level row no rule classifies heads an ordinary loan and keeps its
// column 4 as read; in a tranche it is the tranche's head.
constexpr RowKind kUnclassifiedLoanHead{"", {"1", "1", ""}, false, false, RowState::OrdinaryLoan};

// But for a mark that would make the head a tranche's or a continuation row
// in text, where text to XML would write it as another element.
bool IsContinuationOrTrancheMark(std::string_view mark) {
    for (const RowKind &k : kRowKinds)
        if (!k.mark.empty() && k.mark == mark && k.leaves != RowState::CreditLine && k.leaves != RowState::OrdinaryLoan)
            return true;
    return false;
}

// The rules that give a row its kind, applied in order, a later match
// replacing an earlier one: a tranche's first layer heads it by the tranche
// (0 is the loan's own level) and ПризКредЛин (column 4); every head row
// leaves a state, and the state gives every later row of the tranche its
// kind.
enum class Test : std::uint8_t { Any, Zero, NotZero, Empty, Is };
struct KindRule {
    Test tranche = Test::Any;
    Test mark = Test::Any;
    std::string_view markText;  // Is
    bool firstLayer = false;
    RowState state = RowState::None;  // None: any state
    Kind kind;
};
constexpr KindRule kKindRules[] = {
    {.tranche = Test::Zero, .mark = Test::Is, .markText = "1", .firstLayer = true, .kind = kCreditLineHead},
    {.tranche = Test::Zero, .mark = Test::Is, .markText = "0", .firstLayer = true, .kind = kLoanHead},
    {.tranche = Test::NotZero, .mark = Test::Empty, .firstLayer = true, .kind = kTrancheHead},
    {.state = RowState::CreditLine, .kind = kCreditLineRow},
    {.state = RowState::OrdinaryLoan, .kind = kLoanRow},
    {.state = RowState::Tranche, .kind = kTrancheRow},
};

Kind KindOf(std::int64_t tranche, std::string_view mark, int layer, RowState state) {
    Kind kind = kUnclassified;
    for (const KindRule &r : kKindRules) {
        if ((r.tranche == Test::Zero && tranche != 0) || (r.tranche == Test::NotZero && tranche == 0)) continue;
        if ((r.mark == Test::Empty && !mark.empty()) || (r.mark == Test::Is && mark != r.markText)) continue;
        if (r.firstLayer && layer != 1) continue;
        if (r.state != RowState::None && r.state != state) continue;
        kind = r.kind;
    }
    return kind;
}

// One loan element as a layer reads it: its attributes, less a currency
// list, which is split into one element per currency.
struct Item {
    std::size_t kind = 0;
    TextView attrs;          // the element's attribute text
    int loan = 0;
    std::string tranche;     // НомПоПорТранш, "0" where the element has none
    std::int64_t trancheNumber = 0;
    bool splitCurrency = false;
    std::string currency;    // КодВал where it was split
    bool further = false;    // a further currency's: loan, currency and tranche only

    // The value of the attribute `name`; `lookup` is the name with its "=".
    std::string Get(std::string_view name, std::string_view lookup) const {
        if (name == "НомПоПорТранш") return tranche;
        if (splitCurrency && name == "КодВал") return currency;
        if (further) return name == "НомПоПор" ? IntToStr(loan) : std::string();
        return ReadXmlAttribute(attrs, lookup);
    }
};


// XML to text reads loan numbers 1 to 1000 alone: one outside them fails
// the report, naming the element that carries it.
int LoanNumberOf(const XmlRecordRule &records, TextView number) {
    const std::int32_t n = StrToInt(number);
    if (n < 1 || n > kMaxLoan)
        throw EMalformedReport("в XML-file элемент " + std::string(records.element) + " с НомПоПор=\"" +
                               std::string(number) + "\": номер ссуды вне пределов 1.." + IntToStr(kMaxLoan));
    return n;
}

// Every loan element of the report by loan number, its kind's records as
// the rules took them (their keys and links checked); an encumbrance of the
// nested kind belongs to the loan of the Обременение around it.
std::map<int, std::vector<Item>> CollectLoans(const Context &ctx, std::span<const ElementKind> kinds) {
    const NodeTable &nodes = ctx.XmlNodes;
    std::vector<std::pair<ElementAt, std::size_t>> elements;  // element, kind
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (const ElementAt &e : TakeRecords(ctx, *kinds[k].records)) elements.emplace_back(e, k);
    std::sort(elements.begin(), elements.end(), [](const auto &a, const auto &b) { return a.first.num < b.first.num; });
    std::map<int, std::vector<Item>> loans;
    for (const auto &[node, k] : elements) {
        const ElementKind &kind = kinds[k];
        const ElementAt carrier = kind.enclosing ? nodes.ElementOfToken(node.parent) : node;
        const int loan = LoanNumberOf(kind.enclosing ? *kind.enclosing : *kind.records, RecordValue(carrier, "НомПоПор"));
        Item item{.kind = k, .attrs = node.comm, .loan = loan};
        item.tranche = kind.tranche ? std::string(RecordValue(node, "НомПоПорТранш")) : std::string("0");
        item.trancheNumber = StrToInt(item.tranche);
        // A tranche 0 would stand on the loan's own level, its values given
        // to the borrower's row.
        if (kind.isTranche && item.trancheNumber == 0)
            throw EExternalException("в XML-file элемент Транш с НомПоПорТранш=\"" + item.tranche +
                                     "\": номер транша 0 — уровень самой ссуды");
        loans[loan].push_back(std::move(item));
    }
    return loans;
}

// A currency list becomes one element per currency: the element keeps the
// first, and each further one gets an element of the same kind that carries
// only the loan, the currency and the tranche, right behind it. An element
// keeps its place among those of its kind whether its КодВал is a list or
// not: text to XML gives every borrower the "-" rows' currencies, so a
// borrower of one currency comes back with a list, and a layer that moved
// with that would leave its restructurings and encumbrances on another
// borrower's row. A further currency the loan's numbered tranches of that
// kind already gave is not given again: text to XML hands each tranche
// the currencies of all the loan's tranches, which would come back once per
// tranche and grow on every trip. So it does with the loan's borrowers: of
// two elements of a kind outside the tranches, the later does not give again
// a further currency the earlier gave.
void SplitCurrencies(std::vector<Item> &items) {
    std::vector<Item> out;
    std::set<std::pair<std::size_t, std::string>> given;  // kind, currency
    std::set<std::pair<std::size_t, std::string>> givenBefore;  // the same, outside the tranches
    for (Item &item : items) {
        const std::string list = ReadXmlAttribute(item.attrs, "КодВал=");
        // An element's own currency counts as given too: text to XML gives
        // an element with none the further currencies as its own.
        const std::pair<std::size_t, std::string> own{item.kind, ExtractField(list, ',', 1)};
        if (item.trancheNumber != 0 && !own.second.empty()) given.insert(own);
        if (FieldCount(list, ",") < 2) {
            if (item.trancheNumber == 0 && !own.second.empty()) givenBefore.insert(own);
            out.push_back(std::move(item));
            continue;
        }
        const int count = FieldCount(list, ",");
        Item further{.kind = item.kind, .loan = item.loan, .tranche = item.tranche,
                     .trancheNumber = item.trancheNumber, .splitCurrency = true, .further = true};
        item.splitCurrency = true;
        item.currency = ExtractField(list, ',', 1);
        out.push_back(std::move(item));
        std::vector<std::pair<std::size_t, std::string>> gives;
        for (int j = 2; j <= count; ++j) {
            further.currency = ExtractField(list, ',', j);
            if (further.trancheNumber != 0 ? given.emplace(further.kind, further.currency).second
                                           : !givenBefore.contains({further.kind, further.currency})) {
                out.push_back(further);
                gives.emplace_back(further.kind, further.currency);
            }
        }
        if (further.trancheNumber == 0) {
            givenBefore.insert(gives.begin(), gives.end());
            if (!own.second.empty()) givenBefore.insert(own);
        }
    }
    items = std::move(out);
}

void WriteLoanRows(Context &ctx, const RowLayout &layout, std::size_t kinds, std::vector<Item> &items) {
    SplitCurrencies(items);
    // Per tranche, the n-th element of each kind goes to layer n.
    std::map<std::int64_t, std::vector<std::vector<const Item *>>> tranches;  // tranche, kind, n
    for (const Item &item : items) {
        auto &byKind = tranches[item.trancheNumber];
        byKind.resize(kinds);
        byKind[item.kind].push_back(&item);
    }
    const std::span<const LoanColumn *const> columns = layout.Columns();
    std::vector<std::string> lookups;
    for (const LoanColumn *c : columns) lookups.push_back(std::string(c->name) + "=");
    const int mark = layout.ColumnOf("ПризКредЛин");

    for (const auto &[tranche, byKind] : tranches) {
        std::size_t layers = 0;
        for (const auto &list : byKind) layers = std::max(layers, list.size());
        RowState state = RowState::None;
        for (std::size_t r = 0; r < layers; ++r) {
            // Each column takes the first value the layer's elements give it, in kind order.
            std::vector<std::string> row(columns.size());
            for (const auto &list : byKind) {
                if (r >= list.size()) continue;
                for (std::size_t k = 0; k < columns.size(); ++k)
                    if (row[k].empty()) row[k] = list[r]->Get(columns[k]->name, lookups[k]);
            }
            // A further layer that holds nothing beside its loan and tranche
            // writes no row: text to XML would read nothing from it.
            if (r > 0 && std::all_of(row.begin() + 2, row.end(), [](const std::string &x) { return x.empty(); }))
                continue;
            const int layer = static_cast<int>(r) + 1;
            const Kind kind = KindOf(tranche, row[mark - 1], layer, state);
            const bool ownMark = kind == kUnclassified && tranche == 0;
            const RowKind &applied = kind != kUnclassified ? kRowKinds[kind]
                                     : ownMark             ? kUnclassifiedLoanHead
                                                           : kRowKinds[kTrancheHead];
            if (!ownMark || IsContinuationOrTrancheMark(row[mark - 1])) row[mark - 1] = std::string(applied.mark);
            if (applied.clearsLoan) row[0].clear();
            if (applied.clearsTranche || tranche == 0) row[1].clear();
            if (applied.leaves != RowState::None) state = applied.leaves;
            for (std::size_t k = 0; k < columns.size(); ++k)
                if (columns[k]->date && !row[k].empty()) row[k] = IsoDateToDotted(row[k]);
            for (std::string_view t : applied.trailing) row.emplace_back(t);
            ctx.WorkList5.Add(ValueLine(row));
        }
    }
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &v = VariantOf(form);
    const std::string &root = ctx.CurrentRootElement;
    // A report is one with data or one without: its text would hold the
    // loans under the no-data mark, and the way back would write НетДанных
    // alone.
    const std::string data = root + "Данные" + std::string(form.number);
    if (!ctx.XmlNodes.ElementsWithPath(data).empty() && !ctx.XmlNodes.ElementsWithPath(root + "НетДанных").empty())
        throw EExternalException("в XML-file элементы Данные" + std::string(form.number) +
                                 " и НетДанных в одном отчете");
    // The root's report date decides the column set.
    ctx.ReportDate = IsoDateToDotted(ReadXmlAttribute(ReportRoot(ctx).comm, "ОтчДата="));
    const RowLayout layout(v.type, ReadSetAt(v.type, ReportDateOf(ctx, ctx.ReportDate)), v.prolongation);
    std::span<const ElementKind> kinds = ElementKinds();
    if (!ReadsEncumbrances(v.type, layout))
        while (!kinds.empty() && kinds.back().encumbrance) kinds = kinds.first(kinds.size() - 1);

    ctx.WorkList5.Clear();
    ctx.WorkList5.Add(BeginForm(v.loanSection));
    for (auto &[loan, items] : CollectLoans(ctx, kinds))
        WriteLoanRows(ctx, layout, kinds.size(), items);
    ctx.WorkList5.Add(EndForm(v.loanSection));
    ReadNoDataSection(ctx, root, v.ftx4Section);
}

// --- The variants' descriptors -----------------------------------------------

struct VersionRow {
    std::string_view name;
    std::string_view ns;
    Layout layout;
    DateWindow toXml;
    DateWindow toText;
};
constexpr DateWindow kAnyDate{.accepted = true};
constexpr VersionRow kVersionRows[] = {
    {"v0.1.4.5", "urn:cbr-ru:rep0409117:v0.1.4.5", Layout::Old, From(Dotted("01.01.2016")), From(Dotted("01.01.2016"))},
    {"v1.0.4.5", "urn:cbr-ru:rep0409117:v1.0.4.5", Layout::Old, From(Dotted("01.01.2016")), kAnyDate},
    {"v2.1.4.5", "urn:cbr-ru:rep0409117:v2.1.4.5", Layout::Old, From(Dotted("01.01.2016")), kAnyDate},
    {"v3.0.4.5", "urn:cbr-ru:rep0409117:v3.0.4.5", Layout::New, From(Dotted("02.04.2021")), kAnyDate},
    {"v4.0.4.5", "urn:cbr-ru:rep0409117:v4.0.4.5", Layout::New, From(Dotted("02.10.2022")), kAnyDate},
};

constexpr bool Lists(std::string_view list, std::string_view name) {
    for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1))
        if ((at == 0 || list[at - 1] == ' ') && (at + name.size() == list.size() || list[at + name.size()] == ' '))
            return true;
    return false;
}

using Versions = std::array<FormVersion, std::size(kVersionRows)>;

constexpr Versions VersionsOf(const Variant &v) {
    Versions out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const VersionRow &r = kVersionRows[i];
        out[i] = {r.ns, Lists(v.toXml, r.name) ? r.toXml : DateWindow{},
                  Lists(v.toText, r.name) ? r.toText : DateWindow{},
                  WriteData, ReadData, nullptr, &r.layout};
    }
    return out;
}

constexpr Versions kVersions[] = {VersionsOf(kVariants[0]), VersionsOf(kVariants[1]), VersionsOf(kVariants[2]),
                                  VersionsOf(kVariants[3]), VersionsOf(kVariants[4]), VersionsOf(kVariants[5])};
static_assert(std::size(kVersions) == std::size(kVariants));

}  // namespace

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
// What the variants after the regular one write as ВидОтчета and
// Периодичность and are recognised by, in the order of kVariants; the text
// report's contents record spells one kind with blanks.
struct VariantKind {
    std::string_view kind;
    std::string_view periodicity;
    std::string_view textKind;  // empty: `kind`
    // An older kind the variant is recognised by too, which the contents
    // record keeps as the XML gives it and text to XML writes back.
    std::string_view olderKind;
};
constexpr VariantKind kVariantKinds[] = {
    {"нерегулярный отчет по запросу", "нерегулярная", {}, "нерегулярный отчет"},
    {"регулярный отчет по банковской группе", "квартальная"},
    {"нерегулярный отчет о сделках, планируемых к совершению", "нерегулярная"},
    {"нерегулярный отчет о совершенных сделках", "нерегулярная"},
    {"нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам", "нерегулярная",
     "нерегулярный отчет по юр.лицам - некредитным организациям и физ.лицам"},
};
static_assert(std::size(kVariantKinds) + 1 == std::size(kVariants));

constexpr std::string_view LettersOf(const Variant &v) { return v.code.substr(1, 2); }

namespace kind_rules {
using report_kind::Case, report_kind::Rule, report_kind::Is, report_kind::IsNot, report_kind::OkudIs,
      report_kind::Kind, report_kind::Per, report_kind::KindPer, report_kind::When;
using enum report_kind::Subject;
// The regular report by the bank type, each other variant by its letters.
constexpr std::array<Case, 7> Cases() {
    std::array<Case, 7> cases{};
    std::size_t n = 0;
    for (const BankTypeRule &t : kRegularBankTypes)
        cases[n++] = When(Is(ReportLetters, LettersOf(kVariants[0])), Is(BankType, t.bankType),
                          KindPer(t.kind, t.periodicity));
    // A variant's older kind in the contents record is kept (below).
    for (std::size_t i = 0; i < std::size(kVariantKinds); ++i) {
        const VariantKind &k = kVariantKinds[i];
        const auto letters = Is(ReportLetters, LettersOf(kVariants[i + 1]));
        cases[n++] = k.olderKind.empty() ? When(letters, KindPer(k.kind, k.periodicity))
                                         : When(letters, IsNot(SodKind, k.olderKind), KindPer(k.kind, k.periodicity));
    }
    return cases;
}
// The contents record's own spelling of a kind goes to XML as XML spells it,
// whatever the ОКУД: XML to text tells the variant by that spelling alone.
// An older kind the contents record holds goes back as it came, with the
// variant's periodicity.
constexpr std::array<Case, 7> Respelled() {
    std::array<Case, 7> cases{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(kVariantKinds); ++i) {
        const VariantKind &k = kVariantKinds[i];
        if (!k.textKind.empty()) cases[n++] = When(Is(SodKind, k.textKind), Kind(k.kind));
        if (!k.olderKind.empty())
            cases[n++] = When(Is(ReportLetters, LettersOf(kVariants[i + 1])), Is(SodKind, k.olderKind), Per(k.periodicity));
    }
    return cases;
}
constexpr Rule kLate[] = {{.when = {OkudIs("0409117")}, .cases = Cases()}, {.cases = Respelled()}};
}  // namespace kind_rules

// The regular report by its kinds, then an older kind of the variant on
// request beside each variant's own.
constexpr std::array<XmlKindRule, 8> RecognizedKinds() {
    std::array<XmlKindRule, 8> kinds{};
    std::size_t n = 0;
    for (const BankTypeRule &t : kRegularBankTypes) kinds[n++] = {t.kind, {t.periodicity}, kVariants[0].key};
    for (std::size_t i = 0; i < std::size(kVariantKinds); ++i)
        if (!kVariantKinds[i].olderKind.empty())
            kinds[n++] = {kVariantKinds[i].olderKind, {kVariantKinds[i].periodicity}, kVariants[i + 1].key};
    for (std::size_t i = 0; i < std::size(kVariantKinds); ++i)
        kinds[n++] = {kVariantKinds[i].kind, {kVariantKinds[i].periodicity}, kVariants[i + 1].key};
    return kinds;
}
constexpr std::array<XmlKindRule, 8> kRecognizedKinds = RecognizedKinds();

// What the text report's contents record says by the header code's letters;
// a variant of an older kind too keeps the kind of the XML, one of the two
// it is recognised by.
constexpr std::size_t kTextKindCount = [] {
    std::size_t n = 0;
    for (const VariantKind &k : kVariantKinds) n += k.olderKind.empty();
    return n;
}();
constexpr std::array<LettersKind, kTextKindCount> TextKinds() {
    std::array<LettersKind, kTextKindCount> kinds{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(kVariantKinds); ++i) {
        const VariantKind &k = kVariantKinds[i];
        if (k.olderKind.empty())
            kinds[n++] = {LettersOf(kVariants[i + 1]), k.textKind.empty() ? k.kind : k.textKind, k.periodicity};
    }
    return kinds;
}
constexpr std::array<LettersKind, kTextKindCount> kTextKinds = TextKinds();

// `v` is one of kVariants; its versions stand at its place in kVersions.
constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "117",
        .codeLetters = LettersOf(v),
        .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409117", .codes = {v.code}, .accepted = kCodes},
        .identityCode = v.code,
        .versions = kVersions[static_cast<std::size_t>(&v - kVariants)],
        // The no-data section's texts open the explanation whatever the
        // report's mark; the no-data element reads it under the code letters.
        .noData = {.ftx4Section = v.ftx4Section, .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные117 Ид=\"1\">", .dataClose = "</Данные117>",
                  .reportKind = {.late = kind_rules::kLate}},
        .toText = {.refusal = v.refusal,
                   .namespaceFrom = NamespaceFrom::XmlnsWord,
                   .records = kLoanRecords,
                   .assembly = {.bankTypes = v.bankTypes, .kinds = kTextKinds}},
        .recognition = {.kinds = kRecognizedKinds},
    };
}

constinit const FormDescriptor kForm0409117 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409117XK = Describe(kVariants[1]);
constinit const FormDescriptor kForm0409117KR = Describe(kVariants[2]);
constinit const FormDescriptor kForm0409117NJ = Describe(kVariants[3]);
constinit const FormDescriptor kForm0409117OJ = Describe(kVariants[4]);
constinit const FormDescriptor kForm0409117BK = Describe(kVariants[5]);

}  // namespace quarnxml::form0409117
