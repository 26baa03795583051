// The layout of a text report: every text case of the corpus, converted
// once more with one change of layout at a time, must give the result of
// the case as it is, byte for byte (a refusal's line numbers counted in the
// changed text):
//
// - a blank line after a section's BEGIN line, blanks and a tab before its
//   END line;
// - a blank and a tab after the last quote of every line;
// - a blank after every comma between values;
// - CR CR LF line ends;
// - blank lines and the byte 0x1A after END_REPORT;
// - a section's END line taken out where the next line opens a section or
//   ends the report;
// - a value holding "BEGIN_FORM <its section> FULL": the result but for that
//   value (one that the result holds once, as an attribute value);
// and a raw double quote inside a value of a section of values must give the
// refusal that names its line (a text section reads it as text).
//
// The changes per section are run for at most kSectionsPerCase sections of a
// case, spread over it and chosen anew for each change (the first change takes
// sections 0, k, 2k, ..., the next 1, k + 1, ...), so that the corpus runs in a
// few seconds; QUARNXML_LAYOUT_EVERY=1 runs every section, and puts the raw
// quote and the BEGIN_FORM value into every value line and every value that
// qualifies. kDiffers lists the changes a form's result may show, each with
// the phrase of the README that says what differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <set>

#include "core/conv2.h"
#include "core/dispatch_table.h"
#include "core/report_lines.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/text_report.h"

namespace quarnxml {
namespace {

enum class Change : std::uint8_t {
    BlankAfterBegin,
    BlankBeforeEnd,
    BlankTabAfterLastQuote,
    BlankAfterComma,
    CrCrLf,
    LinesAfterEnd,
    EndLineRemoved,
    BeginFormInValue,
    QuoteInValue,
};

constexpr std::string_view kChangeNames[] = {
    "a blank line after the BEGIN line",
    "blanks and a tab before the END line",
    "a blank and a tab after the last quote",
    "a blank after each comma",
    "CR CR LF line ends",
    "blank lines after END_REPORT",
    "the END line taken out",
    "a value holding BEGIN_FORM",
    "a raw quote in a value",
};
static_assert(std::size(kChangeNames) == static_cast<std::size_t>(Change::QuoteInValue) + 1);

// A change a form's result shows, and the README's phrase that says so.
struct Differs {
    std::string_view form;
    Change change;
    std::string_view readme;
};

// No form's result shows a change of layout: the table is empty, and a row
// goes in only with the README's phrase for what the change does.
constexpr std::array<Differs, 0> kDiffers{};

constexpr std::size_t kSectionsPerCase = 3;

// --- The report as lines ------------------------------------------------------

using test::Joined;
using test::ReadReport;
using test::Report;
using test::Section;
using test::ValuesOf;

// --- What a variant must give ---------------------------------------------------

// The line numbers a refusal names, as the changed text numbers them:
// "в строке N" and "строка N" count from 1, "стр.N" from 0.
std::string Renumbered(const std::string &shown, const std::function<int(int)> &number) {
    std::string out;
    static const std::pair<std::string, int> kMarks[] = {{platform::Cp1251ToUtf8("строке "), 1},
                                                         {platform::Cp1251ToUtf8("строка "), 1},
                                                         {platform::Cp1251ToUtf8("стр."), 0}};
    std::size_t from = 0;
    while (from < shown.size()) {
        std::size_t best = std::string::npos;
        const std::pair<std::string, int> *mark = nullptr;
        for (const auto &m : kMarks)
            if (const std::size_t p = shown.find(m.first, from); p < best) best = p, mark = &m;
        if (!mark) break;
        std::size_t digits = best + mark->first.size(), end = digits;
        while (end < shown.size() && shown[end] >= '0' && shown[end] <= '9') ++end;
        out.append(shown, from, digits - from);
        if (end > digits) {
            const int n = std::stoi(shown.substr(digits, end - digits));
            out += std::to_string(number(n + 1 - mark->second) - 1 + mark->second);
        }
        from = end;
    }
    return out.append(shown, from);
}

struct Variant {
    Change change;
    std::string where;  // the section or line changed
    std::string text;
    std::string expected;  // the shown result it must give
};

struct Case {
    std::string form;
    const FormDescriptor *descriptor = nullptr;
    std::string input;
    std::string shown;  // the case's own result
    bool refused = false;
    Report report;
};

// The original's result with its line numbers moved as `number` moves them.
std::string Moved(const Case &c, const std::function<int(int)> &number) {
    return c.refused ? Renumbered(c.shown, number) : c.shown;
}

std::function<int(int)> InsertedBefore(int index) {
    return [index](int n) { return n > index ? n + 1 : n; };
}

// The sections a change per section is tried on.
std::vector<std::size_t> Chosen(std::size_t count, std::size_t turn) {
    std::vector<std::size_t> chosen;
    if (test::EveryLayoutVariant() || count <= kSectionsPerCase) {
        for (std::size_t k = 0; k < count; ++k) chosen.push_back(k);
        return chosen;
    }
    const std::size_t stride = (count + kSectionsPerCase - 1) / kSectionsPerCase;
    for (std::size_t k = turn % stride; k < count && chosen.size() < kSectionsPerCase; k += stride) chosen.push_back(k);
    return chosen;
}

void AddSectionVariants(const Case &c, std::vector<Variant> &out) {
    const Report &r = c.report;
    const std::size_t n = r.sections.size();
    for (std::size_t k : Chosen(n, 0)) {
        const Section &s = r.sections[k];
        std::vector<std::string> lines = r.lines;
        lines.insert(lines.begin() + s.begin + 1, "");
        out.push_back({Change::BlankAfterBegin, s.name, Joined(lines), Moved(c, InsertedBefore(s.begin + 1))});
    }
    for (std::size_t k : Chosen(n, 1)) {
        const Section &s = r.sections[k];
        if (s.end < 0) continue;
        std::vector<std::string> lines = r.lines;
        lines.insert(lines.begin() + s.end, "  \t");
        out.push_back({Change::BlankBeforeEnd, s.name, Joined(lines), Moved(c, InsertedBefore(s.end))});
    }
    for (std::size_t k : Chosen(n, 2)) {
        const Section &s = r.sections[k];
        const int next = s.end + 1;
        if (s.end < 0 || next >= static_cast<int>(r.lines.size())) continue;
        const std::string_view t = TrimBlanks(r.lines[static_cast<std::size_t>(next)]);
        if (!t.starts_with("BEGIN_FORM ") && !t.starts_with("END_REPORT")) continue;
        std::vector<std::string> lines = r.lines;
        lines.erase(lines.begin() + s.end);
        out.push_back({Change::EndLineRemoved, s.name, Joined(lines),
                       Moved(c, [end = s.end](int line) { return line > end + 1 ? line - 1 : line; })});
    }
}

// A value of free text (words, not a code the form reads) that the result
// holds once as an attribute value, and the report once.
bool Traceable(const Case &c, std::string_view value) {
    if (value.find(' ') == std::string_view::npos || value.find_first_of("&<>'~/\\") != std::string_view::npos)
        return false;
    bool letter = false;
    for (unsigned char ch : value)
        letter = letter || ch >= 0xC0 || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    if (!letter) return false;
    const std::string attr = "=\"" + platform::Cp1251ToUtf8(value) + "\"";
    const std::size_t at = c.shown.find(attr);
    const std::string quoted = "\"" + std::string(value) + "\"";
    const std::size_t in = c.input.find(quoted);
    return at != std::string::npos && c.shown.find(attr, at + 1) == std::string::npos && in != std::string::npos &&
           c.input.find(quoted, in + 1) == std::string::npos;
}

void AddValueVariants(const Case &c, std::vector<Variant> &out) {
    const Report &r = c.report;
    const bool every = test::EveryLayoutVariant();
    for (std::size_t k : Chosen(r.sections.size(), 3)) {
        const Section &s = r.sections[k];
        const int last = s.stop;
        // A raw quote after the first character of the line's first value.
        for (int i = s.begin + 1; i < last; ++i) {
            const std::string &line = r.lines[static_cast<std::size_t>(i)];
            const auto values = ValuesOf(line);
            if (values.empty()) continue;
            std::vector<std::string> lines = r.lines;
            const auto [at, size] = values[0];
            lines[static_cast<std::size_t>(i)].insert(at + std::min<std::size_t>(size, 1), "\"");
            const std::string refusal =
                "-1: " + platform::Cp1251ToUtf8("в Quarn-file в строке " + std::to_string(i + 1) +
                                                " значения не в кавычках через запятую") + "\n";
            // A report refused already may be refused for its own fault first.
            if (!c.refused)
                out.push_back({Change::QuoteInValue, s.name + " line " + std::to_string(i + 1), Joined(lines),
                               s.text ? c.shown : refusal});
            if (!every) break;
        }
        // A value holding the section's own BEGIN line; the contents
        // record's values say what the report is, and are left alone.
        if (c.refused || s.text || s.name.starts_with("SOD_")) continue;
        for (int i = s.begin + 1; i < last; ++i) {
            const std::string &line = r.lines[static_cast<std::size_t>(i)];
            bool done = false;
            for (const auto &[at, size] : ValuesOf(line)) {
                const std::string value = line.substr(at, size);
                if (!Traceable(c, value)) continue;
                const std::string changed = value + " BEGIN_FORM " + s.name + " FULL";
                std::vector<std::string> lines = r.lines;
                lines[static_cast<std::size_t>(i)].replace(at, size, changed);
                std::string expected = c.shown;
                const std::string attr = "=\"" + platform::Cp1251ToUtf8(value) + "\"";
                expected.replace(expected.find(attr), attr.size(), "=\"" + platform::Cp1251ToUtf8(changed) + "\"");
                out.push_back({Change::BeginFormInValue, s.name + " line " + std::to_string(i + 1), Joined(lines),
                               expected});
                done = !every;
                if (done) break;
            }
            if (done) break;
        }
    }
}

void AddWholeVariants(const Case &c, std::vector<Variant> &out) {
    const Report &r = c.report;
    const int last = r.endLine < 0 ? static_cast<int>(r.lines.size()) : r.endLine + 1;
    std::vector<std::string> tabs = r.lines, commas = r.lines;
    for (int i = 0; i < last; ++i) {
        std::string &t = tabs[static_cast<std::size_t>(i)];
        if (!t.empty() && t.back() == '"') t += " \t";
        std::string &l = commas[static_cast<std::size_t>(i)];
        if (ValuesOf(l).empty()) continue;
        std::string spaced;
        bool inValue = false;
        for (const char ch : l) {
            spaced += ch;
            if (ch == '"') inValue = !inValue;
            if (ch == ',' && !inValue) spaced += ' ';
        }
        l = spaced;
    }
    out.push_back({Change::BlankTabAfterLastQuote, "every line", Joined(tabs), c.shown});
    out.push_back({Change::BlankAfterComma, "every line", Joined(commas), c.shown});
    std::string crcrlf;
    for (std::size_t i = 0; i < r.lines.size(); ++i) crcrlf.append(i ? "\r\r\n" : "").append(r.lines[i]);
    out.push_back({Change::CrCrLf, "every line", crcrlf, Moved(c, [](int n) { return 2 * n - 1; })});
    out.push_back({Change::LinesAfterEnd, "the end", c.input + "\r\n \t\r\n\x1A", c.shown});
}

// --- The test -------------------------------------------------------------------

struct Tally {
    std::array<int, std::size(kChangeNames)> variants{};  // by change
    std::set<const Differs *> used;
};

const Differs *Excepted(std::string_view form, Change change) {
    for (const Differs &d : kDiffers)
        if (d.form == form && d.change == change) return &d;
    return nullptr;
}

void RunCase(const test::CorpusCase &cc, Tally &tally) {
    Case c;
    c.form = test::FormOf(cc);
    c.input = cc.input;
    Context ctx = test::MakeContext();
    const Conversion own = ConvertInContext(ctx, {}, c.input);
    c.descriptor = ConverterOf(ctx.FormKey, Direction::ToXml);
    c.shown = test::ShownResult(own, c.input);
    c.refused = own.code != "0";
    c.report = ReadReport(c.input, c.descriptor);

    std::vector<Variant> variants;
    AddWholeVariants(c, variants);
    AddSectionVariants(c, variants);
    AddValueVariants(c, variants);
    for (const Variant &v : variants) {
        ++tally.variants[static_cast<std::size_t>(v.change)];
        const std::string shown = test::ShownResult(test::RunConversion(v.text), v.text);
        if (shown == v.expected) continue;
        if (const Differs *d = Excepted(c.form, v.change)) {
            tally.used.insert(d);
            continue;
        }
        ADD_FAILURE() << cc.name << ": " << kChangeNames[static_cast<std::size_t>(v.change)] << " (" << v.where
                      << ")" << test::FirstDifference(v.expected, shown);
    }
}

class TextLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(TextLayout, EveryChangeOfLayoutGivesTheReportsResult) {
    Tally tally;
    for (const test::CorpusCase &c : test::CasesOf(GetParam()))
        if (!c.xml) RunCase(c, tally);
    for (const Differs &d : kDiffers) {
        if (d.form != GetParam()) continue;
        EXPECT_TRUE(tally.used.contains(&d)) << kChangeNames[static_cast<std::size_t>(d.change)]
                                             << " makes no difference to " << d.form << ": remove its row";
    }
    // The count of variants run, by change, in the test's XML output (--gtest_output=xml).
    for (std::size_t k = 0; k < std::size(kChangeNames); ++k) RecordProperty(std::string(kChangeNames[k]), tally.variants[k]);
}

INSTANTIATE_TEST_SUITE_P(Corpus, TextLayout, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(TextLayoutExceptions, EachNamesAFormAndWhatTheReadmeSays) {
    const std::string readme = test::ReadBytes(test::SourcePath("README.md"));
    const std::vector<std::string> forms = test::CorpusForms();
    for (const Differs &d : kDiffers) {
        EXPECT_TRUE(std::find(forms.begin(), forms.end(), d.form) != forms.end()) << d.form;
        EXPECT_FALSE(d.readme.empty()) << d.form;
        EXPECT_NE(readme.find(d.readme), std::string::npos) << d.readme;
    }
}

}  // namespace
}  // namespace quarnxml
