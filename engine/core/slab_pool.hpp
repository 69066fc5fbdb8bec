#pragma once
// SlabPool: memory for many small objects of a few sizes. Each size (rounded up to 16 bytes) has
// its own slabs, carved front to back, so objects made one after another lie one after another and
// a pass over them in creation order reads memory in order; a freed slot is reused by the next
// object of its size, and there is no per-object header. Scene objects and their reference cells
// come from here.
#include <cstddef>
#include <new>

namespace SlabPool {

/// Sizes above this go to the ordinary heap.
inline constexpr std::size_t kLargest = 1024;

/// Memory for one object of `size` bytes, aligned to 16. Throws std::bad_alloc when none is left.
[[nodiscard]] void* Allocate(std::size_t size);
/// Gives back what Allocate(size) returned, with the same size. When no object of that size is
/// left, its slabs go back to the heap.
void Free(void* p, std::size_t size) noexcept;
/// Objects of `size` bytes alive now (for tests).
[[nodiscard]] std::size_t LiveCount(std::size_t size);
/// False under AddressSanitizer, where every object gets a heap block of its own so that a use
/// after free is still caught.
[[nodiscard]] bool Pooled();

/// A standard allocator over the pool, for std::allocate_shared and the like.
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit by design
    [[nodiscard]] T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(Allocate(sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        Free(p, sizeof(T));
    }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace SlabPool
