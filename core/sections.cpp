/*
 * Finds where sections stand among the input lines and describes them by line indexes: start is
 * the begin line, end the line that stopped the body. Searches for a section by its begin line go
 * through Scan, which takes two line tests and a set of rules; FindEverySection and WalkSections
 * run their own loops to collect several. Apart from FindMarkedLines, a body cut off by another
 * section or by the end of the report is marked open. The indexes hold only while no input line is
 * added or removed before them.
 */
#include "core/sections.h"

#include <algorithm>

#include "core/text.h"

namespace quarnxml {

namespace {

struct ScanRules {
    // Put back as the start when an end line comes first; callers also place it in the body they
    // pass in, for the case where nothing is found.
    int defaultStart = 100;
    // A line that opens a section or ends the report ends a begun body that
    // meets no end line before it.
    bool bounded = true;
    // An end line with no begin line before it gives no body; otherwise it
    // only moves the end.
    bool endNeedsBegin = true;
};

// The scan of every section search: a begin line sets the start, and the
// first end line sets the end and ends the scan.
template <typename IsBegin, typename IsEnd>
void Scan(const Context &ctx, SectionBody &body, int firstLine, IsBegin isBegin, IsEnd isEnd, const ScanRules &rules) {
    bool begun = false;
    const int n = ctx.InputLines.Count();
    for (int i = std::max(firstLine, 0); i < n; ++i) {
        const TextView line = ctx.InputLines[i];
        const bool beginLine = isBegin(line);
        // A repeated begin line moves the start, so the body runs from the last one before the end
        // line.
        if (beginLine) {
            body.start = i;
            begun = true;
        }
        // Tested on the begin line too: with FindMarkedLines one line may hold both marks, and
        // start and end are then equal.
        if (isEnd(line)) {
            if (begun || !rules.endNeedsBegin) {
                body.end = i;
                body.open = false;
            } else {
                // The scan stops here as well, so a section of that name after a stray end line is
                // not found.
                body.start = rules.defaultStart;
            }
            return;
        }
        // The begin line itself opens a section; without the beginLine test a body would end where
        // it starts.
        if (rules.bounded && begun && !beginLine && OpensSectionOrEndsReport(line)) {
            body.end = i;
            body.open = true;
            return;
        }
    }
    // The lines ran out inside the body. An unbounded search skips this and leaves end as the
    // caller set it.
    if (rules.bounded && begun) {
        body.end = n;
        body.open = true;
    }
}

std::string BeginLineOf(std::string_view name) { return "BEGIN_FORM " + std::string(name) + " FULL"; }

}  // namespace

// The result is a view into line, empty when the line holds only blanks and tabs; other control
// bytes are not cut.
std::string_view TrimBlanks(std::string_view line) {
    std::size_t b = 0, e = line.size();
    while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
    return line.substr(b, e - b);
}

bool IsBlankLine(std::string_view line) { return TrimBlanks(line).empty(); }

// A plain prefix test: END_FORM F12 also begins with END_FORM F1. Where names may share a
// beginning, IsEndOfSection is the exact test.
bool LineBeginsWith(std::string_view line, std::string_view word) { return TrimBlanks(line).starts_with(word); }

bool EndsReport(std::string_view line) { return LineBeginsWith(line, "END_REPORT"); }

// END_FORM is left out on purpose of the rule: the end line of some other section does not stop a
// body.
bool OpensSectionOrEndsReport(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    return t.starts_with("BEGIN_FORM ") || t.starts_with("END_REPORT");
}

SectionBody FindSection(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart,
                        int firstLine) {
    SectionBody body{defaultStart, 0};
    Scan(
        ctx, body, firstLine, [&](std::string_view l) { return LineBeginsWith(l, begin); },
        [&](std::string_view l) { return LineBeginsWith(l, end); }, {.defaultStart = defaultStart});
    return body;
}

std::vector<SectionBody> FindEverySection(const Context &ctx, std::string_view begin, std::string_view end) {
    std::vector<SectionBody> found;
    const int n = ctx.InputLines.Count();
    for (int i = 0; i < n; ++i) {
        if (!LineBeginsWith(ctx.InputLines[i], begin)) continue;
        // Holds when neither an end line nor another section follows: the body is open and runs to
        // the last line.
        SectionBody body{i, n, true};
        for (int k = i + 1; k < n; ++k) {
            const TextView line = ctx.InputLines[k];
            if (LineBeginsWith(line, end)) {
                body = {i, k, false};
                break;
            }
            if (OpensSectionOrEndsReport(line)) {
                body = {i, k, true};
                break;
            }
        }
        found.push_back(body);
        // An open body may end at the begin line of the next section, which still has to be seen,
        // so the place to go on from is asked of the body and not taken from end.
        i = body.LastTaken();
    }
    return found;
}

SectionBody FindMarkedLines(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart) {
    SectionBody body{defaultStart, 0};
    Scan(
        ctx, body, 0, [&](std::string_view l) { return Contains(l, begin); },
        [&](std::string_view l) { return Contains(l, end); }, {.defaultStart = defaultStart, .bounded = false});
    return body;
}

bool IsEndOfSection(std::string_view line, std::string_view name) {
    static constexpr std::string_view kEnd = "END_FORM ";
    const std::string_view t = TrimBlanks(line);
    if (!t.starts_with(kEnd) || !t.substr(kEnd.size()).starts_with(name)) return false;
    const std::size_t after = kEnd.size() + name.size();
    // For the name F1, both END_FORM F1 and END_FORM F1 0 match, while END_FORM F12 does not. The
    // cast matters for bytes from 0x80 up, which as a signed char would be negative and pass for a
    // blank.
    return after == t.size() || static_cast<unsigned char>(t[after]) <= 32;
}

SectionBody FindNamedSection(const Context &ctx, std::string_view name, int defaultStart, int firstLine) {
    const std::string begin = BeginLineOf(name);
    SectionBody body{defaultStart, 0};
    Scan(
        ctx, body, firstLine, [&](std::string_view l) { return LineBeginsWith(l, begin); },
        [&](std::string_view l) { return IsEndOfSection(l, name); }, {.defaultStart = defaultStart});
    return body;
}

// Expects begin to be the index of a begin line already found. Unlike Scan, it lets a second begin
// line of the same name cut the body off as open.
SectionBody SectionAt(const Context &ctx, int begin, std::string_view name) {
    const int n = ctx.InputLines.Count();
    for (int i = begin + 1; i < n; ++i) {
        const TextView line = ctx.InputLines[i];
        if (IsEndOfSection(line, name)) return {begin, i, false};
        if (OpensSectionOrEndsReport(line)) return {begin, i, true};
    }
    return {begin, n, true};
}

TextView BodyLine(const Context &ctx, const SectionBody &body, int k) {
    const int i = body.start + k;
    return k >= 1 && i <= body.Last() ? ctx.InputLines[i] : TextView();
}

std::vector<WalkedSection> WalkSections(const Context &ctx, std::span<const std::string_view> names) {
    std::vector<std::string> begins;
    for (std::string_view name : names) begins.push_back(BeginLineOf(name));
    std::vector<WalkedSection> walked;
    const int n = ctx.InputLines.Count();
    for (int i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (!LineBeginsWith(ctx.InputLines[i], begins[k])) continue;
            const SectionBody body = SectionAt(ctx, i, names[k]);
            walked.push_back({names[k], body});
            i = body.LastTaken();
            // i has just moved, so trying the remaining names would test another line.
            break;
        }
    }
    return walked;
}

// Goes on from a body found earlier: what is not met keeps its old value, and an end line alone
// moves only the end and marks the body closed.
void ContinueSectionSearch(const Context &ctx, SectionBody &body, std::string_view begin, std::string_view end,
                           int firstLine) {
    Scan(
        ctx, body, firstLine, [&](std::string_view l) { return LineBeginsWith(l, begin); },
        [&](std::string_view l) { return LineBeginsWith(l, end); }, {.endNeedsBegin = false});
}

void AppendSectionBody(const Context &ctx, const SectionBody &body, LineList &to) {
    for (int i = body.First(); i <= body.Last(); ++i) to.Add(ctx.InputLines[i]);
}

// The target must not be InputLines itself, which would be emptied before it is read.
void CopySectionBody(const Context &ctx, const SectionBody &body, LineList &to) {
    to.Clear();
    AppendSectionBody(ctx, body, to);
}

}  // namespace quarnxml
