#include "forms/shared/keyed_rows.h"

#include <string>
#include <unordered_map>

#include "core/text.h"

namespace quarnxml {

std::vector<std::string_view> RowNumbers(std::span<const LabelledRow> rows) {
    std::vector<std::string_view> numbers;
    numbers.reserve(rows.size());
    for (const LabelledRow &r : rows) numbers.push_back(r.number);
    return numbers;
}

std::vector<std::vector<int>> KeyedRowRecords(const Context &ctx, std::string_view path, std::string_view key,
                                              std::span<const std::string_view> numbers) {
    std::unordered_map<std::string_view, std::size_t> rowOf;
    for (std::size_t i = 0; i < numbers.size(); ++i) rowOf.emplace(numbers[i], i);
    std::vector<std::vector<int>> found(numbers.size());
    std::string opening(key);
    opening += "=\"";
    for (int i : ctx.XmlNodes.RecordsWithPath(path)) {
        const tmas &r = ctx.XmlNodes[i];
        if (!r.uzel.empty()) continue;  // a text, not an element
        const std::string_view attrs = TrimView(r.comm);
        if (!attrs.starts_with(opening)) continue;
        const std::string_view rest = attrs.substr(opening.size());
        const std::size_t close = rest.find('"');
        if (close == std::string_view::npos) continue;
        if (const auto it = rowOf.find(rest.substr(0, close)); it != rowOf.end()) found[it->second].push_back(i);
    }
    return found;
}

}  // namespace quarnxml
