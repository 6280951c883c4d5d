#pragma once
// Memory for the large buffers a scan of a whole archive fills (list lines,
// grid rows, sort keys, the blocks read). Each buffer is a mapping of its own:
//  - from kHugeFrom on it is whole 2 MiB stretches on 2 MiB boundaries that ask
//    for huge pages, made present a stretch at a time just before they are
//    written: on a virtual machine every page fault is costly, and one call
//    per 2 MiB instead of a fault per 4 KiB page is what makes a first list
//    about as fast as the next one;
//  - it grows without copying: its pages move to a larger mapping;
//  - freeing it gives every page back to the system at once, so a closed
//    window leaves no memory behind.
// Smaller buffers are plain mappings of whole 4 KiB pages, made present as
// they are written. A buffer told to use small pages (one of many filled at
// once) has them made present kSmallStretchBytes at a time.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace core {

// The size of a huge page, and the size from which a region lies on them.
inline constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;
inline constexpr std::size_t kHugeFrom = std::size_t(64) << 10;
// One of many buffers filled at once (the grids of the parts of a shared scan)
// takes small pages below this size: each would otherwise hold up to a huge
// page it has only begun. (Lists take huge pages all the same: faulting in
// their lines 4 KiB at a time made them slower.)
inline constexpr std::size_t kPartSmallPagesBelow = std::size_t(64) << 20;
// Small pages are made present this much at a time: one call instead of a
// fault per page, and little more than is written.
inline constexpr std::size_t kSmallStretchBytes = std::size_t(256) << 10;

class MappedRegion {
public:
    MappedRegion() = default;
    ~MappedRegion() { release(); }
    MappedRegion(MappedRegion&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)),
          present_(std::exchange(other.present_, 0)), smallPages_(other.smallPages_)
    {}
    MappedRegion& operator=(MappedRegion&& other) noexcept
    {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            capacity_ = std::exchange(other.capacity_, 0);
            present_ = std::exchange(other.present_, 0);
            smallPages_ = other.smallPages_;
        }
        return *this;
    }
    MappedRegion(const MappedRegion&) = delete;
    MappedRegion& operator=(const MappedRegion&) = delete;

    // From now on the region grows in 4 KiB pages made present
    // kSmallStretchBytes at a time, never huge pages: for one of many regions
    // filled at once, each of which would otherwise hold up to a huge page it
    // does not use.
    void useSmallPages() { smallPages_ = true; }

    char* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }

    // Room for at least `bytes`, what the region holds kept (std::bad_alloc
    // when the system has no memory). Nothing is made present.
    void reserve(std::size_t bytes);
    // Before bytes up to `end` are written: room for them (the region at
    // least doubling when it grows) and their pages present.
    void prepare(std::size_t end)
    {
        if (end > present_)
            makePresent(end);
    }
    // Keeps the first `bytes` and gives the pages after them back.
    void shrink(std::size_t bytes) noexcept;
    // Gives every page back to the system.
    void release() noexcept;

private:
    void makePresent(std::size_t end);

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t present_ = 0;  // bytes from the start whose pages are present (or fault in cheaply)
    bool smallPages_ = false;
};

// A growable array of a trivially copyable type in a region of its own.
template <class T>
class LargeVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    LargeVector() = default;
    LargeVector(LargeVector&& other) noexcept : region_(std::move(other.region_)), size_(std::exchange(other.size_, 0))
    {}
    LargeVector& operator=(LargeVector&& other) noexcept
    {
        region_ = std::move(other.region_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return reinterpret_cast<T*>(region_.data()); }
    const T* data() const { return reinterpret_cast<const T*>(region_.data()); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& back() { return data()[size_ - 1]; }

    // Room for `n` elements without growing (their pages not yet present).
    void reserve(std::size_t n) { region_.reserve(n * sizeof(T)); }
    void useSmallPages() { region_.useSmallPages(); }
    void push_back(const T& value)
    {
        region_.prepare((size_ + 1) * sizeof(T));
        std::memcpy(static_cast<void*>(data() + size_), &value, sizeof(T));
        ++size_;
    }
    // `n` elements, those beyond the old size to be written by the caller.
    void resizeForOverwrite(std::size_t n)
    {
        region_.prepare(n * sizeof(T));
        size_ = n;
    }
    void erase(std::size_t i)
    {
        std::memmove(static_cast<void*>(data() + i), data() + i + 1, (size_ - i - 1) * sizeof(T));
        --size_;
    }
    void pop_back() { --size_; }
    // Empties the array and gives its memory back.
    void release()
    {
        region_.release();
        size_ = 0;
    }

    // The elements of `from` turned into this type one by one (convert(from
    // element) gives this element) in the same memory, the pages no longer
    // needed given back: no second array is ever made.
    template <class From, class Convert>
    static LargeVector convertedFrom(LargeVector<From>&& from, Convert&& convert)
    {
        static_assert(sizeof(T) <= sizeof(From));
        LargeVector to;
        to.region_ = std::move(from.region_);
        to.size_ = std::exchange(from.size_, 0);
        // Element i is written where the elements before it lay: never over
        // one still to be read.
        auto* source = reinterpret_cast<const From*>(to.region_.data());
        for (std::size_t i = 0; i < to.size_; ++i) {
            const From element = source[i];
            const T converted = convert(element);
            std::memcpy(static_cast<void*>(to.data() + i), &converted, sizeof(T));
        }
        to.region_.shrink(to.size_ * sizeof(T));
        return to;
    }

private:
    template <class>
    friend class LargeVector;

    MappedRegion region_;
    std::size_t size_ = 0;
};

}  // namespace core
