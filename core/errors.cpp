#include "core/errors.h"

namespace quarnxml {

void Raise(FailureClass kind, const std::string &message) {
    if (kind == FailureClass::Refusal) throw EExternalException(message);
    throw EMalformedReport(message);
}

}  // namespace quarnxml
