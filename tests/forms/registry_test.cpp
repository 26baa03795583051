// Every converter description is consistent, and every entry the dispatch
// list connects is described.
#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "forms/first_generation/form0409024.h"
#include "forms/first_generation/form0409257.h"
#include "forms/first_generation/form0409258.h"
#include "forms/first_generation/form0409316.h"
#include "forms/first_generation/form0409401.h"
#include "forms/first_generation/form0409402.h"
#include "forms/first_generation/form0409404.h"
#include "forms/first_generation/form0409708.h"
#include "forms/first_generation/form0409714.h"
#include "forms/first_generation/form0409715.h"
#include "forms/first_generation/form0409801.h"
#include "forms/first_generation/form0409815.h"
#include "forms/first_generation/form0409816.h"
#include "forms/first_generation/form0409817.h"
#include "forms/first_generation/form0409818.h"
#include "forms/form800p/form800p.h"

namespace quarnxml {
namespace {

const FormDescriptor *const kForms[] = {
    &kForm0409024, &kForm0409257, &kForm0409258, &kForm0409316, &kForm0409316KN, &kForm0409401,
    &kForm0409402, &kForm0409404, &kForm0409708, &kForm0409714, &kForm0409715, &kForm0409801,
    &kForm0409815, &kForm0409816, &kForm0409817, &kForm0409818, &kForm800P,
};

TEST(Registry, DescriptionsAreConsistent) {
    const platform::Date none{};
    for (const FormDescriptor *f : kForms) {
        SCOPED_TRACE(f->number);
        EXPECT_NE(f->setter, nullptr);
        EXPECT_FALSE(f->versions.empty());
        EXPECT_TRUE(f->toXml.built || f->toText.built);
        EXPECT_TRUE(!f->toXml.built || !f->toXml.dataOpen.empty());
        // A form that checks no version has one, for any namespace.
        const bool unchecked = !f->toXml.checkVersion && !f->toText.checkVersion;
        EXPECT_TRUE(!unchecked || f->versions.size() == 1);
        for (const FormVersion &v : f->versions) {
            EXPECT_TRUE(unchecked ? v.ns.empty() : v.ns.starts_with("urn:cbr-ru:")) << v.ns;
            for (auto [w, built, body] : {std::tuple{v.toXml, f->toXml.built, v.writeData != nullptr},
                                          std::tuple{v.toText, f->toText.built, v.readData != nullptr}}) {
                if (!w.accepted) continue;
                EXPECT_TRUE(built) << v.ns << ": a version of a direction that is not built";
                EXPECT_TRUE(body) << v.ns << ": an accepted version without its body";
                EXPECT_TRUE(w.floor == none || w.ceiling == none || w.floor < w.ceiling) << v.ns;
            }
        }
    }
}

// A name without a function is fine (not built yet); a function without a
// name is a line put in the wrong column.
TEST(Registry, EveryConnectedEntryIsNamed) {
    for (const DispatchRow &r : DispatchRows()) {
        EXPECT_TRUE(!r.quarnToXml || !r.quarnToXmlName.empty()) << r.key;
        EXPECT_TRUE(!r.xmlToQuarn || !r.xmlToQuarnName.empty()) << r.key;
    }
}

TEST(Registry, ConnectedEntriesMatchTheirDescriptions) {
    for (const FormDescriptor *f : kForms) {
        const DispatchRow *row = FindDispatchRow(f->key);
        ASSERT_NE(row, nullptr) << f->key;
        EXPECT_EQ(row->quarnToXml != nullptr, f->toXml.built) << f->key;
        EXPECT_EQ(row->xmlToQuarn != nullptr, f->toText.built) << f->key;
    }
}

}  // namespace
}  // namespace quarnxml
