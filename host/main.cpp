// quarnxml: converts one report between the Quarn text format and the
// regulator's XML, in the direction the report's own text says.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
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
    "not written whole (OUTPUT is then as it was); 64 usage error.\n";

int Usage(const std::string &problem) {
    std::cerr << "quarnxml: " << problem << "\n" << kUsage;
    return kExitUsage;
}

#if defined(_WIN32)
using FileStatus = struct _stat64;
int Status(int fd, FileStatus &s) { return _fstat64(fd, &s); }
int OpenToRead(const char *path) { return _open(path, _O_RDONLY | _O_BINARY); }
// A file that is there, or a new one.
int OpenToWrite(const char *path) { return _open(path, _O_WRONLY | _O_BINARY); }
int OpenNew(const char *path) { return _open(path, _O_WRONLY | _O_BINARY | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE); }
long long ReadSome(int fd, char *to, std::size_t bytes) { return _read(fd, to, static_cast<unsigned>(bytes)); }
long long WriteSome(int fd, const char *from, std::size_t bytes) {
    return _write(fd, from, static_cast<unsigned>(bytes));
}
int CloseFile(int fd) { return _close(fd); }
void RemoveFile(const char *path) { _unlink(path); }
int ProcessId() { return _getpid(); }
bool IsFolder(const FileStatus &s) { return (s.st_mode & _S_IFMT) == _S_IFDIR; }
bool IsRegular(const FileStatus &s) { return (s.st_mode & _S_IFMT) == _S_IFREG; }
bool IsSeparator(char c) { return c == '/' || c == '\\' || c == ':'; }
// rename() does not replace an existing file here.
std::optional<std::string> Replace(const char *from, const char *to) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) return std::nullopt;
    const DWORD error = GetLastError();
    char text[256];
    DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text, nullptr);
    while (size > 0 && (text[size - 1] == '\n' || text[size - 1] == '\r' || text[size - 1] == '.')) --size;
    if (size == 0) return "Windows error " + std::to_string(error);
    return std::string(text, size);
}
#else
using FileStatus = struct stat;
int Status(int fd, FileStatus &s) { return fstat(fd, &s); }
int OpenToRead(const char *path) { return open(path, O_RDONLY | O_CLOEXEC); }
int OpenToWrite(const char *path) { return open(path, O_WRONLY | O_CLOEXEC); }
int OpenNew(const char *path) { return open(path, O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL, 0666); }
long long ReadSome(int fd, char *to, std::size_t bytes) { return read(fd, to, bytes); }
long long WriteSome(int fd, const char *from, std::size_t bytes) { return write(fd, from, bytes); }
int CloseFile(int fd) { return close(fd); }
void RemoveFile(const char *path) { unlink(path); }
int ProcessId() { return getpid(); }
bool IsFolder(const FileStatus &s) { return S_ISDIR(s.st_mode); }
bool IsRegular(const FileStatus &s) { return S_ISREG(s.st_mode); }
bool IsSeparator(char c) { return c == '/'; }
std::optional<std::string> Replace(const char *from, const char *to) {
    if (std::rename(from, to) == 0) return std::nullopt;
    return std::strerror(errno);
}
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

// Writes all of `data` to `fd` and closes it: the reason when a step fails.
std::optional<std::string> WriteAndClose(int fd, std::string_view data) {
    constexpr std::size_t kLargestWrite = std::size_t{1} << 30;
    std::optional<std::string> failed;
    while (!data.empty()) {
        const long long put = WriteSome(fd, data.data(), std::min(data.size(), kLargestWrite));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failed = std::strerror(put < 0 ? errno : EIO);
            break;
        }
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    if (CloseFile(fd) != 0 && !failed) failed = std::strerror(errno);
    return failed;
}

// The file `path` names: through a link, the file it leads to, so that the
// link stays a link.
std::string FileOf(const std::string &path) {
#if !defined(_WIN32)
    struct stat link{};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char *real = realpath(path.c_str(), nullptr)) {
            std::string file = real;
            std::free(real);
            return file;
        }
    }
#endif
    return path;
}

// Writes the result to `path`, whole or not at all: into a new file in the
// same folder, which takes the place of `path` only once all of it is
// written and closed; on a failure it is removed and `path` is as it was. A
// device or a pipe is written as it stands.
std::optional<std::string> WriteFile(const std::string &path, std::string_view data) {
    const std::string file = FileOf(path);
    // What is there is opened first: a file the user may not write (or a
    // folder) is not replaced either.
    FileStatus old{};
    const int there = OpenToWrite(file.c_str());
    if (there < 0 && errno != ENOENT) return std::strerror(errno);
    const bool exists = there >= 0;
    if (exists) {
        if (Status(there, old) != 0) {
            const std::string reason = std::strerror(errno);
            CloseFile(there);
            return reason;
        }
        if (!IsRegular(old)) return WriteAndClose(there, data);
        CloseFile(there);
    }
    std::size_t folder = file.size();
    while (folder > 0 && !IsSeparator(file[folder - 1])) --folder;
    std::string temporary;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        temporary = file.substr(0, folder) + ".quarnxml-" + std::to_string(ProcessId()) + "-" + std::to_string(n) +
                    ".tmp";
        fd = OpenNew(temporary.c_str());
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return std::strerror(errno);
    std::optional<std::string> failed;
#if !defined(_WIN32)
    // The new content keeps the old file's permissions.
    if (exists && fchmod(fd, old.st_mode & 07777) != 0) failed = std::strerror(errno);
#endif
    if (failed)
        CloseFile(fd);
    else
        failed = WriteAndClose(fd, data);
    if (!failed) failed = Replace(temporary.c_str(), file.c_str());
    if (failed) RemoveFile(temporary.c_str());
    return failed;
}

// Writes `data` to standard output and closes it; exit status 2 with the
// reason when that fails (a full disk, a closed standard output).
int WriteStandardOutput(std::string_view data) {
    if (const auto failed = WriteAndClose(1, data)) {
        std::cerr << "quarnxml: cannot write standard output: " << *failed << "\n";
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
#if defined(SIGXFSZ)
    // A write past the file-size limit fails with EFBIG like any other
    // failed write, rather than ending the host with its temporary file left.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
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
        if (arg == "--help" || arg == "-h") return WriteStandardOutput(kUsage);
        if (arg == "--version") return WriteStandardOutput("quarnxml " QUARNXML_VERSION "\n");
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

    const std::string_view result(c.result.data(), c.result.size());
    if (!outputPath || *outputPath == "-") return WriteStandardOutput(result);
    if (const auto failed = WriteFile(*outputPath, result)) {
        std::cerr << "quarnxml: cannot write " << *outputPath << ": " << *failed << "\n";
        return kExitFailure;
    }
    return 0;
}
