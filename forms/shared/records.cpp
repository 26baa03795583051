#include "forms/shared/records.h"

#include "core/text.h"

namespace quarnxml {

std::string RegnKoFil(const Context &ctx, std::string_view filial) {
    if (filial == "0") return ctx.RegNum;
    if (filial > "0") return ctx.RegNum + "/" + std::string(filial);
    return {};
}

std::string FilialOf(std::string_view regn) { return Contains(regn, "/") ? ExtractField(regn, '/', 2) : "0"; }

void RecordLines::Add(std::string_view name, std::string_view value, std::string_view after) {
    text_ += name;
    text_ += "=\"";
    text_ += value;
    text_ += '"';
    text_ += after;
}

std::vector<int> ElementRecords(const NodeTable &nodes, std::string_view path) {
    std::vector<int> records = nodes.RecordsWithPath(path);
    std::erase_if(records, [&](int i) { return !nodes[i].uzel.empty(); });
    return records;
}

}  // namespace quarnxml
