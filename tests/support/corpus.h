// The report corpus under tests/corpus/<form>/: inputs stored in UTF-8 with
// LF line ends, given to the library as windows-1251 with CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quarnxml::test {

struct CorpusCase {
    std::string name;              // "<form>/<case>.<ext>"
    std::filesystem::path base;    // the path without the extension
    std::string input;             // windows-1251 bytes, CR LF line ends
    bool xml = false;
};

// Every input of the corpus, in path order.
std::vector<CorpusCase> CorpusCases();
// One input by its name under tests/corpus ("0409024/report.txt").
CorpusCase LoadCase(std::string_view name);

// UTF-8 text with LF as the library's windows-1251 text with CR LF.
std::string AsReportText(std::string_view utf8);
std::string WithCrLf(std::string_view text);
std::string WithLf(std::string_view text);

}  // namespace quarnxml::test
