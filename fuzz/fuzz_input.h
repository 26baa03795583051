// A fuzz input as the target reads it: the report, as Conv2 takes it (up to
// its first zero byte), or, where the input's first byte is zero, the bytes
// after it up to the next zero byte as the parameter text and the rest as
// the report.
#pragma once

#include <string>
#include <string_view>

struct FuzzInput {
    std::string params;
    std::string report;
};

inline FuzzInput ReadFuzzInput(std::string_view bytes) {
    FuzzInput in;
    if (!bytes.empty() && bytes.front() == '\0') {
        bytes.remove_prefix(1);
        const std::size_t end = bytes.find('\0');
        in.params = std::string(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    in.report = std::string(bytes.substr(0, bytes.find('\0')));
    return in;
}
