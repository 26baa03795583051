// Form 0409639 (the credit organisation's internal control): the layout both
// directions read. Each XML element is named here once with the value of the
// text line it holds, so that XML to text writes the lines text to XML reads;
// the metadata versions differ only in the fields of Version.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/xml_records.h"
#include "forms/0409639/rows.h"

namespace quarnxml::form0409639 {

inline constexpr std::string_view kRoot = "Ф0409639";
inline constexpr std::string_view kData = "Данные639";
inline constexpr std::string_view kCommentText = "ТекстКомм";

// How an element holding one value is written.
enum class Shape : std::uint8_t {
    OneLine,     // <name>value</name>
    ThreeLines,  // <name>, the value, </name>
    Date,        // three lines, YYYY-MM-DD of DD.MM.YYYY; left out for an empty date
};

// An element holding value `value` of a text line.
struct ValueElement {
    std::string_view name;
    int value;
    Shape shape;
    bool whenNotBlank = false;  // text to XML leaves it out for a blank value
};

// --- Section 1: the internal documents of each fixed row --------------------
// Line of a row's first document: title, code, presence flag, the document's
// values 4 to 7, row comment, "1", ordinal, "". Of a further document: "",
// code, "", values 4 to 7, "", "1", "0", ordinal.
inline constexpr int kRowCode = 2, kPresence = 3, kRowComment = 8;
inline constexpr std::string_view kSection1 = "F639_1";
inline constexpr std::string_view kSection1Rows = "Раздел1ИнфСтр", kSection1Row = "СтрРаздел1",
                                  kSection1Key = "НомерСтрРаздел1", kPresenceCode = "ОтсНал";
inline constexpr std::string_view kDocument = "Документ", kDocumentNumber = "ПорНомДок";
inline constexpr std::string_view kDocumentNames[] = {"НаимДок", "КемПринят", "КогдаПринят", "Примеч"};
inline constexpr ValueElement kDocumentValues[] = {
    {kDocumentNames[0], 4, Shape::ThreeLines},
    {kDocumentNames[1], 5, Shape::ThreeLines},
    {kDocumentNames[2], 6, Shape::Date},
    {kDocumentNames[3], 7, Shape::ThreeLines, true},
};
inline constexpr std::string_view kSection1Comments = "Раздел1КоммСтр";

// How the row comments of section 1 travel: a row's comments stand on its
// lines in turn, one each.
enum class RowComments : std::uint8_t {
    AsFirstDocument,  // each counts as a record of the row's first document
    OnDocuments,      // none counts for the presence flag
    None,             // neither direction carries them
};
// How XML to text reads a document's number: a whole number, leading zeros
// aside, of
enum class DocNumbers : std::uint8_t {
    FirstFour,  // the first four characters of the ПорНомДок value
    Whole,      // the whole value
};

struct Section1Rules {
    std::uint8_t olderRows;  // the older table's rows of this mark; 0: the rows of v0.2.4.5
    RowComments comments;
    DocNumbers numbers;
    int presentFrom;     // the presence flag is "1" from this many records of the row on
    // ОтсНал from value 3 ("0" as "2"), and value 3 from a row's ОтсНал
    // ("2" as "0"); otherwise ОтсНал always "1" and value 3 from the count.
    bool presenceCodes;
};

// --- Section 2: counts at the start and the end of the year -----------------
// Line: row, values 2 to 4, row comment.
inline constexpr std::string_view kSection2 = "F639_2", kSection2Rows = "Раздел2ИнфСтр", kSection2Row = "СтрРаздел2",
                                  kSection2Key = "НомерСтрРаздел2", kSection2Comments = "Раздел2КоммСтр";
inline constexpr std::string_view kSection2Names[] = {"ЧислНачГод", "ЧислКонГод", "Примеч"};
inline constexpr ValueElement kSection2Values[] = {
    {kSection2Names[0], 2, Shape::OneLine, true},
    {kSection2Names[1], 3, Shape::OneLine, true},
    {kSection2Names[2], 4, Shape::OneLine},
};
inline constexpr int kSection2Comment = 5;

// --- Section 3: planned checks, and the checks performed --------------------
// Plan line: row, "1" when value 3 holds something (else "0"), value 3, value 4.
inline constexpr std::string_view kSection3 = "F639_3", kSection3Plan = "Раздел3ПланПров", kSection3Row = "СтрРаздел3",
                                  kPlanKey = "НомерСтрРаздел31";
inline constexpr int kPlanMark = 2;
inline constexpr std::string_view kPlanNames[] = {"НалДанПров", "Примеч"};
inline constexpr ValueElement kPlanValues[] = {{kPlanNames[0], 3, Shape::OneLine}, {kPlanNames[1], 4, Shape::OneLine}};

// Checks performed: a line per total, head office and branch, the row in
// value 2, the branch's number in value 3 (РегНомФил is the bank's number,
// "/" and it).
inline constexpr std::string_view kTotals = "Раздел3ПровВсегоиГол", kTotalsKey = "НомерСтрРаздел32",
                                  kBranches = "Раздел3ПровФил", kBranchesKey = "НомерСтрРаздел33",
                                  kBranch = "Филиал", kBranchNumber = "РегНомФил";
inline constexpr int kCheckRow = 2, kCheckBranch = 3;
inline constexpr std::string_view kCheckNames[] = {"КолПров", "Примеч"};
inline constexpr ValueElement kCheckValues[] = {{kCheckNames[0], 4, Shape::OneLine}, {kCheckNames[1], 5, Shape::OneLine}};

// One section of checks: its rows and the titles XML to text writes on them.
struct CheckSection {
    std::string_view section;  // "F639_3_1"
    std::string_view total, head, branches;
    std::string_view totalTitle, headTitle, branchesTitle;
};

// --- Sections 4 and 5: reports on fixed and on named rows -------------------
// Report values 4 to 7 after the row (1), the title or name (2) and the
// report's number (3); the row comment in value 8.
inline constexpr std::string_view kReport = "Отчет", kReportNumber = "ПорНомОтчета", kRowName = "НаимСтр";
inline constexpr int kReportRow = 1, kRowTitle = 2, kReportNo = 3, kReportComment = 8, kGeneralComment = 9;
inline constexpr std::string_view kReportNames[] = {"ДатаПредст", "РезРассм", "НомерПрот", "ДатаПрот"};
inline constexpr ValueElement kReportValues[] = {
    {kReportNames[0], 4, Shape::Date},
    {kReportNames[1], 5, Shape::OneLine},
    {kReportNames[2], 6, Shape::OneLine},
    {kReportNames[3], 7, Shape::Date},
};
// The values that end the line of a named row's first report: text to XML
// takes the row's name from the line that ends with them.
inline constexpr std::string_view kNamingMarks[] = {"S", "1", "1", ""};

// The container of a record kind: the element its parent path names below
// Данные639.
constexpr std::string_view ContainerOf(const XmlRecordRule &rule) { return rule.parent.substr(kData.size()); }

// Row comments of reports: "<container>", then per comment "<row key="n" >",
// the text element and "</row>"; the rule names container, row and key.
struct CommentBlock {
    const XmlRecordRule *rule;
    std::string_view text;      // the text element text to XML writes
    std::string_view readText;  // ... XML to text reads, where the two differ
    std::array<std::string_view, 2> sections;  // whose lines text to XML writes a comment of
    int selectedBy;             // a line gives a comment when this value is not empty

    std::string_view Container() const { return ContainerOf(*rule); }
    std::string_view Row() const { return rule->element; }
    std::string_view Key() const { return rule->keys.front(); }
    std::string_view ReadText() const { return readText.empty() ? text : readText; }
};

// One part of section 4 or 5: its rows, fixed (with titles) or named, and
// their reports; the rules name container and row element.
struct ReportRows {
    std::string_view section;
    const XmlRecordRule *rows;
    const XmlRecordRule *reports;
    std::string_view number;  // the row element's attribute of the row number
    int first, last;
    std::span<const std::string_view> titles;  // of rows first.. ; none: named rows (НаимСтр)
    const CommentBlock *comments;              // where XML to text reads the rows' comments; none: empty
    bool Named() const { return titles.empty(); }
    std::string_view Container() const { return ContainerOf(*rows); }
    std::string_view Row() const { return rows->element; }
    std::string_view Key() const { return number; }
};

// General comments of the fixed rows 1 and 2 (value 9 of a row's line).
inline constexpr std::string_view kGeneral = "Раздел4ОбщКоммСтр1_2", kGeneralRow = "ОбщиеКомментарииСтр1_2",
                                  kGeneralCode = "КодКомм4", kGeneralText = "ТекстКоммРаздел4";

// --- Free texts --------------------------------------------------------------
// A section of free text in its container: "<container>", "<ТекстКомм>", the
// lines without their quotes, "</ТекстКомм>", "</container>".
struct FreeText {
    std::string_view section;
    std::string_view container;
    // XML to text reads every text under the container's ТекстКомм, keeps
    // TABs and writes no section when there is none (otherwise: texts of
    // exactly that path, TABs as blanks, the section framed when empty).
    bool ownChunks = false;
};
inline constexpr FreeText kFreeText1{"F639_FTX1", "Раздел1КоммРазд"};
inline constexpr FreeText kFreeText2{"F639_FTX2", "Раздел2КоммРазд"};
inline constexpr FreeText kFreeText4{"F639_FTX4", "Раздел4КоммРазд"};
inline constexpr FreeText kFreeText5{"F639_FTX5", "Раздел5КоммРазд", true};

// Section 3's two texts, each in a Комментарии of its code.
inline constexpr std::string_view kSection3Comments = "Раздел3КоммРазд", kSection3Comment = "Комментарии",
                                  kSection3Text = "ТекстКоммРаздел3";
struct CodedText {
    std::string_view section;
    std::string_view code;
};
inline constexpr CodedText kSection3Texts[] = {{"F639_FTX3_1", "1"}, {"F639_FTX3_2", "2"}};

// --- Functions handed over within a banking group ----------------------------
// Line: ПередачаФункц, РегНомКО, ТекстПередФункц.
inline constexpr std::string_view kTransfers = "F639_BG", kTransferBlock = "ПередачаФункцБГ", kTransfer = "ПорНом",
                                  kTransferKind = "ПередачаФункц", kFacts = "Факты";
inline constexpr std::string_view kFactColumns[] = {"РегНомКО", "ТекстПередФункц"};

// --- The containers of the data element, in order (text to XML) --------------
enum class Item : std::uint8_t {
    Transfers,
    Section1,
    Section1Comments,
    FreeText,
    Section2,
    Section2Comments,
    Section3Plan,
    CheckTotals,
    CheckBranches,
    Section3Comments,
    Reports,
    ReportComments,
    GeneralComments,
};

struct Container {
    Item item;
    // Written also when it holds nothing; otherwise left out then.
    bool always = false;
    const FreeText *text = nullptr;         // FreeText
    const ReportRows *rows = nullptr;       // Reports
    const CommentBlock *comments = nullptr; // ReportComments
    // FreeText: the ТекстКомм element is written also without lines.
    bool emptyText = false;
};

// How the checks performed travel.
enum class Checks : std::uint8_t {
    // F639_3_1 and F639_3_2; XML to text sums the total, writes the branches
    // in the text order of РегНомФил; text to XML leaves out a branch of
    // "0" checks with number "0".
    Summed,
    // F639_3_1 alone; every line as it stands, the branches in document order.
    Listed,
};

// One metadata version: what each direction does differently.
struct Version {
    Section1Rules section1;
    Checks checks;
    std::span<const CheckSection> checkSections;
    std::span<const ReportRows> reports;  // section 4's parts, then section 5's
    std::span<const Container> containers;
    // XML to text writes a line for every fixed row of sections 1, 4 and 5,
    // one without documents or reports too.
    bool everyFixedRow;
    // The attribute of Комментарии in Раздел3КоммРазд as text to XML writes
    // it (XML to text reads КодКомм3 in every version).
    std::string_view commentCode;
    // XML to text: a report row's comments stand on its lines in turn, one
    // each (otherwise the row's one comment on every line of the row).
    bool commentsInTurn;
    // XML to text: the rows of section 1, and of the checks in total and at
    // the head office.
    const XmlRecordRule *section1Rows;
    const XmlRecordRule *totals;
    // The values behind a further report's values and comment on a named row's line ("n": the row).
    std::span<const std::string_view> namedTail;
    // The fixed rows' general comments (value 9), or none.
    bool generalComments;
    // Text to XML: a fixed-row line without report number is no report and
    // a row without reports is not written; lines of named rows before the
    // first naming line are not written.
    bool reportedRowsOnly;
    // The banking-group block and section 5's free text (XML to text).
    bool groupBlocks;
};

extern const Version kV0245;
extern const Version kV024;
extern const Version kV014;

// The fixed rows of section 1 of a version; for v0.2.4.5 with the titles of
// the report date (`later`: from 01.01.2019 on).
struct FixedRow {
    std::string_view code;
    std::string_view title;
};
std::vector<FixedRow> Section1Rows(const Version &v, bool later);

}  // namespace quarnxml::form0409639
