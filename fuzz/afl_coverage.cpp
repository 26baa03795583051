// Edge coverage for AFL++ from GCC's own instrumentation, for a build where
// AFL++'s GCC plugin cannot load (fuzz/run.sh): compiled with
// -fsanitize-coverage=trace-pc, every basic block calls the function below,
// which counts the edge from the block before into AFL++'s map as AFL++'s
// own instrumentation does. AFL++'s runtime object, linked beside it, maps
// the shared memory and runs the fork server and the persistent loop.
#include <cstdint>

extern "C" {
extern std::uint8_t *__afl_area_ptr;  // AFL++'s map (its runtime's own before the fork server starts)
extern const char __executable_start;  // the program's first byte, from the linker
void __sanitizer_cov_trace_pc_guard_init(std::uint32_t *start, std::uint32_t *stop);
}

namespace {

// Entries of the map: the library has far more edges than AFL++'s default
// of 65,536 could tell apart.
constexpr int kMapBits = 18;
constexpr std::uintptr_t kMapSize = std::uintptr_t{1} << kMapBits;
std::uintptr_t previous;  // the last block, shifted

// AFL++'s runtime sizes its map by the guards registered before it maps the
// shared memory (in its constructor of priority 3), and tells afl-fuzz that
// size: one guard per entry, registered by a constructor that runs before.
std::uint32_t mapGuards[kMapSize];
#pragma GCC diagnostic ignored "-Wprio-ctor-dtor"
__attribute__((constructor(2), no_sanitize_coverage)) void SizeTheMap() {
    __sanitizer_cov_trace_pc_guard_init(mapGuards, mapGuards + kMapSize);
}

}  // namespace

extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_pc() {
    // Blocks by their offset in the program, the same in every process
    // whatever the address it is loaded at, spread over the map.
    const std::uintptr_t pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
                              reinterpret_cast<std::uintptr_t>(&__executable_start);
    const auto here = static_cast<std::uintptr_t>((std::uint64_t{pc} * 0x9E3779B97F4A7C15u) >> (64 - kMapBits));
    ++__afl_area_ptr[here ^ previous];
    previous = here >> 1;
}
