// Building XML element lines the way every body writes them.
#pragma once

#include <string>
#include <string_view>

#include "core/xml_value.h"

namespace quarnxml {

// An element line of a fixed opening text, attributes in a fixed order, and
// a fixed closing text. Each attribute is name="value" (AppendXmlAttribute)
// followed by one blank;
// Optional leaves out an attribute whose value is empty.
class ElementLine {
public:
    explicit ElementLine(std::string_view opening) : text_(opening) {}

    ElementLine &Always(std::string_view name, std::string_view value) { return Attribute({}, name, value, " "); }
    // name="value" between `before` and `after`, in place of the one blank after it.
    ElementLine &Attribute(std::string_view before, std::string_view name, std::string_view value,
                           std::string_view after) {
        text_ += before;
        AppendXmlAttribute(text_, name, value);
        text_ += after;
        ++written_;
        return *this;
    }
    ElementLine &Optional(std::string_view name, std::string_view value) {
        if (!value.empty()) Always(name, value);
        return *this;
    }
    // Appends text as it stands.
    ElementLine &Raw(std::string_view text) {
        text_ += text;
        return *this;
    }
    int Written() const { return written_; }
    std::string Close(std::string_view closing) const { return text_ + std::string(closing); }

private:
    std::string text_;
    int written_ = 0;
};

// One element with one attribute written also when its value is empty:
// opening, name="value", closing.
inline std::string SingleAttribute(std::string_view opening, std::string_view name, std::string_view value,
                                   std::string_view closing) {
    std::string s(opening);
    AppendXmlAttribute(s, name, value);
    s += closing;
    return s;
}

}  // namespace quarnxml
