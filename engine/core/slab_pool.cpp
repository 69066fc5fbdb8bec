#include "engine/core/slab_pool.hpp"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <vector>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace SlabPool {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kLanes = 16;
// A size's first slab is small, each next one twice the last, up to kHugeBytes: a size with few
// objects costs little, and a crowd of half a million lies in huge pages, so that a pass over it
// does not wait on the page tables.
constexpr std::size_t kFirstSlabBytes = 64 * 1024;
constexpr std::size_t kHugeBytes = 2 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeSlot {
    FreeSlot* next;
};

struct Slab {
    void* memory;
    std::size_t bytes;
};

struct SizeClass {
    FreeSlot* free = nullptr;  // freed slots, the last freed first
    char* next[2] = {};        // per stream, the unused rest of its newest slab
    char* end[2] = {};
    std::vector<Slab> slabs;
    std::size_t live = 0;
};

struct Pool {
    std::mutex mutex;
    SizeClass classes[kLanes][kClasses];
    std::size_t lanes = 1;  // lane 0 is the shared one
};

// Never freed: objects held in statics may still be freed during the process's exit.
Pool& ThePool() {
    static auto* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

SizeClass& ClassFor(Pool& pool, std::size_t size, Lane lane) {
    return pool.classes[lane % kLanes][ClassOf(size)];
}

Slab NewSlab(std::size_t count) {
    const std::size_t bytes = std::min(kHugeBytes, kFirstSlabBytes << std::min<std::size_t>(count, 8));
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (bytes == kHugeBytes) {
        // Mapped with room to align it to a huge page; the ends are given back at once.
        void* raw = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + bytes - 1) & ~(bytes - 1);
        if (aligned > start) munmap(raw, aligned - start);
        if (const std::uintptr_t tail = start + 2 * bytes - (aligned + bytes); tail > 0)
            munmap(reinterpret_cast<void*>(aligned + bytes), tail);
        madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
        return {reinterpret_cast<void*>(aligned), bytes};
    }
#endif
    return {::operator new(bytes), bytes};
}

void FreeSlab(const Slab& slab) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (slab.bytes == kHugeBytes) {
        munmap(slab.memory, slab.bytes);
        return;
    }
#endif
    ::operator delete(slab.memory);
}

}  // namespace

Lane NewLane() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.lanes == kLanes) throw std::length_error("SlabPool: all 16 lanes are taken");
    return static_cast<Lane>(pool.lanes++);
}

void* Allocate(std::size_t size, Lane lane, Stream stream) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    SizeClass& c = ClassFor(pool, size, lane);
    if constexpr (!kPooled) {
        ++c.live;
        return ::operator new(size);
    }
    const std::size_t slot = (ClassOf(size) + 1) * kGrain;
    void* p;
    if (c.free) {
        p = c.free;
        c.free = c.free->next;
    } else {
        const auto s = static_cast<std::size_t>(stream);
        char*& next = c.next[s];
        char*& end = c.end[s];
        if (next == nullptr || end - next < static_cast<std::ptrdiff_t>(slot)) {
            c.slabs.reserve(c.slabs.size() + 1);
            const Slab slab = NewSlab(c.slabs.size());
            c.slabs.push_back(slab);
            next = static_cast<char*>(slab.memory);
            end = next + slab.bytes / slot * slot;
        }
        p = next;
        next += slot;
    }
    ++c.live;
    return p;
}

void Free(void* p, std::size_t size, Lane lane) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(p);
        return;
    }
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    SizeClass& c = ClassFor(pool, size, lane);
    --c.live;
    if constexpr (!kPooled) {
        ::operator delete(p);
        return;
    }
    if (c.live == 0) {
        // The last of its size: a scene of half a million pairs gives its memory back when it goes.
        for (const Slab& slab : c.slabs) FreeSlab(slab);
        c.slabs.clear();
        c.free = nullptr;
        c.next[0] = c.next[1] = c.end[0] = c.end[1] = nullptr;
        return;
    }
    auto* slot = static_cast<FreeSlot*>(p);
    slot->next = c.free;
    c.free = slot;
}

std::size_t LiveCount(std::size_t size, Lane lane) {
    if (size == 0) size = 1;
    if (size > kLargest) return 0;
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    return ClassFor(pool, size, lane).live;
}

bool Pooled() { return kPooled; }

}  // namespace SlabPool
