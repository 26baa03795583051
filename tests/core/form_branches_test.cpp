// The core holds no rule of one form in its code: a form's difference is a
// field or hook of its descriptor, and the core's tables keyed by form are
// data. This test reads core/ and fails on a line of code (not a table row)
// that compares against a form key, a root name, a form code or a form's
// code letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "platform/codepage.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

namespace fs = std::filesystem;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text of a literal naming a form: a root ("Ф0409024", "ФUP3"), a form
// number ("0409639") or name ("AFL", "UP5B"), a contents section ("SOD_7"),
// a form code ("KVI", "K7") or a form's code letters ("LF"). Section and
// product names that look alike are not forms.
bool NamesAForm(std::string_view text) {
    if (text == "FTX" || text == "QUARN") return false;
    if (text.starts_with("Ф") || text.find("0409") != std::string_view::npos || text.starts_with("SOD_")) return true;
    if (text == "AFL" || text == "BICSW" || text == "800I" || text == "800P") return true;
    if ((text.size() == 2 || text.size() == 3) && (text[0] == 'K' || text[0] == 'F' || text[0] == 'G') &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return IsUpper(c) || IsDigit(c); }))
        return true;
    if (text.size() == 2 && IsUpper(text[0]) && IsUpper(text[1])) return true;
    // UP1, UPN2, UP5B
    if (!text.starts_with("UP")) return false;
    std::size_t i = 2;
    if (i < text.size() && text[i] == 'N') ++i;
    if (i >= text.size() || !IsDigit(text[i])) return false;
    ++i;
    if (i < text.size() && (text[i] == 'A' || text[i] == 'B')) ++i;
    return i == text.size();
}

// The text of the literal whose opening quote is at `quote`; false when no
// quote closes it.
bool LiteralAt(std::string_view code, std::size_t quote, std::string_view &text) {
    const std::size_t close = code.find('"', quote + 1);
    if (close == std::string_view::npos) return false;
    text = code.substr(quote + 1, close - quote - 1);
    return true;
}

std::size_t SkipSpaces(std::string_view code, std::size_t at) {
    while (at < code.size() && IsSpace(code[at])) ++at;
    return at;
}

bool ComparisonAt(std::string_view code, std::size_t at) {
    return code.substr(at, 2) == "==" || code.substr(at, 2) == "!=";
}

// Whether `word` stands at `at` with no letter, digit or underscore before it.
bool WordAt(std::string_view code, std::size_t at, std::string_view word) {
    return code.substr(at, word.size()) == word && (at == 0 || !IsWordChar(code[at - 1]));
}

bool ComparesWithAForm(std::string_view code) {
    for (std::size_t at = 0; at < code.size(); ++at) {
        // A form key compared with a number.
        for (std::string_view key : {"FormKey", "formKey", "key"}) {
            if (!WordAt(code, at, key)) continue;
            const std::size_t op = SkipSpaces(code, at + key.size());
            if (ComparisonAt(code, op)) {
                const std::size_t value = SkipSpaces(code, op + 2);
                if (value < code.size() && IsDigit(code[value])) return true;
            }
        }
        std::string_view text;
        // A comparison with a literal naming a form, on either side.
        if (ComparisonAt(code, at)) {
            const std::size_t quote = SkipSpaces(code, at + 2);
            if (quote < code.size() && code[quote] == '"' && LiteralAt(code, quote, text) && NamesAForm(text))
                return true;
        }
        if (code[at] == '"' && LiteralAt(code, at, text) && NamesAForm(text) &&
            ComparisonAt(code, SkipSpaces(code, at + text.size() + 2)))
            return true;
        // A search for one: the first literal in the call's arguments (up
        // to a semicolon) that names a form, unless it is not one.
        for (std::string_view call : {"Contains(", "StartsWith(", "find(", "starts_with(", "ends_with("}) {
            if (!WordAt(code, at, call)) continue;
            for (std::size_t q = at + call.size(); q < code.size() && code[q] != ';'; ++q) {
                if (code[q] != '"' || !LiteralAt(code, q, text)) continue;
                if (NamesAForm(text)) return true;
            }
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
