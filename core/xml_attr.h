// Reading the attributes of a tag's attribute text, as XML writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/text.h"

namespace quarnxml {

// One attribute of an attribute text: its name and its value, views of the
// text. The value is what stands inside its quotes, trimmed as TrimValue
// trims it (core/xml_value.h); references inside it stay as they are.
struct XmlAttribute {
    TextView name;
    TextView value;
};

// The attributes of an attribute text ("a=\"1\" b = '2'") in the order
// written: a name, blanks, "=", blanks and a value in double or single
// quotes, separated by blanks (bytes of code 32 or less, and 160). A value
// is never searched for names. A piece that is no attribute (a word without
// "=", an "=" without a quoted value, a quoted text without a name) is passed
// over; a value whose closing quote is missing runs to the end of the text.
//
//   for (const XmlAttribute &a : XmlAttributes(record.comm)) ...
class XmlAttributes {
public:
    class Iterator {
    public:
        const XmlAttribute &operator*() const { return current_; }
        const XmlAttribute *operator->() const { return &current_; }
        Iterator &operator++() {
            if (!owner_->Next(pos_, current_)) owner_ = nullptr;
            return *this;
        }
        bool operator==(const Iterator &other) const { return owner_ == other.owner_ && pos_ == other.pos_; }

    private:
        friend class XmlAttributes;
        const XmlAttributes *owner_ = nullptr;
        std::size_t pos_ = 0;
        XmlAttribute current_;
    };

    explicit XmlAttributes(std::string_view text) : text_(text) {}

    Iterator begin() const {
        Iterator it;
        it.owner_ = this;
        return ++it;
    }
    Iterator end() const {
        Iterator it;
        it.pos_ = text_.size();
        return it;
    }

    // The value of the first attribute named `name` (the whole name, without
    // "="); empty when there is none.
    TextView Value(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    // The attribute at or after `pos`, and `pos` moved past it; false when
    // none is left (`pos` is then the text's end).
    bool Next(std::size_t &pos, XmlAttribute &attribute) const;

    std::string_view text_;
};

// Reads many attributes of one attribute text: the text is split once, and
// each look-up compares names only. A name as to ReadXmlAttribute.
class XmlAttributeReader {
public:
    explicit XmlAttributeReader(std::string_view text);
    bool Find(std::string_view name, TextView &value);
    TextView Value(std::string_view name);

private:
    static constexpr int kKept = 48;  // attributes held; the rest are read from the text
    // An attribute held, left unset until the text is read into it: a
    // reader made for a few look-ups does not clear room for 48.
    struct Held {
        Held() = default;
        Held(std::string_view name, std::string_view value)
            : name(name.data()), value(value.data()), nameSize(name.size()), valueSize(value.size()) {}
        std::string_view Name() const { return {name, nameSize}; }
        std::string_view Value() const { return {value, valueSize}; }
        const char *name;
        const char *value;
        std::size_t nameSize;
        std::size_t valueSize;
    };
    std::string_view text_;
    std::array<Held, kKept> kept_;
    std::array<std::uint8_t, kKept> first_;  // of each, the first held of its name
    int count_ = 0;
    int next_ = 0;              // where the next look-up begins: names asked in order cost one compare
    std::size_t rest_ = 0;      // where the attributes not held begin; the text's end when there are none
};

// The value of attribute `name` in the attribute text `text`, as a view of
// the text; the name is given with its "=" ("Код="), perhaps with the
// opening quote after it. The attribute is found by its whole name, the
// first of that name counting. Empty when absent. A value kept as the view
// is known by where it stands: a refusal of it names its attribute and
// element (a copy of it is only a text).
TextView ReadXmlAttribute(std::string_view text, std::string_view name);
inline TextView ReadXmlAttributeView(std::string_view text, std::string_view name) {
    return ReadXmlAttribute(text, name);
}
// As ReadXmlAttribute, "0" in place of an empty value.
TextView ReadXmlAttributeOrZero(std::string_view text, std::string_view name);
// Whether the text holds attribute `name` (given as to ReadXmlAttribute),
// and its value.
bool FindXmlAttribute(std::string_view text, std::string_view name, TextView &value);
bool HasXmlAttribute(std::string_view text, std::string_view name);
// Whether the name of an attribute of the text holds `part` ("Номер").
bool HasXmlAttributeNameHolding(std::string_view text, std::string_view part);

// The attribute at or after `pos` of an attribute text, as XmlAttributes
// reads it, but its value `raw` as it stands inside its quotes, untrimmed;
// `pos` moved past it. False when none is left.
bool NextXmlAttribute(std::string_view text, std::size_t &pos, std::string_view &name, std::string_view &raw);

// An attribute text with every value as XML gives it, in its canonical spelling
// (core/xml_value.h), into `out`; false, `out` untouched, when every value
// is spelled so already. A value that changes is written in double quotes.
// The text holds no line break: the tokenizer's lines end at them.
bool CanonicalAttributeText(std::string_view text, std::string &out);

// Splits an attribute text into AttrPairs, in the order written: name (with
// its "=") and value, up to 100 pairs.
void SplitAttributePairs(Context &ctx, std::string_view text);
// The value of the last pair named exactly `name` ("ОтчДата="); empty when none.
std::string AttributePairValue(const Context &ctx, std::string_view name);

}  // namespace quarnxml
