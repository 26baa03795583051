/*
 * Constant tables describe the sections, attributes, record rules and row classifier of the form,
 * and small lookups read them. A section is identified by its address in kSections: RecordsOf
 * turns that address into an index of a parallel table, and the text order is a list of pointers
 * into the same array. Row values are counted from 1, and ClassifyRow fills the last three of a
 * participant row, taking the width and a fallback sign from an instance such as InstanceOf
 * returns. Nothing here changes at run time, so the lookups need no set-up and no order of calls.
 */
#include "forms/0409118/layout.h"

#include <iterator>

#include "core/text.h"

namespace quarnxml::form0409118 {
namespace {

using enum Number;

// Participants of part 1: the attributes after НомПоПорРазд1, in the order
// of the element; value 1, ".", value 2 is the number, value 4 the ВидУч of
// the first Характеристика, value 8 and the last three the classifier's.
constexpr Attribute kPart1[] = {
    {"Код", 5},
    {"НаимУч", 3},
    {"ИНЗ", 6, {}, Rule::Inz},
    {"КВД", 9},
    {"ХарОтнош", 10, {}, Rule::Relation},
    {"ВелКредРискИтого", 11},
    {"ВелКредРискПоТреб", 12},
    {"ВелКредРискПоУслОбяз", 13},
    {"ВелКредРискПоПроизвФинИнстр", 14},
    {"Н6", 15},
    {"Н25", 16, "ПРЛ"},
    {"СправН6Проц", 17},
    {"СправН6Дата", 18},
    {"СправН25Проц", 19, "СправПРЛПроц"},
    {"СправН25Дата", 20, "СправПРЛДата"},
};
// Part 1 without КВД, so everything from ХарОтнош on sits one value lower (Н6 is 14, not 15) and
// the row is 22 wide instead of 23. A value added here moves the width in both kSections and
// kInstances.
constexpr Attribute kPart2[] = {
    {"Код", 5},
    {"НаимУч", 3},
    {"ИНЗ", 6, {}, Rule::Inz},
    {"ХарОтнош", 9, {}, Rule::Relation},
    {"ВелКредРискИтого", 10},
    {"ВелКредРискПоТреб", 11},
    {"ВелКредРискПоУслОбяз", 12},
    {"ВелКредРискПоПроизвФинИнстр", 13},
    {"Н6", 14},
    {"Н25", 15, "ПРЛ"},
    {"СправН6Проц", 16},
    {"СправН6Дата", 17},
    {"СправН25Проц", 18, "СправПРЛПроц"},
    {"СправН25Дата", 19, "СправПРЛДата"},
};
// The risk amounts stand twice, values 11 to 14 and 15 to 18, which pushes the last attribute to
// 21 and the classifier's values to 22 to 24.
constexpr Attribute kPart3[] = {
    {"Код", 5},
    {"НаимУч", 3},
    {"ИНЗ", 6, {}, Rule::Inz},
    {"КВД", 9},
    {"ХарОтнош", 10, {}, Rule::Relation},
    {"ВелКредРискБезУчетФСР_Итого", 11},
    {"ВелКредРискБезУчетФСР_ПоТреб", 12},
    {"ВелКредРискБезУчетФСР_ПоУслОбяз", 13},
    {"ВелКредРискБезУчетФСР_ПоПроизвФинИнстр", 14},
    {"ВелКредРискСУчетФСР_Итого", 15},
    {"ВелКредРискСУчетФСР_ПоТреб", 16},
    {"ВелКредРискСУчетФСР_ПоУслОбяз", 17},
    {"ВелКредРискСУчетФСР_ПоПроизвФинИнстр", 18},
    {"ПКЦ6.1", 19},
    {"СправПКЦ6.1Проц", 20},
    {"СправПКЦ6.1Дата", 21},
};
// Part 3 without КВД, one value lower from ХарОтнош on, just as part 2 relates to part 1.
constexpr Attribute kPart4[] = {
    {"Код", 5},
    {"НаимУч", 3},
    {"ИНЗ", 6, {}, Rule::Inz},
    {"ХарОтнош", 9, {}, Rule::Relation},
    {"ВелКредРискБезУчетФСР_Итого", 10},
    {"ВелКредРискБезУчетФСР_ПоТреб", 11},
    {"ВелКредРискБезУчетФСР_ПоУслОбяз", 12},
    {"ВелКредРискБезУчетФСР_ПоПроизвФинИнстр", 13},
    {"ВелКредРискСУчетФСР_Итого", 14},
    {"ВелКредРискСУчетФСР_ПоТреб", 15},
    {"ВелКредРискСУчетФСР_ПоУслОбяз", 16},
    {"ВелКредРискСУчетФСР_ПоПроизвФинИнстр", 17},
    {"ПКЦ6.1", 18},
    {"СправПКЦ6.1Проц", 19},
    {"СправПКЦ6.1Дата", 20},
};
// Other participants: value 1, ".", value 2 (part 2: by variant) is the
// number; ИНЗ is value 6 alone.
constexpr Attribute kOthers[] = {{"Код", 5}, {"НаимУч", 3}, {"ИНЗ", 6}};

using enum Family;

// name, family, part, element, attributes, width, group, violation, counter,
// grouping in later versions and in v0.1.4.5, number, varying number
constexpr Section kSections[] = {
    {"T1_1", Participants, 1, "Раздел1", kPart1, 23},
    {"T2_1", Participants, 2, "Раздел2", kPart2, 22},
    {"T1_KOD", Violations, 1, "Раздел1Нарушения", {}, 10, "ДатаНаруш", "Нарушение", Counter::One,
     Grouping::Consecutive, Grouping::EachRow, Part, nullptr, true},
    {"T2_KOD", Violations, 2, "Раздел2Нарушения", {}, 10, "ДатаНаруш", "Нарушение", Counter::Position,
     Grouping::Consecutive, Grouping::OnePerDate, Part, &Numbering::violation2},
    {"T1_DR", Others, 1, "Раздел1НарушенияДр", kOthers, 11},
    {"T1_KOD_DR", OtherViolations, 1, "ДатаНарушенияДр1", {}, 10, "Дата1", "Нарушение1", Counter::Run,
     Grouping::OnePerDate, Grouping::OnePerDate, Part, &Numbering::otherViolation1},
    {"T2_DR", Others, 2, "Раздел2НарушенияДр", kOthers, 11, {}, {}, Counter::One, Grouping::Consecutive,
     Grouping::Consecutive, FromValue1, &Numbering::other2},
    {"T2_KOD_DR", OtherViolations, 2, "ДатаНарушенияДр2", {}, 10, "Дата2", "Нарушение2", Counter::Run,
     Grouping::OnePerDate, Grouping::OnePerDate, Part, &Numbering::otherViolation2},
    {"T3", Participants, 3, "Раздел3", kPart3, 24},
    {"T4", Participants, 4, "Раздел4", kPart4, 23},
};

// The records of each section of kSections, at its place.
constexpr SectionRecords kSectionRecords[] = {
    {&kRecords[0], &kRecords[1]},
    {&kRecords[2], &kRecords[3]},
    {&kRecords[4], &kRecords[5], &kRecords[6]},
    {&kRecords[7], &kRecords[8], &kRecords[9]},
    {&kRecords[10], &kRecords[11]},
    {&kRecords[14], &kRecords[15]},
    {&kRecords[12], &kRecords[13]},
    {&kRecords[16], &kRecords[17]},
    {&kRecords[26], &kRecords[27]},
    {&kRecords[28], &kRecords[29]},
};
// Only the counts are compared. Reordering one table alone still compiles and gives sections the
// records of others, so change both together.
static_assert(std::size(kSectionRecords) == std::size(kSections));

// Everything of part 1 comes before the violations of part 2, so T2_KOD (index 3) follows
// T1_KOD_DR (index 5). The indices are places in kSections and must be renumbered when a section
// is inserted there.
constexpr const Section *kTextOrder[] = {&kSections[0], &kSections[1], &kSections[2], &kSections[4], &kSections[5],
                                         &kSections[3], &kSections[6], &kSections[7], &kSections[8], &kSections[9]};
static_assert(std::size(kTextOrder) == std::size(kSections));

// key, section, shape, width, continuation sign of codes beginning with "8";
// part 4 uses the copy of part 1.
constexpr ClassifierInstance kInstances[] = {
    {118, "T1_1", Shape::Long, 23, ":"},   {118, "T2_1", Shape::Long, 22, ":"},
    {118, "T3", Shape::Long, 24, ":"},     {118, "T4", Shape::Long, 23, ":"},
    {118, "T1_DR", Shape::Short, 11, ","}, {118, "T2_DR", Shape::Short, 11, ","},
    {1181, "T1_1", Shape::Long, 23, ","},  {1181, "T2_1", Shape::Long, 22, ","},
    {1181, "T3", Shape::Long, 24, ":"},    {1181, "T4", Shape::Long, 23, ","},
    {1181, "T1_DR", Shape::Short, 11, ","}, {1181, "T2_DR", Shape::Short, 11, ","},
    {1182, "T1_1", Shape::Long, 23, ":"},  {1182, "T2_1", Shape::Long, 22, ":"},
    {1182, "T1_DR", Shape::Short, 11, ":"}, {1182, "T2_DR", Shape::Short, 11, ":"},
};

// first and last character of the Код, dots from and to (-1: no bound), row
// kind of the long and the short shape, order letter, continuation sign,
// a continuation row written as a main row
constexpr ClassifierRule kRules[] = {
    {'1', '5', 1, 1, "1", "1", "A", ".", false},
    {'1', '5', 2, 2, "3", "3", "C", "-", false},
    {'1', '5', 3, -1, "5", "5", "E", "*", false},
    {'6', '6', 1, 1, "2", "2", "B", "~", false},
    {'6', '6', 2, -1, "4", "2", "D", "_", false},
    {'7', '7', 0, -1, "6", "6", "F", {}, true},
    {'8', '8', 0, -1, "7", "7", "G", {}, false},
};

}  // namespace

// Callers should keep references to these elements rather than copies, because RecordsOf depends
// on their addresses.
std::span<const Section> Sections() { return kSections; }
std::span<const Section *const> TextOrder() { return kTextOrder; }
// The index is the distance from the start of kSections, so the argument must be an element of
// that array; a copied Section has no valid index. T1_DR, at index 4, gets kRecords 10 and 11.
const SectionRecords &RecordsOf(const Section &section) {
    return kSectionRecords[static_cast<std::size_t>(&section - kSections)];
}

// A set numbering pointer selects one member of the variant's Numbering, from v0 or later by
// generation, and the section's own number is then ignored. T2_DR therefore follows other2,
// whatever its number field holds.
Number NumberRuleOf(const Layout &layout, const Section &section) {
    if (!section.numbering) return section.number;
    const Numbering &n = layout.generation == Generation::V0 ? layout.variant->v0 : layout.variant->later;
    return n.*section.numbering;
}

std::span<const ClassifierInstance> ClassifierInstances() { return kInstances; }

// The section name is compared without the variant's prefix, "T1_1" for example. Key 1182 has no
// rows for T3 and T4, so callers must expect nullptr there.
const ClassifierInstance *InstanceOf(std::int32_t key, std::string_view section) {
    for (const ClassifierInstance &i : kInstances)
        if (i.key == key && i.section == section) return &i;
    return nullptr;
}

std::span<const ClassifierRule> ClassifierRules() { return kRules; }

bool IsContinuationSign(std::string_view value) {
    // Rules with an empty sign are passed over; otherwise a row whose value 5 is empty would count
    // as a continuation row.
    for (const ClassifierRule &r : kRules)
        if (!r.sign.empty() && r.sign == value) return true;
    for (const ClassifierInstance &i : kInstances)
        if (i.sign8 == value) return true;
    return false;
}

// Example for Long, width 23, number "1.2", Код "1": one dot selects letter "A". A main row gets
// value 8 "A", 21 "1", 22 "1" and 23 empty; a continuation row gets "." in 5 and 8, 21 "1", 22 "0"
// and 23 "1".
void ClassifyRow(Row &row, std::string_view number, std::string_view code, bool mainRow,
                 const ClassifierInstance &instance) {
    if (code.empty()) return;
    const char c = code.front();
    const int dots = CountDots(number);
    const ClassifierRule *rule = nullptr;
    // The first match wins, though the dot ranges for one character do not overlap now. Код "1"
    // with a number without dots matches nothing.
    for (const ClassifierRule &r : kRules)
        if (c >= r.first && c <= r.last && dots >= r.dotsFrom && (r.dotsTo < 0 || dots <= r.dotsTo)) {
            rule = &r;
            break;
        }
    if (!rule) return;
    const auto at = [&](int k) -> std::string & { return row[static_cast<std::size_t>(k - 1)]; };
    const int w = instance.width;
    // The narrowest width, 11, puts the row kind in value 9, clear of values 5 and 8 written
    // below.
    at(w - 2) = instance.shape == Shape::Long ? rule->kindLong : rule->kindShort;
    // Код "7" always takes this branch, so the empty sign of its rule is never looked up.
    if (mainRow || rule->sameForBoth) {
        at(8) = rule->letter;
        at(w - 1) = "1";
        at(w).clear();
        if (instance.shape == Shape::Short) at(5) = std::string(1, c);
    } else {
        // Only Код "8" reaches the instance's sign: "," for T1_1 under key 1181, ":" under 118.
        const std::string_view sign = rule->sign.empty() ? instance.sign8 : rule->sign;
        at(5) = sign;
        at(8) = sign;
        at(w - 1) = "0";
        at(w) = "1";
    }
}

}  // namespace quarnxml::form0409118
