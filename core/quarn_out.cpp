/*
 * Turns values into the lines of a text report: one template quotes, escapes and joins for the
 * three ValueLine overloads, and the form lines are plain concatenation.
 */
#include "core/quarn_out.h"

namespace quarnxml {
namespace {

template <typename Range>
std::string Join(const Range &values) {
    std::size_t size = 0;
    // The 3 covers two quotes and a comma; an escaped quote takes five bytes more, so a value with
    // quotes may still make the line grow.
    for (const auto &v : values) size += std::string_view(v).size() + 3;
    std::string line;
    line.reserve(size);
    bool first = true;
    for (const auto &v : values) {
        if (!first) line += ',';
        first = false;
        line += '"';
        std::string_view rest(v);
        for (std::size_t q = rest.find('"'); q != std::string_view::npos; q = rest.find('"')) {
            // For a"b this adds a and the entity, and leaves b for the append below.
            line.append(rest.substr(0, q)).append("&quot;");
            rest.remove_prefix(q + 1);
        }
        line.append(rest);
        line += '"';
    }
    return line;
}

}  // namespace

std::string ValueLine(std::initializer_list<std::string_view> values) { return Join(values); }
std::string ValueLine(std::span<const std::string> values) { return Join(values); }
std::string ValueLine(std::span<const std::string_view> values) { return Join(values); }

std::string BeginForm(std::string_view name) { return "BEGIN_FORM " + std::string(name) + " FULL"; }
std::string EndForm(std::string_view name, std::string_view number) {
    return "END_FORM " + std::string(name) + " " + std::string(number);
}

}  // namespace quarnxml
