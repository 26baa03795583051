/*
 * Picks the places a change is tried at, boils faults down to one-line texts, and gathers them per
 * form until the test ends. FaultLines and TripBeyond turn a judged trip into lines, with OneLine
 * keeping them short. A VariantTally holds counts and failures in vectors that share the change's
 * number as index. Ran and Failed fill them during the run, and Conclude comes last, since it
 * turns the totals into properties, census files and the test's outcome.
 */
#include "support/variations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/corpus.h"

namespace quarnxml::test {

std::vector<std::size_t> Spread(std::size_t count, std::size_t turn, std::size_t most) {
    std::vector<std::size_t> chosen;
    if (EveryLayoutVariant() || count <= most) {
        for (std::size_t k = 0; k < count; ++k) chosen.push_back(k);
        return chosen;
    }
    // Here count is above most, so the stride is at least 1, given a most of at least 1. The start
    // is below the stride, which keeps the last index, start + (most - 1) * stride, below count.
    // With count 10, most 3 and turn 4 the stride is 3 and the places are 1, 4 and 7.
    const std::size_t stride = count / most;
    for (std::size_t k = turn % stride; chosen.size() < most; k += stride) chosen.push_back(k);
    return chosen;
}

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string OneLine(std::string_view text, std::size_t most) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // A run of blanks shrinks to one before the length is measured, so `most` counts the bytes
        // of the shortened text. A leading run still leaves one blank.
        if (blank && !out.empty() && out.back() == ' ') continue;
        out += blank ? ' ' : c;
    }
    if (out.size() <= most) return out;
    // out[cut] is the first byte dropped. While it continues a character, the cut moves back to
    // that character's lead byte, so the whole character goes. The dots come on top of `most`.
    std::size_t cut = most;
    while (cut > 0 && IsContinuationByte(out[cut])) --cut;
    return out.substr(0, cut) + "...";
}

std::string Difference(const std::string &expected, const std::string &got) {
    std::size_t i = 0;
    while (i < expected.size() && i < got.size() && expected[i] == got[i]) ++i;
    const std::size_t line = static_cast<std::size_t>(std::count(
                                 expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(i), '\n')) +
                             1;
    // The search starts at i - 1, so when the differing byte is itself a line end, the line it
    // closes is the one shown.
    const std::size_t lineStart = i == 0 ? 0 : expected.rfind('\n', i - 1) + 1;  // npos + 1 is 0
    std::size_t from = std::max(lineStart, i > 30 ? i - 30 : 0);
    while (from > lineStart && IsContinuationByte(expected[from])) --from;
    auto side = [&](const std::string &s) {
        if (from >= s.size()) return std::string("(the end)");
        // With no further line end, find gives npos and the length stays huge, which substr clamps
        // to the rest of the text.
        const std::string_view rest = std::string_view(s).substr(from, s.find('\n', from) - from);
        return "\"" + std::string(from > lineStart ? "..." : "") + OneLine(rest, 80) + "\"";
    };
    return "line " + std::to_string(line) + ": " + side(expected) + " -> " + side(got);
}

std::vector<std::string> FaultLines(const JudgedTrip &t, ExceptionTable &table) {
    std::vector<std::string> lines = t.wrong;
    for (std::string &l : table.Unexplained(t)) lines.push_back(std::move(l));
    return lines;
}

std::string TripBeyond(const std::optional<JudgedTrip> &t, ExceptionTable &table,
                       const std::function<std::vector<std::string>()> &own) {
    if (!t) return {};
    std::vector<std::string> lines = FaultLines(*t, table);
    if (lines.empty()) return {};
    std::vector<std::string> mine = own(), beyond;
    // set_difference needs both ranges sorted, and it counts repeats: a line found three times
    // here and once in the report's own trip stays twice. The line shown is therefore the first in
    // sort order, not the first found.
    std::sort(lines.begin(), lines.end());
    std::sort(mine.begin(), mine.end());
    std::set_difference(lines.begin(), lines.end(), mine.begin(), mine.end(), std::back_inserter(beyond));
    if (beyond.empty()) return {};
    return "round trip: " + OneLine(beyond.front(), 140) +
           (beyond.size() > 1 ? " (and " + std::to_string(beyond.size() - 1) + " more)" : "");
}

// The suite and form are copied, but the changes stay views, so their characters must outlive the
// tally.
VariantTally::VariantTally(std::string_view suite, std::string_view form, std::span<const std::string_view> changes)
    : suite_(suite),
      form_(form),
      changes_(changes.begin(), changes.end()),
      ran_(changes.size()),
      failures_(changes.size()) {}

// Adds no run: the caller counts the variant through Ran as well, or the report's "of" figure
// falls short. The change must be a valid index, as nothing checks it.
void VariantTally::Failed(std::size_t change, std::string line) { failures_[change].push_back(std::move(line)); }

std::string VariantTally::Report(std::size_t shown) const {
    std::string out;
    for (std::size_t k = 0; k < changes_.size(); ++k) {
        const std::vector<std::string> &f = failures_[k];
        if (f.empty()) continue;
        out += std::string(changes_[k]) + ": " + std::to_string(f.size()) + " of " + std::to_string(ran_[k]) +
               " variants fail\n";
        for (std::size_t i = 0; i < f.size() && i < shown; ++i) out += "  " + f[i] + "\n";
        if (f.size() > shown) out += "  ... and " + std::to_string(f.size() - shown) + " more\n";
    }
    return out;
}

void VariantTally::Conclude(std::span<const std::string_view> beingMended) const {
    for (std::size_t k = 0; k < changes_.size(); ++k)
        ::testing::Test::RecordProperty(std::string(changes_[k]), static_cast<int>(ran_[k]));
    // The census is written before the outcome is decided, because GTEST_SKIP returns from this
    // function. An unset or empty variable writes nothing.
    if (const char *folder = std::getenv("QUARNXML_CENSUS"); folder && *folder) {
        const std::filesystem::path dir = std::filesystem::path(folder) / suite_;
        std::filesystem::create_directories(dir);
        std::ofstream census(dir / (form_ + ".txt"), std::ios::binary);
        census << form_ << "\n";
        for (std::size_t k = 0; k < changes_.size(); ++k) {
            census << "  " << changes_[k] << ": " << ran_[k] << " variants, " << failures_[k].size() << " failing\n";
            // Five spread over them: the first ones tend to be of one case.
            const std::vector<std::string> &f = failures_[k];
            // Twelve failures give the indexes 0, 2, 4, 7 and 9. With five or fewer the divisor
            // equals the size, so every one is shown once.
            for (std::size_t i = 0; i < f.size() && i < 5; ++i)
                census << "    " << f[i * f.size() / std::min<std::size_t>(f.size(), 5)] << "\n";
        }
        for (const std::string &n : notes_) census << "  note: " << n << "\n";
        std::ofstream all(dir / (form_ + ".failures.txt"), std::ios::binary);
        for (std::size_t k = 0; k < changes_.size(); ++k)
            for (const std::string &f : failures_[k]) all << form_ << " " << changes_[k] << ": " << f << "\n";
    }
    const bool failed = std::any_of(failures_.begin(), failures_.end(), [](const auto &f) { return !f.empty(); });
    const bool listed = std::find(beingMended.begin(), beingMended.end(), form_) != beingMended.end();
    if (listed && failed) GTEST_SKIP() << form_ << " is being mended; its variants still fail:\n" << Report(20);
    // A listed form that failed has already returned above, so being listed here means that no
    // change failed.
    if (listed) ADD_FAILURE() << form_ << " shows no fault: remove it from kFormsBeingMended";
    if (failed) ADD_FAILURE() << Report(20);
}

std::vector<std::string> NotCorpusForms(std::span<const std::string_view> forms) {
    const std::vector<std::string> corpus = CorpusForms();
    std::vector<std::string> out;
    // The names come back in the order given, and an empty result means that every one is a corpus
    // form.
    for (const std::string_view f : forms)
        if (std::find(corpus.begin(), corpus.end(), f) == corpus.end()) out.emplace_back(f);
    return out;
}

}  // namespace quarnxml::test
