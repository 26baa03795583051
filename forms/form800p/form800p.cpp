// Form 800P: from text to XML one section writer runs the steps of the
// report's version inside Данные800P, the versions the descriptions at the
// foot of this file; from XML to text one section reader runs those of
// read800p.cpp.
#include "forms/form800p/form800p.h"

#include <unordered_map>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "forms/form800p/publication.h"
#include "forms/form800p/read800p.h"
#include "forms/form800p/section_writer.h"
#include "forms/form800p/sub_form_808.h"

namespace quarnxml {
namespace {

// --- Sub-forms 806 and 807 ---------------------------------------------------

// A table of articles: rows with a number, two values, a reason for not
// publishing and an explanation number; from v5.0 with sub-rows.
struct ArticleTable {
    std::string_view section;
    std::string_view subRows;
    std::string_view element;
    ParkedForm parkAs;
    std::string_view parkedPrefix;  // of the parked line in the original's lists
    bool headings;                  // the table holds heading rows ("I", "II")
};

// F806 is the table with heading rows, so its lines are tested in every version; the two parts of
// 807 only where the version asks for a whole number.
constexpr ArticleTable k806{"F806", "F806_R", "Ф806", ParkedForm::F806, "f806 $", true};
constexpr ArticleTable k807{"F807", "F807_1R", "Ф807_Р1", ParkedForm::F807Part1, "f807 $", false};
constexpr ArticleTable k807Part2{"F807_R2_2", "F807_2R", "Ф807_Р2", ParkedForm::F807Part2, "f807.2 $", false};

// The name of each attribute with the place of its value in the line; value 4, the reason, is left
// out because it goes into the parked row.
constexpr RowAttr kArticleAttrs[] = {{"НомПояснения", 7}, {"ЗначГр4", 2}, {"ЗначГр5", 3}};

// Number wants the whole text to be numeric, the other test just its first character: 12a fails
// the first and passes the second, the heading II fails both. An empty number is passed on as
// empty text, substr(0, 1) being valid on it.
bool PassesArticleTest(ArticleTest test, std::string_view number) {
    return test == ArticleTest::Number ? IsFloatText(number) : IsFloatText(number.substr(0, 1));
}

// The first three attributes are written even when empty, the other three only with a value: a
// sub-row whose values 4 to 6 are empty, 10 and empty gets ЗначГр4 alone of the three.
std::string SubRowLine(const RowValues &sub) {
    std::string line = "<Данные НомСтроки=\"" + sub.Value(1) + "\" НомерПодстроки2=\"" + sub.Value(2) +
                       "\" НаименованиеПодстроки=\"" + sub.Value(3) + "\"";
    constexpr RowAttr kOptional[] = {{"НомПояснения", 4}, {"ЗначГр4", 5}, {"ЗначГр5", 6}};
    for (const RowAttr &a : kOptional)
        if (const std::string v = sub.Value(a.value); !v.empty()) line += " " + std::string(a.name) + "=\"" + v + "\"";
    return line + "/>";
}

// Walks the section's lines once. A line may give a row element, the sub-rows of its number and a
// parked row for its reason, independently of one another; only the first two count as content of
// the wrapper. The parked rows go to w.ParkedRows and stay there even if the wrapper is taken
// back.
void WriteArticles(SectionWriter &w, const ArticleTable &table) {
    const WriterVersion &v = w.version;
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
    // The key is value 1 read with v.articleReading, the same reading as the row number it is
    // looked up by below; with two readings the numbers might not match. Positions are kept
    // instead of lines.
    std::unordered_map<std::string, std::vector<std::size_t>> subRowsOf;
    if (v.subRows) {
        subLines = w.Read(table.subRows);
        for (std::size_t i = 0; i < subLines.size(); ++i)
            subRowsOf[RowValues(subLines[i], v.articleReading).Value(1)].push_back(i);
    }
    // Sub-rows alone write nothing: they are reached only through a row of the main section.
    if (lines.empty()) return;

    // The line count ahead of the start tag, which TakeBack is given at the end if nothing was
    // written.
    const int before = w.Lines();
    w.Add("<" + std::string(table.element) + ">");
    bool written = false;
    // Under the digit test a table without headings is not tested at all.
    const bool tested = table.headings || v.articleTest == ArticleTest::Number;
    for (const SectionLine &l : lines) {
        // A line that fails is dropped whole, with its sub-rows and its reason.
        if (tested && !PassesArticleTest(v.articleTest, l[1])) continue;
        const RowValues row(l, v.articleReading);
        if (std::string line = RowLine(spec, row); !line.empty()) {
            w.Add(std::move(line));
            written = true;
        }
        const std::string number = row.Value(1);
        // Sub-rows follow their row directly and count as content by themselves, so they keep the
        // wrapper even when the row gave no line.
        if (const auto it = subRowsOf.find(number); it != subRowsOf.end()) {
            for (std::size_t i : it->second) w.Add(SubRowLine(RowValues(subLines[i], v.articleReading)));
            written = true;
        }
        const std::string reason = row.Value(4);
        if (reason.empty()) continue;
        // The code is left in w.ReasonCode, a field of the writer shared by the rows of all three
        // article tables, and the parked line takes it from there.
        QuarnToXml8000_PrecedingChar(w.ReasonCode, reason);
        // Pieces write the number as a piece of its own, followed by one more blank.
        const std::string numberText = v.articleBuild == RowBuild::Pieces ? AttrText("НомСтроки", number) + " "
                                                                           : AttrText("НомСтроки", number);
        w.ParkedRows.push_back(
            {table.parkAs, Trim(number), "<СтрокаДанные " + numberText + AttrText("КодПричины", w.ReasonCode) + " />"});
    }
    if (spec.closing == Closing::OnRows && !written) {
        w.TakeBack(before);
        return;
    }
    w.Add("</" + std::string(table.element) + ">");
}

void Write806(SectionWriter &w) { WriteArticles(w, k806); }
void Write807(SectionWriter &w) { WriteArticles(w, k807); }
void Write807Part2(SectionWriter &w) { WriteArticles(w, k807Part2); }

// --- Sub-form 810 ------------------------------------------------------------

constexpr RowAttr k810V20Attrs[] = {
    {"НомПояснения", 2}, {"ЗначГр4", 3},   {"ЗначГр5", 4},   {"ЗначГр6", 5},   {"ЗначГр7", 6},
    {"ЗначГр8", 7},      {"ЗначГр9", 8},   {"ЗначГр10", 9},  {"ЗначГр11", 10}, {"ЗначГр12", 11},
    {"ЗначГр13", 12},    {"ЗначГр14", 13},
};
// ЗначГр N comes from value N - 1, as in k810V20Attrs; ЗначГр15 and ЗначГр16, from values 14 and
// 15, are new here.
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

// --- Sub-form 813 ------------------------------------------------------------

// Section 1: the ratios; the rows of one ratio go to Ф813_Р1_Н6.
constexpr std::string_view kH6RowsV10[] = {"8", "8.1"};
// Each version names its own rows. The same list must serve as except for Ф813_Р1 and as only for
// Ф813_Р1_Н6, or a row would appear in both or in neither.
constexpr std::string_view kH6RowsV20[] = {"9", "19", "20"};
constexpr std::string_view kH6RowsV30[] = {"24", "28"};
constexpr std::string_view kH6RowsV50[] = {"24", "27"};

constexpr RowAttr k813V10Attrs[] = {{"НомПояснения", 13}, {"ЗначГр4", 3}, {"ЗначГр5", 5},
                                    {"ЗначГр6", 9},       {"КонтрЗначГр4", 4}};
constexpr RowAttr k813V20Attrs[] = {{"НомПояснения", 3}, {"ЗначГр4", 4}, {"ЗначГр5", 6},
                                    {"ЗначГр6", 10},     {"КонтрЗначГр4", 5}};
// Each column takes four values: column 4 begins at 4, column 5 at 8, up to column 8 at 20. The
// first of the four is written here, the other three, such as 5 to 7 for column 4, by k813H6Attrs.
constexpr RowAttr k813Attrs[] = {{"НомПояснения", 3}, {"ЗначГр4", 4},  {"ЗначГр5", 8},
                                 {"ЗначГр6", 12},     {"ЗначГр7", 16}, {"ЗначГр8", 20}};
constexpr RowAttr k813H6V20Attrs[] = {
    {"НомПояснения", 3},  {"ЗначГр4", 4},       {"ЗначГр5Макс", 7},  {"ЗначГр5Колич", 8},   {"ЗначГр5Длит", 9},
    {"ЗначГр6Макс", 11},  {"ЗначГр6Колич", 12}, {"ЗначГр6Длит", 13}, {"КонтрЗначГр4", 5},
};
constexpr RowAttr k813H6Attrs[] = {
    {"НомПояснения", 3},  {"ЗначГр4Макс", 5},   {"ЗначГр4Колич", 6},  {"ЗначГр4Длит", 7},
    {"ЗначГр5Макс", 9},   {"ЗначГр5Колич", 10}, {"ЗначГр5Длит", 11},  {"ЗначГр6Макс", 13},
    {"ЗначГр6Колич", 14}, {"ЗначГр6Длит", 15},  {"ЗначГр7Макс", 17},  {"ЗначГр7Колич", 18},
    {"ЗначГр7Длит", 19},  {"ЗначГр8Макс", 21},  {"ЗначГр8Колич", 22}, {"ЗначГр8Длит", 23},
};

// The rows left out here, 8 and 8.1, are written by Write813H6V10.
constexpr RowSection k813V10{.section = "F813",
                             .element = "Ф813_Р1",
                             .attrs = k813V10Attrs,
                             .select = {.except = kH6RowsV10, .byLineStart = true}};
constexpr RowSection k813V20{.section = "F813",
                             .element = "Ф813_Р1",
                             .skipEmptyKey = false,
                             .attrs = k813V20Attrs,
                             .select = {.except = kH6RowsV20}};
constexpr RowSection k813H6V20{.section = "F813",
                               .element = "Ф813_Р1_Н6",
                               .attrs = k813H6V20Attrs,
                               .select = {.only = kH6RowsV20}};
// Both halves of section 1 from one description: h6Rows false drops the rows of h6, true keeps
// only them. Pass both calls of a version the same h6, and match attrs and element to the half.
constexpr RowSection k813Part(std::span<const std::string_view> h6, std::span<const RowAttr> attrs,
                              std::string_view element, bool h6Rows) {
    return {.section = "F813",
            .element = element,
            .build = RowBuild::AttributesFirst,
            .closing = Closing::OnRows,
            .reading = Reading::Quoted,
            .attrs = attrs,
            .select = h6Rows ? LineSelect{.only = h6} : LineSelect{.except = h6}};
}
constexpr RowSection k813V30 = k813Part(kH6RowsV30, k813Attrs, "Ф813_Р1", false);
constexpr RowSection k813H6V30 = k813Part(kH6RowsV30, k813H6Attrs, "Ф813_Р1_Н6", true);
// Only the row list changes from v3.0: 27 in place of 28, with the same attributes.
constexpr RowSection k813V50 = k813Part(kH6RowsV50, k813Attrs, "Ф813_Р1", false);
constexpr RowSection k813H6V50 = k813Part(kH6RowsV50, k813H6Attrs, "Ф813_Р1_Н6", true);

// Up to v1.0 rows 8 and 8.1 make one line of Ф813_Р1_Н6, without a row
// number; each piece comes from one of the two rows, and a later line of
// that row overwrites a piece only with a value.
struct CombinedPiece {
    std::string_view name;
    std::string_view row;
    int value;
};
// Maxima come from row 8 and minima from row 8.1: ЗначГр5Макс is value 7 of row 8, ЗначГр5Мин
// value 8 of row 8.1. The order here is that of the attributes in the line.
constexpr CombinedPiece kH6V10Pieces[] = {
    {"НомПояснения", "8", 13}, {"ЗначГр4", "8", 3},       {"ЗначГр5Макс", "8", 7}, {"ЗначГр5Мин", "8.1", 8},
    {"ЗначГр6Макс", "8", 11},  {"ЗначГр6Мин", "8.1", 12}, {"КонтрЗначГр4", "8", 4},
};

void Write813H6V10(SectionWriter &w) {
    // One slot per piece, so the attributes keep the order of kH6V10Pieces whichever row comes
    // first in the section.
    std::string pieces[std::size(kH6V10Pieces)];
    bool any = false;
    for (const SectionLine &l : w.Read("F813")) {
        for (std::string_view row : kH6RowsV10) {
            // The quotes on both sides and the comma make this an exact match of value 1: row 8
            // does not take 8.1 or 80.
            if (!StartsWith(l.text, "\"" + std::string(row) + "\",\"")) continue;
            // Set by the row's presence alone, so a row with only empty values still gives an
            // element, without attributes.
            any = true;
            for (std::size_t p = 0; p < std::size(kH6V10Pieces); ++p)
                if (kH6V10Pieces[p].row == row && !l[kH6V10Pieces[p].value].empty())
                    pieces[p] = AttrText(kH6V10Pieces[p].name, l[kH6V10Pieces[p].value]);
        }
    }
    if (!any) return;
    std::string line = "<Данные ";
    for (const std::string &p : pieces) line += p;
    w.Add("<Ф813_Р1_Н6>");
    w.Add(line + "/>");
    w.Add("</Ф813_Р1_Н6>");
}

// Section 2 and sub-form 814: pieces, always closed.
constexpr RowAttr k813Part2Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}};
constexpr RowSection k813Part21{.section = "F813_R2_1", .element = "Ф813_Р2.1", .key = 3, .attrs = k813Part2Attrs};
constexpr RowSection k813Part22{.section = "F813_R2_2", .element = "Ф813_Р2.2", .key = 3, .attrs = k813Part2Attrs};
constexpr RowAttr k814Attrs[] = {{"НомПояснения", 5}, {"ЗначГр4", 2}, {"ЗначГр5", 3}};
constexpr RowSection k814{.section = "F814", .element = "Ф814", .attrs = k814Attrs};

// Section 3: four quarters from 1 April of the report's year.
void Write813Part3(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read("F813_R3");
    if (lines.empty()) return;
    const Date report = ParseReportDate(IsoDateToDotted(w.ctx.ReportDate), w.ctx.Today);
    // For a report of 1 January of year Y the flag makes the four dates 1 April, 1 July and 1
    // October of Y - 1 and 1 January of Y; without it they run from 1 April of Y to 1 January of Y
    // + 1.
    const bool lastYear = w.version.quartersOfLastYearInJanuary && report.month == 1 && report.day == 1;
    const Date base{lastYear ? report.year - 1 : report.year, 4, 1};
    std::string quarters[4];
    for (int q = 0; q < 4; ++q) quarters[q] = DottedDateToIso(DateToDotted(AddMonths(base, 3 * q)));
    const int before = w.Lines();
    w.Add("<Ф813_Р3>");
    for (const SectionLine &l : lines) {
        if (l[1].empty()) continue;
        const int rowStart = w.Lines();
        std::string open = "<Данные НомСтроки=\"" + l[1] + "\"";
        if (!l[2].empty()) open += " НомПоясн=\"" + l[2] + "\"";
        w.Add(open + " >");
        for (int q = 0; q < 4; ++q) {
            // Quarter q has values 3 + 2q and 4 + 2q: 3 and 4 for the first, 9 and 10 for the
            // last.
            const std::string &v4 = l[3 + 2 * q];
            const std::string &v5 = l[4 + 2 * q];
            if (v4.empty() && v5.empty()) continue;
            std::string line = "<ДатаКвартала " + AttrText("Дата", quarters[q]);
            if (!v4.empty()) line += AttrText("ЗначГр4", v4);
            if (!v5.empty()) line += AttrText("ЗначГр5", v5);
            w.Add(line + "/>");
        }
        // One line past rowStart means that the start tag is all there is, no quarter having a
        // value, so the row is taken back. The section's own wrapper is treated the same way after
        // the loop.
        if (w.Lines() == rowStart + 1) {
            w.TakeBack(rowStart);
            continue;
        }
        w.Add("</Данные>");
    }
    if (w.Lines() == before + 1) {
        w.TakeBack(before);
        return;
    }
    w.Add("</Ф813_Р3>");
}

// --- Versions ----------------------------------------------------------------

constexpr WriterStep kStepsV01[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV01},
    {nullptr, &k813V10},  {Write813H6V10},      {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
// An entry is a function, a row section or a nested list of steps, and the array's order is the
// order in which they run. The article writers come ahead of WriteUnpublishedRows, so their rows
// are in w.ParkedRows by then. Differs from v0.1 only in the steps of sub-form 808.
constexpr WriterStep kStepsV10[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV10},
    {nullptr, &k813V10},  {Write813H6V10},      {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
// Adds sub-form 810 between 808 and 813, and Ф813_Р1_Н6 becomes a row section in place of the
// combining function.
constexpr WriterStep kStepsV20[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV20},
    {nullptr, &k810V20},
    {nullptr, &k813V20},  {nullptr, &k813H6V20}, {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
constexpr WriterStep kStepsV30[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV30},
    {nullptr, &k810},
    {nullptr, &k813V30},  {nullptr, &k813H6V30}, {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};
// Differs from v3.0 in the steps of 808 and in the two row sections of 813 that follow the changed
// row list.
constexpr WriterStep kStepsV50[] = {
    {Write806},           {Write807},           {Write807Part2},
    {.steps = &k808StepsV50},
    {nullptr, &k810},
    {nullptr, &k813V50},  {nullptr, &k813H6V50}, {nullptr, &k813Part21}, {nullptr, &k813Part22},
    {Write813Part3},      {nullptr, &k814},
    {WriteSigningDates},  {WriteUnpublishedRows}, {WriteReclassification}, {WriteAdjustments},
    {WriteAuditOrganisation}, {WriteAuditors},  {WriteEditionAndSite},
};

constexpr WriterVersion kV01{.steps = kStepsV01, .unpublishedIndent = "    "};
constexpr WriterVersion kV10{.steps = kStepsV10, .unpublishedIndent = "    "};
constexpr WriterVersion kV20{.steps = kStepsV20};
// The article settings work together: with AttributesFirst, WriteArticles closes a wrapper only on
// rows, and with the digit test it leaves both tables of 807 untested.
constexpr WriterVersion kV30{.steps = kStepsV30,
                             .articleTest = ArticleTest::Digit,
                             .articleReading = Reading::Quoted,
                             .articleBuild = RowBuild::AttributesFirst,
                             .divisions = Division806Rule::Lists,
                             .quartersOfLastYearInJanuary = true};
// v4.0 writes ПризнакОтчета before the steps of v3.0.
constexpr WriterVersion kV40 = [] {
    WriterVersion v = kV30;
    v.reportSign = "PUBL_PR";
    return v;
}();
constexpr WriterVersion kV50 = [] {
    // Starts from v4.0, so ПризнакОтчета stays. Setting subRows makes WriteArticles read the
    // sub-row sections too.
    WriterVersion v = kV40;
    v.steps = kStepsV50;
    v.subRows = true;
    return v;
}();

// v0.1 has a writer only: its second range is empty and no reader is named, so XML to text begins
// at v1.0, as the refusal text of kForm800P says.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep800P:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteSections<kV01>},
    {"urn:cbr-ru:rep800P:v1.0.4.5", From(Dotted("01.10.2017")), From(Dotted("01.01.2018")), WriteSections<kV10>,
     ReadSections<kReaderV10>},
    {"urn:cbr-ru:rep800P:v2.0.4.5", From(Dotted("01.04.2018")), From(Dotted("01.04.2018")), WriteSections<kV20>,
     ReadSections<kReaderV20>},
    {"urn:cbr-ru:rep800P:v3.0.4.5", From(Dotted("01.04.2019")), From(Dotted("01.04.2019")), WriteSections<kV30>,
     ReadSections<kReaderV30>},
    {"urn:cbr-ru:rep800P:v4.0.4.5", From(Dotted("01.01.2020")), From(Dotted("01.01.2020")), WriteSections<kV40>,
     ReadSections<kReaderV40>},
    {"urn:cbr-ru:rep800P:v5.0.4.5", From(Dotted("01.07.2021")), From(Dotted("01.07.2021")), WriteSections<kV50>,
     ReadSections<kReaderV50>},
};

// Further explanatory lines, merged after the report's FTX text.
constexpr std::string_view kFtxFollowers[] = {"PNOTE"};

}  // namespace

const FormDescriptor kForm800P{
    .key = 8000,
    .number = "800P",
    .codeLetters = "JF",
    .setter = &SetFormIdentity8000,
    .setterCode = "KJF",
    .versions = kVersions,
    .noData = {.ftx4Section = "KJF_FTX4",
               .merge = Ftx4Merge::TextOnly,
               .ftxFollowers = kFtxFollowers,
               .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные800P  Ид=\"1\">", .dataClose = "</Данные800P >"},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep800P:v1.0.4.5 ...v5.0.4.5 ",
               .afterIdentity = ReadRootReportDate},
};

}  // namespace quarnxml
