/*
 * Holds the tables by which one reader and one writer serve three metadata versions of the form.
 * Each version's constants gather its section 1 settings, check sections, report rows, container
 * list and tail values into one Version, which the form's version table points to. Container
 * entries refer to report rows by array position and to comment blocks by address, so these tables
 * depend on one another's order. Section1Rows completes the layout by choosing the fixed rows of
 * section 1 for a given version.
 */
#include "forms/0409639/layout.h"

#include "forms/0409639/records.h"

namespace quarnxml::form0409639 {
namespace {

// --- v0.2.4.5 ----------------------------------------------------------------

constexpr CommentBlock kCommentBlock4{&rule::kComments4, "ТекстКоммРаздел4", "", {"F639_4", "F639_4_1"}, kReportComment};
// Both halves of section 5 point to this one block, and the container list names it once, after
// the rows of F639_5 and F639_5_1.
constexpr CommentBlock kCommentBlock5{&rule::kComments5, "ТекстКоммРаздел5", "", {"F639_5", "F639_5_1"}, kReportComment};

// section, rows, reports, row number attribute, row numbers, titles, comments
constexpr ReportRows kReportsV0245[] = {
    {"F639_4", &rule::kRows41, &rule::kReports41, "НомерСтрРаздел41", 1, 4, kSection4TitlesV0245, &kCommentBlock4},
    {"F639_4_1", &rule::kRows42, &rule::kReports42, "НомерСтрРаздел42", 5, 998, {}, &kCommentBlock4},
    {"F639_5", &rule::kRows51, &rule::kReports51, "НомерСтрРаздел51", 1, 6, kSection5Titles, &kCommentBlock5},
    {"F639_5_1", &rule::kRows52, &rule::kReports52, "НомерСтрРаздел52", 7, 998, {}, &kCommentBlock5},
};

// Within an entry the three codes and the three titles run in the same order: total, head office,
// branches. Code "3.1" thus goes with the title that begins "3.1.", and the two must be changed
// together.
constexpr CheckSection kChecksV0245[] = {
    {"F639_3_1", "2", "2.1", "2.2",
     "2. Количество плановых проверок, проведенных службой внутреннего аудита, всего: в том числе:",
     "2.1. в головном офисе;", "2.2. в филиалах"},
    {"F639_3_2", "3", "3.1", "3.2",
     "3. Количество внеплановых проверок, проведенных службой внутреннего аудита, всего: в том числе:",
     "3.1. в головном офисе;", "3.2. в филиалах"},
};

// An entry without .always is left out when it has no content. Report entries pick their rows by
// index, so reordering kReportsV0245 would silently change them: index 2 stands for F639_5, rows 1
// to 6, and index 3 for F639_5_1, from row 7 on.
constexpr Container kContainersV0245[] = {
    {.item = Item::Transfers},
    {.item = Item::Section1, .always = true},
    {.item = Item::Section1Comments, .always = true},
    {.item = Item::FreeText, .text = &kFreeText1},
    {.item = Item::Section2, .always = true},
    {.item = Item::Section2Comments},
    {.item = Item::FreeText, .text = &kFreeText2},
    {.item = Item::Section3Plan, .always = true},
    {.item = Item::CheckTotals, .always = true},
    {.item = Item::CheckBranches},
    {.item = Item::Section3Comments},
    {.item = Item::Reports, .rows = &kReportsV0245[0]},
    {.item = Item::Reports, .rows = &kReportsV0245[1]},
    {.item = Item::ReportComments, .comments = &kCommentBlock4},
    {.item = Item::FreeText, .text = &kFreeText4},
    {.item = Item::Reports, .rows = &kReportsV0245[2]},
    {.item = Item::Reports, .rows = &kReportsV0245[3]},
    {.item = Item::ReportComments, .comments = &kCommentBlock5},
    {.item = Item::FreeText, .text = &kFreeText5},
};

constexpr std::string_view kTailV0245[] = {"P", "1", "0", "1"};

// --- v0.2.4. and v0.1.4. ------------------------------------------------------

constexpr CommentBlock kFixedComments24{&rule::kOlderComments41, "ТекстКоммРаздел4", "", {"F639_4"}, kRowTitle};
// Both older container lists share this block for the rows from 3 on, so it is not a parameter of
// OlderContainers, as the block for rows 1 and 2 is.
constexpr CommentBlock kNamedComments{&rule::kOlderComments43, kCommentText, "", {"F639_4_1"}, kRowTitle};
// Text to XML writes v0.1.4.'s comments of rows 1 and 2 as ТекстКомм, XML
// to text reads them as ТекстКоммРаздел4, as in v0.2.4.
constexpr CommentBlock kFixedComments14{&rule::kOlderComment41, kCommentText, "ТекстКоммРаздел4", {"F639_4"}, kRowTitle};

// The row ranges meet without overlapping, so a row number belongs to one entry: row 2 falls in
// F639_4, which has fixed titles, and row 3 opens F639_4_1, which has none.
constexpr ReportRows kReportsV024[] = {
    {"F639_4", &rule::kOlderRows41, &rule::kOlderReports41, "НомерСтрРаздел41", 1, 2, kSection4TitlesOlder,
     &kFixedComments24},
    {"F639_4_1", &rule::kOlderRows43, &rule::kOlderReports43, "НомерСтрРаздел43", 3, 998, {}, &kNamedComments},
};
// Sections, rules and row ranges equal those of v0.2.4.; only the comment blocks differ.
constexpr ReportRows kReportsV014[] = {
    {"F639_4", &rule::kOlderRows41, &rule::kOlderReports41, "НомерСтрРаздел41", 1, 2, kSection4TitlesOlder,
     &kFixedComments14},
    {"F639_4_1", &rule::kOlderRows43, &rule::kOlderReports43, "НомерСтрРаздел43", 3, 998, {}, nullptr},
};

// The older versions do not divide checks into planned and unplanned, so a single entry serves
// them both.
constexpr CheckSection kChecksOlder[] = {
    {"F639_3_1", "2", "2.1", "2.2",
     "2. Количество проверок, проведенных службой внутреннего контроля, всего: в том числе:",
     "2.1. в головном офисе;", "2.2. в филиалах"},
};

// The older versions' containers, nearly all written also when empty; they
// differ in the comments of rows 1 and 2 and in the section 4 comment.
constexpr std::array<Container, 16> OlderContainers(const CommentBlock *fixedComments, bool ftx4Always) {
    // The second pair of braces opens the array inside std::array and is required because the
    // elements are braced too. The size 16 must follow the list: an extra entry does not compile,
    // but a removed one would leave a default container at the end.
    return {{
        {.item = Item::Section1, .always = true},
        {.item = Item::Section1Comments, .always = true},
        {.item = Item::FreeText, .always = true, .text = &kFreeText1, .emptyText = true},
        {.item = Item::Section2, .always = true},
        {.item = Item::Section2Comments, .always = true},
        {.item = Item::FreeText, .always = true, .text = &kFreeText2, .emptyText = true},
        {.item = Item::Section3Plan, .always = true},
        {.item = Item::CheckTotals, .always = true},
        {.item = Item::CheckBranches, .always = true},
        {.item = Item::Section3Comments, .always = true},
        {.item = Item::Reports, .always = true, .rows = &kReportsV024[0]},
        {.item = Item::Reports, .always = true, .rows = &kReportsV024[1]},
        {.item = Item::ReportComments, .always = true, .comments = fixedComments},
        {.item = Item::ReportComments, .always = true, .comments = &kNamedComments},
        {.item = Item::FreeText, .always = ftx4Always, .text = &kFreeText4},
        {.item = Item::GeneralComments},
    }};
}
// With false, the free text of section 4 is left out when empty.
constexpr auto kContainersV024 = OlderContainers(&kFixedComments24, false);
// With true, the free text of section 4 is written even when empty.
constexpr auto kContainersV014 = OlderContainers(&kFixedComments14, true);

// Shared by both older versions, so a change here reaches v0.2.4. and v0.1.4. alike.
constexpr std::string_view kTailOlder[] = {"1", "0", "n", ""};

}  // namespace

// section 1: rows, comments, document numbers, presence from, ОтсНал from value 3
const Version kV0245{
    .section1 = {0, RowComments::AsFirstDocument, DocNumbers::FirstFour, 3, true},
    .checks = Checks::Summed,
    .checkSections = kChecksV0245,
    .reports = kReportsV0245,
    .containers = kContainersV0245,
    .everyFixedRow = true,
    .commentCode = "КодКомм3",
    .commentsInTurn = true,
    .section1Rows = &rule::kSection1Rows,
    .totals = &rule::kTotalsKeyed,
    .namedTail = kTailV0245,
    .generalComments = false,
    .reportedRowsOnly = true,
    .groupBlocks = true,
};
// The first value of section1 must not be zero here, since Section1Rows takes zero to mean
// v0.2.4.5. It is also the mask that selects this version's rows from the older table.
const Version kV024{
    .section1 = {kInV024, RowComments::OnDocuments, DocNumbers::Whole, 4, false},
    .checks = Checks::Listed,
    .checkSections = kChecksOlder,
    .reports = kReportsV024,
    .containers = kContainersV024,
    .everyFixedRow = false,
    .commentCode = "КодКомм3",
    .commentsInTurn = true,
    .section1Rows = &rule::kOlderSection1Rows,
    .totals = &rule::kTotalsListed,
    .namedTail = kTailOlder,
    .generalComments = true,
    .reportedRowsOnly = false,
    .groupBlocks = false,
};
// Text to XML names v0.1.4.'s section 3 comments by КодКомм; XML to text
// reads КодКомм3, as in the later versions.
const Version kV014{
    .section1 = {kInV014, RowComments::None, DocNumbers::Whole, 4, false},
    .checks = Checks::Listed,
    .checkSections = kChecksOlder,
    .reports = kReportsV014,
    .containers = kContainersV014,
    .everyFixedRow = false,
    .commentCode = "КодКомм",
    .commentsInTurn = false,
    .section1Rows = &rule::kOlderSection1Rows,
    .totals = &rule::kTotalsListed,
    .namedTail = kTailOlder,
    .generalComments = false,
    .reportedRowsOnly = false,
    .groupBlocks = false,
};

std::vector<FixedRow> Section1Rows(const Version &v, bool later) {
    std::vector<FixedRow> rows;
    if (v.section1.olderRows == 0) {
        // The later title replaces the usual one only when it is asked for and present; a row
        // without one keeps its title in both cases, so no row loses its text.
        for (const Section1Row &r : Section1RowsV0245())
            rows.push_back({r.code, later && !r.laterTitle.empty() ? r.laterTitle : r.title});
        return rows;
    }
    // One table serves both older versions: a row marked with both bits appears in each, a row
    // marked only with kInV024 is skipped for v0.1.4.
    for (const OlderRow &r : Section1RowsOlder())
        if (r.versions & v.section1.olderRows) rows.push_back({r.code, r.title});
    return rows;
}

}  // namespace quarnxml::form0409639
