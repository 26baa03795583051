// Fixed-capacity tables numbered from 1, as the converters keep their rows.
// Reading an entry that was never filled gives an empty value; writing past
// the capacity is an error naming the table, never a write out of bounds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/errors.h"

namespace quarnxml {

template <typename T>
class BoundedTable {
public:
    BoundedTable(const char *name, int capacity) : name_(name), capacity_(capacity) {}

    int Capacity() const { return capacity_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    const char *Name() const { return name_; }

    // Entry i (1-based); an empty value outside 1..Count().
    const T &operator[](int i) const {
        static const T kEmpty{};
        if (i < 1 || i > Count()) return kEmpty;
        return rows_[static_cast<std::size_t>(i - 1)];
    }

    // Entry i for writing; the table grows up to i, within its capacity.
    T &At(int i) {
        CheckIndex(i);
        if (i > Count()) rows_.resize(static_cast<std::size_t>(i));
        return rows_[static_cast<std::size_t>(i - 1)];
    }

    void Set(int i, T value) { At(i) = std::move(value); }

    // Appends and returns the new entry's number.
    int Add(T value) {
        CheckIndex(Count() + 1);
        rows_.push_back(std::move(value));
        return Count();
    }

    // Drops the entries after n (keeps 1..n).
    void Truncate(int n) {
        if (n < Count()) rows_.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    }

    void Clear() { rows_.clear(); }

    typename std::vector<T>::const_iterator begin() const { return rows_.begin(); }
    typename std::vector<T>::const_iterator end() const { return rows_.end(); }

private:
    void CheckIndex(int i) const {
        if (i > capacity_)
            throw ECapacityError(std::string(name_) + ": the table holds at most " +
                                 std::to_string(capacity_) + " entries");
        if (i < 1)
            throw platform::EListError(std::string(name_) + ": no entry " + std::to_string(i));
    }

    const char *name_;
    int capacity_;
    std::vector<T> rows_;
};

}  // namespace quarnxml

namespace quarnxml {

// The converters' shared table shapes. Each converter keeps its own instance
// under its own name (RowTable, ColumnMap, AttrNameTable; ColumnTexts,
// AttrNames, CodeList, CodeList2) for the one conversion.
using TextRow5 = std::array<std::string, 5>;
struct RowTable5 : BoundedTable<TextRow5> {
    explicit RowTable5(const char *name) : BoundedTable<TextRow5>(name, 10000) {}
};
struct TextTable1000 : BoundedTable<std::string> {
    explicit TextTable1000(const char *name) : BoundedTable<std::string>(name, 1000) {}
};

}  // namespace quarnxml
