// The failures a conversion raises. Conv2 turns each into a result code:
// EInternalException "-2", EExternalException "-1", anything else "-2222".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A value of the report that does not read as it must. The message names it
// between two texts; the value and where it was read (within a report line,
// when it was read as a view of one) stay with it, so that the text driver
// names the value as the report holds it, and its line.
class ValueFault {
public:
    ValueFault(std::string_view before, std::string_view value, std::string_view after);
    virtual ~ValueFault() = default;
    const std::string &Value() const { return value_; }
    // The address the value was read at. Never read through.
    std::uintptr_t Source() const { return source_; }
    // The message with `value` in the value's place.
    std::string Message(std::string_view value) const;
    // Throws the failure's own class, with `message`.
    [[noreturn]] virtual void Raise(const std::string &message) const = 0;

private:
    std::string before_, value_, after_;
    std::uintptr_t source_;
};

// A ValueFault reported as `Failure` reports ("-1" as an EExternalException,
// "-2222" as any other).
template <class Failure>
class EValueFault : public Failure, public ValueFault {
public:
    EValueFault(std::string_view before, std::string_view value, std::string_view after)
        : Failure(std::string(before) + std::string(value) + std::string(after)), ValueFault(before, value, after) {}
    [[noreturn]] void Raise(const std::string &message) const override { throw Failure(message); }
};

// Which class a shared routine raises its failures as, for the few callers
// that need a routine's failure reported as a refusal.
enum class FailureClass {
    Refusal,  // EExternalException, "-1"
    Utility,  // EMalformedReport, "-2222"
};

[[noreturn]] void Raise(FailureClass kind, const std::string &message);

}  // namespace quarnxml
