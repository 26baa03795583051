/*
 * Keeps a list of lines as views in two parts: those listed one by one in lines_, and after them
 * the runs, stretches of store text not yet cut into lines. Add normally just extends a run;
 * access by index first turns the runs into views with ListPending, and a sorted list is put in
 * order by SortNow when it is read. A sorted list has no runs, because its lines go straight
 * through Append and its key index. TakeText and DrainTo give up the store with the lines, while
 * Clear leaves the store alone.
 */
#include "platform/line_list.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace quarnxml::platform {
namespace {

[[noreturn]] void IndexError(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

// Blank means only bytes up to 32, control characters included, so an empty line is blank too. The
// unsigned cast keeps windows-1251 letters, negative where char is signed, from passing as blank.
bool IsBlank(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

}  // namespace

LineList::LineList(LineList &&other) noexcept
    : lines_(std::move(other.lines_)), runs_(std::move(other.runs_)), pending_(std::exchange(other.pending_, 0)),
      store_(std::move(other.store_)), dirty_(std::exchange(other.dirty_, false)), keys_(std::move(other.keys_)),
      sorted_(other.sorted_), version_(other.version_) {
    // A moved-from vector has no guaranteed content, so both are cleared to agree with the pending
    // count of 0. The source keeps its sorted mode.
    other.lines_.clear();
    other.runs_.clear();
    ++other.version_;
}

LineList &LineList::operator=(LineList &&other) noexcept {
    if (this != &other) {
        lines_ = std::move(other.lines_);
        other.lines_.clear();
        runs_ = std::move(other.runs_);
        other.runs_.clear();
        pending_ = std::exchange(other.pending_, 0);
        store_ = std::move(other.store_);
        dirty_ = std::exchange(other.dirty_, false);
        keys_ = std::move(other.keys_);
        sorted_ = other.sorted_;
        // Counts on from this list's own version instead of taking the other's, so a reader that
        // remembered the old number sees a change.
        ++version_;
        ++other.version_;
    }
    return *this;
}

void LineList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    ListPending();
    sorted_ = sorted;
    keys_.Clear();
    if (!sorted_) return;
    // Switching on sorts what is there and drops repeated lines.
    std::vector<TextView> old;
    old.swap(lines_);
    for (TextView line : old) Append(line);
    ++version_;
}

// Stores the view as it is, without copying the text or raising the version. Pending lines must
// have been listed before, or the new line would land ahead of them. In a sorted list the key
// index refuses a repeated line, and the sort is put off until a read.
void LineList::Append(std::string_view line) {
    if (sorted_) {
        if (!keys_.Insert(line, 0).second) return;
        dirty_ = true;
    }
    lines_.push_back(line);
}

void LineList::Add(std::string_view line) {
    ++version_;
    if (sorted_) {
        // Looked up before Keep, so that a repeated line takes no room in the store.
        if (keys_.Find(line) < 0) Append(store_.Keep(line));
        return;
    }
    if (HoldsLineBreak(line)) {  // a pending line is found by its CR LF
        ListPending();
        Append(store_.Keep(line));
        return;
    }
    // The run grows only if the new line starts exactly where the run ends and the store is still
    // on the same block. Two blocks may happen to lie side by side in memory, and a run across
    // both would break DrainTo, which releases one block per run.
    const TextBuffer *open = store_.OpenBlock();
    const std::string_view kept = store_.Keep(line);
    const char *end = kept.data() + kept.size() + 2;
    if (!runs_.empty() && store_.OpenBlock() == open && runs_.back().to == kept.data())
        runs_.back().to = end;
    else
        runs_.push_back({kept.data(), end});
    ++pending_;
}

void LineList::AddView(std::string_view line) {
    ++version_;
    // A viewed line need not be followed by CR LF, so it cannot join a run; the pending lines are
    // listed first to stay ahead of it.
    ListPending();
    Append(line);
}

void LineList::TakeLines(LineList &&other) {
    ++version_;
    // Shared before the other list is reset, since the views and runs taken over point into its
    // blocks.
    store_.Share(other.store_);
    if (sorted_ || !other.lines_.empty()) {
        ListPending();
        for (const TextView line : other.Views()) Append(line);
    } else {
        runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
        pending_ += other.pending_;
    }
    other = LineList(other.sorted_);
}

bool LineList::AnyLineBreak() const {
    for (const TextView line : lines_)
        if (HoldsLineBreak(line)) return true;
    return false;  // a line not listed yet never holds one
}

// Cuts the runs at each CR: "ab\r\n\r\n" gives "ab", then an empty line, each step skipping the
// two bytes of the break. memchr finds a CR every time, because each line in a run ends with CR LF
// and holds no break itself. Reads need this too, hence const; the count stays the same, as lines
// only move from pending_ to lines_.
void LineList::ListPending() const {
    if (runs_.empty()) return;
    lines_.reserve(lines_.size() + pending_);
    for (const Run &r : runs_)
        for (const char *p = r.from; p < r.to;) {
            const auto *end = static_cast<const char *>(std::memchr(p, '\r', static_cast<std::size_t>(r.to - p)));
            lines_.emplace_back(std::string_view(p, static_cast<std::size_t>(end - p)));
            p = end + 2;
        }
    runs_.clear();
    pending_ = 0;
}

void LineList::Reserve(std::size_t bytes, std::size_t lines) {
    store_.Reserve(bytes);
    if (lines > lines_.capacity()) {
        try {
            lines_.reserve(lines);
        } catch (const std::bad_alloc &) {
            // Too much to ask of this process: the list grows as it goes.
        }
    }
}

void LineList::SortNow() const {
    if (!dirty_) return;
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](std::string_view a, std::string_view b) { return CompareText(a, b) < 0; });
    dirty_ = false;
}

const std::vector<TextView> &LineList::Views() const {
    ListPending();
    SortNow();
    return lines_;
}

std::vector<std::string> LineList::Lines() const { return {begin(), end()}; }

TextView LineList::Get(int index) const {
    ListPending();
    SortNow();
    // Checked after the pending lines are listed, so that every index below Count() exists in
    // lines_.
    if (index < 0 || index >= Count()) return {};
    return lines_[static_cast<std::size_t>(index)];
}

void LineList::Set(int index, std::string_view line) {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
    ListPending();
    if (index < 0 || index >= Count()) IndexError(index);
    ++version_;
    lines_[static_cast<std::size_t>(index)] = store_.Keep(line);
}

void LineList::Insert(int index, std::string_view line) {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
    ListPending();
    // An index equal to Count() is allowed and puts the line at the end.
    if (index < 0 || index > Count()) IndexError(index);
    ++version_;
    lines_.insert(lines_.begin() + index, store_.Keep(line));
}

void LineList::Delete(int index) {
    ListPending();
    SortNow();
    if (index < 0 || index >= Count()) IndexError(index);
    ++version_;
    // The key goes before the view does; left in the index, it would make a later Add of the same
    // line a silent no-op.
    if (sorted_) keys_.Erase(lines_[static_cast<std::size_t>(index)]);
    lines_.erase(lines_.begin() + index);
}

void LineList::Delete(int index, int count) {
    ListPending();
    SortNow();
    // A count of zero or less does nothing, even with an index that is out of range.
    if (count <= 0) return;
    if (index < 0 || index >= Count()) IndexError(index);
    // The error names the last line asked for: with 5 lines, index 3 and count 4 ask for more than
    // the 2 left, and index 6 is reported.
    if (count > Count() - index) IndexError(index + count - 1);
    ++version_;
    const auto first = lines_.begin() + index, last = first + count;
    if (sorted_)
        for (auto it = first; it != last; ++it) keys_.Erase(*it);
    lines_.erase(first, last);
}

void LineList::Delete(const std::vector<bool> &drop) {
    ListPending();
    SortNow();
    ++version_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Lines beyond the end of `drop` are kept. For lines A, B, C, D and drop {true, false,
        // true}, B moves to place 0 and D to place 1, and the list is cut to 2.
        if (i < drop.size() && drop[i]) {
            if (sorted_) keys_.Erase(lines_[i]);
            continue;
        }
        lines_[kept++] = lines_[i];
    }
    lines_.resize(kept);
}

void LineList::Clear() {
    ++version_;
    // Swapping with an empty vector also frees its memory, which clear() would not. The store is
    // not touched, so lines read earlier still have their text.
    std::vector<TextView>().swap(lines_);
    std::vector<Run>().swap(runs_);
    pending_ = 0;
    keys_.Clear();
    dirty_ = false;
}

std::size_t LineList::TextSize() const {
    std::size_t size = 0;
    for (TextView l : lines_) size += l.size() + 2;
    for (const Run &r : runs_) size += static_cast<std::size_t>(r.to - r.from);  // lines and their CR LF
    return size;
}

std::string LineList::Text() const {
    SortNow();
    std::string out;
    out.reserve(TextSize());
    for (TextView l : lines_) out.append(l).append("\r\n");
    for (const Run &r : runs_) out.append(r.from, static_cast<std::size_t>(r.to - r.from));  // lines and their CR LF
    return out;
}

TextBuffer LineList::TakeText(bool keepBlankLines) {
    SortNow();
    TextBuffer out;
    // Lines kept one after the other in one block are that block's text
    // already; only the blank ones need to go.
    TextBuffer *block = store_.SoleBlock();
    // The single run must cover the whole block; otherwise the block holds bytes that are not
    // lines of this list.
    if (block && lines_.empty() && runs_.size() == 1 && runs_.front().from == block->data() &&
        runs_.front().to == block->data() + block->size()) {
        // Closes the gaps in place; `to` never passes `p`, and memmove allows the overlap. Of
        // "a\r\n \r\nb\r\n" without blank lines, "b" moves from offset 6 to 3 and the block
        // shrinks from 9 bytes to 6.
        char *to = block->data();
        for (char *p = block->data(), *end = p + block->size(); p < end;) {
            const std::size_t size =
                static_cast<std::size_t>(static_cast<char *>(std::memchr(p, '\r', static_cast<std::size_t>(end - p))) - p);
            if (keepBlankLines || !IsBlank({p, size})) {
                if (to != p) std::memmove(to, p, size + 2);
                to += size + 2;
            }
            p += size + 2;
        }
        block->resize(static_cast<std::size_t>(to - block->data()));
        out = std::move(*block);
        Clear();
        store_.Clear();
        return out;
    }
    ListPending();
    if (block && !lines_.empty()) {
        const char *next = block->data();
        for (TextView l : lines_) {
            // Listed lines can still be the block's exact text: each must start two bytes past the
            // end of the one before, and the last must end with the block. A deleted or reordered
            // line fails this, and so does a bare LF: in "a\nb" the second line starts at 2, not
            // 3.
            if (l.data() != next) {
                next = nullptr;
                break;
            }
            next += l.size() + 2;
        }
        if (next == block->data() + block->size()) {
            char *to = block->data();
            for (TextView l : lines_) {
                if (!keepBlankLines && IsBlank(l)) continue;
                if (to != l.data()) std::memmove(to, l.data(), l.size() + 2);
                to += l.size() + 2;
            }
            block->resize(static_cast<std::size_t>(to - block->data()));
            out = std::move(*block);
            Clear();
            store_.Clear();
            return out;
        }
    }
    // The general case copies: the size is added up first so that the buffer is allocated once.
    std::size_t size = 0;
    for (TextView l : lines_)
        if (keepBlankLines || !IsBlank(l)) size += l.size() + 2;
    out.reserve(size);
    for (TextView l : lines_)
        if (keepBlankLines || !IsBlank(l)) {
            out.append(l);
            out.append("\r\n");
        }
    Clear();
    store_.Clear();
    return out;
}

void LineList::DrainTo(void (*take)(void *f, TextView line), void *f) {
    SortNow();
    // Each block goes after the last line in it. Lines are handed over in
    // their places: the listed ones (by number), then the runs not listed yet
    // (by number after them), which are never listed for this.
    std::vector<TextStore::Span> spans = store_.Spans();
    // The blocks are separate allocations, and the built-in < on pointers into different ones has
    // no specified result; std::less gives a total order.
    const std::less<const char *> before;
    std::sort(spans.begin(), spans.end(), [&](const auto &a, const auto &b) { return before(a.from, b.from); });
    const std::size_t listed = lines_.size();
    std::vector<std::pair<std::size_t, int>> lastUse;  // (place, block)
    lastUse.reserve(spans.size());
    {
        std::vector<std::size_t> last(spans.size(), 0);
        std::vector<bool> used(spans.size(), false);
        auto use = [&](const char *p, std::size_t place) {
            // The first span that starts after `p` is found, so the one before it is the only span
            // that can hold `p`. Text added through AddView may lie in none.
            auto it = std::upper_bound(spans.begin(), spans.end(), p,
                                       [&](const char *q, const auto &s) { return before(q, s.from); });
            if (it == spans.begin() || !before(p, std::prev(it)->to)) return;  // not of the own store
            const auto s = static_cast<std::size_t>(std::prev(it) - spans.begin());
            // Places come in rising order, so the last write leaves the block's final use. With 3
            // listed lines and 2 runs, the runs are places 3 and 4.
            last[s] = place;
            used[s] = true;
        };
        for (std::size_t k = 0; k < listed; ++k) use(lines_[k].data(), k);
        for (std::size_t r = 0; r < runs_.size(); ++r) use(runs_[r].from, listed + r);
        for (std::size_t s = 0; s < spans.size(); ++s) {
            if (used[s]) lastUse.push_back({last[s], spans[s].block});
            else store_.ReleaseBlock(spans[s].block);
        }
    }
    std::sort(lastUse.begin(), lastUse.end());
    try {
        auto next = lastUse.begin();
        // `next` only moves forward, which works because lastUse is sorted and places are finished
        // in the same order.
        auto releaseAfter = [&](std::size_t place) {
            for (; next != lastUse.end() && next->first == place; ++next) store_.ReleaseBlock(next->second);
        };
        for (std::size_t k = 0; k < listed; ++k) {
            take(f, lines_[k]);
            releaseAfter(k);
        }
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            for (const char *p = runs_[r].from; p < runs_[r].to;) {
                const auto *end =
                    static_cast<const char *>(std::memchr(p, '\r', static_cast<std::size_t>(runs_[r].to - p)));
                take(f, TextView(std::string_view(p, static_cast<std::size_t>(end - p))));
                p = end + 2;
            }
            releaseAfter(listed + r);
        }
    } catch (...) {
        // The lines handed over may be gone with their blocks.
        Clear();
        store_.Clear();
        throw;
    }
    Clear();
    store_.Clear();
}

// Appends views into `text`, so the text must already be in the store. CR LF counts as one break:
// "a\r\n\nb" gives "a", an empty line and "b".
void LineList::Split(std::string_view text) {
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            Append(text.substr(start, i - start));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) Append(text.substr(start));
}

void LineList::SetText(std::string_view text) {
    Clear();
    Split(store_.Keep(text));
}

void LineList::AdoptText(std::string &&text) {
    Clear();
    Split(store_.Adopt(std::move(text)));
}

}  // namespace quarnxml::platform
