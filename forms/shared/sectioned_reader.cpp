#include "forms/shared/sectioned_reader.h"

#include "core/quarn_out.h"
#include "core/xml_to_quarn.h"

namespace quarnxml {

void ReadSectionedReport(Context &ctx, const FormDescriptor &form, std::string_view section, SectionReader read) {
    const std::string noData = ctx.CurrentRootElement + "НетДанных";
    const bool withData = ctx.XmlNodes.RecordsWithPath(noData).empty();
    // The no-data mark, one "0" or empty.
    ctx.SodFields[15].assign(withData ? 0 : 1, '0');
    ctx.WorkList5.Add(BeginForm(section));
    if (withData)
        for (const TextRow &line : read(ctx, form)) ctx.WorkList5.Add(ValueLine(line));
    ctx.WorkList5.Add(EndForm(section));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

}  // namespace quarnxml
