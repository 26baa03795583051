// Form 0409260: the bank's devices. Section 1 counts devices and operations
// per region, with a total row; section 2 lists single devices with their
// dates, place and note; section 3 the devices of outside parties. Values go
// into the XML in their quotes, as the lines hold them. XML to text converts
// nothing.
#include "forms/0409260/form0409260.h"

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/shared/row_groups.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409260 {
namespace {

constexpr std::string_view kSection1 = "F260_1", kSection2 = "F260_2", kSection3 = "F260_3";
constexpr std::string_view kSections[] = {kSection1, kSection2, kSection3};

enum class Kind : std::uint8_t {
    Plain,  // the value in its quotes
    Date,   // DD.MM.YYYY written YYYY-MM-DD
    Note,   // the value and the texts of the continuation rows after it
};

// An attribute and the value it is written from.
struct Attr {
    std::string_view name;
    int value;
    Kind kind = Kind::Plain;
};

// Section 1: the counts of a device row and of the total row, each written
// when not empty. Value 1 is a region row's ОКАТО, value 3 a device row's number.
constexpr Attr kCounts[] = {
    {"КолБанкомат", 5},     {"КолПТ", 6},          {"КолОперБанк", 7}, {"КолОперПТ", 8},
    {"КолОперВыдачНал", 9}, {"СуммаОперБанк", 10}, {"СуммаОперПТ", 11}, {"СуммаОперВыдачНал", 12},
};
constexpr int kRegion = 1, kDeviceNumber = 3;

// Section 2: a device row's attributes after НомерСтр (value 1), each
// written when not empty; value 12 is the row's kind.
constexpr Attr kDevice[] = {
    {"Тип", 2},      {"ДатаНач", 3, Kind::Date}, {"ДатаЗаверш", 4, Kind::Date}, {"ОКАТОустр", 5},
    {"Индекс", 7},   {"Адрес", 8},               {"Примечание", 9, Kind::Note}, {"Телефон", 10},
    {"ПризнакПрава", 11},
};
constexpr int kRowKind = 12;
constexpr std::string_view kDeviceRow = "\"С\"", kContinuationRow = "\"П\"";
constexpr int kMaxContinuations = 15;

// Section 3: every attribute always written.
constexpr Attr kOutsideDevice[] = {
    {"НомерСтр", 1},  {"Тип", 2},     {"Статус", 3},       {"ПризнакОрг", 4},
    {"РегНомИНН", 5}, {"НаимФИО", 6}, {"ТелефонОргИП", 7}, {"КоличествоУстр", 8},
};

std::string Attribute(std::string_view name, std::string_view quoted) {
    std::string s(1, ' ');
    s.append(name).push_back('=');
    s.append(quoted);
    return s;
}

// --- Section 1 ---------------------------------------------------------------

// НомерСтрР1: the number without its last character ("1." gives "1").
std::string DeviceRow(const QuotedCsvLine &l) {
    const std::string_view number = l.Unquoted(kDeviceNumber);
    std::string s = "<УстройстваКО НомерСтрР1=" + Quoted(CopyHeld(number, 1, static_cast<long long>(HeldLength(number)) - 1));
    for (const Attr &a : kCounts)
        if (!l.Empty(a.value)) s += Attribute(a.name, l[a.value]);
    return s + "></УстройстваКО>";
}

void WriteTotal(Context &ctx, const QuotedCsvLine &l) {
    ctx.OutputLines.Add("<ИтогоРаздел1>");
    ctx.OutputLines.Add("<Итого");
    for (const Attr &a : kCounts)
        if (!l.Empty(a.value)) ctx.OutputLines.Add(Attribute(a.name, l[a.value]));
    ctx.OutputLines.Add("></Итого>");
    ctx.OutputLines.Add("</ИтогоРаздел1>");
}

// Every region group in row order inside Раздел1, device rows before the
// first region row in a group without ОКАТО; the totals after Раздел1.
void WriteSection1(Context &ctx, const SectionBody &body) {
    RowGroups regions("</ДанныеПоОКАТО>");
    std::vector<QuotedCsvLine> totals;
    for (int i = body.First(); i <= body.Last(); ++i) {
        QuotedCsvLine l(ctx.InputLines[i]);
        if (!l.Empty(kRegion)) {
            regions.Open("<ДанныеПоОКАТО ОКАТО=" + l[kRegion] + ">");
        } else if (!l.Empty(kDeviceNumber)) {
            if (!regions.Opened()) regions.Open("<ДанныеПоОКАТО ОКАТО=\"\">");
            regions.Add(DeviceRow(l));
        } else {
            totals.push_back(std::move(l));
        }
    }
    ctx.OutputLines.Add("<Раздел1>");
    regions.WriteTo(ctx.OutputLines);
    ctx.OutputLines.Add("</Раздел1>");
    for (const QuotedCsvLine &t : totals) WriteTotal(ctx, t);
}

// --- Sections 2 and 3 --------------------------------------------------------

// A section whose first line has an empty value 1 reports no change and
// holds no rows.
bool Unchanged(const Context &ctx, const SectionBody &body) {
    return body && QuotedCsvLine(ctx.InputLines[body.First()]).Empty(1);
}

// The note of the device row at line i and of the continuation rows right
// after it, joined by blanks; none when the row has neither.
std::string Note(const Context &ctx, const SectionBody &body, int i, int value) {
    std::string note(QuotedCsvLine(ctx.InputLines[i]).Unquoted(value));
    bool any = !note.empty();
    for (int k = i + 1; k <= body.Last() && k <= i + kMaxContinuations; ++k) {
        const QuotedCsvLine c(ctx.InputLines[k]);
        if (c[kRowKind] != kContinuationRow) break;
        note += ' ';
        note += c.Unquoted(value);
        any = true;
    }
    return any ? Quoted(note) : std::string();
}

std::string Device(const Context &ctx, const SectionBody &body, int i) {
    const QuotedCsvLine l(ctx.InputLines[i]);
    std::string s = "<Устройство НомерСтр=" + l[1];
    for (const Attr &a : kDevice) {
        if (a.kind == Kind::Note) {
            if (const std::string note = Note(ctx, body, i, a.value); !note.empty()) s += Attribute(a.name, note);
        } else if (!l.Empty(a.value)) {
            s += Attribute(a.name, a.kind == Kind::Date ? Quoted(DottedDateToIso(l.Unquoted(a.value))) : l[a.value]);
        }
    }
    return s + "></Устройство>";
}

void WriteSection2(Context &ctx, const SectionBody &body) {
    if (Unchanged(ctx, body)) {
        ctx.OutputLines.Add("<Раздел2 ПризнакИзм=\"0\">");
        ctx.OutputLines.Add("</Раздел2>");
        return;
    }
    ctx.OutputLines.Add("<Раздел2 ПризнакИзм=\"1\">");
    for (int i = body.First(); i <= body.Last(); ++i)
        if (QuotedCsvLine(ctx.InputLines[i])[kRowKind] == kDeviceRow) ctx.OutputLines.Add(Device(ctx, body, i));
    ctx.OutputLines.Add("</Раздел2>");
}

void WriteSection3(Context &ctx, const SectionBody &body) {
    if (Unchanged(ctx, body)) {
        ctx.OutputLines.Add("<Раздел3 ПризнакИзм=\"0\">");
        ctx.OutputLines.Add("</Раздел3>");
        return;
    }
    ctx.OutputLines.Add("<Раздел3 ПризнакИзм=\"1\">");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const QuotedCsvLine l(ctx.InputLines[i]);
        std::string s = "<УстройстваИсп3лиц";
        for (const Attr &a : kOutsideDevice) s += Attribute(a.name, l[a.value]);
        ctx.OutputLines.Add(s + "></УстройстваИсп3лиц>");
    }
    ctx.OutputLines.Add("</Раздел3>");
}

// The sections where they stand, each as often as it occurs.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    for (const WalkedSection &s : WalkSections(ctx, kSections)) {
        if (s.name == kSection1)
            WriteSection1(ctx, s.body);
        else if (s.name == kSection2)
            WriteSection2(ctx, s.body);
        else
            WriteSection3(ctx, s.body);
    }
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409260:v0.1.4.4", From(Dotted("01.01.2016")), {}, WriteData},
    {"urn:cbr-ru:rep0409260:v1.0.4.5", From(Dotted("01.01.2017")), {}, WriteData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::OkudIs, report_kind::LowerVal, report_kind::Per,
      report_kind::Kind, report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409260")}, .section = "F260_PRIZN", .sectionEnd = "END_FORM F260_PRIZN ",
     .cases = {Always(Per(LowerVal(1))),
               Always(Kind("ПНКО")),
               When(Is(PeriodicityTrimmed, "квартальная"), Kind("КО"))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409260{
    .key = 260,
    .number = "260",
    .codeLetters = "ZM",
    .identity = {.root = "Ф0409260", .codes = {"KZM"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "F260_FTX4", .merge = Ftx4Merge::None},
    .toXml = {.dataOpen = "<Данные260 Ид=\"1\">", .dataClose = "</Данные260>",
              .preparer = {.noChiefAccountantUnder = "ZM"},
              .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.convertsNothing = true},
};

}  // namespace quarnxml::form0409260
