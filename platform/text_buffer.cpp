/*
 * Keeps one malloc block that append fills and Release hands out. Growth goes through Grow, which
 * picks a capacity, and Resize, which reallocates to capacity_ + 1 bytes.
 */
#include "platform/text_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace quarnxml::platform {

TextBuffer &TextBuffer::operator=(TextBuffer &&other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

TextBuffer::~TextBuffer() { std::free(data_); }

void TextBuffer::Resize(std::size_t capacity) {
    // capacity + 1 would wrap to zero here.
    if (capacity == std::numeric_limits<std::size_t>::max()) throw std::bad_alloc();
    void *block = std::realloc(data_, capacity + 1);
    // data_ still points to the old block, which a failed realloc leaves allocated.
    if (!block) throw std::bad_alloc();
    data_ = static_cast<char *>(block);
    capacity_ = capacity;
}

void TextBuffer::Grow(std::size_t need) {
    if (need < size_) throw std::bad_alloc();  // the size overflowed
    // A full buffer of 100 asked for 101 gets 150, so repeated appends stay cheap; an empty one
    // asked for 1 gets 64.
    Resize(std::max({need, capacity_ + capacity_ / 2, std::size_t{64}}));
}

void TextBuffer::reserve(std::size_t bytes) {
    if (bytes > capacity_) Resize(bytes);
}

void TextBuffer::TryReserve(std::size_t bytes) noexcept {
    try {
        reserve(bytes);
    } catch (const std::bad_alloc &) {
    }
}

void TextBuffer::append(std::string_view text) {
    if (text.size() > capacity_ - size_) {
        // A text of this buffer's own moves with the block.
        const bool own = data_ && text.data() >= data_ && text.data() < data_ + size_;
        // The offset is taken before Grow, as realloc may free the block the text points into.
        const std::size_t at = own ? static_cast<std::size_t>(text.data() - data_) : 0;
        Grow(size_ + text.size());
        if (own) text = std::string_view(data_ + at, text.size());
    }
    // An empty text may have a null pointer, which memcpy does not allow.
    if (!text.empty()) std::memcpy(data_ + size_, text.data(), text.size());
    size_ += text.size();
}

void TextBuffer::shrink_to_fit() noexcept {
    if (!data_ || capacity_ == size_) return;
    // A shrinking realloc that fails leaves the block as it was.
    if (void *block = std::realloc(data_, size_ + 1)) {
        data_ = static_cast<char *>(block);
        capacity_ = size_;
    }
}

char *TextBuffer::Release() noexcept {
    if (!data_) return nullptr;
    data_[size_] = '\0';
    size_ = capacity_ = 0;
    return std::exchange(data_, nullptr);
}

}  // namespace quarnxml::platform
