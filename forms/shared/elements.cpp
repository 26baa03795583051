/*
 * Builds element text in which each listed column is written, and collects and writes the lines
 * about controllers.
 */
#include "forms/shared/elements.h"

#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame_text.h"

namespace quarnxml {

std::string FullStartTag(std::string_view name, std::span<const Column> columns, const SectionLine &line) {
    std::string tag = "<";
    tag += name;
    // No test for emptiness here: the set of attributes is the same for each row, whatever the
    // line holds.
    for (const Column &c : columns) tag += AttrLine(c.name, line[c.value]);
    tag += '>';
    return tag;
}

std::string FullElement(std::string_view name, std::span<const Column> columns, const SectionLine &line) {
    return FullStartTag(name, columns, line) + EndTag(name);
}

std::vector<TextView> LinesAfterEachBegin(const Context &ctx, std::string_view section) {
    std::vector<TextView> lines;
    const int n = ctx.InputLines.Count();
    // The single name is passed as a span of one, and each occurrence of the section is visited.
    // The bound keeps the read of the line after BEGIN inside the input.
    for (const WalkedSection &s : WalkSections(ctx, {&section, 1}))
        if (s.body.start + 1 < n) lines.push_back(BodyLine(ctx, s.body, 1));
    return lines;
}

void AddController(Context &ctx, std::string position, std::string name) {
    ctx.OutputLines.Add("<Контролер ");
    ctx.OutputLines.Add(std::move(position));
    ctx.OutputLines.Add(std::move(name) + "/>");
}

}  // namespace quarnxml
