// Reading the library's own sources, for the tests that check their code.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quarnxml::test {

// The code of a source line: without a line comment (a "//" outside a
// string), blanks and tabs trimmed.
std::string CodeOf(const std::string &line);

// Calls `f(file, number, code)` for every line of every .cpp and .h file
// under the source folders `folders` ("core", "forms"), in path order;
// `file` is the path from the source root.
void ForEachSourceLine(std::initializer_list<std::string_view> folders,
                       const std::function<void(const std::string &file, int number, const std::string &code)> &f);

}  // namespace quarnxml::test
