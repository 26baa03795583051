// Form 0409639: the fixed rows of section 1 (the subjects internal documents
// govern) and the titles of the fixed rows of sections 4 and 5.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quarnxml::form0409639 {

// A row of section 1: its code and its title; a row whose title changed
// with the report date has the later title beside the earlier one.
struct Section1Row {
    std::string_view code;
    std::string_view title;
    std::string_view laterTitle;  // empty: the title holds at every date
};

// The rows of v0.2.4.5, in table order (the position is the row's ordinal).
std::span<const Section1Row> Section1RowsV0245();

// The rows of the older versions: one table, each row marked with the
// versions that list it.
enum OlderVersions : std::uint8_t { kInV024 = 1, kInV014 = 2, kInBoth = kInV024 | kInV014 };
struct OlderRow {
    std::string_view code;
    std::string_view title;
    std::uint8_t versions;
};
std::span<const OlderRow> Section1RowsOlder();

// Titles of the fixed rows of sections 4 and 5, row 1 first.
inline constexpr std::string_view kSection4TitlesV0245[] = {
    "О выполнении планов проверок",
    "О принятых мерах по выполнению рекомендаций",
    "О выявляемых при проведении проверок нарушениях (недостатках)",
    "О случаях, которые препятствуют осуществлению службой внутреннего аудита своих функций",
};
inline constexpr std::string_view kSection5Titles[] = {
    "О выполнении планов деятельности СВК в области управления регуляторным риском",
    "О результатах мониторинга эффективности реализации требований по управлению регуляторным риском, результатах мониторинга направлений деятельности КО с высоким уровнем регуляторного риска",
    "О рекомендациях СВК по управлению регуляторным риском и их выполнении",
    "О выявленных нарушениях при управлении регуляторным риском",
    "О возникновении регуляторного риска, реализация которого может привести к возникновению существенных убытков у КО",
    "О случаях, которые препятствуют осуществлению СВК своих функций",
};
inline constexpr std::string_view kSection4TitlesOlder[] = {
    "О выполнении планов проверок",
    "О принятых мерах по выполнению рекомендаций",
};

}  // namespace quarnxml::form0409639
