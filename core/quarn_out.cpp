#include "core/quarn_out.h"

namespace quarnxml {
namespace {

template <typename Range>
std::string Join(const Range &values) {
    std::string line;
    bool first = true;
    for (const auto &v : values) {
        if (!first) line += ',';
        first = false;
        line += '"';
        for (char c : std::string_view(v)) {
            if (c == '"') line += "&quot;";
            else line += c;
        }
        line += '"';
    }
    return line;
}

}  // namespace

std::string ValueLine(std::initializer_list<std::string_view> values) { return Join(values); }
std::string ValueLine(std::span<const std::string> values) { return Join(values); }

std::string BeginForm(std::string_view name) { return "BEGIN_FORM " + std::string(name) + " FULL"; }
std::string EndForm(std::string_view name, std::string_view number) {
    return "END_FORM " + std::string(name) + " " + std::string(number);
}

}  // namespace quarnxml
