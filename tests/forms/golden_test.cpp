// Golden conversions: every report in tests/corpus/<form>/ is converted and
// compared byte for byte with what is stored beside it.
//
//   <case>.txt or <case>.xml      the input (UTF-8 here, windows-1251 when loaded; lines get CR LF)
//   <case>.expected.xml           the XML result (windows-1251), stored in UTF-8
//   <case>.expected.txt           the Quarn result (code page 866), stored in UTF-8
//   <case>.expected.err           "<code>: <message>" of a refused or failed conversion
//
// QUARNXML_UPDATE_GOLDEN=1 writes the expected files from the current output,
// for review before they are committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/corpus.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

namespace fs = std::filesystem;

std::string Expected(const test::CorpusCase &c, std::string &kind) {
    for (const char *k : {".expected.xml", ".expected.txt", ".expected.err"}) {
        const fs::path p = c.base.string() + k;
        if (fs::exists(p)) {
            kind = k;
            return test::ReadBytes(p.string());
        }
    }
    kind.clear();
    return {};
}

TEST(Golden, EveryCorpusCaseConvertsAsStored) {
    const bool update = std::getenv("QUARNXML_UPDATE_GOLDEN") != nullptr;
    const auto cases = test::CorpusCases();
    ASSERT_FALSE(cases.empty());
    std::set<std::string> bases;
    for (const test::CorpusCase &c : cases)
        EXPECT_TRUE(bases.insert(c.base.string()).second) << "two inputs share the case name of " << c.name;
    for (const test::CorpusCase &c : cases) {
        const Conversion r = test::RunConversion(c.input);
        const std::string shown = test::ShownResult(r, c.input);
        std::string kind;
        const std::string expected = Expected(c, kind);
        if (update) {
            const std::string k = r.code != "0" ? ".expected.err"
                                  : r.result.starts_with("<?xml") ? ".expected.xml"
                                                                  : ".expected.txt";
            if (!kind.empty() && kind != k) fs::remove(c.base.string() + kind);
            std::ofstream(c.base.string() + k, std::ios::binary) << shown;
            continue;
        }
        ASSERT_FALSE(kind.empty()) << "no expected result for " << c.name;
        EXPECT_EQ(shown, expected) << c.name;
    }
}

}  // namespace
}  // namespace quarnxml
