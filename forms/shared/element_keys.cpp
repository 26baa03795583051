/*
 * Reads a key attribute that an element must carry, throwing an error when it is missing.
 */
#include "forms/shared/element_keys.h"

#include "core/errors.h"
#include "core/xml_attr.h"

namespace quarnxml {

std::string RequiredKey(const ElementAt &e, std::string_view element, std::string_view attribute) {
    std::string name(attribute);
    name += '=';
    TextView value;
    // Presence is tested before reading, so a missing key stops the conversion here instead of
    // reaching the caller as some value.
    if (!FindXmlAttribute(e.comm, name, value))
        throw EExternalException("в XML-file элемент " + std::string(element) + " без атрибута " +
                                 std::string(attribute));
    return ReadXmlAttribute(e.comm, name);
}

}  // namespace quarnxml
