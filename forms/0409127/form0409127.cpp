// Form 0409127: amounts by maturity band per currency, with a note per
// currency. The data element is written whatever the no-data mark says, one
// Сведения per currency-data section; values keep the quotes the lines give
// them. XML to text converts nothing.
#include "forms/0409127/form0409127.h"

#include <string>
#include <unordered_map>

#include "core/sections.h"
#include "core/text.h"

namespace quarnxml::form0409127 {
namespace {

constexpr std::string_view kCurrencySection = "F127A";
constexpr std::string_view kNoteSection = "F127_PRIM";
constexpr std::string_view kEmpty = "\"\"";

// The attribute of each band, values 4 to 17 of a data row.
constexpr int kFirstBand = 4;
constexpr std::string_view kBands[] = {
    "ВИДо30Д",     "ВИОт31До90Д",  "ВИОт91До180Д", "ВИОт181До1Г",  "ВИОт1ГДо2Л",
    "ВИОт2ЛДо3Л",  "ВИОт3ЛДо4Л",   "ВИОт4ЛДо5Л",   "ВИОт5ЛДо7Л",   "ВИОт7ЛДо10Л",
    "ВИОт10ЛДо15Л", "ВИОт15ЛДо20Л", "ВИСвыше20Л",   "НечувствИзменен",
};
constexpr int kInsensitive = 17;  // the amount insensitive to changes, the last band
static_assert(kFirstBand + static_cast<int>(std::size(kBands)) - 1 == kInsensitive);

// The note of each currency: the pieces of the lines that name it and of the
// continuation lines (`""`) after them, joined, by the currency in quotes.
using Notes = std::unordered_map<std::string, std::string>;

Notes ReadNotes(const Context &ctx) {
    Notes notes;
    std::string *owner = nullptr;  // no note before the first currency
    const SectionBody body = FindNamedSection(ctx, kNoteSection);
    for (int i = body.First(); i <= body.Last(); ++i) {
        const std::string code = QuotedCsvValue(ctx.InputLines[i], 1);
        if (code != kEmpty) owner = &notes[code];
        const std::string piece = QuotedCsvValue(ctx.InputLines[i], 2);
        const std::string text = piece.substr(1, piece.size() - 2);
        if (owner) *owner += text;
    }
    return notes;
}

// Written also when empty.
std::string NoteAttribute(const Notes &notes, const std::string &currency) {
    const auto it = notes.find(currency);
    return " Примечание=\"" + (it == notes.end() ? std::string() : it->second) + "\"";
}

void WriteRows(Context &ctx, const SectionBody &body, const Notes &notes) {
    ctx.OutputLines.Add("<Сведения>");
    bool open = false;  // a ВалютаДанные
    for (int i = body.First(); i <= body.Last(); ++i) {
        const std::string &line = ctx.InputLines[i];
        const std::string number = QuotedCsvValue(line, 1), currency = QuotedCsvValue(line, 3);
        if (number == "\"1\"" && currency != kEmpty) {
            if (open) ctx.OutputLines.Add("</ВалютаДанные>");
            ctx.OutputLines.Add("<ВалютаДанные КодВалюты=" + currency + NoteAttribute(notes, currency) + ">");
            open = true;
        } else if (number == "\"1.1\"" && currency == kEmpty) {
            ctx.OutputLines.Add("<СтрокаДанные НомСтроки=\"1.1\" НечувствИзменен=" + QuotedCsvValue(line, kInsensitive) +
                                "/>");
        } else {
            std::string bands;
            for (int k = 0; k < static_cast<int>(std::size(kBands)); ++k) {
                const std::string value = QuotedCsvValue(line, kFirstBand + k);
                if (value != kEmpty) bands += " " + std::string(kBands[k]) + "=" + value;
            }
            if (!bands.empty()) ctx.OutputLines.Add("<СтрокаДанные НомСтроки=" + number + bands + " />");
        }
    }
    if (open) ctx.OutputLines.Add("</ВалютаДанные>");
    ctx.OutputLines.Add("</Сведения>");
}

// A currency-data section without its END line runs to the input's end and
// is closed there.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const Notes notes = ReadNotes(ctx);
    for (const WalkedSection &s : WalkSections(ctx, {&kCurrencySection, 1})) WriteRows(ctx, s.body, notes);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409127:v0.1.4.4", From(Dotted("01.01.2016")), {}, WriteData},
};

}  // namespace

const FormDescriptor kForm0409127{
    .key = 127,
    .number = "127",
    .codeLetters = "XN",
    .identity = {.root = "Ф0409127", .codes = {"KXN"}},
    .identityCode = "KXN",
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpen = "<Данные127 Ид=\"1\">", .dataClose = "</Данные127>"},
    .toText = {.convertsNothing = true},
};

}  // namespace quarnxml::form0409127
