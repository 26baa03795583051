/*
 * Counts the handles of a Shared value by changing its plain long atomically.
 */
#include "platform/shared.h"

#include <atomic>

namespace quarnxml::platform::shared_count {

void Retain(long &count) noexcept { std::atomic_ref<long>(count).fetch_add(1, std::memory_order_relaxed); }

bool Release(long &count) noexcept {
    // Acquire-release order makes writes through other handles visible before the last one
    // deletes.
    return std::atomic_ref<long>(count).fetch_sub(1, std::memory_order_acq_rel) == 1;
}

long Read(const long &count) noexcept {
    return std::atomic_ref<long>(const_cast<long &>(count)).load(std::memory_order_relaxed);
}

}  // namespace quarnxml::platform::shared_count
