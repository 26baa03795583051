// The core holds no rule of one form in its code: a form's difference is a
// field or hook of its descriptor, and the forms are connected in their own
// list (forms/catalog.cpp). This test reads core/ and fails on a line of
// code that compares against a form key, a root name, a form code or a
// form's code letters, on a literal naming a form or a table row keyed by a
// form's key, and on an include of anything under forms/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/dispatch_table.h"
#include "platform/codepage.h"
#include "support/fixtures.h"
#include "support/source_scan.h"

namespace quarnxml {
namespace {

namespace fs = std::filesystem;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatin(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether a word of a literal names a form wherever it stands: a root
// ("Ф0409024", "ФUP3", but not the "Ф0409" all numbered roots begin with,
// nor a Cyrillic word such as "ФИО"), a whole form number ("0409639") or a
// form's name ("AFL", "UP5B").
bool WordNamesAForm(std::string_view word) {
    for (std::size_t at = word.find("0409"); at != std::string_view::npos; at = word.find("0409", at + 1))
        if (at + 7 <= word.size() && std::all_of(word.begin() + at + 4, word.begin() + at + 7, IsDigit)) return true;
    if (word.starts_with("Ф") && word.size() > 1 && IsLatin(word[1])) return true;
    if (word == "AFL" || word == "BICSW" || word == "800I" || word == "800P") return true;
    // UP1, UPN2, UP5B
    if (!word.starts_with("UP")) return false;
    std::size_t i = 2;
    if (i < word.size() && word[i] == 'N') ++i;
    if (i >= word.size() || !IsDigit(word[i])) return false;
    ++i;
    if (i < word.size() && (word[i] == 'A' || word[i] == 'B')) ++i;
    return i == word.size();
}

// The text of a literal naming a form: a word of it does, or the whole is a
// contents section ("SOD_7"), a form code ("KVI", "K7") or a form's code
// letters ("LF"). The short ones count only as the whole literal, as words
// of header keys ("BNK_KOD_KP", "REP_OI_FIO") look alike; so do the section
// and product names "FTX" and "QUARN", which are not forms.
bool NamesAForm(std::string_view text) {
    if (text == "FTX" || text == "QUARN") return false;
    if (text.starts_with("SOD_") && text.size() > 4) return true;
    if ((text.size() == 2 || text.size() == 3) && (text[0] == 'K' || text[0] == 'F' || text[0] == 'G') &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return IsUpper(c) || IsDigit(c); }))
        return true;
    if (text.size() == 2 && IsUpper(text[0]) && IsUpper(text[1])) return true;
    // Words: Latin letters, digits and the Cyrillic letters (bytes of code 128 and up).
    for (std::size_t b = 0; b < text.size();) {
        std::size_t e = b;
        while (e < text.size() && (std::isalnum(static_cast<unsigned char>(text[e])) ||
                                   static_cast<unsigned char>(text[e]) >= 128))
            ++e;
        if (e > b && WordNamesAForm(text.substr(b, e - b))) return true;
        b = e + 1;
    }
    return false;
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

// The keys of the dispatch list's forms.
std::set<std::int32_t> FormKeys() {
    std::set<std::int32_t> keys;
    for (const DispatchRow &r : DispatchRows()) keys.insert(r.key);
    return keys;
}

// Whether the code holds a literal naming a form, or a form's key as a
// number within braces opened on the line: a table row keyed by a form.
// A quote or apostrophe escaped by a backslash stays in its literal; an
// apostrophe after a digit separates digits.
bool NamesAFormInCode(std::string_view code, const std::set<std::int32_t> &keys) {
    int depth = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"' || (c == '\'' && (at == 0 || !IsWordChar(code[at - 1])))) {
            std::string text;
            std::size_t close = at + 1;
            for (; close < code.size() && code[close] != c; ++close) {
                if (code[close] == '\\' && close + 1 < code.size()) ++close;
                text.push_back(code[close]);
            }
            if (c == '"' && NamesAForm(text)) return true;
            at = close;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            depth = std::max(depth - 1, 0);
        } else if (IsDigit(c) && (at == 0 || !(IsWordChar(code[at - 1]) || code[at - 1] == '.'))) {
            std::size_t end = at;
            while (end < code.size() && (IsWordChar(code[end]) || code[end] == '.' || code[end] == '\'')) ++end;
            const std::string_view number = code.substr(at, end - at);
            if (depth > 0 && number.size() <= 9 && std::all_of(number.begin(), number.end(), IsDigit) &&
                keys.count(std::stoi(std::string(number))))
                return true;
            at = end - 1;
        }
    }
    return false;
}

// Whether the code includes a file under forms/ (the path as given, or
// reached with "./" and "../" from the including file's folder).
bool IncludesAForm(std::string_view code) {
    if (!code.starts_with("#")) return false;
    code = code.substr(SkipSpaces(code, 1));
    if (!code.starts_with("include")) return false;
    code = code.substr(SkipSpaces(code, 7));
    if (code.empty() || (code[0] != '"' && code[0] != '<')) return false;
    std::string_view path = code.substr(1);
    while (path.starts_with("./") || path.starts_with("../")) path.remove_prefix(path.find('/') + 1);
    return path.starts_with("forms/");
}

TEST(CoreCode, HoldsNoBranchOnAForm) {
    for (const auto &entry : fs::directory_iterator(test::SourcePath("core"))) {
        const std::string file = entry.path().filename().string();
        std::istringstream in(test::ReadFixture("core/" + file));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            const std::string code = test::CodeOf(line);
            EXPECT_FALSE(ComparesWithAForm(code))
                << "core/" << file << ":" << n << " decides by a form: make it a descriptor field\n  "
                << platform::Cp1251ToUtf8(code);
        }
    }
}

TEST(CoreCode, NamesNoFormAndIncludesNone) {
    const std::set<std::int32_t> keys = FormKeys();
    for (const auto &entry : fs::directory_iterator(test::SourcePath("core"))) {
        const std::string file = entry.path().filename().string();
        std::istringstream in(test::ReadFixture("core/" + file));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            const std::string code = test::CodeOf(line);
            EXPECT_FALSE(NamesAFormInCode(code, keys))
                << "core/" << file << ":" << n << " names a form: make it a descriptor field\n  "
                << platform::Cp1251ToUtf8(code);
            EXPECT_FALSE(IncludesAForm(code))
                << "core/" << file << ":" << n << " includes a form: connect it in forms/catalog.cpp\n  " << code;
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

    const std::set<std::int32_t> keys = FormKeys();
    for (const char *row : {"{\"<Ф0409801\", true},", "{kRoot801, kNoMark, 801},", "{24, \"F024_FTX4 \", true},",
                            "{\"КодФормы=\\\"UPN2\\\"\"},", "constexpr Rule kRules[] = {{.root = \"ФAFL\"}};",
                            "{kKindSection5, 8005}", "getenv(\"QUARNXML_800P_UN_REGN\")", "x = \"SOD_7\";",
                            "{\"UP5B\", 'x'}", "return {\"BEGIN_FORM F0409316_01 FULL\"};"})
        EXPECT_TRUE(NamesAFormInCode(row, keys)) << row;
    for (const char *other : {"{\"<Ф\", \"КодФормы=\\\"\"},", "root.assign(\"<Ф0409\").append(number);",
                              "return \"SOD_\" + code;", "AttrLine(\"ФИО\", name)", "{&h.BNK_BUHDLG, \"Ф.И.О. Главбуха\"},",
                              "{\"BNK_KOD_KP\", &HeaderKeys::BNK_KOD_KP},", "{\"REP_OI_FIO\", 1},",
                              "static_assert(sizeof(Record) == 24);", "{kRootWindow, 79}, {1'000'000, 0x8000'0000u}",
                              "{'\"', 801.5}", "section == \"FTX\" || sod[7] != \"QUARN\"",
                              "Add(\"BEGIN_FORM F708_01 FULL\");", "{\"155000\", \"110000\"}"})
        EXPECT_FALSE(NamesAFormInCode(other, keys)) << other;

    for (const char *include : {"#include \"forms/0409024/form0409024.h\"", "#  include <forms/shared/shapes.h>",
                                "#include \"../forms/UP1/formUP1.h\""})
        EXPECT_TRUE(IncludesAForm(include)) << include;
    for (const char *other : {"#include \"core/form.h\"", "#include \"platform/forms.h\"", "#include <span>",
                              "x = \"#include \\\"forms/UP1/formUP1.h\\\"\";"})
        EXPECT_FALSE(IncludesAForm(other)) << other;
}

}  // namespace
}  // namespace quarnxml
