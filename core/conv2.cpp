#include "core/conv2.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/dispatch.h"
#include "core/errors.h"

namespace quarnxml {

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

Settings ReadSettings() {
    Settings s;
    if (const char *v = std::getenv("QUARNXML_TUMR_REGN")) s.TumrBankRegNum = v;
    return s;
}

Conversion ConvertInContext(Context &ctx, std::string_view params, std::string_view input) {
    return ConvertInContext(ctx, params, input, DispatchReport);
}

Conversion ConvertInContext(Context &ctx, std::string_view params, std::string_view input, const ReportRunner &run) {
    Conversion out;
    try {
        ctx.ConvParams = std::string(params.substr(0, params.find('\0')));
        FillRegionTable(ctx);
        // The lines are views of the caller's input, which outlives the
        // conversion, or of the input without its comments when it has any.
        std::string_view text = input.substr(0, input.find('\0'));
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
    out.result.clear();
    return out;
}

Conversion Convert(std::string_view params, std::string_view input) {
    try {
        Context ctx;
        ctx.Today = platform::SystemToday();
        ctx.Config = ReadSettings();
        return ConvertInContext(ctx, params, input);
    } catch (...) {
        // Only the context itself can fail here, for want of memory.
        return Conversion{"", "-2222", "Out of memory"};
    }
}

}  // namespace quarnxml

namespace {

char *CopyText(const std::string &text) {
    char *p = static_cast<char *>(std::malloc(text.size() + 1));
    if (p) std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

void SetOutput(char **slot, const std::string &text) {
    if (slot) *slot = CopyText(text);
}

}  // namespace

extern "C" QUARNXML_API void QUARNXML_CALL Conv2(const char *params, const char *input, char **result,
                                                 char **code, char **message) {
    quarnxml::Conversion c;
    try {
        c = quarnxml::Convert(params ? params : "", input ? input : "");
    } catch (...) {
        c = quarnxml::Conversion{"", "-2222", "Out of memory"};
    }
    SetOutput(result, c.result);
    SetOutput(code, c.code);
    SetOutput(message, c.message);
}

extern "C" QUARNXML_API void QUARNXML_CALL Conv2Free(char *text) { std::free(text); }
