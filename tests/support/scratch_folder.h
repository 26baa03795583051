// Folders of their own for the tests: a conversion of form 0409119 leaves its
// deposit-rate file in the current folder, or in one its parameter text
// names, and no test may leave it in the source or build tree.
#pragma once

#include <filesystem>

namespace quarnxml::test {

// A new, empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace quarnxml::test
