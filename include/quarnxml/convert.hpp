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
    std::string result;   // the converted report (windows-1251 XML or code page 866 text)
    std::string code;     // "0", "-1", "-2" or "-2222"
    std::string message;  // empty on success
};

// Converts one report. The input is taken up to its first zero byte, as Conv2 does.
QUARNXML_CXX_API Conversion Convert(std::string_view params, std::string_view input);

}  // namespace quarnxml
