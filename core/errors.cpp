/*
 * Keeps a faulty value apart from the words around it, and throws failures by class.
 */
#include "core/errors.h"

namespace quarnxml {

// The three texts are copied, so the fault may outlive the views passed in.
ValueFault::ValueFault(std::string_view before, std::string_view value, std::string_view after)
    : before_(before), value_(value), after_(after), source_(reinterpret_cast<std::uintptr_t>(value.data())) {}

std::string ValueFault::Message(std::string_view value) const {
    std::string m = before_;
    m.append(value).append(after_);
    return m;
}

void Raise(FailureClass kind, const std::string &message) {
    if (kind == FailureClass::Refusal) throw EExternalException(message);
    throw EMalformedReport(message);
}

}  // namespace quarnxml
