#include "platform/line_list.h"

#include <algorithm>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/codepage.h"

namespace quarnxml::platform {
namespace {
const std::string kEmpty;

[[noreturn]] void IndexError(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

std::string LineList::FoldKey(std::string_view line) {
    std::string key(line.size() * 2, '\0');
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto w = SortWeight(static_cast<unsigned char>(line[i]));
        key[2 * i] = static_cast<char>(w >> 8);
        key[2 * i + 1] = static_cast<char>(w & 0xFF);
    }
    return key;
}

void LineList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    keys_.clear();
    if (!sorted_) return;
    // Switching on sorts what is there and drops repeated lines.
    std::vector<std::string> old;
    old.swap(lines_);
    for (auto &line : old) Add(std::move(line));
}

void LineList::Add(std::string line) {
    if (sorted_) {
        if (!keys_.insert(FoldKey(line)).second) return;
        dirty_ = true;
    }
    lines_.push_back(std::move(line));
}

void LineList::SortNow() const {
    if (!dirty_) return;
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const std::string &a, const std::string &b) { return CompareText(a, b) < 0; });
    dirty_ = false;
}

const std::vector<std::string> &LineList::Lines() const {
    SortNow();
    return lines_;
}

const std::string &LineList::Get(int index) const {
    SortNow();
    if (index < 0 || index >= Count()) return kEmpty;
    return lines_[static_cast<std::size_t>(index)];
}

void LineList::Set(int index, std::string line) {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
    if (index < 0 || index >= Count()) IndexError(index);
    lines_[static_cast<std::size_t>(index)] = std::move(line);
}

void LineList::Insert(int index, std::string line) {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
    if (index < 0 || index > Count()) IndexError(index);
    lines_.insert(lines_.begin() + index, std::move(line));
}

void LineList::Delete(int index) {
    SortNow();
    if (index < 0 || index >= Count()) IndexError(index);
    if (sorted_) keys_.erase(FoldKey(lines_[static_cast<std::size_t>(index)]));
    lines_.erase(lines_.begin() + index);
}

void LineList::Clear() {
    lines_.clear();
    keys_.clear();
    dirty_ = false;
}

std::string LineList::Text() const {
    SortNow();
    std::size_t size = 0;
    for (const auto &l : lines_) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto &l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

void LineList::SetText(std::string_view text) {
    Clear();
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            Add(std::string(text.substr(start, i - start)));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) Add(std::string(text.substr(start)));
}

}  // namespace quarnxml::platform
