// What the tests that vary every corpus report one change at a time share:
// the places a change is tried at, a failure told on one line, and the
// tally of a form's variants with its report.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/roundtrip_judge.h"

namespace quarnxml::test {

// The changes of the structure test (of an XML report) and of the content
// test (of a text report), by the names their failures and the exception
// table's rows give them.
inline constexpr std::string_view kStructureChanges[] = {
    "(a) an attribute removed",  "(b) an attribute added",     "(c) an element inserted",
    "(d) the children reversed", "(e) an element given twice", "(f) every attribute removed",
};
inline constexpr std::string_view kContentChanges[] = {
    "(a) a value emptied",     "(b) a value of blanks",       "(c) a line given twice",
    "(d) a block given twice", "(e) a value of another line",
};

// The places of `count` a change is tried at: every one when a layout test
// runs every variant (QUARNXML_LAYOUT_EVERY), else at most `most` spread
// over them, starting further on as `turn` grows, so that one case after
// another tries other places.
std::vector<std::size_t> Spread(std::size_t count, std::size_t turn, std::size_t most);

// A text as one line of a failure (UTF-8): blanks and line ends as single
// blanks, cut at `most` bytes with "...", a character never cut in two.
std::string OneLine(std::string_view text, std::size_t most = 100);

// Where two shown results (UTF-8) part, on one line: the number of the line
// and each side's line from a little before the first byte that differs.
std::string Difference(const std::string &expected, const std::string &got);

// What a trip shows that no row of the table explains (UTF-8): what no row
// can excuse, and the fault lines no row explains.
std::vector<std::string> FaultLines(const JudgedTrip &t, ExceptionTable &table);

// What a variant's trip shows beyond what the report's own trip shows (both
// as FaultLines, counted as multisets), on one line: "round trip: <the first
// line> (and <n> more)"; empty when nothing, or when there was no trip.
// `own` gives the report's, asked for only where the variant's trip shows
// a fault line.
std::string TripBeyond(const std::optional<JudgedTrip> &t, ExceptionTable &table,
                       const std::function<std::vector<std::string>()> &own);

// The variants of one form by change, and the failures among them, each a
// line "<case>: <place>: <what>" (UTF-8).
class VariantTally {
public:
    // `suite` names the test in the census ("structure"); `changes` the changes, by number.
    VariantTally(std::string_view suite, std::string_view form, std::span<const std::string_view> changes);

    void Ran(std::size_t change) { ++ran_[change]; }
    void Failed(std::size_t change, std::string line);
    // A line the census shows beside the counts, which fails nothing.
    void Note(std::string line) { notes_.push_back(std::move(line)); }
    std::size_t Variants(std::size_t change) const { return ran_[change]; }

    // Ends the form's test: records the count of variants of each change,
    // writes the census when QUARNXML_CENSUS names a folder (<folder>/<suite>/
    // <form>.txt: the counts and up to five failures of each change;
    // <form>.failures.txt: every failure), and reports the failures, at most
    // twenty of a change with the count of the rest: as the test's failures,
    // or, for a form of `beingMended`, by skipping the test with them. A form
    // of `beingMended` that shows no failure fails: it is to leave the list.
    void Conclude(std::span<const std::string_view> beingMended) const;

private:
    std::string Report(std::size_t shown) const;

    std::string suite_, form_;
    std::vector<std::string_view> changes_;
    std::vector<std::size_t> ran_;
    std::vector<std::vector<std::string>> failures_;
    std::vector<std::string> notes_;
};

// One form's run of a variation test: its tally, the judge's table, and
// the turn that moves the places of a change on from case to case.
struct VariationRun {
    VariantTally tally;
    ExceptionTable table{RoundTripExceptions()};
    std::size_t turn = 0;
};

// The names of a list of forms being mended that are no corpus form.
std::vector<std::string> NotCorpusForms(std::span<const std::string_view> forms);

// Every variant a change makes, kept: for a test of the change on a small
// report (a test of the corpus takes each as it is made).
template <typename Variant, typename Input>
std::vector<Variant> Made(void (*change)(const Input &, const std::function<void(Variant)> &), const Input &in) {
    std::vector<Variant> out;
    change(in, [&](Variant v) { out.push_back(std::move(v)); });
    return out;
}

}  // namespace quarnxml::test
