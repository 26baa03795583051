// The report-kind rules of the root start tag: what ВидОтчета, Периодичность
// and ОКУД become by the contents record, the report's codes and header keys
// and an auxiliary section. The frame runs its own rules and, in their
// places among them, the form's (ToXmlRules::reportKind).
//
// Each rule has up to two conditions; when they hold it may read the last
// body line of an auxiliary section "BEGIN_FORM <name> FULL" .. <end>, and
// then applies its cases in order, each on the values the earlier ones left.
// A case has up to three conditions and an outcome: ВидОтчета, Периодичность
// and ОКУД, each kept, set to a text, or taken from the section's last line.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quarnxml {

struct Context;

namespace report_kind {

enum class Subject : std::uint8_t {
    PeriodicityLetter,   // contents field 14
    SodFormCode,         // contents field 1
    Okud,                // contents field 2
    SodKind,             // contents field 5
    Periodicity,         // contents field 6
    PeriodicityTrimmed,  // the same, trimmed
    ReportFormCode,      // FormCode of the text report
    ReportLetters,       // characters 2-3 of FormCode
    IdentityCode,        // CurrentFormCode
    SodName,             // CurrentSodName
    FormKey,
    BankType,            // header key BNK_TYPE
    PnkoPeriod,          // header key BNK_PNKO_PERIOD
    ReportMonth,         // characters 4-5 of the report date as DD.MM.YYYY
    ReportDate,          // the report date as DD.MM.YYYY
    LastLine,            // the whole last body line of the rule's section
    HasBody,             // "1" when the rule's section has body lines
};

enum class Test : std::uint8_t { Always, Is, IsNot, Contains, OneOf, NotOneOf, NotBefore };

struct Cond {
    Subject subject = Subject::PeriodicityLetter;
    Test test = Test::Always;
    std::array<std::string_view, 3> texts{};
    int count = 0;
};

enum class Source : std::uint8_t { Keep, Text, LastValue, LastValueLower, KindOverride, PeriodicityOverride };

struct Value {
    Source source = Source::Keep;
    std::string_view text;
    int n = 0;  // the value of the last line (LastValue, LastValueLower)
};

struct Outcome {
    Value kind;          // ВидОтчета
    Value periodicity;   // Периодичность
    std::string_view okud;  // empty: kept
    constexpr bool Empty() const {
        return kind.source == Source::Keep && periodicity.source == Source::Keep && okud.empty();
    }
};

struct Case {
    std::array<Cond, 3> when{};
    Outcome then;
};

using RuleHook = void (*)(Context &);

struct Rule {
    std::array<Cond, 2> when{};
    std::string_view section;     // empty: the rule reads no section
    std::string_view sectionEnd;  // end marker, exactly as sought
    bool copiesBody = true;       // whether the body goes to ScratchLines
    std::array<Case, 7> cases{};  // unused cases have an empty outcome
    RuleHook hook = nullptr;      // for a rule that tables cannot say
};

constexpr Cond Is(Subject s, std::string_view t) { return {s, Test::Is, {t}, 1}; }
constexpr Cond IsNot(Subject s, std::string_view t) { return {s, Test::IsNot, {t}, 1}; }
constexpr Cond Has(Subject s, std::string_view t) { return {s, Test::Contains, {t}, 1}; }
constexpr Cond OneOf(Subject s, std::string_view a, std::string_view b) { return {s, Test::OneOf, {a, b}, 2}; }
constexpr Cond OneOf(Subject s, std::string_view a, std::string_view b, std::string_view c) {
    return {s, Test::OneOf, {a, b, c}, 3};
}
constexpr Cond NotOneOf(Subject s, std::string_view a, std::string_view b) { return {s, Test::NotOneOf, {a, b}, 2}; }
constexpr Cond NotBefore(Subject s, std::string_view dotted) { return {s, Test::NotBefore, {dotted}, 1}; }
constexpr Cond OkudIs(std::string_view t) { return Is(Subject::Okud, t); }
// The section's last line is exactly the value in double quotes.
constexpr Cond LastIs(std::string_view quoted) { return Is(Subject::LastLine, quoted); }
constexpr Cond kHasBody = Is(Subject::HasBody, "1");

constexpr Value Text(std::string_view t) { return {Source::Text, t}; }
constexpr Value Val(int n) { return {Source::LastValue, {}, n}; }
constexpr Value LowerVal(int n) { return {Source::LastValueLower, {}, n}; }
constexpr Value kKindOverride{Source::KindOverride};
constexpr Value kPeriodicityOverride{Source::PeriodicityOverride};

constexpr Outcome Per(std::string_view p) { return {.periodicity = Text(p)}; }
constexpr Outcome Per(Value p) { return {.periodicity = p}; }
constexpr Outcome Kind(std::string_view k) { return {.kind = Text(k)}; }
constexpr Outcome Kind(Value k) { return {.kind = k}; }
constexpr Outcome KindPer(std::string_view k, std::string_view p) { return {Text(k), Text(p)}; }
constexpr Outcome KindPer(Value k, Value p) { return {k, p}; }
constexpr Outcome SetOkud(std::string_view o) { return {.okud = o}; }

constexpr Case Always(Outcome o) { return {{}, o}; }
constexpr Case When(Cond a, Outcome o) { return {{a}, o}; }
constexpr Case When(Cond a, Cond b, Outcome o) { return {{a, b}, o}; }
constexpr Case When(Cond a, Cond b, Cond c, Outcome o) { return {{a, b, c}, o}; }

// Whether every case a rule holds can run (none follows an unused slot) and
// its section has both its names or neither.
constexpr bool IsWellFormed(const Rule &r) {
    bool unused = false;
    for (const Case &c : r.cases) {
        if (unused && !c.then.Empty()) return false;
        unused = unused || c.then.Empty();
    }
    return r.section.empty() == r.sectionEnd.empty();
}

// A form's rules in the two places of the frame's chain: `early` right
// after the rules of the periodicity letter, `late` right after the rule
// that makes a daily report irregular.
struct FormRules {
    std::span<const Rule> early;
    std::span<const Rule> late;
};

}  // namespace report_kind
}  // namespace quarnxml
