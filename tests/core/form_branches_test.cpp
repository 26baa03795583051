// The core holds no rule of one form in its code: a form's difference is a
// field or hook of its descriptor, and the core's tables keyed by form are
// data. This test reads core/ and fails on a line of code (not a table row)
// that compares against a form key, a root name, a form code or a form's
// code letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "platform/codepage.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

namespace fs = std::filesystem;

// A literal naming a form: a root ("Ф0409024", "ФUP3"), a form number
// ("0409639") or name ("AFL", "UP5B"), a contents section ("SOD_7"), a form
// code ("KVI", "K7") or a form's code letters ("LF"). Section and product names that look alike are
// not forms.
const char *const kFormLiteral =
    R"re("(?:Ф[^"]*|[^"]*0409[^"]*|SOD_[^"]*|[KFG][A-Z0-9]{1,2}|[A-Z]{2}|AFL|BICSW|UPN?\d[AB]?|800[IP])")re";
const std::set<std::string> kNotForms = {"\"FTX\"", "\"QUARN\""};

bool ComparesWithAForm(const std::string &code) {
    static const std::regex key(R"(\b(?:FormKey|formKey|key)\s*(?:==|!=)\s*\d)");
    static const std::regex after(std::string(R"((?:==|!=)\s*)") + kFormLiteral);
    static const std::regex before(std::string(kFormLiteral) + R"(\s*(?:==|!=))");
    static const std::regex search(std::string(R"(\b(?:Contains|StartsWith|find|starts_with|ends_with)\([^;]*?)") +
                                   kFormLiteral);
    if (std::regex_search(code, key)) return true;
    for (const std::regex *r : {&after, &before, &search}) {
        for (std::sregex_iterator it(code.begin(), code.end(), *r), end; it != end; ++it) {
            const std::string m = it->str();
            const std::size_t q = m.find('"');
            if (!kNotForms.contains(m.substr(q, m.rfind('"') - q + 1))) return true;
        }
    }
    return false;
}

std::string Trimmed(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The code of a source line: without a line comment (a "//" outside a string).
std::string CodeOf(const std::string &line) {
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '\\' && quoted) {
            ++i;
            continue;
        }
        if (line[i] == '"') quoted = !quoted;
        if (!quoted && line[i] == '/' && line[i + 1] == '/') return line.substr(0, i);
    }
    return line;
}

TEST(CoreCode, HoldsNoBranchOnAForm) {
    for (const auto &entry : fs::directory_iterator(test::SourcePath("core"))) {
        const std::string file = entry.path().filename().string();
        std::istringstream in(test::ReadFixture("core/" + file));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            const std::string code = Trimmed(CodeOf(line));
            EXPECT_FALSE(ComparesWithAForm(code))
                << "core/" << file << ":" << n << " decides by a form: make it a descriptor field\n  "
                << platform::Cp1251ToUtf8(code);
        }
    }
}

// The scan itself: what it must see and what it must let pass.
TEST(CoreCode, TheScanSeesFormBranchesAndPassesTables) {
    for (const char *branch : {"if (ctx.FormKey == 155) x();", "if (letters == \"DP\")", "if (\"KVI\" == code)",
                               "if (Contains(root, \"0409316\"))", "ok = root != \"ФUP3\";", "if (key != 3339)", "name == \"UP5B\"",
                               "s == \"SOD_7\""})
        EXPECT_TRUE(ComparesWithAForm(branch)) << branch;
    for (const char *other : {"{24, \"F024_FTX4 \", true},", "if (code == \"2\")", "section == \"FTX\"",
                              "if (groupKey != 0)", "Is(ReportFormCode, \"KEL\")", "if (sod[7] != \"QUARN\")",
                              "if (Contains(line, \"BEGIN_FORM F708_01 FULL\"))"})
        EXPECT_FALSE(ComparesWithAForm(other)) << other;
}

}  // namespace
}  // namespace quarnxml
