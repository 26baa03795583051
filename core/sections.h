// Finding a section of a Quarn report in InputLines.
//
// A section runs from its BEGIN line to its END line. Without an END line it
// ends before the next line that opens a section or ends the report (the
// lines a conversion appends included), or at the input's end, so that a
// missing END line never turns the report's frame into data.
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
    // The section has no END line: `end` is the line that ends it (one that
    // opens a section or ends the report) or the line count.
    bool open = false;

    int First() const { return start + 1; }
    int Last() const { return end - 1; }
    bool HasLines() const { return Last() >= First(); }
    int Count() const { return HasLines() ? Last() - First() + 1 : 0; }
    explicit operator bool() const { return HasLines(); }
    // The last line the section takes: its END line, or its last body line.
    int LastTaken() const { return open ? end - 1 : end; }
};

// The line without its blanks and tabs at both ends.
std::string_view TrimBlanks(std::string_view line);
// Whether the line holds nothing but blanks and tabs.
bool IsBlankLine(std::string_view line);
// Whether the line, after blanks and tabs, begins with `word`: the one way a
// line opens or ends a section ("BEGIN_FORM F024B", "END_FORM F024B") or is
// the header or end line of the report; the same words inside a value are a
// value.
bool LineBeginsWith(std::string_view line, std::string_view word);

// What a section the FTX merge moves to the end of the report leaves in its
// place: for its BEGIN line a line that opens a section of no name, so that
// a section before it without its END line still ends there, and "--" for
// each of its other lines.
inline constexpr std::string_view kMovedSectionStart = "BEGIN_FORM --";
inline constexpr std::string_view kMovedSectionLine = "--";

// Whether the line opens a section ("BEGIN_FORM ...") or ends the report
// ("END_REPORT ..."): where a section without its END line ends.
bool OpensSectionOrEndsReport(std::string_view line);
// Whether the line ends the report.
bool EndsReport(std::string_view line);

// Scans InputLines from `firstLine`: a line beginning with `begin` sets the
// start, and the first line beginning with `end` sets the end and ends the
// scan; a later begin line before it starts the body anew. An end line with no begin line
// before it gives no body (the start back at the default start, the end 0).
SectionBody FindSection(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart = 100,
                        int firstLine = 0);

// Every section whose BEGIN line begins with `begin`, in input order: each
// ends at the first line beginning with `end` after it, or before the next
// line that opens a section or ends the report, or at the input's end.
std::vector<SectionBody> FindEverySection(const Context &ctx, std::string_view begin, std::string_view end);

// The same scan for two marks inside a section's lines, which are no section
// of their own: nothing but the end mark ends it.
SectionBody FindMarkedLines(const Context &ctx, std::string_view begin, std::string_view end, int defaultStart);

// The section of that name: "BEGIN_FORM <name> FULL" to "END_FORM <name>"
// followed by a byte of code 32 or less or by the line's end, so that an END
// line of a longer name ("END_FORM F603D_FTX4" for "F603D") is not its end.
SectionBody FindNamedSection(const Context &ctx, std::string_view name, int defaultStart = 100, int firstLine = 0);

// Whether `line` is the END line of the section `name`, as FindNamedSection
// matches it.
bool IsEndOfSection(std::string_view line, std::string_view name);

// The section `name` whose BEGIN line is InputLines[begin].
SectionBody SectionAt(const Context &ctx, int begin, std::string_view name);

// Line `k` of the body (1: the line after the BEGIN line); empty where the
// body has no such line, so that no read passes the section's end.
TextView BodyLine(const Context &ctx, const SectionBody &body, int k);

// One section met by WalkSections: its name (one of those asked for) and its
// body.
struct WalkedSection {
    std::string_view name;
    SectionBody body;
};
// Each BEGIN line of the given names, in input order, with its body; the walk
// goes on after the section's END line, or at the line that ended it.
std::vector<WalkedSection> WalkSections(const Context &ctx, std::span<const std::string_view> names);

// The same scan going on from bounds an earlier search left, for the few
// searches that continue one: begin and end lines only move the bounds.
void ContinueSectionSearch(const Context &ctx, SectionBody &body, std::string_view begin, std::string_view end,
                           int firstLine);

// Copies the body lines into `to`: cleared first, or appended to what it holds.
void CopySectionBody(const Context &ctx, const SectionBody &body, LineList &to);
void AppendSectionBody(const Context &ctx, const SectionBody &body, LineList &to);

}  // namespace quarnxml
