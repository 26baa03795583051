// The FTX4 merge, НетДанных, Пояснение and ПротоколКонтроля.
#include <algorithm>
#include <vector>

#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame.h"

namespace quarnxml {
namespace {

// Control messages that never reach ПротоколКонтроля.
constexpr std::string_view kSkippedControlCodes[] = {
    "155000", "155001", "155002", "155003", "155017", "155120", "155701", "155703", "155704",
    "155708", "155709", "155710", "155712", "155713", "155714", "155715", "155716", "155800",
    "155801", "155802", "155803", "155811", "155812", "155813", "155814", "155815", "155816",
    "110000", "110001", "110002", "110003", "110004", "110005", "110006", "110007", "110008",
    "110009", "110010", "110011", "110012", "110013", "110014", "110015"};
static_assert(std::size(kSkippedControlCodes) == 43);

constexpr std::string_view kCrLf = "\r\n";

// The body of the form's no-data section, its texts added to ScratchLines;
// a form without one reads none.
SectionBody ReadFtx4Texts(Context &ctx, const NoDataRules &rules, int defaultStart) {
    if (rules.ftx4Section.empty()) return {defaultStart, 0};
    SectionBody body = FindNamedSection(ctx, rules.ftx4Section, defaultStart);
    if (body.end == 0 && !rules.ftx4Fallback.empty()) body = FindNamedSection(ctx, rules.ftx4Fallback, defaultStart);
    return CollectFtx4Texts(ctx, body);
}

// Adds a text line of Пояснение: the line without its double quotes, when
// anything is left.
void AddExplanationText(LineList &lines, std::string_view line) {
    std::string text = RemoveChar(line, '"');
    if (!text.empty()) lines.Add(std::move(text));
}

void AddSectionBodyTexts(const Context &ctx, LineList &lines, int first, int last) {
    for (int i = first; i <= last; ++i) AddExplanationText(lines, ctx.InputLines[i]);
}

// Which of the lines [from, to) the texts of lines [first, end) repeat: a
// line whose text, or the texts from `from` to it, the latter begin with.
// XML to text writes the whole explanation in the FTX section and what
// goes ahead of it (a no-data line's first 252 characters, a fixed note)
// apart, which must not give them twice on the way back.
std::vector<bool> RepeatedTexts(const LineList &lines, int first, int end, int from, int to) {
    const std::string ftx = JoinedExplanationTexts(lines, first, end);
    std::vector<bool> repeated;
    for (int i = from; i < to; ++i) {
        const std::string text = JoinedExplanationTexts(lines, i, i + 1);
        repeated.push_back(!text.empty() && (StartsWith(ftx, text) ||
                                              StartsWith(ftx, JoinedExplanationTexts(lines, from, i + 1))));
    }
    return repeated;
}

// The form's own explanatory section for the report's form code.
const ExplanationSection *OwnSectionOf(const Context &ctx, std::span<const ExplanationSection> sections) {
    const ExplanationSection *own = nullptr;
    for (const ExplanationSection &s : sections) {
        if (s.formCode == ctx.FormCode) return &s;
        if (s.formCode.empty()) own = &s;
    }
    return own;
}

void WriteExplanation(Context &ctx, std::span<const ExplanationSection> sections) {
    // Every FTX section counts, in its order: after a merge only the merged one is left.
    std::vector<SectionBody> ftx = FindEverySection(ctx, "BEGIN_FORM FTX", "END_FORM FTX");
    const bool anyText = std::any_of(ftx.begin(), ftx.end(), [](const SectionBody &b) { return b.HasLines(); });
    if (!anyText && !ctx.ExplanationWithoutFtx && ctx.ExtraExplanation.empty()) return;

    LineList lines;
    lines.Add("<Пояснение>");
    if (ctx.FtxMergedFlag == "s_ftx4") {
        // The merged FTX section opens with these same FTX4 texts: each is
        // written once, here, and the section's copy is passed over.
        bool sameHead = !ftx.empty();
        for (const TextView line : ctx.ScratchLines) {
            AddExplanationText(lines, line);
            sameHead = sameHead && ftx.front().HasLines() && ctx.InputLines[ftx.front().First()] == line;
            if (sameHead) ++ftx.front().start;
        }
    }
    ctx.FtxMergedFlag.clear();
    if (!ctx.ExtraExplanation.empty()) {
        lines.Add(ctx.ExtraExplanation);
        ctx.ExtraExplanation.clear();
    }
    for (const SectionBody &body : ftx) AddSectionBodyTexts(ctx, lines, body.First(), body.Last());

    if (const ExplanationSection *own = OwnSectionOf(ctx, sections)) {
        const std::string name(own->section);
        SectionBody body = FindSection(ctx, "BEGIN_FORM " + name, "END_FORM " + name, 10000);
        if (!own->later.empty()) {
            const std::string later(own->later);
            const int from = body.end > 0 ? body.end : ctx.InputLines.Count();
            ContinueSectionSearch(ctx, body, "BEGIN_FORM " + later, "END_FORM " + later, from);
        }
        AddSectionBodyTexts(ctx, lines, body.First(), body.Last());
    }
    lines.Add("</Пояснение>");

    // An explanation without text is not written.
    if (lines.Count() > 2)
        for (const TextView line : lines) ctx.OutputLines.Add(line);
}

// The protocol section as one line per message: a line whose first word is
// a quoted text with a colon starts a message, the others continue it.
void ReadProtocolMessages(Context &ctx, std::string_view protocolSection) {
    ctx.ScratchLines.Clear();
    const std::string letters = Trim(Copy(ctx.CurrentFormCode, 2, 2));
    SectionBody body = FindSection(ctx, "BEGIN_FORM K" + letters + "_PROT", "END_FORM K" + letters + "_PROT", 100);
    if (!protocolSection.empty()) {
        const std::string name(protocolSection);
        ContinueSectionSearch(ctx, body, "BEGIN_FORM " + name, "END_FORM " + name, 0);
    }

    std::string joined;
    for (int i = body.First(); i <= body.Last(); ++i) {
        const TextView line = ctx.InputLines[i];
        if (Contains(line, "\"**")) continue;
        const std::string trimmed = Trim(line);
        const std::string firstWord = ExtractField(trimmed, ' ', 1);
        if (StartsWith(firstWord, "\"") && Contains(firstWord, ":")) joined += kCrLf;
        joined += trimmed;
    }
    joined = RemoveChar(joined, '"');
    joined = ReplaceAll(joined, "<", "&lt;");
    joined = ReplaceAll(joined, ">", "&gt;");
    // One entry per message, as a save and load of the joined text would give.
    ctx.ScratchLines.SetText(Trim(joined));
}

// Whether the code holds "E" or "W" followed directly by a skipped code.
bool IsSkippedMessage(std::string_view code) {
    for (std::size_t p = 0; p < code.size(); ++p) {
        if (code[p] != 'E' && code[p] != 'W') continue;
        const std::string_view after = code.substr(p + 1);
        for (std::string_view skipped : kSkippedControlCodes)
            if (after.starts_with(skipped)) return true;
    }
    return false;
}

void AddMessage(Context &ctx, std::string_view code, std::string_view status, const std::string &line) {
    ctx.OutputLines.Add("<Сообщение Код=\"" + std::string(code) + "\" Статус=\"" + std::string(status) + "\">");
    ctx.OutputLines.Add(line);
    ctx.OutputLines.Add("</Сообщение>");
}

void WriteProtocol(Context &ctx, std::string_view protocolSection) {
    ctx.OutputLines.Add("<ПротоколКонтроля>");
    ReadProtocolMessages(ctx, protocolSection);
    bool written = false;
    for (const TextView line : ctx.ScratchLines) {
        if (TrimView(line).empty()) continue;
        const std::string code = ExtractField(line, ' ', 2);
        if (IsSkippedMessage(code)) continue;
        if (Contains(code, "W")) {
            AddMessage(ctx, CopyFrom(Trim(code), 2), "1", line);
            written = true;
        }
        if (Contains(code, "E")) {
            AddMessage(ctx, CopyHeld(code, 2, 300), "2", line);
            written = true;
        }
    }
    if (!written) ctx.OutputLines.Add("<Сообщение Статус=\"0\">Отчет без ошибок</Сообщение>");
    ctx.OutputLines.Add("</ПротоколКонтроля>");
}

}  // namespace

std::string JoinedExplanationTexts(const LineList &lines, int first, int end) {
    std::string out;
    for (int i = first; i < end; ++i) {
        if (out.empty() || out.back() != ' ') out += ' ';
        for (const char c : lines[i]) {
            if (c == '"') continue;
            const bool blank = c == ' ' || c == '\t';
            if (blank && out.back() == ' ') continue;
            out += blank ? ' ' : c;
        }
    }
    return Trim(out);
}

SectionBody CollectFtx4Texts(Context &ctx, const SectionBody &body) {
    for (int i = body.First(); i <= body.Last(); ++i)
        ctx.ScratchLines.Add("\"" + QuotedValue(ctx.InputLines[i], 2) + "\"");
    return body;
}

bool MoveFtxSectionToEnd(Context &ctx, std::span<const std::string_view> followers, int leadingTexts) {
    const int ftxFirst = ctx.ScratchLines.Count();
    // The old sections, every one of each name in their order, give way to
    // the merged one at the end of the report.
    auto move = [&](std::string_view name) {
        const std::string n(name);
        for (const SectionBody &body : FindEverySection(ctx, "BEGIN_FORM " + n, "END_FORM " + n)) {
            AppendSectionBody(ctx, body, ctx.ScratchLines);
            for (int i = body.start; i <= body.LastTaken(); ++i)
                ctx.InputLines.Set(i, i == body.start ? kMovedSectionStart : kMovedSectionLine);
        }
    };
    move("FTX");
    const int ftxEnd = ctx.ScratchLines.Count();
    for (std::string_view name : followers) move(name);
    const int leadingFirst = ftxFirst - std::clamp(leadingTexts, 0, ftxFirst);
    const std::vector<bool> repeated = RepeatedTexts(ctx.ScratchLines, ftxFirst, ftxEnd, leadingFirst, ftxFirst);
    ctx.InputLines.Add("BEGIN_FORM FTX");
    for (int i = 0; i < ctx.ScratchLines.Count(); ++i)
        if (i < leadingFirst || i >= ftxFirst || !repeated[static_cast<std::size_t>(i - leadingFirst)])
            ctx.InputLines.Add(ctx.ScratchLines[i]);
    ctx.InputLines.Add("END_FORM FTX 0");
    return std::find(repeated.begin(), repeated.end(), true) != repeated.end();
}

void MergeFtx4Section(Context &ctx, const FormDescriptor &form, const NoDataRules *given) {
    const NoDataRules &rules = given ? *given : form.noData;
    if (rules.merge == Ftx4Merge::None) return;
    ctx.ScratchLines.Clear();
    if (rules.merge == Ftx4Merge::MarksNoData && ReadFtx4Texts(ctx, rules, 10000)) {
        ctx.SodFields[15] = "0";
        ctx.FtxMergedFlag = "s_ftx4";
    }
    if (rules.merge == Ftx4Merge::TextOnly) {
        if (rules.ftx4Mark == Ftx4Mark::Decides) ctx.SodFields[15].clear();
        if (ReadFtx4Texts(ctx, rules, 10000) && rules.ftx4Mark != Ftx4Mark::Kept) ctx.SodFields[15] = "0";
    }
    if (rules.merge == Ftx4Merge::TextWithoutData && ctx.SodFields[15] == "0")
        ReadFtx4Texts(ctx, rules, 10000);
    // The texts the FTX section repeats are written from there alone.
    if (MoveFtxSectionToEnd(ctx, rules.ftxFollowers, ctx.ScratchLines.Count())) ctx.FtxMergedFlag.clear();
}

void WriteNoDataFromSection(Context &ctx, const SectionBody &section, std::string_view fallbackCode) {
    ctx.ExplanationWithoutFtx = false;
    std::string code(fallbackCode);
    if (section.Count() == 1) {
        code = QuotedValue(ctx.InputLines[section.First()], 1);
        ctx.ExplanationWithoutFtx = code == "2";
    }
    ctx.OutputLines.Add("<НетДанных КодНепредставления=\"" + code + "\" />");
}

namespace {

void WriteNoData(Context &ctx, const FormDescriptor &form, const NoDataRules &rules, NoData element) {
    ctx.ScratchLines.Clear();
    switch (element) {
        case NoData::SectionCode:
            WriteNoDataFromSection(ctx, ReadFtx4Texts(ctx, rules, 100), "0");
            break;
        case NoData::SectionCodeOrEmpty: {
            const bool sought = Contains(ctx.FormCode, form.codeLetters);
            WriteNoDataFromSection(ctx, sought ? ReadFtx4Texts(ctx, rules, 100) : SectionBody{}, "");
            break;
        }
        case NoData::ZeroCode:
            WriteNoDataFromSection(ctx, SectionBody{}, "0");
            break;
        case NoData::Fixed:
            ctx.OutputLines.Add(std::string(rules.noDataElement));
            break;
        case NoData::Nothing:
            ctx.ExplanationWithoutFtx = false;
            break;
        case NoData::DataAlways:
        case NoData::ByBody:
            break;  // the driver writes no no-data element for them
    }
}

}  // namespace

void WriteNoDataElement(Context &ctx, const FormDescriptor &form, const NoDataRules *given) {
    const NoDataRules &rules = given ? *given : form.noData;
    WriteNoData(ctx, form, rules, rules.element);
}

void WriteNoDataElement(Context &ctx, const FormDescriptor &form, NoData element) {
    WriteNoData(ctx, form, form.noData, element);
}

void MergeAndWriteNoDataElement(Context &ctx, const FormDescriptor &form) {
    NoDataRules rules = form.noData;
    rules.merge = Ftx4Merge::MarksNoData;
    rules.element = NoData::SectionCode;
    MergeFtx4Section(ctx, form, &rules);
    WriteNoDataElement(ctx, form, &rules);
}

void WriteExplanationAndProtocol(Context &ctx, std::string_view protocolSection,
                                 std::span<const ExplanationSection> own) {
    WriteExplanation(ctx, own);
    WriteProtocol(ctx, protocolSection);
}

}  // namespace quarnxml
