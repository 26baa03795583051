/*
 * Reads test inputs from the source tree and runs conversions on a context with a fixed date, so
 * that expected results do not change with the day of the run. Each conversion gets a new context,
 * so no state passes from one to the next. RunConversion leaves the choice of form to
 * ConvertInContext, while RunForm hands it a callback that runs one given descriptor. The text
 * helpers make converted output readable and find report identifiers in it.
 */
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/conv2.h"
#include "core/quarn_to_xml.h"
#include "core/xml_to_quarn.h"
#include "platform/codepage.h"

namespace quarnxml::test {

std::string SourcePath(std::string_view relative) {
    // Appended in place: a chain of + on the built-in folder's literal set
    // off a false bounds warning of GCC 12 for some lengths of that folder.
    std::string path = QUARNXML_SOURCE_DIR;
    path += '/';
    path.append(relative);
    return path;
}

std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open fixture " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ReadFixture(std::string_view relative) {
    return platform::Utf8ToCp1251(ReadBytes(SourcePath(relative)));
}

Context MakeContext() {
    Context ctx;
    ctx.Today = platform::Date{2026, 12, 27};
    return ctx;
}

ScopedEnv::ScopedEnv(const char *name, const char *value) : name_(name) {
    // Copied before the change, because the text getenv points to may not outlast setenv or
    // unsetenv.
    if (const char *v = std::getenv(name)) before_ = v;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    // An empty before_ means the variable did not exist, which differs from one set to an empty
    // text, so it is removed again.
    if (before_) setenv(name_.c_str(), before_->c_str(), 1);
    else unsetenv(name_.c_str());
}

Conversion RunConversion(std::string_view input, std::string_view params) {
    Context ctx = MakeContext();
    return ConvertInContext(ctx, params, input);
}

Conversion RunForm(const FormDescriptor &form, std::string_view input, std::string_view params,
                   const FormDescriptor *behind) {
    Context ctx = MakeContext();
    return ConvertInContext(ctx, params, input, [&form, behind](Context &c, std::string_view text) {
        c.FormKey = form.key;
        // Anything that does not start with the XML declaration is taken as a text report.
        if (text.starts_with("<?xml "))
            RunXmlToQuarn(c, form, behind);
        else
            RunQuarnToXml(c, form, behind);
    });
}

void ExpectOutcomes(std::span<const Outcome> cases) {
    for (const Outcome &c : cases) {
        const Conversion r = RunConversion(c.input);
        EXPECT_EQ(r.code, c.code) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
}

std::string ShowBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "a", CR, LF, "b" becomes a, a visible \n, a real line break and b; a lone CR or LF is
        // copied as it is.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\n\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 put the dashes at 8, 8+5=13, 18 and 23, 36 characters in
        // all.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

std::size_t FindGuidValue(std::string_view text, std::string_view name, std::size_t from) {
    const std::string open = std::string(name) + "=\"";
    for (std::size_t at = text.find(open, from); at != std::string_view::npos; at = text.find(open, at + 1)) {
        const std::size_t value = at + open.size();
        // IsGuid goes first: it fails on a value cut short by the end of the text, so value + 36
        // is within the text when the second substr runs, which would throw past the end.
        if (IsGuid(text.substr(value, 36)) && text.substr(value + 36, 1) == "\"") return value;
    }
    return std::string_view::npos;
}

}  // namespace quarnxml::test
