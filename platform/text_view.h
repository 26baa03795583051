// A view of text stored elsewhere (the report, a list's or a table's own
// store) that reads like the string it stands for: it has every read of
// std::string_view, joins with "+", and becomes a std::string wherever one is
// asked for, copying only there.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace quarnxml::platform {

class TextView : public std::string_view {
public:
    using std::string_view::string_view;
    constexpr TextView() noexcept = default;
    // From a string_view itself only: a std::string does not become a view
    // unasked, and a class derived from TextView converts as itself.
    template <typename T>
        requires std::same_as<T, std::string_view>
    constexpr TextView(T text) noexcept : std::string_view(text) {}

    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }

    constexpr TextView substr(size_type pos = 0, size_type count = npos) const {
        return TextView(std::string_view::substr(pos, count));
    }
};

// Whether the text holds a CR or an LF (two quick scans; find_first_of
// would test every byte against the set).
inline bool HoldsLineBreak(std::string_view text) {
    return text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos;
}

inline std::string Joined(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

inline std::string operator+(const std::string &a, TextView b) { return Joined(a, b); }
inline std::string operator+(std::string &&a, TextView b) { return std::move(a.append(b)); }
inline std::string operator+(TextView a, const std::string &b) { return Joined(a, b); }
inline std::string operator+(TextView a, TextView b) { return Joined(a, b); }
inline std::string operator+(const char *a, TextView b) { return Joined(a, b); }
inline std::string operator+(TextView a, const char *b) { return Joined(a, b); }
inline std::string operator+(char a, TextView b) { return Joined(std::string_view(&a, 1), b); }
inline std::string operator+(TextView a, char b) { return Joined(a, std::string_view(&b, 1)); }

}  // namespace quarnxml::platform
