#include "core/conv2.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/dispatch.h"
#include "core/errors.h"
#include "core/region_table.h"
#include "core/text.h"
#include "core/well_formed.h"
#include "core/xml_attr.h"
#include "platform/codepage.h"

namespace quarnxml {
namespace {

// What a refusal of an XML report adds, in brackets, where the report is a
// UTF-8 text: the cause, which its bytes read as windows-1251 do not show.
constexpr std::string_view kUtf8Report = "документ в кодировке UTF-8, а читается только windows-1251";

// A zero byte ends a C string: the report would arrive cut short through
// Conv2, so a report holding one is refused rather than converted in part.
void RefuseZeroBytes(std::string_view input) {
    if (input.find('\0') == std::string_view::npos) return;
    if (StartsWith(input, "<?xml ")) throw EExternalException("в XML-file недопустимый символ с кодом 0");
    if (StartsWith(input, "BEGIN_REPORT")) throw EExternalException("в Quarn-file недопустимый символ с кодом 0");
}

// An XML report holding a byte XML cannot carry is no XML: refused before it
// is read, with the byte's line (counted as the input is split into lines),
// and with its cause where the report is a UTF-8 text.
void RefuseXmlBytesXmlCannotCarry(std::string_view input) {
    if (!StartsWith(input, "<?xml ")) return;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const auto c = static_cast<unsigned char>(input[i]);
        if (!XmlCannotCarry(c)) continue;
        long long line = 1;
        for (std::size_t k = 0; k < i; ++k)
            if (input[k] == '\n' || (input[k] == '\r' && input[k + 1] != '\n')) ++line;
        std::string message = "в XML-file недопустимый символ с кодом " + IntToStr(c) + " в строке " + IntToStr(line);
        if (platform::IsUtf8BeyondAscii(input)) message.append(" (").append(kUtf8Report).append(")");
        throw EExternalException(message);
    }
}

// The names windows-1251 goes by in an XML declaration, in any letter case.
constexpr std::string_view kOwnEncodings[] = {"windows-1251", "cp1251", "cswindows1251"};

// An XML report whose declaration names another encoding is refused saying
// so: its bytes would be read as other characters than it means.
void RefuseOtherEncoding(std::string_view input) {
    if (!StartsWith(input, "<?xml ")) return;
    const std::size_t end = input.find("?>");
    if (end == std::string_view::npos) return;
    TextView encoding;
    if (!FindXmlAttribute(input.substr(5, end - 5), "encoding=", encoding)) return;
    const std::string name = UpperText(encoding);
    for (const std::string_view own : kOwnEncodings)
        if (name == UpperText(own)) return;
    constexpr std::size_t kShown = 40;
    throw EExternalException("в XML-file кодировка " + std::string(encoding.substr(0, kShown)) +
                             ", а читается только windows-1251");
}

// An XML report is read only when it is XML: one document, or two where
// its form carries one behind its own, which the dispatch decides.
void RefuseMalformedXml(Context &ctx, std::string_view input) {
    ctx.SecondXmlDocument.clear();
    if (!StartsWith(input, "<?xml ")) return;
    try {
        ctx.SecondXmlDocument = CheckWellFormedInput(input, 2);
    } catch (const EMalformedReport &e) {
        if (!platform::IsUtf8BeyondAscii(input)) throw;
        throw EMalformedReport(std::string(e.what()) + " (" + std::string(kUtf8Report) + ")");
    }
}

// The conversion with a copy of its result, or out of memory for it.
Conversion Copied(BufferedConversion &&c) {
    try {
        return Conversion{c.result.str(), std::move(c.code), std::move(c.message)};
    } catch (...) {
        return Conversion{"", "-2222", "Out of memory"};
    }
}

}  // namespace

void ClearHeaderFields(Context &ctx) {
    ctx.FormCode.clear();
    ctx.ReportDate.clear();
    ctx.SignDate.clear();
    ctx.FormTime.clear();
    ctx.Ogrn.clear();
    ctx.OrgKind.clear();
    ctx.TuCode.clear();
    ctx.RegNum.clear();
    ctx.FilialNum.clear();
    ctx.Bik.clear();
    ctx.ShortName.clear();
    ctx.Address.clear();
    ctx.Header = {};
}

std::string StripXmlComments(std::string_view text) {
    static constexpr std::string_view kOpen = "<!--";
    static constexpr std::string_view kClose = "-->";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find(kOpen, pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) break;  // an unclosed comment stays
        out.append(text.substr(pos, open - pos));
        pos = close + kClose.size();
    }
    out.append(text.substr(pos));
    return out;
}

void SplitInputLines(std::string_view input, LineList &lines) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (c != '\r' && c != '\n') continue;
        lines.AddView(input.substr(start, i - start));
        if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.AddView(input.substr(start));
}

BufferedConversion ConvertBuffered(Context &ctx, std::string_view params, std::string_view input,
                                   const ReportRunner &run) {
    BufferedConversion out;
    try {
        ctx.ConvParams = std::string(params);
        FillRegionTable(ctx);
        RefuseZeroBytes(input);
        RefuseOtherEncoding(input);
        RefuseXmlBytesXmlCannotCarry(input);
        RefuseMalformedXml(ctx, input);
        // The lines are views of the caller's input, which outlives the
        // conversion, or of the input without its comments when it has any.
        std::string_view text = input;
        ctx.InputLines.Clear();
        if (const std::size_t open = text.find("<!--");
            open != std::string_view::npos && text.find("-->", open + 4) != std::string_view::npos)
            text = ctx.InputLines.Hold(StripXmlComments(text));
        SplitInputLines(text, ctx.InputLines);
        ClearHeaderFields(ctx);
        ctx.ResultText.clear();
        ctx.SodFields[15].clear();
        run(ctx, text);
        out.result = std::move(ctx.ResultText);
        // Handed over, the block keeps no room it does not use.
        out.result.shrink_to_fit();
        out.code = "0";
        return out;
    } catch (const EInternalException &e) {
        out.code = "-2";
        out.message = e.what();
    } catch (const EExternalException &e) {
        out.code = "-1";
        out.message = e.what();
    } catch (const std::bad_alloc &) {
        out.code = "-2222";
        out.message = "Out of memory";
    } catch (const std::exception &e) {
        out.code = "-2222";
        out.message = e.what();
    } catch (...) {
        out.code = "-2222";
        out.message = "Unknown failure";
    }
    out.result = {};
    return out;
}

Conversion ConvertInContext(Context &ctx, std::string_view params, std::string_view input) {
    return ConvertInContext(ctx, params, input, DispatchReport);
}

Conversion ConvertInContext(Context &ctx, std::string_view params, std::string_view input, const ReportRunner &run) {
    return Copied(ConvertBuffered(ctx, params, input, run));
}

BufferedConversion ConvertBuffered(std::string_view params, std::string_view input) {
    try {
        Context ctx;
        ctx.Today = platform::SystemToday();
        return ConvertBuffered(ctx, params, input, DispatchReport);
    } catch (...) {
        // Only the context itself can fail here, for want of memory.
        return BufferedConversion{{}, "-2222", "Out of memory"};
    }
}

Conversion Convert(std::string_view params, std::string_view input) { return Copied(ConvertBuffered(params, input)); }

bool HandOut(BufferedConversion &c, char **result, char **code, char **message, Allocator allocate) {
    // Copies of the code and the message, and of a result without a block.
    char **const slots[] = {code, message, c.result.HasBlock() ? nullptr : result};
    const std::string_view texts[] = {c.code, c.message, c.result.view()};
    char *copies[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!slots[i]) continue;
        copies[i] = static_cast<char *>(allocate(texts[i].size() + 1));
        if (!copies[i]) {
            for (char *p : copies) std::free(p);
            return false;
        }
        if (!texts[i].empty()) std::memcpy(copies[i], texts[i].data(), texts[i].size());
        copies[i][texts[i].size()] = '\0';
    }
    for (int i = 0; i < 3; ++i)
        if (slots[i]) *slots[i] = copies[i];
    if (result && c.result.HasBlock()) *result = c.result.Release();
    return true;
}

void HandOutResult(BufferedConversion &c, char **result, char **code, char **message, Allocator allocate) {
    if (HandOut(c, result, code, message, allocate)) return;
    // Small copies may still fit; without them the caller gets NULL.
    BufferedConversion failed{{}, "-2222", "Out of memory"};
    if (HandOut(failed, result, code, message, allocate)) return;
    for (char **slot : {result, code, message})
        if (slot) *slot = nullptr;
}

}  // namespace quarnxml

extern "C" QUARNXML_API void QUARNXML_CALL Conv2(const char *params, const char *input, char **result,
                                                 char **code, char **message) {
    quarnxml::BufferedConversion c = quarnxml::ConvertBuffered(params ? params : "", input ? input : "");
    quarnxml::HandOutResult(c, result, code, message, std::malloc);
}

extern "C" QUARNXML_API void QUARNXML_CALL Conv2Free(char *text) { std::free(text); }
