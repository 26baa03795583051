// Row elements written as quoted copies (forms UP1, UP2 and the BICSW
// directory): one element per section line, each attribute the line's value
// in its quotes as the line holds it (a value the line lacks as ""), by a
// table of attributes per element. The forms differ in their tables, their
// section walk and their closings.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/text.h"

namespace quarnxml {

// One attribute of a quoted-copy element: its name, the value it copies,
// what it holds and when it is written. Built from Copy() and the
// modifiers, which read as the rule: Copy("СВИФТ_КА", 7).JoinedWith(8).If(5, "4").
struct QuotedAttr {
    enum class Form : std::uint8_t {
        Quoted,  // the value in its quotes
        Date,    // the value, DD.MM.YYYY, as YYYY-MM-DD in quotes
        Joined,  // the value and value `second`, without their quotes, in one pair of quotes
    };
    enum class When : std::uint8_t {
        Always,  // also when ""
        Filled,  // when the value is not "" (nor `text`, when given)
        Equals,  // when value `test` is `text` in its quotes
    };

    std::string_view name;
    int value = 0;
    Form form = Form::Quoted;
    int second = 0;
    When when = When::Always;
    int test = 0;
    std::string_view text;
    int line = 0;                // 0: the element's own line; k: its k-th further line
    bool secondVariant = false;  // written only in the form's second variant

    constexpr QuotedAttr AsDate() const { return With([](QuotedAttr &a) { a.form = Form::Date; }); }
    constexpr QuotedAttr JoinedWith(int other) const {
        return With([other](QuotedAttr &a) {
            a.form = Form::Joined;
            a.second = other;
        });
    }
    constexpr QuotedAttr Filled(std::string_view alsoLeftOut = {}) const {
        return With([alsoLeftOut](QuotedAttr &a) {
            a.when = When::Filled;
            a.text = alsoLeftOut;
        });
    }
    constexpr QuotedAttr If(int tested, std::string_view equals) const {
        return With([tested, equals](QuotedAttr &a) {
            a.when = When::Equals;
            a.test = tested;
            a.text = equals;
        });
    }
    constexpr QuotedAttr OnLine(int k) const { return With([k](QuotedAttr &a) { a.line = k; }); }
    constexpr QuotedAttr InSecondVariant() const { return With([](QuotedAttr &a) { a.secondVariant = true; }); }

private:
    template <typename F>
    constexpr QuotedAttr With(F change) const {
        QuotedAttr a = *this;
        change(a);
        return a;
    }
};

constexpr QuotedAttr Copy(std::string_view name, int value) { return {.name = name, .value = value}; }

// An element: its opening text ("<Сделка"), a blank and name=value per
// attribute written, its closing text ("></Сделка>").
struct QuotedElement {
    std::string_view opening;
    std::span<const QuotedAttr> attributes;
    std::string_view closing;
};

// The element of `lines` (the element's own line first, then its further
// lines; one missing has every value ""), in the first variant or the second.
std::string QuotedRow(const QuotedElement &element, std::span<const QuotedCsvLine> lines, bool secondVariant = false);

// The sections of quoted-copy elements: one container per section, in input
// order (a section without END line runs to the end of the input), and in it
// one element per line, or, for a table of numbered elements, per line whose
// value 1 is not "", with the further lines right after it that `continues`
// takes (at most `further` of them; a line it does not take ends them).
struct QuotedSection {
    std::string_view name;
    bool secondVariant = false;  // its elements have the second variant's attributes
};
struct QuotedTable {
    std::span<const QuotedSection> sections;
    std::string_view open, close;  // the container's lines
    QuotedElement element;
    bool numbered = false;
    int further = 0;
    bool (*continues)(const QuotedCsvLine &line) = nullptr;
};
void WriteQuotedSections(Context &ctx, const QuotedTable &table);

// The form's variant before the header pass, each variant a section and the
// code of the form's identity in its place: the last line holding a variant's
// "BEGIN_FORM <section> FULL" decides; without one, the variant whose code
// has letters 2 and 3 of the report's form code; without that, the identity
// the form set. The chosen variant's code is set under the form's root.
void ChooseVariant(Context &ctx, const FormIdentity &identity, std::span<const std::string_view> sections);

}  // namespace quarnxml
