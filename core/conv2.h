// The library entry: normalises the input, dispatches it, and turns the
// outcome into a result, a result code and a message.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/text_buffer.h"
#include "quarnxml/convert.hpp"

namespace quarnxml {

// A conversion with its result in the block that Conv2 hands over as it is
// (Conversion holds a copy of it).
struct BufferedConversion {
    platform::TextBuffer result;  // empty unless converted
    std::string code;
    std::string message;
};

// What a conversion does with the prepared report text: DispatchReport, or
// in a test a form of the test's own run through a driver.
using ReportRunner = std::function<void(Context &ctx, std::string_view text)>;

// One conversion on a context the caller prepared (fresh, with Today set).
// Never throws.
BufferedConversion ConvertBuffered(Context &ctx, std::string_view params, std::string_view input,
                                   const ReportRunner &run);
Conversion ConvertInContext(Context &ctx, std::string_view params, std::string_view input);
Conversion ConvertInContext(Context &ctx, std::string_view params, std::string_view input, const ReportRunner &run);
// One conversion in a fresh context of its own, as Conv2 runs it. Never throws.
BufferedConversion ConvertBuffered(std::string_view params, std::string_view input);

// How Conv2 allocates the code and the message it hands out (std::malloc; a
// test gives its own).
using Allocator = void *(*)(std::size_t);
// Hands out the three texts for the slots given (a NULL slot gets none): the
// result's own block, copies of the code and the message (and of an empty
// result, which has no block). All or none: false, with every slot and the
// conversion untouched, when an allocation fails.
bool HandOut(BufferedConversion &c, char **result, char **code, char **message, Allocator allocate);
// Hands out the conversion; when that fails for want of memory, code "-2222",
// "Out of memory" and an empty result; when even that fails, NULL pointers.
void HandOutResult(BufferedConversion &c, char **result, char **code, char **message, Allocator allocate);

// Removes every XML comment: each "<!--" with the first "-->" after it; a
// "-->" without an opener and an opener without a closer stay.
std::string StripXmlComments(std::string_view text);

// Adds the lines of the input to `lines`, as views of it: CR LF, a lone CR
// and a lone LF each end a line, and the text after the last break is the
// last line, also when empty, as if the input ended with the CR LF that every
// input gets.
void SplitInputLines(std::string_view input, LineList &lines);

}  // namespace quarnxml
