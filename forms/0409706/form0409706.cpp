// Form 0409706: per line of the form, totals of purchases and sales with the
// assets behind them, in parts that differ by version; the organisation's
// licences and its memberships of self-regulatory organisations.
#include "forms/0409706/form0409706.h"

#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/shared/elements.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409706 {
namespace {

// The licence section: value 1 of its first line is the presentation mark,
// values 5 and 6 of that line the controller; then per line a licence
// number (value 2) and a membership (date and name, values 3 and 4).
constexpr std::string_view kLicenceSection = "F706_3";

// A part of the form: its section and the name the XML gives it.
struct Part {
    std::string_view section;
    std::string_view name;
};
constexpr Part kPartsV0[] = {{"F706_1", "1"}, {"F706_2", "2"}};
constexpr Part kPartsV2[] = {{"F706_11", "1.1"}, {"F706_12", "1.2"}, {"F706_2", "2"}};

// Part lines: value 11 the kind, a group ("Г") or an asset of the group above ("П").
constexpr int kKind = 11;
constexpr std::string_view kGroup = "\"Г\"", kAsset = "\"П\"";
// The six amounts, values 5 to 10, written when not empty.
constexpr std::string_view kAmounts[] = {" Собств_покупка=",     " Собств_продажа=",    " Клиент_покупка=",
                                         " Клиент_продажа=",     " Учредитель_покупка=", " Учредитель_продажа="};
constexpr int kFirstAmount = 5;

// The element lines with their indents.
constexpr std::string_view kFormData = " <ДанныеФормы>", kFormDataEnd = " </ДанныеФормы>";
constexpr std::string_view kPart = "  <Разделы Раздел=\"", kPartEnd = "  </Разделы>";
constexpr std::string_view kTotals = "   <Итоги Номер_ПП=", kTotalsEnd = "   </Итоги>";
constexpr std::string_view kAssetLine = "    <Активы Номер_Актива=\"", kAssetEnd = "></Активы>";
constexpr std::string_view kLicences = " <Лицензия>", kLicencesEnd = " </Лицензия>";
constexpr std::string_view kLicence = "  <Номера_лицензий Номер_ПП=\"", kLicenceEnd = "></Номера_лицензий>";
constexpr std::string_view kMemberships = " <СаморегОрг>", kMembershipsEnd = " </СаморегОрг>";
constexpr std::string_view kMembership = "  <СаморегулируемыеОрганизации Номер_ПП=\"",
                           kMembershipEnd = "></СаморегулируемыеОрганизации>";

using Lines = std::vector<std::string>;

std::string Amounts(const QuotedCsvLine &l) {
    std::string s;
    for (int k = 0; k < 6; ++k)
        if (!l.Empty(kFirstAmount + k)) s.append(kAmounts[k]).append(l[kFirstAmount + k]);
    return s;
}

// A group's assets take its line number; an asset before the section's
// first group has none.
void WritePart(const Context &ctx, const SectionBody &body, Lines &to) {
    bool open = false;
    std::string lineNumber = "\"\"";
    int assets = 0;
    for (int i = body.First(); i <= body.Last(); ++i) {
        const QuotedCsvLine l(ctx.InputLines[i]);
        if (l[kKind] == kGroup) {
            if (open) to.emplace_back(kTotalsEnd);
            open = true;
            lineNumber = l[1];
            assets = 0;
            to.push_back(std::string(kTotals) + l[13] + " Номер_Строки=" + lineNumber + Amounts(l) + ">");
        } else if (l[kKind] == kAsset) {
            std::string s = std::string(kAssetLine) + IntToStr(++assets) + "\" Номер_Строки=" + lineNumber +
                            " Наим_актива=" + l[2];
            if (!l.Empty(3)) s += " Регистрационный_номер=" + l[3];
            if (!l.Empty(4)) s += " ISIN=" + l[4];
            to.push_back(s + Amounts(l) + std::string(kAssetEnd));
        }
    }
    if (open) to.emplace_back(kTotalsEnd);
}

// The licences, then the memberships, each numbered within its section.
void WriteLicences(const Context &ctx, const SectionBody &body, Lines &to) {
    Lines licences, memberships;
    for (int i = body.First(); i <= body.Last(); ++i) {
        const std::string &line = ctx.InputLines[i];
        const QuotedCsvLine l(line);
        if (!l.Empty(2))
            licences.push_back(std::string(kLicence) + IntToStr(static_cast<long long>(licences.size()) + 1) +
                               "\" НомЛиц=" + l[2] + std::string(kLicenceEnd));
        if (!l.Empty(3) && !l.Empty(4))
            memberships.push_back(std::string(kMembership) + IntToStr(static_cast<long long>(memberships.size()) + 1) +
                                  "\" ДатаВступления=\"" + DottedDateToIso(QuotedValue(line, 3)) +
                                  "\" Наименование=" + l[4] + std::string(kMembershipEnd));
    }
    auto block = [&](std::string_view open, const Lines &lines, std::string_view close) {
        if (lines.empty()) return;
        to.emplace_back(open);
        to.insert(to.end(), lines.begin(), lines.end());
        to.emplace_back(close);
    };
    block(kLicences, licences, kLicencesEnd);
    block(kMemberships, memberships, kMembershipsEnd);
}

// The sections in input order, as often as they occur; the output keeps its
// own order: licences, memberships, then the parts in the version's order.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const std::span<const Part> parts = version.layout.As<std::span<const Part>>();
    std::vector<std::string_view> names{kLicenceSection};
    for (const Part &p : parts) names.push_back(p.section);
    Lines licences;
    std::vector<Lines> lists(parts.size());
    for (const WalkedSection &s : WalkSections(ctx, names)) {
        if (s.name == kLicenceSection) {
            WriteLicences(ctx, s.body, licences);
            continue;
        }
        for (std::size_t k = 0; k < parts.size(); ++k)
            if (parts[k].section == s.name) WritePart(ctx, s.body, lists[k]);
    }
    for (const std::string &l : licences) ctx.OutputLines.Add(l);
    bool any = false;
    for (const Lines &l : lists) any = any || !l.empty();
    if (!any) return;
    ctx.OutputLines.Add(std::string(kFormData));
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (lists[k].empty()) continue;
        ctx.OutputLines.Add(std::string(kPart) + std::string(parts[k].name) + "\">");
        for (const std::string &l : lists[k]) ctx.OutputLines.Add(l);
        ctx.OutputLines.Add(std::string(kPartEnd));
    }
    ctx.OutputLines.Add(std::string(kFormDataEnd));
}

// The presentation mark is value 1 of the first line of the last licence
// section, "" without one.
void OpenData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    constexpr std::string_view kNames[] = {kLicenceSection};
    const std::vector<WalkedSection> walked = WalkSections(ctx, kNames);
    const bool marked = !walked.empty() && walked.back().body;
    const std::string mark = marked ? QuotedCsvValue(ctx.InputLines[walked.back().body.First()], 1) : "\"\"";
    ctx.OutputLines.Add("<Данные706 Ид=\"" + ctx.CurrentDataId + "\" ПризнакПредст=" + mark + ">");
}

void WriteControllers(Context &ctx, const FormDescriptor &) {
    for (const TextView line : LinesAfterEachBegin(ctx, kLicenceSection)) {
        const QuotedCsvLine l(line);
        AddController(ctx, " Должность=" + l[5], " ФИО=" + l[6]);
    }
}

constexpr std::span<const Part> kV0 = kPartsV0, kV2 = kPartsV2;
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409706:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteData, nullptr, nullptr, &kV0},
    {"urn:cbr-ru:rep0409706:v2.1.4.5", From(Dotted("01.02.2018")), {}, WriteData, nullptr, nullptr, &kV2},
    {"urn:cbr-ru:rep0409706:v2.2.4.5", From(Dotted("01.01.2019")), {}, WriteData, nullptr, nullptr, &kV2},
};

// Another key sets the root alone.
constexpr KeyedCode kCodes[] = {{706, "KCP"}};

}  // namespace

const FormDescriptor kForm0409706{
    .key = 706,
    .number = "706",
    .codeLetters = "CP",
    .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409706", .byKey = kCodes},
    .versions = kVersions,
    .noData = {.ftx4Section = "F706_FTX4"},
    .toXml = {.dataOpenHook = OpenData,
              .dataClose = "</Данные706>",
              .preparer = {.controllers = WriteControllers, .noChiefAccountantUnder = "CP"}},
};

}  // namespace quarnxml::form0409706
