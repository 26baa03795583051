/*
 * Binds the section steps of the form to one FormDescriptor and fixes the order in which they run.
 * Writing passes the shared Context through kWriteSteps; reading wraps the Context in one
 * SectionReader and passes that through kReadSteps. A step has no effect here until it stands in
 * one of the two tables, and its place there decides when it sees the shared data.
 */
#include "forms/800I/form800i.h"

#include "forms/800I/reader_frame.h"
#include "forms/800I/steps.h"
#include "forms/800I/writer_frame.h"

namespace quarnxml::form800i {
namespace {

// The sub-forms in the order Данные800I holds them; the closing pass then
// removes the elements left empty.
constexpr FormStep kWriteSteps[] = {
    WriteParticipants801, WriteGroups802,    WriteTables802,    WriteTables803,
    WriteTables805,       WriteNorms805,     WriteSurcharge805, WriteCountries805,
    WriteNotes801,
};

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (FormStep step : kWriteSteps) step(ctx, form);
    RemoveEmptyPairs(ctx.OutputLines);
}

// The sections in the order the text report holds them.
using ReadStep = void (*)(SectionReader &r);
// The table steps and several others take the records they read, so a record used by an earlier
// step is no longer there for the walk of a later one.
constexpr ReadStep kReadSteps[] = {
    ReadTables802,    ReadTables803, ReadTables805, ReadParticipants801, ReadNorms805,
    ReadCountries805, ReadNotes801,  ReadGroups802, ReadSurcharge805,    ReadExplanatoryNote,
};

// The reader is built once, so the participants it holds serve the steps of 802, 803 and 805
// alike.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.WorkList5.Clear();
    SectionReader r(ctx);
    for (ReadStep step : kReadSteps) step(r);
}

void OpenData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.OutputLines.Add("<Данные800I ИД=\"1\" ПояснитПрим=\"" + ExplanatoryNote(ctx, form) + "\">");
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep800I:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

constexpr XmlAnywhereRule kAnywhere[] = {
    {20, RootMark("Ф800I")},
};

}  // namespace

const FormDescriptor kForm800I{
    .key = 8002,
    .number = "800I",
    .codeLetters = "OH",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф800I", .codes = {"KOH"}},
    .identityCode = "KOH",
    .versions = kVersions,
    .toXml = {.dataOpen = "<Данные800I ИД=\"1\" ПояснитПрим=\"\">",
              .dataOpenHook = OpenData,
              .dataClose = "</Данные800I>",
              .reportKind = {.early = kKindRules}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::form800i
