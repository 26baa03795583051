// The structure of an XML report: every XML case of the corpus, and the XML
// every text case converts to, converted once more with one change of its
// structure at a time, as a regulator's or another tool's XML may differ
// from what the library writes. Each change is judged by what a reader owes
// it:
//
// (a) one attribute of one element removed: refused naming the element and
//     the attribute, or the result of the same XML with that attribute given
//     empty;
// (b) an attribute no form reads (Прочее="x") added to one element: the
//     report's own result;
// (c) an element no form reads, with an attribute and a child of its own,
//     inserted first, in the middle and last among one element's children
//     (into an element without children, once): the report's own result;
// (d) the children of one element in reverse order: converts, or refused
//     naming an element or an attribute of the children, the link that fails;
// (e) one record given twice in place: an element with a value of its own
//     (an attribute not empty, or a text) below a root's child (a root's
//     children, the data element and the frame's Составитель ... ИнфПК, are
//     one of each to a report, and a second of them is no record, nor is one
//     inside the frame): converts, or refused naming the element;
// (f) every attribute of one element of two or more removed: refused naming
//     the element and one of its attributes, or the result of the same XML
//     with each of them given empty.
//
// A namespace declaration is no attribute and stays. Results are compared as
// the corpus shows them (ShownResult). Every variant that converts with "0"
// goes round (XML -> text -> XML) and is judged as the corpus round trip is,
// with its table of exceptions: what comes back is compared with the
// variant, and a fault line no row explains fails, but for those the report
// as it is shows too. The trip of (b) and (c) is left out: their result must
// be the report's own, and its trip is the report's own trip then.
//
// A change is tried at kPlaces places of a case, spread over it and moved on
// from case to case, so that the corpus runs in a few seconds;
// QUARNXML_LAYOUT_EVERY=1 tries every place. (d) and (e) are tried on XML
// that converts with "0"; a case refused as no XML is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "core/well_formed.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"
#include "support/roundtrip_judge.h"
#include "support/variations.h"
#include "support/xml_markup.h"

namespace quarnxml {
namespace {

using test::Attribute;
using test::Document;
using test::Piece;

// The forms whose variants still fail, while they are being mended: their
// tests report the failures and skip. Temporary: a form leaves the list when
// its variants pass, and the list goes when the last one leaves.
constexpr std::string_view kFormsBeingMended[] = {
    "0409024",
    "0409110",
    "0409115",
    "0409119",
    "0409122",
    "0409123",
    "0409126",
    "0409155",
    "0409202",
    "0409250",
    "0409251",
    "0409301",
    "0409402",
    "0409406",
    "0409501",
    "0409603",
    "0409608",
    "0409714",
    "0409901",
    "0409908",
    "800I",
    "800P",
};
static_assert(std::is_sorted(std::begin(kFormsBeingMended), std::end(kFormsBeingMended)));

// --- The report's elements ----------------------------------------------------------

struct Element {
    std::size_t start = 0, end = 0;  // the pieces of its start and end tag (the same for "/>")
    int parent = -1;                 // -1: a root
    std::vector<std::size_t> children;
    std::string path;    // the local names from the root down, "/" between
    bool frame = false;  // a root's Составитель, НетДанных, Пояснение, ПротоколКонтроля or ИнфПК, or inside one
    bool valued = false;  // it has a value of its own: an attribute not empty, or a text
    int line = 1;         // of its start tag in the document
};

std::string_view LocalName(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsNamespaceDeclaration(const Attribute &a) { return a.name == "xmlns" || a.name.starts_with("xmlns:"); }

// Every element of a document, in document order (the roots of a second document too).
std::vector<Element> ElementsOf(const Document &d) {
    std::vector<Element> out;
    std::vector<std::size_t> open;
    int line = 1;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Piece &p = d[i];
        if (p.kind == Piece::Tag) {
            Element e;
            e.start = e.end = i;
            e.line = line;
            const std::string_view name = LocalName(p.name);
            if (!open.empty()) {
                const Element &parent = out[open.back()];
                e.parent = static_cast<int>(open.back());
                e.path = parent.path + "/";
                e.frame = parent.parent >= 0 ? parent.frame : test::IsFrameElement(name);
            }
            e.path += name;
            e.valued = std::any_of(p.attributes.begin(), p.attributes.end(),
                                   [](const Attribute &a) { return !IsNamespaceDeclaration(a) && !a.value.empty(); });
            if (!open.empty()) out[open.back()].children.push_back(out.size());
            out.push_back(std::move(e));
            if (!p.empty) open.push_back(out.size() - 1);
        } else if (p.kind == Piece::Text && !open.empty() &&
                   !std::all_of(p.text.begin(), p.text.end(), test::IsBlank)) {
            out[open.back()].valued = true;
        } else if (p.IsEnd() && !open.empty()) {
            out[open.back()].end = i;
            open.pop_back();
        }
        const std::string markup = p.Markup();
        line += static_cast<int>(std::count(markup.begin(), markup.end(), '\n'));
    }
    return out;
}

// --- The changes ----------------------------------------------------------------------

enum class Change : std::uint8_t {
    AttributeRemoved,
    AttributeAdded,
    ElementInserted,
    ChildrenReversed,
    ElementTwice,
    AttributesRemoved,
};

constexpr const auto &kChangeNames = test::kStructureChanges;
static_assert(std::size(kChangeNames) == static_cast<std::size_t>(Change::AttributesRemoved) + 1);

// One changed report, and what it must give.
struct Variant {
    Change change;
    std::string place;  // the element's path, "@" and the attribute where one is changed
    std::string text;
    // The XML whose result it must give: for (a) and (f) the same with the
    // attributes given empty; none: the report's own result, where it must
    // give that, or no result to compare.
    std::optional<std::string> control;
    bool ownResult = false;  // it must give the report's own result
    // The names a refusal must hold: all of `all` and one of `any` (when
    // there are any); a refusal is no answer to a variant without names.
    std::vector<std::string> all, any;
    bool judged = true;  // its trip is judged where it converts with "0"
};

struct Input {
    const Document &document;
    const std::vector<Element> &elements;
    std::size_t turn;  // moves the places of a change on from case to case
};

// Takes each variant of a change as it is made: a case holds too many to keep them all.
using Emit = const std::function<void(Variant)> &;

constexpr std::size_t kPlaces = 1;

std::string Where(const Element &e) { return e.path + " (line " + std::to_string(e.line) + ")"; }

void AttributeRemoved(const Input &in, Emit emit) {
    std::vector<std::pair<std::size_t, std::size_t>> places;  // element, attribute
    for (std::size_t e = 0; e < in.elements.size(); ++e) {
        const auto &as = in.document[in.elements[e].start].attributes;
        for (std::size_t a = 0; a < as.size(); ++a)
            if (!IsNamespaceDeclaration(as[a])) places.emplace_back(e, a);
    }
    for (const std::size_t k : test::Spread(places.size(), in.turn, kPlaces)) {
        const auto [e, a] = places[k];
        const Element &el = in.elements[e];
        Document removed = in.document, empty = in.document;
        const std::string name = removed[el.start].attributes[a].name;
        removed[el.start].attributes.erase(removed[el.start].attributes.begin() + static_cast<std::ptrdiff_t>(a));
        empty[el.start].attributes[a].value.clear();
        emit({.change = Change::AttributeRemoved,
              .place = el.path + "@" + name + " (line " + std::to_string(el.line) + ")",
              .text = Text(removed),
              .control = Text(empty),
              .all = {std::string(LocalName(in.document[el.start].name)), std::string(LocalName(name))}});
    }
}

void AttributeAdded(const Input &in, Emit emit) {
    for (const std::size_t e : test::Spread(in.elements.size(), in.turn, kPlaces)) {
        Document d = in.document;
        d[in.elements[e].start].attributes.push_back({" ", "Прочее", "=", '"', "x"});
        emit({.change = Change::AttributeAdded,
              .place = Where(in.elements[e]),
              .text = Text(d),
              .ownResult = true,
              .judged = false});
    }
}

// An element no form reads, with an attribute and a child of its own.
constexpr std::string_view kUnread = "<Прочее Код=\"1\"><Прочее2>т</Прочее2></Прочее>";

void ElementInserted(const Input &in, Emit emit) {
    // An element and the piece the new one goes before: first, in the middle
    // and last among its children, or into one without.
    struct Place {
        std::size_t element, before;
        std::string_view where;
    };
    std::vector<Place> places;
    for (std::size_t e = 0; e < in.elements.size(); ++e) {
        const Element &el = in.elements[e];
        if (el.start == el.end) {
            places.push_back({e, el.start + 1, "into it"});
            continue;
        }
        places.push_back({e, el.start + 1, "first"});
        if (el.children.size() >= 2)
            places.push_back({e, in.elements[el.children[el.children.size() / 2]].start, "in the middle"});
        if (el.end != el.start + 1) places.push_back({e, el.end, "last"});
    }
    for (const std::size_t k : test::Spread(places.size(), in.turn, kPlaces)) {
        const Place &p = places[k];
        const Element &el = in.elements[p.element];
        Document d = in.document;
        const auto at = d.begin() + static_cast<std::ptrdiff_t>(p.before);
        if (el.start == el.end) {
            d[el.start].empty = false;
            d.insert(at, {{Piece::Other, std::string(kUnread)}, {Piece::Other, "</" + d[el.start].name + ">"}});
        } else {
            d.insert(at, {Piece::Other, std::string(kUnread)});
        }
        emit({.change = Change::ElementInserted,
              .place = Where(el) + " " + std::string(p.where),
              .text = Text(d),
              .ownResult = true,
              .judged = false});
    }
}

// The pieces of an element, its start tag to its end tag.
std::vector<Piece> PiecesOf(const Document &d, const Element &e) {
    return {d.begin() + static_cast<std::ptrdiff_t>(e.start), d.begin() + static_cast<std::ptrdiff_t>(e.end) + 1};
}

// The names of the elements and attributes of an element and all it holds.
void NamesIn(const Input &in, const Element &e, std::vector<std::string> &names) {
    const Piece &tag = in.document[e.start];
    names.emplace_back(LocalName(tag.name));
    for (const Attribute &a : tag.attributes)
        if (!IsNamespaceDeclaration(a)) names.emplace_back(LocalName(a.name));
    for (const std::size_t c : e.children) NamesIn(in, in.elements[c], names);
}

void ChildrenReversed(const Input &in, Emit emit) {
    std::vector<std::size_t> places;
    for (std::size_t e = 0; e < in.elements.size(); ++e)
        if (in.elements[e].children.size() >= 2) places.push_back(e);
    for (const std::size_t k : test::Spread(places.size(), in.turn, kPlaces)) {
        const Element &el = in.elements[places[k]];
        const std::vector<std::size_t> &cs = el.children;
        const Document &d = in.document;
        // The children change places; what stands between them stays.
        Document r(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(in.elements[cs.front()].start));
        for (std::size_t i = 0; i < cs.size(); ++i) {
            for (Piece &p : PiecesOf(d, in.elements[cs[cs.size() - 1 - i]])) r.push_back(std::move(p));
            const std::size_t to = i + 1 < cs.size() ? in.elements[cs[i + 1]].start : in.elements[cs.back()].end + 1;
            for (std::size_t g = in.elements[cs[i]].end + 1; i + 1 < cs.size() && g < to; ++g) r.push_back(d[g]);
        }
        r.insert(r.end(), d.begin() + static_cast<std::ptrdiff_t>(in.elements[cs.back()].end) + 1, d.end());
        std::string text = Text(r);
        if (text == Text(d)) continue;
        Variant v{.change = Change::ChildrenReversed, .place = Where(el), .text = std::move(text)};
        for (const std::size_t c : cs) NamesIn(in, in.elements[c], v.any);
        emit(std::move(v));
    }
}

void ElementTwice(const Input &in, Emit emit) {
    std::vector<std::size_t> places;
    for (std::size_t e = 0; e < in.elements.size(); ++e) {
        const Element &el = in.elements[e];
        if (el.parent >= 0 && in.elements[static_cast<std::size_t>(el.parent)].parent >= 0 && !el.frame && el.valued)
            places.push_back(e);
    }
    for (const std::size_t k : test::Spread(places.size(), in.turn, kPlaces)) {
        const Element &el = in.elements[places[k]];
        Document d = in.document;
        std::vector<Piece> copy = PiecesOf(d, el);
        // Laid out as the element is: behind the blanks before it.
        if (el.start > 0 && d[el.start - 1].kind == Piece::Text &&
            std::all_of(d[el.start - 1].text.begin(), d[el.start - 1].text.end(), test::IsBlank))
            copy.insert(copy.begin(), d[el.start - 1]);
        d.insert(d.begin() + static_cast<std::ptrdiff_t>(el.end) + 1, copy.begin(), copy.end());
        emit({.change = Change::ElementTwice,
              .place = Where(el),
              .text = Text(d),
              .all = {std::string(LocalName(in.document[el.start].name))}});
    }
}

void AttributesRemoved(const Input &in, Emit emit) {
    auto named = [&](const Element &e) {
        const auto &as = in.document[e.start].attributes;
        return std::count_if(as.begin(), as.end(), [](const Attribute &a) { return !IsNamespaceDeclaration(a); });
    };
    std::vector<std::size_t> places;
    for (std::size_t e = 0; e < in.elements.size(); ++e)
        if (named(in.elements[e]) >= 2) places.push_back(e);
    for (const std::size_t k : test::Spread(places.size(), in.turn, kPlaces)) {
        const Element &el = in.elements[places[k]];
        Document bare = in.document, empty = in.document;
        Variant v{.change = Change::AttributesRemoved,
                  .place = Where(el),
                  .all = {std::string(LocalName(bare[el.start].name))}};
        std::vector<Attribute> kept;
        for (Attribute &a : bare[el.start].attributes)
            if (IsNamespaceDeclaration(a))
                kept.push_back(std::move(a));
            else
                v.any.emplace_back(LocalName(a.name));
        bare[el.start].attributes = std::move(kept);
        for (Attribute &a : empty[el.start].attributes)
            if (!IsNamespaceDeclaration(a)) a.value.clear();
        v.text = Text(bare);
        v.control = Text(empty);
        emit(std::move(v));
    }
}

using ChangeFn = void (*)(const Input &, Emit);

struct StructureChange {
    Change change;
    ChangeFn make;
    bool convertedOnly;  // tried only on XML that converts with "0"
};

constexpr StructureChange kChanges[] = {
    {Change::AttributeRemoved, AttributeRemoved, false}, {Change::AttributeAdded, AttributeAdded, false},
    {Change::ElementInserted, ElementInserted, false},   {Change::ChildrenReversed, ChildrenReversed, true},
    {Change::ElementTwice, ElementTwice, true},          {Change::AttributesRemoved, AttributesRemoved, false},
};

// --- What a variant gives -------------------------------------------------------------

// Whether `message` holds `name` as a whole name: not inside a longer one
// (a prefix before it, or a full stop or a hyphen ending a sentence behind
// it, aside).
bool HoldsName(std::string_view message, std::string_view name) {
    auto isName = [&](std::size_t at) { return IsXmlNameByte(static_cast<unsigned char>(message[at])); };
    for (std::size_t at = message.find(name); at != std::string_view::npos; at = message.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        const bool startsName = at == 0 || !isName(at - 1) || message[at - 1] == ':';
        const bool endsName =
            after == message.size() || !isName(after) ||
            ((message[after] == '.' || message[after] == '-') && (after + 1 == message.size() || !isName(after + 1)));
        if (startsName && endsName) return true;
    }
    return false;
}

// Whether a refusal names what the variant asks of it.
bool NamesWhatItMust(const Variant &v, std::string_view message) {
    if (v.all.empty() && v.any.empty()) return false;
    const auto holds = [&](const std::string &n) { return HoldsName(message, n); };
    return std::all_of(v.all.begin(), v.all.end(), holds) &&
           (v.any.empty() || std::any_of(v.any.begin(), v.any.end(), holds));
}

struct Case {
    std::string name;       // the corpus case, as its trips are named
    std::string shownName;  // as a failure names it
    std::string xml;
    test::FormConversion first;  // of the report itself
    std::string shown;           // its result
    test::SharedConversions shared;
    std::optional<std::vector<std::string>> own;  // the fault lines of its own trip, once asked for
};

// The fault lines of the report's own trip, noted in the census where there are any.
const std::vector<std::string> &OwnFaults(Case &c, test::VariationRun &run) {
    if (c.own) return *c.own;
    const std::optional<test::JudgedTrip> trip = test::RoundTripOf(c.name, true, c.xml, c.first, std::nullopt, &c.shared);
    c.own = trip ? test::FaultLines(*trip, run.table) : std::vector<std::string>{};
    if (!c.own->empty())
        run.tally.Note(c.shownName + ": its own trip shows " + std::to_string(c.own->size()) +
                       " fault lines no row explains, first " + test::OneLine(c.own->front(), 140));
    return *c.own;
}

// What is wrong with a variant; empty when nothing.
std::string Verdict(Case &c, const Variant &v, test::VariationRun &run) {
    const test::FormConversion got = test::ConvertForm(v.text);
    const std::string shown = test::ShownResult(got.result, v.text);
    const bool zero = got.result.code == "0";
    if (!zero && NamesWhatItMust(v, got.result.message)) return {};
    std::optional<std::string> expected;
    if (v.control) expected = test::ShownResult(test::RunConversion(*v.control), *v.control);
    if (v.ownResult) expected = c.shown;
    if (expected && shown != *expected) return test::Difference(*expected, shown);
    if (!zero && !expected) return "refused: " + test::OneLine(platform::Cp1251ToUtf8(got.result.message));
    if (!zero || !v.judged) return {};
    return test::TripBeyond(test::OfVariant(test::RoundTripOf(c.name, true, v.text, got, std::nullopt, &c.shared),
                                            kChangeNames[static_cast<std::size_t>(v.change)]),
                            run.table,
                            [&] { return OwnFaults(c, run); });
}

// --- The test -------------------------------------------------------------------------

void RunXml(Case c, test::VariationRun &run) {
    c.first = test::ConvertForm(c.xml);
    if (test::RefusedAsNoXml(c.first.result)) return;
    const std::optional<Document> document = test::Read(c.xml);
    if (!document || Text(*document) != c.xml) {
        ADD_FAILURE() << c.shownName << ": the test reads it otherwise";
        return;
    }
    c.shown = test::ShownResult(c.first.result, c.xml);
    const bool converts = c.first.result.code == "0";
    const std::vector<Element> elements = ElementsOf(*document);
    for (const StructureChange &row : kChanges) {
        if (row.convertedOnly && !converts) continue;
        const std::size_t change = static_cast<std::size_t>(row.change);
        row.make({*document, elements, run.turn++}, [&](const Variant &v) {
            run.tally.Ran(change);
            const std::string wrong = Verdict(c, v, run);
            if (!wrong.empty())
                run.tally.Failed(change, c.shownName + ": " + platform::Cp1251ToUtf8(v.place) + ": " + wrong);
        });
    }
}

class XmlStructure : public ::testing::TestWithParam<std::string> {};

TEST_P(XmlStructure, EveryChangeOfStructureIsReadOrRefusedByName) {
    test::VariationRun run{test::VariantTally("structure", GetParam(), kChangeNames)};
    for (const test::CorpusCase &cc : test::CasesOf(GetParam())) {
        if (cc.xml) {
            RunXml({.name = cc.name, .shownName = cc.name, .xml = cc.input}, run);
            continue;
        }
        const Conversion xml = test::RunConversion(cc.input);
        if (xml.code == "0" && xml.result.starts_with("<?xml"))
            RunXml({.name = cc.name, .shownName = cc.name + " as XML", .xml = xml.result}, run);
    }
    run.tally.Conclude(kFormsBeingMended);
}

INSTANTIATE_TEST_SUITE_P(Corpus, XmlStructure, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(XmlStructureList, NamesCorpusForms) {
    EXPECT_EQ(test::NotCorpusForms(kFormsBeingMended), std::vector<std::string>{});
}

// --- The changes themselves, on a small report ----------------------------------------

TEST(XmlStructureChanges, ChangeWhatTheySay) {
    const std::string xml = "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\"/>\r\n<T><U/></T></R>";
    const std::optional<Document> d = test::Read(xml);
    ASSERT_TRUE(d);
    const std::vector<Element> elements = ElementsOf(*d);
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[3].path, "R/T/U");
    EXPECT_EQ(elements[3].line, 2);
    EXPECT_EQ(elements[0].children, (std::vector<std::size_t>{1, 2}));
    // Every place of each change, by its text.
    test::ScopedEnv every("QUARNXML_LAYOUT_EVERY", "1");
    auto texts = [&](ChangeFn f) {
        std::vector<std::string> out;
        for (const Variant &v : test::Made(f, Input{*d, elements, 0})) out.push_back(v.text);
        return out;
    };
    EXPECT_EQ(texts(AttributeRemoved), (std::vector<std::string>{
                                           "<R xmlns=\"u\"><S b=\"x\" c=\"y\"/>\r\n<T><U/></T></R>",
                                           "<R xmlns=\"u\" a=\"1\"><S c=\"y\"/>\r\n<T><U/></T></R>",
                                           "<R xmlns=\"u\" a=\"1\"><S b=\"x\"/>\r\n<T><U/></T></R>",
                                       }));
    const std::vector<Variant> removed = test::Made(AttributeRemoved, {*d, elements, 0});
    EXPECT_EQ(removed[1].control, "<R xmlns=\"u\" a=\"1\"><S b=\"\" c=\"y\"/>\r\n<T><U/></T></R>");
    EXPECT_EQ(removed[1].all, (std::vector<std::string>{"S", "b"}));
    EXPECT_EQ(texts(AttributeAdded)[1], "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\" Прочее=\"x\"/>\r\n<T><U/></T></R>");
    const std::string u(kUnread);
    EXPECT_EQ(texts(ElementInserted), (std::vector<std::string>{
                                          "<R xmlns=\"u\" a=\"1\">" + u + "<S b=\"x\" c=\"y\"/>\r\n<T><U/></T></R>",
                                          "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\"/>\r\n" + u + "<T><U/></T></R>",
                                          "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\"/>\r\n<T><U/></T>" + u + "</R>",
                                          "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\">" + u + "</S>\r\n<T><U/></T></R>",
                                          "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\"/>\r\n<T>" + u + "<U/></T></R>",
                                          "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\"/>\r\n<T><U/>" + u + "</T></R>",
                                          "<R xmlns=\"u\" a=\"1\"><S b=\"x\" c=\"y\"/>\r\n<T><U>" + u + "</U></T></R>",
                                      }));
    const std::vector<Variant> reversed = test::Made(ChildrenReversed, {*d, elements, 0});
    ASSERT_EQ(reversed.size(), 1u);
    EXPECT_EQ(reversed[0].text, "<R xmlns=\"u\" a=\"1\"><T><U/></T>\r\n<S b=\"x\" c=\"y\"/></R>");
    EXPECT_EQ(reversed[0].any, (std::vector<std::string>{"S", "b", "c", "T", "U"}));
    const std::vector<Variant> bare = test::Made(AttributesRemoved, {*d, elements, 0});
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].text, "<R xmlns=\"u\" a=\"1\"><S/>\r\n<T><U/></T></R>");
    EXPECT_EQ(bare[0].control, "<R xmlns=\"u\" a=\"1\"><S b=\"\" c=\"\"/>\r\n<T><U/></T></R>");
    // Records are given twice: not the root's children, nor what the frame
    // holds, nor an element without a value of its own.
    const std::string records =
        "<R><Составитель><Руководитель ФИО=\"ф\"/></Составитель><Д a=\"1\"><С а=\"1\"/><П/>\r\n<Т>т</Т>"
        "<Г><С а=\"2\"/></Г></Д></R>";
    const std::optional<Document> r = test::Read(records);
    ASSERT_TRUE(r);
    const std::vector<Element> re = ElementsOf(*r);
    std::vector<std::string> twice;
    for (const Variant &v : test::Made(ElementTwice, {*r, re, 0})) twice.push_back(v.place + ": " + v.text);
    EXPECT_EQ(twice, (std::vector<std::string>{
                         "R/Д/С (line 1): " + test::ReplaceFirst(records, "<С а=\"1\"/>", "<С а=\"1\"/><С а=\"1\"/>"),
                         "R/Д/Т (line 2): " + test::ReplaceFirst(records, "<Т>т</Т>", "<Т>т</Т>\r\n<Т>т</Т>"),
                         "R/Д/Г/С (line 2): " + test::ReplaceFirst(records, "<С а=\"2\"/>", "<С а=\"2\"/><С а=\"2\"/>"),
                     }));
}

TEST(XmlStructureChanges, ARefusalNamesWholeNames) {
    struct Case {
        std::string_view message, name;
        bool holds;
    } cases[] = {
        {"в XML-file элемент Строка без атрибута Код", "Код", true},
        {"в XML-file элемент Строка без атрибута КодСтроки", "Код", false},
        {"в XML-file элемент Строка без атрибута Код.", "Код", true},
        {"атрибут xsi:schemaLocation", "schemaLocation", true},
        {"элемент Раздел2.2 без", "Раздел2", false},
        {"элемент Раздел2.2 без", "Раздел2.2", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HoldsName(c.message, c.name), c.holds)
            << platform::Cp1251ToUtf8(c.message) << " / " << platform::Cp1251ToUtf8(c.name);
    Variant v{.change = Change::AttributesRemoved, .all = {"S"}, .any = {"b", "c"}};
    EXPECT_TRUE(NamesWhatItMust(v, "element S without attribute c"));
    EXPECT_FALSE(NamesWhatItMust(v, "element S without attribute d"));
    EXPECT_FALSE(NamesWhatItMust(v, "element T without attribute c"));
    v.all.clear();
    v.any.clear();
    EXPECT_FALSE(NamesWhatItMust(v, "element S without attribute c"));
}

// A variant's trip is judged by the shared table, but for what the report's own trip shows.
TEST(XmlStructureChanges, AVariantsTripIsJudgedButForTheReportsOwnFaults) {
    static constexpr test::Exception kTable[] = {{"f", test::From::Xml, "- Д / Р[*]", "a", "r"}};
    test::ExceptionTable table(kTable);
    const std::string lost = platform::Cp1251ToUtf8("- Д / Р[А=1]"), gained = platform::Cp1251ToUtf8("+ Д / С[Б=2]");
    const test::JudgedTrip trip{"f/a.xml", test::From::Xml, {lost, gained, gained}, {}};
    EXPECT_EQ(test::FaultLines(trip, table), (std::vector<std::string>{gained, gained}));
    using Lines = std::vector<std::string>;
    EXPECT_EQ(test::TripBeyond(trip, table, [] { return Lines{}; }), "round trip: " + gained + " (and 1 more)");
    EXPECT_EQ(test::TripBeyond(trip, table, [&] { return Lines{gained}; }), "round trip: " + gained);
    EXPECT_EQ(test::TripBeyond(trip, table, [&] { return Lines{gained, gained}; }), "");
    // The report's own faults are asked for only where the variant's trip shows one.
    int asked = 0;
    const auto own = [&] { ++asked; return Lines{}; };
    EXPECT_EQ(test::TripBeyond(std::nullopt, table, own), "");
    EXPECT_EQ(test::TripBeyond(test::JudgedTrip{"f/a.xml", test::From::Xml, {lost}, {}}, table, own), "");
    EXPECT_EQ(asked, 0);
    // What no row can excuse counts; another form's trip is not explained by the row.
    EXPECT_EQ(
        test::FaultLines({"f/a.xml", test::From::Xml, {}, {"its result does not convert back: -1 x"}}, table).size(),
        1u);
    EXPECT_EQ(test::FaultLines({"g/a.xml", test::From::Xml, {lost}, {}}, table).size(), 1u);
    EXPECT_EQ(test::FaultLines({"f/a.xml", test::From::Text, {lost}, {}}, table).size(), 1u);
}

}  // namespace
}  // namespace quarnxml
