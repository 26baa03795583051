// Element lines the forms of this folder share.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/shared/shapes.h"

namespace quarnxml {

// Rows with every attribute written, an empty value as "", each after one
// blank, and an explicit end tag.
// "<name a="1" b="">": the start tag with every column's value of the line.
std::string FullStartTag(std::string_view name, std::span<const Column> columns, const SectionLine &line);
// The same start tag with the end tag right after it: "<name a="1"></name>".
std::string FullElement(std::string_view name, std::span<const Column> columns, const SectionLine &line);

// The controllers of Составитель, taken from the line after each line
// holding "BEGIN_FORM <section> FULL" (a BEGIN line that ends the input has
// none): each such line, empty where the section has no line.
std::vector<TextView> LinesAfterEachBegin(const Context &ctx, std::string_view section);
// A Контролер on three lines: its opening text, then the two attribute
// texts given (" Должность=..." and " ФИО=..."), the second closing the tag.
void AddController(Context &ctx, std::string position, std::string name);

}  // namespace quarnxml
