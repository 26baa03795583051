// Append-only storage for many small texts: each text is copied once into a
// large block and handed back as a view that stays valid until the store is
// cleared or destroyed. A copy of a store shares the blocks it already holds
// (copying no text) and writes to blocks of its own from then on, so views
// taken from either stay valid as long as either holds the block.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared.h"
#include "platform/text_buffer.h"

namespace quarnxml::platform {

class TextStore {
public:
    TextStore() = default;
    TextStore(const TextStore &other);
    TextStore &operator=(const TextStore &other);
    TextStore(TextStore &&other) noexcept;
    TextStore &operator=(TextStore &&other) noexcept;

    // A copy of `text` followed by CR LF (the CR LF is not part of the view),
    // so texts kept one after the other in one block read as their joined
    // lines.
    std::string_view Keep(std::string_view text);
    // A whole text kept as it is, without copying it.
    std::string_view Adopt(std::string &&text);
    // The next block opened holds at least `bytes`.
    void Reserve(std::size_t bytes);
    // Keeps the blocks of `other` alive as long as this store.
    void Share(const TextStore &other);
    void Clear();

    // The one block this store holds, when it has one and no copy shares it;
    // nullptr otherwise. Taking its text leaves the store to be cleared.
    TextBuffer *SoleBlock();

    // The blocks of copied texts, for a reader that lets each go once it has
    // read the texts in it: where each lies, by number, and the release of
    // one (its memory goes when no copy of the store shares it; its texts
    // are then no longer valid).
    struct Span {
        const char *from, *to;
        int block;
    };
    std::vector<Span> Spans() const;
    void ReleaseBlock(int block);
    // The block the next text goes to while it has room; it changes when a
    // text needs a new block.
    const TextBuffer *OpenBlock() const { return open_; }

private:
    std::vector<Shared<TextBuffer>> blocks_;
    std::vector<Shared<const std::string>> adopted_;
    TextBuffer *open_ = nullptr;  // the block being filled; never shared
    std::size_t nextSize_ = 0;
};

}  // namespace quarnxml::platform
