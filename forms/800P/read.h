// Form 800P from XML to text: the reader versions, whose steps write the
// sections of sub-forms 806 to 814 and the publication details in each
// version's order.
#pragma once

#include "forms/800P/section_reader.h"

namespace quarnxml::form800p {

extern const ReaderVersion kReaderV10;
extern const ReaderVersion kReaderV20;
extern const ReaderVersion kReaderV30;
extern const ReaderVersion kReaderV40;
extern const ReaderVersion kReaderV50;

// PNOTE without lines: the notes travel as the explanatory text.
void ReadNotesPage(Reader &r);

}  // namespace quarnxml::form800p
