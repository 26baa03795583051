/*
 * Converts a report to the other format and back, sorts what went amiss into fault lines a table
 * row may excuse and wrongs that no row can, and judges both. RoundTripOf builds one trip; Judge
 * hands each trip to an ExceptionTable, which matches its fault lines against the rows' patterns.
 * The table notes in used_ which rows explained something, so Unused means something only after
 * the last trip. Rows are viewed and pointed to, not copied, so the Exception array must outlive
 * the table.
 */
#include "support/roundtrip_judge.h"

#include <algorithm>

#include "platform/codepage.h"
#include "support/fixtures.h"

namespace quarnxml::test {

// The text before the first star must open the line; the rest of the pattern is then tried
// recursively at each later position, shortest run first. "- A[*]" matches "- A[x]" but not "-
// A[x] / B[y]": there the run meets " / " before the last "]" and the search ends.
bool Matches(std::string_view pattern, std::string_view line) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == line;
    if (!line.starts_with(pattern.substr(0, star))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    const bool attributes = star > 0 && pattern[star - 1] == '[' && rest.starts_with(']');
    // The end of the line counts as a position too: a closing star leaves an empty rest, which
    // equals only the empty remainder there.
    for (std::size_t at = star; at <= line.size(); ++at) {
        if (Matches(rest, line.substr(at))) return true;
        if (attributes && line.substr(at).starts_with(" / ")) return false;
    }
    return false;
}

namespace {

// A row's patterns (windows-1251, as compiled) as UTF-8, one by one.
std::vector<std::string> PatternsOf(const Exception &e) {
    const std::string patterns = platform::Cp1251ToUtf8(e.faults);
    std::vector<std::string> out;
    // The bound is inclusive, so an empty list gives one empty pattern, which matches only an
    // empty line. For "a|b" the starts are 0 and 2; the next, 4, is past the size of 3 and ends
    // the loop.
    for (std::size_t a = 0; a <= patterns.size();) {
        const std::size_t bar = std::min(patterns.find('|', a), patterns.size());
        out.push_back(patterns.substr(a, bar - a));
        a = bar + 1;
    }
    return out;
}

// A fault line (UTF-8) against a row's patterns.
bool Explains(std::span<const std::string> patterns, std::string_view fault) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string &p) { return Matches(p, fault); });
}

bool Names(const Exception &e, std::string_view name) {
    return e.cases.empty() || std::find(e.cases.begin(), e.cases.end(), name) != e.cases.end();
}

std::string Shown(const Conversion &c) { return c.code + " " + platform::Cp1251ToUtf8(c.message); }

}  // namespace

// The message is compared in the encoding it arrives in, before Shown converts it, so these
// literals must compile to the same bytes. The first two phrases count only at its start, the
// other two anywhere.
bool IsVersionRefusal(const Conversion &c) {
    return c.code == "-1" &&
           (c.message.starts_with("версии МетаДанных") || c.message.starts_with("версия МетаДанных") ||
            c.message.find("отсутствует версия МетаДанных") != std::string::npos ||
            c.message.find("несовпадение версии МетаДанных и даты отчетности") != std::string::npos);
}

bool IsDateRefusal(const Conversion &c) {
    return c.code == "-2222" && c.message.find("недопустимая дата") != std::string::npos;
}

Conversion SharedConversions::Of(const std::string &input) {
    for (const auto &[text, c] : known_)
        if (text == input) return c;
    Conversion c = RunConversion(input);
    // Once four texts are held nothing is replaced: a fifth is converted anew on each call.
    constexpr std::size_t kKept = 4;
    if (known_.size() < kKept) known_.emplace_back(input, c);
    return c;
}

std::optional<JudgedTrip> RoundTripOf(std::string name, bool xml, std::string_view input, const FormConversion &first,
                                      std::optional<std::string_view> before, SharedConversions *shared) {
    // Having no trip differs from having a trip with both lists empty, which is judged and passes.
    if (first.result.code != "0" || !first.bothWays) return std::nullopt;
    const std::string_view was = before ? *before : input;
    auto convert = [&](const std::string &text) { return shared ? shared->Of(text) : RunConversion(text); };
    JudgedTrip t{std::move(name), xml ? From::Xml : From::Text, {}, {}};
    // A form whose XML to text converts nothing has no way back: its trip ends there.
    auto empty = [&]() {
        if (!first.convertsNothing) t.wrong.emplace_back("an empty result with code 0");
        return t;
    };
    if (first.result.result.empty()) return empty();
    // A text result goes through OemToAnsi before it is used as input, as does the text that comes
    // back below; an XML result is cut to its first document.
    const std::string there =
        xml ? OemToAnsi(first.result.result) : std::string(XmlDocuments(first.result.result).front());
    const Conversion back = convert(there);
    if (back.code != "0") {
        // These two refusals become fault lines, which a row can excuse. Any other goes to
        // `wrong`, which Judge reports whatever the table says.
        if (IsVersionRefusal(back) || IsDateRefusal(back))
            t.faults.push_back("back: " + Shown(back));
        else
            t.wrong.push_back("its result does not convert back: " + Shown(back));
        return t;
    }
    if (back.result.empty()) return empty();
    if (xml) {
        t.faults = CompareXmlElements(was, XmlDocuments(back.result).front(), ElementView::DataAndFrame);
        return t;
    }
    const std::string text = OemToAnsi(back.result);
    if (XmlDataElements(there).empty() && there.find("<НетДанных") != std::string::npos) {
        // Without data no rows are kept: the mark must survive, the reader's rows do not count.
        if (ContentsNoDataMark(text) != "0") t.wrong.emplace_back("a report without data came back marked with data");
    } else {
        t.faults = CompareDataSections(DataSections(ReadQuarnSections(was)), DataSections(ReadQuarnSections(text)));
    }
    // The third conversion shows whether the returned text still yields the same frame. A refusal
    // here is a fault line whatever its code, unlike one on the way back.
    const Conversion again = convert(text);
    if (again.code != "0") {
        t.faults.push_back("again: " + Shown(again));
        return t;
    }
    for (std::string &f : CompareXmlElements(there, XmlDocuments(again.result).front(), ElementView::Frame))
        t.faults.push_back(std::move(f));
    return t;
}

std::optional<JudgedTrip> RoundTrip(const CorpusCase &c) {
    return RoundTripOf(c.name, c.xml, c.input, ConvertForm(c.input));
}

std::optional<JudgedTrip> OfVariant(std::optional<JudgedTrip> trip, std::string_view change) {
    if (trip) trip->variation = change;
    return trip;
}

bool NamesVariation(const Exception &e, std::string_view change) {
    // An empty list would split into one empty piece and equal an empty change, so a corpus trip
    // is turned away first.
    if (change.empty()) return false;
    for (std::size_t a = 0; a <= e.variations.size();) {
        const std::size_t bar = std::min(e.variations.find('|', a), e.variations.size());
        if (e.variations.substr(a, bar - a) == change) return true;
        a = bar + 1;
    }
    return false;
}

// patterns_[i] must stay the patterns of rows_[i]: Unexplained walks both by one index. Splitting
// them here saves doing it for each fault line.
ExceptionTable::ExceptionTable(std::span<const Exception> rows) : rows_(rows) {
    for (const Exception &e : rows_) patterns_.push_back(PatternsOf(e));
}

std::vector<std::string> ExceptionTable::Unexplained(const JudgedTrip &t) {
    const std::string form = FormOf(t.name);
    std::vector<std::string> unexplained;
    for (const std::string &f : t.faults) {
        bool explained = false;
        // The loop does not stop at the first match. Each row that fits is noted, or a row
        // overlapping an earlier one would later be reported as unused.
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const Exception &e = rows_[i];
            if ((e.form == kEveryForm || e.form == form) && e.from == t.from && Names(e, t.name) &&
                (e.variations.empty() || NamesVariation(e, t.variation)) && Explains(patterns_[i], f)) {
                // The key is the row's address in the table with the case name; repeated matches
                // fall together in the set.
                used_.emplace(&e, t.name);
                explained = true;
            }
        }
        if (!explained) unexplained.push_back(f);
    }
    return unexplained;
}

std::vector<std::string> ExceptionTable::Unused() const {
    std::vector<std::string> wrong;
    for (const Exception &e : rows_) {
        if (!e.variations.empty()) continue;  // no corpus report shows it
        const std::string row = std::string(e.form) + (e.from == From::Xml ? " from XML" : " from text") + " (" +
                                platform::Cp1251ToUtf8(e.lost) + ")";
        if (e.cases.empty()) {
            // A row without cases needs one use by any trip, so the search goes by row alone.
            if (std::none_of(used_.begin(), used_.end(), [&](const auto &u) { return u.first == &e; }))
                wrong.push_back(row + " explains no fault line: remove it from kExceptions");
            continue;
        }
        // Each named case must have been explained by this row: with two cases and one used, one
        // line is added for the other. A case whose trip was not judged is reported as well.
        for (const std::string_view n : e.cases)
            if (!used_.contains({&e, std::string(n)}))
                wrong.push_back(row + " explains no fault line of " + std::string(n) + ": remove the case");
    }
    return wrong;
}

std::vector<std::string> Judge(std::span<const JudgedTrip> trips, std::span<const Exception> table) {
    ExceptionTable rows(table);
    std::vector<std::string> wrong;
    for (const JudgedTrip &t : trips) {
        for (const std::string &w : t.wrong) wrong.push_back(t.name + ": " + w);
        const std::vector<std::string> unexplained = rows.Unexplained(t);
        if (unexplained.empty()) continue;
        std::string s = t.name + ": " + std::to_string(unexplained.size()) + " fault lines no row explains:\n";
        constexpr std::size_t kShown = 40;
        // The heading gives the full count but the list is capped: of 45 lines, 40 are shown and
        // then "...".
        for (std::size_t i = 0; i < unexplained.size() && i < kShown; ++i) s += "  " + unexplained[i] + "\n";
        if (unexplained.size() > kShown) s += "  ...\n";
        wrong.push_back(s);
    }
    // This must follow the loop, since rows count as used only through the Unexplained calls
    // above.
    for (std::string &w : rows.Unused()) wrong.push_back(std::move(w));
    return wrong;
}

}  // namespace quarnxml::test
