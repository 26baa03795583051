// The description of form 0409118 that both directions read: its three
// variants, the sections of a report (what each value of a row holds and
// which attribute of the XML carries it), the numbering of violations and of
// other participants, which differs by variant and version, and the
// classification of participant rows that XML to text writes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/identity.h"
#include "core/xml_records.h"

namespace quarnxml::form0409118 {

// How a violation's or another participant's number is built from its row.
enum class Number : std::uint8_t {
    Part,        // the section's part, ".", value 2 ("2.3")
    FromValue1,  // value 1, ".", value 2
    FromValue5,  // value 5, ".", value 2
};

// The numbers that differ by variant and version.
struct Numbering {
    Number violation2;       // Нарушение of Раздел2Нарушения
    Number otherViolation1;  // Нарушение1 of ДатаНарушенияДр1
    Number other2;           // УчастникДр of Раздел2НарушенияДр
    Number otherViolation2;  // Нарушение2 of ДатаНарушенияДр2
};

struct Variant {
    std::int32_t key;
    std::string_view identityCode;      // "KUD"
    std::string_view letters;           // letters 2 and 3 of the form code
    std::string_view prefix;            // of the section names: "F118_"
    std::string_view noDataSection;     // "F118_FTX4"
    std::string_view disclosureSection; // the ПризнакРаскр of the parts, from v2.1.4.5 on
    Numbering later;                    // v2.1.4.5 and v3.0.4.5
    Numbering v0;                       // v0.1.4.5
    std::span<const FormVersion> versions;
    // v0.1.4.5: part 2's ПризнакРаскр is the number of lines of its section
    // (otherwise "0", as part 1's always).
    bool v0CountsPart2 = false;
};

// The layout of v0.1.4.5 differs from the later ones: no disclosure section,
// ПРЛ in place of Н25, other ИНЗ and violation rules.
enum class Generation : std::uint8_t { V0, Later };

// What one variant writes and reads in one version: how many parts of
// participants each direction carries (2 or 4).
struct Layout {
    const Variant *variant;
    Generation generation;
    int xmlParts;
    int textParts;
};

enum class Family : std::uint8_t {
    Participants,     // Участник with Характеристика, in Раздел1 .. Раздел4
    Violations,       // ДатаНаруш, Нарушение, ВидНорматива
    Others,           // УчастникДр with Характеристика
    OtherViolations,  // Дата1 / Дата2 with Нарушение1 / Нарушение2
};

// How an attribute's value is written from its row value and read back.
enum class Rule : std::uint8_t {
    AsIs,
    Inz,       // ИНЗ: values 6 and 7, joined by the participant's Код
    Relation,  // ХарОтнош: the code before the "-" of "14-прочие заемщики"
};

struct Attribute {
    std::string_view name;
    int value;                   // the row value it holds
    std::string_view v0Name{};   // its name in v0.1.4.5, where that differs
    Rule rule = Rule::AsIs;
};

// How XML to text counts a violation row within its date (value 3).
enum class Counter : std::uint8_t {
    One,       // "1" on every row
    Position,  // 1, 2, 3 ...
    Run,       // 1, 2 ... along rows of one participant, from 1 again at the next
};

// How text to XML groups the rows of one date into Нарушение elements.
enum class Grouping : std::uint8_t {
    Consecutive,  // rows of one number in a row share one
    EachRow,      // one per row
    OnePerDate,   // one for all rows of the date, numbered from its first row
};

struct Section {
    std::string_view name;  // after the prefix: "T1_KOD"
    Family family;
    int part;               // 1 to 4: Раздел<part>, НомПоПорРазд<part>
    std::string_view element;  // Раздел1, Раздел1Нарушения, Раздел1НарушенияДр, ДатаНарушенияДр1
    // Participants and others: the attributes after the number, in order.
    std::span<const Attribute> attributes;
    int width;  // values per row XML to text writes
    // Violations and other violations: the date group and violation elements.
    std::string_view group;
    std::string_view violation;
    Counter counter = Counter::One;
    Grouping later = Grouping::Consecutive;
    Grouping v0 = Grouping::Consecutive;
    // How the number is built; where it varies, the variant's numbering says.
    Number number = Number::FromValue1;
    Number Numbering::*numbering = nullptr;
    // XML to text of section 1's violations: the dates come from the date
    // groups, and standards without ВидНорм take their date and number from
    // the element before them.
    bool datesOfGroups = false;
};

// The sections in the order text to XML writes them; parts 3 and 4 last.
std::span<const Section> Sections();

// --- XML to text: the records of each section ----------------------------------

// A participant or other participant carries its number (the text holds a
// line for each element of one number), a date group its date, once in its
// section, and a violation its number. Characteristics and standards are
// the records of the element they stand in. Each part stands once in the
// data element, as its section does in the text.
inline constexpr std::string_view kNumber1[] = {"НомПоПорРазд1"};
inline constexpr std::string_view kNumber2[] = {"НомПоПорРазд2"};
inline constexpr std::string_view kNumber3[] = {"НомПоПорРазд3"};
inline constexpr std::string_view kNumber4[] = {"НомПоПорРазд4"};
inline constexpr std::string_view kDate[] = {"ДатаНар"};
inline constexpr XmlRecordRule kRecords[] = {
    // parts 1 and 2
    {.parent = "Данные118Раздел1", .element = "Участник", .keys = kNumber1, .repeatsKept = true},
    {.parent = "Данные118Раздел1Участник", .element = "Характеристика"},
    {.parent = "Данные118Раздел2", .element = "Участник", .keys = kNumber2, .repeatsKept = true},
    {.parent = "Данные118Раздел2Участник", .element = "Характеристика"},
    {.parent = "Данные118Раздел1Нарушения", .element = "ДатаНаруш", .keys = kDate},
    {.parent = "Данные118Раздел1НарушенияДатаНаруш", .element = "Нарушение", .keys = kNumber1, .repeatsKept = true},
    {.parent = "Данные118Раздел1НарушенияДатаНарушНарушение", .element = "ВидНорматива"},
    {.parent = "Данные118Раздел2Нарушения", .element = "ДатаНаруш", .keys = kDate},
    {.parent = "Данные118Раздел2НарушенияДатаНаруш", .element = "Нарушение", .keys = kNumber2, .repeatsKept = true},
    {.parent = "Данные118Раздел2НарушенияДатаНарушНарушение", .element = "ВидНорматива"},
    {.parent = "Данные118Раздел1НарушенияДр", .element = "УчастникДр", .keys = kNumber1, .repeatsKept = true},
    {.parent = "Данные118Раздел1НарушенияДрУчастникДр", .element = "Характеристика"},
    {.parent = "Данные118Раздел2НарушенияДр", .element = "УчастникДр", .keys = kNumber2, .repeatsKept = true},
    {.parent = "Данные118Раздел2НарушенияДрУчастникДр", .element = "Характеристика"},
    {.parent = "Данные118ДатаНарушенияДр1", .element = "Дата1", .keys = kDate},
    {.parent = "Данные118ДатаНарушенияДр1Дата1", .element = "Нарушение1", .keys = kNumber1, .repeatsKept = true},
    {.parent = "Данные118ДатаНарушенияДр2", .element = "Дата2", .keys = kDate},
    {.parent = "Данные118ДатаНарушенияДр2Дата2", .element = "Нарушение2", .keys = kNumber2, .repeatsKept = true},
    // the parts' elements, each once
    {.parent = "Данные118", .element = "Раздел1", .single = true},
    {.parent = "Данные118", .element = "Раздел2", .single = true},
    {.parent = "Данные118", .element = "Раздел1Нарушения", .single = true},
    {.parent = "Данные118", .element = "Раздел2Нарушения", .single = true},
    {.parent = "Данные118", .element = "Раздел1НарушенияДр", .single = true},
    {.parent = "Данные118", .element = "Раздел2НарушенияДр", .single = true},
    {.parent = "Данные118", .element = "ДатаНарушенияДр1", .single = true},
    {.parent = "Данные118", .element = "ДатаНарушенияДр2", .single = true},
    // parts 3 and 4
    {.parent = "Данные118Раздел3", .element = "Участник", .keys = kNumber3, .repeatsKept = true},
    {.parent = "Данные118Раздел3Участник", .element = "Характеристика"},
    {.parent = "Данные118Раздел4", .element = "Участник", .keys = kNumber4, .repeatsKept = true},
    {.parent = "Данные118Раздел4Участник", .element = "Характеристика"},
    {.parent = "Данные118", .element = "Раздел3", .single = true},
    {.parent = "Данные118", .element = "Раздел4", .single = true},
};
// Those of parts 1 and 2 stand first.
inline constexpr std::size_t kRecordsOfTwoParts = 26;

// A section's records: its main records (participants, date groups), the
// records inside each (characteristics, violations) and, for a violations
// section, the standards inside each violation.
struct SectionRecords {
    const XmlRecordRule *main = nullptr;
    const XmlRecordRule *inner = nullptr;
    const XmlRecordRule *standards = nullptr;
};
const SectionRecords &RecordsOf(const Section &section);
// Their order in the text report XML to text writes.
std::span<const Section *const> TextOrder();

// The number rule of a violation or other-participant section in a layout.
Number NumberRuleOf(const Layout &layout, const Section &section);

// --- Classification of participant rows ----------------------------------------

enum class Shape : std::uint8_t {
    Long,   // participant rows: value 5 stays the body's Код on a main row
    Short,  // other-participant rows: value 5 is the Код's first character
};

// Which copy of the classifier a section of a variant uses.
struct ClassifierInstance {
    std::int32_t key;
    std::string_view section;
    Shape shape;
    int width;           // the row kind and the two marks are its last three values
    std::string_view sign8;  // the continuation sign of rule 7 (codes beginning with "8")
};
std::span<const ClassifierInstance> ClassifierInstances();
// The instance of a variant's section (nullptr when it has none).
const ClassifierInstance *InstanceOf(std::int32_t key, std::string_view section);

// One rule of the classifier: the first character of the participant's Код
// in [first, last] and its number's count of dots in [dotsFrom, dotsTo]
// (dotsTo -1: no bound).
struct ClassifierRule {
    char first, last;
    int dotsFrom, dotsTo;
    std::string_view kindLong, kindShort;
    std::string_view letter;
    std::string_view sign;  // a continuation row's sign; empty: the instance's
    bool sameForBoth;       // a continuation row is written as a main row
};
std::span<const ClassifierRule> ClassifierRules();
// Whether `value` is the sign a continuation row carries in value 5 by any
// rule or classifier copy.
bool IsContinuationSign(std::string_view value);

// A row being built, value k at k - 1.
using Row = std::vector<std::string>;

// Writes the derived values of a participant row of `instance` into `row`
// (which holds at least instance.width values): value 8, for a
// continuation row value 5, for the short shape's main row value 5 too,
// and the last three values. `number` is the participant's НомПоПор (only
// its dots count), `code` its Код (only its first character counts); a
// participant without Код, or one no rule holds for, leaves the row as it is.
void ClassifyRow(Row &row, std::string_view number, std::string_view code, bool mainRow,
                 const ClassifierInstance &instance);

}  // namespace quarnxml::form0409118
