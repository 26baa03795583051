// Finding a section of a Quarn report in InputLines.
#pragma once

#include <string_view>

#include "core/context.h"

namespace quarnxml {

// Sets SectionStart to the default start and SectionEnd to 0, then scans
// InputLines from `firstLine`: a line holding `begin` sets SectionStart, and
// the first line holding `end` sets SectionEnd and ends the scan. The body is
// SectionStart + 1 .. SectionEnd - 1. An end line with no begin line before
// it gives an empty body (SectionStart back at the default start, SectionEnd
// 0). Returns whether the body has lines.
bool FindSection(Context &ctx, std::string_view begin, std::string_view end, int defaultStart = 100,
                 int firstLine = 0);

// The same scan without resetting the bounds, for the few searches that go
// on from bounds an earlier search left.
void ContinueSectionSearch(Context &ctx, std::string_view begin, std::string_view end, int firstLine);

// The body lines of the last search, in order.
int SectionBodyFirst(const Context &ctx);
int SectionBodyLast(const Context &ctx);
bool SectionHasBody(const Context &ctx);

// Copies the body of the last section search into `to`: cleared first, or
// appended to what it holds.
void CopySectionBody(const Context &ctx, LineList &to);
void AppendSectionBody(const Context &ctx, LineList &to);

// Deletes a scratch file of the call when it exists.
void DeleteFileIfExists(Context &ctx, std::string_view name);

}  // namespace quarnxml
