// quarnxml: converts one report between the Quarn text format and the
// regulator's XML, in the direction the report's own text says.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "platform/codepage.h"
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
    "failed (code -2222); 64 usage error.\n";

int Usage(const std::string &problem) {
    std::cerr << "quarnxml: " << problem << "\n" << kUsage;
    return kExitUsage;
}

std::optional<std::string> ReadAll(std::istream &in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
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

    std::optional<std::string> input;
    if (!inputPath || *inputPath == "-") {
        input = ReadAll(std::cin);
        if (!input) {
            std::cerr << "quarnxml: cannot read standard input\n";
            return kExitFailure;
        }
    } else {
        std::ifstream file(*inputPath, std::ios::binary);
        if (!file) {
            std::cerr << "quarnxml: cannot open " << *inputPath << ": " << std::strerror(errno) << "\n";
            return kExitFailure;
        }
        input = ReadAll(file);
        if (!input) {
            std::cerr << "quarnxml: cannot read " << *inputPath << "\n";
            return kExitFailure;
        }
    }

    const quarnxml::Conversion c = quarnxml::Convert(params, *input);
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
