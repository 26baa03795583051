#include "core/well_formed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text.h"
#include "core/xml_value.h"
#include "platform/codepage.h"

namespace quarnxml {
namespace {

// --- Character classes --------------------------------------------------------

// XML 1.0 (fifth edition) name characters, as code points.
constexpr bool IsNameStartCodePoint(char32_t u) {
    return u == ':' || u == '_' || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0xC0 && u <= 0xD6) ||
           (u >= 0xD8 && u <= 0xF6) || (u >= 0xF8 && u <= 0x2FF) || (u >= 0x370 && u <= 0x37D) ||
           (u >= 0x37F && u <= 0x1FFF) || (u >= 0x200C && u <= 0x200D) || (u >= 0x2070 && u <= 0x218F) ||
           (u >= 0x2C00 && u <= 0x2FEF) || (u >= 0x3001 && u <= 0xD7FF) || (u >= 0xF900 && u <= 0xFDCF) ||
           (u >= 0xFDF0 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0xEFFFF);
}
constexpr bool IsNameCodePoint(char32_t u) {
    return IsNameStartCodePoint(u) || u == '-' || u == '.' || (u >= '0' && u <= '9') || u == 0xB7 ||
           (u >= 0x300 && u <= 0x36F) || (u >= 0x203F && u <= 0x2040);
}
constexpr bool IsXmlCodePoint(char32_t u) {
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
           (u >= 0x10000 && u <= 0x10FFFF);
}

// The class bits of a windows-1251 byte.
enum CharType : std::uint8_t {
    kSpace = 1,       // blank, tab, CR, LF
    kNameStart = 2,   // Latin letters, "_", and the code page's letters and signs that may begin a
                      // name: Cyrillic, "№" (0xB9), "€" (0x88), "™" (0x99); a ":" is read apart
    kName = 4,        // also digits, "-", "." and "·" (0xB7)
    kNotChar = 8,     // no XML character: control bytes other than tab, CR and LF, and the unused 0x98
    kTextStop = 16,   // ends a run of character data: "<", "&", "]" and every kNotChar
    kValueStop = 32,  // ends a run of an attribute value: "<", "&", both quotes and every kNotChar
};

constexpr std::array<std::uint8_t, 256> MakeCharTypes() {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char32_t u = platform::Cp1251CodePoint(static_cast<unsigned char>(b));
        std::uint8_t bits = 0;
        if (u == ' ' || u == '\t' || u == '\r' || u == '\n') bits |= kSpace;
        if (IsNameStartCodePoint(u) && u != ':') bits |= kNameStart;
        if (IsNameCodePoint(u) && u != ':') bits |= kName;
        if (!IsXmlCodePoint(u)) bits |= kNotChar | kTextStop | kValueStop;
        if (u == '<' || u == '&') bits |= kTextStop | kValueStop;
        if (u == ']') bits |= kTextStop;
        if (u == '"' || u == '\'') bits |= kValueStop;
        t[b] = bits;
    }
    return t;
}
constexpr std::array<std::uint8_t, 256> kCharTypes = MakeCharTypes();

static_assert(kCharTypes['A'] & kNameStart && kCharTypes['_'] & kNameStart && !(kCharTypes['1'] & kNameStart));
static_assert(kCharTypes[0xC0] & kNameStart && kCharTypes[0xFF] & kNameStart && kCharTypes[0xA8] & kNameStart);
static_assert(kCharTypes[0xB9] & kNameStart && !(kCharTypes[0xB7] & kNameStart) && kCharTypes[0xB7] & kName);
static_assert(!(kCharTypes[0xA0] & kName) && !(kCharTypes[0xAB] & kName) && !(kCharTypes[0x97] & kName));
static_assert(kCharTypes[0x98] & kNotChar && kCharTypes[0x01] & kNotChar && !(kCharTypes['\t'] & kNotChar));

// The bytes XML cannot carry are those the text-to-XML direction refuses in
// a report (and the zero byte): a result the check lets pass holds none.
constexpr bool NotCharIsWhatXmlCannotCarry() {
    for (int b = 0; b < 256; ++b)
        if (static_cast<bool>(kCharTypes[b] & kNotChar) != XmlCannotCarry(static_cast<unsigned char>(b))) return false;
    return true;
}
static_assert(NotCharIsWhatXmlCannotCarry());

bool Is(unsigned char c, std::uint8_t type) { return kCharTypes[c] & type; }

// --- The check ----------------------------------------------------------------

// The checker reads on to the zero byte a std::string keeps behind its
// text: that byte ends every run of bytes, so no loop tests for the end, and
// a zero byte inside the text is refused as a byte XML cannot carry.
class Checker {
public:
    // `input`: an XML report to be read, which may carry a document type
    // declaration before its root; its faults are told as the input's.
    Checker(const char *xml, std::size_t size, bool input = false)
        : s_(reinterpret_cast<const unsigned char *>(xml)), size_(size), input_(input) {}

    // The number of documents, from `least` to `most`.
    int Run(int least, int most) {
        std::size_t p = 0;
        for (int d = 0;; ++d) {
            // p: where the document's declaration must begin
            if (!IsDeclaration(p)) Fail(p, d == 0 ? "нет объявления XML" : "нет следующего документа");
            p = Misc(Declaration(p), input_);
            if (p == size_) Fail(p, "нет корневого элемента");
            if (IsDeclaration(p)) Fail(p, "объявление XML не в начале документа");
            if (s_[p] != '<' || !Is(s_[p + 1], kNameStart)) Fail(p, "текст вне корневого элемента");
            p = Misc(Element(p), false);
            // p: the input's end, another declaration, or what may not follow a root
            if (p == size_) {
                if (d + 1 < least) Fail(p, "нет следующего документа");
                return d + 1;
            }
            if (!IsDeclaration(p) || d + 1 == most) Fail(p, kAfterRoot);
            if (d == 0) afterFirst_ = Message(p, kAfterRoot);
        }
    }

    // What a second document would be refused with where one is not allowed.
    const std::string &AfterFirst() const { return afterFirst_; }

private:
    // Whether `text` stands at p; reads no further than the first byte that differs.
    bool At(std::size_t p, std::string_view text) const {
        for (const char c : text)
            if (s_[p++] != static_cast<unsigned char>(c)) return false;
        return true;
    }
    bool IsDeclaration(std::size_t p) const { return At(p, "<?xml") && Is(s_[p + 5], kSpace); }

    static constexpr std::string_view kAfterRoot = "содержимое после корневого элемента";

    std::string Message(std::size_t at, std::string_view what) const {
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < at; ++i)
            if (s_[i] == '\n') ++line, lineStart = i + 1;
        return (input_ ? "Некорректный XML-file: " : "Сформирован некорректный XML: ") + std::string(what) +
               ", строка " + std::to_string(line) + ", позиция " + std::to_string(at - lineStart + 1);
    }
    [[noreturn]] void Fail(std::size_t at, std::string_view what) const { throw EMalformedReport(Message(at, what)); }
    [[noreturn]] void FailNamed(std::size_t at, std::string_view what, std::size_t name, std::size_t end) const {
        Fail(at, std::string(what) + " " + std::string(Text(name, std::min(end, name + 64))));
    }
    // p at a byte that stopped a run of what began at `start`: the end of
    // the input, which leaves it `unclosed`, or a byte XML cannot carry.
    [[noreturn]] void FailStop(std::size_t p, std::size_t start, std::string_view unclosed) const {
        if (p == size_) Fail(start, unclosed);
        Fail(p, "недопустимый символ с кодом " + std::to_string(s_[p]));
    }

    std::string_view Text(std::size_t from, std::size_t to) const {
        return {reinterpret_cast<const char *>(s_) + from, to - from};
    }

    // The first position from p whose byte is of a class in `stop` (or not
    // of one, `in`); four bytes a round.
    std::size_t SkipUntil(std::size_t p, std::uint8_t stop) const {
        for (;; p += 4) {
            if (kCharTypes[s_[p]] & stop) return p;
            if (kCharTypes[s_[p + 1]] & stop) return p + 1;
            if (kCharTypes[s_[p + 2]] & stop) return p + 2;
            if (kCharTypes[s_[p + 3]] & stop) return p + 3;
        }
    }
    std::size_t SkipWhile(std::size_t p, std::uint8_t in) const {
        for (;; p += 4) {
            if (!(kCharTypes[s_[p]] & in)) return p;
            if (!(kCharTypes[s_[p + 1]] & in)) return p + 1;
            if (!(kCharTypes[s_[p + 2]] & in)) return p + 2;
            if (!(kCharTypes[s_[p + 3]] & in)) return p + 3;
        }
    }
    std::size_t SkipSpace(std::size_t p) const {
        while (kCharTypes[s_[p]] & kSpace) ++p;
        return p;
    }

    // p at a name's first byte; returns its end, refusing a name that is
    // none. An element's or attribute's name is one as namespaces read it: a
    // local name, perhaps behind a prefix and one colon, whose position goes
    // to `colon` (which stays as it is for a name without one).
    std::size_t Name(std::size_t p, std::string_view what, std::size_t &colon) const {
        if (!Is(s_[p], kNameStart)) Fail(p, what);
        const std::size_t q = SkipWhile(p + 1, kName);
        if (s_[q] != ':') [[likely]]
            return q;
        colon = q;
        return LocalName(p, q, what);
    }
    std::size_t Name(std::size_t p, std::string_view what) const {
        std::size_t colon = 0;
        return Name(p, what, colon);
    }

    // p at a name's first byte, q at the colon behind its prefix: the end of
    // its local name. Out of line: a name seldom has a prefix, and the check
    // reads every name.
    [[gnu::noinline]] std::size_t LocalName(std::size_t p, std::size_t q, std::string_view what) const {
        if (!Is(s_[q + 1], kNameStart)) Fail(p, what);
        q = SkipWhile(q + 2, kName);
        if (s_[q] == ':') Fail(p, what);
        return q;
    }

    // The same for a processing instruction's target, which holds no colon,
    // and a document type's name, which namespaces do not read: any colons.
    std::size_t TargetName(std::size_t p, std::string_view what) const {
        std::size_t colon = 0;
        const std::size_t q = Name(p, what, colon);
        if (colon) Fail(p, what);
        return q;
    }
    std::size_t AnyName(std::size_t p, std::string_view what) const {
        if (!Is(s_[p], kNameStart) && s_[p] != ':') Fail(p, what);
        for (std::size_t q = SkipWhile(p + 1, kName);; q = SkipWhile(q + 1, kName))
            if (s_[q] != ':') return q;
    }

    // p at "<?xml": the declaration's pseudo-attributes, version first.
    std::size_t Declaration(std::size_t p) {
        std::size_t q = SkipSpace(p + 5);
        if (!At(q, "version")) Fail(q, "объявление XML без версии");
        for (bool first = true;; first = false) {
            const std::size_t before = q;
            q = SkipSpace(q);
            if (At(q, "?>")) return q + 2;
            if (!first && q == before) Fail(q, "нет пробела перед атрибутом объявления XML");
            q = Attribute(q, false);
        }
    }

    // Blanks, comments and processing instructions, and where `doctype`
    // says a document type declaration; stops at anything else, an XML
    // declaration included.
    std::size_t Misc(std::size_t p, bool doctype) {
        for (;;) {
            p = SkipSpace(p);
            if (At(p, "<!--")) {
                p = Comment(p);
            } else if (At(p, "<?")) {
                if (IsReservedTarget(p + 2)) return p;
                p = ProcessingInstruction(p);
            } else if (doctype && At(p, "<!DOCTYPE") && Is(s_[p + 9], kSpace)) {
                p = Doctype(p);
                doctype = false;
            } else if (At(p, "<!")) {
                Fail(p, "недопустимая разметка <!");
            } else {
                return p;
            }
        }
    }

    bool IsReservedTarget(std::size_t p) const {
        return (s_[p] | 0x20) == 'x' && (s_[p + 1] | 0x20) == 'm' && (s_[p + 2] | 0x20) == 'l' && !Is(s_[p + 3], kName) &&
               s_[p + 3] != ':';
    }

    // p at "<!--"; returns the position after "-->".
    std::size_t Comment(std::size_t p) const {
        for (std::size_t q = p + 4;; ++q) {
            if (Is(s_[q], kNotChar)) FailStop(q, p, "не закрыт комментарий");
            if (s_[q] != '-' || s_[q + 1] != '-') continue;
            if (s_[q + 2] != '>') Fail(q, "\"--\" внутри комментария");
            return q + 3;
        }
    }

    // p at "<?"; returns the position after "?>".
    std::size_t ProcessingInstruction(std::size_t p) const {
        std::size_t q = TargetName(p + 2, "недопустимое имя инструкции обработки");
        if (IsReservedTarget(p + 2)) Fail(p, "объявление XML не в начале документа");
        if (!At(q, "?>") && !Is(s_[q], kSpace)) Fail(q, "недопустимое имя инструкции обработки");
        for (;; ++q) {
            if (Is(s_[q], kNotChar)) FailStop(q, p, "не закрыта инструкция обработки");
            if (s_[q] == '?' && s_[q + 1] == '>') return q + 2;
        }
    }

    // p at "<!DOCTYPE": its name, and up to its ">" quoted literals and an
    // internal subset, which the tokenizer judges; returns the position
    // after the ">".
    std::size_t Doctype(std::size_t p) const {
        AnyName(SkipSpace(p + 9), "недопустимое имя в объявлении типа документа");
        unsigned char quote = 0;
        int brackets = 0;
        for (std::size_t q = p + 9;; ++q) {
            const unsigned char c = s_[q];
            if (Is(c, kNotChar)) FailStop(q, p, "не закрыто объявление типа документа");
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[' || c == ']') {
                brackets += c == '[' ? 1 : -1;
            } else if (c == '>' && brackets <= 0) {
                return q + 1;
            }
        }
    }

    // p at "<![CDATA["; returns the position after "]]>".
    std::size_t CData(std::size_t p) const {
        for (std::size_t q = p + 9;; ++q) {
            if (Is(s_[q], kNotChar)) FailStop(q, p, "не закрыт раздел CDATA");
            if (s_[q] == ']' && At(q, "]]>")) return q + 3;
        }
    }

    // p at "&": a character reference to an XML character, or one of the
    // five predefined entities (the result has no DTD to declare others).
    std::size_t Reference(std::size_t p) const {
        std::size_t q = p + 1;
        if (s_[q] == '#') {
            const bool hex = s_[q + 1] == 'x';
            q += hex ? 2 : 1;
            const std::size_t digits = q;
            char32_t value = 0;
            for (;; ++q) {
                const unsigned char c = s_[q];
                int digit = -1;
                if (c >= '0' && c <= '9') digit = c - '0';
                else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') digit = (c | 0x20) - 'a' + 10;
                if (digit < 0) break;
                value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            }
            if (q == digits || s_[q] != ';') Fail(p, "неполная ссылка на символ");
            if (!IsXmlCodePoint(value)) Fail(p, "ссылка на недопустимый символ");
            return q + 1;
        }
        const std::size_t end = Is(s_[q], kNameStart) ? SkipWhile(q + 1, kName) : q;
        if (end == q || s_[end] != ';') Fail(p, "неполная ссылка после &");
        const std::string_view name = Text(q, end);
        if (name != "lt" && name != "gt" && name != "amp" && name != "apos" && name != "quot")
            FailNamed(p, "ссылка на необъявленную сущность", q, end);
        return end + 1;
    }

    // p at an attribute's name: name, "=", a quoted value; returns the
    // position after the closing quote. `inTag`: an element's attribute, to
    // be given once per tag, perhaps a namespace declaration.
    std::size_t Attribute(std::size_t p, bool inTag) {
        std::size_t colon = 0;
        const std::size_t end = Name(p, "недопустимое имя атрибута", colon);
        // A prefix's declaration: "xmlns:" and the prefix. One of the default
        // namespace binds no prefix, and its name is not checked.
        bool declares = false;
        if (inTag) {
            Remember(p, end);
            if (colon) [[unlikely]] {
                declares = colon == p + 5 && At(p, "xmlns");
                prefixed_ = prefixed_ || !declares;
            }
        }
        std::size_t q = SkipSpace(end);
        if (s_[q] != '=') FailNamed(q, "атрибут без значения", p, end);
        q = SkipSpace(q + 1);
        const unsigned char quote = s_[q];
        if (quote != '"' && quote != '\'') FailNamed(q, "значение атрибута без кавычек", p, end);
        const std::size_t value = q + 1;
        for (++q;;) {
            q = SkipUntil(q, kValueStop);
            // q: a quote, "<", "&", a byte XML cannot carry, or the end
            const unsigned char c = s_[q];
            if (c == quote) {
                if (declares) Declare(p, end, value, q);
                return q + 1;
            }
            if (c == '&') q = Reference(q);
            else if (c == '<') Fail(q, "символ < в значении атрибута");
            else if (Is(c, kNotChar)) FailStop(q, p, "не закрыто значение атрибута");
            else ++q;  // the other quote
        }
    }

    // An attribute name given twice in one tag is refused; a mask of name
    // hashes spares the comparison for nearly every name. Names of one tag
    // differ mostly in their length or their last bytes.
    void Remember(std::size_t name, std::size_t end) {
        // end - 2: the blank before a name of one byte
        const std::uint32_t key = static_cast<std::uint32_t>(end - name) << 16 | s_[end - 1] << 8 | s_[end - 2];
        const std::uint64_t bit = std::uint64_t{1} << ((key * 0x9E3779B1u) >> 26);
        const std::string_view text = Text(name, end);
        if (seen_ & bit)
            for (const std::string_view earlier : attributes_)
                if (earlier == text) FailNamed(name, "атрибут указан дважды:", name, end);
        seen_ |= bit;
        attributes_.push_back(text);
    }

    // p at "<" and a name's first byte: the element and everything in it;
    // returns the position after the root's end.
    std::size_t Element(std::size_t p) {
        open_.clear();
        bindings_.clear();
        bindings_.push_back({"xml", std::string(kXmlNamespace), 0});
        innermost_ = 0;
        for (;;) {
            // p at "<"
            switch (s_[p + 1]) {
                case '/': {
                    const std::size_t end = Name(p + 2, "недопустимое имя в закрывающем теге");
                    const std::string_view name = Text(p + 2, end);
                    if (open_.empty() || open_.back() != name)
                        FailNamed(p, "закрывающий тег без открывающего:", p + 2, end);
                    const std::size_t q = SkipSpace(end);
                    if (s_[q] != '>') FailNamed(q, "не завершен закрывающий тег", p + 2, end);
                    open_.pop_back();
                    DropBindings();
                    p = q + 1;
                    if (open_.empty()) return p;
                    break;
                }
                case '!':
                    if (At(p, "<!--")) p = Comment(p);
                    else if (At(p, "<![CDATA[")) p = CData(p);
                    else Fail(p, "недопустимая разметка <!");
                    break;
                case '?':
                    p = ProcessingInstruction(p);
                    break;
                default:
                    p = StartTag(p);
                    if (open_.empty()) return p;
            }
            p = CharacterData(p);
        }
    }

    // p at "<" and the element's name; returns the position after the tag,
    // the element open unless the tag closes it.
    std::size_t StartTag(std::size_t p) {
        std::size_t colon = 0;
        const std::size_t end = Name(p + 1, "недопустимое имя элемента", colon);
        attributes_.clear();
        seen_ = 0;
        prefixed_ = false;
        for (std::size_t q = end;;) {
            const std::size_t before = q;
            q = SkipSpace(q);
            if (s_[q] == '>') {
                if (colon || prefixed_) CheckPrefixes(p + 1, colon, end);
                open_.push_back(Text(p + 1, end));
                return q + 1;
            }
            if (s_[q] == '/' && s_[q + 1] == '>') {
                if (colon || prefixed_) CheckPrefixes(p + 1, colon, end);
                DropBindings();
                return q + 2;
            }
            if (q == size_) FailNamed(p, "не завершен тег", p + 1, end);
            if (q == before)
                FailNamed(q, Is(s_[q], kNameStart) ? "нет пробела перед атрибутом в теге" : "недопустимый символ в теге",
                          p + 1, end);
            q = Attribute(q, true);
        }
    }

    // --- Namespaces ---

    static constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

    // A namespace name as XML gives it, so that two spellings of one compare equal.
    static std::string NamespaceName(std::string_view value) {
        std::string name;
        return CanonicalAttributeValue(value, name) ? name : std::string(value);
    }

    // The declaration of the attribute named from `name` to `end` ("xmlns:"
    // and a prefix), its value from `value` to `close`.
    [[gnu::noinline]] void Declare(std::size_t name, std::size_t end, std::size_t value, std::size_t close) {
        std::string ns = NamespaceName(Text(value, close));
        const std::string_view prefix = Text(name + 6, end);
        if (prefix == "xmlns" || (prefix == "xml") != (ns == kXmlNamespace) || ns == kXmlnsNamespace)
            FailNamed(name, kReserved, name, end);
        if (ns.empty()) FailNamed(name, "пустое имя пространства имен в объявлении", name, end);
        bindings_.push_back({prefix, std::move(ns), open_.size() + 1});
        innermost_ = open_.size() + 1;
    }
    static constexpr std::string_view kReserved = "зарезервированное пространство имен или префикс в объявлении";

    // The namespace `prefix` is bound to where the tag stands (its own
    // declarations included, "xml" from the start); none for "xmlns" and a
    // prefix not declared.
    const std::string *NamespaceOf(std::string_view prefix) const {
        for (auto b = bindings_.rbegin(); b != bindings_.rend(); ++b)
            if (b->prefix == prefix) return &b->ns;
        return nullptr;
    }

    const std::string &BoundNamespace(std::size_t name, std::size_t colon, std::size_t end) const {
        const std::string_view prefix = Text(name, colon);
        const std::string *ns = NamespaceOf(prefix);
        if (!ns)
            FailNamed(name, "необъявленный префикс пространства имен " + std::string(prefix) + " в имени", name, end);
        return *ns;
    }

    // The prefixes of a start tag: the element's (its name from `name` to
    // `end`, `colon` 0 for none) and those of its attributes, no two of
    // which may name one attribute of one namespace.
    [[gnu::noinline]] void CheckPrefixes(std::size_t name, std::size_t colon, std::size_t end) {
        if (colon) BoundNamespace(name, colon, end);
        const std::size_t first = qualified_.size();
        for (const std::string_view a : attributes_) {
            const std::size_t c = a.find(':');
            if (c == std::string_view::npos || a.starts_with("xmlns:")) continue;
            const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const unsigned char *>(a.data()) - s_);
            const std::string &ns = BoundNamespace(at, at + c, at + a.size());
            const std::string_view local = a.substr(c + 1);
            for (std::size_t k = first; k < qualified_.size(); ++k)
                if (qualified_[k].first == local && *qualified_[k].second == ns)
                    FailNamed(at, "атрибут указан дважды:", at, at + a.size());
            qualified_.emplace_back(local, &ns);
        }
        qualified_.resize(first);
    }

    // The declarations of an element that has ended; that of "xml", at depth 0, stays.
    void DropBindings() {
        if (innermost_ <= open_.size()) return;
        while (bindings_.back().depth > open_.size()) bindings_.pop_back();
        innermost_ = bindings_.back().depth;
    }

    // Character data up to the next "<"; the end of the input there leaves
    // an element open.
    std::size_t CharacterData(std::size_t p) const {
        for (;;) {
            p = SkipUntil(p, kTextStop);
            const unsigned char c = s_[p];
            if (c == '<') return p;
            if (c == '&') {
                p = Reference(p);
            } else if (c == ']') {
                if (At(p, "]]>")) Fail(p, "\"]]>\" в тексте");
                ++p;
            } else {
                if (p == size_) Fail(p, "не закрыт элемент " + std::string(open_.back().substr(0, 64)));
                FailStop(p, p, "");
            }
        }
    }

    const unsigned char *s_;  // the text, its zero byte at s_[size_]
    std::size_t size_;
    bool input_;
    std::string afterFirst_;
    std::vector<std::string_view> open_;        // the names of the open elements, the root first
    std::vector<std::string_view> attributes_;  // the names of the tag's attributes so far
    std::uint64_t seen_ = 0;                     // a bit per hash of those names
    bool prefixed_ = false;                      // one of them has a prefix other than "xmlns"
    // The prefixes declared on the open elements, innermost last, with the
    // depth of the element that declares each.
    struct Binding {
        std::string_view prefix;
        std::string ns;
        std::size_t depth;
    };
    std::vector<Binding> bindings_;
    std::size_t innermost_ = 0;  // the depth of the last of them
    // The prefixed attributes of a tag by local name and namespace, while they are checked.
    std::vector<std::pair<std::string_view, const std::string *>> qualified_;
};

}  // namespace

bool IsXmlNameStartByte(unsigned char c) { return Is(c, kNameStart); }
bool IsXmlNameByte(unsigned char c) { return Is(c, kName); }

void CheckWellFormedXml(const std::string &xml, int documents) {
    Checker(xml.c_str(), xml.size()).Run(documents, documents);
}
void CheckWellFormedXml(const platform::TextBuffer &xml, int documents) {
    Checker(xml.c_str(), xml.size()).Run(documents, documents);
}

std::string CheckWellFormedInput(std::string_view xml, int most) {
    // The check reads on to a zero byte behind the text, which a view need not have.
    const std::string text(xml);
    Checker checker(text.c_str(), text.size(), true);
    checker.Run(1, most);
    return checker.AfterFirst();
}

}  // namespace quarnxml
