// The fuzz target's own main, for a build without libFuzzer.
//
// Built for AFL++ and run without arguments, it is AFL++'s harness: with
// QUARNXML_AFL_PERSISTENT (an AFL++ runtime that has persistent mode)
// each test case comes from shared memory and runs in the same process, the
// library keeping no state between calls; otherwise one test case is read
// from standard input per run. With arguments:
//
//   conv2_fuzz PATH... [--corpus PATH...]  runs every file of the given files
//                                      and folders (recursively) through the target
//   conv2_fuzz --write-seeds OUT DIR   writes every corpus input of DIR to OUT
//                                      as the bytes the library takes
//   conv2_fuzz --keys PATH...          prints the form key each input goes
//                                      to, "<key> <file>" ("0": none)
//   conv2_fuzz --settle PATH...        takes every input that converts there
//                                      and back round once more (settle.h) and
//                                      prints the counts and the first that
//                                      does not settle; exit status 1 then
//
// The paths after --corpus are the report corpus (tests/corpus): UTF-8 with
// LF, given to the library as windows-1251 with CR LF, expected files and
// notes left out.
//
// Inputs run in a temporary folder of their own, removed at the end: form
// 0409119 leaves its deposit-rate file in the current folder.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/conv2.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/settle.h"
#include "platform/calendar.h"
#include "platform/codepage.h"

// AFL++'s harness: built by an AFL++ compiler, or by GCC with AFL++'s
// runtime linked in (whose macros afl_persistent.h gives).
#if defined(__AFL_COMPILER) || defined(QUARNXML_AFL_RUNTIME_LINKED)
#define QUARNXML_AFL_HARNESS
#endif
#if defined(QUARNXML_AFL_RUNTIME_LINKED)
#include "fuzz/afl_persistent.h"
#endif
#if defined(QUARNXML_AFL_HARNESS) && defined(QUARNXML_AFL_PERSISTENT)
#include <unistd.h>
__AFL_FUZZ_INIT();
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsCorpusInput(const fs::path &p) {
    const std::string name = p.filename().string();
    return (p.extension() == ".txt" || p.extension() == ".xml") && name.find(".expected.") == std::string::npos;
}

std::string AsLibraryInput(const std::string &utf8) {
    std::string out;
    for (char c : quarnxml::platform::Utf8ToCp1251(utf8)) {
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Every regular file under the paths, in path order; a folder whose name
// begins with "." (AFL++'s queue/.state) is passed over.
std::vector<fs::path> Files(const std::vector<std::string> &paths) {
    std::vector<fs::path> files;
    for (const std::string &p : paths) {
        if (fs::is_directory(p)) {
            for (auto e = fs::recursive_directory_iterator(p); e != fs::recursive_directory_iterator(); ++e) {
                if (e->is_directory() && e->path().filename().string().starts_with('.')) e.disable_recursion_pending();
                else if (e->is_regular_file()) files.push_back(e->path());
            }
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        } else {
            std::fprintf(stderr, "conv2_fuzz: no such file or folder: %s\n", p.c_str());
            std::exit(2);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The current folder, for as long as the object lives: a new temporary one.
class InTemporaryFolder {
public:
    InTemporaryFolder() : previous_(fs::current_path()) {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("conv2_fuzz-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(folder_);
        fs::current_path(folder_);
    }
    ~InTemporaryFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(folder_, ignored);
    }
    InTemporaryFolder(const InTemporaryFolder &) = delete;
    InTemporaryFolder &operator=(const InTemporaryFolder &) = delete;

private:
    fs::path previous_;
    fs::path folder_;
};

int Replay(int argc, char **argv) {
    bool corpus = false;
    int runs = 0;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i] == std::string("--corpus") ? argv[i] : fs::absolute(argv[i]).string());
    for (const std::string &a : args)
        if (a != "--corpus" && !fs::exists(a)) {
            std::fprintf(stderr, "conv2_fuzz: no such file or folder: %s\n", a.c_str());
            return 2;
        }
    const InTemporaryFolder folder;
    for (const std::string &a : args) {
        if (a == "--corpus") {
            corpus = true;
            continue;
        }
        for (const fs::path &f : Files({a})) {
            if (corpus ? !IsCorpusInput(f) : f.filename() == "README.md") continue;
            const std::string bytes = corpus ? AsLibraryInput(ReadFile(f)) : ReadFile(f);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
            ++runs;
        }
    }
    std::printf("conv2_fuzz: %d inputs ran without a fault\n", runs);
    return runs > 0 ? 0 : 1;
}

int WriteSeeds(const fs::path &out, const fs::path &corpus) {
    fs::create_directories(out);
    int written = 0;
    for (const fs::path &f : Files({corpus.string()})) {
        if (!IsCorpusInput(f)) continue;
        std::string name = fs::relative(f, corpus).generic_string();
        std::replace(name.begin(), name.end(), '/', '_');
        std::ofstream(out / name, std::ios::binary) << AsLibraryInput(ReadFile(f));
        ++written;
    }
    std::printf("conv2_fuzz: %d seeds written to %s\n", written, out.c_str());
    return written > 0 ? 0 : 1;
}

int PrintKeys(const std::vector<std::string> &paths) {
    const std::vector<fs::path> files = Files(paths);
    const InTemporaryFolder folder;
    for (const fs::path &f : files) {
        const FuzzInput in = ReadFuzzInput(ReadFile(f));
        quarnxml::Context ctx;
        ctx.Today = quarnxml::platform::SystemToday();
        quarnxml::ConvertInContext(ctx, in.params, in.report);
        std::printf("%d %s\n", static_cast<int>(ctx.FormKey), f.c_str());
    }
    return 0;
}

int Settle(const std::vector<std::string> &paths) {
    const std::vector<fs::path> files = Files(paths);
    const InTemporaryFolder folder;
    int round = 0;
    for (const fs::path &f : files) {
        if (f.filename() == "README.md" || f.filename() == "README.txt") continue;
        const FuzzInput in = ReadFuzzInput(ReadFile(f));
        const quarnxml::fuzz::Settling s = quarnxml::fuzz::Settle(
            in.report, [&](std::string_view report) { return quarnxml::Convert(in.params, report); });
        round += s.wentRound;
        if (s.wentRound && !s.settled) {
            std::printf("conv2_fuzz: %zu inputs, %d went round; %s does not settle: step %d: %s\n", files.size(),
                        round, f.c_str(), s.step, quarnxml::platform::Cp1251ToUtf8(s.what).c_str());
            return 1;
        }
    }
    std::printf("conv2_fuzz: %zu inputs, %d went round, every one settled\n", files.size(), round);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 4 && std::string(argv[1]) == "--write-seeds") return WriteSeeds(argv[2], argv[3]);
    if (argc >= 3 && (std::string(argv[1]) == "--keys" || std::string(argv[1]) == "--settle")) {
        std::vector<std::string> paths;
        for (int i = 2; i < argc; ++i) paths.push_back(fs::absolute(argv[i]).string());
        return std::string(argv[1]) == "--keys" ? PrintKeys(paths) : Settle(paths);
    }
#if defined(QUARNXML_AFL_HARNESS)
    if (argc == 1) {
        const InTemporaryFolder folder;
#if defined(QUARNXML_AFL_PERSISTENT)
        __AFL_INIT();
        const unsigned char *buf = __AFL_FUZZ_TESTCASE_BUF;
        while (__AFL_LOOP(10000)) {
            const int len = __AFL_FUZZ_TESTCASE_LEN;
            LLVMFuzzerTestOneInput(buf, static_cast<std::size_t>(len));
        }
#else
        const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
#endif
        return 0;
    }
#endif
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: conv2_fuzz PATH... [--corpus PATH...] | conv2_fuzz --write-seeds OUT CORPUS | "
                     "conv2_fuzz --keys PATH... | conv2_fuzz --settle PATH...\n");
        return 2;
    }
    return Replay(argc, argv);
}
