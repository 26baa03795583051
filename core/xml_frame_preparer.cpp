// Составитель, ИнфПК and Комментарии.
#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "core/xml_frame_text.h"

namespace quarnxml {
namespace {

// An empty element of a signatory: its opening line, Должность and ФИО.
void AddSignatory(Context &ctx, std::string_view opening, std::string_view position, std::string_view name) {
    ctx.OutputLines.Add(std::string(opening));
    ctx.OutputLines.Add(AttrLine("Должность", position));
    ctx.OutputLines.Add(AttrLine("ФИО", name) + "/>");
}

// Zeros that a blank follows stay: the value would begin with the blank,
// which XML to text cannot carry back into a text value.
std::string StripLeadingZeros(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == '0') ++i;
    if (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) return std::string(text);
    return std::string(text.substr(i));
}

// The written kind of organisation for the header value BNK_VID_ORG.
std::string_view OrganisationKind(std::string_view headerValue) {
    if (headerValue == "2") return "ТУ";
    if (headerValue == "3") return "УБР";
    return "КО";
}

// A date the contents record leaves out keeps its placeholder's shape.
std::string SoftwareDate(std::string_view dotted) {
    return dotted == kDottedDatePlaceholder ? std::string(kIsoDatePlaceholder) : DottedDateToIso(dotted);
}

}  // namespace

void WritePreparerElement(Context &ctx, const FormDescriptor &form) {
    const PreparerRules &rules = form.toXml.preparer;
    // The report date is read only by the rules that need it, so only their
    // forms fail on a date that does not convert.
    auto reportDateBefore = [&](const platform::Date &date) {
        return ParseDotDate(IsoDateToDotted(ctx.ReportDate), ctx.Today) < date;
    };
    const bool byDate = rules.officialSignsFrom != platform::Date{};

    // OrgKind stays as read: a form may write Составитель again from it.
    ctx.OutputLines.Add("<Составитель" + AttrLine("ВидОрг", OrganisationKind(ctx.OrgKind)));

    ctx.RegNum = StripLeadingZeros(ctx.RegNum);
    ctx.FilialNum = StripLeadingZeros(ctx.FilialNum);
    ctx.OutputLines.Add(AttrLine("КодОрг", ctx.FilialNum.empty() ? ctx.RegNum : ctx.RegNum + "/" + ctx.FilialNum));
    ctx.OutputLines.Add(AttrLine("КодТУ", ctx.TuCode));
    if (!rules.withoutBik && (!rules.codesWhenGiven || !Trim(ctx.Bik).empty()))
        ctx.OutputLines.Add(AttrLine("БИК", ctx.Bik));
    ctx.OutputLines.Add(AttrLine("ОКАТО", ctx.Header.BNK_SOATO));
    ctx.OutputLines.Add(AttrLine("ОКПО", ctx.Header.BNK_OKPO));
    if (!rules.withoutOgrn && (!rules.codesWhenGiven || !Trim(ctx.Ogrn).empty()))
        ctx.OutputLines.Add(AttrLine("ОГРН", ctx.Ogrn));
    ctx.OutputLines.Add(AttrLine("СокрНаимен", ctx.ShortName));
    ctx.OutputLines.Add(AttrLine("Адрес", ctx.Address));
    ctx.OutputLines.Add(AttrLine("ДатаПодписания", ctx.SignDate) + " >");

    const bool early = byDate && reportDateBefore(rules.officialSignsFrom);
    const bool official = byDate ? !early : rules.officialSigns;
    AddSignatory(ctx, official ? "<ДолжнЛицоУполнПодпОтчет " : "<Руководитель ", ctx.Header.BNK_RUKDLG,
                 ctx.Header.BNK_RUK_FIO);

    const bool chiefAccountant =
        byDate ? early
               : !rules.controlServiceSigns &&
                     !(rules.chiefAccountantBefore != platform::Date{} &&
                       !reportDateBefore(rules.chiefAccountantBefore)) &&
                     (rules.noChiefAccountantUnder.empty() || !Contains(ctx.FormCode, rules.noChiefAccountantUnder));
    if (chiefAccountant) AddSignatory(ctx, "<ГлавБух ", ctx.Header.BNK_BUHDLG, ctx.Header.BNK_BUH_FIO);

    if (rules.controlServiceSigns)
        AddSignatory(ctx, "<СлужбаКонтроля ", ctx.Header.BNK_RUKSVK, ctx.Header.BNK_RUKSVK_FIO);
    if (rules.controllers) rules.controllers(ctx, form);

    ctx.OutputLines.Add("<Исполнитель ");
    ctx.OutputLines.Add(AttrLine("Должность", ctx.Header.REP_OI_DOLG));
    ctx.OutputLines.Add(AttrLine("ФИО", ctx.Header.REP_OI_FIO));
    ctx.OutputLines.Add(AttrLine("Телефон", ctx.Header.REP_OI_PHONE));
    ctx.OutputLines.Add(AttrLine("Факс", ctx.Header.BNK_FAX));
    ctx.OutputLines.Add(AttrLine("ЭлПочта", ctx.Header.BNK_EMAIL_IS) + "/>");
    ctx.OutputLines.Add("</Составитель>");
}

std::string BuildSoftwareInfoElement(const Context &ctx) {
    const auto &f = ctx.SodFields;
    return "<ИнфПК" + AttrLine("ИмяПК", f[7]) + AttrLine("НомерВерсииМета", f[8]) +
           AttrLine("ДатаВерсииМета", SoftwareDate(f[9])) + AttrLine("НомерВерсииПК", PadLeft(f[10], 1, '_')) +
           AttrLine("ДатаВерсииПК", SoftwareDate(f[11])) + " />";
}

void WriteCommentsElement(Context &ctx, std::string_view code) {
    const std::string mark = "\"" + std::string(code) + "\"";
    // The text starts at the opening quote of the line's second value.
    const long long textStart = static_cast<long long>(mark.size()) + 2;
    std::string text;
    for (const TextView line : ctx.ScratchLines) {
        if (!StartsWith(line, mark)) continue;
        text += Trim(CopyFrom(line, textStart));
        text += ' ';
    }
    text = Trim(RemoveChar(text, '"'));
    if (text.empty()) return;
    ctx.OutputLines.Add("<Комментарии КодПК=" + mark + ">");
    ctx.OutputLines.Add("<КоммПК>");
    ctx.OutputLines.Add(text);
    ctx.OutputLines.Add("</КоммПК>");
    ctx.OutputLines.Add("</Комментарии>");
}

}  // namespace quarnxml
