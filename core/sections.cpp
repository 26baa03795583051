#include "core/sections.h"

#include "core/text.h"

namespace quarnxml {

namespace {

// The scan of every section search: a begin line sets the start, and the
// first end line sets the end and ends the scan (an end without a begin
// leaves no body).
template <typename IsBegin, typename IsEnd>
SectionBody Scan(const Context &ctx, int defaultStart, int firstLine, IsBegin isBegin, IsEnd isEnd) {
    SectionBody body{defaultStart, 0};
    bool begun = false;
    const int n = ctx.InputLines.Count();
    for (int i = firstLine < 0 ? 0 : firstLine; i < n; ++i) {
        const TextView line = ctx.InputLines[i];
        if (isBegin(line)) {
            body.start = i;
            begun = true;
        }
        if (isEnd(line)) {
            if (begun)
                body.end = i;
            else
                body.start = defaultStart;
            break;
        }
    }
    return body;
}

std::string BeginLineOf(std::string_view name) { return "BEGIN_FORM " + std::string(name) + " FULL"; }

}  // namespace

SectionBody FindSection(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart,
                        int firstLine) {
    return Scan(
        ctx, defaultStart, firstLine, [&](const std::string &l) { return Contains(l, begin); },
        [&](const std::string &l) { return Contains(l, end); });
}

bool IsEndOfSection(std::string_view line, std::string_view name) {
    static constexpr std::string_view kEnd = "END_FORM ";
    for (std::size_t p = line.find(kEnd); p != std::string_view::npos; p = line.find(kEnd, p + 1)) {
        const std::size_t after = p + kEnd.size() + name.size();
        if (line.substr(p + kEnd.size()).starts_with(name) &&
            (after == line.size() || static_cast<unsigned char>(line[after]) <= 32))
            return true;
    }
    return false;
}

SectionBody FindNamedSection(const Context &ctx, std::string_view name, int defaultStart, int firstLine) {
    const std::string begin = BeginLineOf(name);
    return Scan(
        ctx, defaultStart, firstLine, [&](const std::string &l) { return Contains(l, begin); },
        [&](const std::string &l) { return IsEndOfSection(l, name); });
}

std::vector<WalkedSection> WalkSections(const Context &ctx, std::span<const std::string_view> names) {
    std::vector<std::string> begins;
    for (std::string_view name : names) begins.push_back(BeginLineOf(name));
    std::vector<WalkedSection> walked;
    const int n = ctx.InputLines.Count();
    for (int i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (!Contains(ctx.InputLines[i], begins[k])) continue;
            int end = i + 1;
            while (end < n && !IsEndOfSection(ctx.InputLines[end], names[k])) ++end;
            walked.push_back({names[k], {i, end}});
            i = end;
            break;
        }
    }
    return walked;
}

void ContinueSectionSearch(const Context &ctx, SectionBody &body, std::string_view begin, std::string_view end,
                           int firstLine) {
    const int n = ctx.InputLines.Count();
    for (int i = firstLine < 0 ? 0 : firstLine; i < n; ++i) {
        const TextView line = ctx.InputLines[i];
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
