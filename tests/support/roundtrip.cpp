#include "support/roundtrip.h"

#include "platform/codepage.h"
#include "platform/line_list.h"

namespace quarnxml::test {

std::string OemToAnsi(std::string_view text) { return platform::Utf8ToCp1251(platform::Cp866ToUtf8(text)); }

std::string Between(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t a = text.find(open);
    if (a == std::string_view::npos) return {};
    const std::size_t b = text.find(close, a);
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(a, b + close.size() - a));
}

std::string LinesWith(std::string_view text, std::string_view part) {
    platform::LineList lines;
    lines.SetText(text);
    std::string out;
    for (const std::string &l : lines)
        if (l.find(part) != std::string::npos) out += l + "\n";
    return out;
}

}  // namespace quarnxml::test

namespace quarnxml::test {
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string s(text);
    const std::size_t p = s.find(from);
    if (p != std::string::npos) s.replace(p, from.size(), to);
    return s;
}
}  // namespace quarnxml::test
