#include "core/xml_to_quarn.h"

#include <vector>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/tokenizer.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"

namespace quarnxml {
namespace {

std::string Refusal(const FormDescriptor &form, const std::string &ns) {
    const std::string named = form.toText.refusalNamesNamespace ? ns : std::string();
    if (!form.toText.refusal.empty()) return std::string(form.toText.refusal) + named;
    for (const FormVersion &v : form.versions)
        if (v.toText.accepted) return "версии МетаДанных<>" + std::string(v.ns) + named;
    return "версии МетаДанных<>" + named;
}


constexpr std::string_view kUnknownVersion = "в XML-file отсутствует версия МетаДанных";

// The report date of the root element, read as the assembler reads it;
// none when it does not convert (the assembler then fails on it). A root
// without one fails as ReportDateOfRoot says.
std::optional<platform::Date> RootReportDate(const Context &ctx) {
    platform::Date date;
    if (!TryParseDate(IsoDateToDotted(ReportDateOfRoot(ctx)), ctx.Today, date)) return std::nullopt;
    return date;
}

// The version whose body reads the report: by namespace, and by the root's
// report date where several versions share the namespace. Without a date
// that one of them admits, the last one runs and the check after assembly
// refuses the report; without ОтчДата none runs.
const FormVersion &ChooseBody(Context &ctx, const FormDescriptor &form) {
    const std::string ns = ReadRootNamespace(ctx, form.toText.namespaceFrom);
    VersionChoice c = ChooseVersion(form, Direction::ToText, ns, std::nullopt);
    if (!c.version) throw EExternalException(Refusal(form, ns));
    if (c.shared) c = ChooseVersion(form, Direction::ToText, ns, RootReportDate(ctx));
    return *c.version;
}

// The checks on the assembled report: its whole `xmlns` and its report date.
void CheckAfterAssembly(Context &ctx, const FormDescriptor &form) {
    const ToTextRules &rules = form.toText;
    if (rules.recheck == Recheck::None) return;
    const std::string &ns = ctx.SodFields[3];
    if (!ChooseVersion(form, Direction::ToText, ns, std::nullopt).version) {
        if (rules.recheck == Recheck::DateIfKnown) return;
        throw EExternalException(rules.recheckRefusal.empty() ? std::string(kUnknownVersion)
                                                              : std::string(rules.recheckRefusal));
    }
    if (!ChooseVersion(form, Direction::ToText, ns, ParseReportDate(ctx.ReportDate, ctx.Today)).admitted)
        throw EExternalException("в XML-file несовпадение версии МетаДанных и даты отчетности");
}

// Where the XML holds a value that failed, by where the reader read it: the
// attribute of a record, or an element's text, whose text the value is a
// view of; nothing for a value the reader copied first. The value's text is
// never searched for: another attribute may hold the same.
std::string ElementOfValue(const Context &ctx, const EInvalidDate &e) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::uintptr_t source = e.Source();
    const auto holds = [&](std::string_view s) {
        const auto at = reinterpret_cast<std::uintptr_t>(s.data());
        return !s.empty() && source >= at && source <= at + s.size();
    };
    for (int i = 1; i <= nodes.Count(); ++i) {
        const tmas r = nodes[i];
        if (holds(r.uzel)) return " в элементе " + r.tagb.str();
        // A text record carries the attributes of a record before it: the first holder owns them.
        if (!holds(r.comm)) continue;
        for (const XmlAttribute &a : XmlAttributes(r.comm))
            if (source >= reinterpret_cast<std::uintptr_t>(a.value.data()) &&
                source <= reinterpret_cast<std::uintptr_t>(a.value.data() + a.value.size()))
                return " в " + a.name + " элемента " + r.tagb.str();
        return {};
    }
    return {};
}

// The explanation of a НетДанных element: its own text, or the report's
// explanation when it carries none, wherever the two stand.
std::string NoDataText(const NodeTable &nodes, std::string_view root, const ElementAt &noData) {
    std::string text = nodes.OwnText(noData);
    if (text.empty()) text = ExplanationOf(nodes, root).value_or(std::string());
    return text;
}

}  // namespace

std::string NoDataExplanation(std::string_view text) { return CopyCharacters(text, 1, 252); }

void ReadNoDataSection(Context &ctx, std::string_view root, std::string_view section,
                       const NoDataSectionOptions &options) {
    const std::vector<ElementAt> elements = ctx.XmlNodes.ElementsWithPath(std::string(root) + "НетДанных");
    if (!options.leadSection.empty()) {
        if (elements.empty()) return;
        ctx.WorkList5.Add(BeginForm(options.leadSection));
        ctx.WorkList5.Add(ValueLine({"Данные отсутствуют", "", "", "", "3", "1", ""}));
        ctx.WorkList5.Add(EndForm(options.leadSection));
    }
    ctx.WorkList5.Add(BeginForm(section));
    // One without attributes has no code, and so no line.
    if (!elements.empty() && elements.front().record) {
        const std::string code = ReadXmlAttribute(elements.front().comm, "КодНепредставления=");
        const std::string text = NoDataExplanation(NoDataText(ctx.XmlNodes, root, elements.front()));
        if (code == "2")
            ctx.WorkList5.Add(ValueLine({"2", text, "3", "1", ""}));
        else if (code == "0")
            ctx.WorkList5.Add(ValueLine({"0", options.textForEveryCode ? text : "", "1", "1", ""}));
        else if (code == "1")
            ctx.WorkList5.Add(ValueLine({"1", options.textForEveryCode ? text : "", "2", "1", ""}));
    }
    ctx.WorkList5.Add(EndForm(section));
}

bool HoldsNoData(const Context &ctx) { return !ctx.XmlNodes.ElementsWithPath(ctx.CurrentRootElement + "НетДанных").empty(); }

std::string ReadRootNamespace(const Context &ctx, NamespaceFrom from) {
    const ElementAt root = ReportRoot(ctx);
    if (!root) return {};
    // The namespace is no attribute; an attribute of the name in other
    // letters ("XMLNS") is one, which the token rule reads in its place.
    std::string ns = ctx.XmlNodes.Namespace();
    switch (from) {
        case NamespaceFrom::Xmlns: break;
        case NamespaceFrom::XmlnsWord: ns = ExtractField(ns, ' ', 1); break;
        case NamespaceFrom::XmlnsToken:
            for (const XmlAttribute &a : XmlAttributes(root.comm))
                if (UpperText(a.name) == "XMLNS") ns = std::string(a.value);
            break;
    }
    return ns;
}

void RunXmlToQuarn(Context &ctx, const FormDescriptor &form, const FormDescriptor *behind) try {
    for (LineList *list : {&ctx.WorkList4, &ctx.WorkList5}) *list = LineList();
    ctx.XmlNodes.Clear();
    TokenizeXml(ctx, form.toText.tokenizerFailures, behind ? behind->identity.root : std::string_view{});
    ctx.FormKey = form.key;
    SetIdentity(ctx, form.identity, form.identityCode);
    if (form.toText.afterIdentity) form.toText.afterIdentity(ctx, form);

    if (form.toText.convertsNothing) {
        ctx.ResultText.clear();
        return;
    }

    const bool check = form.toText.checkVersion;
    const bool noDataBody = form.toText.noDataBody && HoldsNoData(ctx);
    const FormVersion *version = noDataBody ? nullptr : check ? &ChooseBody(ctx, form) : &form.versions.front();
    // A report date missing or empty is refused before any body reads it, in
    // one message whatever the form.
    ReportDateOfRoot(ctx);
    if (form.toText.beforeBody) form.toText.beforeBody(ctx, form);
    if (version && version->onlyWithoutData) throw EExternalException(std::string(kUnknownVersion));
    CheckXmlRecords(ctx, form.toText.records);
    if (version) CheckXmlRecords(ctx, version->records);
    if (version)
        version->readData(ctx, form, *version);
    else
        form.toText.noDataBody(ctx, form);
    // Every form's no-data element, where the form's own root holds it.
    if (HoldsNoData(ctx)) ctx.SodFields[15] = "0";
    ctx.Files.Save("FORMS", std::move(ctx.WorkList5));
    AssembleTextLines(ctx, form.toText.assembly);
    // Nothing reads the node table any more: it goes before the report is
    // written out, so that the two are never held at once.
    ctx.XmlNodes.Clear();
    WriteTextReport(ctx);

    if (check) CheckAfterAssembly(ctx, form);
} catch (const EInvalidDate &e) {
    throw EMalformedReport("в XML-file " + std::string(e.what()) + ElementOfValue(ctx, e));
}

}  // namespace quarnxml
