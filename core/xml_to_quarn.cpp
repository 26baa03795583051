#include "core/xml_to_quarn.h"

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/tokenizer.h"
#include "core/xml_attr.h"

namespace quarnxml {
namespace {

[[noreturn]] void RefuseAfterAssembly(Context &ctx, const char *message) {
    DeleteScratchFiles(ctx);
    throw EExternalException(message);
}

std::string Refusal(const FormDescriptor &form) {
    if (!form.toText.refusal.empty()) return std::string(form.toText.refusal);
    for (const FormVersion &v : form.versions)
        if (v.toText.accepted) return "версии МетаДанных<>" + std::string(v.ns);
    return "версии МетаДанных<>";
}

// The report date of the root element, read as the assembler reads it;
// none when it does not convert (the assembler then fails on it).
std::optional<platform::Date> RootReportDate(Context &ctx) {
    SplitAttributePairs(ctx, ctx.XmlNodes[1].comm);
    platform::Date date;
    if (!TryParseDate(IsoDateToDotted(AttributePairValue(ctx, "ОтчДата=")), ctx.Today, date)) return std::nullopt;
    return date;
}

// The version whose body reads the report: by namespace, and by the root's
// report date where several versions share the namespace. Without a date
// that one of them admits, the last one runs and the check after assembly
// refuses the report.
const FormVersion &ChooseBody(Context &ctx, const FormDescriptor &form) {
    const std::string ns = ReadRootNamespace(ctx);
    VersionChoice c = ChooseVersion(form, Direction::ToText, ns, std::nullopt);
    if (!c.version) throw EExternalException(Refusal(form));
    if (c.shared) c = ChooseVersion(form, Direction::ToText, ns, RootReportDate(ctx));
    return *c.version;
}

}  // namespace

std::string ReadRootNamespace(const Context &ctx) {
    std::string ns;
    for (int i : ctx.XmlNodes.RecordsWithPath(ctx.CurrentRootElement)) ns = ExtractField(ctx.XmlNodes[i].comm, '"', 2);
    return ns;
}

void RunXmlToQuarn(Context &ctx, const FormDescriptor &form) {
    for (LineList *list : {&ctx.WorkList4, &ctx.WorkList5, &ctx.WorkList6}) *list = LineList();
    ctx.XmlNodes.Clear();
    TokenizeXml(ctx, form.toText.tokenizerFailures);
    ctx.FormKey = form.key;
    form.setter->operator()(ctx, form.setterCode);
    if (form.toText.afterIdentity) form.toText.afterIdentity(ctx, form);

    const bool check = form.toText.checkVersion;
    const FormVersion &version = check ? ChooseBody(ctx, form) : form.versions.front();
    if (form.toText.beforeBody) form.toText.beforeBody(ctx, form);
    version.readData(ctx, form);
    ctx.Files.Save("FORMS", ctx.WorkList5);
    AssembleTextReport(ctx, form.toText.assembly);

    if (check) {
        const std::string &ns = ctx.SodFields[3];
        if (!ChooseVersion(form, Direction::ToText, ns, std::nullopt).version)
            RefuseAfterAssembly(ctx, "в XML-file отсутствует версия МетаДанных");
        if (!ChooseVersion(form, Direction::ToText, ns, ParseReportDate(ctx.ReportDate, ctx.Today)).admitted)
            RefuseAfterAssembly(ctx, "в XML-file несовпадение версии МетаДанных и даты отчетности");
    }
    DeleteScratchFiles(ctx);
}

}  // namespace quarnxml
