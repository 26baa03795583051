// Shared test helpers: fixture files and conversions on a fixed day.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/form.h"
#include "quarnxml/convert.hpp"

namespace quarnxml::test {

// Path of a file in the source tree.
std::string SourcePath(std::string_view relative);
// A UTF-8 fixture file as the windows-1251 bytes the library works on.
std::string ReadFixture(std::string_view relative);
// A file's bytes as they are.
std::string ReadBytes(const std::string &path);

// A fresh context dated 2026-12-27.
Context MakeContext();
// One whole conversion on such a context.
Conversion RunConversion(std::string_view input, std::string_view params = {});

// One whole conversion of `input` by `form` in the direction the input's
// first line gives, as if a dispatch row led there.
Conversion RunForm(const FormDescriptor &form, std::string_view input, std::string_view params = {},
                   const FormDescriptor *behind = nullptr);

// An environment variable set to `value` (null: unset) while the object
// lives, as it was again after.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

// The result code and message a conversion of `input` must give.
struct Outcome {
    std::string input;
    const char *code;
    const char *message;
};
// Converts each input and checks its code and message.
void ExpectOutcomes(std::span<const Outcome> cases);

// Text with every CR LF shown as a visible "\n" for readable diffs.
std::string ShowBreaks(std::string_view text);

// Whether `text` is a report identifier as the library makes one: upper-case
// hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by "-".
bool IsGuid(std::string_view text);
// The offset of the identifier in the first `name="<identifier>"` of `text`
// at or after `from`; npos when there is none.
std::size_t FindGuidValue(std::string_view text, std::string_view name, std::size_t from = 0);

}  // namespace quarnxml::test
