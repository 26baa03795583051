#pragma once

#include <string_view>

#include "core/form.h"

namespace quarnxml::form0409102 {

// The three variants of form 0409102: the summary of a credit organisation
// (key 102, codes KGE, FGE, GGE), the one the territorial office asks for
// (1021, KZJ ...) and that of an organisation being reorganised (1022, KJS ...).
extern const FormDescriptor kForm0409102;
extern const FormDescriptor kForm0409102ZJ;
extern const FormDescriptor kForm0409102JS;

// What tells the variants apart; everything else of the form they share.
struct Variant {
    std::int32_t key;
    std::string_view letters;        // letters 2-3 of the form code
    std::string_view identityCode;   // the form code the identity is set with
    std::string_view dataSection;    // both directions
    std::string_view noDataSection;  // text to XML reads it; XML to text writes it for a report without data
    AssemblyRules assembly;          // the text report's periodicity letter and bank type
};

const Variant &VariantOf(const FormDescriptor &form);

// Text to XML: ДоходыРасходы with one Символ per line of the variant's data
// section that carries an amount; nothing when the section has no line.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &);

// XML to text: the variant's data section, one line per row of the symbol
// table with the amounts of the report's Символ of that code (zeros where it
// has none); for a report without data the variant's no-data section in
// its place.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &);

}  // namespace quarnxml::form0409102
