#pragma once
// SlabPool: memory for many small objects of a few sizes. Each size (rounded up to 16 bytes) has
// its own slabs, carved front to back, so objects made one after another lie one after another and
// a pass over them in creation order reads memory in order; a freed slot is reused by the next
// object of its size, and there is no per-object header. Scene objects and their reference cells
// come from here.
#include <cstddef>
#include <new>
#include <vector>

namespace SlabPool {

/// Sizes above this go to the ordinary heap.
inline constexpr std::size_t kLargest = 1024;

/// A set of slabs of its own. Objects of one size share slabs whatever their class; a class that a
/// pass walks in creation order takes a lane of its own, so that the pass reads its objects only
/// (half a million pairs, say, without the scene objects of the same size between them).
using Lane = unsigned char;
inline constexpr Lane kSharedLane = 0;
/// A new lane; there are 16 in all, so it is taken once per class (in a function-local static).
/// Throws std::length_error when none is left.
[[nodiscard]] Lane NewLane();

/// Within a lane, objects of one size are carved from one of two streams of slabs: a class whose
/// objects come in two kinds, of which a pass reads one (a root transform and its child's), keeps
/// each kind side by side. Only placement differs: both streams share the lane's freed slots.
enum class Stream : unsigned char { First, Second };

/// Memory for one object of `size` bytes, aligned to 16. Throws std::bad_alloc when none is left.
[[nodiscard]] void* Allocate(std::size_t size, Lane lane = kSharedLane, Stream stream = Stream::First);
/// Gives back what Allocate(size, lane) returned, with the same size and lane. When no object of
/// that size is left in the lane, its slabs go back to the heap.
void Free(void* p, std::size_t size, Lane lane = kSharedLane) noexcept;
/// Objects of `size` bytes alive now in `lane` (for tests).
[[nodiscard]] std::size_t LiveCount(std::size_t size, Lane lane = kSharedLane);
/// False under AddressSanitizer, where every object gets a heap block of its own so that a use
/// after free is still caught.
[[nodiscard]] bool Pooled();

/// A standard allocator over the pool, for std::allocate_shared and small lists: a block of at
/// most kLargest bytes comes from the pool (16 bytes for one pointer, where the heap takes 32).
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit by design
    [[nodiscard]] T* allocate(std::size_t n) {
        if (n > kLargest / sizeof(T)) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n > kLargest / sizeof(T)) {
            ::operator delete(p);
            return;
        }
        Free(p, n * sizeof(T));
    }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

/// A list whose block comes from the pool: for the short lists that every scene object holds.
template <typename T>
using SmallList = std::vector<T, Allocator<T>>;

}  // namespace SlabPool
