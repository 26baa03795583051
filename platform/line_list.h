// Ordered lists of single-byte lines, the way the converters hand text around.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarnxml::platform {

class LineList {
public:
    LineList() = default;
    explicit LineList(bool sorted) : sorted_(sorted) {}

    // A sorted list keeps its lines in CompareText order and drops an added
    // line equal to one it holds, ignoring case (the first one stays).
    void SetSorted(bool sorted);
    bool Sorted() const { return sorted_; }

    void Add(std::string line);
    // Reading before the first or past the last line gives an empty line.
    const std::string &Get(int index) const;
    const std::string &operator[](int index) const { return Get(index); }
    // Writes must name an existing line (unsorted lists only).
    void Set(int index, std::string line);
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear();  // keeps the sorted mode
    int Count() const { return static_cast<int>(lines_.size()); }
    bool Empty() const { return lines_.empty(); }

    // Every line followed by CR LF.
    std::string Text() const;
    // Replaces the lines by the text split at CR LF, CR or LF; a final line
    // break does not add an empty line.
    void SetText(std::string_view text);

    const std::vector<std::string> &Lines() const;
    std::vector<std::string>::const_iterator begin() const { return Lines().begin(); }
    std::vector<std::string>::const_iterator end() const { return Lines().end(); }

private:
    void SortNow() const;
    static std::string FoldKey(std::string_view line);

    mutable std::vector<std::string> lines_;
    mutable bool dirty_ = false;           // sorted list awaiting its sort
    std::unordered_set<std::string> keys_;  // folded lines of a sorted list
    bool sorted_ = false;
};

}  // namespace quarnxml::platform
