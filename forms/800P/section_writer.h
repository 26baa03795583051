// The section writer of form 800P and of its variants: one routine runs the
// steps a version description lists inside Данные800P, and the row rules the
// steps share (how a value is read, how a row line is built, how an element
// is closed) are data of the step. Every version of every variant is a
// WriterVersion; the writers never branch on a version.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form800p {

// How a row value is read.
enum class Reading : std::uint8_t {
    Unquoted,  // value k trimmed, without its quotes
    Quoted,    // value k as the line holds it between its quotes; a value the line lacks is empty
};

// What a value must be to be written.
enum class ValueTest : std::uint8_t {
    NonEmpty,
    NonZero,  // IsNonZeroNumber: not empty, "0", "-0", "0.00" or "-0.00"
};

// How a row line is built: "<Данные ", the attributes, "/>", each attribute
// name="value" and one blank, НомСтроки (the key) first.
enum class RowBuild : std::uint8_t {
    // Every attribute that passes its test, НомСтроки among them; a line for
    // every row.
    Pieces,
    // НомСтроки always, then the attributes that pass; a line only when one
    // of them that counts did.
    AttributesFirst,
    // НомСтроки always, then the attributes that pass; a line for every row.
    EveryLine,
};

// How an element of rows is closed. Either way it is opened only when its
// section has lines the element takes.
enum class Closing : std::uint8_t {
    Always,  // the end tag follows whatever the rows gave
    OnRows,  // only when a row line was written; otherwise the start tag is taken back
};

// One attribute of a row line.
struct RowAttr {
    std::string_view name;
    int value = 0;  // the line's value it takes, or with `extra` the section's extra value
    bool counts = true;      // a value it writes makes the row worth a line (AttributesFirst)
    bool extra = false;      // `value` numbers the section's extra values, not the line's
    // A value that writes a single blank in place of the attribute.
    std::string_view blankFor;
};

// The lines of a section an element takes, by their key.
struct LineSelect {
    std::span<const std::string_view> only;    // keys taken (none listed: every key)
    std::span<const std::string_view> except;  // keys left out
    // The key is told by the line's opening text ("<key>"," with its quotes)
    // rather than by its value.
    bool byLineStart = false;
};

struct RowSection;
class SectionWriter;

// A section whose lines become the Данные rows of one element.
struct RowSection {
    std::string_view section;  // Quarn section name
    std::string_view element;  // "<element>" .. "</element>"
    RowBuild build = RowBuild::Pieces;
    Closing closing = Closing::Always;
    Reading reading = Reading::Unquoted;
    int key = 1;                // the value written as НомСтроки
    bool skipEmptyKey = true;   // a line with an empty key writes no row
    std::span<const RowAttr> attrs;
    ValueTest test = ValueTest::NonEmpty;  // what an attribute's value must be to be written
    LineSelect select{};
    // The element opens whenever its section has a line, whether the element
    // takes it or not (with Closing::Always an empty element then stands).
    bool opensOnAnyLine = false;
    std::span<const std::string_view> notRows;  // keys of lines the element takes that are no rows
    // The element's start tag from its section's lines, in place of "<element>".
    std::string (*startTag)(const RowSection &spec, std::span<const SectionLine> lines) = nullptr;
    // Values every row takes from outside its line (the `extra` attributes).
    std::vector<std::string> (*extraValues)(SectionWriter &w) = nullptr;
};

// The two styles most row tables follow. Plain: a row for every line with
// a key, the values that are not empty, always closed. Filtered: a row only
// for a line with a value that is not zero, closed on rows.
constexpr RowSection Plain(std::string_view section, std::string_view element, int key,
                           std::span<const RowAttr> attrs) {
    return {.section = section, .element = element, .key = key, .attrs = attrs};
}
constexpr RowSection Filtered(std::string_view section, std::string_view element, int key,
                              std::span<const RowAttr> attrs) {
    return {.section = section,
            .element = element,
            .build = RowBuild::AttributesFirst,
            .closing = Closing::OnRows,
            .key = key,
            .attrs = attrs,
            .test = ValueTest::NonZero};
}

// A row line of a section, its values read by the section's reading.
class RowValues {
public:
    RowValues(const SectionLine &line, Reading reading, std::span<const std::string> extra = {})
        : line_(line), reading_(reading), extra_(extra) {}
    // Value k as it is written between the attribute's quotes.
    std::string Value(int k) const;
    std::string Value(const RowAttr &a) const;
    const SectionLine &Line() const { return line_; }

private:
    const SectionLine &line_;
    Reading reading_;
    std::span<const std::string> extra_;
    mutable std::vector<std::string> quoted_;  // the quoted reading, split on first use
    mutable bool split_ = false;
};

// The values of a line as QuotedCsvValue gives them, without their quotes,
// split in one pass: value k at k - 1.
std::vector<std::string> QuotedCsvValues(std::string_view line);

bool Passes(ValueTest test, std::string_view value);
// name="value" and one blank.
std::string AttrText(std::string_view name, std::string_view value);

// The Данные line of one row, or an empty text when the rule writes none.
std::string RowLine(const RowSection &spec, const RowValues &row);

// Parked 806 and 807 rows, kept for НеопублСтатьи.
enum class ParkedForm : std::uint8_t { F806, F807Part1, F807Part2 };
struct ParkedRow {
    ParkedForm form;
    std::string number;  // the row number, trimmed
    std::string line;    // the СтрокаДанные line
};

// How a row of sub-form 806 finds its division: its key (the part before
// the first point, trimmed) looked up in a version's four lists of row
// numbers, or, for a version without lists, read as an integer (1-13,
// 14-23, 24-35, 36-38).
using DivisionLists = std::span<const std::string_view>;
inline constexpr std::string_view kDivision3 = "|24|25|26|27|28|29|30|31|32|33|34|35|36|";
inline constexpr std::string_view kDivision4 = "|37|38|39|";
inline constexpr std::string_view kDivisionListsV30[] = {
    "|1|2|2.1|3|4|5|5а|6|6а|7|7а|8|9|10|11|12|13|14|",
    "|15|16|16.1|16.2|16.2.1|17|17.1|18|18.1|18.2|19|20|21|22|23|", kDivision3, kDivision4};
// v5.0: the same with its rows 4а and 17а.
inline constexpr std::string_view kDivisionListsV50[] = {
    "|1|2|2.1|3|4|4а|5|5а|6|6а|7|7а|8|9|10|11|12|13|14|",
    "|15|16|16.1|16.2|16.2.1|17|17.1|17а|18|18.1|18.2|19|20|21|22|23|", kDivision3, kDivision4};
// The division (1 to 4) of an 806 row number, 0 when it belongs to none.
int Division806(std::string_view rowNumber, DivisionLists lists);

// Sections whose rows stand in one element, opened at once and kept when
// any of them wrote a row.
struct RowGroup {
    std::string_view element;
    std::span<const RowSection> sections;
};

struct StepList;

// A step of a version's list: one of a step of its own, a row section or a
// group of them written by the shared routine, or a list of further steps.
struct WriterStep {
    void (*run)(SectionWriter &w) = nullptr;
    const RowSection *rows = nullptr;
    const RowGroup *group = nullptr;
    const StepList *steps = nullptr;
};
struct StepList {
    std::span<const WriterStep> steps;
};

// The row test of 806 and 807 rows, on value 1.
enum class ArticleTest : std::uint8_t {
    Number,  // the value is a number (IsFloatText); in all three sections
    Digit,   // the value begins with a digit; in the sections that hold headings only
};

// A section the steps read under another name (a variant's).
struct SectionName {
    std::string_view section;  // as the steps name it
    std::string_view as;       // as the report holds it
};

// One version of a section writer. The fields after `steps` are what the
// steps of its sub-forms differ in.
struct WriterVersion {
    // The report-sign section, written as ПризнакОтчета before every step
    // (empty: the version has none).
    std::string_view reportSign;
    std::span<const WriterStep> steps;  // in output order
    // Rows of 806 and 807: the row test, how values are read, how row lines
    // are built (pieces are always closed, attributes-first closed on rows)
    // and the sections of their sub-rows (none before v5.0).
    ArticleTest articleTest = ArticleTest::Number;
    Reading articleReading = Reading::Unquoted;
    RowBuild articleBuild = RowBuild::Pieces;
    bool subRows = false;
    DivisionLists divisions;  // none: by integer ranges
    std::string_view unpublishedIndent;  // before the НеопублСтатьи tags
    // Section 3 of 813: a report dated 1 January takes the quarters of the year before.
    bool quartersOfLastYearInJanuary = false;
    // The names the report holds the steps' sections under, where they differ.
    std::span<const SectionName> sectionNames;
    // Sections read in place of a step's section that has no lines (`as`
    // stands in for `section`).
    std::span<const SectionName> standIns;
};

// The state one writer run shares between its steps.
class SectionWriter {
public:
    SectionWriter(Context &c, const FormDescriptor &f, const WriterVersion &v) : ctx(c), form(f), version(v) {}

    Context &ctx;
    const FormDescriptor &form;
    const WriterVersion &version;
    std::vector<ParkedRow> ParkedRows;  // rows written later under НеопублСтатьи
    std::string ReasonCode;             // the slot PrecedingChar fills

    // The lines of a section, or of the section that stands in for it.
    std::vector<SectionLine> Read(std::string_view section);
    // The name the report holds a section under.
    std::string_view NameOf(std::string_view section) const;
    void Add(std::string line) { ctx.OutputLines.Add(std::move(line)); }
    int Lines() const { return ctx.OutputLines.Count(); }
    // Removes the lines written since the output held `count` lines.
    void TakeBack(int count);
};

// Runs every step of the version.
void RunSectionWriter(Context &ctx, const FormDescriptor &form, const WriterVersion &version);

// Writes one row section: its element when it takes lines, a row per line.
void WriteRowSection(SectionWriter &w, const RowSection &spec);
// Writes the rows of the section's lines the element takes; returns whether
// a row line was written.
bool WriteRows(SectionWriter &w, const RowSection &spec, std::span<const SectionLine> lines);
void WriteRowGroup(SectionWriter &w, const RowGroup &group);

// The character before the text's first one ("2" gives "1") into the slot;
// an empty text leaves the slot as it is.
void PrecedingChar(std::string &slot, std::string_view text);

// ПризнакОтчета from the report-sign section: a Приз line per body line with
// КодФормы and Пр as the line holds them.
void WriteReportSign(Context &ctx, const FormDescriptor &form, std::string_view section);

}  // namespace quarnxml::form800p
