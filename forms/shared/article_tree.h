// The article tables of forms 0409816 and 0409817: one "строка" per article,
// holding its sub-articles ("подстатьи"). The two forms take their lines and
// close their articles by two different rules; each gives its table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/sections.h"

namespace quarnxml {

enum class ArticleRules : std::uint8_t {
    // Article: value 8 "1", "2" or "3" and value 9 "1"; sub-article: value 8
    // "3" and value 9 "0". An article stays open while the next line continues
    // it (value 9 "0" and value 10 "1").
    ClosedByNextLine,
    // Lines of kind (value 8) "4" to "7" are passed over. Article: value 9
    // "1"; sub-article: value 9 "0". Articles of kind "1" and "2" are closed
    // at once, the others by the next article.
    ClosedByKind,
};

struct ArticleTable {
    std::array<std::string_view, 2> sections;  // the table's section, either name
    ArticleRules rules;
    bool kindAlways;                 // ПризнакСтатьи written also when empty
    std::string_view articleOpen;    // up to the article number: "<строка ПорНомер="
    std::string_view articleClose;   // "</строка>"
    std::string_view subOpen;        // up to the sub-article number: " <подстатьи ПорНомерПодст="
};

// Writes to `out` the table of the section `body`: articles numbered from 1,
// sub-articles from `subNumber`, which is left for a next table to go on
// from. An article still open at the table's end is closed there.
void WriteArticleTable(const Context &ctx, const ArticleTable &table, const SectionBody &body, int &subNumber,
                       LineList &out);

}  // namespace quarnxml
