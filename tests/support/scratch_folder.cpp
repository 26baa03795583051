#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/guid.h"

namespace quarnxml::test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : path_(fs::temp_directory_path() / ("quarnxml-test-" + platform::NewGuidText())) {
    fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {

// Every test program runs in a temporary folder of its own, so that what a
// conversion writes to the current folder goes there and away.
class InTemporaryFolder : public testing::Environment {
public:
    void SetUp() override {
        previous_ = fs::current_path();
        folder_ = std::make_unique<TemporaryFolder>();
        fs::current_path(folder_->path());
    }
    void TearDown() override {
        fs::current_path(previous_);
        folder_.reset();
    }

private:
    fs::path previous_;
    std::unique_ptr<TemporaryFolder> folder_;
};

[[maybe_unused]] testing::Environment *const kInTemporaryFolder =
    testing::AddGlobalTestEnvironment(new InTemporaryFolder);

}  // namespace
}  // namespace quarnxml::test
