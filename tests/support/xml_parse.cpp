/*
 * Parses XML with libxml2 when the build has it, and otherwise falls back on the library's own
 * check. XmlDocuments splits a text into documents, ParseXml reads one of them, and NotWellFormed
 * reduces the outcome to one UTF-8 line on either path.
 */
#include "support/xml_parse.h"

#include <exception>

#include "core/well_formed.h"
#include "platform/codepage.h"
#include "support/roundtrip.h"

#ifdef QUARNXML_HAVE_LIBXML2
#include <libxml/parser.h>
#include <libxml/tree.h>
#endif

namespace quarnxml::test {

#ifdef QUARNXML_HAVE_LIBXML2

bool HaveXmlParser() { return true; }

namespace {

void Collect(void *errors, const xmlError *e) {
    auto &out = *static_cast<std::vector<std::string> *>(errors);
    std::string m = e->message ? e->message : "?";
    // libxml2 ends its messages with a newline, which would break the one-line form.
    if (!m.empty() && m.back() == '\n') m.pop_back();
    out.push_back("line " + std::to_string(e->line) + ": " + m);
}

}  // namespace

ParsedXml ParseXml(const std::string &xml) {
    ParsedXml p;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    // The `auto` parameter fits the handler type whether or not libxml2 declares the error const.
    xmlSetStructuredErrorFunc(&p.errors, [](void *data, auto *e) { Collect(data, e); });
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, xml.data(), static_cast<int>(xml.size()), "corpus.xml", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The handler outlives this call and points at the local p, so it has to be cleared before p
    // goes.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doc) {
        if (doc->encoding) p.encoding = reinterpret_cast<const char *>(doc->encoding);
        if (const xmlNode *root = xmlDocGetRootElement(doc)) {
            // libxml2 keeps names in UTF-8 whatever the document's encoding, hence the conversion.
            p.root = platform::Utf8ToCp1251(reinterpret_cast<const char *>(root->name));
            if (root->ns && root->ns->href)
                p.ns = platform::Utf8ToCp1251(reinterpret_cast<const char *>(root->ns->href));
        }
        xmlFreeDoc(doc);
    } else if (p.errors.empty()) {
        // A missing tree thus leaves at least one error. The reverse does not hold: a namespace
        // error can come with a tree.
        p.errors.push_back("not parsed");
    }
    xmlFreeParserCtxt(ctxt);
    return p;
}

#else

bool HaveXmlParser() { return false; }

// The empty result looks like a parse without errors, so callers ask HaveXmlParser first.
ParsedXml ParseXml(const std::string &) { return {}; }

#endif

std::vector<ParsedXml> ParseXmlDocuments(const std::string &xml) {
    std::vector<ParsedXml> parsed;
    for (std::string_view doc : XmlDocuments(xml)) parsed.push_back(ParseXml(std::string(doc)));
    return parsed;
}

std::string NotWellFormed(const std::string &xml) {
    if (!HaveXmlParser()) {
        try {
            CheckWellFormedXml(xml, static_cast<int>(XmlDocuments(xml).size()));
        } catch (const std::exception &e) {
            // The check's message is windows-1251, unlike the parser's errors.
            return platform::Cp1251ToUtf8(e.what());
        }
        return {};
    }
    for (const ParsedXml &p : ParseXmlDocuments(xml))
        if (!p.errors.empty()) return p.errors.front();
    return {};
}

}  // namespace quarnxml::test
