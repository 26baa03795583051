// Failures of the platform's own services. The entry reports each as "-2222"
// with its message.
#pragma once

#include <stdexcept>
#include <string>

namespace quarnxml::platform {

// A text that is no number or no date.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list read or written at an index it does not have.
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, read or written.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quarnxml::platform
