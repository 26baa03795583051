// Whether a report settles: converted there and back, and round again, the
// data stops changing after the first trip. Input A goes A -> B -> A' -> B'
// -> A'' -> B''; once A' converts back, every later step must give "0" and
// B'' must be B' byte for byte, but for a fresh identifier: a УникИдОЭС
// value that the step's input does not hold is the call's own. A text result
// is read back from code page 866; of an XML result holding a second
// document the first goes on.
#pragma once

#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "quarnxml/convert.hpp"

namespace quarnxml::fuzz {

struct Settling {
    bool wentRound = false;  // A and B converted with "0" and a result
    bool settled = true;     // (when it went round) every later step gave "0" and B'' = B'
    int step = 0;            // the first step that did not (3 = B', 4 = A'', 5 = B'')
    std::string what;        // its code and message, or where B'' first differs from B'
};

// The report a result is read back as: a text result as windows-1251, an XML
// result up to a second document behind the first.
inline std::string AsNextInput(std::string_view result) {
    if (!result.starts_with("<?xml")) return platform::Utf8ToCp1251(platform::Cp866ToUtf8(result));
    const std::size_t second = result.find("<?xml ", 1);
    return std::string(result.substr(0, second));
}

// The result with each УникИдОЭС value its input does not hold blanked.
inline std::string WithoutFreshIdentifiers(std::string result, std::string_view input) {
    static constexpr std::string_view kName = "УникИдОЭС=\"";
    for (std::size_t at = result.find(kName); at != std::string::npos; at = result.find(kName, at + 1)) {
        const std::size_t from = at + kName.size(), to = result.find('"', from);
        if (to == std::string::npos) break;
        if (input.find(std::string_view(result).substr(from, to - from)) == std::string_view::npos)
            result.erase(from, to - from);
    }
    return result;
}

// `convert` takes a report and gives its Conversion.
template <class Convert>
Settling Settle(std::string_view report, Convert &&convert) {
    Settling s;
    std::string input(report);
    std::string results[6];
    for (int step = 1; step <= 5; ++step) {
        const Conversion c = convert(std::string_view(input));
        if (c.code != "0" || c.result.empty()) {
            if (step <= 2) return s;
            s.settled = false;
            s.step = step;
            s.what = c.code + " " + c.message;
            return s;
        }
        if (step == 2) s.wentRound = true;
        results[step] = WithoutFreshIdentifiers(c.result, input);
        input = AsNextInput(c.result);
    }
    if (results[3] != results[5]) {
        // Shown as windows-1251, a text result read from code page 866.
        const bool text = !results[3].starts_with("<?xml");
        auto shown = [text](const std::string &r) {
            return text ? platform::Utf8ToCp1251(platform::Cp866ToUtf8(r)) : r;
        };
        const std::string a = shown(results[3]), b = shown(results[5]);
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        const std::size_t from = at < 60 ? 0 : at - 60;
        s.settled = false;
        s.step = 5;
        s.what = "differs at byte " + std::to_string(at) + ": ..." + a.substr(from, 160) + "\n  / ..." +
                 b.substr(from, 160);
    }
    return s;
}

}  // namespace quarnxml::fuzz
