#include "support/corpus.h"

#include <algorithm>

#include "platform/codepage.h"
#include "support/fixtures.h"

namespace quarnxml::test {

namespace fs = std::filesystem;

std::string WithLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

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

std::vector<CorpusCase> CorpusCases() {
    const fs::path root = SourcePath("tests/corpus");
    std::vector<std::string> names;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        if (file.find(".expected.") != std::string::npos) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".txt" && ext != ".xml") continue;
        names.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(names.begin(), names.end());
    std::vector<CorpusCase> cases;
    for (const std::string &n : names) cases.push_back(LoadCase(n));
    return cases;
}

}  // namespace quarnxml::test
