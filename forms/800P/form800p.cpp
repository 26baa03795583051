// Form 800P: from text to XML one section writer runs the steps of the
// report's version inside Данные800P, the versions the descriptions at the
// foot of this file; from XML to text one section reader runs those of
// read.cpp.
#include "forms/800P/form800p.h"

#include <unordered_map>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "forms/800P/publication.h"
#include "forms/800P/read.h"
#include "forms/800P/section_writer.h"
#include "forms/800P/sub_form_808.h"
#include "forms/800P/sub_form_813.h"

namespace quarnxml::form800p {
namespace {

// --- Sub-forms 806 and 807 ---------------------------------------------------

// A table of articles: rows with a number, two values, a reason for not
// publishing and an explanation number; from v5.0 with sub-rows.
struct ArticleTable {
    std::string_view section;
    // Looked up only when the version's subRows is set, which in this file is v5.0 alone.
    std::string_view subRows;
    std::string_view element;
    ParkedForm parkAs;
    std::string_view parkedPrefix;  // of the parked line in the original's lists
    // True makes WriteArticles test row numbers in every version. False leaves rows untested where
    // the version's articleTest is Digit, so from v3.0 on both tables of sub-form 807 let every
    // line through.
    bool headings;                  // the table holds heading rows ("I", "II")
};

constexpr ArticleTable k806{"F806", "F806_R", "Ф806", ParkedForm::F806, "f806 $", true};
constexpr ArticleTable k807{"F807", "F807_1R", "Ф807_Р1", ParkedForm::F807Part1, "f807 $", false};
constexpr ArticleTable k807Part2{"F807_R2_2", "F807_2R", "Ф807_Р2", ParkedForm::F807Part2, "f807.2 $", false};

// Attribute name and number of the row's value, in the order the attributes are listed, not that
// of the values. Value 4, the reason, has no attribute here because WriteArticles turns it into a
// parked row.
constexpr RowAttr kArticleAttrs[] = {{"НомПояснения", 7}, {"ЗначГр4", 2}, {"ЗначГр5", 3}};

// The digit test looks at the first character alone: "1.1.1" is judged by "1", the heading "II" by
// "I". An empty number does not throw, since substr(0, 1) of an empty view is an empty view, which
// IsFloatText then judges.
bool PassesArticleTest(ArticleTest test, std::string_view number) {
    return test == ArticleTest::Number ? IsFloatText(number) : IsFloatText(number.substr(0, 1));
}

// The parent's number, the sub-row's own number and its name are written even when empty; the
// other three attributes appear only with a value. Values 1 "5", 2 "5.1" and 5 "100" give
// НомСтроки "5", НомерПодстроки2 "5.1", an empty НаименованиеПодстроки and ЗначГр4 "100".
std::string SubRowLine(const RowValues &sub) {
    std::string line = "<Данные НомСтроки=\"" + sub.Value(1) + "\" НомерПодстроки2=\"" + sub.Value(2) +
                       "\" НаименованиеПодстроки=\"" + sub.Value(3) + "\"";
    // Not the numbering of kArticleAttrs: a sub-row's name takes value 3, so its two values are 5
    // and 6 and the explanation number is 4.
    constexpr RowAttr kOptional[] = {{"НомПояснения", 4}, {"ЗначГр4", 5}, {"ЗначГр5", 6}};
    for (const RowAttr &a : kOptional)
        if (const std::string v = sub.Value(a.value); !v.empty()) line += " " + std::string(a.name) + "=\"" + v + "\"";
    return line + "/>";
}

// Each accepted line can give up to three things: a row, its sub-rows right after it, and a parked
// row for its reason. The first two go into the element here, while the third waits in
// w.ParkedRows.
void WriteArticles(SectionWriter &w, const ArticleTable &table) {
    const WriterVersion &v = w.version;
    // Built anew on each call because one table serves all versions. Closing follows from the
    // build: with Pieces the element stays even if no row was written, with the other build it
    // stands only if something was.
    const RowSection spec{.section = table.section,
                          .element = table.element,
                          .build = v.articleBuild,
                          .closing = v.articleBuild == RowBuild::Pieces ? Closing::Always : Closing::OnRows,
                          .reading = v.articleReading,
                          .skipEmptyKey = false,
                          .attrs = kArticleAttrs};
    const std::vector<SectionLine> lines = w.Read(table.section);
    // Sub-rows by the number of the row they belong to, in section order.
    std::vector<SectionLine> subLines;
    // Holds indices into subLines, which must not change after this. The keys are compared as
    // exact text, so sub-rows and articles have to be read with the same v.articleReading for a
    // number to be found again.
    std::unordered_map<std::string, std::vector<std::size_t>> subRowsOf;
    if (v.subRows) {
        subLines = w.Read(table.subRows);
        for (std::size_t i = 0; i < subLines.size(); ++i)
            subRowsOf[RowValues(subLines[i], v.articleReading).Value(1)].push_back(i);
    }
    // A section without lines gives no element at all, even under Closing::Always, and its
    // sub-rows are not written either.
    if (lines.empty()) return;

    // Taken before the opening tag is added, so that TakeBack at the end covers the tag too.
    const int before = w.Lines();
    w.Add("<" + std::string(table.element) + ">");
    bool written = false;
    const bool tested = table.headings || v.articleTest == ArticleTest::Number;
    for (const SectionLine &l : lines) {
        // The test uses the raw field, before the line is read as values. A line that fails loses
        // everything it carries: its row, its sub-rows and its reason.
        if (tested && !PassesArticleTest(v.articleTest, l[1])) continue;
        const RowValues row(l, v.articleReading);
        // An empty line from RowLine only means that the row itself is not written. The sub-rows
        // and the reason below are still handled, so there must be no continue here.
        if (std::string line = RowLine(spec, row); !line.empty()) {
            w.Add(std::move(line));
            written = true;
        }
        const std::string number = row.Value(1);
        // Sub-rows count as written content: an article whose own row came out empty still keeps
        // the element if it has some. Sub-rows whose number matches no accepted article are not
        // written.
        if (const auto it = subRowsOf.find(number); it != subRowsOf.end()) {
            for (std::size_t i : it->second) w.Add(SubRowLine(RowValues(subLines[i], v.articleReading)));
            written = true;
        }
        const std::string reason = Trim(row.Value(4));
        // Parking a reason does not set written. Under Closing::OnRows a table with nothing but
        // reasons therefore leaves no element, though its rows are parked.
        if (reason.empty()) continue;
        // The code is the digit before the reason's first ("2-..." gives "1").
        if (reason.front() < '1' || reason.front() > '9')
            throw EExternalException("в Quarn-file причина неопубликования строки " + Trim(number) + " раздела " +
                                     std::string(w.NameOf(table.section)) + " не начинается с кода: \"" + reason +
                                     "\"");
        // Must come after the check above, which limits the first character to 1 to 9 and so the
        // code to "0" to "8". The result is kept in w.ReasonCode, from which the parked line takes
        // it.
        PrecedingChar(w.ReasonCode, reason);
        // Pieces write the number as a piece of its own, followed by one more blank.
        const std::string numberText = v.articleBuild == RowBuild::Pieces ? AttrText("НомСтроки", number) + " "
                                                                           : AttrText("НомСтроки", number);
        w.ParkedRows.push_back(
            {table.parkAs, Trim(number), "<СтрокаДанные " + numberText + AttrText("КодПричины", w.ReasonCode) + " />"});
    }
    // Without this an empty pair of tags would remain when every line was refused by the test or
    // came out empty.
    if (spec.closing == Closing::OnRows && !written) {
        w.TakeBack(before);
        return;
    }
    w.Add("</" + std::string(table.element) + ">");
}

// A step's function receives only the writer, so each table needs a function of its own to bind
// it.
void Write806(SectionWriter &w) { WriteArticles(w, k806); }
void Write807(SectionWriter &w) { WriteArticles(w, k807); }
void Write807Part2(SectionWriter &w) { WriteArticles(w, k807Part2); }

// --- Sub-form 810 ------------------------------------------------------------

constexpr RowAttr k810V20Attrs[] = {
    {"НомПояснения", 2}, {"ЗначГр4", 3},   {"ЗначГр5", 4},   {"ЗначГр6", 5},   {"ЗначГр7", 6},
    {"ЗначГр8", 7},      {"ЗначГр9", 8},   {"ЗначГр10", 9},  {"ЗначГр11", 10}, {"ЗначГр12", 11},
    {"ЗначГр13", 12},    {"ЗначГр14", 13},
};
// The list of v2.0 with ЗначГр15 and ЗначГр16 added. The value's number is one less than the
// column's: ЗначГр4 is value 3, ЗначГр16 value 15.
constexpr RowAttr k810Attrs[] = {
    {"НомПояснения", 2}, {"ЗначГр4", 3},   {"ЗначГр5", 4},   {"ЗначГр6", 5},   {"ЗначГр7", 6},
    {"ЗначГр8", 7},      {"ЗначГр9", 8},   {"ЗначГр10", 9},  {"ЗначГр11", 10}, {"ЗначГр12", 11},
    {"ЗначГр13", 12},    {"ЗначГр14", 13}, {"ЗначГр15", 14}, {"ЗначГр16", 15},
};
constexpr RowSection k810V20{.section = "F810", .element = "Ф810", .attrs = k810V20Attrs};
constexpr RowSection k810{.section = "F810",
                          .element = "Ф810",
                          .build = RowBuild::AttributesFirst,
                          .closing = Closing::OnRows,
                          .skipEmptyKey = false,
                          .attrs = k810Attrs};

// --- Sub-form 814 ------------------------------------------------------------

constexpr RowAttr k814Attrs[] = {{"НомПояснения", 5}, {"ЗначГр4", 2}, {"ЗначГр5", 3}};
constexpr RowSection k814{.section = "F814", .element = "Ф814", .attrs = k814Attrs};

// --- Versions ----------------------------------------------------------------

constexpr WriterStep kStepsV01[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV01},
    {nullptr, &k813R1V10},  {Write813H6V10},      {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
// Differs from v0.1 only in the steps of sub-form 808. Any step that uses w.ParkedRows has to
// stand after the three article steps, since they add to it.
constexpr WriterStep kStepsV10[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV10},
    {nullptr, &k813R1V10},  {Write813H6V10},      {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
// First version with sub-form 810. From here on the Н6 rows are a table as well, where v0.1 and
// v1.0 use the function Write813H6V10.
constexpr WriterStep kStepsV20[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV20},
    {nullptr, &k810V20},
    {nullptr, &k813R1V20},  {nullptr, &k813H6V20}, {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
constexpr WriterStep kStepsV30[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV30},
    {nullptr, &k810},
    {nullptr, &k813R1V30},  {nullptr, &k813H6V30}, {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
// Against v3.0 only sub-form 808 and the first two tables of sub-form 813 change.
constexpr WriterStep kStepsV50[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV50},
    {nullptr, &k810},
    {nullptr, &k813R1V50},  {nullptr, &k813H6V50}, {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};

constexpr WriterVersion kV01{.steps = kStepsV01, .unpublishedIndent = "    "};
// The special layout of sub-form 806 that XML to text writes for the banks
// of the setting comes back as sub-form 806.
constexpr SectionName kStandInsV10[] = {{"F806", "F806_UN"}};
constexpr WriterVersion kV10{.steps = kStepsV10, .unpublishedIndent = "    ", .standIns = kStandInsV10};
constexpr WriterVersion kV20{.steps = kStepsV20};
// For WriteArticles these settings mean quoted values, a test of the first character only, and an
// element that disappears when nothing was written into it.
constexpr WriterVersion kV30{.steps = kStepsV30,
                             .articleTest = ArticleTest::Digit,
                             .articleReading = Reading::Quoted,
                             .articleBuild = RowBuild::AttributesFirst,
                             .divisions = kDivisionListsV30,
                             .quartersOfLastYearInJanuary = true};
// v4.0 writes ПризнакОтчета before the steps of v3.0.
constexpr WriterVersion kV40 = [] {
    // Starts as a copy of kV30, and kV50 as a copy of this one, so a change to kV30 reaches v4.0
    // and v5.0 unless they set the field themselves.
    WriterVersion v = kV30;
    v.reportSign = "PUBL_PR";
    return v;
}();
constexpr WriterVersion kV50 = [] {
    WriterVersion v = kV40;
    v.steps = kStepsV50;
    // Makes WriteArticles read the sub-row sections, such as F806_R for sub-form 806.
    v.subRows = true;
    v.divisions = kDivisionListsV50;
    return v;
}();

// kVersions points at these entries by index, so both lists must keep the same order. Entry 0 has
// no reader, which is why its version has nullptr in place of ReadData.
constexpr SectionSteps kStepsOf[] = {{&kV01},
                                     {&kV10, &kReaderV10},
                                     {&kV20, &kReaderV20},
                                     {&kV30, &kReaderV30},
                                     {&kV40, &kReaderV40},
                                     {&kV50, &kReaderV50}};
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep800P:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteData, nullptr, nullptr, &kStepsOf[0]},
    {"urn:cbr-ru:rep800P:v1.0.4.5", From(Dotted("01.10.2017")), From(Dotted("01.01.2018")), WriteData,
     ReadData, nullptr, &kStepsOf[1]},
    {"urn:cbr-ru:rep800P:v2.0.4.5", From(Dotted("01.04.2018")), From(Dotted("01.04.2018")), WriteData,
     ReadData, nullptr, &kStepsOf[2]},
    {"urn:cbr-ru:rep800P:v3.0.4.5", From(Dotted("01.04.2019")), From(Dotted("01.04.2019")), WriteData,
     ReadData, nullptr, &kStepsOf[3]},
    {"urn:cbr-ru:rep800P:v4.0.4.5", From(Dotted("01.01.2020")), From(Dotted("01.01.2020")), WriteData,
     ReadData, nullptr, &kStepsOf[4]},
    {"urn:cbr-ru:rep800P:v5.0.4.5", From(Dotted("01.07.2021")), From(Dotted("01.07.2021")), WriteData,
     ReadData, nullptr, &kStepsOf[5]},
};

constexpr XmlAnywhereRule kAnywhere[] = {
    {40, RootMark("Ф800P")},
};

}  // namespace

// One body serves every version, the difference being the SectionSteps its layout points to. The
// writer is dereferenced unchecked, so each version needs one.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    RunSectionWriter(ctx, form, *version.layout.As<SectionSteps>().writer);
}
// Here too the reader is not checked for null: a version without one must not name this function
// in kVersions.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    RunSectionReader(ctx, form, *version.layout.As<SectionSteps>().reader);
}

// The refusal text starts at v1.0 because v0.1 has no reader.
const FormDescriptor kForm800P = Describe({.key = 8000,
                                           .code = "KJF",
                                           .versions = kVersions,
                                           .ftx4Section = "KJF_FTX4",
                                           .refusal = "версии МетаДанных<>urn:cbr-ru:rep800P:v1.0.4.5 ...v5.0.4.5 ",
                                           .anywhere = kAnywhere});

}  // namespace quarnxml::form800p
