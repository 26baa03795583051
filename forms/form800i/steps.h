// The steps of the form 800I converters (key 8002), by sub-form; the
// descriptor in form800i.cpp runs them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "forms/form800i/table_blocks.h"

namespace quarnxml::form800i {

// The rows of a row list that the XML blocks carry (a code beginning with a
// digit), numbered by their place in the list.
std::vector<DataRow> DataRows(std::span<const std::string_view> codes);

// Text to XML, inside Данные800I.
void WriteParticipants801(Context &ctx, const FormDescriptor &form);  // "FS801"
void WriteNotes801(Context &ctx, const FormDescriptor &form);         // "F801PK"
void WriteGroups802(Context &ctx, const FormDescriptor &form);        // "F802RK"
void WriteTables802(Context &ctx, const FormDescriptor &form);        // "F802KK_1" with "F802KK"
void WriteTables803(Context &ctx, const FormDescriptor &form);        // both sections
// Sub-form 805: sections 1 to 3 into Ф805 and Ф805_Гр, sections 4 and 6.
void WriteTables805(Context &ctx, const FormDescriptor &form);
void WriteNorms805(Context &ctx, const FormDescriptor &form);      // "F805R4"
void WriteSurcharge805(Context &ctx, const FormDescriptor &form);  // "F805R6" with "F805R6_CM", "F805R6_RN"
void WriteCountries805(Context &ctx, const FormDescriptor &form);  // "F805R6_S"
// The explanatory note of "PPKO": its value 2 pieces joined by blanks.
std::string ExplanatoryNote(Context &ctx, const FormDescriptor &form);

// XML to text, each step writing its sections in the order the text
// report holds them (form800i.cpp runs them in that order).
struct SectionReader;
void ReadTables802(SectionReader &r);        // "F802KK", "F802KK_1"
void ReadTables803(SectionReader &r);        // "F803KK", "F803KK_1", "F803KK_R2", "F803KK_R2_1"
void ReadTables805(SectionReader &r);        // "F805R1_1", "F805R1_K" .. "F805R3_B"
void ReadParticipants801(SectionReader &r);  // "FS801"
void ReadNorms805(SectionReader &r);         // "F805R4"
void ReadCountries805(SectionReader &r);     // "F805R6_S"
void ReadNotes801(SectionReader &r);         // "F801PK"
void ReadGroups802(SectionReader &r);        // "F802RK"
void ReadSurcharge805(SectionReader &r);     // "F805R6", "F805R6_CM", "F805R6_RN"
void ReadExplanatoryNote(SectionReader &r);  // "PPKO"

}  // namespace quarnxml::form800i
