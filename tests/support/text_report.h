// A Quarn text report as its lines and sections, for tests that change a
// report line by line or value by value and join its lines again.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/form.h"

namespace quarnxml::test {

struct Section {
    std::string name;
    int begin = 0;
    int end = -1;   // its END line; -1: none
    int stop = -1;  // the line its body ends before: its END line, or the one that ends it
    bool text = false;
};

struct Report {
    std::vector<std::string> lines;  // without their CR LF; the last one after the final line break
    std::vector<Section> sections;
    int endLine = -1;  // END_REPORT
};

// The report's lines and sections; a section is text when `form` reads it as text.
Report ReadReport(std::string_view text, const FormDescriptor *form);

// The values of a line of values: offset and length of each between its
// quotes; none when the line is no line of values.
std::vector<std::pair<std::size_t, std::size_t>> ValuesOf(std::string_view line);

// Lines joined with CR LF.
std::string Joined(const std::vector<std::string> &lines);

}  // namespace quarnxml::test
