#pragma once
#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/services.h"

namespace platform {

// The one allocation point of the plan's storage: board blocks, title and
// catalogue records, texts. It decides whether a block may be had, so that a
// plan that does not fit is refused cleanly instead of exhausting the machine,
// and so that tests can refuse the N-th request.
class Memory {
public:
    virtual ~Memory() = default;
    // Grants a block of that many bytes, or refuses it.
    virtual bool obtain(std::size_t bytes) = 0;
    virtual void release(std::size_t bytes) = 0;
    // Bytes that could still be granted.
    virtual std::size_t freeSpace() const = 0;
};

inline Memory& memory() {
    return *services().memory;
}

// An owned array of n elements, value-initialised, granted by the allocation
// point that was installed when it was obtained. Empty when refused.
template <class T>
class Block {
public:
    Block() = default;
    ~Block() { reset(); }
    Block(Block&& o) noexcept
        : data_(std::exchange(o.data_, nullptr)),
          size_(std::exchange(o.size_, 0)),
          from_(std::exchange(o.from_, nullptr)) {}
    Block& operator=(Block&& o) noexcept {
        if (this != &o) {
            reset();
            data_ = std::exchange(o.data_, nullptr);
            size_ = std::exchange(o.size_, 0);
            from_ = std::exchange(o.from_, nullptr);
        }
        return *this;
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    static Block obtain(std::size_t n) {
        return obtainWith(n, [n] { return new (std::nothrow) T[n](); });
    }
    // The same for a block whose caller writes every element before any is
    // read: its elements are left as they come, which spares a pass over
    // the memory (the rows of the board, cleared or read from a file next).
    static Block obtainForOverwrite(
        std::size_t n) requires std::is_trivially_default_constructible_v<T> {
        return obtainWith(n, [n] { return new (std::nothrow) T[n]; });
    }

    void reset() {
        if (!data_) return;
        delete[] data_;
        from_->release(size_ * sizeof(T));
        data_ = nullptr;
        size_ = 0;
        from_ = nullptr;
    }

    explicit operator bool() const { return data_ != nullptr; }
    std::size_t size() const { return size_; }
    std::size_t bytes() const { return size_ * sizeof(T); }
    T* get() { return data_; }
    const T* get() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

private:
    template <class New>
    static Block obtainWith(std::size_t n, New neu) {
        Block b;
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) return b;
        Memory& m = memory();
        if (!m.obtain(n * sizeof(T))) return b;
        b.data_ = neu();
        if (!b.data_) {
            m.release(n * sizeof(T));
            return b;
        }
        b.size_ = n;
        b.from_ = &m;
        return b;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    Memory* from_ = nullptr;
};

}  // namespace platform
