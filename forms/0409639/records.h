// Form 0409639, XML to text: the elements each metadata version reads as
// records, with the attributes that key them and the links they carry. The
// driver checks them before the body runs; the body takes them by their
// whole path, so that an element of a name the form does not read is
// passed over with all it holds.
#pragma once

#include <string_view>

#include "core/xml_records.h"
#include "forms/0409639/layout.h"

namespace quarnxml::form0409639 {

namespace keys {
inline constexpr std::string_view kSection1[] = {"НомерСтрРаздел1"};
inline constexpr std::string_view kPresence[] = {"ОтсНал"};
inline constexpr std::string_view kDocument[] = {"ПорНомДок"};
inline constexpr std::string_view kSection2[] = {"НомерСтрРаздел2"};
inline constexpr std::string_view kPlan[] = {"НомерСтрРаздел31"};
inline constexpr std::string_view kTotals[] = {"НомерСтрРаздел32"};
inline constexpr std::string_view kBranchRows[] = {"НомерСтрРаздел33"};
inline constexpr std::string_view kBranch[] = {"РегНомФил"};
inline constexpr std::string_view kSection3Comment[] = {"КодКомм3"};
inline constexpr std::string_view kTransfer[] = {"ПорНом"};
inline constexpr std::string_view kReport[] = {"ПорНомОтчета"};
inline constexpr std::string_view kGeneral[] = {"КодКомм4"};
inline constexpr std::string_view kRows41[] = {"НомерСтрРаздел41"};
inline constexpr std::string_view kRowName[] = {"НаимСтр"};
inline constexpr std::string_view kRows43[] = {"НомерСтрРаздел43"};
inline constexpr std::string_view kNamedRows43[] = {"НомерСтрРаздел43", "НаимСтр"};
inline constexpr std::string_view kRows51[] = {"НомерСтрРаздел51"};
inline constexpr std::string_view kComments4[] = {"НомерСтрРаздел4"};
inline constexpr std::string_view kComments5[] = {"НомерСтрРаздел5"};
}  // namespace keys

// The value elements of a record, one each.
namespace values {
inline constexpr std::string_view kCommentText[] = {"ТекстКомм"};
inline constexpr std::string_view kSection3Text[] = {"ТекстКоммРаздел3"};
inline constexpr std::string_view kSection4Text[] = {"ТекстКоммРаздел4"};
inline constexpr std::string_view kSection5Text[] = {"ТекстКоммРаздел5"};
}  // namespace values

namespace rule {

// --- Every version -------------------------------------------------------------

// Row numbers are values of the text's lines, which may be empty: the empty
// number is a row of its own.
//
// Section 1: a row once, its documents once each; a row's comments stand on
// its lines, so several are kept (the body checks that the row has a line
// for each).
inline constexpr XmlRecordRule kSection1Rows{
    .parent = "Данные639Раздел1ИнфСтр", .element = "СтрРаздел1", .keys = keys::kSection1, .emptyKeys = keys::kSection1};
inline constexpr XmlRecordRule kDocuments{
    .parent = "Данные639Раздел1ИнфСтрСтрРаздел1", .element = "Документ", .keys = keys::kDocument, .values = kDocumentNames};
inline constexpr XmlRecordRule kSection1Comments{
    .parent = "Данные639Раздел1КоммСтр", .element = "СтрРаздел1", .keys = keys::kSection1, .repeatsKept = true, .emptyKeys = keys::kSection1, .values = values::kCommentText};

// Sections 2 and 3: a line per row, a row number on several lines too; a
// comment of section 2 names a row of its number.
inline constexpr XmlRecordRule kSection2Rows{
    .parent = "Данные639Раздел2ИнфСтр", .element = "СтрРаздел2", .keys = keys::kSection2, .repeatsKept = true, .emptyKeys = keys::kSection2, .values = kSection2Names};
inline constexpr XmlLink kToSection2Row[] = {
    {.attribute = "НомерСтрРаздел2", .target = &kSection2Rows, .optional = true}};
inline constexpr XmlRecordRule kSection2Comments{.parent = "Данные639Раздел2КоммСтр",
                                                 .element = "СтрРаздел2",
                                                 .keys = keys::kSection2,
                                                 .repeatsKept = true,
                                                 .links = kToSection2Row,
                                                 .emptyKeys = keys::kSection2, .values = values::kCommentText};
inline constexpr XmlRecordRule kPlanRows{
    .parent = "Данные639Раздел3ПланПров", .element = "СтрРаздел3", .keys = keys::kPlan, .repeatsKept = true, .emptyKeys = keys::kPlan, .values = kPlanNames};
inline constexpr XmlRecordRule kBranchRows{
    .parent = "Данные639Раздел3ПровФил", .element = "СтрРаздел3", .keys = keys::kBranchRows, .repeatsKept = true};
inline constexpr XmlRecordRule kBranches{
    .parent = "Данные639Раздел3ПровФилСтрРаздел3", .element = "Филиал", .keys = keys::kBranch, .repeatsKept = true, .values = kCheckNames};
inline constexpr XmlRecordRule kSection3Comments{
    .parent = "Данные639Раздел3КоммРазд", .element = "Комментарии", .keys = keys::kSection3Comment, .values = values::kSection3Text};

// A section's free text is one text.
inline constexpr XmlRecordRule kFreeText1{.parent = "Данные639", .element = "Раздел1КоммРазд", .values = values::kCommentText};
inline constexpr XmlRecordRule kFreeText2{.parent = "Данные639", .element = "Раздел2КоммРазд", .values = values::kCommentText};
inline constexpr XmlRecordRule kFreeText4{.parent = "Данные639", .element = "Раздел4КоммРазд", .values = values::kCommentText};

// --- v0.2.4.5 -----------------------------------------------------------------------

// Text to XML writes a total's row only for the rows it knows, each with its
// number.
inline constexpr XmlRecordRule kTotalsKeyed{
    .parent = "Данные639Раздел3ПровВсегоиГол", .element = "СтрРаздел3", .keys = keys::kTotals, .repeatsKept = true, .values = kCheckNames};
// A transfer's number is its line's, once.
inline constexpr XmlRecordRule kTransfers{.parent = "Данные639ПередачаФункцБГ", .element = "ПорНом", .keys = keys::kTransfer};
inline constexpr XmlRecordRule kFacts{.parent = "Данные639ПередачаФункцБГПорНом", .element = "Факты"};
inline constexpr XmlRecordRule kFreeText5{.parent = "Данные639", .element = "Раздел5КоммРазд", .values = values::kCommentText};

// A fixed row once, with reports of a number each (several of one number
// are lines of their own); a named row, a line of its own, by its number
// and its name, which text to XML always writes; the comments of both in one
// container, by row number.
inline constexpr XmlRecordRule kRows41{.parent = "Данные639Раздел4Стр1_4", .element = "СтрРаздел4", .keys = keys::kRows41, .emptyKeys = keys::kRows41};
inline constexpr XmlRecordRule kReports41{
    .parent = "Данные639Раздел4Стр1_4СтрРаздел4", .element = "Отчет", .keys = keys::kReport, .repeatsKept = true, .values = kReportNames};
inline constexpr XmlRecordRule kRows42{
    .parent = "Данные639Раздел4Стр5_998", .element = "СтрРаздел4", .keys = keys::kRowName, .repeatsKept = true};
inline constexpr XmlRecordRule kReports42{.parent = "Данные639Раздел4Стр5_998СтрРаздел4", .element = "Отчет", .values = kReportNames};
inline constexpr XmlRecordRule kComments4{
    .parent = "Данные639Раздел4КоммСтр1_998", .element = "СтрРаздел4", .keys = keys::kComments4, .repeatsKept = true, .emptyKeys = keys::kComments4, .values = values::kSection4Text};
inline constexpr XmlRecordRule kRows51{.parent = "Данные639Раздел5Стр1_6", .element = "СтрРаздел5", .keys = keys::kRows51, .emptyKeys = keys::kRows51};
inline constexpr XmlRecordRule kReports51{
    .parent = "Данные639Раздел5Стр1_6СтрРаздел5", .element = "Отчет", .keys = keys::kReport, .repeatsKept = true, .values = kReportNames};
inline constexpr XmlRecordRule kRows52{
    .parent = "Данные639Раздел5Стр7_998", .element = "СтрРаздел5", .keys = keys::kRowName, .repeatsKept = true};
inline constexpr XmlRecordRule kReports52{.parent = "Данные639Раздел5Стр7_998СтрРаздел5", .element = "Отчет", .values = kReportNames};
inline constexpr XmlRecordRule kComments5{
    .parent = "Данные639Раздел5КоммСтр1_998", .element = "СтрРаздел5", .keys = keys::kComments5, .repeatsKept = true, .emptyKeys = keys::kComments5, .values = values::kSection5Text};

// --- v0.2.4. and v0.1.4. ------------------------------------------------------------

// Text to XML writes ОтсНал "1" on every row of section 1.
inline constexpr XmlRecordRule kOlderSection1Rows{.parent = "Данные639Раздел1ИнфСтр",
                                                  .element = "СтрРаздел1",
                                                  .keys = keys::kSection1,
                                                  .required = keys::kPresence,
                                                  .emptyKeys = keys::kSection1};
// Text to XML writes every line of the checks but a branch's under the
// line's row, an empty one too: no key.
inline constexpr XmlRecordRule kTotalsListed{.parent = "Данные639Раздел3ПровВсегоиГол", .element = "СтрРаздел3", .values = kCheckNames};
// Reports of any number, an empty one too; named rows of the current name,
// an empty one before the first naming line. A row's comments stand on its
// titled (named) lines, one each.
inline constexpr XmlRecordRule kOlderRows41{.parent = "Данные639Раздел4Стр1_2", .element = "СтрРаздел4", .keys = keys::kRows41, .emptyKeys = keys::kRows41};
inline constexpr XmlRecordRule kOlderReports41{.parent = "Данные639Раздел4Стр1_2СтрРаздел4", .element = "Отчет", .values = kReportNames};
inline constexpr XmlRecordRule kOlderRows43{
    .parent = "Данные639Раздел4Стр3_998", .element = "СтрРаздел4", .keys = keys::kNamedRows43, .repeatsKept = true, .emptyKeys = keys::kNamedRows43};
inline constexpr XmlRecordRule kOlderReports43{.parent = "Данные639Раздел4Стр3_998СтрРаздел4", .element = "Отчет", .values = kReportNames};
inline constexpr XmlRecordRule kOlderComments41{
    .parent = "Данные639Раздел4КоммСтр1_2", .element = "СтрРаздел4", .keys = keys::kRows41, .repeatsKept = true, .emptyKeys = keys::kRows41, .values = values::kSection4Text};
// v0.1.4. gives every line of a row the row's one comment.
inline constexpr XmlRecordRule kOlderComment41{
    .parent = "Данные639Раздел4КоммСтр1_2", .element = "СтрРаздел4", .keys = keys::kRows41, .emptyKeys = keys::kRows41, .values = values::kSection4Text};
inline constexpr XmlRecordRule kOlderComments43{
    .parent = "Данные639Раздел4КоммСтр3_998", .element = "СтрРаздел4", .keys = keys::kRows43, .repeatsKept = true, .emptyKeys = keys::kRows43, .values = values::kCommentText};
inline constexpr XmlRecordRule kGeneralComments{
    .parent = "Данные639Раздел4ОбщКоммСтр1_2", .element = "ОбщиеКомментарииСтр1_2", .keys = keys::kGeneral, .values = values::kSection4Text};

}  // namespace rule

// --- What each version checks -------------------------------------------------------

inline constexpr XmlRecordRule kRecordsV0245[] = {
    rule::kTransfers,  rule::kFacts,       rule::kSection1Rows, rule::kDocuments,  rule::kSection1Comments,
    rule::kSection2Rows, rule::kSection2Comments, rule::kPlanRows, rule::kTotalsKeyed, rule::kBranchRows,
    rule::kBranches,   rule::kSection3Comments, rule::kRows41,  rule::kReports41,  rule::kRows42,
    rule::kReports42,  rule::kComments4,   rule::kRows51,       rule::kReports51,  rule::kRows52,
    rule::kReports52,  rule::kComments5,   rule::kFreeText1,    rule::kFreeText2,  rule::kFreeText4,
    rule::kFreeText5,
};
inline constexpr XmlRecordRule kRecordsV024[] = {
    rule::kOlderSection1Rows,     rule::kDocuments,      rule::kSection1Comments, rule::kSection2Rows,
    rule::kSection2Comments, rule::kPlanRows,       rule::kTotalsListed,     rule::kBranchRows,
    rule::kBranches,         rule::kSection3Comments, rule::kOlderRows41,    rule::kOlderReports41,
    rule::kOlderRows43,      rule::kOlderReports43, rule::kOlderComments41,  rule::kOlderComments43,
    rule::kGeneralComments,  rule::kFreeText1,      rule::kFreeText2,        rule::kFreeText4,
};
// v0.1.4. reads no comments of section 1, of named rows and no general ones.
inline constexpr XmlRecordRule kRecordsV014[] = {
    rule::kOlderSection1Rows,   rule::kDocuments,     rule::kSection2Rows,    rule::kSection2Comments,
    rule::kPlanRows,       rule::kTotalsListed,  rule::kBranchRows,      rule::kBranches,
    rule::kSection3Comments, rule::kOlderRows41, rule::kOlderReports41,  rule::kOlderRows43,
    rule::kOlderReports43, rule::kOlderComment41, rule::kFreeText1,      rule::kFreeText2,
    rule::kFreeText4,
};

}  // namespace quarnxml::form0409639
