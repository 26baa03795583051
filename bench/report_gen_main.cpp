// Writes one generated benchmark report to a file, for tools outside the
// library (xmllint) to read the same bytes:
//   quarnxml_report_gen KIND SIZE OUTPUT
// KIND: 024-text, 708-text, 250-text, up4-text, up5b-text, 708-xml, 250-xml, 800i-xml, or 024-text.xml /
// 708-text.xml / 250-text.xml / up4-text.xml / up5b-text.xml for the XML that the text report converts to.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/report_gen.h"
#include "quarnxml/convert.hpp"

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quarnxml_report_gen 024-text|708-text|250-text|up4-text|up5b-text|708-xml|250-xml|"
                             "800i-xml|024-text.xml|708-text.xml|250-text.xml|up4-text.xml|up5b-text.xml SIZE OUTPUT\n");
        return 64;
    }
    const std::string kind = argv[1];
    const int size = std::stoi(argv[2]);
    std::string report;
    if (kind.starts_with("024-text")) report = quarnxml::bench::Report024Text(size);
    else if (kind.starts_with("708-text")) report = quarnxml::bench::Report708Text(size);
    else if (kind.starts_with("250-text")) report = quarnxml::bench::Report250Text(size);
    else if (kind.starts_with("up4-text")) report = quarnxml::bench::ReportUP4Text(size);
    else if (kind.starts_with("up5b-text")) report = quarnxml::bench::ReportUP5BText(size);
    else if (kind == "708-xml") report = quarnxml::bench::Report708Xml(size);
    else if (kind == "250-xml") report = quarnxml::bench::Report250Xml(size);
    else if (kind == "800i-xml") report = quarnxml::bench::Report800IXml(size);
    else return 64;
    if (kind.ends_with(".xml")) {
        const quarnxml::Conversion c = quarnxml::Convert({}, report);
        if (c.code != "0") {
            std::fprintf(stderr, "quarnxml_report_gen: the text report does not convert: %s\n", c.code.c_str());
            return 1;
        }
        report = c.result;
    }
    std::ofstream(argv[3], std::ios::binary) << report;
    return 0;
}
