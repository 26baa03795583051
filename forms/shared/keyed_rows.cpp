/*
 * Sorts the element records of one path into the rows of a fixed table by their key attribute.
 */
#include "forms/shared/keyed_rows.h"

#include <string>
#include <unordered_map>

#include "core/text.h"
#include "core/xml_attr.h"

namespace quarnxml {

// The views point at the text the rows refer to, which must outlive the result.
std::vector<std::string_view> RowNumbers(std::span<const LabelledRow> rows) {
    std::vector<std::string_view> numbers;
    numbers.reserve(rows.size());
    for (const LabelledRow &r : rows) numbers.push_back(r.number);
    return numbers;
}

std::vector<std::vector<int>> KeyedRowRecords(const Context &ctx, std::string_view path, std::string_view key,
                                              std::span<const std::string_view> numbers) {
    std::unordered_map<std::string_view, std::size_t> rowOf;
    // If a number is repeated, its first position collects the records and the later one stays
    // empty.
    for (std::size_t i = 0; i < numbers.size(); ++i) rowOf.emplace(numbers[i], i);
    std::vector<std::vector<int>> found(numbers.size());
    const std::string name = Joined(key, "=");
    for (int i : ctx.XmlNodes.RecordsWithPath(path)) {
        const tmas &r = ctx.XmlNodes[i];
        if (!r.uzel.empty()) continue;  // a text, not an element
        TextView number;
        if (!FindXmlAttribute(r.comm, name, number)) continue;
        // With numbers "1" and "1.1", records 4 ("1.1"), 7 ("1") and 9 ("1.1") give {7} and {4,
        // 9}; a number outside the table is passed over.
        if (const auto it = rowOf.find(number); it != rowOf.end()) found[it->second].push_back(i);
    }
    return found;
}

}  // namespace quarnxml
