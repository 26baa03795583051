// The layout of form 0409115: its columns, row codes (one line each, in
// list order) and parts by generation. A code with no date is listed always;
// one dated for text to XML alone XML to text lists always.
#include "forms/0409115/layout.h"

#include "core/form.h"
#include "forms/shared/revised_rows.h"

namespace quarnxml::form0409115 {
namespace {

// Builds at compile time the four constant tables that the two conversion directions read, and
// hands them out through the accessors at the end. Data flows one way: column tables and code
// lists come first, the part tables point at them through spans, and a Generation wraps one part
// table with two naming flags. Later code lists are derived from earlier ones, so an edit to an
// early list also reaches each list built on it. The spans own nothing, so the arrays must stay at
// namespace scope, where they live as long as the program.
constexpr Dated kAfterJan2017{DatedFrom::After, Dotted("01.01.2017")};
// Kept apart from kAfterJan2017 although the day is the same: rows 10 and 10.1 of Раздел2 use
// After for text to XML and From for XML to text. Merging the two constants would change one
// direction for a report dated exactly 01.01.2017.
constexpr Dated kFromJan2017{DatedFrom::From, Dotted("01.01.2017")};
constexpr Dated kAfterApr2021{DatedFrom::After, Dotted("01.04.2021")};
constexpr Dated kAfterOct2022{DatedFrom::After, Dotted("01.10.2022")};
// Needs no date, so the date member keeps its default. Here it is only ever given as the first
// condition of a row code, the one for text to XML; the second stays Always, so XML to text still
// lists such a code.
constexpr Dated kNever{DatedFrom::Never};

// --- Columns: value k of a line, its attribute -------------------------------

// Раздел1: 18 values; the generations before v2.0.4.5 have the first 17.
constexpr Column kQuality[] = {
    {"СуммаТреб", 2},    {"КК1", 3},          {"КК2", 4},           {"КК3", 5},           {"КК4", 6},
    {"КК5", 7},          {"ПЗДо30Д", 8},      {"ПЗОт31До90Д", 9},   {"ПЗОт91До180Д", 10}, {"ПЗСвыше180Д", 11},
    {"РВПРасч", 12},     {"РВПРасчОбесп", 13}, {"РВПФактИтого", 14}, {"РВПФактКК2", 15},  {"РВПФактКК3", 16},
    {"РВПФактКК4", 17},  {"РВПФактКК5", 18},  {"КоррРез", 19},
};
// A view of the same array, not a copy. Cutting to 17 works because КоррРез, value 19, is the last
// entry: what remains is values 2 to 18, ending with РВПФактКК5. A column inserted before the end
// of kQuality would slip into the older generations too.
constexpr std::span<const Column> kQualityBefore2 = std::span(kQuality).first(17);
// Numbering starts at 2 because value 1 of a line is the row's code, which goes to the key
// attribute. The 22 entries therefore cover values 2 to 23.
constexpr Column kQualityByDefault[] = {
    {"СуммаТреб", 2},
    {"СуммаТребВерДефолт4", 3},
    {"СуммаТребВерДефолт4_25", 4},
    {"СуммаТребВерДефолт25_100", 5},
    {"СуммаТребВерДефолт100", 6},
    {"ПЗДо30Д", 7},
    {"ПЗОт31До90Д", 8},
    {"ПЗОт91До180Д", 9},
    {"ПЗСвыше180Д", 10},
    {"ВКТПРДВерДефолтВсего", 11},
    {"ВКТПРДВерДефолт4", 12},
    {"ВКТПРДВерДефолт4_25", 13},
    {"ВКТПРДВерДефолт25_100", 14},
    {"ВКТПРДВерДефолт100", 15},
    {"РВПРасч", 16},
    {"РВПРасчОбесп", 17},
    {"РВПФактИтого", 18},
    {"РВПФактВерДефолт4", 19},
    {"РВПФактВерДефолт4_25", 20},
    {"РВПФактВерДефолт25_100", 21},
    {"РВПФактВерДефолт100", 22},
    {"КоррРез", 23},
};
// Раздел2 and Раздел3; before v2.0.4.5 without КоррРез.
constexpr Column kPortfolio[] = {{"СуммаТреб", 2}, {"РВПСформ", 3}, {"КоррРез", 4}};
// Drops only the trailing КоррРез and leaves values 2 and 3, so it relies on КоррРез staying last
// in kPortfolio.
constexpr std::span<const Column> kPortfolioBefore2 = std::span(kPortfolio).first(2);
// Shared by Раздел4 of three part tables, kPartsV2, kPartsV03 and kPartsV02, so a change here
// reaches all of them.
constexpr Column kAssets[] = {{"СуммаАктив", 2}, {"РВПСформ", 3}};
constexpr Column kReference[] = {{"Значение", 2}};
// Page 4: column 4 is КодСтраны in a row whose ПризнакРздНрзд is not "0".
constexpr Column kPage4[] = {
    {"НомСтрокиСпр4", 1}, {"ПризнакРздНрзд", 2}, {"НаимОрг", 3},    {"ИНН", 4},     {"НомерЛиц", 5},
    {"КолЦБ", 6},         {"БалСтоимЦБ", 7},     {"ТекСтоимЦБ", 8}, {"РВП_Ф_П", 9}, {"РВП_Ф_У", 10},
    {"РВП_Ф_итого", 11},
};
// Differs from kPage4 only in the attribute names of values 9 and 10; the positions are the same.
// Both tables begin at value 1, unlike the other column tables, because a page 4 part has no code
// list and its number is written as a plain column.
constexpr Column kPage4Before2[] = {
    {"НомСтрокиСпр4", 1}, {"ПризнакРздНрзд", 2}, {"НаимОрг", 3},    {"ИНН", 4},         {"НомерЛиц", 5},
    {"КолЦБ", 6},         {"БалСтоимЦБ", 7},     {"ТекСтоимЦБ", 8}, {"РВП_Ф_283-П", 9}, {"РВП_Ф_2732-У", 10},
    {"РВП_Ф_итого", 11},
};
constexpr Column kCost[] = {{"СумТреб", 2}, {"РВПСформ", 3}, {"КоррРез", 4}, {"СпрСтоим", 5}};
// Cannot be a prefix of kCost as the other older layouts are: КоррРез stands in the middle there,
// so without it СпрСтоим moves from value 5 to value 4.
constexpr Column kCostBefore2[] = {{"СумТреб", 2}, {"РВПСформ", 3}, {"СпрСтоим", 4}};
// The financial assets up to 01.04.2021, and after it without РВПФактКК1.
constexpr Column kFinancialAssets14[] = {
    {"БалСтФинАктив", 2},   {"БалСтбезКоррИтог", 3}, {"БалСтбезКоррКК1", 4}, {"БалСтбезКоррКК2", 5},
    {"БалСтбезКоррКК3", 6}, {"БалСтбезКоррКК4", 7},  {"БалСтбезКоррКК5", 8}, {"РВПФактИтого", 9},
    {"РВПФактКК1", 10},     {"РВПФактКК2", 11},      {"РВПФактКК3", 12},     {"РВПФактКК4", 13},
    {"РВПФактКК5", 14},
};
// Leaving out РВПФактКК1 shifts what follows down by one: РВПФактКК2 is value 11 in the earlier
// table and value 10 here, and the last value is 13 instead of 14. Reading a line with the wrong
// table would put amounts under the neighbouring attribute, without an error from the table
// itself.
constexpr Column kFinancialAssets13[] = {
    {"БалСтФинАктив", 2},   {"БалСтбезКоррИтог", 3}, {"БалСтбезКоррКК1", 4}, {"БалСтбезКоррКК2", 5},
    {"БалСтбезКоррКК3", 6}, {"БалСтбезКоррКК4", 7},  {"БалСтбезКоррКК5", 8}, {"РВПФактИтого", 9},
    {"РВПФактКК2", 10},     {"РВПФактКК3", 11},      {"РВПФактКК4", 12},     {"РВПФактКК5", 13},
};

// --- Row codes ---------------------------------------------------------------
// The first generation that has a part lists its codes in full; each later
// one lists what it changes.

constexpr RowCode kSection1V01[] = {
    {"1"},
    {"1.1"},
    {"1.2"},
    {"1.3"},
    {"1.4"},
    {"1.5"},
    {"1.6"},
    {"1.7"},
    {"1.8"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"2.3"},
    {"2.4"},
    {"2.5"},
    {"2.6"},
    {"2.7"},
    {"2.8"},
    {"2.8.1"},
    {"3"},
    {"3.1"},
    {"3.2"},
    {"3.3"},
    {"3.4"},
    {"3.5"},
    {"3.6"},
    {"4"},
    {"4.1"},
    {"4.1.1"},
    {"4.1.1.1"},
    {"4.1.2"},
    {"4.1.2.1"},
};

// Each step works on the result of the one before, and the anchor codes must exist in it. The rows
// of 4.2 carry the same condition twice, first for text to XML and then for XML to text; a code
// given alone is listed always in both.
constexpr auto kSection1V03 = Revised(kSection1V01)
                                  .After("1.7", {{"1.7.1"}})
                                  .After("2.6", {{"2.6.1"}})
                                  .After("3.5", {{"3.5.1"}})
                                  .Append({{"4.1.3"},
                                           {"4.1.3.1"},
                                           {"4.2", kAfterJan2017, kAfterJan2017},
                                           {"4.2.1", kAfterJan2017, kAfterJan2017},
                                           {"4.2.2", kAfterJan2017, kAfterJan2017}})
                                  .rows;
// 32 rows, three single insertions and five appended make 40. The count catches a lost or doubled
// row, but not a wrong code or a wrong position.
static_assert(kSection1V03.size() == 40);

constexpr auto kSection1V2 = Revised(kSection1V03)
                                 .After("2.8.1", {{"2.9"}, {"2.9.1"}, {"2.10"}, {"2.11"}})
                                 .After("4.1.1.1", {{"4.1.1.2", kAfterApr2021, kAfterApr2021},
                                                    {"4.1.1.2.1", kAfterApr2021, kAfterApr2021}})
                                 .After("4.1.3.1", {{"4.1.4"},
                                                    {"4.1.4.1"},
                                                    {"4.1.5"},
                                                    {"4.1.5.1"},
                                                    {"4.1.6", kAfterApr2021, kAfterApr2021},
                                                    {"4.1.6.1", kAfterApr2021, kAfterApr2021},
                                                    {"4.1.7", kAfterOct2022, kAfterOct2022},
                                                    {"4.1.7.1", kAfterOct2022, kAfterOct2022}})
                                 .Replace<1>("4.2.2", {{"4.2.1.1", kAfterJan2017, kAfterJan2017}})
                                 .Append({{"4.3"}, {"4.3.1"}})
                                 .rows;
// 40 + 4 + 2 + 8 + 2 = 56; the replacement swaps one row for one and adds nothing.
static_assert(kSection1V2.size() == 56);

// The codes carry no dates because the whole part is limited by its own date in kPartsV2. Text to
// XML takes its rows from the lines, so this list sets the rows of XML to text.
constexpr RowCode kSection11[] = {
    {"1"},
    {"1.1"},
    {"1.2"},
    {"1.3"},
    {"1.3.1"},
    {"1.4"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"3"},
    {"3.1"},
    {"3.2"},
};

// Row 3 is dated for text to XML alone, so XML to text still lists it, in its place before 3.1.
constexpr RowCode kSection2V01[] = {
    {"1"},
    {"1.1"},
    {"1.2"},
    {"1.3"},
    {"1.4"},
    {"1.5"},
    {"2"},
    {"2.1"},
    {"2.1.1"},
    {"2.1.2"},
    {"2.1.3"},
    {"2.1.4"},
    {"2.1.5"},
    {"2.2"},
    {"2.2.1"},
    {"2.2.2"},
    {"2.2.3"},
    {"2.2.4"},
    {"2.2.5"},
    {"3", kNever},
    {"3.1"},
    {"3.2"},
    {"3.3"},
    {"3.4"},
    {"4"},
    {"4.1"},
    {"4.2"},
    {"4.3"},
    {"4.4"},
    {"4.5"},
    {"5"},
    {"5.1"},
    {"5.2"},
    {"5.3"},
    {"5.4"},
    {"5.5"},
    {"6"},
    {"6.1"},
};

// Replacing 3 by the same code without a date lifts the Never condition and keeps the position, so
// from here on both directions list the row.
constexpr auto kSection2V02 =
    Revised(kSection2V01).After("2.1.5", {{"2.1.6"}}).After("2.2.5", {{"2.2.6"}}).Replace<1>("3", {{"3"}}).rows;
static_assert(kSection2V02.size() == 40);

// Rows 10 and 10.1 are the only ones in these lists whose two directions carry different dated
// conditions: After for text to XML, From for XML to text.
constexpr auto kSection2V03 = Revised(kSection2V02)
                                  .Append({{"7"},
                                           {"7.1"},
                                           {"8"},
                                           {"8.1"},
                                           {"9"},
                                           {"9.1"},
                                           {"10", kAfterJan2017, kFromJan2017},
                                           {"10.1", kAfterJan2017, kFromJan2017}})
                                  .rows;
static_assert(kSection2V03.size() == 48);

// The new 2.3 and 2.4 groups go behind 2.2.6, a row that only exists since kSection2V02, so they
// stand before row 3 and keep the section in number order.
constexpr auto kSection2V2 = Revised(kSection2V03)
                                 .After("2.2.6", {{"2.3", kAfterApr2021, kAfterApr2021},
                                                  {"2.3.1", kAfterApr2021, kAfterApr2021},
                                                  {"2.3.2", kAfterApr2021, kAfterApr2021},
                                                  {"2.3.3", kAfterApr2021, kAfterApr2021},
                                                  {"2.3.4", kAfterApr2021, kAfterApr2021},
                                                  {"2.3.5", kAfterApr2021, kAfterApr2021},
                                                  {"2.3.6", kAfterApr2021, kAfterApr2021},
                                                  {"2.4", kAfterApr2021, kAfterApr2021},
                                                  {"2.4.1", kAfterApr2021, kAfterApr2021},
                                                  {"2.4.2", kAfterApr2021, kAfterApr2021},
                                                  {"2.4.3", kAfterApr2021, kAfterApr2021},
                                                  {"2.4.4", kAfterApr2021, kAfterApr2021},
                                                  {"2.4.5", kAfterApr2021, kAfterApr2021},
                                                  {"2.4.6", kAfterApr2021, kAfterApr2021}})
                                 .Append({{"11", kAfterApr2021, kAfterApr2021}, {"12", kAfterApr2021, kAfterApr2021}})
                                 .rows;
// 48 rows, 14 inserted and 2 appended make 64. For a report dated 01.04.2021 or earlier the 16 new
// rows are not listed, which leaves the 48 of the previous list.
static_assert(kSection2V2.size() == 64);

// Row 2 is the counterpart of the filler in kPartsV01: text to XML never lists it, and XML to text
// supplies it as an empty line behind 1.4.6, the code that precedes it here.
constexpr RowCode kSection3V01[] = {
    {"1"},
    {"1.1"},
    {"1.1.1"},
    {"1.1.1.1"},
    {"1.1.2"},
    {"1.1.3"},
    {"1.1.4"},
    {"1.1.5"},
    {"1.1.6"},
    {"1.2"},
    {"1.2.1"},
    {"1.2.1.1"},
    {"1.2.2"},
    {"1.2.3"},
    {"1.2.4"},
    {"1.2.5"},
    {"1.2.6"},
    {"1.2.7"},
    {"1.2.7.1"},
    {"1.2.7.1.1"},
    {"1.2.7.2"},
    {"1.2.7.3"},
    {"1.2.7.4"},
    {"1.2.7.5"},
    {"1.2.7.6"},
    {"1.3"},
    {"1.3.1"},
    {"1.3.1.1"},
    {"1.3.2"},
    {"1.3.3"},
    {"1.3.4"},
    {"1.3.5"},
    {"1.3.6"},
    {"1.4"},
    {"1.4.1"},
    {"1.4.1.1"},
    {"1.4.2"},
    {"1.4.3"},
    {"1.4.4"},
    {"1.4.5"},
    {"1.4.6"},
    {"2", kNever},
    {"2.1"},
    {"2.2"},
    {"2.3"},
    {"2.4"},
    {"3"},
    {"3.1"},
    {"3.2"},
    {"3.3"},
    {"3.4"},
    {"3.5"},
    {"4"},
    {"4.1"},
};

constexpr auto kSection3V02 = Revised(kSection3V01)
                                  .After("1.1.6", {{"1.1.7"}})
                                  .Drop<7>("1.2.7.1")
                                  .After("1.3.6", {{"1.3.7"}})
                                  .After("1.4.6", {{"1.4.7"}})
                                  .Drop<1>("2")
                                  .rows;
// 54 + 1 - 7 + 1 + 1 - 1 = 49.
static_assert(kSection3V02.size() == 49);

// Row 2, dropped in the previous list, returns without a date. It is placed by Before("2.1") since
// its old place can only be named by a neighbour that is still there.
constexpr auto kSection3V03 = Revised(kSection3V02)
                                  .After("1.3.7", {{"1.3.8"}})
                                  .After("1.4.7", {{"1.4.8"},
                                                   {"1.5"},
                                                   {"1.5.1"},
                                                   {"1.5.1.1"},
                                                   {"1.5.2"},
                                                   {"1.5.3"},
                                                   {"1.5.4"},
                                                   {"1.5.5"},
                                                   {"1.5.6"},
                                                   {"1.5.7"},
                                                   {"1.6"},
                                                   {"1.6.1"},
                                                   {"1.6.1.1"},
                                                   {"1.6.2"},
                                                   {"1.6.3"},
                                                   {"1.6.4"},
                                                   {"1.6.5"},
                                                   {"1.6.6"},
                                                   {"1.6.7"}})
                                  .Before("2.1", {{"2"}})
                                  .After("2.4", {{"2.5"}})
                                  .Append({{"5"}, {"5.1"}, {"6"}, {"6.1"}})
                                  .rows;
// 49 + 1 + 19 + 1 + 1 + 4 = 75.
static_assert(kSection3V03.size() == 75);

constexpr auto kSection3V2 = Revised(kSection3V03)
                                 .After("5.1", {{"5.2", kAfterApr2021, kAfterApr2021},
                                                {"5.2.1", kAfterApr2021, kAfterApr2021}})
                                 .rows;
static_assert(kSection3V2.size() == 77);

// Used by three generations without changes or dates; kPartsV01 has no Раздел4. A row meant for
// one generation only needs a derived list of its own.
constexpr RowCode kSection4[] = {
    {"1"},
    {"2"},
    {"3"},
    {"4"},
    {"5"},
    {"6"},
    {"7"},
};

// Row 3 and the rows from 4 to 5 are never listed by text to XML but are by XML to text, so the
// text form gets all 24 rows while the XML gets 16.
constexpr RowCode kReferenceV01[] = {
    {"1"},
    {"1.1"},
    {"1.2"},
    {"1.2.1"},
    {"1.3"},
    {"1.4"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"2.2.1"},
    {"2.3"},
    {"2.4"},
    {"3", kNever},
    {"3.1"},
    {"3.2"},
    {"3.3"},
    {"3.4"},
    {"4", kNever},
    {"4.1", kNever},
    {"4.2", kNever},
    {"4.3", kNever},
    {"4.4", kNever},
    {"4.5", kNever},
    {"5", kNever},
};

// Without removes scattered codes by name, Drop<7> the closing run 4, 4.1 to 4.5 and 5. Row 5 is
// not lost: the parts using this list and the next name SP5 as row5Section, and it comes from
// there. Listing it here as well would give it two sources.
constexpr auto kReferenceV02 = Revised(kReferenceV01).Without({"1.2.1", "2.2.1", "3"}).Drop<7>("4").rows;
// 24 - 3 - 7 = 14.
static_assert(kReferenceV02.size() == 14);

// Row 3 returns undated, so here both directions list it.
constexpr auto kReferenceV03 = Revised(kReferenceV02).Before("3.1", {{"3"}}).rows;
static_assert(kReferenceV03.size() == 15);

// Row 3 stays in the list but gets Never for text to XML: the XML has no such row, while XML to
// text still writes it before 3.1. Removing the row instead would take it out of the text as well.
constexpr auto kReferenceV2 = Revised(kReferenceV03)
                                  .Replace<1>("3", {{"3", kNever}})
                                  .Append({{"3.5", kAfterApr2021, kAfterApr2021},
                                           {"3.6", kAfterApr2021, kAfterApr2021},
                                           {"3.7", kAfterOct2022, kAfterOct2022},
                                           {"3.7.1", kAfterOct2022, kAfterOct2022},
                                           {"3.7.2", kAfterOct2022, kAfterOct2022},
                                           {"3.7.3", kAfterOct2022, kAfterOct2022},
                                           {"3.7.4", kAfterOct2022, kAfterOct2022},
                                           {"3.7.5", kAfterOct2022, kAfterOct2022},
                                           {"3.7.6", kAfterOct2022, kAfterOct2022}})
                                  .rows;
// 15 rows, one swapped for one, and nine appended make 24.
static_assert(kReferenceV2.size() == 24);

// Serves two differently named containers, СправочноСпрСтоим in kPartsV2 and СправочноСтр6 in
// kPartsV03, both on section suffix SP6.
constexpr RowCode kCostCodes[] = {
    {"1"},
    {"1.1"},
    {"1.2"},
};

constexpr RowCode kFinancialAssetCodes[] = {
    {"1"},
    {"1.1"},
    {"1.1.1"},
    {"1.2"},
    {"1.3"},
    {"2"},
    {"2.1"},
    {"2.1.1"},
    {"2.2"},
    {"2.2.1"},
    {"2.3"},
    {"2.4"},
    {"3"},
};
// --- Parts by generation -----------------------------------------------------

using enum Rows;

constexpr Part kPartsV2[] = {
    {.container = "Раздел1", .row = "КачествоАктивов", .key = "НомСтрокиР1", .suffix = "1", .rows = PerLine,
     .columns = kQuality, .codes = kSection1V2, .kindPrefix = true, .forcedEmpty = true},
    {.container = "Раздел1.1", .row = "КачествоАктивов", .key = "НомСтрокиР11", .suffix = "11", .rows = PerLine,
     .columns = kQualityByDefault, .codes = kSection11, .presence = Presence::WithValues,
     .after = Dotted("01.10.2022"), .kindPrefix = true},
    {.container = "Раздел2", .row = "ПортфелиСсудЮЛ", .key = "НомСтрокиР2", .suffix = "2", .rows = Listed,
     .columns = kPortfolio, .codes = kSection2V2},
    {.container = "Раздел3", .row = "ПортфелиСсудФЛ", .key = "НомСтрокиР3", .suffix = "3", .rows = Listed,
     .columns = kPortfolio, .codes = kSection3V2},
    {.container = "Раздел4", .row = "НомСтрокиР4", .key = "НомСтрокиР4", .suffix = "4", .rows = Listed,
     .columns = kAssets, .codes = kSection4},
    {.container = "Справочно", .row = "НомСтрокиСпр", .key = "НомСтрокиСпр", .suffix = "SP123", .rows = Listed,
     .columns = kReference, .codes = kReferenceV2},
    {.container = "СправочноСтр4", .row = "НомСтрокиСпр4", .key = "НомСтрокиСпр4", .suffix = "SP4", .rows = Page4,
     .columns = kPage4, .presence = Presence::WithLines},
    {.container = "СправочноСпрСтоим", .row = "НомСтрокиСпрСтоим", .key = "НомСтрокиСпрСтоим", .suffix = "SP6",
     .rows = Listed, .columns = kCost, .codes = kCostCodes, .presence = Presence::WithLines},
    {.container = "СправочноФинАктив", .row = "НомСтрокиФинАктив", .key = "НомСтрокиФинАктив", .suffix = "SP61",
     .rows = Assets, .columns = kFinancialAssets14, .codes = kFinancialAssetCodes, .layoutAfter = Dotted("01.04.2021"),
     .laterColumns = kFinancialAssets13},
};

// Has no Раздел1.1 and no СправочноФинАктив, and takes the shorter column tables wherever КоррРез
// is absent. Page 4 and the cost part are written only when their section has a line, whereas the
// other containers appear even without one.
constexpr Part kPartsV03[] = {
    {.container = "Раздел1", .row = "КачествоАктивов", .key = "НомСтрокиР1", .suffix = "1", .rows = PerLine,
     .columns = kQualityBefore2, .codes = kSection1V03, .kindPrefix = true},
    {.container = "Раздел2", .row = "ПортфелиСсудЮЛ", .key = "НомСтрокиР2", .suffix = "2", .rows = Listed,
     .columns = kPortfolioBefore2, .codes = kSection2V03},
    {.container = "Раздел3", .row = "ПортфелиСсудФЛ", .key = "НомСтрокиР3", .suffix = "3", .rows = Listed,
     .columns = kPortfolioBefore2, .codes = kSection3V03},
    {.container = "Раздел4", .row = "НомСтрокиР4", .key = "НомСтрокиР4", .suffix = "4", .rows = Listed,
     .columns = kAssets, .codes = kSection4},
    {.container = "Справочно", .row = "НомСтрокиСпр", .key = "НомСтрокиСпр", .suffix = "SP123", .rows = Listed,
     .columns = kReference, .codes = kReferenceV03, .row5Section = "SP5"},
    {.container = "СправочноСтр4", .row = "НомСтрокиСпр4", .key = "НомСтрокиСпр4", .suffix = "SP4", .rows = Page4,
     .columns = kPage4Before2, .presence = Presence::WithLines},
    {.container = "СправочноСтр6", .row = "НомСтрокиСпр6", .key = "НомСтрокиСпр6", .suffix = "SP6", .rows = Listed,
     .columns = kCostBefore2, .codes = kCostCodes, .presence = Presence::WithLines},
};

// Most parts name no row element or key, because the generation sets underscore and a row is
// called "_" and its code. Page 4 has no codes to build such names from, so it names its element
// itself. Раздел1 has no code list: this table serves text to XML only, where PerLine follows the
// lines of the section.
constexpr Part kPartsV02[] = {
    {.container = "Раздел1", .suffix = "1", .rows = PerLine, .columns = kQualityBefore2},
    {.container = "Раздел2", .suffix = "2", .rows = Listed, .columns = kPortfolioBefore2, .codes = kSection2V02},
    {.container = "Раздел3", .suffix = "3", .rows = Listed, .columns = kPortfolioBefore2, .codes = kSection3V02},
    {.container = "Раздел4", .suffix = "4", .rows = Listed, .columns = kAssets, .codes = kSection4},
    {.container = "Справочно", .suffix = "SP123", .rows = Listed, .columns = kReference, .codes = kReferenceV02,
     .row5Section = "SP5"},
    {.container = "СправочноСтр4", .row = "НомСтрокиСпр4", .key = "НомСтрокиСпр4", .suffix = "SP4", .rows = Page4,
     .columns = kPage4Before2, .presence = Presence::WithLines, .numberWithInnOnly = true},
};

// Справочно is read from "_4".
constexpr Part kPartsV01[] = {
    {.container = "Раздел1", .suffix = "1", .rows = PerLine, .columns = kQualityBefore2, .codes = kSection1V01},
    {.container = "Раздел2", .suffix = "2", .rows = Listed, .columns = kPortfolioBefore2, .codes = kSection2V01},
    {.container = "Раздел3", .suffix = "3", .rows = Listed, .columns = kPortfolioBefore2, .codes = kSection3V01,
     .fillerAfter = "1.4.6", .filler = "2"},
    {.container = "Справочно", .suffix = "4", .rows = Listed, .columns = kReference, .codes = kReferenceV01,
     .fillerAfter = "2.4", .filler = "3"},
};

// Both flags are positional and of the same type, so swapping them would compile: first
// underscore, then byFormCode. This generation and kV03 name their row elements and take the
// section prefix from the form code.
constexpr Generation kV2{kPartsV2, false, true};
constexpr Generation kV03{kPartsV03, false, true};
// The opposite pair of flags to kV2: elements are named by row code, and the sections have the
// fixed prefix, so suffix "SP4" means section "F115A_SP4".
constexpr Generation kV02{kPartsV02, true, false};
constexpr Generation kV01{kPartsV01, true, false};

}  // namespace

// The tables are local to this source file, so these functions are the only way to them from
// outside. They return references to constants fixed at compile time, which callers may keep for
// the whole run and use even while other globals are being initialized.
const Generation &GenerationV2() { return kV2; }
const Generation &GenerationV03() { return kV03; }
const Generation &GenerationV02() { return kV02; }
const Generation &GenerationV01() { return kV01; }

}  // namespace quarnxml::form0409115
