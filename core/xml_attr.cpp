#include "core/xml_attr.h"

#include "core/errors.h"
#include "core/text.h"

namespace quarnxml {
namespace {

bool IsNameSeparator(unsigned char c) { return c <= 32 || c == 160 || c == 255; }

// The trimmed text between the first and the second double quote of `s`.
std::string_view FirstQuoted(std::string_view s) {
    const std::size_t q1 = s.find('"');
    if (q1 == std::string_view::npos) return {};
    const std::size_t q2 = s.find('"', q1 + 1);
    if (q2 == std::string_view::npos) return TrimView(s.substr(q1 + 1));
    return TrimView(s.substr(q1 + 1, q2 - q1 - 1));
}

}  // namespace

TextView ReadXmlAttributeView(std::string_view text, std::string_view name) {
    if (name.find('=') == std::string_view::npos)
        throw EMalformedReport("NETU =  !!!!!! <" + std::string(name) + ">");
    if (text.empty()) return {};
    for (std::size_t p = text.find(name); p != std::string_view::npos; p = text.find(name, p + 1)) {
        if (p == 0 || IsNameSeparator(static_cast<unsigned char>(text[p - 1])))
            return TextView(FirstQuoted(text.substr(p)));
    }
    return {};
}

std::string ReadXmlAttribute(std::string_view text, std::string_view name) {
    return std::string(ReadXmlAttributeView(text, name));
}

std::string ReadXmlAttributeOrZero(std::string_view text, std::string_view name) {
    std::string v = ReadXmlAttribute(text, name);
    return v.empty() ? "0" : v;
}

void SplitAttributePairs(Context &ctx, std::string_view text) {
    ctx.AttrPairs.Clear();
    const int fieldCount = FieldCount(text, "\"");
    // One pass over the fields, each trimmed as ExtractField gives it.
    std::string_view s = TrimView(text);
    std::string fields[2];
    int field = 0;
    for (int i = 1; i <= fieldCount; ++i) {
        const std::size_t p = s.find('"');
        if (p == std::string_view::npos) {
            fields[field] = std::string(s);
            s = {};
        } else {
            fields[field] = Trim(s.substr(0, p));
            s = TrimView(s.substr(p + 1));
        }
        if (field == 1 || i == fieldCount) {
            if (field == 0) fields[1].clear();
            ctx.AttrPairs.Add(std::move(fields[0]));
            ctx.AttrPairs.Add(std::move(fields[1]));
            fields[0].clear();
            fields[1].clear();
            field = 0;
        } else {
            field = 1;
        }
    }
}

std::string AttributePairValue(const Context &ctx, std::string_view name) {
    std::string value;
    for (int i = 1; i + 1 <= ctx.AttrPairs.Count(); i += 2)
        if (ctx.AttrPairs[i] == name) value = ctx.AttrPairs[i + 1];
    return value;
}

}  // namespace quarnxml
