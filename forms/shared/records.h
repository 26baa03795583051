// Shapes the forms of settlements with non-residents (0409402, 0409406)
// share: the record element whose attributes stand on lines of their own,
// and its РегнКОФил, the bank's registration number with a filial's number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarnxml {

// РегнКОФил of a filial number: the bank alone for "0", the bank, "/" and the
// filial for a number that sorts after "0" (byte order), none otherwise.
std::string RegnKoFil(const Context &ctx, std::string_view filial);
// The filial number of a РегнКОФил: its part after the first "/", trimmed;
// "0" for the bank alone.
std::string FilialOf(std::string_view regn);

// "<Запись " and CR LF, then each attribute as name="value" and the text
// that follows it, closed by "/>": one output entry over several lines.
class RecordLines {
public:
    RecordLines() : text_("<Запись \r\n") {}
    void Add(std::string_view name, std::string_view value, std::string_view after = "\r\n");
    std::string Close() const { return text_ + "/>"; }

private:
    std::string text_;
};

// The records of the elements on `path`, in table order; the records of
// texts inside them are left out.
std::vector<int> ElementRecords(const NodeTable &nodes, std::string_view path);

}  // namespace quarnxml
