// quarnxml: C++ interface to the same conversion as Conv2.
#pragma once

#include <string>
#include <string_view>

#include "quarnxml/conv2.h"

// The C++ interface is part of the shared library on Linux only: the Windows
// DLL exports nothing but Conv2 and Conv2Free, so on Windows a program that
// calls Convert links the static library.
#if defined(_WIN32)
#  define QUARNXML_CXX_API
#else
#  define QUARNXML_CXX_API QUARNXML_API
#endif

namespace quarnxml {

struct Conversion {
    std::string result;   // the converted report (windows-1251 XML or code page 866 text); empty unless converted
    std::string code;     // "0", "-1", "-2" or "-2222", as Conv2 gives it
    std::string message;  // windows-1251; empty on success

    bool ok() const { return code == "0"; }
};

// Converts one report, as Conv2 does. Both texts are taken whole, with their
// length: a zero byte inside the report is refused (code "-1") rather than
// ending it. Never throws; safe to call on several threads at once.
QUARNXML_CXX_API Conversion Convert(std::string_view params, std::string_view input);

}  // namespace quarnxml
