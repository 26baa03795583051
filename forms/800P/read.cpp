// Form 800P from XML to text: the sections of sub-forms 806, 807, 810 and
// 814, the publication details and the version descriptions at the foot of
// this file (808 in read808.*, 813 in read813.h).
#include "forms/800P/read.h"

#include "core/dates.h"
#include "core/xml_to_quarn.h"
#include "forms/800P/read808.h"
#include "forms/800P/read813.h"
#include "forms/800P/reader_templates.h"

namespace quarnxml::form800p {
namespace {

// --- Sub-forms 806 and 807 ---------------------------------------------------------

// An article line: code, the two values, the reason it is unpublished, an
// unused value, the reclassification mark, the explanation number.
constexpr LineValue kArticleValues[] = {
    {"НомСтроки"}, Zeroed("ЗначГр4"), Zeroed("ЗначГр5"), {}, {}, {}, {"НомПояснения"},
};
// Unlike the article line above, a sub-row takes its two values without Zeroed and has the
// explanation number ahead of them. Adding or moving an entry shifts the places of the values in
// the written line.
constexpr LineValue kArticleSubRowValues[] = {
    {"НомСтроки"}, {"НомерПодстроки2"}, {"НаименованиеПодстроки"}, {"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"},
};
constexpr std::string_view kSubRowMarker = "НомерПодстроки2=";
constexpr std::string_view kReclassified = "1-Статья реклассифицирована";

// The 4 and 6 are places in kArticleValues counted from 1: both entries there are empty and left
// for these marks to fill. A value inserted before them moves the places, and the numbers here
// have to follow.
constexpr ArticleMark k806Marks[] = {
    {MarkSource::Unpublished, "806", "", 4},
    {MarkSource::Reclassified, "806", "", 6, kReclassified, NoteList::Reclassified806},
};
// The third field tells the two parts of 807 apart, "1" here and "2" below; 806 leaves it empty.
constexpr ArticleMark k807Marks[] = {
    {MarkSource::Unpublished, "807", "1", 4},
    {MarkSource::Reclassified, "807", "1", 6, kReclassified, NoteList::Reclassified807Part1},
};
constexpr ArticleMark k807Part2Marks[] = {
    {MarkSource::Unpublished, "807", "2", 4},
    {MarkSource::Reclassified, "807", "2", 6, kReclassified, NoteList::Reclassified807Part2},
};

constexpr NodeSource k806Source[] = {{"Ф806Данные", kArticleValues}};
constexpr NodeSource k807Source[] = {{"Ф807_Р1Данные", kArticleValues}};
constexpr NodeSource k807Part2Source[] = {{"Ф807_Р2Данные", kArticleValues}};
// Only the v5.0 tables below are given these sub-row rules; for the other versions the pointer
// stays null.
constexpr SubRowRule k806SubRows{"F806_R", kSubRowMarker, kArticleSubRowValues};
constexpr SubRowRule k807SubRows{"F807_1R", kSubRowMarker, kArticleSubRowValues};
constexpr SubRowRule k807Part2SubRows{"F807_2R", kSubRowMarker, kArticleSubRowValues};

// Builds the article sections with Overwrite matching, which the 810 sections below do not ask
// for. The spans and the pointer refer to the arrays passed in, so those have to last as long as
// the section; here they stand at namespace scope.
constexpr TemplateSection Articles(std::string_view name, std::span<const NodeSource> source,
                                   std::span<const TemplateRow> rows, std::span<const ArticleMark> marks,
                                   const SubRowRule *subRows = nullptr) {
    return {.name = name,
            .matching = Matching::Overwrite,
            .sources = source,
            .rows = rows,
            .subRows = subRows,
            .marks = marks};
}

constexpr TemplateSection k806V20 = Articles("F806", k806Source, kF806V20, k806Marks);
constexpr TemplateSection k806Special = Articles("F806_UN", k806Source, kF806Special, k806Marks);
constexpr TemplateSection k806V30 = Articles("F806", k806Source, kF806V30, k806Marks);
constexpr TemplateSection k806V50 = Articles("F806", k806Source, kF806V50, k806Marks, &k806SubRows);
constexpr TemplateSection k807V20 = Articles("F807", k807Source, kF807V20, k807Marks);
constexpr TemplateSection k807V30 = Articles("F807", k807Source, kF807V30, k807Marks);
constexpr TemplateSection k807V50 = Articles("F807", k807Source, kF807V50, k807Marks, &k807SubRows);
constexpr TemplateSection k807Part2V10 = Articles("F807_R2_2", k807Part2Source, kF807R22V10, k807Part2Marks);
constexpr TemplateSection k807Part2V20 = Articles("F807_R2_2", k807Part2Source, kF807R22V20, k807Part2Marks);
constexpr TemplateSection k807Part2V30 = Articles("F807_R2_2", k807Part2Source, kF807R22V30, k807Part2Marks);
constexpr TemplateSection k807Part2V50 =
    Articles("F807_R2_2", k807Part2Source, kF807R22V50, k807Part2Marks, &k807Part2SubRows);

// The fixed section after F806, the same in every report.
void ReadF806Fixed(Reader &r, std::string_view section) {
    // The line is constant and nothing is looked up in the report, so the section appears even
    // when 806 has no rows.
    r.Begin(section);
    r.Line({"0", "1"});
    r.End(section);
}
void Read806Fixed(Reader &r) { ReadF806Fixed(r, "F806_1"); }
// v1.0 writes the special layout under names of its own.
void Read806FixedV10(Reader &r) { ReadF806Fixed(r, r.SpecialCaseFlag ? "F806_1_UN" : "F806_1"); }
// Tests the same flag as Read806FixedV10, so F806_UN goes with F806_1_UN. In v1.0 the fixed
// section is the earlier of the two steps, so the flag has to be settled before that one runs.
void Read806V10(Reader &r) { ReadTemplateSection(r, r.SpecialCaseFlag ? k806Special : k806V20); }

// --- Sub-form 810 -------------------------------------------------------------------

constexpr LineValue k810V20Values[] = {
    {"НомСтроки"}, {"НомПояснения"}, {"ЗначГр4"},  {"ЗначГр5"},  {"ЗначГр6"},  {"ЗначГр7"},  {"ЗначГр8"},
    {"ЗначГр9"},   {"ЗначГр10"},     {"ЗначГр11"}, {"ЗначГр12"}, {"ЗначГр13"}, {"ЗначГр14"},
};
// Two columns more than v2.0, ЗначГр15 and ЗначГр16: 15 values a line instead of 13. Both versions
// share the row table kF810.
constexpr LineValue k810Values[] = {
    {"НомСтроки"}, {"НомПояснения"}, {"ЗначГр4"},  {"ЗначГр5"},  {"ЗначГр6"},  {"ЗначГр7"},  {"ЗначГр8"},  {"ЗначГр9"},
    {"ЗначГр10"},  {"ЗначГр11"},     {"ЗначГр12"}, {"ЗначГр13"}, {"ЗначГр14"}, {"ЗначГр15"}, {"ЗначГр16"},
};
constexpr NodeSource k810V20Source[] = {{"Ф810Данные", k810V20Values}};
constexpr NodeSource k810Source[] = {{"Ф810Данные", k810Values}};
constexpr TemplateSection k810V20{.name = "F810", .sources = k810V20Source, .rows = kF810, .quoteAfterEquals = true};
constexpr TemplateSection k810{.name = "F810", .sources = k810Source, .rows = kF810, .quoteAfterEquals = true};

// --- Sub-form 814 -------------------------------------------------------------------

constexpr LineValue k814Values[] = {{"НомСтроки"}, {"ЗначГр4"}, {"ЗначГр5"}, {}, {"НомПояснения"}};
// Place 4 is the empty entry of k814Values, between ЗначГр5 and the explanation number.
constexpr ArticleMark k814Marks[] = {
    {MarkSource::Corrected, "", "", 4, "1-Статья корректируется", NoteList::Corrected814},
};
constexpr NodeSource k814Source[] = {{"Ф814Данные", k814Values}};
// Serves v1.0 to v4.0; v5.0 has the table below.
constexpr TemplateSection k814V20 = Articles("F814", k814Source, kF814V20, k814Marks);
constexpr TemplateSection k814V50 = Articles("F814", k814Source, kF814V50, k814Marks);

void ReadQuarters(Reader &r) { ReadQuarterValues(r, "F813_R3"); }

// --- Report sign, publication, explanations ------------------------------------------

constexpr std::string_view kSubForms[] = {"806", "807", "808", "810", "813", "814"};
void ReadPublPr(Reader &r) { ReadReportSign(r, "PUBL_PR", kSubForms); }

// The last element under `path` decides each of its values, an absent
// attribute too.
std::string LastValue(const Reader &r, std::string_view path, std::string_view name, bool date = false) {
    TextView value;  // a view, so that a refusal of the date names where it stands
    // Each element overwrites the value of the one before, so A followed by B gives B. Without a
    // matching element the value stays empty.
    for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath(path))) value = AttributeOf(e.comm, name);
    // Converted after the loop, so a date in an element that a later one overrides is never put to
    // the test.
    return date ? IsoDateToDotted(value) : value;
}

// Writes the same nine lines for every report, empty where nothing was found. Dates go to value 3
// and texts to value 2, the places from which WriteSigningDates and WriteEditionAndSite take them
// by code.
void ReadPublication(Reader &r) {
    // A path is the names of nested elements run together: АдресСайта around АдресДанные gives
    // АдресСайтаАдресДанные.
    constexpr std::string_view kSite = "АдресСайтаАдресДанные", kEdition = "ИзданиеИзданиеДанные";
    r.Begin("FPRS");
    r.Line({"", "", ""});
    // The text direction writes DP both as ДатаПубликации and as ДатаИздания; it is the edition's
    // date that is read back.
    r.Line({"DP", "", LastValue(r, kEdition, "ДатаИздания", true)});
    r.Line({"NIZD", LastValue(r, kEdition, "НомерИздания"), ""});
    r.Line({"NAIZD", LastValue(r, kEdition, "НаимИздания"), ""});
    r.Line({"DAZ", "", LastValue(r, "ДатаПодписДанные", "ДатаПодписания", true)});
    r.Line({"DSA", "", ""});
    r.Line({"", "", ""});
    r.Line({"DSITE", "", LastValue(r, kSite, "ДатаРаскрытия", true)});
    r.Line({"ADRSITE", LastValue(r, kSite, "АдресСайта"), ""});
    r.End("FPRS");
}

// A section per audit organisation.
void ReadAuditOrganisations(Reader &r) {
    // Without an organisation no section is written, and each one found gets a section with a
    // single line.
    for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath("АудитОргОрганизацияДанные"))) {
        const TextView comm = e.comm;
        r.Begin("FPRS_AO");
        r.Line({AttributeOf(comm, "ОРНЗ"), AttributeOf(comm, "ОГРН"), AttributeOf(comm, "НаимАО")});
        r.End("FPRS_AO");
    }
}

// The section is written even without auditors. НомерАудитора is not read, as WriteAuditors
// numbers the lines anew by their order.
void ReadAuditors(Reader &r) {
    r.Begin("FPRS_AU");
    for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath("АудиторыАудиторДанные"))) {
        const TextView comm = e.comm;
        r.Line({AttributeOf(comm, "ОРНЗ"), AttributeOf(comm, "Фамилия"), AttributeOf(comm, "Имя"),
                AttributeOf(comm, "Отчество")});
    }
    r.End("FPRS_AU");
}

// Each list named here is also named in the marks of its article table, which ties a marked row to
// the section holding its explanation.
void ReadReclassificationNotes(Reader &r) {
    ReadExplanations(r, "FRBB", NoteList::Reclassified806);
    ReadExplanations(r, "FROPU", NoteList::Reclassified807Part1);
    ReadExplanations(r, "FROPU_2", NoteList::Reclassified807Part2);
}
void ReadCorrectionNotes(Reader &r) { ReadExplanations(r, "FRDDS", NoteList::Corrected814); }

// v1.0 marks a report without data with sections of its own, after its data sections.
void ReadNoDataV10(Reader &r) {
    ReadNoDataSection(r.ctx, r.ctx.CurrentRootElement, "F8000_FTX4", {.leadSection = "F8000"});
}

// --- Versions ---------------------------------------------------------------------------

constexpr ReaderStep kStepsV10[] = {
    {ReadQuarters},         {Read806FixedV10},           {ReadNotesPage},
    {.section = &k813V10},  {Read808Sites},              {Read806V10},
    {.section = &k807V20},  {.section = &k807Part2V10},  {ReadReclassificationNotes},
    {.steps = &k808ReadV10},
    {.section = &k813R21},  {.section = &k813R22},       {.section = &k814V20},
    {ReadCorrectionNotes},  {ReadAuditOrganisations},    {ReadAuditors},
    {ReadPublication},      {Read808Section5V10},        {ReadNoDataV10},
    {ReadNoDataCode},
};
// Steps run in list order, and that is the order of the sections in the text, so moving an entry
// changes the report.
constexpr ReaderStep kStepsV20[] = {
    {.section = &k806V20},  {Read806Fixed},              {.section = &k807V20},  {.section = &k807Part2V20},
    {.steps = &k808ReadV20},
    {.section = &k810V20},  {.section = &k813V20},       {.section = &k813R21},  {.section = &k813R22},
    {ReadQuarters},         {.section = &k814V20},
    {ReadPublication},      {ReadReclassificationNotes}, {ReadCorrectionNotes},  {ReadAuditOrganisations},
    {ReadAuditors},         {ReadNotesPage},             {ReadNoDataCode},
};
// The order is that of v2.0. The tables of 806, 807, 808, 810 and the main 813 section change,
// while k813R21, k813R22 and k814V20 stay.
constexpr ReaderStep kStepsV30[] = {
    {.section = &k806V30},  {Read806Fixed},              {.section = &k807V30},  {.section = &k807Part2V30},
    {.steps = &k808ReadV30},
    {.section = &k810},     {.section = &k813V30},       {.section = &k813R21},  {.section = &k813R22},
    {ReadQuarters},         {.section = &k814V20},
    {ReadPublication},      {ReadReclassificationNotes}, {ReadCorrectionNotes},  {ReadAuditOrganisations},
    {ReadAuditors},         {ReadNotesPage},             {ReadNoDataCode},
};
// Wraps the list so that v4.0 can take it in as a single nested step.
constexpr ReaderSteps kSectionsV30{kStepsV30};
// v4.0 writes the report sign ahead of the sections of v3.0.
constexpr ReaderStep kStepsV40[] = {{ReadPublPr}, {.steps = &kSectionsV30}};
// The order matches v4.0, but the tables of 806, 807, 808, 813 and 814 differ, so the v3.0 list
// cannot be nested here.
constexpr ReaderStep kStepsV50[] = {
    {ReadPublPr},
    {.section = &k806V50},  {Read806Fixed},              {.section = &k807V50},  {.section = &k807Part2V50},
    {.steps = &k808ReadV50},
    {.section = &k810},     {.section = &k813V50},       {.section = &k813R21},  {.section = &k813R22},
    {ReadQuarters},         {.section = &k814V50},
    {ReadPublication},      {ReadReclassificationNotes}, {ReadCorrectionNotes},  {ReadAuditOrganisations},
    {ReadAuditors},         {ReadNotesPage},             {ReadNoDataCode},
};

}  // namespace

// The text report's notes travel as its explanatory text, never here.
void ReadNotesPage(Reader &r) {
    // Begin and End alone leave an empty section, so PNOTE is still present in the report.
    r.Begin("PNOTE");
    r.End("PNOTE");
}

const ReaderVersion kReaderV10{.steps = kStepsV10, .tableRows = 200};
const ReaderVersion kReaderV20{.steps = kStepsV20};
// From v3.0 on the versions set this flag; v1.0 and v2.0 keep the default.
const ReaderVersion kReaderV30{.steps = kStepsV30, .quartersOfLastYearInJanuary = true};
const ReaderVersion kReaderV40{.steps = kStepsV40, .quartersOfLastYearInJanuary = true};
const ReaderVersion kReaderV50{.steps = kStepsV50, .quartersOfLastYearInJanuary = true};

}  // namespace quarnxml::form800p
