// Characters the text format must escape, on a round trip over the whole
// corpus. Every case of a form that converts both ways is converted once
// more with each of its free-text values replaced by a text that holds
//
// - in XML: guillemets and typographic quotes (which come back as a double
//   quote), a quote, "~", "~^", "~~" and "&"; XML -> text -> XML;
// - in Quarn text: "~^", "~~", "~~^", guillemets and typographic quotes
//   (which come back as "~^"); text -> XML -> text.
//
// A free-text value holds a letter, does not say what the report is, and,
// replaced by a mark of its own, reaches the other format as one whole value
// and comes back to its place. Each must come back to its place as above.
// kNotCarried lists the values a form carries only cut or rebuilt; it only
// shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

struct NotCarried {
    std::string_view form;
    std::string_view place;  // a part of the value's place
    std::string_view reason;
};

constexpr NotCarried kNotCarried[] = {
    {"0409024", "F024P 1", "a reason's first word only: the XML holds its code"},
    {"0409024", "F024B 2", "an auditor's name on its later lines: the XML holds it once, from its first line"},
    {"0409024", "СведАудОрг@", "an auditor's key and values: auditors given one key come back as one"},
    {"0409501", "@КодСВИФТ", "a SWIFT code of 11 characters: the text holds it as two values (8 and 3)"},
    {"0409501", "F501 2", "the first 8 characters of a SWIFT code, which the XML joins with value 3"},
    {"0409501", "F501DD 2", "the first 8 characters of a SWIFT code, which the XML joins with value 3"},
    {"0409501", "F501A 3", "the first 8 characters of a SWIFT code, which the XML joins with value 4"},
    {"0409501", "F501B 3", "the first 8 characters of a SWIFT code, which the XML joins with value 4"},
    {"0409501", "F501A_2 5", "the first 8 characters of a SWIFT code, which the XML joins with value 6"},
    {"0409501", "F501B_2 5", "the first 8 characters of a SWIFT code, which the XML joins with value 6"},
    {"0409402", "@СВИФТ", "a SWIFT code of 11 characters: the text holds it as values 10 (8) and 11 (3)"},
    {"0409402", "F402_R2 10", "the first 8 characters of a SWIFT code, which the XML joins with value 11"},
    {"0409406", "@СВИФТ", "a SWIFT code of 11 characters: the text holds it as values 9 (8) and 10 (3)"},
    {"0409603", "@КодСВИФТ", "a SWIFT code of 11 characters: the text holds it as values 2 (8) and 3 (3)"},
    {"0409603", "F603M 2", "the first 8 characters of a non-resident's SWIFT code, which the XML joins with value 3"},
    {"0409603", "F603D 2", "the first 8 characters of a non-resident's SWIFT code, which the XML joins with value 3"},
    {"0409603", "F603A 2", "the first 8 characters of a non-resident's SWIFT code, which the XML joins with value 3"},
    {"0409603", "F603B 2", "the first 8 characters of a non-resident's SWIFT code, which the XML joins with value 3"},
    {"0409906", "F0409906 2",
     "a row's label: XML to text writes the layout's; an other account's comes back as its first word"},
    {"0409907", "F0409907 2",
     "a row's label: XML to text writes the layout's; an other account's comes back as its first word"},
    {"0409714", "Достаточность_1@Номер_инстр_пп", "a group's key: groups given one text come back as one"},
    {"AFL", "@ИндивидуальныйКод", "a person's key: persons given one key come back as one"},
    {"AFL", "F051 3", "a person's key: persons given one key come back as one"},
    {"UP3", "@SWIFTкод_Контрагента", "a SWIFT code of 11 characters: the text holds it as values 4 (8) and 5 (3)"},
    {"UP4", "@SWIFTкод_Кредитора", "a SWIFT code of 11 characters: the text holds it as values 4 (8) and 5 (3)"},
    {"UP4", "UP4A 2", "the letter K that makes a line a continuation line: another text makes it a creditor's line"},
    {"UP4", "UP4B 2", "the letter K that makes a line a continuation line: another text makes it a creditor's line"},
    {"UP5B", "@СВИФТ_Заемщ", "a SWIFT code of 11 characters: the text holds it as values 4 (8) and 5 (3)"},
    {"UP6", "UP6 8", "a kind of activity: equal ones come back as one"},
    {"UP6", "@ВидЭД", "a kind of activity: equal ones come back as one, in order"},
    {"UPN1", "@SWIFTкод_Клиента", "a SWIFT code of 11 characters: the text holds it as values 4 (8) and 5 (3)"},
};

// Values that say what the report is (namespace, kind, periodicity, the
// software and its versions) are compared with fixed texts: not free text.
bool NamesTheReport(std::string_view place) {
    const std::size_t slash = place.find('/');
    return place.starts_with("SOD_") || place.find("ИнфПК") != std::string_view::npos ||
           (slash == std::string_view::npos && place.find('@') != std::string_view::npos);
}

// Whether the value is left alone; `used` marks the exceptions that matched.
bool Excepted(std::string_view form, std::string_view place, std::set<const NotCarried *> &used) {
    if (NamesTheReport(place)) return true;
    for (const NotCarried &n : kNotCarried)
        if (n.form == form && place.find(n.place) != std::string_view::npos) return used.insert(&n), true;
    return false;
}

// A free-text value as written in the XML, and as it comes back from the text.
constexpr std::string_view kXmlValue = "Т «а» „б“ ”в &quot;г&quot; ~ ~^ ~~ &amp; д";
constexpr std::string_view kXmlBack = "Т \"а\" \"б\" \"в \"г\" ~ ~^ ~~ & д";
// The same as written in the text, and as it comes back.
constexpr std::string_view kTextValue = "Т ~^а~^ ~~ «б» „в“ ”г ~~^ д";
constexpr std::string_view kTextBack = "Т ~^а~^ ~~ ~^б~^ ~^в~^ ~^г ~~^ д";

bool HasLetter(std::string_view s) {
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8) return true;
    return false;
}

std::string Utf8(std::string_view s) { return platform::Cp1251ToUtf8(s); }

// One side of a trip: XML or Quarn text.
struct Side {
    bool xml;
    // Its values as the other side reads them: decoded, or unescaped.
    std::vector<test::PlacedValue> Values(std::string_view report) const {
        std::vector<test::PlacedValue> values = xml ? test::XmlValues(report) : test::QuarnValues(report);
        if (!xml)
            for (test::PlacedValue &v : values) v.value = test::QuarnUnescaped(v.value);
        return values;
    }
    // A result of this side as the other direction reads it.
    std::string Readable(const Conversion &r) const { return xml ? r.result : test::OemToAnsi(r.result); }
};

using Placed = std::multiset<std::pair<std::string, std::string>>;

// The report with each of the values (in report order) written as the text
// `text(i)` gives for the i-th.
template <typename TextOf>
std::string Rewritten(std::string_view report, const std::vector<test::PlacedValue> &values, TextOf text) {
    std::string out(report);
    for (std::size_t i = values.size(); i-- > 0;) out.replace(values[i].offset, values[i].length, text(i));
    return out;
}
std::string Rewritten(std::string_view report, const std::vector<test::PlacedValue> &values, std::string_view text) {
    return Rewritten(report, values, [&](std::size_t) { return text; });
}

// A report converted there and back: the values of each side, or the failure.
struct Trip {
    std::string failure;
    std::set<std::string> there;  // the values of the converted report
    Placed back;                  // the values of the report converted back, by place
};

Trip Travel(const Side &home, const Side &away, std::string_view report) {
    Trip t;
    const Conversion out = test::RunConversion(report);
    if (out.code != "0") return {"does not convert: " + out.code + ": " + Utf8(out.message), {}, {}};
    const std::string there = away.Readable(out);
    for (const test::PlacedValue &v : away.Values(there)) t.there.insert(v.value);
    const Conversion in = test::RunConversion(there);
    if (in.code != "0") return {"does not convert back: " + in.code + ": " + Utf8(in.message), {}, {}};
    for (const test::PlacedValue &v : home.Values(home.Readable(in))) t.back.emplace(v.place, v.value);
    return t;
}

// A mark of its own for each of up to kMarks values, of three letters.
constexpr std::size_t kMarks = 1024;
std::string Mark(std::size_t i) {
    constexpr std::string_view kLetters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    return std::string("Ю") + kLetters[i / 32 % 32] + kLetters[i % 32];
}

// Adds to `chosen` the candidates whose marks, each alone, reach the other
// side and come back to their places. All are marked at once first, and
// only those lost on that trip travel alone.
void ChooseFreeText(const Side &home, const Side &away, const std::string &report,
                    const std::vector<test::PlacedValue> &candidates, std::vector<test::PlacedValue> &chosen) {
    const auto cameBack = [](const Trip &t, const test::PlacedValue &v, const std::string &mark) {
        return t.failure.empty() && t.there.contains(mark) && t.back.contains({v.place, mark});
    };
    for (std::size_t from = 0; from < candidates.size(); from += kMarks) {
        const auto first = candidates.begin() + static_cast<std::ptrdiff_t>(from);
        const std::vector<test::PlacedValue> group(first, first + static_cast<std::ptrdiff_t>(
                                                                  std::min(kMarks, candidates.size() - from)));
        const Trip marked = Travel(home, away, Rewritten(report, group, Mark));
        for (std::size_t i = 0; i < group.size(); ++i)
            if (cameBack(marked, group[i], Mark(i)) ||
                (group.size() > 1 && cameBack(Travel(home, away, Rewritten(report, {group[i]}, Mark)), group[i], Mark(0))))
                chosen.push_back(group[i]);
    }
}

struct Tally {
    int xml = 0, text = 0;  // cases with free text tried
    std::set<const NotCarried *> used;
};

// What went wrong with one case: a failure, or the values that did not come back.
std::vector<std::string> Faults(const test::CorpusCase &c, Tally &tally) {
    const std::string form = test::FormOf(c);
    const test::FormConversion first = test::ConvertForm(c.input);
    if (first.result.code != "0" || !first.bothWays) return {};
    const Side home{c.xml}, away{!c.xml};
    // The values as written: their offsets are the input's.
    const std::vector<test::PlacedValue> written = c.xml ? test::XmlValues(c.input) : test::QuarnValues(c.input);
    std::vector<test::PlacedValue> candidates;
    for (const test::PlacedValue &v : written)
        if (HasLetter(v.value) && !Excepted(form, v.place, tally.used)) candidates.push_back(v);
    if (candidates.empty()) return {};

    // Free text: the candidate, written as a mark, reaches the other side
    // whole and comes back to its place.
    std::vector<test::PlacedValue> chosen;
    ChooseFreeText(home, away, c.input, candidates, chosen);
    if (chosen.empty()) return {};
    ++(c.xml ? tally.xml : tally.text);

    const std::string_view value = c.xml ? kXmlValue : kTextValue;
    const std::string back = c.xml ? std::string(kXmlBack) : test::QuarnUnescaped(kTextBack);
    Trip t = Travel(home, away, Rewritten(c.input, chosen, value));
    if (!t.failure.empty()) return {t.failure};
    std::vector<std::string> faults;
    for (const test::PlacedValue &v : chosen) {
        const auto hit = t.back.find({v.place, back});
        if (hit != t.back.end()) {
            t.back.erase(hit);
            continue;
        }
        std::string seen;
        for (auto r = t.back.lower_bound({v.place, ""}); r != t.back.end() && r->first == v.place; ++r)
            seen += "\n      [" + Utf8(r->second) + "]";
        faults.push_back(Utf8(v.place) + " did not come back; there:" + seen);
    }
    return faults;
}

// One test per form, so that the forms run side by side.
class EscapesRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(EscapesRoundTrip, FreeTextValuesKeepQuotesTildesAndGuillemets) {
    const std::string &form = GetParam();
    Tally tally;
    for (const test::CorpusCase &c : test::CasesOf(form)) {
        const std::vector<std::string> faults = Faults(c, tally);
        std::string shown;
        for (const std::string &f : faults) shown += "  " + f + "\n";
        EXPECT_TRUE(faults.empty()) << c.name << ":\n" << shown;
    }
    for (const NotCarried &n : kNotCarried) {
        if (n.form != form) continue;
        EXPECT_FALSE(n.place.empty() || n.reason.empty()) << n.place;
        EXPECT_TRUE(tally.used.contains(&n)) << Utf8(n.place) << " of " << n.form << " matches no value: remove it";
    }
    if (form == "0409024") {
        EXPECT_GT(tally.xml, 0) << "no XML case had a free-text value";
        EXPECT_GT(tally.text, 0) << "no text case had a free-text value";
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, EscapesRoundTrip, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(EscapesRoundTripExceptions, EachNamesAFormOfTheCorpus) {
    const std::vector<std::string> forms = test::CorpusForms();
    for (const NotCarried &n : kNotCarried)
        EXPECT_TRUE(std::find(forms.begin(), forms.end(), n.form) != forms.end()) << n.form;
}

}  // namespace
}  // namespace quarnxml
