// The layout of an XML report: every XML case of the corpus, and the XML
// every text case converts to, converted once more with one change of
// layout at a time, must give the result of the XML as it is, byte for byte.
// Each change is one function in kChanges:
//
// - every attribute value in single quotes (one holding "'" keeps its double quotes);
// - each element's attributes in reverse order;
// - blanks around every "=";
// - a line break between attributes;
// - xmlns as its element's last attribute;
// - every "&quot;" of an attribute value as a raw quote, the value in single
//   quotes (one holding "'" as it is);
// - every "&quot;" of a text as a raw quote;
// - a comment, a processing instruction and a text of blanks between two
//   elements inside the root;
// - every attribute of an empty value left out, as many tools write it (a
//   line break before it stays), tried on XML that converts with "0" (a
//   refusal names the value as the XML gives it);
// - a Пояснение that quotes the marks of every form (КодФормы="UP5A",
//   ВидОтчета="813БГ" ...): its text reaches the result, so the result it
//   must give is that of the same report with the marks' "=" written ":"
//   and their quotes "&quot;";
// - every element of the root prefixed, the prefix bound on the root to the
//   report's namespace in place of its default one;
// - the default namespace declared again on an inner element;
// - a declaration of an unrelated prefix on an inner element;
// - an element of another namespace between two elements, holding a text
//   and an element of the report's namespace, both of names the forms read
//   (passed over with all it holds);
// - a tab at both ends of every attribute value, and the references "&#9;",
//   "&#10;" and "&#13;" there (XML gives a tab as a blank, and every reader
//   trims a value).
//
// A change of one place is tried at kPlacesPerCase places of a case, spread
// over it and moved on from case to case, so that the corpus runs in a few
// seconds; QUARNXML_LAYOUT_EVERY=1 tries every place. A case refused as no
// XML is left out (its fault is named by its line); kDiffers lists the changes a
// form's result may show, each with the phrase of the README that says what
// differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "core/conv2.h"
#include "core/dispatch_table.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/xml_markup.h"

namespace quarnxml {
namespace {

// --- The report as markup ---------------------------------------------------------

using test::Attribute;
using test::Document;
using test::IsBlank;
using test::Piece;
using test::Read;
using test::RefusedAsNoXml;
using test::Text;

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The places inside the first root between two tags with nothing but blanks
// between them: the index of the piece of blanks, or of the tag behind where
// there are none.
std::vector<std::size_t> PlacesBetweenElements(const Document &d) {
    std::vector<std::size_t> places;
    int depth = 0;
    bool inRoot = false;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Piece &p = d[i];
        const bool end = p.kind == Piece::Other && p.text.starts_with("</");
        if (p.kind == Piece::Tag || end) {
            const bool blanksBefore = i > 0 && d[i - 1].kind == Piece::Text &&
                                      std::all_of(d[i - 1].text.begin(), d[i - 1].text.end(), IsBlank);
            const bool tagBefore = i > 0 && (d[i - 1].kind == Piece::Tag || d[i - 1].text.starts_with("</"));
            if (inRoot && depth > 0 && (blanksBefore || tagBefore)) places.push_back(blanksBefore ? i - 1 : i);
            if (p.kind == Piece::Tag && !p.empty) ++depth, inRoot = true;
            if (end && --depth == 0) break;
        }
    }
    return places;
}

// --- The changes --------------------------------------------------------------------

// One changed text of the report: what it is, and the text the result must
// be compared with instead of the original, when there is one.
struct Changed {
    std::string where;
    std::string text;
    std::optional<std::string> control;
};

struct Input {
    const Document &document;
    std::size_t turn;  // moves the places of a change on from case to case
};

using ChangeFn = std::vector<Changed> (*)(const Input &);

// Every start tag's attributes changed by `f`; no variant when none changes.
template <typename F>
std::vector<Changed> EveryTag(const Input &in, F f) {
    Document d = in.document;
    for (Piece &p : d)
        if (p.kind == Piece::Tag) f(p);
    std::string text = Text(d);
    if (text == Text(in.document)) return {};
    return {{"every element", std::move(text), std::nullopt}};
}

std::vector<Changed> SingleQuotes(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        for (Attribute &a : p.attributes)
            if (a.value.find('\'') == std::string::npos) a.quote = '\'';
    });
}

std::vector<Changed> ReversedAttributes(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        std::vector<Attribute> reversed(p.attributes.rbegin(), p.attributes.rend());
        for (std::size_t k = 0; k < reversed.size(); ++k) reversed[k].before = p.attributes[k].before;
        p.attributes = std::move(reversed);
    });
}

std::vector<Changed> BlanksAroundEquals(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        for (Attribute &a : p.attributes) a.equals = " = ";
    });
}

std::vector<Changed> LineBreakBetweenAttributes(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        for (std::size_t k = 1; k < p.attributes.size(); ++k) p.attributes[k].before = "\r\n";
    });
}

std::vector<Changed> XmlnsLast(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        auto &as = p.attributes;
        const auto it = std::find_if(as.begin(), as.end(), [](const Attribute &a) { return a.name == "xmlns"; });
        if (it == as.end()) return;
        std::vector<std::string> befores;
        for (const Attribute &a : as) befores.push_back(a.before);
        std::rotate(it, it + 1, as.end());
        for (std::size_t k = 0; k < as.size(); ++k) as[k].before = befores[k];
    });
}

std::vector<Changed> RawQuotesInSingleQuotedValues(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        for (Attribute &a : p.attributes) {
            if (a.value.find("&quot;") == std::string::npos || a.value.find('\'') != std::string::npos) continue;
            a.value = ReplaceAll(a.value, "&quot;", "\"");
            a.quote = '\'';
        }
    });
}

std::vector<Changed> EmptyAttributesLeftOut(const Input &in) {
    return EveryTag(in, [](Piece &p) {
        std::vector<Attribute> kept;
        std::string breaks;  // of the attributes left out, so that no line goes
        for (Attribute &a : p.attributes) {
            const std::size_t lines = static_cast<std::size_t>(std::count(a.before.begin(), a.before.end(), '\n'));
            if (a.value.empty()) {
                for (std::size_t k = 0; k < lines; ++k) breaks += "\r\n";
                continue;
            }
            if (!breaks.empty()) a.before = breaks + a.before, breaks.clear();
            kept.push_back(std::move(a));
        }
        p.tail = breaks + p.tail;
        p.attributes = std::move(kept);
    });
}

std::vector<Changed> RawQuotesInTexts(const Input &in) {
    Document d = in.document;
    for (Piece &p : d)
        if (p.kind == Piece::Text) p.text = ReplaceAll(p.text, "&quot;", "\"");
    std::string text = Text(d);
    if (text == Text(in.document)) return {};
    return {{"every text", std::move(text), std::nullopt}};
}

constexpr std::size_t kPlacesPerCase = 3;

// The places a change of one place is tried at, spread over them.
std::vector<std::size_t> Chosen(std::size_t count, std::size_t turn) {
    std::vector<std::size_t> chosen;
    if (test::EveryLayoutVariant() || count <= kPlacesPerCase) {
        for (std::size_t k = 0; k < count; ++k) chosen.push_back(k);
        return chosen;
    }
    const std::size_t stride = count / kPlacesPerCase;
    for (std::size_t k = turn % stride; chosen.size() < kPlacesPerCase; k += stride) chosen.push_back(k);
    return chosen;
}

// `markup` put between two elements, at some places.
std::vector<Changed> BetweenElements(const Input &in, std::string_view markup) {
    const std::vector<std::size_t> places = PlacesBetweenElements(in.document);
    std::vector<Changed> out;
    for (std::size_t k : Chosen(places.size(), in.turn)) {
        Document d = in.document;
        const std::size_t at = places[k];
        d.insert(d.begin() + static_cast<std::ptrdiff_t>(at), {Piece::Other, std::string(markup)});
        out.push_back({"before piece " + std::to_string(at), Text(d), std::nullopt});
    }
    return out;
}

std::vector<Changed> MarkupBetweenElements(const Input &in) {
    return BetweenElements(in, " <!-- a comment --> \r\n<?pi a=\"1\"?> \t ");
}

// --- Namespaces and values as XML reads them ---

// The indexes of the pieces of the first root: its start tags (the root's
// first) and its end tags.
struct RootPieces {
    std::vector<std::size_t> starts, ends;
};

RootPieces PiecesOfTheRoot(const Document &d) {
    RootPieces r;
    int depth = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Piece &p = d[i];
        if (p.kind == Piece::Tag) {
            r.starts.push_back(i);
            if (!p.empty) ++depth;
            else if (depth == 0) break;
        } else if (p.kind == Piece::Other && p.text.starts_with("</")) {
            r.ends.push_back(i);
            if (--depth == 0) break;
        }
    }
    return r;
}

const Attribute *Xmlns(const Piece &p) {
    for (const Attribute &a : p.attributes)
        if (a.name == "xmlns") return &a;
    return nullptr;
}

std::vector<Changed> PrefixedElements(const Input &in) {
    Document d = in.document;
    const RootPieces root = PiecesOfTheRoot(d);
    if (root.starts.empty()) return {};
    Piece &top = d[root.starts.front()];
    const auto xmlns = std::find_if(top.attributes.begin(), top.attributes.end(),
                                    [](const Attribute &a) { return a.name == "xmlns"; });
    if (xmlns == top.attributes.end()) return {};  // a report of no namespace has no prefix for it
    xmlns->name = "xmlns:q";
    for (std::size_t i : root.starts) d[i].name = "q:" + d[i].name;
    for (std::size_t i : root.ends) d[i].text.insert(2, "q:");
    return {{"every element", Text(d), std::nullopt}};
}

// An attribute put on inner start tags at some places: first or last.
std::vector<Changed> OnInnerTags(const Input &in, const Attribute &added, bool first) {
    const RootPieces root = PiecesOfTheRoot(in.document);
    std::vector<Changed> out;
    if (root.starts.size() < 2) return out;
    for (std::size_t k : Chosen(root.starts.size() - 1, in.turn)) {
        Document d = in.document;
        const std::size_t at = root.starts[k + 1];
        auto &as = d[at].attributes;
        as.insert(first ? as.begin() : as.end(), added);
        out.push_back({"<" + d[at].name + "> " + std::to_string(at), Text(d), std::nullopt});
    }
    return out;
}

std::vector<Changed> DefaultNamespaceAgain(const Input &in) {
    const RootPieces root = PiecesOfTheRoot(in.document);
    if (root.starts.empty()) return {};
    const Attribute *xmlns = Xmlns(in.document[root.starts.front()]);
    Attribute again{" ", "xmlns"};
    if (xmlns) again.quote = xmlns->quote, again.value = xmlns->value;
    return OnInnerTags(in, again, true);
}

std::vector<Changed> UnrelatedPrefix(const Input &in) {
    return OnInnerTags(in, {" ", "xmlns:z", "=", '"', "urn:z"}, false);
}

std::vector<Changed> ElementOfAnotherNamespace(const Input &in) {
    return BetweenElements(in, "<z:Пояснение xmlns:z=\"urn:z\" z:Код=\"1\" Код=\"2\">не читается<Пояснение Код=\"3\">и это"
                               "</Пояснение><Строка/><z:НетДанных/></z:Пояснение>\r\n");
}

// Every value but a namespace's (whose name XML reads as written) between
// `before` and `after`.
std::vector<Changed> AroundValues(const Input &in, std::string_view before, std::string_view after) {
    return EveryTag(in, [&](Piece &p) {
        for (Attribute &a : p.attributes)
            if (!a.name.starts_with("xmlns")) a.value = std::string(before) + a.value + std::string(after);
    });
}

std::vector<Changed> TabsAroundValues(const Input &in) { return AroundValues(in, "\t", "\t"); }

std::vector<Changed> ReferencesAroundValues(const Input &in) { return AroundValues(in, "&#10;&#9;", "&#13;&#10;"); }

// What quotes every mark the forms are recognised by, and the same with
// each "=" written ":".
std::string Marks() {
    std::string marks = "Периодичность=\"нерегулярная\"";
    for (const DispatchRow &r : DispatchRows()) {
        if (!r.toText) continue;
        for (const XmlAnywhereRule &rule : r.toText->recognition.anywhere)
            for (const XmlMark &m : {rule.first, rule.second}) {
                if (m.kind == XmlMarkKind::FormCode) marks += " КодФормы=\"" + std::string(m.value) + "\"";
                if (m.kind == XmlMarkKind::ReportKind) marks += " ВидОтчета=\"" + std::string(m.value) + "\"";
            }
        for (const XmlKindRule &k : r.toText->recognition.kinds)
            if (!k.anyKind) marks += " ВидОтчета=\"" + std::string(k.kind) + "\"";
    }
    return marks;
}

std::vector<Changed> MarksInExplanation(const Input &in) {
    static const std::string marks = Marks();
    static const std::string neutral = ReplaceAll(ReplaceAll(marks, "=", ":"), "\"", "&quot;");
    const Document &d = in.document;
    // Into the first Пояснение's text, or as one of its own before ПротоколКонтроля or ИнфПК.
    auto with = [&](const std::string &text) -> std::optional<std::string> {
        Document c = d;
        for (std::size_t i = 0; i < c.size(); ++i) {
            if (c[i].kind == Piece::Tag && c[i].name == "Пояснение" && !c[i].empty) {
                if (i + 1 < c.size() && c[i + 1].kind == Piece::Text) c[i + 1].text += " " + text;
                else c.insert(c.begin() + static_cast<std::ptrdiff_t>(i + 1), {Piece::Text, text});
                return Text(c);
            }
        }
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i].kind == Piece::Tag && (c[i].name == "ПротоколКонтроля" || c[i].name == "ИнфПК")) {
                c.insert(c.begin() + static_cast<std::ptrdiff_t>(i), {Piece::Other, "<Пояснение>" + text + "</Пояснение>\r\n"});
                return Text(c);
            }
        return std::nullopt;
    };
    const std::optional<std::string> variant = with(marks), control = with(neutral);
    if (!variant) return {};
    return {{"Пояснение", *variant, *control}};
}

enum class Change : std::uint8_t {
    SingleQuotes,
    Reversed,
    BlanksAroundEquals,
    LineBreaks,
    XmlnsLast,
    RawQuotesInValues,
    RawQuotesInTexts,
    EmptyAttributesLeftOut,
    MarkupBetweenElements,
    MarksInExplanation,
    PrefixedElements,
    DefaultNamespaceAgain,
    UnrelatedPrefix,
    ElementOfAnotherNamespace,
    TabsAroundValues,
    ReferencesAroundValues,
};

struct LayoutChange {
    Change change;
    std::string_view name;
    ChangeFn make;
    bool convertedOnly = false;  // tried only on XML that converts with "0"
};

constexpr LayoutChange kChanges[] = {
    {Change::SingleQuotes, "values in single quotes", SingleQuotes},
    {Change::Reversed, "attributes reversed", ReversedAttributes},
    {Change::BlanksAroundEquals, "blanks around \"=\"", BlanksAroundEquals},
    {Change::LineBreaks, "a line break between attributes", LineBreakBetweenAttributes},
    {Change::XmlnsLast, "xmlns last", XmlnsLast},
    {Change::RawQuotesInValues, "raw quotes in single-quoted values", RawQuotesInSingleQuotedValues},
    {Change::RawQuotesInTexts, "raw quotes in texts", RawQuotesInTexts},
    {Change::EmptyAttributesLeftOut, "empty attributes left out", EmptyAttributesLeftOut, true},
    {Change::MarkupBetweenElements, "a comment, an instruction and blanks between elements", MarkupBetweenElements},
    {Change::MarksInExplanation, "an explanation quoting every mark", MarksInExplanation},
    {Change::PrefixedElements, "every element prefixed", PrefixedElements},
    {Change::DefaultNamespaceAgain, "the default namespace declared again", DefaultNamespaceAgain},
    {Change::UnrelatedPrefix, "an unrelated prefix declared", UnrelatedPrefix},
    {Change::ElementOfAnotherNamespace, "an element of another namespace", ElementOfAnotherNamespace},
    {Change::TabsAroundValues, "tabs around every value", TabsAroundValues},
    {Change::ReferencesAroundValues, "references to blanks around every value", ReferencesAroundValues},
};

// A change a form's result shows, and the README's phrase that says so.
struct Differs {
    std::string_view form;
    Change change;
    std::string_view readme;
};

// A row goes in only with the README's phrase for what the change does.
constexpr Differs kDiffers[] = {
    {"0409155", Change::EmptyAttributesLeftOut,
     "an explanation line for every `Расшифровка`, an empty one too, and none for an element without one"},
};

const Differs *Excepted(std::string_view form, Change change) {
    for (const Differs &d : kDiffers)
        if (d.form == form && d.change == change) return &d;
    return nullptr;
}

// --- The test -------------------------------------------------------------------------

std::string Shown(std::string_view input) { return test::ShownResult(test::RunConversion(input), input); }

struct Tally {
    int variants = 0;
    std::array<int, std::size(kChanges)> byChange{};
    std::size_t turn = 0;
    std::set<const Differs *> used;
};

void RunXml(const std::string &name, const std::string &form, const std::string &xml, Tally &tally) {
    const Conversion own = test::RunConversion(xml);
    if (RefusedAsNoXml(own)) return;
    const std::optional<Document> document = Read(xml);
    ASSERT_TRUE(document && Text(*document) == xml) << name << ": the test reads it otherwise";
    const std::string shown = test::ShownResult(own, xml);
    for (const LayoutChange &row : kChanges) {
        if (row.convertedOnly && own.code != "0") continue;
        for (const Changed &v : row.make({*document, tally.turn++})) {
            ++tally.variants;
            ++tally.byChange[static_cast<std::size_t>(row.change)];
            std::string expected = v.control ? Shown(*v.control) : shown, got = Shown(v.text);
            if (v.control) {
                expected = ReplaceAll(expected, ":", "=");
                got = ReplaceAll(got, ":", "=");
            }
            if (got == expected) continue;
            if (const Differs *d = Excepted(form, row.change)) {
                tally.used.insert(d);
                continue;
            }
            ADD_FAILURE() << name << ": " << row.name << " (" << platform::Cp1251ToUtf8(v.where) << ")"
                          << test::FirstDifference(expected, got);
        }
    }
}

// An XML case, and the XML result of a text case: the corpus's texts hold
// their quotes as the XML the library writes holds them.
void RunCase(const test::CorpusCase &c, Tally &tally) {
    const std::string form = test::FormOf(c);
    if (c.xml) return RunXml(c.name, form, c.input, tally);
    const Conversion xml = test::RunConversion(c.input);
    if (xml.code == "0" && xml.result.starts_with("<?xml")) RunXml(c.name + " as XML", form, xml.result, tally);
}

class XmlLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(XmlLayout, EveryChangeOfLayoutGivesTheReportsResult) {
    Tally tally;
    for (const test::CorpusCase &c : test::CasesOf(GetParam())) RunCase(c, tally);
    for (const Differs &d : kDiffers) {
        if (d.form != GetParam()) continue;
        EXPECT_TRUE(tally.used.contains(&d)) << d.form << ": the change makes no difference, remove its row";
    }
    RecordProperty("variants", tally.variants);
    std::string byChange;
    for (const LayoutChange &row : kChanges)
        byChange += std::to_string(tally.byChange[static_cast<std::size_t>(row.change)]) + " ";
    RecordProperty("by_change", byChange);
}

INSTANTIATE_TEST_SUITE_P(Corpus, XmlLayout, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(XmlLayoutExceptions, EachNamesAFormAndWhatTheReadmeSays) {
    // The phrases are windows-1251, as the README's text with its line breaks read as blanks.
    std::string readme;
    for (const char c : platform::Utf8ToCp1251(test::ReadBytes(test::SourcePath("README.md")))) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!readme.empty() && readme.back() != ' ')) readme += blank ? ' ' : c;
    }
    const std::vector<std::string> forms = test::CorpusForms();
    for (const Differs &d : kDiffers) {
        EXPECT_TRUE(std::find(forms.begin(), forms.end(), d.form) != forms.end()) << d.form;
        EXPECT_NE(readme.find(d.readme), std::string::npos) << platform::Cp1251ToUtf8(d.readme);
    }
}

// The changes themselves, on a small report.
TEST(XmlLayoutChanges, ChangeWhatTheySay) {
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"1&quot;\"><S b='x'/>  <T>&quot;t</T>\r\n</R>";
    const std::optional<Document> d = Read(xml);
    ASSERT_TRUE(d);
    EXPECT_EQ(Text(*d), xml);
    const Input in{*d, 0};
    auto only = [&](ChangeFn f) {
        const std::vector<Changed> v = f(in);
        return v.size() == 1 ? v[0].text : std::string("(") + std::to_string(v.size()) + " variants)";
    };
    EXPECT_EQ(only(SingleQuotes), "<?xml version=\"1.0\"?>\r\n<R xmlns='u' a='1&quot;'><S b='x'/>  <T>&quot;t</T>\r\n</R>");
    EXPECT_EQ(only(ReversedAttributes), "<?xml version=\"1.0\"?>\r\n<R a=\"1&quot;\" xmlns=\"u\"><S b='x'/>  <T>&quot;t</T>\r\n</R>");
    EXPECT_EQ(only(BlanksAroundEquals),
              "<?xml version=\"1.0\"?>\r\n<R xmlns = \"u\" a = \"1&quot;\"><S b = 'x'/>  <T>&quot;t</T>\r\n</R>");
    EXPECT_EQ(only(LineBreakBetweenAttributes),
              "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\"\r\na=\"1&quot;\"><S b='x'/>  <T>&quot;t</T>\r\n</R>");
    EXPECT_EQ(only(XmlnsLast), only(ReversedAttributes));
    EXPECT_EQ(only(RawQuotesInSingleQuotedValues),
              "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a='1\"'><S b='x'/>  <T>&quot;t</T>\r\n</R>");
    EXPECT_EQ(only(RawQuotesInTexts), "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"1&quot;\"><S b='x'/>  <T>\"t</T>\r\n</R>");
    // Between <R> and <S>, <S/> and <T>, </T> and </R>.
    EXPECT_EQ(PlacesBetweenElements(*d), (std::vector<std::size_t>{3, 4, 8}));
    EXPECT_EQ(only(EmptyAttributesLeftOut), "(0 variants)");
    const std::optional<Document> empty = Read("<R a=\"\"\r\n b=\"1\" c=''><S d=\"\"\r\n/></R>");
    ASSERT_TRUE(empty);
    const std::vector<Changed> left = EmptyAttributesLeftOut({*empty, 0});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].text, "<R\r\n b=\"1\"><S\r\n/></R>");

    // Namespaces and values.
    EXPECT_EQ(only(PrefixedElements),
              "<?xml version=\"1.0\"?>\r\n<q:R xmlns:q=\"u\" a=\"1&quot;\"><q:S b='x'/>  <q:T>&quot;t</q:T>\r\n</q:R>");
    auto texts = [](const std::vector<Changed> &v) {
        std::vector<std::string> t;
        for (const Changed &c : v) t.push_back(c.text);
        return t;
    };
    EXPECT_EQ(texts(DefaultNamespaceAgain(in)),
              (std::vector<std::string>{
                  "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"1&quot;\"><S xmlns=\"u\" b='x'/>  <T>&quot;t</T>\r\n</R>",
                  "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"1&quot;\"><S b='x'/>  <T xmlns=\"u\">&quot;t</T>\r\n</R>"}));
    EXPECT_EQ(texts(UnrelatedPrefix(in)).at(0),
              "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"1&quot;\"><S b='x' xmlns:z=\"urn:z\"/>  <T>&quot;t</T>\r\n</R>");
    const std::vector<Changed> other = ElementOfAnotherNamespace(in);
    ASSERT_EQ(other.size(), 3u);
    EXPECT_TRUE(other[1].text.starts_with("<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"1&quot;\"><S b='x'/><z:Пояснение "))
        << other[1].text;
    EXPECT_EQ(only(TabsAroundValues),
              "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"\t1&quot;\t\"><S b='\tx\t'/>  <T>&quot;t</T>\r\n</R>");
    EXPECT_EQ(only(ReferencesAroundValues), "<?xml version=\"1.0\"?>\r\n<R xmlns=\"u\" a=\"&#10;&#9;1&quot;&#13;&#10;\">"
                                            "<S b='&#10;&#9;x&#13;&#10;'/>  <T>&quot;t</T>\r\n</R>");
    // A report of no namespace has no prefix for it; one with a root alone no inner element.
    const std::optional<Document> bare = Read("<R a=\"1\"/>");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(PrefixedElements({*bare, 0}).empty());
    EXPECT_TRUE(DefaultNamespaceAgain({*bare, 0}).empty());
}

}  // namespace
}  // namespace quarnxml
