// Fuzz target for Conv2: any bytes in, a result code out, never a crash, a
// hang or a result that contradicts its code.
//
// Input: the report, as Conv2 takes it (up to its first zero byte). An input
// whose first byte is zero carries a parameter text instead: the bytes after
// it up to the next zero byte are the parameter text, the rest the report.
//
// Besides what the sanitizers catch, the target aborts when
// - the code is not one of "0", "-1", "-2", "-2222";
// - code "0" comes with a message, or another code with a result;
// - (built with libxml2) an XML result of code "0" is not well-formed
//   windows-1251 XML: each document, where a result holds a second behind
//   the first (form 800I), on its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quarnxml/conv2.h"

#ifdef QUARNXML_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

namespace {

[[noreturn]] void Fail(const char *what, std::string_view detail = {}) {
    std::fprintf(stderr, "conv2_fuzz: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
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
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::string params;
    if (!bytes.empty() && bytes.front() == '\0') {
        bytes.remove_prefix(1);
        const std::size_t end = bytes.find('\0');
        params = std::string(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    const std::string report(bytes.substr(0, bytes.find('\0')));

    char *result = nullptr, *code = nullptr, *message = nullptr;
    Conv2(params.c_str(), report.c_str(), &result, &code, &message);
    if (!result || !code || !message) Fail("an output left unset");
    const std::string r(result), c(code), m(message);
    Conv2Free(result);
    Conv2Free(code);
    Conv2Free(message);

    if (c != "0" && c != "-1" && c != "-2" && c != "-2222") Fail("unknown result code", c);
    if (c == "0" && !m.empty()) Fail("code 0 with a message:", m);
    if (c != "0" && !r.empty()) Fail("a result with code", c);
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
