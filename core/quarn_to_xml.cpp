#include "core/quarn_to_xml.h"

#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame.h"

namespace quarnxml {
namespace {

constexpr std::string_view kScratchFiles[] = {
    "11111.~~~~",      "~~~~.~~~~~~~",    "fffff11111.~~~~", "fffff22222.~~~~",
    "fffff33333.~~~~", "fffff44444.~~~~", "REKW",
};

// The namespace is checked before the date is read, so an unknown version
// is refused even when the report date does not convert.
const FormVersion &CheckVersion(Context &ctx, const FormDescriptor &form, const std::string &reportDate) {
    const std::string &ns = ctx.SodFields[3];
    if (!ChooseVersion(form, Direction::ToXml, ns, std::nullopt).version)
        throw EExternalException("в Quarn-file отсутствует версия МетаДанных");
    const VersionChoice c = ChooseVersion(form, Direction::ToXml, ns, ParseReportDate(reportDate, ctx.Today));
    if (!c.admitted) throw EExternalException("в Quarn-file несовпадение версии МетаДанных и даты отчетности");
    return *c.version;
}

// XML 1.0 cannot carry control characters other than tab, CR and LF, nor
// the one byte windows-1251 leaves unassigned; a report holding one is
// refused rather than written as a document the regulator cannot read.
void RefuseBytesXmlCannotCarry(const std::string &xml) {
    for (const char ch : xml) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x98)
            throw EExternalException("в Quarn-file недопустимый символ с кодом " + IntToStr(c));
    }
}

void JoinOutput(Context &ctx) {
    std::size_t size = 0;
    for (const std::string &line : ctx.OutputLines) size += line.size() + 2;
    ctx.ResultText.clear();
    ctx.ResultText.reserve(size);
    for (const std::string &line : ctx.OutputLines) {
        if (TrimView(line).empty()) continue;
        ctx.ResultText += line;
        ctx.ResultText += "\r\n";
    }
}

}  // namespace

SectionBody FindFormSection(const Context &ctx, const FormDescriptor &form, std::string_view begin,
                            std::string_view end, int defaultStart) {
    if (!Contains(ctx.FormCode, form.codeLetters)) return {defaultStart, 0};
    return FindSection(ctx, begin, end, defaultStart);
}

void ReadPeriodSection(Context &ctx, const FormDescriptor &form, std::string_view section) {
    const std::string name(section);
    CopySectionBody(ctx, FindFormSection(ctx, form, "BEGIN_FORM " + name + " FULL", "END_FORM " + name + " "),
                    ctx.ScratchLines);
    ctx.ReportKindOverride.clear();
    ctx.PeriodicityOverride.clear();
    for (const std::string &line : ctx.ScratchLines) {
        ctx.ReportKindOverride = QuotedValue(line, 2);
        ctx.PeriodicityOverride = QuotedValue(line, 3);
    }
}

void DeleteScratchFiles(Context &ctx) {
    for (std::string_view name : kScratchFiles) DeleteFileIfExists(ctx, name);
}

void RunQuarnToXml(Context &ctx, const FormDescriptor &form) {
    const ToXmlRules &rules = form.toXml;
    // Identity, then the header pass: every line escaped for XML, the header read.
    form.setter->operator()(ctx, form.setterCode);
    if (rules.afterIdentity) rules.afterIdentity(ctx, form);
    ctx.Flag = false;
    const int count = ctx.InputLines.Count();
    for (int i = 0; i < count; ++i) ctx.InputLines.Set(i, EscapeLineAndReadHeader(ctx, ctx.InputLines[i]));
    if (!ctx.Flag) throw EExternalException("Это не Quarn-file");
    if (rules.identityFromFormCode) form.setter->operator()(ctx, "K" + Copy(ctx.FormCode, 2, 2));
    const std::string reportDate = IsoDateToDotted(ctx.ReportDate);
    if (!rules.periodSection.empty()) ReadPeriodSection(ctx, form, rules.periodSection);

    // Contents record, declaration and root tag; the version must be known.
    WriteXmlHeader(ctx);
    const FormVersion &version = rules.checkVersion ? CheckVersion(ctx, form, reportDate) : form.versions.front();
    ctx.OutputLines.Add(ctx.WorkText2);
    WritePreparerElement(ctx, form);

    MergeFtx4Section(ctx, form);
    if (rules.beforeDataTest) rules.beforeDataTest(ctx, form);

    if (ctx.SodFields[15] != "0") {
        if (rules.dataOpenHook)
            rules.dataOpenHook(ctx, form);
        else
            ctx.OutputLines.Add(std::string(rules.dataOpen));
        version.writeData(ctx, form);
        ctx.OutputLines.Add(std::string(rules.dataClose));
    } else {
        WriteNoDataElement(ctx, form);
    }
    if (rules.afterData) rules.afterData(ctx, form);

    WriteExplanationAndProtocol(ctx);
    BuildSoftwareInfoElement(ctx);
    ctx.OutputLines.Add(ctx.WorkText1);
    ctx.OutputLines.Add("</" + ctx.CurrentRootElement + ">");
    JoinOutput(ctx);
    RefuseBytesXmlCannotCarry(ctx.ResultText);
    DeleteScratchFiles(ctx);
}

}  // namespace quarnxml
