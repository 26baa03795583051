// The dispatch rows and every descriptor they reach: each row connects what
// it names, each descriptor is consistent, and every form of the corpus is
// reached in the directions its cases take.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/dispatch_table.h"
#include "forms/first_generation/xml_template.h"
#include "support/corpus.h"

namespace quarnxml {
namespace {

struct Use {
    bool toXml = false;
    bool toText = false;
};

// Every descriptor a row reaches, with the directions it is reached in.
std::map<const FormDescriptor *, Use> ReachedForms() {
    std::map<const FormDescriptor *, Use> forms;
    for (const DispatchRow &r : DispatchRows()) {
        if (r.toXml) forms[r.toXml].toXml = true;
        if (r.toText) forms[r.toText].toText = true;
    }
    return forms;
}

// A descriptor without a name is a line put in the wrong column; a
// descriptor of another key would run under the wrong key.
TEST(Registry, EveryRowNamesWhatItConnects) {
    for (const DispatchRow &r : DispatchRows()) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(!r.toXml || !r.quarnToXmlName.empty());
        EXPECT_TRUE(!r.toText || !r.xmlToQuarnName.empty());
        EXPECT_TRUE(!r.toXml || r.toXml->key == r.key);
        EXPECT_TRUE(!r.toText || r.toText->key == r.key);
    }
}

bool Overlap(const DateWindow &a, const DateWindow &b) {
    const platform::Date none{};
    const bool aBeforeB = a.ceiling != none && b.floor != none && !(b.floor < a.ceiling);
    const bool bBeforeA = b.ceiling != none && a.floor != none && !(a.floor < b.ceiling);
    return !aBeforeB && !bBeforeA;
}

TEST(Registry, EveryReachedDescriptionIsConsistent) {
    const platform::Date none{};
    const auto forms = ReachedForms();
    ASSERT_FALSE(forms.empty());
    for (const auto &[f, use] : forms) {
        SCOPED_TRACE(f->key);
        EXPECT_NE(f->setter, nullptr);
        ASSERT_FALSE(f->versions.empty());
        EXPECT_TRUE(!use.toXml || !f->toXml.dataOpen.empty() || f->toXml.dataOpenHook);
        EXPECT_TRUE(f->noData.section.empty() || f->noData.section.ends_with("_FTX4")) << f->noData.section;
        // A form that checks no version has one, for any namespace.
        const bool unchecked = !f->toXml.checkVersion && !f->toText.checkVersion;
        EXPECT_TRUE(!unchecked || f->versions.size() == 1);
        for (const Direction d : {Direction::ToXml, Direction::ToText}) {
            const bool reached = d == Direction::ToXml ? use.toXml : use.toText;
            for (std::size_t i = 0; i < f->versions.size(); ++i) {
                const FormVersion &v = f->versions[i];
                const DateWindow &w = v.Window(d);
                if (!w.accepted) continue;
                SCOPED_TRACE(v.ns);
                EXPECT_TRUE(unchecked ? v.ns.empty() : v.ns.starts_with("urn:cbr-ru:"));
                EXPECT_TRUE(reached) << "a version of a direction no row connects";
                EXPECT_TRUE(d == Direction::ToXml ? v.writeData != nullptr : v.readData != nullptr)
                    << "an accepted version without its body";
                EXPECT_TRUE(w.floor == none || w.ceiling == none || w.floor < w.ceiling);
                // The report date must pick one version of a namespace.
                for (std::size_t j = i + 1; j < f->versions.size(); ++j) {
                    const FormVersion &o = f->versions[j];
                    if (o.ns == v.ns && o.Window(d).accepted) {
                        EXPECT_FALSE(Overlap(w, o.Window(d))) << "versions " << i << " and " << j << " overlap";
                    }
                }
            }
        }
    }
}

// A form left out of the rows, or connected in one direction only, cannot
// convert the corpus cases of the other.
TEST(Registry, EveryCorpusFormIsReachedInTheDirectionsOfItsCases) {
    std::map<std::string, Use> byForm;
    for (const auto &[f, use] : ReachedForms()) {
        // A numbered form's folder is "0409" and its number, another form's its name ("800P").
        for (const std::string &folder : {"0409" + std::string(f->number), std::string(f->number)}) {
            Use &u = byForm[folder];
            u.toXml = u.toXml || use.toXml;
            u.toText = u.toText || use.toText;
        }
    }
    std::set<std::string> checked;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        const std::string form = c.name.substr(0, c.name.find('/'));
        if (!checked.insert(form + (c.xml ? ".xml" : ".txt")).second) continue;
        const auto it = byForm.find(form);
        ASSERT_NE(it, byForm.end()) << form << " is reached by no dispatch row";
        EXPECT_TRUE(c.xml ? it->second.toText : it->second.toXml) << c.name;
    }
}

// The template of form 0409708 is the whole XML-to-text body of that form
// and of form 0409401, whose rows the XML cannot place; every other form that
// shares the template reads its own sections on a reader of its own.
TEST(Registry, OnlyForms708And401ReadNothingButTheTemplate) {
    std::set<std::string_view> bare;
    for (const auto &[f, use] : ReachedForms()) {
        if (!use.toText) continue;
        for (const FormVersion &v : f->versions)
            if (v.toText.accepted && v.readData == &ReadSpecialistsTemplate) bare.insert(f->number);
    }
    EXPECT_EQ(bare, (std::set<std::string_view>{"401", "708"}));
}

}  // namespace
}  // namespace quarnxml
