#include "forms/shared/sectioned_reader.h"

#include "core/quarn_out.h"
#include "core/xml_to_quarn.h"

namespace quarnxml {

bool ReadNoDataMark(Context &ctx) {
    const bool withData = !HoldsNoData(ctx);
    // "0" or empty.
    ctx.SodFields[15].assign(withData ? 0 : 1, '0');
    return withData;
}

void ReadSectionedReport(Context &ctx, const FormDescriptor &form, std::string_view section, SectionReader read) {
    const bool withData = ReadNoDataMark(ctx);
    ctx.WorkList5.Add(BeginForm(section));
    if (withData)
        for (const TextRow &line : read(ctx, form)) ctx.WorkList5.Add(ValueLine(line));
    ctx.WorkList5.Add(EndForm(section));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

}  // namespace quarnxml
