// The report corpus under tests/corpus/<form>/: inputs stored in UTF-8 with
// LF line ends, given to the library as windows-1251 with CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "quarnxml/convert.hpp"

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

// The forms of the corpus (its folders), in order: a corpus-wide test runs
// one test per form, so that the forms run side by side.
std::vector<std::string> CorpusForms();
// The inputs of one form's folder, in path order.
std::vector<CorpusCase> CasesOf(std::string_view form);
// The form (folder) of a case, or of a case's name.
std::string FormOf(const CorpusCase &c);
std::string FormOf(std::string_view name);

// A conversion's outcome as the corpus stores it: the result in UTF-8 with
// LF line ends, or "<code>: <message>" and a line end; a report identifier
// the conversion made anew (one the input does not hold) as "(new)".
std::string ShownResult(const Conversion &r, std::string_view input);

// The first line where two shown results part, for a failure's message.
std::string FirstDifference(const std::string &expected, const std::string &got);

// Whether a layout test runs every variant of a change (QUARNXML_LAYOUT_EVERY
// set and not "0") rather than its sample.
bool EveryLayoutVariant();

// UTF-8 text with LF as the library's windows-1251 text with CR LF.
std::string AsReportText(std::string_view utf8);
std::string WithCrLf(std::string_view text);
std::string WithLf(std::string_view text);

}  // namespace quarnxml::test
