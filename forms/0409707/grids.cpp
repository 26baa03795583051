// The rows of form 0409707's grids: code, group, kind, the text value its
// ОКАТО stands in (0: none), caption. One row a line, in code order.
#include "forms/0409707/grids.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quarnxml::form0409707 {
namespace {

using enum GridRowKind;

// Shared by the breakdown rows whose ОКАТО stands in value 2; those under the country caption have
// it in value 3.
constexpr std::string_view kBySubject = "в том числе по субъектам:";
constexpr std::string_view kByCountry = "в том числе по странам:";

// Clients and managed portfolios, residents and non-residents.
constexpr GridRow kResidentRows[] = {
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
constexpr std::array<GridRow, std::size(kResidentRows)> kAdviceRows = [] {
    // A std::array because a lambda can't return a built-in array; its size follows kResidentRows,
    // so a row added there appears here too.
    std::array<GridRow, std::size(kResidentRows)> rows{};
    std::copy(std::begin(kResidentRows), std::end(kResidentRows), rows.begin());
    // The index is the row code minus one: rows[4] is code 5 and rows[10] is code 11. A row
    // inserted ahead of them in kResidentRows would move these captions onto the wrong codes.
    rows[4].caption = "Клиентов-резидентов, являющихся квалифицированными инвесторами:";
    rows[10].caption = "Клиентов - нерезидентов, являющихся квалифицированными инвесторами:";
    return rows;
}();

// Depository clients.
constexpr GridRow kDepositoryRows[] = {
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
constexpr GridRow kClientRowsV4[] = {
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

constexpr std::string_view kClientMeasuresV2[] = {"КолКлиентВсего", "КолКлиентФЛ", "КолКлиентЮЛ"};
// The three counts of version 2.0 in the same order, then five amounts: 3 + 5 = 8.
constexpr std::string_view kClientMeasuresV3[] = {
    "КолКлиентВсего", "КолКлиентФЛ", "КолКлиентЮЛ", "ДенежСредстКл", "ЦБКлиентов",
    "ТребованияПоДенСр", "ТребованияПоЦБ", "ТребованияПоИнАктивам",
};
// One client count, then the same five amounts twice in the same order, first the "Полож" and then
// the "Отриц" names: 1 + 5 + 5 = 11. The split into persons and companies is made by the rows of
// kClientRowsV4 instead.
constexpr std::string_view kClientMeasuresV4[] = {
    "КолКлиент",          "ПоложДенежСредстКл", "ПоложЦБКлиентов",  "ПоложТребПоДенСр",
    "ПоложТребПоЦБ",      "ПоложТребПоИнАктивам", "ОтрицДенежСредстКл", "ОтрицЦБКлиентов",
    "ОтрицТребПоДенСр",   "ОтрицТребПоЦБ",       "ОтрицТребПоИнАктивам",
};
// Two triples of total, ФЛ and ЮЛ: client counts, then portfolio values. Only the counts have an
// underscore before ФЛ and ЮЛ; these are XML names, so the spelling must stay.
constexpr std::string_view kManagementMeasures[] = {
    "КолКлиентДогДУВсего", "КолКлиентДогДУ_ФЛ", "КолКлиентДогДУ_ЮЛ",
    "СтоимИнвПортфВсего",  "СтоимИнвПортфФЛ",   "СтоимИнвПортфЮЛ",
};
constexpr std::string_view kDepositoryMeasures[] = {
    "КолКлиентДогДепОбслВсего", "КолКлиентДогДепОбслФЛ", "КолКлиентДогДепОбслЮЛ"};
// Two triples again, clients and then recommendations, each with the total first.
constexpr std::string_view kAdviceMeasures[] = {
    "КолКлИнвестКонсВсего",  "КолКлИнвестКонсФЛ",  "КолКлИнвестКонсЮЛ",
    "КолИнвестРекомендВсего", "КолИнвестРекомендФЛ", "КолИнвестРекомендЮЛ",
};

}  // namespace

// section, container, row element, code attribute, fallback, measures, rows,
// the last value of the writer's emptiness test of a breakdown line.
const RowGrid kClientsV2{"F707N_1", "Раздел1", "КодСтр", "КодСтр", {}, kClientMeasuresV2, kResidentRows, 6};
// Differs from kClientsV2 in the measures and the last value alone: five more measures move the
// end of the emptiness test from 6 to 11.
const RowGrid kClientsV3{"F707N_1", "Раздел1", "КодСтр", "КодСтр", {}, kClientMeasuresV3, kResidentRows, 11};
// The last value is set by hand, not taken from the number of measures: it is 6 here with six
// measures and also 6 in kDepository with three.
const RowGrid kManagement{"F707N_2_1", "Раздел2.1", "КодСтр", "КодСтр", {}, kManagementMeasures, kResidentRows, 6};
// Read by versions 2.0, 3.0 and 4.0 and written by the first two, so a change here reaches all
// three. Its row elements have a name of their own, unlike those of the client grids.
const RowGrid kDepository{"F707N_3N", "Раздел3", "КодСтрР3", "КодСтрР3", {}, kDepositoryMeasures, kDepositoryRows, 6};
// The last value is 0 in the grids of version 4.0, which has no text to XML direction and so never
// runs the writer's test.
const RowGrid kClientsV4{"F707N_1", "Раздел1", "КодСтр", "КодСтр", {}, kClientMeasuresV4, kClientRowsV4, 0};
// The fallback is the code attribute of kAdvice's rows, while the row element keeps its own name.
// Rows and measures are those of kManagement.
const RowGrid kManagementV4{"F707N_2_1", "Раздел2.1", "КодСтрР2.1Р2", "КодСтрР2.1Р2", "КодСтрР2.1Р4",
                            kManagementMeasures, kResidentRows, 0};
// Has the row codes of kManagementV4 but a section, container and row element of its own, which
// keep the two grids apart.
const RowGrid kAdvice{"F707N_4", "Раздел4", "КодСтрР2.1Р4", "КодСтрР2.1Р4", {}, kAdviceMeasures, kAdviceRows, 0};

}  // namespace quarnxml::form0409707
