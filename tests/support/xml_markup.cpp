/*
 * Splits an XML text into pieces and joins them again without losing a byte. Read keeps blanks,
 * quote characters and the spelling of each tag in the pieces, and Text concatenates what Markup
 * gives for each one. A test can thus change one field and leave the rest of the layout as it was.
 */
#include "support/xml_markup.h"

#include <algorithm>

namespace quarnxml::test {

std::string Piece::Markup() const {
    if (kind != Tag) return text;
    std::string s = "<" + name;
    // Values are written without escaping, so a changed value must already be valid markup and
    // must not contain its own quote character.
    for (const Attribute &a : attributes) s += a.before + a.name + a.equals + a.quote + a.value + a.quote;
    return s + tail + (empty ? "/>" : ">");
}

std::string Text(const Document &d) {
    std::string s;
    for (const Piece &p : d) s += p.Markup();
    return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<Document> Read(std::string_view s) {
    Document d;
    std::size_t p = 0;
    // Takes everything from p through the closing mark as one piece and moves p past it. When the
    // mark is missing it returns false and leaves p alone.
    auto other = [&](std::string_view close) {
        const std::size_t end = s.find(close, p);
        if (end == std::string_view::npos) return false;
        d.push_back({Piece::Other, std::string(s.substr(p, end + close.size() - p))});
        p = end + close.size();
        return true;
    };
    while (p < s.size()) {
        if (s[p] != '<') {
            // After the last tag find gives npos, and min turns that into the end of the text.
            const std::size_t lt = std::min(s.find('<', p), s.size());
            d.push_back({Piece::Text, std::string(s.substr(p, lt - p))});
            p = lt;
            continue;
        }
        const std::string_view at = s.substr(p);
        // Comments and CDATA are tested before the plain "<!", since they may hold a '>' that
        // would end them early. The chain is true when a piece has no end, and false for a start
        // tag, which is read below.
        if (at.starts_with("<!--") ? !other("-->")
            : at.starts_with("<![CDATA[") ? !other("]]>")
            : at.starts_with("<?") ? !other("?>")
            : at.starts_with("<!") || at.starts_with("</") ? !other(">")
                                                             : false)
            return std::nullopt;
        // `at` still begins at the old p, so it tells whether the piece was already taken above.
        if (at.starts_with("<!") || at.starts_with("<?") || at.starts_with("</")) continue;
        Piece tag;
        tag.kind = Piece::Tag;
        std::size_t q = p + 1;
        while (q < s.size() && !IsBlank(s[q]) && s[q] != '>' && s[q] != '/') ++q;
        tag.name = std::string(s.substr(p + 1, q - p - 1));
        for (;;) {
            // These blanks belong to whatever follows: the tail when the tag ends here, otherwise
            // the next attribute's `before`.
            const std::size_t blanks = q;
            while (q < s.size() && IsBlank(s[q])) ++q;
            if (q >= s.size()) return std::nullopt;
            if (s[q] == '>' || s.substr(q, 2) == "/>") {
                tag.tail = std::string(s.substr(blanks, q - blanks));
                tag.empty = s[q] == '/';
                p = q + (tag.empty ? 2 : 1);
                break;
            }
            Attribute a;
            a.before = std::string(s.substr(blanks, q - blanks));
            const std::size_t name = q;
            while (q < s.size() && !IsBlank(s[q]) && s[q] != '=') ++q;
            a.name = std::string(s.substr(name, q - name));
            const std::size_t eq = q;
            while (q < s.size() && IsBlank(s[q])) ++q;
            if (q >= s.size() || s[q] != '=') return std::nullopt;
            ++q;
            while (q < s.size() && IsBlank(s[q])) ++q;
            if (q >= s.size() || (s[q] != '"' && s[q] != '\'')) return std::nullopt;
            // Includes the blanks on both sides: a = "1" gives " = ".
            a.equals = std::string(s.substr(eq, q - eq));
            a.quote = s[q];
            // The value ends at the same kind of quote that opened it, so the other kind may stand
            // inside.
            const std::size_t close = s.find(a.quote, q + 1);
            if (close == std::string_view::npos) return std::nullopt;
            a.value = std::string(s.substr(q + 1, close - q - 1));
            tag.attributes.push_back(std::move(a));
            q = close + 1;
        }
        d.push_back(std::move(tag));
    }
    return d;
}

bool RefusedAsNoXml(const Conversion &c) {
    // Both conditions must hold. Matching only the start of the message leaves its remainder, such
    // as a line number, free to vary.
    return c.code != "0" &&
           (c.message.starts_with("Некорректный XML-file") || c.message.starts_with("в XML-file недопустимый символ"));
}

}  // namespace quarnxml::test
