/*
 * Walks source files line by line and hands a callback each line's code, stripped of its line
 * comment and outer blanks. ForEachSourceLine finds and orders the files and passes each line
 * through CodeOf, which works on one line alone and carries no state to the next.
 */
#include "support/source_scan.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "support/fixtures.h"

namespace quarnxml::test {

namespace fs = std::filesystem;

std::string CodeOf(const std::string &line) {
    std::string code = line;
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // An escaped character is skipped whole, so \" does not end the string and a "//" after it
        // still counts as quoted.
        if (line[i] == '\\' && quoted) {
            ++i;
            continue;
        }
        if (line[i] == '"') quoted = !quoted;
        if (!quoted && line[i] == '/' && line[i + 1] == '/') {
            code = line.substr(0, i);
            break;
        }
    }
    const auto b = code.find_first_not_of(" \t");
    const auto e = code.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : code.substr(b, e - b + 1);
}

void ForEachSourceLine(std::initializer_list<std::string_view> folders,
                       const std::function<void(const std::string &, int, const std::string &)> &f) {
    const fs::path root = SourcePath("");
    std::vector<fs::path> files;
    for (std::string_view folder : folders)
        for (const auto &entry : fs::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") files.push_back(entry.path());
    // Directory iteration has no set order; sorting the files of all folders together keeps the
    // callback order the same between runs.
    std::sort(files.begin(), files.end());
    for (const fs::path &path : files) {
        const std::string file = fs::relative(path, root).generic_string();
        std::istringstream in(ReadFixture(file));
        int n = 0;
        for (std::string line; std::getline(in, line);) f(file, ++n, CodeOf(line));
    }
}

}  // namespace quarnxml::test
