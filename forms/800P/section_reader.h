// The section reader of form 800P and of its variants, XML to text: one
// routine runs the steps a version description lists, each appending Quarn
// sections to WorkList5 from the node table. Most sections are a template of
// fixed rows filled from the records of their elements (a TemplateSection,
// read by ReadTemplateSection); the rest are steps of their own. Every
// version of every variant is a ReaderVersion; the readers never branch on a
// version.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"

namespace quarnxml::form800p {

// Element paths of form 800P and its variants begin with the data element's.
inline constexpr std::string_view kData800P = "Ф800PДанные800P";
std::string DataPath(std::string_view tail);

// --- Shared routines -----------------------------------------------------------

// The integer of item i of `values` for the last i from 1 to `count` whose
// item of `keys` equals `key` (items of comma-separated lists, trimmed); 0
// when none does. A matching item that is no integer fails as StrToInt does.
std::int32_t LookupPair(std::string_view keys, std::string_view values, std::string_view key, int count);

// The numbers the values of one run get in order of first appearance: 2 for
// the first distinct value, 3 for the next, a value met before its number
// again (1 is the placeholder). Values are compared whole.
class ValueOrdinals {
public:
    void Reset() { values_.clear(); }
    // The numbers given so far, the placeholder included.
    int Count() const { return static_cast<int>(values_.size()) + 1; }
    std::vector<std::string> &Values() { return values_; }

private:
    std::vector<std::string> values_;  // numbers 2, 3, ...
};
int ValueOrdinal(std::string_view value, ValueOrdinals &ordinals);

// --- Template sections --------------------------------------------------------

// When an empty value of a line is written "0".
enum class ZeroFill : std::uint8_t {
    None,
    Always,
    WhenMissing,  // on the line of a template row no record matched only
};

// One value of a line: the attribute `attr` (named without "=") of the
// record, or, without one, the text `fixed` as it stands.
struct LineValue {
    std::string_view attr;
    ZeroFill fill = ZeroFill::None;
    std::string_view fixed;
};

constexpr LineValue Zeroed(std::string_view attr) { return {attr, ZeroFill::Always}; }

// The records a section reads: those whose path is kData800P + `path` (or
// begins with it), in table order, each giving one line of `values`.
struct NodeSource {
    std::string_view path;
    std::span<const LineValue> values;
    bool prefix = false;
    bool firstOnly = false;  // the first such record alone
    bool counted = true;     // its records count for `onlyWithRecords`
};

// A value a template row always writes, whatever a record holds.
struct FixedValue {
    int value;
    std::string_view text;
};

// A fixed row of a section. Values whose bit (1 << k for value k) is in
// `noFill` are written as read on this row, whatever their zero fill says.
struct TemplateRow {
    std::string_view code;  // empty: a heading (or a row without a code)
    std::string_view name;  // written as the section's name value
    std::uint32_t noFill = 0;
    std::span<const FixedValue> fixed;
};
inline constexpr std::uint32_t kNoFill = ~0u;

// How records meet the template rows.
enum class Matching : std::uint8_t {
    // One line per template row; each record whose row code a template row
    // holds sets that row's attribute values, a later record again.
    Overwrite,
    // Per template row in order, one line per record of its code in record
    // order; a row no record matched gives its missing-row line (the
    // section's values empty, the code in its place, zero fill).
    LinePerNode,
};

// The lists of explanations a run collects.
enum class NoteList : std::uint8_t { Reclassified806, Reclassified807Part1, Reclassified807Part2, Corrected814 };
inline constexpr std::size_t kNoteLists = 4;
struct ExplanationEntry {
    std::string code;
    std::string text;
};

// The article records that mark rows of an Overwrite section.
enum class MarkSource : std::uint8_t {
    Unpublished,   // НеопублСтатьи: the reason text of КодПричины
    Reclassified,  // Реклассификация: `text`, and Пояснение into `list`
    Corrected,     // Корректировка: the same
};
struct ArticleMark {
    MarkSource source;
    std::string_view form;      // the article's НомерФормы must be this (empty: any)
    std::string_view division;  // ... and its НомерРаздела
    int value;                  // the value the mark sets
    std::string_view text;
    NoteList list = NoteList::Reclassified806;
};

// Records of an Overwrite section that carry the attribute `marker` (its
// name with "=") are sub-rows: each one line of `values` in section
// `section`, written only when there is one.
struct SubRowRule {
    std::string_view section;
    std::string_view marker;
    std::span<const LineValue> values;
};

struct TemplateSection {
    std::string_view name;
    Matching matching = Matching::LinePerNode;
    std::span<const NodeSource> sources;  // Overwrite: one
    std::span<const TemplateRow> rows;
    int key = 1;        // the value holding the row code
    int nameValue = 0;  // the value holding the template row's name (0: none)
    // LinePerNode: a row without a code is a heading line of empty values
    // (false: such a row takes the records without a code).
    bool headings = true;
    bool missingLines = true;                         // LinePerNode
    std::span<const std::string_view> noMissingLine;  // codes that never give one
    // The value holding the code on a missing-row line, which then writes
    // no other value (0: the key, with the row's fixed values).
    int missingKey = 0;
    bool onlyWithRecords = false;  // no section at all when no counted source has a record
    // Values but the key count only where the quote follows the "=" at once.
    bool quoteAfterEquals = false;
    // After the template rows: a line per record of this source, or, without
    // one, the line its values give from no attributes.
    const NodeSource *tableLine = nullptr;
    const SubRowRule *subRows = nullptr;    // Overwrite
    std::span<const ArticleMark> marks;     // Overwrite
};

// The same section under another name (a variant's).
constexpr TemplateSection Named(TemplateSection section, std::string_view name) {
    section.name = name;
    return section;
}

// --- The reader -----------------------------------------------------------------

class Reader;
struct ReaderSteps;

// A step of a version: one of its own, a template section, or a list of
// steps another file describes.
struct ReaderStep {
    void (*run)(Reader &r) = nullptr;
    const TemplateSection *section = nullptr;
    const ReaderSteps *steps = nullptr;
};
struct ReaderSteps {
    std::span<const ReaderStep> steps;
};

struct ReaderVersion {
    std::span<const ReaderStep> steps;  // in output order
    int tableRows = 900;                // the row table's capacity (50 values a row)
    // Quarter dates of a report dated 1 January are those of the year before.
    bool quartersOfLastYearInJanuary = false;
};

// The state one reader run shares between its steps.
class Reader {
public:
    Reader(Context &c, const FormDescriptor &f, const ReaderVersion &v);

    Context &ctx;
    NodeTable &nodes;
    const FormDescriptor &form;
    const ReaderVersion &version;
    // КодОрг of Составитель is one of the numbers Special806RegNums gives
    // and the report is dated 1 January 2018.
    const bool SpecialCaseFlag;
    std::array<std::vector<ExplanationEntry>, kNoteLists> notes;

    std::vector<int> Records(const NodeSource &source) const;
    // The unpublished and reclassified articles, each completed with the
    // НомерФормы and НомерРаздела of the elements above it (the node table
    // is changed so on the first call).
    struct Articles {
        std::vector<int> unpublished, reclassified;
    };
    const Articles &ArticleRecords();

    void Begin(std::string_view section);
    void End(std::string_view section);
    void Line(std::span<const std::string> values);
    void Line(std::initializer_list<std::string_view> values);
    // A table of `rows` rows of `values` values must fit the row table.
    void CheckTable(std::string_view section, std::size_t rows, std::size_t values) const;

private:
    std::optional<Articles> articles_;
};

// The registration numbers (КодОрг) QUARNXML_800P_UN_REGN lists, read anew by
// every call: separated by commas, blanks trimmed, empty entries dropped;
// unset, none.
std::vector<std::string> Special806RegNums();

// The value of attribute `name` (without "=") in an attribute text.
TextView AttributeOf(std::string_view comm, std::string_view name);

void ReadTemplateSection(Reader &r, const TemplateSection &section);
void RunSectionReader(Context &ctx, const FormDescriptor &form, const ReaderVersion &version);

// --- Steps the variants share ---------------------------------------------------

// For the form's identity step: ReportDate from the root's ОтчДата, as the
// XML has it (YYYY-MM-DD), before the body runs.
void ReadRootReportDate(Context &ctx, const FormDescriptor &form);

// The report-sign section: a line per code, the code and the Пр of the last
// Приз of ПризнакОтчета with that КодФормы.
void ReadReportSign(Reader &r, std::string_view section, std::span<const std::string_view> codes);

// Section 3 of 813: 27 lines, rows 1 to 23 with their quarters' values.
void ReadQuarterValues(Reader &r, std::string_view section);

// The form's no-data section ("KJF_FTX4") of one line, the code of the first
// НетДанных under the root (empty without attributes) and an empty text,
// when there is one: the code the text-to-XML direction reads back.
void ReadNoDataCode(Reader &r);

// One section of the lines that long texts are cut into by AddKeyedTextChunks,
// each under its row code, from one list in list order; an empty text is one
// line of an empty piece.
void ReadExplanations(Reader &r, std::string_view section, NoteList list);

}  // namespace quarnxml::form800p
