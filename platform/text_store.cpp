#include "platform/text_store.h"

#include <algorithm>
#include <new>
#include <utility>

namespace quarnxml::platform {
namespace {

// Blocks double from the first up to a megabyte; a store that grows past
// that takes blocks of the largest size, which allocators map on their own
// (glibc from 32 MiB on, whatever it has freed before), so that a block's
// memory goes back to the system as soon as it is freed. Room a block does
// not use is never touched.
constexpr std::size_t kFirstBlock = 4096;
constexpr std::size_t kDoublingUpTo = std::size_t{1} << 20;
constexpr std::size_t kLargestBlock = std::size_t{32} << 20;

}  // namespace

TextStore::TextStore(const TextStore &other)
    : blocks_(other.blocks_), adopted_(other.adopted_), nextSize_(other.nextSize_) {}

TextStore &TextStore::operator=(const TextStore &other) {
    if (this != &other) {
        blocks_ = other.blocks_;
        adopted_ = other.adopted_;
        open_ = nullptr;
        nextSize_ = other.nextSize_;
    }
    return *this;
}

TextStore::TextStore(TextStore &&other) noexcept
    : blocks_(std::move(other.blocks_)), adopted_(std::move(other.adopted_)),
      open_(std::exchange(other.open_, nullptr)), nextSize_(std::exchange(other.nextSize_, 0)) {
    other.blocks_.clear();
    other.adopted_.clear();
}

TextStore &TextStore::operator=(TextStore &&other) noexcept {
    if (this != &other) {
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        adopted_ = std::move(other.adopted_);
        other.adopted_.clear();
        open_ = std::exchange(other.open_, nullptr);
        nextSize_ = std::exchange(other.nextSize_, 0);
    }
    return *this;
}

std::string_view TextStore::Keep(std::string_view text) {
    const std::size_t need = text.size() + 2;
    if (!open_ || open_->capacity() - open_->size() < need) {
        // A new block, so the views into the full one stay where they are.
        std::size_t size = std::max({need, nextSize_, kFirstBlock});
        nextSize_ = size < kDoublingUpTo ? size * 2 : std::max(kLargestBlock, size);
        auto block = Shared<TextBuffer>::Make();
        try {
            block->reserve(size);
        } catch (const std::bad_alloc &) {
            // A reservation too large for this process: blocks of the usual size.
            size = std::max(need, kFirstBlock);
            nextSize_ = std::max(size, kLargestBlock);
            block->reserve(size);
        }
        blocks_.push_back(std::move(block));
        open_ = blocks_.back().get();
    }
    const std::size_t at = open_->size();
    open_->append(text);
    open_->append("\r\n");
    return std::string_view(open_->data() + at, text.size());
}

std::string_view TextStore::Adopt(std::string &&text) {
    adopted_.push_back(Shared<const std::string>::Make(std::move(text)));
    return *adopted_.back();
}

void TextStore::Reserve(std::size_t bytes) {
    if (!open_ || open_->capacity() - open_->size() < bytes) {
        open_ = nullptr;
        nextSize_ = std::max(nextSize_, bytes);
    }
}

void TextStore::Share(const TextStore &other) {
    blocks_.insert(blocks_.end(), other.blocks_.begin(), other.blocks_.end());
    adopted_.insert(adopted_.end(), other.adopted_.begin(), other.adopted_.end());
}

void TextStore::Clear() {
    blocks_.clear();
    adopted_.clear();
    open_ = nullptr;
    nextSize_ = 0;
}

TextBuffer *TextStore::SoleBlock() {
    if (blocks_.size() != 1 || blocks_.front().use_count() != 1) return nullptr;
    return blocks_.front().get();
}

std::vector<TextStore::Span> TextStore::Spans() const {
    std::vector<Span> spans;
    spans.reserve(blocks_.size());
    for (std::size_t b = 0; b < blocks_.size(); ++b)
        if (const TextBuffer *block = blocks_[b].get(); block && block->size())
            spans.push_back({block->data(), block->data() + block->size(), static_cast<int>(b)});
    return spans;
}

void TextStore::ReleaseBlock(int block) {
    Shared<TextBuffer> &b = blocks_[static_cast<std::size_t>(block)];
    if (b.get() == open_) open_ = nullptr;
    b.reset();
}

}  // namespace quarnxml::platform
