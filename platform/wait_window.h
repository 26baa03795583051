// The wait window. No conversion shows it; the one caller only hides it, and
// a library without a screen has nothing to hide.
#pragma once

#include <string_view>

namespace quarnxml::platform {

inline void ShowWaitWindow(bool /*show*/, std::string_view /*text*/) {}

}  // namespace quarnxml::platform
