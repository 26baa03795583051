// Finding a section of a Quarn report in InputLines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarnxml {

// The bounds a section search found: the index of its BEGIN line and of its
// END line in InputLines. Without a section the start is the search's
// default start and the end 0, so the body has no lines. The body is
// start + 1 .. end - 1; it tests true when it has lines.
struct SectionBody {
    int start = 0;
    int end = 0;

    int First() const { return start + 1; }
    int Last() const { return end - 1; }
    bool HasLines() const { return Last() >= First(); }
    int Count() const { return HasLines() ? Last() - First() + 1 : 0; }
    explicit operator bool() const { return HasLines(); }
};

// Scans InputLines from `firstLine`: a line holding `begin` sets the start,
// and the first line holding `end` sets the end and ends the scan. An end
// line with no begin line before it gives no body (the start back at the
// default start, the end 0).
SectionBody FindSection(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart = 100,
                        int firstLine = 0);

// The section of that name: "BEGIN_FORM <name> FULL" to "END_FORM <name>"
// followed by a byte of code 32 or less or by the line's end, so that an END
// line of a longer name ("END_FORM F603D_FTX4" for "F603D") is not its end.
SectionBody FindNamedSection(const Context &ctx, std::string_view name, int defaultStart = 100, int firstLine = 0);

// Whether `line` holds the END line of the section `name`, as FindNamedSection
// matches it.
bool IsEndOfSection(std::string_view line, std::string_view name);

// One section met by WalkSections: its name (one of those asked for) and its
// body, from its BEGIN line to its END line or, without one, to the input's end.
struct WalkedSection {
    std::string_view name;
    SectionBody body;
};
// Each BEGIN line of the given names, in input order, with its body; the walk
// goes on after the section's END line.
std::vector<WalkedSection> WalkSections(const Context &ctx, std::span<const std::string_view> names);

// The same scan going on from bounds an earlier search left, for the few
// searches that continue one: begin and end lines only move the bounds.
void ContinueSectionSearch(const Context &ctx, SectionBody &body, std::string_view begin, std::string_view end,
                           int firstLine);

// Copies the body lines into `to`: cleared first, or appended to what it holds.
void CopySectionBody(const Context &ctx, const SectionBody &body, LineList &to);
void AppendSectionBody(const Context &ctx, const SectionBody &body, LineList &to);

// Deletes a scratch file of the call when it exists.
void DeleteFileIfExists(Context &ctx, std::string_view name);

}  // namespace quarnxml
