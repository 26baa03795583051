// Sub-form 813 of form 800P from XML to text: the values its template
// sections read in each version and the sections themselves, for the 813
// variant's readers too (section 3 is ReadQuarterValues).
#pragma once

#include "forms/800P/reader_templates.h"
#include "forms/800P/section_reader.h"

namespace quarnxml::form800p {

// --- Section 1: the ratios -------------------------------------------------------

// The rows of Ф813_Р1 and then of Ф813_Р1_Н6, each a line under its code:
// the code, the template's ratio name, the values.
inline constexpr LineValue k813V20Values[] = {
    {"НомСтроки"},   {},               {"НомПояснения"}, {"ЗначГр4"},      {"КонтрЗначГр4"},
    {"ЗначГр5"},     {"ЗначГр5Макс"},  {"ЗначГр5Колич"}, {"ЗначГр5Длит"},  {"ЗначГр6"},
    {"ЗначГр6Макс"}, {"ЗначГр6Колич"}, {"ЗначГр6Длит"},
};
inline constexpr LineValue k813V30Values[] = {
    {"НомСтроки"},    {},               {"НомПояснения"}, {"ЗначГр4"},      {"ЗначГр4Макс"},  {"ЗначГр4Колич"},
    {"ЗначГр4Длит"},  {"ЗначГр5"},      {"ЗначГр5Макс"},  {"ЗначГр5Колич"}, {"ЗначГр5Длит"},  {"ЗначГр6"},
    {"ЗначГр6Макс"},  {"ЗначГр6Колич"}, {"ЗначГр6Длит"},  {"ЗначГр7"},      {"ЗначГр7Макс"},  {"ЗначГр7Колич"},
    {"ЗначГр7Длит"},  {"ЗначГр8"},      {"ЗначГр8Макс"},  {"ЗначГр8Колич"}, {"ЗначГр8Длит"},
};
inline constexpr NodeSource k813V20Sources[] = {{"Ф813_Р1Данные", k813V20Values}, {"Ф813_Р1_Н6Данные", k813V20Values}};
inline constexpr NodeSource k813V30Sources[] = {{"Ф813_Р1Данные", k813V30Values}, {"Ф813_Р1_Н6Данные", k813V30Values}};

// A row without a code takes the rows without one; no section without a row.
inline constexpr TemplateSection k813V20{.name = "F813",
                                         .sources = k813V20Sources,
                                         .rows = kF813V20,
                                         .nameValue = 2,
                                         .headings = false,
                                         .onlyWithRecords = true};
inline constexpr TemplateSection k813V30 = [] {
    TemplateSection s = k813V20;
    s.sources = k813V30Sources;
    s.rows = kF813V30;
    return s;
}();
inline constexpr TemplateSection k813V50 = [] {
    TemplateSection s = k813V30;
    s.rows = kF813V50;
    return s;
}();

// v1.0: the first Ф813_Р1_Н6 gives two lines, its maximum as row 8 and its
// minimum as row 8.1, ahead of the rows of Ф813_Р1; a row no line names
// gives none.
inline constexpr LineValue k813H6MaxV10Values[] = {
    {.fixed = "8"},        {.fixed = "Н6МАКС"}, {"ЗначГр4"}, {"КонтрЗначГр4"},       {},
    {.fixed = "Максимальное"}, {"ЗначГр5Макс"}, {},       {},       {.fixed = "Максимальное"},
    {"ЗначГр6Макс"},       {},                   {"НомПояснения"},
};
inline constexpr LineValue k813H6MinV10Values[] = {
    {.fixed = "8.1"}, {.fixed = "Н6МИН"}, {}, {}, {}, {.fixed = "Минимальное"}, {}, {"ЗначГр5Мин"}, {},
    {.fixed = "Минимальное"}, {}, {"ЗначГр6Мин"}, {},
};
inline constexpr LineValue k813V10Values[] = {
    {"НомСтроки"}, {}, {"ЗначГр4"}, {"КонтрЗначГр4"}, {"ЗначГр5"}, {}, {}, {}, {"ЗначГр6"}, {}, {}, {},
    {"НомПояснения"},
};
inline constexpr NodeSource k813V10Sources[] = {
    {.path = "Ф813_Р1_Н6Данные", .values = k813H6MaxV10Values, .firstOnly = true},
    {.path = "Ф813_Р1_Н6Данные", .values = k813H6MinV10Values, .firstOnly = true},
    {.path = "Ф813_Р1Данные", .values = k813V10Values},
};
inline constexpr TemplateSection k813V10{.name = "F813",
                                         .sources = k813V10Sources,
                                         .rows = kF813V10,
                                         .nameValue = 2,
                                         .missingLines = false,
                                         .onlyWithRecords = true};

// --- Section 2 ----------------------------------------------------------------------

// The row code stands last; the template marks the row whose empty value stays empty.
inline constexpr LineValue k813R2Values[] = {{"НомПояснения"}, Zeroed("ЗначГр4"), {"НомСтроки"}};
inline constexpr NodeSource k813R21Source[] = {{"Ф813_Р2.1Данные", k813R2Values}};
inline constexpr NodeSource k813R22Source[] = {{"Ф813_Р2.2Данные", k813R2Values}};
inline constexpr TemplateSection k813R21{.name = "F813_R2_1", .sources = k813R21Source, .rows = kF813R21, .key = 3};
inline constexpr TemplateSection k813R22{.name = "F813_R2_2", .sources = k813R22Source, .rows = kF813R22, .key = 3};

}  // namespace quarnxml::form800p
