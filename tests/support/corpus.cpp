/*
 * Turns the files of the report corpus into library input, and conversion results back into text
 * that can be compared with the stored outcome. On the way in, UTF-8 with LF becomes windows-1251
 * with CR LF; ShownResult goes the other way and masks identifiers that differ from run to run.
 * The case lists are built from sorted names, each loaded through LoadCase.
 */
#include "support/corpus.h"

#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"
#include "support/fixtures.h"

namespace quarnxml::test {

namespace fs = std::filesystem;

// Only a CR directly before an LF is dropped; a lone CR stays, so "a\rb\r\n" becomes "a\rb\n".
std::string WithLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Going through WithLf first keeps line ends that are already CR LF from becoming CR CR LF.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : WithLf(text)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string AsReportText(std::string_view utf8) { return WithCrLf(platform::Utf8ToCp1251(utf8)); }

CorpusCase LoadCase(std::string_view name) {
    CorpusCase c;
    c.name = std::string(name);
    const fs::path path = fs::path(SourcePath("tests/corpus")) / std::string(name);
    c.base = path.parent_path() / path.stem();
    c.xml = path.extension() == ".xml";
    c.input = AsReportText(ReadBytes(path.string()));
    return c;
}

namespace {

// The inputs under `folder` of the corpus (all of it when empty), in path order.
std::vector<CorpusCase> CasesUnder(std::string_view folder) {
    const fs::path root = SourcePath("tests/corpus");
    std::vector<std::string> names;
    for (const auto &entry : fs::recursive_directory_iterator(root / std::string(folder))) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        // Files with this mark in their name are left out, so that they are not taken for inputs.
        if (file.find(".expected.") != std::string::npos) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".txt" && ext != ".xml") continue;
        names.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no set order; sorting makes it the same on every run.
    std::sort(names.begin(), names.end());
    std::vector<CorpusCase> cases;
    for (const std::string &n : names) cases.push_back(LoadCase(n));
    return cases;
}

}  // namespace

std::vector<CorpusCase> CorpusCases() { return CasesUnder(""); }

std::vector<CorpusCase> CasesOf(std::string_view form) { return CasesUnder(form); }

std::vector<std::string> CorpusForms() {
    std::vector<std::string> forms;
    for (const auto &entry : fs::directory_iterator(SourcePath("tests/corpus")))
        if (entry.is_directory()) forms.push_back(entry.path().filename().string());
    std::sort(forms.begin(), forms.end());
    return forms;
}

std::string FormOf(const CorpusCase &c) { return FormOf(c.name); }

// A name without a slash comes back whole, since find then gives npos.
std::string FormOf(std::string_view name) { return std::string(name.substr(0, name.find('/'))); }

std::string ShownResult(const Conversion &r, std::string_view input) {
    if (r.code != "0") return r.code + ": " + platform::Cp1251ToUtf8(r.message) + "\n";
    const bool xml = r.result.starts_with("<?xml");
    // A result that opens with an XML declaration is read as windows-1251, any other as code page
    // 866.
    std::string shown = WithLf(xml ? platform::Cp1251ToUtf8(r.result) : platform::Cp866ToUtf8(r.result));
    static const std::string kId = platform::Cp1251ToUtf8("УникИдОЭС");
    std::string out;
    std::size_t from = 0;
    // Each pass copies the text before an identifier, then the identifier or its mark, and goes on
    // 36 characters later, the length of a GUID in text form.
    for (std::size_t id; (id = FindGuidValue(shown, kId, from)) != std::string::npos; from = id + 36) {
        const std::string_view guid = std::string_view(shown).substr(id, 36);
        // The input is windows-1251 and the result UTF-8 by now, but a GUID is plain ASCII, the
        // same bytes in both.
        const bool fresh = input.find(guid) == std::string_view::npos;
        out.append(shown, from, id - from).append(fresh ? std::string_view("(new)") : guid);
    }
    return out.append(shown, from);
}

std::string FirstDifference(const std::string &expected, const std::string &got) {
    std::size_t i = 0;
    while (i < expected.size() && i < got.size() && expected[i] == got[i]) ++i;
    // The search starts before the difference, so when one line merely ends sooner, that line is
    // shown and not the next. For "ab\n" and "abc\n" i is 2 and start is 0, giving "ab" and "abc".
    const std::size_t from = expected.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    // On a last line without LF the length comes out larger than what is left, and substr cuts it
    // to the end.
    auto line = [&](const std::string &s) { return s.substr(start, s.find('\n', start) - start); };
    return "\n    expected: " + line(expected) + "\n    got:      " + line(got);
}

// An empty value counts as unset, and only exactly "0" turns it off.
bool EveryLayoutVariant() {
    const char *v = std::getenv("QUARNXML_LAYOUT_EVERY");
    return v && *v && std::string_view(v) != "0";
}

}  // namespace quarnxml::test
