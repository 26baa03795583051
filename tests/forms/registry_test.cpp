// The dispatch rows and every descriptor they reach: each row connects what
// it names, each descriptor is consistent, and every form of the corpus is
// reached in the directions its cases take.
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "forms/shared/xml_template.h"
#include "support/corpus.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// Both flags start false, so a map entry made on first access claims no direction until a row sets
// one.
struct Use {
    bool toXml = false;
    bool toText = false;
};

// Every descriptor a row reaches, with the directions it is reached in.
std::map<const FormDescriptor *, Use> ReachedForms() {
    // Keyed by address, so rows sharing a descriptor add their directions to one entry instead of
    // replacing each other's.
    std::map<const FormDescriptor *, Use> forms;
    for (const DispatchRow &r : DispatchRows()) {
        if (r.toXml) forms[r.toXml].toXml = true;
        if (r.toText) forms[r.toText].toText = true;
        // A descriptor behind a row counts as reached towards XML, so its versions are checked in
        // that direction too.
        if (r.behind) forms[r.behind].toXml = true;
    }
    return forms;
}

// A descriptor of another key would run under the wrong key.
TEST(Registry, EveryRowConnectsItsOwnKey) {
    // A null side is a direction the row does not offer and passes; a side that is set must carry
    // the row's key.
    for (const DispatchRow &r : DispatchRows()) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(!r.toXml || r.toXml->key == r.key);
        EXPECT_TRUE(!r.toText || r.toText->key == r.key);
    }
}

// Tells whether some report date could fall into both windows. An empty floor or ceiling leaves
// that side open. The ceiling counts as outside the window, so one that ends on 01.01.2019 and one
// that begins on that day do not overlap.
bool Overlap(const DateWindow &a, const DateWindow &b) {
    const platform::Date none{};
    // A window marked noDate is never held to clash with a dated one of the same namespace.
    if (a.noDate || b.noDate) return false;
    const bool aBeforeB = a.ceiling != none && b.floor != none && !(b.floor < a.ceiling);
    const bool bBeforeA = b.ceiling != none && a.floor != none && !(a.floor < b.ceiling);
    return !aBeforeB && !bBeforeA;
}

// What is wrong with a descriptor reached in the directions `use` says.
std::vector<std::string> Faults(const FormDescriptor &f, Use use) {
    // Faults are gathered rather than stopped at the first, so a failing descriptor shows what is
    // wrong with it in one run.
    std::vector<std::string> faults;
    auto fault = [&](bool wrong, const std::string &what) {
        if (wrong) faults.push_back(what);
    };
    const platform::Date none{};
    const FormIdentity &id = f.identity;
    fault(!id.root.starts_with("Ф"), "no identity root");
    fault(id.kind == IdentityKind::Fixed && id.codes[0].empty(), "a fixed identity without its code");
    fault(id.kind == IdentityKind::ByMark && id.codes[1].empty(), "a marked identity without its two codes");
    fault(id.kind == IdentityKind::ByKey && id.byKey.empty(), "a keyed identity without keys");
    fault(id.kind == IdentityKind::CodeSet && id.codes[0].empty() && id.accepted.empty(),
          "an identity that accepts no code");
    // Leaves at once, since versions.front() further down needs at least one version. Identity
    // faults found so far are dropped from the answer.
    if (f.versions.empty()) return {"no version"};
    // The form's no-data rules and those a version has of its own.
    auto noDataFaults = [&](const NoDataRules &nd) {
        // The start tag matters towards XML alone, and there one of four things must supply it:
        // the body through either of two settings, the fixed dataOpen text, or the hook.
        fault(use.toXml && nd.element != NoData::ByBody && !f.toXml.bodyWritesDataElement && f.toXml.dataOpen.empty() &&
                  !f.toXml.dataOpenHook,
              "no data element start tag");
        fault(!nd.ftx4Section.empty() && !nd.ftx4Section.ends_with("_FTX4"), "a no-data section not named *_FTX4");
        fault(nd.ftx4Mark != Ftx4Mark::Kept && nd.merge != Ftx4Merge::TextOnly,
              "a mark rule of a section not merged TextOnly");
        // Comparing the two conditions catches both mistakes: Fixed without a line to write, and a
        // line that is given although the rule is not Fixed.
        fault((nd.element == NoData::Fixed) != !nd.noDataElement.empty(), "a fixed no-data line without Fixed, or none");
        fault(nd.bareNoData && (nd.element == NoData::DataAlways || nd.element == NoData::ByBody),
              "bare where the driver writes no no-data element");
    };
    noDataFaults(f.noData);
    for (const XmlKindRule &k : f.recognition.kinds) {
        // The row may have another key than this descriptor, but it must convert to text and
        // belong to the same form number.
        const DispatchRow *row = FindDispatchRow(k.key);
        fault(!row || !row->toText || row->toText->number != f.number,
              "a kind rule's key that no variant of the form reads");
    }
    for (const auto rules : {f.toXml.reportKind.early, f.toXml.reportKind.late})
        for (const report_kind::Rule &r : rules)
            fault(!report_kind::IsWellFormed(r), "a report-kind rule with a case no run reaches, or half a section");
    for (const FormVersion &v : f.versions)
        if (v.noData) noDataFaults(*v.noData);
    // Every record rule names its element, and every link a record kind with a key.
    auto recordFaults = [&](std::span<const XmlRecordRule> rules) {
        for (const XmlRecordRule &r : rules) {
            fault(r.element.empty(), "a record rule without its element");
            fault(r.repeatsKept && r.keys.empty(), "repeats kept of a record kind without a key");
            // Keys that may be empty must be a subset of the record's keys; a misspelt name would
            // otherwise go unnoticed.
            for (const std::string_view k : r.emptyKeys)
                fault(std::find(r.keys.begin(), r.keys.end(), k) == r.keys.end(), "an empty key that is no key");
            fault(r.single && r.repeatsKept, "a record kind given once whose repeats are kept");
            // Without a key there is nothing to recognise a repeat by, unless the record is given
            // once, where a second one is already a repeat.
            fault(r.repeatsAnywhere && r.keys.empty() && !r.single, "repeats anywhere of a record kind without a key");
            // The target needs more keys than alongWith has entries, because the link's own
            // attribute takes one as well: two entries call for at least three keys. The null test
            // must stay ahead of the look at the target's keys.
            for (const XmlLink &l : r.links)
                fault(l.attribute.empty() || !l.target || l.target->keys.size() <= l.alongWith.size(),
                      "a link without its attribute, or to a record kind without a key for each of its attributes");
        }
    };
    recordFaults(f.toText.records);
    for (const FormVersion &v : f.versions) recordFaults(v.records);
    // A form that checks no version has one, for any namespace.
    const bool unchecked = !f.toXml.checkVersion && !f.toText.checkVersion;
    // Unchecked means that neither direction checks the version. One direction that checks is
    // enough to allow several versions.
    fault(unchecked && f.versions.size() != 1, "unchecked with several versions");
    for (const Direction d : {Direction::ToXml, Direction::ToText}) {
        const bool reached = d == Direction::ToXml ? use.toXml : use.toText;
        const bool bodyless = d == Direction::ToText && f.toText.convertsNothing;
        // A missing function is no fault where none is needed: a version that is only without
        // data, or the text direction of a form that converts nothing.
        auto hasBody = [&](const FormVersion &v) {
            return bodyless || v.onlyWithoutData ||
                   (d == Direction::ToXml ? v.writeData != nullptr : v.readData != nullptr);
        };
        const bool checks = d == Direction::ToXml ? f.toXml.checkVersion : f.toText.checkVersion;
        // A direction that does not check versions is held to its first version, so that one needs
        // a body even if its window is not accepted and the loop below skips it.
        fault(reached && !checks && !hasBody(f.versions.front()), "an unchecked direction's first version without body");
        for (std::size_t i = 0; i < f.versions.size(); ++i) {
            const FormVersion &v = f.versions[i];
            const DateWindow &w = v.Window(d);
            // A version not accepted in this direction is left out here, so one that serves a
            // single direction needs no body for the other.
            if (!w.accepted) continue;
            const std::string at = std::string(v.ns) + ": ";
            // An unchecked form must leave the namespace empty; with any check on, it must have
            // the regulator's prefix.
            fault(!(unchecked ? v.ns.empty() : v.ns.starts_with("urn:cbr-ru:")), at + "a namespace not of the regulator");
            fault(!reached, at + "a version of a direction no row connects");
            fault(!hasBody(v), at + "an accepted version without its body");
            fault(v.onlyWithoutData && (v.writeData || v.readData), at + "bodies of a version without data layout");
            // Equal bounds are a fault too: with the ceiling outside the window, such a window
            // would hold no day.
            fault(w.floor != none && w.ceiling != none && !(w.floor < w.ceiling), at + "a ceiling before the floor");
            // The report date must pick one version of a namespace.
            for (std::size_t j = i + 1; j < f.versions.size(); ++j) {
                // Starting at i + 1 compares each pair once. Versions of different namespaces may
                // overlap freely, as the namespace already tells them apart.
                const FormVersion &o = f.versions[j];
                fault(o.ns == v.ns && o.Window(d).accepted && Overlap(w, o.Window(d)),
                      at + "versions " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
            }
        }
    }
    return faults;
}

TEST(Registry, EveryReachedDescriptionIsConsistent) {
    const auto forms = ReachedForms();
    // Without this an empty dispatch table would pass, as the loop below would have nothing to
    // check.
    ASSERT_FALSE(forms.empty());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // fault texts.
    for (const auto &[f, use] : forms) EXPECT_EQ(Faults(*f, use), std::vector<std::string>{}) << f->key;
}

// Stands in for a reader or a writer. The checks compare function pointers with null and do not
// call them, so it can stay empty.
void Body(Context &, const FormDescriptor &, const FormVersion &) {}

// Takes the descriptor by value and returns the altered copy, so each case below differs from the
// sound form by its own change alone.
template <typename Change>
FormDescriptor Changed(FormDescriptor f, Change change) {
    change(f);
    return f;
}

// The checks see what they must and pass what the later forms may do.
TEST(Registry, TheChecksThemselves) {
    constexpr platform::Date k2016 = Dotted("01.01.2016"), k2019 = Dotted("01.01.2019");
    constexpr std::string_view ns = "urn:cbr-ru:test";
    // Accepted in both directions from 2016 with both bodies: the sound base that most cases
    // alter.
    constexpr FormVersion kBoth[] = {{ns, From(k2016), From(k2016), Body, Body}};
    constexpr FormVersion kWriteOnly[] = {{ns, From(k2016), From(k2016), Body, nullptr}};
    constexpr FormVersion kWithoutData[] = {
        {.ns = ns, .toXml = From(k2016), .toText = From(k2016), .onlyWithoutData = true}};
    constexpr FormVersion kWithoutDataBody[] = {
        {.ns = ns, .toXml = From(k2016), .toText = From(k2016), .writeData = Body, .onlyWithoutData = true}};
    // Neither window has a ceiling, so a date such as 01.06.2020 fits both versions of the one
    // namespace.
    constexpr FormVersion kOverlap[] = {{ns, From(k2016), {}, Body}, {ns, From(k2019), {}, Body}};
    // The first window ends on the day the second begins, and the third is of no date; the checks
    // must accept all three under one namespace.
    constexpr FormVersion kApart[] = {{ns, Between(k2016, k2019), {}, Body}, {ns, From(k2019), {}, Body},
                                      {ns, NoDate(), {}, Body}};
    constexpr FormVersion kUnchecked[] = {{"", DateWindow{.accepted = true}, {}, nullptr}};
    // Static because kFixedVersion is constexpr and stores its address; the address of an
    // automatic variable is no constant expression.
    static constexpr NoDataRules kFixedWithoutLine{.element = NoData::Fixed};
    constexpr FormVersion kFixedVersion[] = {{ns, From(k2016), From(k2016), Body, Body, &kFixedWithoutLine}};
    const Use both{true, true}, toXml{true, false};
    using report_kind::Always, report_kind::Per;
    // The second case is left empty before a used third one, which must be reported. Static
    // storage lets the lambda in the table use the array without a capture.
    static constexpr report_kind::Rule kGap[] = {{.cases = {Always(Per("a")), {}, Always(Per("b"))}}};
    static constexpr report_kind::Rule kHalf[] = {{.section = "F_PR", .cases = {Always(Per("a"))}}};
    auto form = [&](std::span<const FormVersion> v) {
        // The arrays passed in are locals of this test, declared ahead of the table that refers to
        // them, so they outlive every case.
        return FormDescriptor{.identity = {.root = "Ф0409024", .codes = {"KME"}}, .versions = v, .toXml = {.dataOpen = "<Д>"}};
    };
    // A null fault demands an empty list. Otherwise the text need only be part of one message, as
    // "versions 0 and 1 overlap" is preceded by the namespace, and further faults may stand beside
    // it.
    struct Case {
        const char *what;
        FormDescriptor f;
        Use use;
        const char *fault;  // nullptr: none
    } cases[] = {
        {"sound", form(kBoth), both, nullptr},
        {"a fixed identity without its code", Changed(form(kBoth), [](auto &f) { f.identity.codes = {}; }), both,
         "a fixed identity without its code"},
        {"a keyed identity without keys", Changed(form(kBoth), [](auto &f) { f.identity.kind = IdentityKind::ByKey; }),
         both, "a keyed identity without keys"},
        {"no reader", form(kWriteOnly), both, "an accepted version without its body"},
        {"only without data: no bodies", form(kWithoutData), both, nullptr},
        {"only without data, and a body", form(kWithoutDataBody), both, "bodies of a version without data layout"},
        {"converts nothing: no reader needed", Changed(form(kWriteOnly), [](auto &f) { f.toText.convertsNothing = true; }),
         both, nullptr},
        {"a direction no row connects", form(kBoth), toXml, "a version of a direction no row connects"},
        {"overlapping windows", form(kOverlap), toXml, "versions 0 and 1 overlap"},
        {"windows apart, one of no date", form(kApart), toXml, nullptr},
        {"by body: no start tag needed",
         Changed(form(kBoth), [](auto &f) { f.toXml.dataOpen = {}, f.noData.element = NoData::ByBody; }), both, nullptr},
        {"no start tag", Changed(form(kBoth), [](auto &f) { f.toXml.dataOpen = {}; }), both,
         "no data element start tag"},
        {"unchecked without body",
         Changed(form(kUnchecked), [](auto &f) { f.toXml.checkVersion = f.toText.checkVersion = false; }), toXml,
         "an unchecked direction's first version without body"},
        {"a mark rule of another merge", Changed(form(kBoth), [](auto &f) { f.noData.ftx4Mark = Ftx4Mark::Decides; }),
         both, "a mark rule of a section not merged TextOnly"},
        {"fixed without its line", Changed(form(kBoth), [](auto &f) { f.noData.element = NoData::Fixed; }), both,
         "a fixed no-data line without Fixed, or none"},
        {"a version's own rules: fixed without its line", form(kFixedVersion), both,
         "a fixed no-data line without Fixed, or none"},
        {"a report-kind case after an unused one", Changed(form(kBoth), [](auto &f) { f.toXml.reportKind.late = kGap; }),
         toXml, "a report-kind rule with a case no run reaches"},
        {"a report-kind section without its end", Changed(form(kBoth), [](auto &f) { f.toXml.reportKind.early = kHalf; }),
         toXml, "a report-kind rule with a case no run reaches, or half a section"},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> faults = Faults(c.f, c.use);
        if (!c.fault) {
            EXPECT_EQ(faults, std::vector<std::string>{}) << c.what;
            continue;
        }
        // Searches the whole list, since one change can break several rules: the unchecked form
        // without a body is also an accepted version without one.
        bool seen = false;
        for (const std::string &f : faults) seen = seen || f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(seen) << c.what;
    }
}

// A form left out of the rows, or connected in one direction only, cannot
// convert the corpus cases of the other.
TEST(Registry, EveryCorpusFormIsReachedInTheDirectionsOfItsCases) {
    std::map<std::string, Use> byForm;
    for (const auto &[f, use] : ReachedForms()) {
        // A numbered form's folder is "0409" and its number, another form's its name ("800P").
        for (const std::string &folder : {"0409" + std::string(f->number), std::string(f->number)}) {
            // Descriptors with the same number share an entry, so their directions are joined with
            // "or"; plain assignment would let the last one erase the others'.
            Use &u = byForm[folder];
            u.toXml = u.toXml || use.toXml;
            u.toText = u.toText || use.toText;
        }
    }
    std::set<std::string> checked;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        // The part before the slash is the form's folder: "0409639/regulator-v024.xml" gives
        // "0409639".
        const std::string form = c.name.substr(0, c.name.find('/'));
        // The first case of each form and input type is enough, as the answer depends on nothing
        // else in the case.
        if (!checked.insert(form + (c.xml ? ".xml" : ".txt")).second) continue;
        const auto it = byForm.find(form);
        // Must stop the test rather than go on, because the next line reads through the iterator.
        ASSERT_NE(it, byForm.end()) << form << " is reached by no dispatch row";
        // The directions look crossed but are not: an XML input needs the way to text, a text
        // input the way to XML.
        EXPECT_TRUE(c.xml ? it->second.toText : it->second.toXml) << c.name;
    }
}

// The cast is needed because std::isalnum is undefined for negative values, which bytes of
// non-ASCII letters have where char is signed.
bool IsWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The names of the descriptors a source text defines: "FormDescriptor" and
// a name beginning with "k", then "{" or "=" ("extern" declarations and
// references pass).
std::set<std::string> DefinedDescriptors(const std::string &text) {
    constexpr std::string_view kType = "FormDescriptor";
    std::set<std::string> names;
    for (std::size_t at = text.find(kType); at != std::string::npos; at = text.find(kType, at + 1)) {
        // Skips a match that is the tail of a longer identifier or follows an ampersand directly.
        if (at > 0 && (text[at - 1] == '&' || IsWordByte(text[at - 1]))) continue;
        std::size_t p = at + kType.size();
        const std::size_t blanks = p;
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
        // At least one blank must follow the type, which rules out longer names such as
        // FormDescriptors. The next character must be k, which rules out references, pointers and
        // functions such as Describe.
        if (p == blanks || p >= text.size() || text[p] != 'k') continue;
        const std::size_t name = p;
        while (p < text.size() && IsWordByte(text[p])) ++p;
        const std::size_t nameEnd = p;
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
        // The character after the name decides: an extern declaration has a semicolon here and is
        // left out.
        if (p < text.size() && (text[p] == '{' || text[p] == '='))
            names.insert(text.substr(name, nameEnd - name));
    }
    return names;
}

// Whether `text` holds "&" and `name` as a whole word, the name qualified
// by its form's namespace or not.
bool NamesAddress(const std::string &text, const std::string &name) {
    // Looks at every occurrence until one qualifies, since the name may first turn up without an
    // ampersand or inside a longer name.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        // Keeps a short name from being found in a longer one: kFormUP5 must not match the start
        // of kFormUP5A.
        if (end != text.size() && IsWordByte(text[end])) continue;
        std::size_t p = at;
        // Steps back over one qualifier, so "&a::kB" is tested at the character before "a". Two
        // nested qualifiers would not be recognised.
        if (p >= 2 && text.compare(p - 2, 2, "::") == 0) {
            p -= 2;
            while (p > 0 && IsWordByte(text[p - 1])) --p;
        }
        // This also settles where the word begins: with a letter instead of the ampersand, the
        // match is the end of another name and the search goes on.
        if (p > 0 && text[p - 1] == '&') return true;
    }
    return false;
}

// A descriptor no dispatch line names is a form no report reaches.
TEST(Registry, EveryDescriptorUnderFormsHasADispatchLine) {
    // Works on source text, not on the linked table, so a descriptor that is defined but never
    // connected can be noticed at all.
    const std::string table = test::ReadFixture("forms/catalog.cpp");
    std::set<std::string> defined;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(test::SourcePath("forms"))) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // The walk yields full paths, while ReadFixture is given paths relative to the source
        // root; generic_string keeps forward slashes on every platform.
        const std::string relative = std::filesystem::relative(entry.path(), test::SourcePath("")).generic_string();
        for (const std::string &name : DefinedDescriptors(test::ReadFixture(relative))) {
            defined.insert(name);
            EXPECT_TRUE(NamesAddress(table, name)) << relative << ": " << name;
        }
    }
    // Guards the scan itself: if it stopped recognising definitions, the loop above would pass
    // with little or nothing checked. The two names below must be found for the same reason.
    EXPECT_GE(defined.size(), ReachedForms().size());
    EXPECT_TRUE(defined.contains("kForm0409634"));
    EXPECT_TRUE(defined.contains("kFormUP5A"));
}

TEST(Registry, TheDefinitionScanSeesDefinitionsOnly) {
    EXPECT_EQ(DefinedDescriptors("const FormDescriptor kFormA{\nconstinit const FormDescriptor kFormB =\n"
                                 "constexpr FormDescriptor kFormC{.key = 1};"),
              (std::set<std::string>{"kFormA", "kFormB", "kFormC"}));
    // Each line fails for its own reason: the semicolon after the extern name, the reference sign,
    // a function name without the leading k, and the pointer sign.
    EXPECT_EQ(DefinedDescriptors("extern const FormDescriptor kFormA;\nconst FormDescriptor &kFormB = x;\n"
                                 "FormDescriptor Describe(int i) {\nconst FormDescriptor *kFormC = &kFormD;"),
              std::set<std::string>{});
}

// The template of form 0409708 is the whole XML-to-text body of that form
// and of form 0409401, whose rows the XML cannot place; every other form that
// shares the template reads its own sections on a reader of its own.
TEST(Registry, OnlyForms708And401ReadNothingButTheTemplate) {
    // Collects form numbers, so several descriptors or versions of one form count once.
    std::set<std::string_view> bare;
    for (const auto &[f, use] : ReachedForms()) {
        // A form with no way to text is passed over. One accepted version whose reader is exactly
        // the shared template is enough to put the form in the set.
        if (!use.toText) continue;
        for (const FormVersion &v : f->versions)
            if (v.toText.accepted && v.readData == &ReadSpecialistsTemplate) bare.insert(f->number);
    }
    // Equality works both ways: a further form left on the bare template fails, and so does 401 or
    // 708 if it moves to another reader.
    EXPECT_EQ(bare, (std::set<std::string_view>{"401", "708"}));
}

}  // namespace
}  // namespace quarnxml
