#include "core/sections.h"

#include "core/text.h"

namespace quarnxml {

bool FindSection(Context &ctx, std::string_view begin, std::string_view end, int defaultStart, int firstLine) {
    ctx.SectionStart = defaultStart;
    ctx.SectionEnd = 0;
    bool begun = false;
    const int n = ctx.InputLines.Count();
    for (int i = firstLine < 0 ? 0 : firstLine; i < n; ++i) {
        const TextView line = ctx.InputLines[i];
        if (Contains(line, begin)) {
            ctx.SectionStart = i;
            begun = true;
        }
        if (Contains(line, end)) {
            if (begun) {
                ctx.SectionEnd = i;
            } else {
                ctx.SectionStart = defaultStart;
            }
            break;
        }
    }
    return SectionHasBody(ctx);
}

void ContinueSectionSearch(Context &ctx, std::string_view begin, std::string_view end, int firstLine) {
    const int n = ctx.InputLines.Count();
    for (int i = firstLine < 0 ? 0 : firstLine; i < n; ++i) {
        const TextView line = ctx.InputLines[i];
        if (Contains(line, begin)) ctx.SectionStart = i;
        if (Contains(line, end)) {
            ctx.SectionEnd = i;
            break;
        }
    }
}

int SectionBodyFirst(const Context &ctx) { return ctx.SectionStart + 1; }
int SectionBodyLast(const Context &ctx) { return ctx.SectionEnd - 1; }
bool SectionHasBody(const Context &ctx) { return ctx.SectionEnd - 1 >= ctx.SectionStart + 1; }

void AppendSectionBody(const Context &ctx, LineList &to) {
    for (int i = SectionBodyFirst(ctx); i <= SectionBodyLast(ctx); ++i) to.Add(ctx.InputLines[i]);
}

void CopySectionBody(const Context &ctx, LineList &to) {
    to.Clear();
    AppendSectionBody(ctx, to);
}

void DeleteFileIfExists(Context &ctx, std::string_view name) { ctx.Files.Delete(name); }

}  // namespace quarnxml
