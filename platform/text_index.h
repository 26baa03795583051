// An index from texts to numbers for the large look-ups of a conversion
// (distinct keys of a section, records by key): the texts are views of text
// that outlives the index, kept in one open-addressed table, so adding or
// finding a key allocates nothing and touches one place in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codepage.h"

namespace quarnxml::platform {

// Texts told apart byte by byte.
struct ExactText {
    static std::size_t Hash(std::string_view text) {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    static bool Equal(std::string_view a, std::string_view b) { return a == b; }
};

// Texts equal when CompareText finds them equal (letter case aside).
struct FoldedText {
    static std::size_t Hash(std::string_view text) {
        const auto &w = SortWeights();
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : text) h = (h ^ w[static_cast<unsigned char>(c)]) * 1099511628211ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    static bool Equal(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        const auto &w = SortWeights();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && w[static_cast<unsigned char>(a[i])] != w[static_cast<unsigned char>(b[i])])
                return false;
        return true;
    }
};

template <typename Texts>
class BasicTextIndex {
public:
    // The number of `text`; -1 when the index does not hold it.
    int Find(std::string_view text) const {
        if (slots_.empty()) return -1;
        for (std::size_t i = Home(text);; i = (i + 1) & Mask()) {
            const Slot &s = slots_[i];
            if (s.state == kFree) return -1;
            if (s.state == kUsed && Texts::Equal(s.text, text)) return s.value;
        }
    }
    // The number of `text`, which becomes `value` when the index does not
    // hold the text yet; and whether it was new.
    std::pair<int, bool> Insert(std::string_view text, int value) {
        if (10 * (used_ + erased_ + 1) > 7 * slots_.size()) Grow();
        std::size_t erased = slots_.size();
        for (std::size_t i = Home(text);; i = (i + 1) & Mask()) {
            Slot &s = slots_[i];
            if (s.state == kFree) {
                Slot &to = erased < slots_.size() ? slots_[erased] : s;
                if (&to != &s) --erased_;
                to = {text, value, kUsed};
                ++used_;
                return {value, true};
            }
            if (s.state == kErased) {
                if (erased == slots_.size()) erased = i;
            } else if (Texts::Equal(s.text, text)) {
                return {s.value, false};
            }
        }
    }
    void Erase(std::string_view text) {
        if (slots_.empty()) return;
        for (std::size_t i = Home(text);; i = (i + 1) & Mask()) {
            Slot &s = slots_[i];
            if (s.state == kFree) return;
            if (s.state == kUsed && Texts::Equal(s.text, text)) {
                s.state = kErased;
                --used_;
                ++erased_;
                return;
            }
        }
    }
    void Clear() {
        slots_ = {};
        used_ = erased_ = 0;
    }
    std::size_t Size() const { return used_; }

private:
    static constexpr std::uint8_t kFree = 0, kUsed = 1, kErased = 2;
    struct Slot {
        std::string_view text;
        int value = 0;
        std::uint8_t state = kFree;
    };

    std::size_t Mask() const { return slots_.size() - 1; }
    std::size_t Home(std::string_view text) const { return Texts::Hash(text) & Mask(); }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        std::size_t size = 16;
        while (size < 2 * (used_ + 1)) size *= 2;  // at most half full, erased slots gone
        slots_.assign(size, Slot{});
        used_ = erased_ = 0;
        for (const Slot &s : old)
            if (s.state == kUsed) Insert(s.text, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::size_t erased_ = 0;
};

using TextIndex = BasicTextIndex<ExactText>;
using FoldedTextIndex = BasicTextIndex<FoldedText>;

}  // namespace quarnxml::platform
