// A value on the heap shared by the copies of its handle and freed with the
// last of them, as std::shared_ptr shares one. The lists and tables every
// converter sees hold their texts so; this header needs nothing heavy, the
// count being changed out of line (atomically, as std::shared_ptr's is).
#pragma once

#include <utility>

namespace quarnxml::platform {

namespace shared_count {
void Retain(long &count) noexcept;
// Whether that was the last handle.
bool Release(long &count) noexcept;
long Read(const long &count) noexcept;
}  // namespace shared_count

template <typename T>
class Shared {
public:
    Shared() noexcept = default;
    template <typename... Args>
    static Shared Make(Args &&...args) {
        Shared s;
        s.box_ = new Box{1, T(std::forward<Args>(args)...)};
        return s;
    }

    Shared(const Shared &other) noexcept : box_(other.box_) {
        if (box_) shared_count::Retain(box_->count);
    }
    Shared(Shared &&other) noexcept : box_(std::exchange(other.box_, nullptr)) {}
    Shared &operator=(Shared other) noexcept {
        std::swap(box_, other.box_);
        return *this;
    }
    ~Shared() { reset(); }

    // Lets the value go (when no other handle shares it); the handle is left empty.
    void reset() noexcept {
        if (box_ && shared_count::Release(box_->count)) delete box_;
        box_ = nullptr;
    }

    T *get() const noexcept { return box_ ? &box_->value : nullptr; }
    T &operator*() const noexcept { return box_->value; }
    T *operator->() const noexcept { return &box_->value; }
    // The handles sharing the value; 0 for an empty one.
    long use_count() const noexcept { return box_ ? shared_count::Read(box_->count) : 0; }

private:
    struct Box {
        long count;
        T value;
    };
    Box *box_ = nullptr;
};

}  // namespace quarnxml::platform
