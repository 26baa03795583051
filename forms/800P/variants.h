// What the single-sub-form variants of form 800P share: their metadata
// versions and first dates.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/form.h"
#include "forms/800P/form800p.h"

namespace quarnxml::form800p {

// A variant's version table: the first dates of each direction, the same
// for both variants (v1.0 is written from 01.10.2017 but read from
// 01.01.2018); the steps are the variant's, and a version without a
// reader is not read.
inline constexpr std::string_view kVariantNamespaces[] = {
    "urn:cbr-ru:rep800P:v0.1.4.5", "urn:cbr-ru:rep800P:v1.0.4.5", "urn:cbr-ru:rep800P:v2.0.4.5",
    "urn:cbr-ru:rep800P:v3.0.4.5", "urn:cbr-ru:rep800P:v4.0.4.5", "urn:cbr-ru:rep800P:v5.0.4.5",
};
constexpr std::array<FormVersion, 6> VariantVersions(const SectionSteps (&steps)[6]) {
    constexpr platform::Date kToXml[] = {Dotted("01.01.2016"), Dotted("01.10.2017"), Dotted("01.04.2018"),
                                         Dotted("01.04.2019"), Dotted("01.01.2020"), Dotted("01.07.2021")};
    constexpr platform::Date kToText[] = {Dotted("01.01.2016"), Dotted("01.01.2018"), Dotted("01.04.2018"),
                                          Dotted("01.04.2019"), Dotted("01.01.2020"), Dotted("01.07.2021")};
    std::array<FormVersion, 6> versions{};
    for (std::size_t i = 0; i < versions.size(); ++i)
        versions[i] = {kVariantNamespaces[i], From(kToXml[i]), steps[i].reader ? From(kToText[i]) : DateWindow{},
                       WriteData, steps[i].reader ? ReadData : nullptr, nullptr, &steps[i]};
    return versions;
}

}  // namespace quarnxml::form800p
