// Ordered lists of single-byte lines, the way the converters hand text around.
//
// A line is a view: of the list's own store, where every added or replaced
// line is copied once, or of a text the list was given to view (the report).
// A line read from a list stays valid as long as the list lives (also when
// it is cleared, and whatever is added or replaced meanwhile) and is not
// assigned another list.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/text_index.h"
#include "platform/text_store.h"
#include "platform/text_view.h"

namespace quarnxml::platform {

class LineList {
public:
    LineList() = default;
    explicit LineList(bool sorted) : sorted_(sorted) {}
    LineList(const LineList &) = default;
    LineList &operator=(const LineList &) = default;
    LineList(LineList &&other) noexcept;
    LineList &operator=(LineList &&other) noexcept;

    // A sorted list keeps its lines in CompareText order and drops an added
    // line equal to one it holds, ignoring case (the first one stays).
    void SetSorted(bool sorted);
    bool Sorted() const { return sorted_; }

    void Add(std::string_view line);
    // Adds a line that is a view of text the caller keeps alive and unchanged
    // as long as the list is read.
    void AddView(std::string_view line);
    // Reading before the first or past the last line gives an empty line.
    TextView Get(int index) const;
    TextView operator[](int index) const { return Get(index); }
    // Writes must name an existing line (unsorted lists only).
    void Set(int index, std::string_view line);
    void Insert(int index, std::string_view line);
    void Delete(int index);
    // The `count` lines from `index` on, in one move of the lines after them.
    void Delete(int index, int count);
    // Every line i whose drop[i] is true, in one pass.
    void Delete(const std::vector<bool> &drop);
    void Clear();  // keeps the sorted mode, and the lines read so far valid
    int Count() const { return static_cast<int>(lines_.size() + pending_); }
    bool Empty() const { return Count() == 0; }
    // Room for lines of `bytes` bytes in all (and for `lines` lines), so
    // that a list that grows to its known size copies each line once.
    void Reserve(std::size_t bytes, std::size_t lines = 0);
    // Adds the lines of `other` after these, keeping its store; `other` is
    // left empty. Lines it has not listed yet stay so.
    void TakeLines(LineList &&other);
    // Whether a line holds a CR or an LF.
    bool AnyLineBreak() const;

    // Every line followed by CR LF, and its size (found without listing the
    // lines).
    std::string Text() const;
    std::size_t TextSize() const;
    // The lines, each followed by CR LF, the blank ones left out unless
    // `keepBlankLines`; the list is left empty, and the lines read from it
    // before are no longer valid. A list whose lines were all added in order
    // into one block hands over that block instead of copying it.
    TextBuffer TakeText(bool keepBlankLines = false);
    // Hands every line, in order, to `take`, and lets each block of the
    // list's own store go as soon as the lines in it are handed over, so
    // that what `take` builds of them grows as they go. The list is left
    // empty, and the lines read from it before are no longer valid.
    template <typename Take>
    void Drain(Take &&take) {
        DrainTo([](void *f, TextView line) { (*static_cast<std::remove_reference_t<Take> *>(f))(line); },
                const_cast<void *>(static_cast<const void *>(&take)));
    }
    // Replaces the lines by the text split at CR LF, CR or LF; a final line
    // break does not add an empty line.
    void SetText(std::string_view text);
    // The same split of a text the list takes over, without copying it.
    void AdoptText(std::string &&text);
    // Takes over a text without adding a line, for views to be added of it;
    // the view returned lives as long as the list's own lines.
    std::string_view Hold(std::string &&text) { return store_.Adopt(std::move(text)); }

    // Keeps the lines `other` holds itself alive as long as this list, so
    // that views of them can be added to this one with AddView.
    void KeepStoreOf(const LineList &other) { store_.Share(other.store_); }
    // The store of the lines the list holds itself, for a reader that keeps
    // views of them longer than the list keeps its lines.
    const TextStore &Store() const { return store_; }
    // Changes with every change of the lines.
    std::uint64_t Version() const { return version_; }

    // The lines as strings of their own (a copy, to compare or keep).
    std::vector<std::string> Lines() const;
    std::vector<TextView>::const_iterator begin() const { return Views().begin(); }
    std::vector<TextView>::const_iterator end() const { return Views().end(); }

private:
    // Drain, calling take(f, line) for each line (no std::function here: every
    // converter includes this header).
    void DrainTo(void (*take)(void *f, TextView line), void *f);

    void Append(std::string_view line);
    void SortNow() const;
    void ListPending() const;
    const std::vector<TextView> &Views() const;
    void Split(std::string_view text);

    mutable std::vector<TextView> lines_;
    // Lines added one after the other into the store, not listed until a
    // read or a change needs them (a list that is only written and then
    // taken as a text never lists them): `pending_` lines after those in
    // lines_, in runs of the store's blocks, each line followed by its CR LF.
    struct Run {
        const char *from, *to;
    };
    mutable std::vector<Run> runs_;
    mutable std::size_t pending_ = 0;
    TextStore store_;
    mutable bool dirty_ = false;  // sorted list awaiting its sort
    FoldedTextIndex keys_;  // the lines of a sorted list
    bool sorted_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace quarnxml::platform
