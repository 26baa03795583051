#include "core/quarn_to_xml.h"

#include <utility>

#include "core/dates.h"
#include "core/header_pass.h"
#include "core/report_lines.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/well_formed.h"
#include "core/xml_frame.h"

namespace quarnxml {
namespace {

constexpr std::string_view kUnknownVersion = "в Quarn-file отсутствует версия МетаДанных";

// The namespace is checked before the date is read, so an unknown version
// is refused even when the report date does not convert.
const FormVersion &CheckVersion(Context &ctx, const FormDescriptor &form, const std::string &reportDate) {
    const std::string &ns = ctx.SodFields[3];
    if (!ChooseVersion(form, Direction::ToXml, ns, std::nullopt).version)
        throw EExternalException(std::string(kUnknownVersion));
    const VersionChoice c =
        ChooseVersion(form, Direction::ToXml, ns, ParseReportDate(IsoDateToDotted(reportDate), ctx.Today));
    if (!c.admitted) throw EExternalException("в Quarn-file несовпадение версии МетаДанных и даты отчетности");
    return *c.version;
}

// A report whose XML would hold a byte XML cannot carry is refused rather
// than written as a document the regulator cannot read.
void RefuseBytesXmlCannotCarry(std::string_view xml) {
    for (const char ch : xml) {
        const auto c = static_cast<unsigned char>(ch);
        if (XmlCannotCarry(c)) throw EExternalException("в Quarn-file недопустимый символ с кодом " + IntToStr(c));
    }
}

// A byte that may stand within a value beside the one sought.
bool IsValueByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80 || c == '.' ||
           c == '-' || c == '/' || c == ':' || c == '+';
}

// Whether the line holds `value` as a whole value: in quotes, or between
// bytes no value shares (the pieces of a list, the tokens of the header).
bool HoldsValue(std::string_view line, std::string_view value) {
    if (value.empty()) return false;
    for (std::size_t p = line.find(value); p != std::string_view::npos; p = line.find(value, p + 1)) {
        const std::size_t end = p + value.size();
        if ((p == 0 || !IsValueByte(static_cast<unsigned char>(line[p - 1]))) &&
            (end == line.size() || !IsValueByte(static_cast<unsigned char>(line[end]))))
            return true;
    }
    return false;
}

// Where the report holds a value that failed: the line it was read from when
// it was read as a view of it, else the first line holding it as a value.
std::string LineOfValue(const Context &ctx, const ValueFault &e) {
    const int count = ctx.InputLines.Count();
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i) {
        const auto begin = reinterpret_cast<std::uintptr_t>(ctx.InputLines[i].data());
        if (e.Source() >= begin && e.Source() < begin + ctx.InputLines[i].size()) found = i;
    }
    for (int i = 0; i < count && found < 0; ++i)
        if (HoldsValue(ctx.InputLines[i], e.Value())) found = i;
    return found < 0 ? std::string() : " в строке " + IntToStr(InputLineNumber(ctx, found));
}

// A report cut short loses its last sections unseen: only one that ends
// with its END_REPORT line converts.
void RefuseReportWithoutEnd(const Context &ctx) {
    for (int i = ctx.InputLines.Count() - 1; i >= 0; --i)
        if (EndsReport(ctx.InputLines[i])) return;
    throw EMalformedReport("в Quarn-file нет строки END_REPORT: отчет неполный");
}

// The output lines, each followed by CR LF; blank lines are left out
// unless the form keeps them.
void JoinOutput(Context &ctx, bool keepBlankLines) { ctx.ResultText = ctx.OutputLines.TakeText(keepBlankLines); }

// Room for the XML in one piece: the XML of a report is at most about three
// times its text, in lines of some 30 bytes. What is not used of the room is
// never touched, so it takes no memory.
void ReserveOutput(Context &ctx) {
    std::size_t input = 0;
    for (const TextView line : ctx.InputLines) input += line.size() + 2;
    ctx.OutputLines.Reserve(3 * input + 65536, input / 10 + 1024);
}

// The data element with the body's content.
void WriteDataElement(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    if (form.toXml.bodyWritesDataElement) {
        version.writeData(ctx, form, version);
        return;
    }
    if (form.toXml.dataOpenHook)
        form.toXml.dataOpenHook(ctx, form, version);
    else
        ctx.OutputLines.Add(std::string(form.toXml.dataOpen));
    version.writeData(ctx, form, version);
    ctx.OutputLines.Add(std::string(form.toXml.dataClose));
}

}  // namespace

SectionBody FindFormSection(const Context &ctx, const FormDescriptor &form, std::string_view name,
                            int defaultStart) {
    if (!Contains(ctx.FormCode, form.codeLetters)) return {defaultStart, 0};
    if (form.codeLettersSecond && Copy(ctx.FormCode, 2, static_cast<long long>(form.codeLetters.size())) != form.codeLetters)
        return {defaultStart, 0};
    return FindNamedSection(ctx, name, defaultStart);
}

void ReadPeriodSection(Context &ctx, const FormDescriptor &form, std::string_view section) {
    CopySectionBody(ctx, FindFormSection(ctx, form, section), ctx.ScratchLines);
    ctx.ReportKindOverride.clear();
    ctx.PeriodicityOverride.clear();
    for (const TextView line : ctx.ScratchLines) {
        ctx.ReportKindOverride = QuotedValue(line, 2);
        ctx.PeriodicityOverride = QuotedValue(line, 3);
    }
}

namespace {

// The version the contents record and report date give, refused as for the
// first document.
const FormVersion &ChooseDocumentVersion(Context &ctx, const FormDescriptor &form) {
    return form.toXml.checkVersion ? CheckVersion(ctx, form, ctx.ReportDate) : form.versions.front();
}

void WriteDocument(Context &ctx, const FormDescriptor &form, const FormVersion &version, std::string_view rootTag) {
    const ToXmlRules &rules = form.toXml;
    ctx.OutputLines.Add(rootTag);
    WritePreparerElement(ctx, form);

    const NoDataRules &noData = NoDataOf(form, version);
    MergeFtx4Section(ctx, form, &noData);
    if (rules.beforeDataTest) rules.beforeDataTest(ctx, form);

    const NoData element = noData.element;
    const bool withoutData = element != NoData::ByBody && element != NoData::DataAlways && ctx.SodFields[15] == "0";
    if (!withoutData && version.onlyWithoutData) throw EExternalException(std::string(kUnknownVersion));
    if (element == NoData::ByBody)
        version.writeData(ctx, form, version);
    else if (withoutData)
        WriteNoDataElement(ctx, form, &noData);
    else
        WriteDataElement(ctx, form, version);
    if (rules.afterData) rules.afterData(ctx, form);

    if (!(withoutData && noData.bareNoData))
        WriteExplanationAndProtocol(ctx, rules.protocolSection, rules.explanationSections);
    ctx.OutputLines.Add(BuildSoftwareInfoElement(ctx));
    ctx.OutputLines.Add("</" + ctx.CurrentRootElement + ">");
}

// The root's start tag: the form's own, else the one the contents step wrote.
std::string RootTagOf(const Context &ctx, const FormDescriptor &form, std::string written) {
    return form.toXml.rootTag ? form.toXml.rootTag(ctx) : written;
}

// A document behind the first: the lines stay as the first's header pass
// escaped them, and the header fields as it read them.
void WriteDocumentBehind(Context &ctx, const FormDescriptor &form) {
    SetIdentity(ctx, form.identity, form.identityCode);
    std::string rootTag = WriteXmlHeader(ctx, form.toXml);
    const FormVersion &version = ChooseDocumentVersion(ctx, form);
    WriteDocument(ctx, form, version, RootTagOf(ctx, form, std::move(rootTag)));
}

}  // namespace

void RunQuarnToXml(Context &ctx, const FormDescriptor &form, const FormDescriptor *behind) try {
    const ToXmlRules &rules = form.toXml;
    // The lines as the report means them; the identity, then the header
    // pass: every line escaped for XML, the header read.
    SettleReportLines(ctx, form);
    SetIdentity(ctx, form.identity, form.identityCode);
    if (rules.afterIdentity) rules.afterIdentity(ctx, form);
    const int count = ctx.InputLines.Count();
    ReserveOutput(ctx);
    for (int i = 0; i < count; ++i) EscapeInputLineAndReadHeader(ctx, i);
    if (!ctx.ReportLineRead)
        throw EExternalException(rules.notQuarnRefusal.empty() ? std::string("Это не Quarn-file")
                                                              : std::string(rules.notQuarnRefusal));
    RefuseReportWithoutEnd(ctx);
    if (rules.identityFromFormCode) SetIdentity(ctx, form.identity, "K" + Copy(ctx.FormCode, 2, 2));
    if (rules.formCodeAsK) ctx.FormCode = "K" + Copy(ctx.FormCode, 2, 2);
    if (!rules.periodSection.empty()) ReadPeriodSection(ctx, form, rules.periodSection);

    // Contents record, declaration and root tag; the version must be known.
    std::string rootTag = WriteXmlHeader(ctx, rules);
    const FormVersion &version = ChooseDocumentVersion(ctx, form);
    WriteDocument(ctx, form, version, RootTagOf(ctx, form, std::move(rootTag)));
    if (behind) WriteDocumentBehind(ctx, *behind);
    JoinOutput(ctx, rules.keepBlankLines);
    // No writer's fault leaves as "0"; the document behind is the second
    // the check counts. The check finds every byte XML cannot carry as
    // well, so only a result it refuses is searched for one, which is the
    // report's fault and refused as such.
    try {
        CheckWellFormedXml(ctx.ResultText, behind ? 2 : 1);
    } catch (const EMalformedReport &) {
        RefuseBytesXmlCannotCarry(ctx.ResultText);
        throw;
    }
    if (rules.afterResult) rules.afterResult(ctx, form);
} catch (const EInvalidDate &e) {
    throw EMalformedReport("в Quarn-file " + e.Message(AsReportHolds(e.Value())) + LineOfValue(ctx, e));
} catch (const ValueFault &e) {
    // A value is named as the report holds it, not as the header pass escaped it.
    e.Raise(e.Message(AsReportHolds(e.Value())) + LineOfValue(ctx, e));
}

}  // namespace quarnxml
