#include "core/xml_attr.h"

#include <array>
#include <cstdint>

#include "core/errors.h"
#include "core/text.h"
#include "core/xml_value.h"

namespace quarnxml {
namespace {

enum : std::uint8_t { kBlank = 1, kQuote = 2, kEquals = 4, kNameEnd = kBlank | kQuote | kEquals };

// Blanks are the bytes of code 32 or less, and 160.
constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> c{};
    for (int b = 0; b <= 32; ++b) c[static_cast<std::size_t>(b)] = kBlank;
    c[160] = kBlank;
    c['"'] = c['\''] = kQuote;
    c['='] = kEquals;
    return c;
}();

bool Is(char c, std::uint8_t classes) { return (kClasses[static_cast<unsigned char>(c)] & classes) != 0; }

// The attribute name a caller gives as "Код=" (or "Код=\""), without them.
std::string_view BareName(std::string_view name) {
    if (!name.empty() && Is(name.back(), kQuote)) name.remove_suffix(1);
    if (name.empty() || name.back() != '=')
        throw EMalformedReport("NETU =  !!!!!! <" + std::string(name) + ">");
    name.remove_suffix(1);
    return name;
}

// The attribute at or after `pos` of `s`: its name and its value as it
// stands inside its quotes; `pos` moved past it, to the end when there is
// none.
bool ScanAttribute(std::string_view s, std::size_t &pos, std::string_view &name, std::string_view &value) {
    const std::size_t n = s.size();
    for (;;) {
        while (pos < n && Is(s[pos], kBlank)) ++pos;
        if (pos >= n) return false;
        if (Is(s[pos], kQuote)) {  // a quoted text without a name: never read for names
            const std::size_t close = s.find(s[pos], pos + 1);
            pos = close == std::string_view::npos ? n : close + 1;
            continue;
        }
        const std::size_t nameStart = pos;
        while (pos < n && !Is(s[pos], kNameEnd)) ++pos;
        name = s.substr(nameStart, pos - nameStart);
        while (pos < n && Is(s[pos], kBlank)) ++pos;
        if (pos >= n || s[pos] != '=') continue;  // a word without "="
        ++pos;
        while (pos < n && Is(s[pos], kBlank)) ++pos;
        if (pos >= n) return false;
        if (!Is(s[pos], kQuote)) {  // an "=" without a quoted value
            while (pos < n && !Is(s[pos], kBlank)) ++pos;
            continue;
        }
        const char quote = s[pos++];
        const std::size_t close = s.find(quote, pos);
        const std::size_t end = close == std::string_view::npos ? n : close;
        value = s.substr(pos, end - pos);
        pos = close == std::string_view::npos ? n : close + 1;
        if (!name.empty()) return true;
    }
}

// The first attribute named `bare` in `s` from `pos` on.
bool FindFrom(std::string_view s, std::size_t &pos, std::string_view bare, TextView &value) {
    std::string_view name, raw;
    while (ScanAttribute(s, pos, name, raw)) {
        if (name.size() == bare.size() && name == bare) {
            value = TextView(TrimValue(raw));
            return true;
        }
    }
    return false;
}

}  // namespace

bool XmlAttributes::Next(std::size_t &pos, XmlAttribute &attribute) const {
    std::string_view name, value;
    if (!ScanAttribute(text_, pos, name, value)) return false;
    attribute = {TextView(name), TextView(TrimValue(value))};
    return true;
}

TextView XmlAttributes::Value(std::string_view name) const {
    std::size_t pos = 0;
    TextView value;
    return FindFrom(text_, pos, name, value) ? value : TextView();
}

bool XmlAttributes::Has(std::string_view name) const {
    std::size_t pos = 0;
    TextView value;
    return FindFrom(text_, pos, name, value);
}

XmlAttributeReader::XmlAttributeReader(std::string_view text) : text_(text) {
    std::string_view name, value;
    std::size_t pos = 0;
    while (count_ < kKept && ScanAttribute(text_, pos, name, value)) {
        const auto c = static_cast<std::size_t>(count_++);
        kept_[c] = {name, TrimValue(value)};
        first_[c] = static_cast<std::uint8_t>(c);
        for (std::size_t j = 0; j < c; ++j)
            if (kept_[j].Name() == name) {
                first_[c] = first_[j];
                break;
            }
        rest_ = pos;
    }
    if (count_ < kKept) rest_ = text_.size();
}

bool XmlAttributeReader::Find(std::string_view name, TextView &value) {
    const std::string_view bare = BareName(name);
    for (int k = 0; k < count_; ++k) {
        const auto i = static_cast<std::size_t>((next_ + k) % count_);
        if (kept_[i].nameSize != bare.size() || kept_[i].Name() != bare) continue;
        next_ = static_cast<int>(i + 1) % count_;
        value = TextView(kept_[first_[i]].Value());  // of a name written twice, the first
        return true;
    }
    std::size_t pos = rest_;
    return FindFrom(text_, pos, bare, value);
}

TextView XmlAttributeReader::Value(std::string_view name) {
    TextView value;
    return Find(name, value) ? value : TextView();
}

TextView ReadXmlAttribute(std::string_view text, std::string_view name) {
    return XmlAttributes(text).Value(BareName(name));
}

TextView ReadXmlAttributeOrZero(std::string_view text, std::string_view name) {
    const TextView v = ReadXmlAttribute(text, name);
    return v.empty() ? TextView("0") : v;
}

bool FindXmlAttribute(std::string_view text, std::string_view name, TextView &value) {
    std::size_t pos = 0;
    return FindFrom(text, pos, BareName(name), value);
}

bool HasXmlAttribute(std::string_view text, std::string_view name) { return XmlAttributes(text).Has(BareName(name)); }

bool HasXmlAttributeNameHolding(std::string_view text, std::string_view part) {
    for (const XmlAttribute &a : XmlAttributes(text))
        if (a.name.find(part) != std::string_view::npos) return true;
    return false;
}

bool NextXmlAttribute(std::string_view text, std::size_t &pos, std::string_view &name, std::string_view &raw) {
    return ScanAttribute(text, pos, name, raw);
}

bool CanonicalAttributeText(std::string_view text, std::string &out) {
    // Nearly every text has no value to spell anew: a few quick scans tell.
    const bool tabs = text.find('\t') != std::string_view::npos;
    if (!tabs && text.find('&') == std::string_view::npos && text.find('\'') == std::string_view::npos) return false;
    std::string s, value;
    std::size_t pos = 0, copied = 0;
    std::string_view name, raw;
    bool changed = false;
    while (ScanAttribute(text, pos, name, raw)) {
        // Without a tab in the text a value is spelled as any text is.
        if (!(tabs ? CanonicalAttributeValue(raw, value) : CanonicalXmlText(raw, value))) continue;
        // A value that changes is written in double quotes, which it can no
        // longer hold raw.
        const auto open = static_cast<std::size_t>(raw.data() - text.data()) - 1;
        const std::size_t end = open + 1 + raw.size();
        s.append(text.substr(copied, open - copied)).append(1, '"').append(value).append(1, '"');
        copied = end < text.size() ? end + 1 : end;
        changed = true;
    }
    if (!changed) return false;
    out = std::move(s.append(text.substr(copied)));
    return true;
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
