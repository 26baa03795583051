#include "core/header_pass.h"

#include <bitset>
#include <utility>

#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"

namespace quarnxml {
namespace {

// A header key and the field its value goes to: a member of Context for the
// keys the frame writers name, a member of HeaderKeys for the others.
struct HeaderKey {
    std::string_view key;
    std::string Context::*own = nullptr;
    std::string HeaderKeys::*byKey = nullptr;

    std::string &Field(Context &ctx) const { return own ? ctx.*own : ctx.Header.*byKey; }
};

// Every key is sought with its quotes around it, so "BNK_NFIL" is not found
// in a line of "BNK_NFIL_P".
constexpr HeaderKey kHeaderKeys[] = {
    {.key = "BNK_MNSNUM", .own = &Context::Ogrn},
    {.key = "BNK_VID_ORG", .own = &Context::OrgKind},
    {.key = "BNK_KOD_KP", .own = &Context::TuCode},
    {.key = "BNK_REGN", .own = &Context::RegNum},
    {.key = "BNK_FILN", .own = &Context::FilialNum},
    {.key = "BNK_BIK", .own = &Context::Bik},
    {.key = "BNK_NAME", .byKey = &HeaderKeys::BNK_NAME},
    {.key = "BNK_SNAME", .own = &Context::ShortName},
    {.key = "BNK_ADRJ", .byKey = &HeaderKeys::BNK_ADRJ},
    {.key = "BNK_ADRF", .own = &Context::Address},
    {.key = "BNK_OKPO", .byKey = &HeaderKeys::BNK_OKPO},
    {.key = "BNK_SOATO", .byKey = &HeaderKeys::BNK_SOATO},
    {.key = "BNK_TYPE", .byKey = &HeaderKeys::BNK_TYPE},
    {.key = "BNK_STATE", .byKey = &HeaderKeys::BNK_STATE},
    {.key = "BNK_RUKDLG", .byKey = &HeaderKeys::BNK_RUKDLG},
    {.key = "BNK_RUK_FIO", .byKey = &HeaderKeys::BNK_RUK_FIO},
    {.key = "BNK_BUHDLG", .byKey = &HeaderKeys::BNK_BUHDLG},
    {.key = "BNK_BUH_FIO", .byKey = &HeaderKeys::BNK_BUH_FIO},
    {.key = "REP_OI_DOLG", .byKey = &HeaderKeys::REP_OI_DOLG},
    {.key = "REP_OI_FIO", .byKey = &HeaderKeys::REP_OI_FIO},
    {.key = "REP_OI_PHONE", .byKey = &HeaderKeys::REP_OI_PHONE},
    {.key = "BNK_NFIL_P", .byKey = &HeaderKeys::BNK_NFIL_P},
    {.key = "BNK_NFIL", .byKey = &HeaderKeys::BNK_NFIL},
    {.key = "BNK_RUKSVK", .byKey = &HeaderKeys::BNK_RUKSVK},
    {.key = "BNK_RUKSVK_FIO", .byKey = &HeaderKeys::BNK_RUKSVK_FIO},
    {.key = "BNK_FAX", .byKey = &HeaderKeys::BNK_FAX},
    {.key = "BNK_EMAIL_IS", .byKey = &HeaderKeys::BNK_EMAIL_IS},
    {.key = "EXE_DATE", .byKey = &HeaderKeys::EXE_DATE},
    {.key = "EXE_VERS", .byKey = &HeaderKeys::EXE_VERS},
    {.key = "FIL_ZAR_TUMR", .byKey = &HeaderKeys::FIL_ZAR_TUMR},
    {.key = "BNK_PNKO_PERIOD", .byKey = &HeaderKeys::BNK_PNKO_PERIOD},
};
constexpr std::size_t kKeyCount = std::size(kHeaderKeys);
static_assert(kKeyCount == 31);

constexpr bool EveryKeyHasOneField() {
    for (const HeaderKey &k : kHeaderKeys)
        if ((k.own == nullptr) == (k.byKey == nullptr) || k.key.empty()) return false;
    return true;
}
static_assert(EveryKeyHasOneField());

// Whether Escape changes the line: it holds a byte that becomes a reference
// or an escape, or a pair of slashes or of backslashes.
bool NeedsEscape(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        switch (line[i]) {
            case '&': case '<': case '>': case '\'': case '~': return true;
            case '/': case '\\':
                if (i + 1 < line.size() && line[i + 1] == line[i]) return true;
                break;
            default: break;
        }
    }
    return false;
}

std::string Escape(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / 8);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\'': out += "&apos;"; break;
            case '~':
                // Each escape is read once: "~~^" is a tilde and a caret.
                if (next == '~') {
                    out += '~';
                    ++i;
                } else if (next == '^') {
                    out += "&quot;";
                    ++i;
                } else {
                    out += c;
                }
                break;
            default: out += c;
        }
    }
    if (out.find("//") != std::string::npos) out = ReplaceAll(out, "//", "");
    if (out.find("\\\\") != std::string::npos) out = ReplaceAll(out, "\\\\", "");
    return out;
}

// The keys the line holds in quotes; one walk over the line's quotes.
std::bitset<kKeyCount> KeysIn(std::string_view line) {
    std::bitset<kKeyCount> found;
    // Every key begins with B, R, E or F: only a quote before one of them
    // can open a key (a plain loop, the quotes of a line being close together).
    for (std::size_t q = 0; q + 1 < line.size(); ++q) {
        if (line[q] != '"') continue;
        const char first = line[q + 1];
        if (first != 'B' && first != 'R' && first != 'E' && first != 'F') continue;
        const std::string_view rest = line.substr(q + 1);
        for (std::size_t k = 0; k < kKeyCount; ++k) {
            const std::string_view key = kHeaderKeys[k].key;
            if (rest.size() > key.size() && rest.substr(0, key.size()) == key && rest[key.size()] == '"')
                found.set(k);
        }
    }
    return found;
}

void ReadHeaderLine(Context &ctx, std::string_view line) {
    ctx.FormCode = ExtractField(line, ' ', 2);
    ctx.ReportLineRead = true;
    const std::string reportDate = ExtractField(line, ' ', 3), signDate = ExtractField(line, ' ', 4);
    const std::string time = ExtractField(line, ' ', 5);
    // The root's ОтчДата and ДатаВремяФормирования need all three: none is
    // written as a piece of itself.
    std::string missing;
    for (const auto &[value, name] : {std::pair{&reportDate, "даты отчета"}, std::pair{&signDate, "даты подписания"},
                                      std::pair{&time, "времени формирования"}})
        if (value->empty()) missing.append(missing.empty() ? "" : ", ").append(name);
    if (!missing.empty()) throw EMalformedReport("в Quarn-file в строке BEGIN_REPORT нет " + missing);
    ctx.ReportDate = DottedDateToIso(reportDate);
    ctx.SignDate = DottedDateToIso(signDate);
    // The time goes into ДатаВремяФормирования as it stands.
    if (!time.empty() && !IsTimeOfDay(time)) throw EInvalidDate::Time(time);
    ctx.FormTime = time + ":00";
}

// Reads the header fields an escaped line holds.
void ReadHeader(Context &ctx, std::string_view escaped) {
    if (LineBeginsWith(escaped, "BEGIN_REPORT ") && LineBeginsWith(escaped, "BEGIN_REPORT " + ctx.FormCode))
        ReadHeaderLine(ctx, escaped);

    if (const std::bitset<kKeyCount> keys = KeysIn(escaped); keys.any()) {
        const std::string value = QuotedValue(escaped, 2);
        for (std::size_t k = 0; k < kKeyCount; ++k)
            if (keys[k]) kHeaderKeys[k].Field(ctx) = value;
    }

    if (ctx.TuCode.empty()) ctx.TuCode = CopyHeld(ctx.Header.BNK_SOATO, 1, 2);
}

}  // namespace

std::string EscapeLineAndReadHeader(Context &ctx, std::string_view line) {
    std::string escaped = Escape(line);
    ReadHeader(ctx, escaped);
    return escaped;
}

void EscapeInputLineAndReadHeader(Context &ctx, int i) {
    const TextView line = ctx.InputLines[i];
    if (!NeedsEscape(line)) {
        ReadHeader(ctx, line);
        return;
    }
    const std::string escaped = Escape(line);
    ReadHeader(ctx, escaped);
    ctx.InputLines.Set(i, escaped);
}

}  // namespace quarnxml
