// Fuzz target for Conv2: any bytes in, a result code out, never a crash, a
// hang or a result that contradicts its code.
//
// Input: the report, and perhaps a parameter text before it (fuzz_input.h).
//
// Besides what the sanitizers catch, the target aborts when
// - the code is not one of "0", "-1", "-2", "-2222";
// - code "0" comes with a message, or another code with a result;
// - a text result of code "0" does not end with its "END_REPORT 0" line, or
//   holds a control byte other than tab, CR and LF (the library's own text
//   direction refuses such a byte, and XML cannot have carried it);
// - (built with libxml2) an XML result of code "0" is not well-formed
//   windows-1251 XML: each document, where a result holds a second behind
//   the first (form 800I), on its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "quarnxml/conv2.h"

#ifdef QUARNXML_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

namespace {

[[noreturn]] void Fail(const char *what, std::string_view detail = {}) {
    std::fprintf(stderr, "conv2_fuzz: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// A Quarn text result: complete, and free of bytes no report can hold.
void CheckTextReport(std::string_view text) {
    for (const char ch : text)
        if (const auto b = static_cast<unsigned char>(ch); b < 0x20 && b != '\t' && b != '\r' && b != '\n')
            Fail("code 0 with a text result holding the control byte", std::to_string(b));
    std::string_view body = text;
    if (body.ends_with("\r\n")) body.remove_suffix(2);
    // (no line break: npos + 1 is 0, the whole text)
    const std::string_view last = body.substr(body.find_last_of('\n') + 1);
    if (last != "END_REPORT 0") Fail("code 0 with a text result whose last line is not END_REPORT 0:", last.substr(0, 80));
}

#ifdef QUARNXML_HAVE_LIBXML2
void Silent(void *, const char *, ...) {}

void CheckWellFormed(const std::string &xml) {
    xmlSetGenericErrorFunc(nullptr, Silent);
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "result.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) Fail("code 0 with XML that is not well-formed:", xmlGetLastError() ? xmlGetLastError()->message : "");
    const bool cp1251 = doc->encoding && std::string_view(reinterpret_cast<const char *>(doc->encoding)) == "windows-1251";
    xmlFreeDoc(doc);
    if (!cp1251) Fail("code 0 with XML not declared windows-1251");
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInput in = ReadFuzzInput({reinterpret_cast<const char *>(data), size});
    char *result = nullptr, *code = nullptr, *message = nullptr;
    Conv2(in.params.c_str(), in.report.c_str(), &result, &code, &message);
    if (!result || !code || !message) Fail("an output left unset");
    const std::string r(result), c(code), m(message);
    Conv2Free(result);
    Conv2Free(code);
    Conv2Free(message);

    if (c != "0" && c != "-1" && c != "-2" && c != "-2222") Fail("unknown result code", c);
    if (c == "0" && !m.empty()) Fail("code 0 with a message:", m);
    if (c != "0" && !r.empty()) Fail("a result with code", c);
    if (c == "0" && !r.empty() && !r.starts_with("<?xml")) CheckTextReport(r);
#ifdef QUARNXML_HAVE_LIBXML2
    if (c == "0" && r.starts_with("<?xml")) {
        // A document ends where the next declaration begins.
        std::size_t from = 0;
        for (std::size_t next; (next = r.find("\r\n<?xml ", from)) != std::string::npos; from = next + 2)
            CheckWellFormed(r.substr(from, next + 2 - from));
        CheckWellFormed(r.substr(from));
    }
#endif
    return 0;
}
