// A text in one block from std::malloc: the block a result leaves the library
// in (the caller frees it with Conv2Free, which is std::free), so a result is
// handed over rather than copied. It grows with std::realloc, which moves no
// bytes where the allocator can extend the block in place (large blocks on
// glibc are remapped), and there is always room for a terminating zero, so
// handing the block over never needs memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quarnxml::platform {

class TextBuffer {
public:
    TextBuffer() = default;
    explicit TextBuffer(std::string_view text) { append(text); }
    TextBuffer(const TextBuffer &) = delete;
    TextBuffer &operator=(const TextBuffer &) = delete;
    TextBuffer(TextBuffer &&other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    TextBuffer &operator=(TextBuffer &&other) noexcept;
    ~TextBuffer();

    const char *data() const { return data_ ? data_ : ""; }
    char *data() { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    bool HasBlock() const { return data_ != nullptr; }
    std::string_view view() const { return {data(), size_}; }
    // The text followed by a zero byte, in the room kept for it.
    const char *c_str() const {
        if (!data_) return "";
        data_[size_] = '\0';
        return data_;
    }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    char operator[](std::size_t i) const { return data_[i]; }
    char &operator[](std::size_t i) { return data_[i]; }
    char back() const { return data_[size_ - 1]; }

    // Room for `bytes` bytes in all; std::bad_alloc when there is none.
    void reserve(std::size_t bytes);
    // As reserve, but where the block cannot grow that much, nothing happens
    // (the text then grows as it is written).
    void TryReserve(std::size_t bytes) noexcept;
    void append(std::string_view text);
    TextBuffer &operator+=(std::string_view text) {
        append(text);
        return *this;
    }
    TextBuffer &operator+=(char c) {
        push_back(c);
        return *this;
    }
    void push_back(char c) {
        if (size_ == capacity_) Grow(size_ + 1);
        data_[size_++] = c;
    }
    void pop_back() { --size_; }
    // Shortens the text to `size` bytes (a longer size is not asked for).
    void resize(std::size_t size) {
        if (size < size_) size_ = size;
    }
    void clear() { size_ = 0; }
    // The block cut to the text, so that no room stays reserved.
    void shrink_to_fit() noexcept;
    // Where bytes may be written behind the text (capacity() - size() of
    // them), and the count of those that were.
    char *Spare() { return data_ + size_; }
    void Commit(std::size_t bytes) { size_ += bytes; }

    // Hands the block over, its text followed by a zero: nullptr when the
    // buffer never held a block. The buffer is left empty.
    char *Release() noexcept;

    friend bool operator==(const TextBuffer &a, std::string_view b) { return a.view() == b; }

private:
    void Grow(std::size_t need);
    void Resize(std::size_t capacity);

    char *data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // the block holds one byte more, for the zero
};

}  // namespace quarnxml::platform
