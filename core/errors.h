// The failures a conversion raises. Conv2 turns each into a result code:
// EInternalException "-2", EExternalException "-1", anything else "-2222".
#pragma once

#include <stdexcept>
#include <string>

#include "platform/errors.h"

namespace quarnxml {

// A Quarn report whose form code is in no row of the form code table.
class EInternalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refused input or a failed check: an unknown kind of input, a metadata
// version or report date the converter does not accept, a bad integer.
class EExternalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A report the shared routines cannot read: a bad date text, malformed XML
// structure, a missing report date or software-information element. It is
// not a refusal and reports as "-2222".
class EMalformedReport : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fixed table filled past its capacity.
class ECapacityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which class a shared routine raises its failures as, for the few callers
// that need a routine's failure reported as a refusal.
enum class FailureClass {
    Refusal,  // EExternalException, "-1"
    Utility,  // EMalformedReport, "-2222"
};

[[noreturn]] void Raise(FailureClass kind, const std::string &message);

}  // namespace quarnxml
