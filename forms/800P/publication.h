// The steps of form 800P that follow its sub-forms: the publication details
// (ДатаПодпис, АудитОрг, Аудиторы, Издание, АдресСайта), the rows left
// unpublished (НеопублСтатьи) and the notes on reclassified and adjusted rows
// (Реклассификация, Корректировка), in the order the writers run them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/800P/section_writer.h"

namespace quarnxml::form800p {

void WriteSigningDates(SectionWriter &w);
void WriteUnpublishedRows(SectionWriter &w);
void WriteReclassification(SectionWriter &w);
void WriteAdjustments(SectionWriter &w);
void WriteAuditOrganisation(SectionWriter &w);
void WriteAuditors(SectionWriter &w);
void WriteEditionAndSite(SectionWriter &w);

// A notes section joined: one row per row number, in sorted order, its
// explanation the pieces of the lines of exactly that number joined with
// blanks.
struct NoteRow {
    std::string number;
    std::string text;
};
std::vector<NoteRow> JoinNotes(SectionWriter &w, std::string_view section);

}  // namespace quarnxml::form800p
