/*
 * Turns a report's date, column type and XML layout into the column numbers of a loan row, and
 * holds the tables saying which XML element takes which values. A ColumnSet comes first, from
 * WrittenSetAt for text to XML or ReadSetAt for XML to text; a RowLayout is built from it and then
 * answers ColumnOf by attribute name. That name joins the tables: kColumns, the attribute lists
 * and the conditions in kElements must spell it identically, since an unmatched name resolves to
 * column 0. The tables are static constants, so spans and pointers into them stay valid for the
 * whole run.
 */
#include "forms/0409117/layout.h"

#include "core/codes.h"
#include "core/form.h"

namespace quarnxml::form0409117 {
namespace {

// Columns by set: before 01.02.2017, 01.02.2017 to 30.06.2017, from
// 01.07.2017 (old layout), before 02.10.2022, from 02.10.2022 (new layout).
// attribute                  date   prol.   type A                type C
constexpr LoanColumn kColumns[] = {
    {"НомПоПор",               false, false, {1, 1, 1, 1, 1},      {1, 1, 1, 1, 1}},
    {"НомПоПорТранш",          false, false, {2, 2, 2, 2, 2},      {2, 2, 2, 2, 2}},
    {"НаимЗаем",               false, false, {3, 3, 3, 3, 3},      {3, 3, 3, 3, 3}},
    {"ПризКредЛин",            false, false, {4, 4, 4, 4, 4},      {4, 4, 4, 4, 4}},
    {"Овердрафт",              false, false, {5, 5, 5, 5, 5},      {5, 5, 5, 5, 5}},
    {"КодЗаем",                false, false, {6, 6, 6, 6, 6},      {6, 6, 6, 6, 6}},
    {"ОГРН",                   false, false, {7, 7, 7, 7, 7},      {7, 7, 7, 7, 7}},
    {"КВД",                    false, false, {8, 8, 8, 8, 8},      {8, 8, 8, 8, 8}},
    {"ХарОтнош",               false, false, {9, 9, 9, 9, 9},      {9, 9, 9, 9, 9}},
    {"НомерСвязи",             false, false, {10, 10, 10, 10, 10}, {10, 10, 10, 10, 10}},
    {"НомСвязЗаем",            false, false, {11, 11, 11, 11, 11}, {11, 11, 11, 11, 11}},
    {"ПризРЕПО",               false, false, {12, 12, 12, 12, 12}, {0, 0, 0, 0, 0}},
    {"ВидСсуды",               false, false, {13, 13, 13, 13, 13}, {12, 12, 12, 12, 12}},
    {"ЦельКред",               false, false, {14, 14, 14, 14, 14}, {13, 13, 13, 13, 13}},
    {"БалСтоимСсуды",          false, false, {15, 15, 15, 15, 15}, {14, 14, 14, 14, 14}},
    {"КодВал",                 false, false, {16, 16, 16, 16, 16}, {15, 15, 15, 15, 15}},
    {"ПроцСтавка",             false, false, {17, 17, 17, 17, 17}, {16, 16, 16, 16, 16}},
    {"ПроцСтавкаПроср",        false, false, {18, 18, 18, 18, 18}, {0, 0, 0, 0, 0}},
    {"ДатаВыдСсуды",           true,  false, {19, 19, 19, 19, 19}, {17, 17, 17, 17, 17}},
    {"ДатаПогашД",             true,  false, {20, 20, 20, 20, 20}, {18, 18, 18, 18, 18}},
    {"ДатаПогашСтр",           false, false, {21, 21, 21, 21, 21}, {19, 19, 19, 19, 19}},
    {"ДатаМин",                true,  false, {22, 22, 22, 22, 22}, {20, 20, 20, 20, 20}},
    {"ДатаИзм",                true,  false, {23, 23, 23, 23, 23}, {21, 21, 21, 21, 21}},
    {"ОбъемПросрЗад",          false, false, {24, 24, 24, 24, 24}, {22, 22, 22, 22, 22}},
    {"ДлитПросрЗад",           false, false, {25, 25, 25, 25, 25}, {23, 23, 23, 23, 23}},
    {"НомРеструк",             false, false, {26, 26, 26, 26, 26}, {24, 24, 24, 24, 24}},
    {"ВидРеструк",             false, false, {27, 27, 27, 27, 27}, {25, 25, 25, 25, 25}},
    {"КолРеструк",             false, false, {28, 28, 28, 28, 28}, {26, 26, 26, 26, 26}},
    {"КатКач",                 false, false, {29, 29, 29, 29, 29}, {27, 27, 27, 27, 27}},
    {"УровеньКредит",          false, false, {0, 0, 0, 30, 30},    {0, 0, 0, 28, 28}},
    {"ВероятДефолта",          false, false, {0, 0, 0, 0, 31},     {0, 0, 0, 0, 29}},
    {"НомОбесп",               false, false, {30, 30, 30, 31, 32}, {28, 28, 28, 29, 30}},
    {"ОбеспСтоим",             false, false, {31, 31, 31, 32, 33}, {29, 29, 29, 30, 31}},
    {"КатОбесп",               false, false, {32, 32, 32, 33, 34}, {30, 30, 30, 31, 32}},
    {"ВидОбеспКО",             false, false, {33, 33, 33, 34, 35}, {31, 31, 31, 32, 33}},
    {"НаимЗалог",              false, false, {34, 34, 34, 35, 36}, {32, 32, 32, 33, 34}},
    {"РезервРасч",             false, false, {35, 35, 35, 36, 37}, {33, 33, 33, 34, 35}},
    {"РезервРасчОбесп",        false, false, {36, 36, 36, 37, 38}, {34, 34, 34, 35, 36}},
    {"РезервФакт",             false, false, {37, 37, 37, 38, 39}, {35, 35, 35, 36, 37}},
    {"НомПоПорОбрем",          false, false, {0, 0, 38, 39, 40},   {0, 0, 36, 37, 38}},
    {"КодОбрем",               false, false, {0, 38, 39, 40, 41},  {0, 0, 37, 38, 39}},
    {"НаимОбремЛица",          false, false, {0, 39, 40, 41, 42},  {0, 0, 38, 39, 40}},
    {"КодОбремЛица",           false, false, {0, 40, 41, 42, 43},  {0, 0, 39, 40, 41}},
    {"ОГРНОбремЛица",          false, false, {0, 41, 42, 43, 44},  {0, 0, 40, 41, 42}},
    {"ВидОбязат",              false, false, {0, 42, 43, 44, 45},  {0, 0, 41, 42, 43}},
    {"РасшИное",               false, false, {0, 43, 44, 45, 46},  {0, 0, 42, 43, 44}},
    {"СтоимОбрем",             false, false, {0, 44, 45, 46, 47},  {0, 0, 43, 44, 45}},
    {"СрокПогаш",              true,  false, {0, 45, 46, 47, 48},  {0, 0, 44, 45, 46}},
    {"ДатаПринРеш",            true,  true,  {},                   {0, 36, 45, 46, 47}},
    {"НомПоПорСсуды",          false, true,  {},                   {0, 37, 46, 47, 48}},
    {"ПризнПролонг",           false, true,  {},                   {0, 38, 47, 48, 49}},
    {"ОтчДатаПролонгСделки",   true,  true,  {},                   {0, 39, 48, 49, 50}},
    {"НомПоПорПролонгСделки",  false, true,  {},                   {0, 40, 49, 50, 51}},
};

// The column sets by report date, as dated lists: the last entry that
// applies is the report's set.
constexpr std::string_view kSetNames[kColumnSets] = {"old", "old 01.02.2017", "old 01.07.2017", "new",
                                                     "new 02.10.2022"};
// Ascending dates matter here because the last applying entry wins: 30.06.2017 still gets the
// second set, 01.07.2017 the third.
constexpr DatedCode kOldSets[] = {
    {kSetNames[0]},
    {kSetNames[1], DatedFrom::From, Dotted("01.02.2017")},
    {kSetNames[2], DatedFrom::From, Dotted("01.07.2017")},
};
// The second set adds ВероятДефолта and so moves what follows it: НомОбесп of type A is column 31
// on 01.10.2022 and 32 on 02.10.2022.
constexpr DatedCode kNewSets[] = {
    {kSetNames[3]},
    {kSetNames[4], DatedFrom::From, Dotted("02.10.2022")},
};
// XML to text writes the old layout; type C before 01.07.2017 in the set
// with the prolongation columns.
constexpr DatedCode kReadSetsC[] = {
    {kSetNames[1]},
    {kSetNames[2], DatedFrom::From, Dotted("01.07.2017")},
};

// Goes from date to set by way of the name: for 15.03.2017 in kOldSets the first two entries
// apply, the last of them is "old 01.02.2017", which stands at index 1 of kSetNames and so gives
// OldFeb2017.
ColumnSet LastSetAt(std::span<const DatedCode> list, const platform::Date &date) {
    // back() needs a non-empty result; each list opens with an undated entry for dates before its
    // first boundary.
    const std::string_view name = CodesAt(list, date).back();
    // The index is cast straight to the enum, so kSetNames must keep the order of ColumnSet.
    for (std::size_t s = 0; s < kColumnSets; ++s)
        if (kSetNames[s] == name) return static_cast<ColumnSet>(s);
    // Not reached with the lists above, which take their names from kSetNames itself.
    return ColumnSet::Old;
}

using R = ValueRule;

// One list serves both types and all sets, so it also names attributes that some sets lack: type C
// has no column for ПризРЕПО, and УровеньКредит has one from set New on. The order is that of the
// XML attributes, not of the row: Овердрафт stands second here but is column 5.
constexpr ElementAttribute kBorrower[] = {
    {"НомПоПор"},      {"Овердрафт"},       {"ПризКредЛин", R::CreditLine}, {"КодЗаем"},
    {"НаимЗаем"},      {"ОГРН"},            {"КВД"},                        {"ХарОтнош"},
    {"ПризРЕПО"},      {"ВидСсуды"},        {"ЦельКред"},                   {"БалСтоимСсуды"},
    {"КодВал", R::BorrowerCurrency},        {"ПроцСтавка"},                 {"ПроцСтавкаПроср"},
    {"ДатаВыдСсуды"},  {"ДатаПогашД"},      {"ДатаПогашСтр"},               {"ДатаМин"},
    {"ДатаИзм"},       {"ОбъемПросрЗад"},   {"ДлитПросрЗад"},               {"КатКач"},
    {"УровеньКредит"}, {"ВероятДефолта"},   {"РезервРасч"},                 {"РезервРасчОбесп"},
    {"РезервФакт"},    {"ДатаПринРеш"},     {"НомПоПорСсуды"},              {"ПризнПролонг"},
    {"ОтчДатаПролонгСделки"},               {"НомПоПорПролонгСделки"},
};
// The order of СтоимОбрем and СрокПогаш before РасшИное is the XML's.
constexpr ElementAttribute kEncumbrance[] = {
    {"НомПоПор"},  {"КодОбрем"},   {"НаимОбремЛица"}, {"КодОбремЛица"}, {"ОГРНОбремЛица"},
    {"ВидОбязат"}, {"СтоимОбрем"}, {"СрокПогаш"},     {"РасшИное"},
};
// Adds the encumbrance's own number to the fields of kEncumbrance. A row with КодОбрем "0" and no
// number is written with number "1".
constexpr ElementAttribute kNumberedEncumbrance[] = {
    {"НомПоПорОбрем", R::OneForCodeZero}, {"КодОбрем"},   {"НаимОбремЛица"}, {"КодОбремЛица"}, {"ОГРНОбремЛица"},
    {"ВидОбязат"},                        {"СтоимОбрем"}, {"СрокПогаш"},     {"РасшИное"},
};
// Carries the loan number and the tranche number together, the pair that kTrancheKey identifies a
// tranche by. Borrower details such as НаимЗаем are left to Заемщик.
constexpr ElementAttribute kTranche[] = {
    {"НомПоПор"},      {"НомПоПорТранш"},  {"БалСтоимСсуды"}, {"КодВал", R::TrancheCurrency},
    {"ПроцСтавка"},    {"ПроцСтавкаПроср"}, {"ДатаВыдСсуды"}, {"ДатаПогашД"},
    {"ДатаПогашСтр"},  {"ДатаМин"},        {"ДатаИзм"},       {"ОбъемПросрЗад"},
    {"ДлитПросрЗад"},  {"КатКач"},         {"УровеньКредит"}, {"ВероятДефолта"},
    {"РезервРасч"},    {"РезервРасчОбесп"}, {"РезервФакт"},
};
constexpr ElementAttribute kRelated[] = {{"НомПоПор"}, {"НомерСвязи"}, {"НомСвязЗаем"}};
// An empty tranche number becomes "0", the value kToTranche takes as no tranche, so the
// restructuring stands on the loan's own level.
constexpr ElementAttribute kRestructuring[] = {
    {"НомПоПор"}, {"НомПоПорТранш", R::ZeroIfEmpty}, {"НомРеструк"}, {"ВидРеструк"}, {"КолРеструк"},
};
// Unlike in kRestructuring, an empty tranche number depends on the row mark: a "_" row gives "1",
// which links the collateral to tranche 1 of its loan, and other rows give "0".
constexpr ElementAttribute kCollateral[] = {
    {"НомПоПор"}, {"НомПоПорТранш", R::OneOnContinuation}, {"НомОбесп"}, {"ОбеспСтоим"},
    {"КатОбесп"}, {"ВидОбеспКО"},                          {"НаимЗалог"},
};

// Shared by Заемщик and the unnumbered Обременение, so both are written for the same rows, those
// that name a borrower.
constexpr RowSelection kBorrowerRows{.byLoan = true, .anyOf = {"НаимЗаем"}};

// The two encumbrance entries exclude each other through НомПоПорОбрем. For type A, OldFeb2017 has
// КодОбрем in column 38 and no НомПоПорОбрем, so the first applies; from OldJul2017 on the number
// has a column and the second applies. Type C has neither column in OldFeb2017, so neither applies
// there.
constexpr LoanElement kElements[] = {
    {.container = "ЗаемСсуда", .name = "Заемщик", .closing = "/>", .attributes = kBorrower,
     .selection = kBorrowerRows, .trailingComma = true},
    // Between 01.02.2017 and 30.06.2017 (old layout, type A) one encumbrance per
    // borrower, later each in an Обременение of its loan.
    {.container = "Обременение", .name = "Обременение", .closing = "></Обременение>", .attributes = kEncumbrance,
     .selection = kBorrowerRows, .trailingComma = true, .needs = "КодОбрем", .unless = "НомПоПорОбрем"},
    {.container = "Обременение", .wrapper = "Обременение", .name = "НомерПоПорядкуОбременения",
     .closing = "></НомерПоПорядкуОбременения>", .attributes = kNumberedEncumbrance,
     .selection = {.byLoan = true, .anyOf = {"НаимЗаем", "КодОбрем"}}, .trailingComma = true,
     .needs = "НомПоПорОбрем"},
    {.container = "Транш", .name = "Транш", .closing = "/>", .attributes = kTranche,
     .selection = {.byLoan = true, .mark = "ТР"}},
    {.container = "СвязЗаем", .name = "СвязЗаем", .closing = "/>", .attributes = kRelated,
     .selection = {.allOf = {"НомерСвязи", "НомСвязЗаем"}}},
    {.container = "Реструктуризация", .name = "Реструктур", .closing = "/>", .attributes = kRestructuring,
     .selection = {.anyOf = {"НомРеструк", "ВидРеструк", "КолРеструк"}}},
    {.container = "Обеспечение", .name = "Обесп", .closing = "/>", .attributes = kCollateral,
     .selection = {.anyOf = {"НомОбесп"}}},
};

// Refers to kLoanRecords by position, so a record inserted or moved there must be followed here.
// The last kind has no loan number of its own and takes the loan from the surrounding Обременение,
// entry 5.
constexpr ElementKind kKinds[] = {
    {&kLoanRecords[0]},
    {&kLoanRecords[1], true},
    {&kLoanRecords[2]},
    {&kLoanRecords[3], true},
    {&kLoanRecords[4], true, true},
    {.records = &kLoanRecords[5], .encumbrance = true},
    {.records = &kLoanRecords[6], .encumbrance = true, .enclosing = &kLoanRecords[5]},
};

}  // namespace

std::span<const LoanColumn> LoanColumns() { return kColumns; }
std::span<const LoanElement> LoanElements() { return kElements; }
std::span<const ElementKind> ElementKinds() { return kKinds; }

// Keeps the table's order while dropping absent columns. For type C in NewOct2022 this gives 51
// columns with prolongation and 46 without.
RowLayout::RowLayout(ColumnType type, ColumnSet set, bool prolongation) {
    const auto s = static_cast<std::size_t>(set);
    for (const LoanColumn &c : kColumns) {
        const int column = (type == ColumnType::A ? c.typeA : c.typeC)[s];
        // The prolongation columns have the highest numbers, so leaving them out makes no gap and
        // column k stays at index k - 1. Type A has 0 for them, so the flag changes nothing there.
        if (column == 0 || (c.prolongation && !prolongation)) continue;
        columns_.push_back(&c);
        // Pushed in step with columns_, because ColumnOf reads both vectors with one index.
        numbers_.push_back(column);
    }
}

// Returns a number counted from 1, which leaves 0 free for "no such column"; subtract 1 before
// indexing Columns(). The same name can move between sets: НомОбесп of type A is 30 in Old and 31
// in New.
int RowLayout::ColumnOf(std::string_view name) const {
    for (std::size_t k = 0; k < columns_.size(); ++k)
        if (columns_[k]->name == name) return numbers_[k];
    return 0;
}

// The layout picks the list before the date is looked at, so New with a date in 2017 still gives
// ColumnSet::New. The column type plays no part, unlike in ReadSetAt.
ColumnSet WrittenSetAt(Layout layout, const platform::Date &reportDate) {
    return layout == Layout::Old ? LastSetAt(kOldSets, reportDate) : LastSetAt(kNewSets, reportDate);
}

// For type C on 15.01.2017 this gives OldFeb2017, where WrittenSetAt with the old layout gives
// Old. The two differ for type C just in the prolongation columns, 36 to 40; without them both
// have the same 35.
ColumnSet ReadSetAt(ColumnType type, const platform::Date &reportDate) {
    return type == ColumnType::A ? LastSetAt(kOldSets, reportDate) : LastSetAt(kReadSetsC, reportDate);
}

// The layout must be built for the same type. Type A answers true even for set Old, which has no
// КодОбрем column; type C answers true from OldJul2017 on.
bool ReadsEncumbrances(ColumnType type, const RowLayout &layout) {
    return type == ColumnType::A || layout.ColumnOf("КодОбрем") != 0;
}

}  // namespace quarnxml::form0409117
