// Writing the Quarn text report at the end of an XML-to-text conversion.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/form.h"

namespace quarnxml {

// Writes the whole Quarn report into ResultText: the header line, REKW, the
// converter's sections from the scratch file "FORMS" (which it deletes), the
// contents section, OED, the protocol, the explanatory text and
// "END_REPORT 0"; entity references decoded, code page 866, non-blank lines
// each followed by CR LF. Reads the node table (the root element's
// attributes; Составитель, ИнфПК, ПротоколКонтроля and Пояснение by their
// names under the root, wherever they stand) and the form identity; leaves
// WorkList4 and WorkList5 empty, the header fields and SodFields filled.
// The form's `rules` settle the periodicity letter and "BNK_TYPE". Fails
// as ReportDateOfRoot does, with "Not found InfPK ", a report date that is
// no date, or a missing "FORMS".
void AssembleTextReport(Context &ctx, const AssemblyRules &rules = {});

// The report's root element: the document's root when it is the form's
// (CurrentRootElement), a false one otherwise.
ElementAt ReportRoot(const Context &ctx);

// The report's Составитель: the first under the root, wherever it stands;
// a false one without.
ElementAt PreparerOf(const Context &ctx);

// The root element's ОтчДата as a view of its record. A root without it
// fails ("-2222") with "Not found REP_DATE in XML-file", the element and
// the attribute; an empty one as a date that does not convert.
TextView ReportDateOfRoot(const Context &ctx);

// The explanation the Пояснение elements under the root element path
// `root` hold: the text of each, in their order (a child element's text is
// the child's); none without such an element.
std::optional<std::string> ExplanationOf(const NodeTable &nodes, std::string_view root);
// Its two halves: every line of the report in WorkList4, the header fields
// and SodFields filled, the last reading of the node table;
// then the lines decoded, in code page 866, the non-blank ones joined into
// ResultText, each block of lines let go once it is written.
void AssembleTextLines(Context &ctx, const AssemblyRules &rules = {});
void WriteTextReport(Context &ctx);

// Cuts a text into value lines of about 90 characters for WorkList4: CR, LF
// and double quotes dropped, tabs as blanks, a line ending at the first
// run of blanks that begins past 90 characters, the run dropped whole.
void AddQuotedTextLines(Context &ctx, std::string_view text);
// One message of ПротоколКонтроля as lines of the protocol section: cut as
// AddQuotedTextLines cuts, but the blank of a cut begins the next line, so
// that text to XML, which joins a message's lines as they stand and starts a
// message only on a line whose first word holds ":", reads the message back
// whole, as written.
void AddProtocolMessage(Context &ctx, std::string_view text);
// How a text is cut into value lines: a piece ends at the first blank that
// makes it longer than `limit` characters (the blank is its last), the count
// starting again after it; each piece is trimmed.
struct ChunkOptions {
    std::size_t limit = 100;
    bool tabsAsBlanks = true;      // false: tabs stay in the pieces
    bool blankRestIsALine = true;  // a rest of blanks gives a line of an empty piece
    std::span<const std::string_view> before;      // values ahead of the piece on each line
    std::span<const std::string_view> after;       // values behind it
    std::span<const std::string_view> afterFirst;  // behind the first piece instead of `after`, when given
};
// Adds the text's pieces to `to`, one value line each; an empty text adds none.
void AddChunks(LineList &to, std::string_view text, const ChunkOptions &options);
// Lines `"key","piece"` for WorkList5: AddChunks with the key before the piece.
void AddKeyedTextChunks(Context &ctx, std::string_view text, std::string_view key);
// As AddKeyedTextChunks, lines of the piece alone.
void AddTextChunks(Context &ctx, std::string_view text);

// One line of the report as it is written out, still in windows-1251:
// entity references decoded (each once; a quote as "~^") and every "~" of
// the text doubled. In a value line (one that starts with a double quote)
// every character that code page 866 writes as a double quote (« » „ “ ”)
// is written as "~^" too, so that no value ends early.
std::string DecodeReportLine(std::string_view line);
// The same for many lines: appends a line as DecodeReportLine writes it to
// `out`, or in code page 866 as the report is written out.
class ReportLineDecoder {
public:
    ReportLineDecoder();
    void Append(platform::TextBuffer &out, std::string_view line) const;
    void AppendInOem(platform::TextBuffer &out, std::string_view line) const;

private:
    unsigned char oem_[256];
    bool quoteLike_[256];
};

}  // namespace quarnxml
