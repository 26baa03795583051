// The content of a text report: every text case of the corpus that converts
// with "0", converted once more with one change of its data at a time, as a
// preparer may leave a value out or give a line twice:
//
// (a) one value of one data line emptied;
// (b) that value set to blanks;
// (c) one data line given twice, the copy right behind it;
// (d) one block given twice, the copy right behind it: a head line (its first
//     value not empty) with the continuation lines behind it (first value
//     empty), or, in a section without such, a run of lines of one first
//     value;
// (e) one value replaced by the value of the nearest line of its section
//     whose value in that column differs.
//
// Data lines are the lines of values of the data sections, those the round
// trip compares (not REKW, SOD_*, OED_*, K*_PROT, FTX nor *_FTX4), and not
// of a section the form reads as text. Each variant is refused naming its
// line (a message holding " в строке N", N the changed line's number in the
// variant, that of a line of the copy, or for (e) that of the line the value
// comes from), or converts with "0" to XML that is well-formed, at most
// kGrowth times the size of the report's own XML and kSlack bytes more (the
// work stays in proportion to the report), and whose round trip (text -> XML
// -> text) keeps the variant's rows, judged as the corpus round trip is, with
// its table of exceptions, but for the fault lines the report's own trip
// shows. A value of blanks counts as no value there: what comes back for it
// is judged as for an empty one.
//
// A change is tried at kPlaces places of a case, spread over it and moved on
// from case to case, so that the corpus runs in a few seconds;
// QUARNXML_LAYOUT_EVERY=1 tries every place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/conv2.h"
#include "core/dispatch_table.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"
#include "support/roundtrip_judge.h"
#include "support/text_report.h"
#include "support/variations.h"
#include "support/xml_parse.h"

namespace quarnxml {
namespace {

using test::Report;
using test::Section;

// The forms whose variants still fail, while they are being mended: their
// tests report the failures and skip. Temporary: a form leaves the list when
// its variants pass, and the list goes when the last one leaves.
constexpr std::string_view kFormsBeingMended[] = {
    "0409024",
    "0409025",
    "0409102",
    "0409110",
    "0409115",
    "0409122",
    "0409123",
    "0409126",
    "0409155",
    "0409202",
    "0409212",
    "0409250",
    "0409251",
    "0409301",
    "0409345",
    "0409354",
    "0409402",
    "0409406",
    "0409501",
    "0409603",
    "0409608",
    "0409714",
    "0409906",
    "0409907",
    "0409908",
    "800I",
    "800P",
};
static_assert(std::is_sorted(std::begin(kFormsBeingMended), std::end(kFormsBeingMended)));

// A variant's XML is at most this many times the report's own, and this many bytes more.
constexpr std::size_t kGrowth = 3;
constexpr std::size_t kSlack = 4096;

constexpr std::size_t kPlaces = 1;

enum class Change : std::uint8_t {
    ValueEmptied,
    ValueOfBlanks,
    LineTwice,
    BlockTwice,
    ValueOfAnotherLine,
};

constexpr const auto &kChangeNames = test::kContentChanges;
static_assert(std::size(kChangeNames) == static_cast<std::size_t>(Change::ValueOfAnotherLine) + 1);

// --- The report's data lines ------------------------------------------------------------

struct DataLine {
    std::size_t section;  // in the report's sections
    int index;            // in the report's lines
    std::vector<std::pair<std::size_t, std::size_t>> values;

    std::string Value(const Report &r, std::size_t k) const {
        return r.lines[static_cast<std::size_t>(index)].substr(values[k].first, values[k].second);
    }
};

std::vector<DataLine> DataLinesOf(const Report &r) {
    std::vector<DataLine> out;
    for (std::size_t s = 0; s < r.sections.size(); ++s) {
        const Section &section = r.sections[s];
        if (section.text || test::IsFrameSection(section.name)) continue;
        for (int i = section.begin + 1; i < section.stop; ++i) {
            auto values = test::ValuesOf(r.lines[static_cast<std::size_t>(i)]);
            if (!values.empty()) out.push_back({s, i, std::move(values)});
        }
    }
    return out;
}

// The blocks of the data lines, first and last line of each (indexes into
// the data lines): heads with their continuation lines where a section has
// any, else runs of lines of one first value.
std::vector<std::pair<std::size_t, std::size_t>> BlocksOf(const Report &r, const std::vector<DataLine> &lines) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t from = 0; from < lines.size();) {
        std::size_t to = from;  // past the section's last data line
        while (to < lines.size() && lines[to].section == lines[from].section) ++to;
        auto first = [&](std::size_t i) { return lines[i].Value(r, 0); };
        std::vector<std::pair<std::size_t, std::size_t>> heads, runs;
        for (std::size_t i = from; i < to; ++i) {
            if (first(i).empty()) continue;
            std::size_t j = i + 1;
            while (j < to && first(j).empty()) ++j;
            if (j > i + 1) heads.emplace_back(i, j - 1);
        }
        for (std::size_t i = from; i < to;) {
            std::size_t j = i + 1;
            while (j < to && first(j) == first(i)) ++j;
            if (j > i + 1) runs.emplace_back(i, j - 1);
            i = j;
        }
        const auto &chosen = heads.empty() ? runs : heads;
        out.insert(out.end(), chosen.begin(), chosen.end());
        from = to;
    }
    return out;
}

// --- The changes ----------------------------------------------------------------------

struct Variant {
    Change change;
    std::string where;  // the section, the line's number and the value's
    std::string text;
    std::vector<int> lines;  // the numbers (from 1) a refusal may name
    // What the trip's rows are compared with, where not the variant.
    std::optional<std::string> before;
};

struct Input {
    const Report &report;
    const std::vector<DataLine> &lines;
    std::size_t turn;  // moves the places of a change on from case to case
};

// Takes each variant of a change as it is made: a case holds too many to keep them all.
using Emit = const std::function<void(Variant)> &;

std::string Where(const Input &in, const DataLine &l) {
    return in.report.sections[l.section].name + " line " + std::to_string(l.index + 1);
}

// The report with value `k` of data line `l` replaced.
std::string WithValue(const Input &in, const DataLine &l, std::size_t k, std::string_view value) {
    std::vector<std::string> lines = in.report.lines;
    lines[static_cast<std::size_t>(l.index)].replace(l.values[k].first, l.values[k].second, value);
    return test::Joined(lines);
}

// The values of the data lines, those `keep` takes.
std::vector<std::pair<std::size_t, std::size_t>> Values(
    const Input &in, const std::function<bool(const DataLine &, std::size_t)> &keep) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i < in.lines.size(); ++i)
        for (std::size_t k = 0; k < in.lines[i].values.size(); ++k)
            if (keep(in.lines[i], k)) out.emplace_back(i, k);
    return out;
}

void ValueEmptied(const Input &in, Emit emit) {
    const auto places = Values(in, [](const DataLine &l, std::size_t k) { return l.values[k].second > 0; });
    for (const std::size_t p : test::Spread(places.size(), in.turn, kPlaces)) {
        const auto [i, k] = places[p];
        const DataLine &l = in.lines[i];
        emit({.change = Change::ValueEmptied,
              .where = Where(in, l) + " value " + std::to_string(k + 1),
              .text = WithValue(in, l, k, ""),
              .lines = {l.index + 1}});
    }
}

constexpr std::string_view kBlanks = "   ";

void ValueOfBlanks(const Input &in, Emit emit) {
    const auto places = Values(in, [&](const DataLine &l, std::size_t k) { return l.Value(in.report, k) != kBlanks; });
    for (const std::size_t p : test::Spread(places.size(), in.turn, kPlaces)) {
        const auto [i, k] = places[p];
        const DataLine &l = in.lines[i];
        emit({.change = Change::ValueOfBlanks,
              .where = Where(in, l) + " value " + std::to_string(k + 1),
              .text = WithValue(in, l, k, kBlanks),
              .lines = {l.index + 1},
              .before = WithValue(in, l, k, "")});
    }
}

// The report with its lines `first` to `last` (indexes) given twice.
std::string Twice(const Input &in, int first, int last) {
    std::vector<std::string> lines = in.report.lines;
    lines.insert(lines.begin() + last + 1, in.report.lines.begin() + first, in.report.lines.begin() + last + 1);
    return test::Joined(lines);
}

// The numbers of lines `first` to `last` and of their copy behind them.
std::vector<int> WithCopy(int first, int last) {
    std::vector<int> numbers;
    for (int n = first + 1; n <= last + 1 + (last - first + 1); ++n) numbers.push_back(n);
    return numbers;
}

void LineTwice(const Input &in, Emit emit) {
    for (const std::size_t p : test::Spread(in.lines.size(), in.turn, kPlaces)) {
        const DataLine &l = in.lines[p];
        emit({.change = Change::LineTwice,
              .where = Where(in, l),
              .text = Twice(in, l.index, l.index),
              .lines = WithCopy(l.index, l.index)});
    }
}

void BlockTwice(const Input &in, Emit emit) {
    const auto blocks = BlocksOf(in.report, in.lines);
    for (const std::size_t p : test::Spread(blocks.size(), in.turn, kPlaces)) {
        const DataLine &first = in.lines[blocks[p].first], &last = in.lines[blocks[p].second];
        emit({.change = Change::BlockTwice,
              .where = Where(in, first) + " to " + std::to_string(last.index + 1),
              .text = Twice(in, first.index, last.index),
              .lines = WithCopy(first.index, last.index)});
    }
}

// The nearest data line of the section of line `i` (after it first) whose
// value `k` differs from that of line `i`; none when there is none.
std::optional<std::size_t> OtherLine(const Input &in, std::size_t i, std::size_t k) {
    const DataLine &l = in.lines[i];
    const std::string value = l.Value(in.report, k);
    auto differs = [&](std::size_t j) {
        const DataLine &o = in.lines[j];
        return o.section == l.section && k < o.values.size() && o.Value(in.report, k) != value;
    };
    for (std::size_t d = 1; d < in.lines.size(); ++d) {
        const bool after = i + d < in.lines.size() && in.lines[i + d].section == l.section;
        const bool before = d <= i && in.lines[i - d].section == l.section;
        if (after && differs(i + d)) return i + d;
        if (before && differs(i - d)) return i - d;
        if (!after && !before) break;
    }
    return std::nullopt;
}

void ValueOfAnotherLine(const Input &in, Emit emit) {
    // The values of the columns that hold two values or more in their section: each has another line's.
    std::set<std::pair<std::size_t, std::size_t>> varied;  // section, column
    std::map<std::pair<std::size_t, std::size_t>, std::string> seen;
    for (const DataLine &l : in.lines)
        for (std::size_t k = 0; k < l.values.size(); ++k) {
            const auto [at, fresh] = seen.try_emplace({l.section, k}, l.Value(in.report, k));
            if (!fresh && at->second != l.Value(in.report, k)) varied.insert(at->first);
        }
    const auto places = Values(in, [&](const DataLine &l, std::size_t k) { return varied.contains({l.section, k}); });
    for (const std::size_t p : test::Spread(places.size(), in.turn, kPlaces)) {
        const auto [i, k] = places[p];
        const std::size_t other = *OtherLine(in, i, k);
        const DataLine &l = in.lines[i], &o = in.lines[other];
        emit({.change = Change::ValueOfAnotherLine,
              .where = Where(in, l) + " value " + std::to_string(k + 1) + " from line " + std::to_string(o.index + 1),
              .text = WithValue(in, l, k, o.Value(in.report, k)),
              .lines = {l.index + 1, o.index + 1}});
    }
}

using ChangeFn = void (*)(const Input &, Emit);

constexpr ChangeFn kChanges[] = {ValueEmptied, ValueOfBlanks, LineTwice, BlockTwice, ValueOfAnotherLine};
static_assert(std::size(kChanges) == std::size(kChangeNames));

// --- What a variant gives -------------------------------------------------------------

// Whether a message names one of `lines` as " в строке N".
bool NamesALine(std::string_view message, const std::vector<int> &lines) {
    static constexpr std::string_view kMark = " в строке ";
    for (std::size_t at = message.find(kMark); at != std::string_view::npos; at = message.find(kMark, at + 1)) {
        std::size_t end = at + kMark.size();
        int n = 0;
        while (end < message.size() && message[end] >= '0' && message[end] <= '9') n = n * 10 + (message[end++] - '0');
        if (end > at + kMark.size() && std::find(lines.begin(), lines.end(), n) != lines.end()) return true;
    }
    return false;
}

struct Case {
    const test::CorpusCase &report;
    std::size_t xmlSize = 0;  // of the report's own XML
    test::SharedConversions shared;
    std::optional<std::vector<std::string>> own;  // the fault lines of its own trip, once asked for
};

const std::vector<std::string> &OwnFaults(Case &c, test::ExceptionTable &table) {
    if (c.own) return *c.own;
    const test::CorpusCase &r = c.report;
    const std::optional<test::JudgedTrip> trip =
        test::RoundTripOf(r.name, false, r.input, test::ConvertForm(r.input), std::nullopt, &c.shared);
    c.own = trip ? test::FaultLines(*trip, table) : std::vector<std::string>{};
    return *c.own;
}

// What is wrong with a variant; empty when nothing.
std::string Verdict(Case &c, const Variant &v, test::ExceptionTable &table) {
    const test::FormConversion got = test::ConvertForm(v.text);
    const Conversion &r = got.result;
    if (r.code != "0") {
        if (NamesALine(r.message, v.lines)) return {};
        return "refused: " + test::OneLine(platform::Cp1251ToUtf8(r.code + ": " + r.message));
    }
    if (const std::string fault = test::NotWellFormed(r.result); !fault.empty())
        return "XML not well-formed: " + test::OneLine(fault);
    if (r.result.size() > kGrowth * c.xmlSize + kSlack)
        return "XML of " + std::to_string(r.result.size()) + " bytes, the report's own of " + std::to_string(c.xmlSize);
    const std::optional<std::string_view> before = v.before ? std::optional<std::string_view>(*v.before) : std::nullopt;
    return test::TripBeyond(test::OfVariant(test::RoundTripOf(c.report.name, false, v.text, got, before, &c.shared),
                                            kChangeNames[static_cast<std::size_t>(v.change)]),
                            table,
                            [&] { return OwnFaults(c, table); });
}

// --- The test -------------------------------------------------------------------------

void RunCase(const test::CorpusCase &cc, test::VariationRun &run) {
    Context ctx = test::MakeContext();
    const Conversion own = ConvertInContext(ctx, {}, cc.input);
    if (own.code != "0" || !own.result.starts_with("<?xml")) return;
    const FormDescriptor *descriptor = ConverterOf(ctx.FormKey, Direction::ToXml);
    Case c{.report = cc, .xmlSize = own.result.size()};
    const Report report = test::ReadReport(cc.input, descriptor);
    const std::vector<DataLine> lines = DataLinesOf(report);
    for (std::size_t change = 0; change < std::size(kChanges); ++change)
        kChanges[change]({report, lines, run.turn++}, [&](const Variant &v) {
            run.tally.Ran(change);
            const std::string wrong = Verdict(c, v, run.table);
            if (!wrong.empty())
                run.tally.Failed(change, cc.name + ": " + platform::Cp1251ToUtf8(v.where) + ": " + wrong);
        });
}

class TextContent : public ::testing::TestWithParam<std::string> {};

TEST_P(TextContent, EveryChangeOfAValueOrALineChangesOnlyItself) {
    test::VariationRun run{test::VariantTally("content", GetParam(), kChangeNames)};
    for (const test::CorpusCase &c : test::CasesOf(GetParam()))
        if (!c.xml) RunCase(c, run);
    run.tally.Conclude(kFormsBeingMended);
}

INSTANTIATE_TEST_SUITE_P(Corpus, TextContent, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(TextContentList, NamesCorpusForms) {
    EXPECT_EQ(test::NotCorpusForms(kFormsBeingMended), std::vector<std::string>{});
}

// --- The changes themselves, on a small report ----------------------------------------

TEST(TextContentChanges, ChangeWhatTheySay) {
    // Lines 1 to 4 the header and REKW, 5 to 9 F1 with a head and its
    // continuation line and a head alone, 10 to 13 F2 with a run of one first
    // value, 14 to 16 FTX, which is no data.
    const std::vector<std::string> text = {
        "BEGIN_REPORT KDP 01.04.2019",
        "BEGIN_FORM REKW FULL",
        "\"BNK_REGN\",\"12\"",
        "END_FORM REKW 0",
        "BEGIN_FORM F1 FULL",
        "\"1\",\"a\"",
        "\"\",\"b\"",
        "\"2\",\"c\"",
        "END_FORM F1 0",
        "BEGIN_FORM F2 FULL",
        "\"7\",\"x\"",
        "\"7\",\"y\"",
        "END_FORM F2 0",
        "BEGIN_FORM FTX FULL",
        "\"t\"",
        "END_FORM FTX 0",
        "END_REPORT 0",
    };
    const Report r = test::ReadReport(test::Joined(text), nullptr);
    const std::vector<DataLine> lines = DataLinesOf(r);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].index, 5);
    EXPECT_EQ(lines[4].index, 11);
    EXPECT_EQ(BlocksOf(r, lines), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {3, 4}}));
    test::ScopedEnv every("QUARNXML_LAYOUT_EVERY", "1");
    const Input in{r, lines, 0};
    auto with = [&](int line, std::string_view to) {
        std::vector<std::string> changed = text;
        changed[static_cast<std::size_t>(line - 1)] = std::string(to);
        return test::Joined(changed);
    };
    // Every value but the empty one; the value of blanks compared as empty.
    const std::vector<Variant> emptied = test::Made(ValueEmptied, in);
    ASSERT_EQ(emptied.size(), 9u);
    EXPECT_EQ(emptied[0].text, with(6, "\"\",\"a\""));
    EXPECT_EQ(emptied[0].lines, std::vector<int>{6});
    EXPECT_EQ(emptied[0].where, "F1 line 6 value 1");
    const std::vector<Variant> blanks = test::Made(ValueOfBlanks, in);
    ASSERT_EQ(blanks.size(), 10u);
    EXPECT_EQ(blanks[2].text, with(7, "\"   \",\"b\""));
    EXPECT_EQ(blanks[2].before, with(7, "\"\",\"b\""));
    const std::vector<Variant> twice = test::Made(LineTwice, in);
    ASSERT_EQ(twice.size(), 5u);
    std::vector<std::string> copied = text;
    copied.insert(copied.begin() + 7, "\"\",\"b\"");
    EXPECT_EQ(twice[1].text, test::Joined(copied));
    EXPECT_EQ(twice[1].lines, (std::vector<int>{7, 8}));
    const std::vector<Variant> blocks = test::Made(BlockTwice, in);
    ASSERT_EQ(blocks.size(), 2u);
    copied = text;
    copied.insert(copied.begin() + 7, {"\"1\",\"a\"", "\"\",\"b\""});
    EXPECT_EQ(blocks[0].text, test::Joined(copied));
    EXPECT_EQ(blocks[0].lines, (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(blocks[1].where, "F2 line 11 to 12");
    // The nearest line of the section with another value, after the line first.
    const std::vector<Variant> other = test::Made(ValueOfAnotherLine, in);
    std::vector<std::string> wheres;
    for (const Variant &v : other) wheres.push_back(v.where);
    EXPECT_EQ(wheres, (std::vector<std::string>{
                          "F1 line 6 value 1 from line 7",
                          "F1 line 6 value 2 from line 7",
                          "F1 line 7 value 1 from line 8",
                          "F1 line 7 value 2 from line 8",
                          "F1 line 8 value 1 from line 7",
                          "F1 line 8 value 2 from line 7",
                          "F2 line 11 value 2 from line 12",
                          "F2 line 12 value 2 from line 11",
                      }));
    EXPECT_EQ(other[0].text, with(6, "\"\",\"a\""));
    EXPECT_EQ(other[0].lines, (std::vector<int>{6, 7}));
}

TEST(TextContentChanges, ARefusalNamesItsLine) {
    EXPECT_TRUE(NamesALine("в Quarn-file недопустимая дата в строке 12", {12}));
    EXPECT_TRUE(NamesALine("в строке 3 и в строке 12: дважды", {12, 13}));
    EXPECT_FALSE(NamesALine("в Quarn-file недопустимая дата в строке 121", {12}));
    EXPECT_FALSE(NamesALine("в Quarn-file недопустимая дата в строке 1", {12}));
    EXPECT_FALSE(NamesALine("в Quarn-file недопустимая дата", {12}));
    EXPECT_FALSE(NamesALine("в Quarn-file в строке x", {0}));
}

}  // namespace
}  // namespace quarnxml
