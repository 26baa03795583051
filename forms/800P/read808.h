// Sub-form 808 of form 800P from XML to text: the values its template
// sections read in each version, the sections themselves and the steps of
// their own (the risk-weighted rows of section 2.1.2, section 5, the site
// list), for the 808 variant's readers too.
#pragma once

#include <string_view>

#include "forms/800P/reader_templates.h"
#include "forms/800P/section_reader.h"

namespace quarnxml::form800p {

// The row code of the table's own line.
inline constexpr std::string_view k808TableRow[] = {"999"};

// --- Section 1 -------------------------------------------------------------------

inline constexpr LineValue k808R1Values[] = {
    {"НомПояснения"}, {"ЗначГр4"}, {"НеприменимостьГр4"}, {"ЗначГр5"}, {"НеприменимостьГр5"},
    {"СсылкаСтатьи"}, {"НеприменимостьГр6"}, {}, {}, {"НомСтроки"},
};
inline constexpr LineValue k808R1TableValues[] = {
    {}, {}, {}, {}, {}, {}, {}, {"НомерТабл"}, {"МестоРаскр"}, {.fixed = "999"},
};
inline constexpr NodeSource k808R1Source[] = {{"Ф808_Р1Данные", k808R1Values}};
inline constexpr NodeSource k808R1Table{"Ф808_Р1", k808R1TableValues};
inline constexpr TemplateSection k808R1V20{.name = "F808_R1",
                                           .sources = k808R1Source,
                                           .rows = kF808R1V20,
                                           .key = 10,
                                           .noMissingLine = k808TableRow,
                                           .tableLine = &k808R1Table};
inline constexpr TemplateSection k808R1V30 = [] {
    TemplateSection s = k808R1V20;
    s.rows = kF808R1V30;
    return s;
}();

// v1.0: eleven values, the explanation number of the table in the last row.
inline constexpr LineValue k808R1V10Values[] = {
    {"НомПояснения"},      {},           {"ЗначГр4"}, {"НеприменимостьГр4"}, {"ЗначГр5"},
    {"НеприменимостьГр5"}, {"ЗначГр6"}, {"НеприменимостьГр6"}, {"ЗначГр7"}, {"НеприменимостьГр7"},
    {"НомСтроки"},
};
inline constexpr LineValue k808R1V10TableValues[] = {
    {"НомерПоясн"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {.fixed = "999"},
};
inline constexpr NodeSource k808R1V10Source[] = {{"Ф808_Р1Данные", k808R1V10Values}};
inline constexpr NodeSource k808R1V10Table{"Ф808_Р1", k808R1V10TableValues};
inline constexpr TemplateSection k808R1V10{.name = "F808_R1",
                                           .sources = k808R1V10Source,
                                           .rows = kF808R1V10,
                                           .key = 11,
                                           .noMissingLine = k808TableRow,
                                           .tableLine = &k808R1V10Table};

inline constexpr LineValue k808R11Values[] = {{"НомСтроки"}, {"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"}};
inline constexpr NodeSource k808R11Source[] = {{"Ф808_Р1_ББЛДанные", k808R11Values}};
inline constexpr TemplateSection k808R11{.name = "F808_R1_1", .sources = k808R11Source, .rows = kF808R11};

// --- Section 2 -------------------------------------------------------------------

inline constexpr LineValue k808R21Values[] = {
    {"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"}, {"ЗначГр6"}, {"ЗначГр7"}, {"ЗначГр8"}, {"ЗначГр9"}, {"НомСтроки"},
};
inline constexpr LineValue k808R21V10Values[] = {
    {"НомПояснения"}, Zeroed("ЗначГр4"), Zeroed("ЗначГр5"), Zeroed("ЗначГр6"),
    Zeroed("ЗначГр7"),  Zeroed("ЗначГр8"), Zeroed("ЗначГр9"), {"НомСтроки"},
};
inline constexpr NodeSource k808R21Source[] = {{"Ф808_Р2.1Данные", k808R21Values}};
inline constexpr NodeSource k808R21V10Source[] = {{"Ф808_Р2.1Данные", k808R21V10Values}};
inline constexpr NodeSource k808R2111V10Source[] = {{"Ф808_Р2.2Данные", k808R21V10Values}};

inline constexpr TemplateSection k808R211V20{
    .name = "F808_R2_1_1", .sources = k808R21Source, .rows = kF808R211V20, .key = 8};
inline constexpr TemplateSection k808R211V30 = [] {
    TemplateSection s = k808R211V20;
    s.rows = kF808R211V30;
    return s;
}();
// v5.0 reads one list of rows as two sections.
inline constexpr TemplateSection k808R211V50 = [] {
    TemplateSection s = k808R211V20;
    s.rows = std::span<const TemplateRow>(kF808R21V50).first(13);
    return s;
}();
inline constexpr TemplateSection k808R213V50 = [] {
    TemplateSection s = Named(k808R211V20, "F808_R2_1_3");
    s.rows = std::span<const TemplateRow>(kF808R21V50).subspan(13);
    return s;
}();
inline constexpr TemplateSection k808R211V10{
    .name = "F808_R2_1_1", .sources = k808R21V10Source, .rows = kF808R211V10, .key = 8};
inline constexpr TemplateSection k808R213V10{
    .name = "F808_R2_1_3", .sources = k808R21V10Source, .rows = kF808R213V10, .key = 8};
inline constexpr TemplateSection k808R2111V10{
    .name = "F808_R2_1_1_1", .sources = k808R2111V10Source, .rows = kF808R2111V10, .key = 8};

inline constexpr LineValue k808R22Values[] = {{"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"}, {"НомСтроки"}};
inline constexpr LineValue k808R22V10Values[] = {{"НомПояснения"}, Zeroed("ЗначГр4"), Zeroed("ЗначГр5"), {"НомСтроки"}};
inline constexpr NodeSource k808R22Source[] = {{"Ф808_Р2.2Данные", k808R22Values}};
inline constexpr NodeSource k808R23Source[] = {{"Ф808_Р2.3Данные", k808R22Values}};
// v1.0 numbers the tables of section 2 one higher.
inline constexpr NodeSource k808R22V10Source[] = {{"Ф808_Р2.3Данные", k808R22V10Values}};
inline constexpr NodeSource k808R23V10Source[] = {{"Ф808_Р2.4Данные", k808R22V10Values}};
inline constexpr TemplateSection k808R22{.name = "F808_R2_2", .sources = k808R22Source, .rows = kF808R22, .key = 4};
inline constexpr TemplateSection k808R23{.name = "F808_R2_3", .sources = k808R23Source, .rows = kF808R23, .key = 4};
inline constexpr TemplateSection k808R22V10{
    .name = "F808_R2_2", .sources = k808R22V10Source, .rows = kF808R22, .key = 4};
inline constexpr TemplateSection k808R23V10{
    .name = "F808_R2_3", .sources = k808R23V10Source, .rows = kF808R23V10, .key = 4};

// --- Sections 3 and 4, reference rows ----------------------------------------------

inline constexpr LineValue k808R3Values[] = {
    {"НомПояснения"}, Zeroed("ЗначГр4"), {"ЗначГр5"}, Zeroed("ЗначГр6"), {"НомСтроки"}};
inline constexpr LineValue k808R32Values[] = {
    Zeroed("ЗначГр3"), Zeroed("РезервМинПроц"),   Zeroed("ЗначГр5"), Zeroed("РезервУОпроц"),
    Zeroed("ЗначГр7"), Zeroed("ИзменРезервПроц"), Zeroed("ЗначГр9"), {"НомСтроки"},
};
// From v2.0 a row's own empty values stay empty; a missing row is zeros.
inline constexpr LineValue k808R33Values[] = {
    {"ЗначГр3", ZeroFill::WhenMissing}, {"ЗначГр4", ZeroFill::WhenMissing}, {"ЗначГр5", ZeroFill::WhenMissing},
    {"ЗначГр6", ZeroFill::WhenMissing}, {"ЗначГр7", ZeroFill::WhenMissing}, {"НомСтроки"},
};
inline constexpr LineValue k808R33V10Values[] = {
    Zeroed("ЗначГр3"), Zeroed("ЗначГр4"), Zeroed("ЗначГр5"), Zeroed("ЗначГр6"), Zeroed("ЗначГр7"), {"НомСтроки"}};
inline constexpr LineValue k808R34Values[] = {{"НомСтроки"}, {"ЗначГр3"}, {"ЗначГр4"}, {"ЗначГр5"}, {"ЗначГр6"}};
inline constexpr LineValue k808R4Values[] = {
    {"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"}, {"ЗначГр6"}, {"ЗначГр7"}, {"НомСтроки"}};
inline constexpr LineValue k808R4V10Values[] = {
    {"НомПояснения"}, Zeroed("ЗначГр4"), Zeroed("ЗначГр5"), Zeroed("ЗначГр6"), Zeroed("ЗначГр7"), {"НомСтроки"}};
inline constexpr LineValue k808SPValues[] = {Zeroed("ЗначГр4"), {"НомСтроки"}, {"НомПояснения"}};

inline constexpr NodeSource k808R3Source[] = {{"Ф808_Р3.1Данные", k808R3Values}};
inline constexpr NodeSource k808R32Source[] = {{"Ф808_Р3.2Данные", k808R32Values}};
inline constexpr NodeSource k808R33Source[] = {{"Ф808_Р3.3Данные", k808R33Values}};
inline constexpr NodeSource k808R33V10Source[] = {{"Ф808_Р3.3Данные", k808R33V10Values}};
inline constexpr NodeSource k808R34Source[] = {{"Ф808_Р3.4Данные", k808R34Values}};
inline constexpr NodeSource k808R4Source[] = {{"Ф808_Р4Данные", k808R4Values}};
inline constexpr NodeSource k808R4V10Source[] = {{"Ф808_Р4Данные", k808R4V10Values}};
inline constexpr NodeSource k808SPSource[] = {{"Ф808_СправочноДанные", k808SPValues}};

inline constexpr TemplateSection k808R3{.name = "F808_R3", .sources = k808R3Source, .rows = kF808R3, .key = 5};
inline constexpr TemplateSection k808R32{.name = "F808_R3_2", .sources = k808R32Source, .rows = kF808R32, .key = 8};
inline constexpr TemplateSection k808R33{.name = "F808_R3_3", .sources = k808R33Source, .rows = kF808R33, .key = 6};
inline constexpr TemplateSection k808R33V10{
    .name = "F808_R3_3", .sources = k808R33V10Source, .rows = kF808R33, .key = 6};
inline constexpr TemplateSection k808R34{.name = "F808_R3_4", .sources = k808R34Source, .rows = kF808R34};
inline constexpr TemplateSection k808R4{.name = "F808_R4", .sources = k808R4Source, .rows = kF808R4, .key = 6};
inline constexpr TemplateSection k808R4V10{.name = "F808_R4", .sources = k808R4V10Source, .rows = kF808R4, .key = 6};
inline constexpr TemplateSection k808SP{.name = "F808SP", .sources = k808SPSource, .rows = kF808SP, .key = 2};

// --- Steps of their own ----------------------------------------------------------

// Section 2.1.2 of v5.0: each row of Ф808_Р2.1 that one of the ordered risk
// rules takes, with the rule's category text and codes; none without one.
void Read808RiskRows(Reader &r);
// The same under a variant's section name.
void ReadRiskRows(Reader &r, std::string_view section);
// Section 2.1.2 of v1.0: each row of Ф808_Р2.1 numbered 1.4 or below it,
// with its markers; the name of row 1.4 is the fixed text its writer leaves out.
void Read808RiskRowsV10(Reader &r);
// The same under a variant's section name.
void ReadRiskRowsByNumber(Reader &r, std::string_view section);

// Where a characteristic of section 5 goes.
enum class Section5Placement : std::uint8_t {
    // НомСтроки, an integer, by the marked layout's label table: rows 1 to 39
    // (values 3 to 41); characteristic 3 split after its third character.
    Marked,
    // НомСтроки looked up (LookupPair) in the column layout's
    // label table: rows 3 to 44 (values 3 to 44); "3" and "3а" split after a
    // number of three characters.
    Columns,
};
// Which cell of its row a sub-row fills.
enum class SubRowCell : std::uint8_t {
    Ordinal,      // ValueOrdinal of НомПодстроки within the column
    AfterPoint,   // the integer after the point of НомПодстроки (all of it without one), 1 to 50
};
struct Section5Layout {
    std::string_view section;
    Section5Placement placement;
    SubRowCell subRowCell;
    std::string_view subRowRate;  // the rate attribute of a sub-row under row 18
};
inline constexpr Section5Layout kSection5V10{"F808_R5", Section5Placement::Marked, SubRowCell::AfterPoint,
                                             "ИндексСтавки"};
inline constexpr Section5Layout kSection5V20{"F808_R5", Section5Placement::Marked, SubRowCell::Ordinal,
                                             "ИндексСтавки"};
inline constexpr Section5Layout kSection5V30{"F808_R5", Section5Placement::Columns, SubRowCell::Ordinal,
                                             "ИндексСтавки18"};

// Section 5 turned round: per column of Ф808_Р5 (a run of Описание records
// of one НомГрафы) a line "S" of its characteristics and a line "P" per
// sub-row cell.
void ReadSection5(Reader &r, const Section5Layout &layout);

// The site list: a line per Данные of Ф808_Р5_Сайт, its number and address;
// no section without one.
void ReadSiteList(Reader &r, std::string_view section);

// Section 5 of v1.0 and the site list ("F808_PR5"), which v1.0 writes
// apart from its other 808 sections.
void Read808Section5V10(Reader &r);
void Read808Sites(Reader &r);

// The 808 steps of each version, in output order (v1.0 writes section 5 and
// the site list elsewhere in its order).
extern const ReaderSteps k808ReadV10;
extern const ReaderSteps k808ReadV20;
extern const ReaderSteps k808ReadV30;
extern const ReaderSteps k808ReadV50;

}  // namespace quarnxml::form800p
