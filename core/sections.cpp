#include "core/sections.h"

#include "core/text.h"

namespace quarnxml {

SectionBody FindSection(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart,
                        int firstLine) {
    SectionBody body{defaultStart, 0};
    bool begun = false;
    const int n = ctx.InputLines.Count();
    for (int i = firstLine < 0 ? 0 : firstLine; i < n; ++i) {
        const std::string &line = ctx.InputLines[i];
        if (Contains(line, begin)) {
            body.start = i;
            begun = true;
        }
        if (Contains(line, end)) {
            if (begun)
                body.end = i;
            else
                body.start = defaultStart;
            break;
        }
    }
    return body;
}

void ContinueSectionSearch(const Context &ctx, SectionBody &body, std::string_view begin, std::string_view end,
                           int firstLine) {
    const int n = ctx.InputLines.Count();
    for (int i = firstLine < 0 ? 0 : firstLine; i < n; ++i) {
        const std::string &line = ctx.InputLines[i];
        if (Contains(line, begin)) body.start = i;
        if (Contains(line, end)) {
            body.end = i;
            break;
        }
    }
}

void AppendSectionBody(const Context &ctx, const SectionBody &body, LineList &to) {
    for (int i = body.First(); i <= body.Last(); ++i) to.Add(ctx.InputLines[i]);
}

void CopySectionBody(const Context &ctx, const SectionBody &body, LineList &to) {
    to.Clear();
    AppendSectionBody(ctx, body, to);
}

void DeleteFileIfExists(Context &ctx, std::string_view name) { ctx.Files.Delete(name); }

}  // namespace quarnxml
