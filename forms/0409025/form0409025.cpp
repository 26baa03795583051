// Form 0409025: shareholder meetings. Each SVR section is a meeting: its
// protocol rows ("D"), each followed by the rows of the shareholders who
// voted ("U"). Values go into the XML in their quotes, as the lines hold
// them. The form converts only from text to XML.
#include "forms/0409025/form0409025.h"

#include <string>

#include "core/dates.h"
#include "core/report_lines.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/shared/row_groups.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409025 {
namespace {

constexpr std::string_view kMeetings = "SVR";

enum class Kind : std::uint8_t {
    Plain,         // the value in its quotes
    Date,          // DD.MM.YYYY written YYYY-MM-DD
    DocumentCode,  // the first two characters of the value, trimmed
    Identifier,    // under the name the shareholder's kind gives, or not at all
};

// An attribute and the value it is written from; each is always written.
struct Attr {
    std::string_view name;
    int value;
    Kind kind = Kind::Plain;
};

constexpr Attr kProtocol[] = {
    {"ПорНомПрот", 1},  {"НомПрот", 3},      {"ДатаПрот", 4, Kind::Date}, {"ПризПринРеш", 2},
    {"ОбщКолГол", 5},   {"КолГолОблАкц", 6}, {"КолГолПрогАкц", 7},
};
constexpr Attr kShareholder[] = {
    {"ПорНомАкц", 8},   {"ТипКодАкц", 9},    {"ТипАкц", 10},   {"ПолнНаимАкц", 11},
    {"", 12, Kind::Identifier},              {"КодСтраны", 13}, {"МестоНахожд", 14},
    {"Адрес", 15},      {"КодДок", 16, Kind::DocumentCode},     {"НомДок", 17},
    {"РеквДок", 18},    {"КолГолПринАкц", 19},
};
constexpr int kMeetingDate = 4, kShareholderKind = 10, kRowKind = 20;
constexpr std::string_view kProtocolRow = "\"D\"", kShareholderRow = "\"U\"";

// The identifier's attribute by the shareholder's kind (ТипАкц, in its
// quotes); another kind has none.
struct IdentifierName {
    std::string_view kind;
    std::string_view attribute;
};
constexpr IdentifierName kIdentifiers[] = {
    {"\"1\"", "ОГРН"}, {"\"2\"", "РегНом"},        {"\"3\"", "КодСВИФТ"}, {"\"4\"", "КодНерезидент"},
    {"\"5\"", "ИНН"},  {"\"6\"", "КодНерезидент"}, {"\"7\"", "ОГРНИП"},
};

std::string Element(std::string_view opening, std::span<const Attr> attrs, const QuotedCsvLine &l,
                    std::string_view closing) {
    std::string s(opening);
    for (const Attr &a : attrs) {
        std::string_view name = a.name;
        std::string value;
        switch (a.kind) {
            case Kind::Plain: value = l[a.value]; break;
            case Kind::Date: value = Quoted(DottedDateToIso(l.Unquoted(a.value))); break;
            case Kind::DocumentCode: value = Quoted(CopyHeld(Trim(l.Unquoted(a.value)), 1, 2)); break;
            case Kind::Identifier:
                for (const IdentifierName &id : kIdentifiers)
                    if (l[kShareholderKind] == id.kind) name = id.attribute;
                if (name.empty()) continue;
                value = l[a.value];
                break;
        }
        s.push_back(' ');
        s.append(name).push_back('=');
        s.append(value);
    }
    return s.append(closing);
}

// A meeting: its date from the section's first line, its protocols with
// their shareholders. A row of another kind, or a shareholder before any
// protocol, refuses the report by the index of its line in the report; a section without rows
// writes nothing.
void WriteMeeting(Context &ctx, const SectionBody &body) {
    if (!body) return;
    RowGroups protocols("</Раздел1Данные>");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const QuotedCsvLine l(ctx.InputLines[i]);
        if (l[kRowKind] == kProtocolRow)
            protocols.Open(Element("<Раздел1Данные", kProtocol, l, ">"));
        else if (l[kRowKind] == kShareholderRow && protocols.Opened())
            protocols.Add(Element("<Раздел2Данные", kShareholder, l, "/>"));
        else
            throw EExternalException("error: стр." + IntToStr(InputLineNumber(ctx, i) - 1));
    }
    const QuotedCsvLine first(ctx.InputLines[body.First()]);
    ctx.OutputLines.Add("<Раздел1и2 ДатаСобр=" + Quoted(DottedDateToIso(first.Unquoted(kMeetingDate))) + ">");
    protocols.WriteTo(ctx.OutputLines);
    ctx.OutputLines.Add("</Раздел1и2>");
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    for (const WalkedSection &s : WalkSections(ctx, {&kMeetings, 1})) WriteMeeting(ctx, s.body);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409025:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteData},
};

}  // namespace

const FormDescriptor kForm0409025{
    .key = 25,
    .number = "025",
    .codeLetters = "VP",
    .identity = {.root = "Ф0409025", .codes = {"KVP"}},
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::FtxOnly, .element = NoData::ZeroCode},
    .toXml = {.dataOpen = "<Данные025 Ид=\"1\">", .dataClose = "</Данные025>",
              .preparer = {.officialSigns = true, .noChiefAccountantUnder = "VP", .withoutOgrn = true}},
    // Its irregular report is no other form's: key 251 is form 0409251's.
    .recognition = {.irregularKeepsKey = true},
};

}  // namespace quarnxml::form0409025
