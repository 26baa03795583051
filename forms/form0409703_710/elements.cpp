/*
 * Turns the values of a section line into start tags and whole elements, column by column, finds
 * where the blocks of a FULL section begin in the input text, and adds the Контролер element to
 * the output.
 */
#include "forms/form0409703_710/elements.h"

#include "core/text.h"
#include "core/xml_frame_text.h"

namespace quarnxml {

std::string FullStartTag(std::string_view name, std::span<const Column> columns, const SectionLine &line) {
    std::string tag = "<";
    tag += name;
    for (const Column &c : columns) tag += AttrLine(c.name, line[c.value]);
    tag += '>';
    return tag;
}

std::string FullElement(std::string_view name, std::span<const Column> columns, const SectionLine &line) {
    return FullStartTag(name, columns, line) + EndTag(name);
}

std::vector<int> LinesAfterEachBegin(const Context &ctx, std::string_view section) {
    const std::string begin = "BEGIN_FORM " + std::string(section) + " FULL";
    std::vector<int> lines;
    const int n = ctx.InputLines.Count();
    // The last line is not examined, so i + 1 is an index inside InputLines.
    for (int i = 0; i + 1 < n; ++i)
        if (Contains(ctx.InputLines[i], begin)) lines.push_back(i + 1);
    return lines;
}

void AddController(Context &ctx, std::string position, std::string name) {
    ctx.OutputLines.Add("<Контролер ");
    ctx.OutputLines.Add(std::move(position));
    ctx.OutputLines.Add(std::move(name) + "/>");
}

}  // namespace quarnxml
