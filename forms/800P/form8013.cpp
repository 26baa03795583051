// Variant 813БГ of form 800P: the 813 steps of form 800P under the variant's
// section names ("F813BG_R1" for "F813"), with the rows, ratio names and
// rules of its own versions.
#include "forms/800P/form8013.h"

#include "core/dates.h"
#include "core/xml_to_quarn.h"
#include "forms/800P/form800p.h"
#include "forms/800P/read.h"
#include "forms/800P/read813.h"
#include "forms/800P/reader_templates.h"
#include "forms/800P/section_writer.h"
#include "forms/800P/sub_form_813.h"
#include "forms/800P/variants.h"

namespace quarnxml::form800p {
namespace {

// --- Text to XML -----------------------------------------------------------------

constexpr SectionName kSections[] = {
    {"F813", "F813BG_R1"}, {"F813_R2_1", "F813BG_R2_1"}, {"F813_R2_2", "F813BG_R2_2"}, {"F813_R3", "F813BG_R3"}};

// v0.1 and v1.0 open section 1 on any line, so rows none of them selects
// leave the element empty.
constexpr RowSection kPart1V01 = [] {
    // A copy with one flag changed, so the rows and attributes follow k813R1V10 of form 800P.
    RowSection s = k813R1V10;
    s.opensOnAnyLine = true;
    return s;
}();
// Row numbers are renumbered between versions, so each list belongs to its version only. v1.0 has
// no Н6 step beside this table.
constexpr std::string_view kRowsV10[] = {"1", "2", "3", "9", "12"};
constexpr RowSection kPart1V10{.section = "F813",
                               .element = "Ф813_Р1",
                               .attrs = k813V10Attrs,
                               .select = {.only = kRowsV10},
                               .opensOnAnyLine = true};
constexpr std::string_view kRowsV20[] = {"1", "2", "3", "5", "10", "13"};
// Both tables of v2.0 read the same section. Their lists must not overlap: row 19 goes to
// Ф813_Р1_Н6 alone, the six rows above to Ф813_Р1.
constexpr std::string_view kH6RowsV20Group[] = {"19"};
constexpr RowSection kPart1V20{
    .section = "F813", .element = "Ф813_Р1", .attrs = k813V20Attrs, .select = {.only = kRowsV20}};
constexpr RowSection kH6V20{
    .section = "F813", .element = "Ф813_Р1_Н6", .attrs = k813H6V20Attrs, .select = {.only = kH6RowsV20Group}};

// v3.0 on: the Н6 rows are 24 and 28 before 01.07.2021 and 24 and 27 from
// it, as form 800P's v3.0 and v5.0 have them.
void WritePart1V30(SectionWriter &w) {
    // The report date decides here, not the namespace, because v3.0, v4.0 and v5.0 all run this
    // step. The boundary day belongs to the later rows: 01.04.2021 takes the V30 tables,
    // 01.07.2021 the V50 ones.
    const bool from = ParseReportDate(IsoDateToDotted(w.ctx.ReportDate), w.ctx.Today) >= Dotted("01.07.2021");
    // Both tables have to follow the same choice, since they divide the rows of one section
    // between them.
    WriteRowSection(w, from ? k813R1V50 : k813R1V30);
    WriteRowSection(w, from ? k813H6V50 : k813H6V30);
}
// Section 2 as quoted values, a row only with a value, closed on rows.
constexpr RowSection Part2V30(std::string_view section, std::string_view element) {
    // The key is value 3 because a line of section 2 carries its row number last, after the
    // explanation number and ЗначГр4; the reader tables below use the same order.
    return {.section = section,
            .element = element,
            .build = RowBuild::AttributesFirst,
            .closing = Closing::OnRows,
            .reading = Reading::Quoted,
            .key = 3,
            .attrs = k813Part2Attrs};
}
// Named as in form 800P; kSections turns the name into F813BG_R2_1 when the writer looks for the
// section.
constexpr RowSection kPart21V30 = Part2V30("F813_R2_1", "Ф813_Р2.1");
constexpr RowSection kPart22V30 = Part2V30("F813_R2_2", "Ф813_Р2.2");

constexpr WriterStep kWriteV01[] = {{nullptr, &kPart1V01},   {Write813H6V10},  {nullptr, &k813Part21},
                                    {nullptr, &k813Part22}, {Write813Part3}};
constexpr WriterStep kWriteV10[] = {
    {nullptr, &kPart1V10}, {nullptr, &k813Part21}, {nullptr, &k813Part22}, {Write813Part3}};
constexpr WriterStep kWriteV20[] = {{nullptr, &kPart1V20},   {nullptr, &kH6V20}, {nullptr, &k813Part21},
                                    {nullptr, &k813Part22}, {Write813Part3}};
// Three tables became two here because WritePart1V30 writes both Ф813_Р1 and Ф813_Р1_Н6.
constexpr WriterStep kWriteV30[] = {{WritePart1V30}, {nullptr, &kPart21V30}, {nullptr, &kPart22V30}, {Write813Part3}};

// Every writer of this variant must carry kSections, or its steps would look for the section names
// of form 800P.
constexpr WriterVersion kWriterV01{.steps = kWriteV01, .sectionNames = kSections};
constexpr WriterVersion kWriterV10{.steps = kWriteV10, .sectionNames = kSections};
constexpr WriterVersion kWriterV20{.steps = kWriteV20, .sectionNames = kSections};
constexpr WriterVersion kWriterV30{
    .steps = kWriteV30, .quartersOfLastYearInJanuary = true, .sectionNames = kSections};
// v4.0 and v5.0 write ПризнакОтчета before the steps of v3.0.
constexpr WriterVersion kWriterV40 = [] {
    // Also the writer of v5.0, see kSteps. Being a copy, it takes over the steps, the January rule
    // and the section names of v3.0.
    WriterVersion v = kWriterV30;
    v.reportSign = "PUBL_PR_813";
    return v;
}();

// --- XML to text -------------------------------------------------------------------

// v0.1: the two lines of the first Ф813_Р1_Н6 go ahead of the rows, but the
// section stands only with a row of Ф813_Р1; a row no line names gives none.
constexpr NodeSource kPart1SourcesV01[] = {
    {.path = "Ф813_Р1_Н6Данные", .values = k813H6MaxV10Values, .firstOnly = true, .counted = false},
    {.path = "Ф813_Р1_Н6Данные", .values = k813H6MinV10Values, .firstOnly = true, .counted = false},
    {.path = "Ф813_Р1Данные", .values = k813V10Values},
};
// The two Н6 sources are marked as not counted, so onlyWithRecords looks at the rows of Ф813_Р1
// alone. A report with just an Н6 element gives no section.
constexpr TemplateSection kPart1V01Read{.name = "F813BG_R1",
                                        .sources = kPart1SourcesV01,
                                        .rows = kF813BGV01,
                                        .nameValue = 2,
                                        .missingLines = false,
                                        .onlyWithRecords = true};
// v1.0: the rows of Ф813_Р1 alone, in the columns of v0.1.
constexpr NodeSource kPart1SourcesV10[] = {{.path = "Ф813_Р1Данные", .values = k813V10Values}};
// Reads no Н6 source, matching the writer of v1.0, which writes no such element.
constexpr TemplateSection kPart1V10Read{.name = "F813BG_R1",
                                        .sources = kPart1SourcesV10,
                                        .rows = kF813BGV10,
                                        .nameValue = 2,
                                        .headings = false,
                                        .onlyWithRecords = true};
// Takes the section by value, so form 800P's own table is untouched and its sources and columns
// carry over. Only a view of the rows is stored: they must outlive the result, as the constant
// lists passed here do.
constexpr TemplateSection WithRows(TemplateSection s, std::span<const TemplateRow> rows) {
    s.name = "F813BG_R1";
    s.rows = rows;
    return s;
}
constexpr TemplateSection kPart1V20Read = WithRows(k813V20, kF813BGV20);
constexpr TemplateSection kPart1V30Read = WithRows(k813V30, kF813BGV30);
// v5.0 needs no row list of its own, only the variant's section name.
constexpr TemplateSection kPart1V50Read = Named(k813V50, "F813BG_R1");

// Section 2: v0.1 writes no "0"; v3.0 and v4.0 zero every row.
constexpr LineValue kPart2ValuesV01[] = {{"НомПояснения"}, {"ЗначГр4"}, {"НомСтроки"}};
constexpr NodeSource kPart21SourceV01[] = {{"Ф813_Р2.1Данные", kPart2ValuesV01}};
constexpr NodeSource kPart22SourceV01[] = {{"Ф813_Р2.2Данные", kPart2ValuesV01}};
// The key is the place of НомСтроки in kPart2ValuesV01, counted from 1. If that list is reordered,
// the key must change with it.
constexpr TemplateSection kPart21V01Read{
    .name = "F813BG_R2_1", .sources = kPart21SourceV01, .rows = kF813R21, .key = 3};
constexpr TemplateSection kPart22V01Read{
    .name = "F813BG_R2_2", .sources = kPart22SourceV01, .rows = kF813R22, .key = 3};
constexpr TemplateSection kPart21Read = Named(k813R21, "F813BG_R2_1");
constexpr TemplateSection kPart22Read = Named(k813R22, "F813BG_R2_2");
// Serves v3.0 and, through kSectionsV30, v4.0; v5.0 goes back to kPart21Read. Section 2.2 has no
// such special table.
constexpr TemplateSection kPart21V30Read = [] {
    TemplateSection s = kPart21Read;
    s.rows = kF813R21Zeroed;
    return s;
}();

// A step's function gets only the reader, so the section name is bound here.
void ReadQuarters(Reader &r) { ReadQuarterValues(r, "F813BG_R3"); }
constexpr std::string_view kSubForm[] = {"813"};
void ReadPublPr(Reader &r) { ReadReportSign(r, "PUBL_PR_813", kSubForm); }
// With НетДанных: F8013 of its fixed line and F8013_FTX4 by the code, then
// the code alone under KXP_FTX4 for the way back.
void WriteNoData(Reader &r) {
    ReadNoDataSection(r.ctx, r.ctx.CurrentRootElement, "F8013_FTX4", {.leadSection = "F8013"});
    ReadNoDataCode(r);
}

// Only v0.1 reads the quarters and the notes page ahead of the sections; from v1.0 the quarters
// follow section 2. WriteNoData closes the list in every version.
constexpr ReaderStep kReadV01[] = {{ReadQuarters},
                                   {ReadNotesPage},
                                   {.section = &kPart1V01Read},
                                   {.section = &kPart21V01Read},
                                   {.section = &kPart22V01Read},
                                   {WriteNoData}};
constexpr ReaderStep kReadV10[] = {{.section = &kPart1V10Read},
                                   {.section = &kPart21Read},
                                   {.section = &kPart22Read},
                                   {ReadQuarters},
                                   {WriteNoData}};
constexpr ReaderStep kReadV20[] = {{.section = &kPart1V20Read},
                                   {.section = &kPart21Read},
                                   {.section = &kPart22Read},
                                   {ReadQuarters},
                                   {WriteNoData}};
constexpr ReaderStep kReadV30[] = {{.section = &kPart1V30Read},
                                   {.section = &kPart21V30Read},
                                   {.section = &kPart22Read},
                                   {ReadQuarters},
                                   {WriteNoData}};
constexpr ReaderSteps kSectionsV30{kReadV30};
// Runs the list of v3.0 as one nested step, so a change to kReadV30 changes v4.0 as well.
constexpr ReaderStep kReadV40[] = {{ReadPublPr}, {.steps = &kSectionsV30}};
// Written out in full because sections 1 and 2.1 differ from v3.0, which rules out nesting
// kSectionsV30.
constexpr ReaderStep kReadV50[] = {{ReadPublPr},               {.section = &kPart1V50Read},
                                   {.section = &kPart21Read}, {.section = &kPart22Read},
                                   {ReadQuarters},             {WriteNoData}};

constexpr ReaderVersion kReaderV01{.steps = kReadV01};
constexpr ReaderVersion kReaderV10{.steps = kReadV10};
constexpr ReaderVersion kReaderV20{.steps = kReadV20};
// The January flag is not part of the steps, so v4.0 and v5.0 have to repeat it even where they
// reuse those of v3.0. It is set from v3.0 on in both directions, and the two should stay in
// agreement.
constexpr ReaderVersion kReaderV30{.steps = kReadV30, .quartersOfLastYearInJanuary = true};
constexpr ReaderVersion kReaderV40{.steps = kReadV40, .quartersOfLastYearInJanuary = true};
constexpr ReaderVersion kReaderV50{.steps = kReadV50, .quartersOfLastYearInJanuary = true};

// One pair for each version, from v0.1 to v5.0 in that order. The last two share kWriterV40, as
// the date test in WritePart1V30 already picks the right rows, but each has its own reader.
constexpr SectionSteps kSteps[] = {
    {&kWriterV01, &kReaderV01}, {&kWriterV10, &kReaderV10},
    {&kWriterV20, &kReaderV20}, {&kWriterV30, &kReaderV30},
    {&kWriterV40, &kReaderV40}, {&kWriterV40, &kReaderV50},
};
constexpr std::array<FormVersion, 6> kVersions = VariantVersions(kSteps);

// The root alone would not do, as form 800P has the same one; the report kind tells this variant
// apart.
constexpr XmlAnywhereRule kAnywhere[] = {
    {50, RootMark("Ф800P"), ReportKindMark("813БГ")},
};

}  // namespace

// Unlike form 800P, the refusal text begins at v0.1, since this variant has a reader for it, and
// the period letter replaces the default of Variant.
const FormDescriptor kForm8013 =
    Describe({.key = 8013,
              .code = "KXP",
              .versions = kVersions,
              .ftx4Section = "KXP_FTX4",
              .refusal = "версии МетаДанных<>urn:cbr-ru:rep800P:v0.1.4.5 ...v5.0.4.5 ",
              .periodLetter = PeriodLetter::Regular,
              .anywhere = kAnywhere});

}  // namespace quarnxml::form800p
