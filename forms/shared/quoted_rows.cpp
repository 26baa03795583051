#include "forms/shared/quoted_rows.h"

#include <algorithm>

#include "core/dates.h"
#include "core/sections.h"

namespace quarnxml {
namespace {

constexpr std::string_view kEmptyValue = "\"\"";

// A quoted value without its quotes.
std::string_view Inner(std::string_view quoted) { return quoted.substr(1, quoted.size() - 2); }

}  // namespace

std::string QuotedRow(const QuotedElement &element, std::span<const QuotedCsvLine> lines, bool secondVariant) {
    std::string out(element.opening);
    for (const QuotedAttr &a : element.attributes) {
        if (a.secondVariant && !secondVariant) continue;
        const QuotedCsvLine *line = static_cast<std::size_t>(a.line) < lines.size() ? &lines[static_cast<std::size_t>(a.line)] : nullptr;
        auto value = [line](int k) -> std::string_view { return line ? std::string_view((*line)[k]) : kEmptyValue; };
        const std::string_view v = value(a.value);
        if (a.when == QuotedAttr::When::Filled && (v == kEmptyValue || (!a.text.empty() && Inner(v) == a.text)))
            continue;
        if (a.when == QuotedAttr::When::Equals && Inner(value(a.test)) != a.text) continue;
        out.append(" ").append(a.name).append("=");
        switch (a.form) {
            case QuotedAttr::Form::Quoted:
                out.append(v);
                break;
            case QuotedAttr::Form::Date:
                out.append("\"").append(DottedDateToIso(Inner(v))).append("\"");
                break;
            case QuotedAttr::Form::Joined:
                out.append("\"").append(Inner(v)).append(Inner(value(a.second))).append("\"");
                break;
        }
    }
    out.append(element.closing);
    return out;
}

void WriteQuotedSections(Context &ctx, const QuotedTable &table) {
    std::vector<std::string_view> names;
    for (const QuotedSection &s : table.sections) names.push_back(s.name);
    for (const WalkedSection &walked : WalkSections(ctx, names)) {
        bool second = false;
        for (const QuotedSection &s : table.sections) second = second || (s.name == walked.name && s.secondVariant);
        ctx.OutputLines.Add(std::string(table.open));
        const SectionBody &body = walked.body;
        for (int i = body.First(); i <= body.Last(); ++i) {
            std::vector<QuotedCsvLine> lines{QuotedCsvLine(ctx.InputLines[i])};
            if (table.numbered && lines.front().Empty(1)) continue;
            for (int next = i + 1; next <= body.Last() && static_cast<int>(lines.size()) <= table.further; ++next) {
                QuotedCsvLine line(ctx.InputLines[next]);
                if (!table.continues(line)) break;
                lines.push_back(std::move(line));
            }
            ctx.OutputLines.Add(QuotedRow(table.element, lines, second));
        }
        ctx.OutputLines.Add(std::string(table.close));
    }
}

void ChooseVariant(Context &ctx, const FormIdentity &identity, std::span<const std::string_view> sections) {
    const std::size_t count = std::min(sections.size(), identity.codes.size());
    std::vector<std::string> begins;
    for (std::size_t k = 0; k < count; ++k) begins.push_back("BEGIN_FORM " + std::string(sections[k]) + " FULL");
    const std::string_view *chosen = nullptr;
    std::string reportCode;
    bool header = false;
    for (const TextView line : ctx.InputLines) {
        if (!header && LineBeginsWith(line, "BEGIN_REPORT ")) {
            header = true;
            reportCode = ExtractField(line, ' ', 2);
        }
        for (std::size_t k = 0; k < count; ++k)
            if (LineBeginsWith(line, begins[k])) chosen = &identity.codes[k];
    }
    for (std::size_t k = 0; !chosen && k < count; ++k)
        if (Copy(reportCode, 2, 2) == identity.codes[k].substr(1)) chosen = &identity.codes[k];
    if (chosen) SetIdentity(ctx, {.root = identity.root, .codes = {*chosen}});
}

}  // namespace quarnxml
