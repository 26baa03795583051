#include "core/xml_to_quarn.h"

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/tokenizer.h"

namespace quarnxml {
namespace {

[[noreturn]] void RefuseAfterAssembly(Context &ctx, const FormDescriptor &form, const char *message) {
    DeleteXmlToTextScratchFiles(ctx, form);
    throw EExternalException(message);
}

std::string Refusal(const FormDescriptor &form) {
    if (!form.toText.refusal.empty()) return std::string(form.toText.refusal);
    for (const FormVersion &v : form.versions)
        if (v.toText.accepted) return "версии МетаДанных<>" + std::string(v.ns);
    return "версии МетаДанных<>";
}

}  // namespace

std::string ReadRootNamespace(const Context &ctx) {
    std::string ns;
    for (int i : ctx.XmlNodes.RecordsWithPath(ctx.CurrentRootElement)) ns = ExtractField(ctx.XmlNodes[i].comm, '"', 2);
    return ns;
}

void DeleteXmlToTextScratchFiles(Context &ctx, const FormDescriptor &form) {
    for (std::string_view name : form.toText.bodyFiles) DeleteFileIfExists(ctx, name);
    DeleteTextToXmlScratchFiles(ctx);
}

void RunXmlToQuarn(Context &ctx, const FormDescriptor &form) {
    for (LineList *list : {&ctx.WorkList4, &ctx.WorkList5, &ctx.WorkList6, &ctx.WorkList7, &ctx.WorkList8})
        *list = LineList();
    ctx.XmlNodes.Clear();
    TokenizeXml(ctx, form.toText.tokenizerFailures);
    if (!form.toText.keepDispatchedKey) ctx.FormKey = form.key;
    form.setter->operator()(ctx, form.setterCode);
    if (form.toText.afterIdentity) form.toText.afterIdentity(ctx, form);

    const bool check = form.toText.checkVersion;
    const FormVersion *version = check ? nullptr : &form.versions.front();
    if (check) {
        // The root element's path is the one whose record carries the namespace.
        ctx.PathList.Clear();
        ctx.PathList.Set(1, ctx.CurrentRootElement);
        ctx.PathCount = 1;
        const std::string ns = ReadRootNamespace(ctx);
        for (const FormVersion &v : form.versions)
            if (v.ns == ns && v.toText.accepted) version = &v;
        if (!version) throw EExternalException(Refusal(form));
    }

    if (form.toText.beforeBody) form.toText.beforeBody(ctx, form);
    version->readData(ctx, form);
    ctx.Files.Save("FORMS", ctx.WorkList5);
    AssembleTextReport(ctx);

    if (check) {
        if (!KnowsNamespace(form, ctx.SodFields[3], false))
            RefuseAfterAssembly(ctx, form, "в XML-file отсутствует версия МетаДанных");
        bool known = false;
        if (!FindVersion(form, ctx.SodFields[3], ParseReportDate(ctx.ReportDate, ctx.Today), false, known))
            RefuseAfterAssembly(ctx, form, "в XML-file несовпадение версии МетаДанных и даты отчетности");
    }
    DeleteXmlToTextScratchFiles(ctx, form);
}

}  // namespace quarnxml
