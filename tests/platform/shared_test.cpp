// Shared values: the copies of a handle share one value, which goes with the
// last of them, once.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/shared.h"

namespace quarnxml::platform {
namespace {

// Adds one to the caller's counter when a value that still holds the pointer is destroyed, so a
// second destruction would show as 2.
struct Counted {
    explicit Counted(int &destroyed) : destroyed(&destroyed) {}
    // Emptying the source keeps a moved-from object from being counted as well.
    Counted(Counted &&other) noexcept : destroyed(std::exchange(other.destroyed, nullptr)) {}
    ~Counted() {
        if (destroyed) ++*destroyed;
    }
    int *destroyed;
};

TEST(Shared, TheValueGoesWithTheLastHandleOnce) {
    int destroyed = 0;
    {
        Shared<Counted> a = Shared<Counted>::Make(destroyed);
        EXPECT_EQ(a.use_count(), 1);
        Shared<Counted> b = a;
        EXPECT_EQ(b.get(), a.get());
        EXPECT_EQ(a.use_count(), 2);
        Shared<Counted> moved = std::move(a);
        EXPECT_EQ(a.get(), nullptr);
        EXPECT_EQ(a.use_count(), 0);
        EXPECT_EQ(moved.use_count(), 2);
        // Assigning a handle to itself, or to another handle of the same value, must leave the
        // count at 2: a release without a matching acquire would show here.
        b = b;
        b = moved;
        EXPECT_EQ(b.use_count(), 2);
        b = Shared<Counted>();
        EXPECT_EQ(moved.use_count(), 1);
        EXPECT_EQ(destroyed, 0);
        moved.reset();
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(moved.get(), nullptr);
        moved.reset();
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Shared, CopiesOnThreadsCountAsOne) {
    const Shared<const std::string> text = Shared<const std::string>::Make("kept");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&text] {
            // Four threads raise and drop the same count at once. A lost update would leave it
            // other than 1 at the end, or destroy the string while still in use.
            for (int i = 0; i < 100000; ++i) {
                const Shared<const std::string> copy = text;
                ASSERT_EQ(*copy, "kept");
            }
        });
    // The count is read only after the joins, when no thread can still hold a copy.
    for (std::thread &t : threads) t.join();
    EXPECT_EQ(text.use_count(), 1);
}

}  // namespace
}  // namespace quarnxml::platform
