#include "core/xml_attr.h"

#include "core/errors.h"
#include "core/text.h"

namespace quarnxml {
namespace {

bool IsBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 32 || u == 160;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool EndsName(char c) { return IsBlank(c) || c == '=' || IsQuote(c); }

// The attribute name a caller gives as "Код=" (or "Код=\""), without them.
std::string_view BareName(std::string_view name) {
    if (!name.empty() && IsQuote(name.back())) name.remove_suffix(1);
    if (name.empty() || name.back() != '=')
        throw EMalformedReport("NETU =  !!!!!! <" + std::string(name) + ">");
    name.remove_suffix(1);
    return name;
}

}  // namespace

bool XmlAttributes::Next(std::size_t &pos, XmlAttribute &attribute) const {
    const std::string_view s = text_;
    const std::size_t n = s.size();
    auto skipBlanks = [&] {
        while (pos < n && IsBlank(s[pos])) ++pos;
    };
    auto passOver = [&] {
        while (pos < n && !IsBlank(s[pos])) ++pos;
    };
    for (;;) {
        skipBlanks();
        if (pos >= n) return false;
        if (IsQuote(s[pos])) {  // a quoted text without a name: never read for names
            const std::size_t close = s.find(s[pos], pos + 1);
            pos = close == std::string_view::npos ? n : close + 1;
            continue;
        }
        const std::size_t nameStart = pos;
        while (pos < n && !EndsName(s[pos])) ++pos;
        const std::string_view name = s.substr(nameStart, pos - nameStart);
        skipBlanks();
        if (pos >= n || s[pos] != '=') continue;  // a word without "="
        ++pos;
        skipBlanks();
        if (pos >= n) return false;
        if (!IsQuote(s[pos])) {  // an "=" without a quoted value
            passOver();
            continue;
        }
        const char quote = s[pos++];
        const std::size_t close = s.find(quote, pos);
        const std::size_t end = close == std::string_view::npos ? n : close;
        const std::string_view value = s.substr(pos, end - pos);
        pos = close == std::string_view::npos ? n : close + 1;
        if (name.empty()) continue;
        attribute = {TextView(name), TextView(TrimView(value))};
        return true;
    }
}

TextView XmlAttributes::Value(std::string_view name) const {
    for (const XmlAttribute &a : *this)
        if (a.name == name) return a.value;
    return {};
}

bool XmlAttributes::Has(std::string_view name) const {
    for (const XmlAttribute &a : *this)
        if (a.name == name) return true;
    return false;
}

TextView ReadXmlAttributeView(std::string_view text, std::string_view name) {
    return XmlAttributes(text).Value(BareName(name));
}

std::string ReadXmlAttribute(std::string_view text, std::string_view name) {
    return std::string(ReadXmlAttributeView(text, name));
}

std::string ReadXmlAttributeOrZero(std::string_view text, std::string_view name) {
    std::string v = ReadXmlAttribute(text, name);
    return v.empty() ? "0" : v;
}

bool FindXmlAttribute(std::string_view text, std::string_view name, TextView &value) {
    const std::string_view bare = BareName(name);
    for (const XmlAttribute &a : XmlAttributes(text)) {
        if (a.name != bare) continue;
        value = a.value;
        return true;
    }
    return false;
}

bool HasXmlAttribute(std::string_view text, std::string_view name) { return XmlAttributes(text).Has(BareName(name)); }

bool HasXmlAttributeNameHolding(std::string_view text, std::string_view part) {
    for (const XmlAttribute &a : XmlAttributes(text))
        if (a.name.find(part) != std::string_view::npos) return true;
    return false;
}

void SplitAttributePairs(Context &ctx, std::string_view text) {
    ctx.AttrPairs.Clear();
    for (const XmlAttribute &a : XmlAttributes(text)) {
        ctx.AttrPairs.Add(Joined(a.name, "="));
        ctx.AttrPairs.Add(std::string(a.value));
    }
}

std::string AttributePairValue(const Context &ctx, std::string_view name) {
    std::string value;
    for (int i = 1; i + 1 <= ctx.AttrPairs.Count(); i += 2)
        if (ctx.AttrPairs[i] == name) value = ctx.AttrPairs[i + 1];
    return value;
}

}  // namespace quarnxml
