// The row grids of form 0409707, one per section and version: the rows of
// each (code, group, kind, the text value its ОКАТО stands in, 0: none, and
// caption), one row a line, in code order.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>

#include "forms/0409707/row_grid.h"

namespace quarnxml::form0409707 {
namespace grid_rows {

using enum GridRowKind;

inline constexpr std::string_view kBySubject = "в том числе по субъектам:";
inline constexpr std::string_view kByCountry = "в том числе по странам:";

// Clients and managed portfolios, residents and non-residents.
inline constexpr GridRow kResidentRows[] = {
    {1,  "1", Total,     0, "Клиентов - резидентов"},
    {2,  "1", Breakdown, 2, kBySubject},
    {3,  "1", Total,     0, "Активных клиентов - резидентов:"},
    {4,  "1", Breakdown, 2, kBySubject},
    {5,  "1", Total,     0, "Клиентов-резидентов, признанных квалифицированными инвесторами:"},
    {6,  "1", Breakdown, 2, kBySubject},
    {7,  "2", Total,     0, "Клиентов - нерезидентов:"},
    {8,  "2", Breakdown, 3, kByCountry},
    {9,  "2", Total,     0, "Активных клиентов - нерезидентов:"},
    {10, "2", Breakdown, 3, kByCountry},
    {11, "2", Total,     0, "Клиентов - нерезидентов, признанных квалифицированными инвесторами:"},
    {12, "2", Breakdown, 3, kByCountry},
};

// Investment advice: the same rows, qualified investors named otherwise.
inline constexpr std::array<GridRow, std::size(kResidentRows)> kAdviceRows = [] {
    std::array<GridRow, std::size(kResidentRows)> rows{};
    std::copy(std::begin(kResidentRows), std::end(kResidentRows), rows.begin());
    rows[4].caption = "Клиентов-резидентов, являющихся квалифицированными инвесторами:";
    rows[10].caption = "Клиентов - нерезидентов, являющихся квалифицированными инвесторами:";
    return rows;
}();

// Depository clients.
inline constexpr GridRow kDepositoryRows[] = {
    {1, "1", Total,     0, "Клиентов - резидентов"},
    {2, "1", Breakdown, 2, kBySubject},
    {3, "1", Total,     0, "Активных клиентов - резидентов:"},
    {4, "1", Breakdown, 2, kBySubject},
    {5, "2", Total,     0, "Клиентов - нерезидентов:"},
    {6, "2", Breakdown, 3, kByCountry},
    {7, "2", Total,     0, "Активных клиентов - нерезидентов:"},
    {8, "2", Breakdown, 3, kByCountry},
};

// Version 4.0 clients: one group.
inline constexpr GridRow kClientRowsV4[] = {
    {1,  "1", Total,     0, "Всего:"},
    {2,  "1", Total,     2, "Физические лица - резиденты:"},
    {3,  "1", Breakdown, 2, kBySubject},
    {4,  "1", Total,     2, "Физические лица - нерезиденты:"},
    {5,  "1", Breakdown, 3, kByCountry},
    {6,  "1", Total,     2, "Юридические лица - резиденты:"},
    {7,  "1", Breakdown, 2, kBySubject},
    {8,  "1", Total,     3, "Юридические лица - нерезиденты:"},
    {9,  "1", Breakdown, 3, kByCountry},
    {10, "1", Total,     3, "Клиенты, являющиеся квалифицированными инвесторами:"},
    {11, "1", Total,     0, "Активные клиенты:"},
    {12, "1", Total,     3, "Клиенты со стандартным уровнем риска:"},
    {13, "1", Total,     3, "Клиенты с повышенным уровнем риска:"},
    {14, "1", Total,     3, "Клиенты с особым уровнем риска:"},
    {15, "1", Total,     3, "Клиенты без установленного уровня риска:"},
};

inline constexpr std::string_view kClientMeasuresV2[] = {"КолКлиентВсего", "КолКлиентФЛ", "КолКлиентЮЛ"};
inline constexpr std::string_view kClientMeasuresV3[] = {
    "КолКлиентВсего", "КолКлиентФЛ", "КолКлиентЮЛ", "ДенежСредстКл", "ЦБКлиентов",
    "ТребованияПоДенСр", "ТребованияПоЦБ", "ТребованияПоИнАктивам",
};
inline constexpr std::string_view kClientMeasuresV4[] = {
    "КолКлиент",          "ПоложДенежСредстКл", "ПоложЦБКлиентов",  "ПоложТребПоДенСр",
    "ПоложТребПоЦБ",      "ПоложТребПоИнАктивам", "ОтрицДенежСредстКл", "ОтрицЦБКлиентов",
    "ОтрицТребПоДенСр",   "ОтрицТребПоЦБ",       "ОтрицТребПоИнАктивам",
};
inline constexpr std::string_view kManagementMeasures[] = {
    "КолКлиентДогДУВсего", "КолКлиентДогДУ_ФЛ", "КолКлиентДогДУ_ЮЛ",
    "СтоимИнвПортфВсего",  "СтоимИнвПортфФЛ",   "СтоимИнвПортфЮЛ",
};
inline constexpr std::string_view kDepositoryMeasures[] = {
    "КолКлиентДогДепОбслВсего", "КолКлиентДогДепОбслФЛ", "КолКлиентДогДепОбслЮЛ"};
inline constexpr std::string_view kAdviceMeasures[] = {
    "КолКлИнвестКонсВсего",  "КолКлИнвестКонсФЛ",  "КолКлИнвестКонсЮЛ",
    "КолИнвестРекомендВсего", "КолИнвестРекомендФЛ", "КолИнвестРекомендЮЛ",
};


// The row codes, under the name of the row element (of another version's
// rows where v4.0's managed portfolios leave their own out).
inline constexpr std::string_view kCode[] = {"КодСтр"}, kCodeR3[] = {"КодСтрР3"}, kCodeR2[] = {"КодСтрР2.1Р2"},
                           kCodeR4[] = {"КодСтрР2.1Р4"};

// The row elements of a grid: every element of a code is a line of the
// text, so two of one code are both kept.
constexpr XmlRecordRule Rows(std::string_view parent, std::string_view element, std::span<const std::string_view> code,
                             std::span<const std::string_view> otherNames = {}) {
    return {.parent = parent, .element = element, .keys = code, .repeatsKept = true, .keyNames = otherNames};
}

}  // namespace grid_rows

// Versions 2.0 and 3.0 ("F707N_1" differs in its measures), read by 4.0 too
// where 4.0 has the same section: section, container, row elements,
// measures, rows, the last value of the writer's emptiness test of a
// breakdown line.
inline constexpr RowGrid kClientsV2{"F707N_1", "Раздел1",
                                    grid_rows::Rows("Данные707Раздел1", "КодСтр", grid_rows::kCode),
                                    grid_rows::kClientMeasuresV2, grid_rows::kResidentRows, 6};
inline constexpr RowGrid kClientsV3{"F707N_1", "Раздел1",
                                    grid_rows::Rows("Данные707Раздел1", "КодСтр", grid_rows::kCode),
                                    grid_rows::kClientMeasuresV3, grid_rows::kResidentRows, 11};
inline constexpr RowGrid kManagement{"F707N_2_1", "Раздел2.1",
                                     grid_rows::Rows("Данные707Раздел2.1", "КодСтр", grid_rows::kCode),
                                     grid_rows::kManagementMeasures, grid_rows::kResidentRows, 6};
inline constexpr RowGrid kDepository{"F707N_3N", "Раздел3",
                                     grid_rows::Rows("Данные707Раздел3", "КодСтрР3", grid_rows::kCodeR3),
                                     grid_rows::kDepositoryMeasures, grid_rows::kDepositoryRows, 6};
// Version 4.0, XML to text only.
inline constexpr RowGrid kClientsV4{"F707N_1", "Раздел1",
                                    grid_rows::Rows("Данные707Раздел1", "КодСтр", grid_rows::kCode),
                                    grid_rows::kClientMeasuresV4, grid_rows::kClientRowsV4, 0};
inline constexpr RowGrid kManagementV4{
    "F707N_2_1", "Раздел2.1",
    grid_rows::Rows("Данные707Раздел2.1", "КодСтрР2.1Р2", grid_rows::kCodeR2, grid_rows::kCodeR4),
    grid_rows::kManagementMeasures, grid_rows::kResidentRows, 0};
inline constexpr RowGrid kAdvice{"F707N_4", "Раздел4",
                                 grid_rows::Rows("Данные707Раздел4", "КодСтрР2.1Р4", grid_rows::kCodeR4),
                                 grid_rows::kAdviceMeasures, grid_rows::kAdviceRows, 0};

}  // namespace quarnxml::form0409707
