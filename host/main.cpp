// quarnxml: converts one report between the Quarn text format and the
// regulator's XML, in the direction the report's own text says.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "core/conv2.h"
#include "platform/codepage.h"
#include "platform/text_buffer.h"
#include "quarnxml/convert.hpp"

namespace {

constexpr int kExitRefused = 1;   // codes "-1" and "-2"
constexpr int kExitFailure = 2;   // code "-2222"
constexpr int kExitUsage = 64;

const char kUsage[] =
    "usage: quarnxml [--params TEXT] [-o OUTPUT] [INPUT]\n"
    "\n"
    "Converts one report: a Quarn text report (BEGIN_REPORT ...) to the\n"
    "regulator's XML, or an XML report to the Quarn text format.\n"
    "Reads INPUT, or standard input when INPUT is absent or \"-\", and writes\n"
    "the converted report, byte for byte, to OUTPUT or standard output.\n"
    "\n"
    "  --params TEXT  the parameter text passed to the conversion\n"
    "  -o OUTPUT      write the result to OUTPUT\n"
    "  --help         show this help\n"
    "  --version      show the version\n"
    "\n"
    "Exit status: 0 converted; 1 input refused (code -1 or -2); 2 conversion\n"
    "failed (code -2222), or the input could not be read whole, or the output\n"
    "not written; 64 usage error.\n";

int Usage(const std::string &problem) {
    std::cerr << "quarnxml: " << problem << "\n" << kUsage;
    return kExitUsage;
}

#if defined(_WIN32)
using FileStatus = struct _stat64;
int Status(int fd, FileStatus &s) { return _fstat64(fd, &s); }
int OpenToRead(const char *path) { return _open(path, _O_RDONLY | _O_BINARY); }
long long ReadSome(int fd, char *to, std::size_t bytes) { return _read(fd, to, static_cast<unsigned>(bytes)); }
void CloseFile(int fd) { _close(fd); }
bool IsFolder(const FileStatus &s) { return (s.st_mode & _S_IFMT) == _S_IFDIR; }
bool IsRegular(const FileStatus &s) { return (s.st_mode & _S_IFMT) == _S_IFREG; }
#else
using FileStatus = struct stat;
int Status(int fd, FileStatus &s) { return fstat(fd, &s); }
int OpenToRead(const char *path) { return open(path, O_RDONLY | O_CLOEXEC); }
long long ReadSome(int fd, char *to, std::size_t bytes) { return read(fd, to, bytes); }
void CloseFile(int fd) { close(fd); }
bool IsFolder(const FileStatus &s) { return S_ISDIR(s.st_mode); }
bool IsRegular(const FileStatus &s) { return S_ISREG(s.st_mode); }
#endif

// Reads `fd` to its end into `text`: a file into one block of its size,
// anything else (a pipe, a terminal) in large blocks of one growing block.
// Whole or not at all: on a read error, or for a folder, the reason, and
// the text is not to be used.
std::optional<std::string> ReadWhole(int fd, quarnxml::platform::TextBuffer &text) {
    constexpr std::size_t kLargestRead = std::size_t{1} << 30;
    constexpr std::size_t kFirstBlock = std::size_t{1} << 20;
    FileStatus status{};
    if (Status(fd, status) != 0) return std::strerror(errno);
    if (IsFolder(status)) return std::strerror(EISDIR);
    try {
        if (IsRegular(status) && status.st_size > 0) {
            if (static_cast<std::uintmax_t>(status.st_size) >= SIZE_MAX) return std::strerror(EFBIG);
            text.reserve(static_cast<std::size_t>(status.st_size));
        }
        for (;;) {
            // With the block full, one byte tells the end from more to come
            // (a file that grew), before the block grows for it.
            const std::size_t room = text.capacity() - text.size();
            char probe;
            const long long got = ReadSome(fd, room ? text.Spare() : &probe, room ? std::min(room, kLargestRead) : 1);
            if (got < 0) {
                if (errno == EINTR) continue;
                return std::strerror(errno);
            }
            if (got == 0) return std::nullopt;
            if (room) {
                text.Commit(static_cast<std::size_t>(got));
            } else {
                text.reserve(std::max(2 * text.capacity(), kFirstBlock));
                text.push_back(probe);
            }
        }
    } catch (const std::bad_alloc &) {
        return std::string("not enough memory to hold it");
    }
}

}  // namespace

int main(int argc, char **argv) {
#if defined(_WIN32)
    // Reports pass through byte for byte, and messages end as on Linux: no
    // CR LF translation, no stop at a Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::string params;
    std::optional<std::string> outputPath;
    std::optional<std::string> inputPath;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "quarnxml " << QUARNXML_VERSION << "\n";
            return 0;
        }
        if (arg == "--params" || arg == "-o") {
            if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
            if (arg == "-o")
                outputPath = argv[++i];
            else
                params = argv[++i];
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') return Usage("unknown option " + std::string(arg));
        if (inputPath) return Usage("only one input file");
        inputPath = std::string(arg);
    }

    quarnxml::platform::TextBuffer input;
    if (!inputPath || *inputPath == "-") {
        if (const auto failed = ReadWhole(0, input)) {
            std::cerr << "quarnxml: cannot read standard input: " << *failed << "\n";
            return kExitFailure;
        }
    } else {
        const int file = OpenToRead(inputPath->c_str());
        if (file < 0) {
            std::cerr << "quarnxml: cannot open " << *inputPath << ": " << std::strerror(errno) << "\n";
            return kExitFailure;
        }
        const auto failed = ReadWhole(file, input);
        CloseFile(file);
        if (failed) {
            std::cerr << "quarnxml: cannot read " << *inputPath << ": " << *failed << "\n";
            return kExitFailure;
        }
    }

    const quarnxml::BufferedConversion c = quarnxml::ConvertBuffered(params, input);
    if (c.code != "0") {
        std::cerr << "quarnxml: " << c.code << ": " << quarnxml::platform::Cp1251ToUtf8(c.message) << "\n";
        return c.code == "-2222" ? kExitFailure : kExitRefused;
    }

    if (outputPath && *outputPath != "-") {
        std::ofstream file(*outputPath, std::ios::binary | std::ios::trunc);
        if (!file) {
            std::cerr << "quarnxml: cannot write " << *outputPath << ": " << std::strerror(errno) << "\n";
            return kExitFailure;
        }
        file.write(c.result.data(), static_cast<std::streamsize>(c.result.size()));
        if (!file) {
            std::cerr << "quarnxml: cannot write " << *outputPath << "\n";
            return kExitFailure;
        }
    } else {
        std::cout.write(c.result.data(), static_cast<std::streamsize>(c.result.size()));
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "quarnxml: cannot write standard output\n";
            return kExitFailure;
        }
    }
    return 0;
}
