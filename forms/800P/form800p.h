// Form 800P, a banking group's report of sub-forms 806, 807, 808, 810, 813
// and 814 with its publication details.
#pragma once

#include <span>
#include <string_view>

#include "core/form.h"
#include "forms/800P/section_reader.h"

namespace quarnxml::form800p {

extern const FormDescriptor kForm800P;

struct WriterVersion;

// The steps of a version in each direction, its layout; a version without
// a reader is not read.
struct SectionSteps {
    const WriterVersion *writer;
    const ReaderVersion *reader = nullptr;
};
// The bodies of every version, running its steps.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version);
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &version);

// What form 800P and its single-sub-form variants differ in; the rest of
// their descriptors is one.
struct Variant {
    std::int32_t key;
    std::string_view code;         // "KJF"
    std::span<const FormVersion> versions;
    std::string_view ftx4Section;  // "KJF_FTX4"
    std::string_view refusal;      // of a namespace no version has, XML to text
    PeriodLetter periodLetter = PeriodLetter::OnDemandOnly;  // of the text report
    std::span<const XmlAnywhereRule> anywhere;  // recognition on the whole text
};

// The contents form code of the form and its variants, whose root carries
// no ОКУД.
inline constexpr std::string_view k800PContentsCode[] = {"800P"};

// Further explanatory lines, merged after the report's FTX text.
inline constexpr std::string_view k800PFtxFollowers[] = {"PNOTE"};

constexpr FormDescriptor Describe(const Variant &v) {
    return {.key = v.key,
            .number = "800P",
            .codeLetters = v.code.substr(1),
            .identity = {.kind = IdentityKind::CodeSet, .root = "Ф800P", .codes = {v.code}},
            .identityCode = v.code,
            .versions = v.versions,
            .noData = {.ftx4Section = v.ftx4Section,
                       .merge = Ftx4Merge::TextOnly,
                       .ftxFollowers = k800PFtxFollowers,
                       .element = NoData::SectionCodeOrEmpty},
            .toXml = {.dataOpen = "<Данные800P  Ид=\"1\">",
                      .dataClose = "</Данные800P >",
                      .okudClearedFor = k800PContentsCode,
                      .withoutOkudFor = k800PContentsCode},
            .toText = {.refusal = v.refusal,
                       .afterIdentity = ReadRootReportDate,
                       .assembly = {.periodLetter = v.periodLetter}},
            .recognition = {.anywhere = v.anywhere}};
}

}  // namespace quarnxml::form800p
