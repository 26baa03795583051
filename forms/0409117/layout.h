// The loan layout of form 0409117, read by both directions: which value of a
// row of the loan section carries which attribute of which XML element, for
// both column types, both XML layouts and each column set a report date
// selects.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/xml_records.h"
#include "platform/calendar.h"

namespace quarnxml::form0409117 {

// Type C is type A without ПризРЕПО and ПроцСтавкаПроср; key 1174's rows
// of type C also carry the prolongation columns.
enum class ColumnType : std::uint8_t { A, C };
// The XML layouts: the old one of v0.1.4.5 to v2.1.4.5, the new one of
// v3.0.4.5 and v4.0.4.5.
enum class Layout : std::uint8_t { Old, New };

// The column sets of a row, each of one layout and a span of report dates.
enum class ColumnSet : std::uint8_t {
    Old,         // before 01.02.2017
    OldFeb2017,  // 01.02.2017 to 30.06.2017
    OldJul2017,  // from 01.07.2017
    New,         // before 02.10.2022
    NewOct2022,  // from 02.10.2022
};
inline constexpr std::size_t kColumnSets = 5;

// One value of a loan row: the attribute that carries it and its column in
// each column set of each type, in the order of ColumnSet; 0 where the set
// has no such column.
struct LoanColumn {
    std::string_view name;
    bool date = false;          // DD.MM.YYYY in the row, YYYY-MM-DD in the XML
    bool prolongation = false;  // only in rows that carry the prolongation columns
    std::array<int, kColumnSets> typeA{};
    std::array<int, kColumnSets> typeC{};
};

// Every value a loan row can carry, in column order (the same order in
// every set).
std::span<const LoanColumn> LoanColumns();

// The columns of one column set, as both directions read them. Every set
// numbers its columns 1 to Count() in the order of LoanColumns().
class RowLayout {
public:
    RowLayout(ColumnType type, ColumnSet set, bool prolongation);

    // The column of the attribute; 0 when the set has none.
    int ColumnOf(std::string_view name) const;
    // The set's columns: column k at k - 1.
    std::span<const LoanColumn *const> Columns() const { return columns_; }
    int Count() const { return static_cast<int>(columns_.size()); }

private:
    std::vector<const LoanColumn *> columns_;
    std::vector<int> numbers_;  // the column of each of columns_
};

// The column set of a report of that layout and date, for text to XML.
ColumnSet WrittenSetAt(Layout layout, const platform::Date &reportDate);
// The column set XML to text writes for a report of that type and date:
// the old layout's, where type C before 01.07.2017 keeps the set that has
// the prolongation columns.
ColumnSet ReadSetAt(ColumnType type, const platform::Date &reportDate);

// --- The XML elements ---------------------------------------------------------

// What a value rule of an attribute does on its way into the XML.
enum class ValueRule : std::uint8_t {
    None,
    CreditLine,        // "КЛ" is "1", "ЗМ" is "0"
    BorrowerCurrency,  // joined by the loan's "-" rows' currencies, doubled commas cleaned up
    TrancheCurrency,   // joined by the non-empty currencies of the loan's "_" rows
    ZeroIfEmpty,
    OneOnContinuation,  // empty: "1" on a "_" row, "0" on any other
    OneForCodeZero,     // empty: "1" when the row's КодОбрем is "0"
};

struct ElementAttribute {
    std::string_view name;
    ValueRule rule = ValueRule::None;
};

// The rows an element is written for.
struct RowSelection {
    bool byLoan = false;  // the loans in order, each loan's rows in row order; else row order
    std::array<std::string_view, 3> anyOf{};  // one of these values is not empty
    std::array<std::string_view, 2> allOf{};  // all of these are not empty
    std::string_view mark;                    // ПризКредЛин (the row mark) is this
};

// One kind of loan element inside its container, written where the column
// set has the column `needs` and not the column `unless`.
struct LoanElement {
    std::string_view container;  // "ЗаемСсуда": its start and end tags around the elements
    std::string_view wrapper;    // an element around each one with the row's НомПоПор ("" none)
    std::string_view name;       // "Заемщик"
    std::string_view closing;    // after the attributes: "/>" or "></name>"
    std::span<const ElementAttribute> attributes;
    RowSelection selection;
    bool trailingComma = false;  // a value ending in "," loses that comma
    std::string_view needs;
    std::string_view unless;
};

// The elements in the order of the element tree.
std::span<const LoanElement> LoanElements();

// --- XML to text: the layers -----------------------------------------------

// The element kinds a layer takes, one element of each, in this order: the
// records of each kind, and whether the kind carries a tranche number
// (НомПоПорТранш; the others stand on the loan's own level). The
// encumbrance kinds come last.
struct ElementKind {
    const XmlRecordRule *records;
    bool tranche = false;
    // The tranche's own element: its number 0 would put it on its loan's
    // own level.
    bool isTranche = false;
    bool encumbrance = false;
    // The element carries no loan number: it belongs to the loan of the
    // element around it, a record of this kind.
    const XmlRecordRule *enclosing = nullptr;
};
std::span<const ElementKind> ElementKinds();

// The records of every kind, with their keys and links: a loan number, a
// whole one, on every element that carries one; a tranche of a loan once in
// the report, whatever container holds it; the tranche a restructuring or
// collateral names given (its "0": the loan's own level); the values text to
// XML chooses an element's row by.
inline constexpr std::string_view kLoanKey[] = {"НомПоПор"};
inline constexpr std::string_view kTrancheKey[] = {"НомПоПор", "НомПоПорТранш"};
inline constexpr XmlRecordRule kTranches{.parent = "Данные117Транш", .element = "Транш", .keys = kTrancheKey,
                                         .numbers = true, .repeatsAnywhere = true};
// What text to XML chooses a borrower, a related borrower and a collateral
// by on a row, which it therefore always writes with a value.
inline constexpr std::string_view kBorrowerName[] = {"НаимЗаем"};
inline constexpr std::string_view kRelation[] = {"НомерСвязи", "НомСвязЗаем"};
inline constexpr std::string_view kCollateralNumber[] = {"НомОбесп"};
inline constexpr XmlLink kToTranche[] = {
    {.attribute = "НомПоПорТранш", .target = &kTranches, .alongWith = kLoanKey, .none = "0"}};
inline constexpr XmlRecordRule kLoanRecords[] = {
    {.parent = "Данные117ЗаемСсуда", .element = "Заемщик", .keys = kLoanKey, .repeatsKept = true, .numbers = true,
     .required = kBorrowerName},
    {.parent = "Данные117Реструктуризация", .element = "Реструктур", .keys = kLoanKey, .repeatsKept = true,
     .links = kToTranche, .numbers = true},
    {.parent = "Данные117СвязЗаем", .element = "СвязЗаем", .keys = kLoanKey, .repeatsKept = true, .numbers = true,
     .required = kRelation},
    {.parent = "Данные117Обеспечение", .element = "Обесп", .keys = kLoanKey, .repeatsKept = true,
     .links = kToTranche, .numbers = true, .required = kCollateralNumber},
    kTranches,
    {.parent = "Данные117Обременение", .element = "Обременение", .keys = kLoanKey, .repeatsKept = true,
     .numbers = true},
    {.parent = "Данные117ОбременениеОбременение", .element = "НомерПоПорядкуОбременения"},
};
// Whether the layers take the encumbrance kinds: type A always, type C
// where its rows have the encumbrance columns.
bool ReadsEncumbrances(ColumnType type, const RowLayout &layout);

}  // namespace quarnxml::form0409117
