// Form 0409250 from text to XML: the entry's own steps and the one body that
// writes Данные250 for every metadata version from the form's layout
// description (layout.h), each line picked by its tag columns.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409250 {

// Before the header pass: the texts of F250_PZ (value 3) and F250_FTX4
// (value 2) and the old FTX body become one FTX section at the report's end.
void MergeFtx(Context &ctx, const FormDescriptor &form);
// The body of every version: Данные250, or НетДанных when F250_FTX4 holds
// exactly one line, or else when the report holds each empty-section marker
// line once.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &);

// The figure columns of a section: stem + n from value n + 2, n from 4 on.
class Figures {
public:
    Figures(std::string_view stem, int count);
    Figures(const Figures &) = delete;
    Figures &operator=(const Figures &) = delete;
    std::span<const Column> Columns() const { return columns_; }

private:
    std::vector<std::string> names_;
    std::vector<Column> columns_;
};

// КодПС and НаимПС, from values 4 and 5, before the figures of a payment system's row.
inline constexpr Column kPaymentSystemColumns[] = {{"КодПС", 4}, {"НаимПС", 5}};

// A row's columns: the payment system's where it has them, then the figures.
struct ColumnSet {
    std::span<const Column> head;
    std::span<const Column> figures;
};

// One element of a line: the opening text ("<РАСЧ "), each value of the
// columns that is neither empty nor `omitted` as name="value" and a blank,
// then the closing text: ">" leaves the element open, "/>" closes it. With
// `always` false a line of no such value writes nothing. Returns whether it wrote.
bool WriteAttrRow(LineList &to, std::string_view opening, const ColumnSet &columns,
                  const SectionLine &line, std::string_view closing, std::string_view omitted = {},
                  bool always = true);

}  // namespace quarnxml::form0409250
