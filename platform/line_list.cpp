#include "platform/line_list.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace quarnxml::platform {
namespace {

[[noreturn]] void IndexError(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

bool IsBlank(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

}  // namespace

void LineList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    keys_.Clear();
    if (!sorted_) return;
    // Switching on sorts what is there and drops repeated lines.
    std::vector<TextView> old;
    old.swap(lines_);
    for (TextView line : old) Append(line);
    ++version_;
}

void LineList::Append(std::string_view line) {
    if (sorted_) {
        if (!keys_.Insert(line, 0).second) return;
        dirty_ = true;
    }
    lines_.push_back(line);
}

void LineList::Add(std::string_view line) {
    ++version_;
    if (sorted_ && keys_.Find(line) >= 0) return;
    Append(store_.Keep(line));
}

void LineList::AddView(std::string_view line) {
    ++version_;
    Append(line);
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
    SortNow();
    return lines_;
}

std::vector<std::string> LineList::Lines() const { return {begin(), end()}; }

TextView LineList::Get(int index) const {
    SortNow();
    if (index < 0 || index >= Count()) return {};
    return lines_[static_cast<std::size_t>(index)];
}

void LineList::Set(int index, std::string_view line) {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
    if (index < 0 || index >= Count()) IndexError(index);
    ++version_;
    lines_[static_cast<std::size_t>(index)] = store_.Keep(line);
}

void LineList::Insert(int index, std::string_view line) {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
    if (index < 0 || index > Count()) IndexError(index);
    ++version_;
    lines_.insert(lines_.begin() + index, store_.Keep(line));
}

void LineList::Delete(int index) {
    SortNow();
    if (index < 0 || index >= Count()) IndexError(index);
    ++version_;
    if (sorted_) keys_.Erase(lines_[static_cast<std::size_t>(index)]);
    lines_.erase(lines_.begin() + index);
}

void LineList::Delete(int index, int count) {
    SortNow();
    if (count <= 0) return;
    if (index < 0 || index >= Count()) IndexError(index);
    if (count > Count() - index) IndexError(index + count - 1);
    ++version_;
    const auto first = lines_.begin() + index, last = first + count;
    if (sorted_)
        for (auto it = first; it != last; ++it) keys_.Erase(*it);
    lines_.erase(first, last);
}

void LineList::Clear() {
    ++version_;
    std::vector<TextView>().swap(lines_);
    keys_.Clear();
    dirty_ = false;
}

std::string LineList::Text() const {
    SortNow();
    std::size_t size = 0;
    for (TextView l : lines_) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (TextView l : lines_) out.append(l).append("\r\n");
    return out;
}

TextBuffer LineList::TakeText(bool keepBlankLines) {
    SortNow();
    TextBuffer out;
    // Lines kept one after the other in one block are that block's text
    // already; only the blank ones need to go.
    if (TextBuffer *block = store_.SoleBlock(); block && !lines_.empty()) {
        const char *next = block->data();
        for (TextView l : lines_) {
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
    // Each block goes after the last line in it.
    std::vector<TextStore::Span> spans = store_.Spans();
    const std::less<const char *> before;
    std::sort(spans.begin(), spans.end(), [&](const auto &a, const auto &b) { return before(a.from, b.from); });
    std::vector<std::pair<std::size_t, int>> lastUse;  // (line, block)
    lastUse.reserve(spans.size());
    {
        std::vector<std::size_t> last(spans.size(), 0);
        std::vector<bool> used(spans.size(), false);
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            const char *p = lines_[k].data();
            auto it = std::upper_bound(spans.begin(), spans.end(), p,
                                       [&](const char *q, const auto &s) { return before(q, s.from); });
            if (it == spans.begin() || !before(p, std::prev(it)->to)) continue;  // not of the own store
            const auto s = static_cast<std::size_t>(std::prev(it) - spans.begin());
            last[s] = k;
            used[s] = true;
        }
        for (std::size_t s = 0; s < spans.size(); ++s) {
            if (used[s]) lastUse.push_back({last[s], spans[s].block});
            else store_.ReleaseBlock(spans[s].block);
        }
    }
    std::sort(lastUse.begin(), lastUse.end());
    try {
        auto next = lastUse.begin();
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            take(f, lines_[k]);
            for (; next != lastUse.end() && next->first == k; ++next) store_.ReleaseBlock(next->second);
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
