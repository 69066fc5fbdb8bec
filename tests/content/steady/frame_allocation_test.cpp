// Steady play allocates nothing per frame: every scene of the build list is played for a few hundred
// frames under a counting allocator. Things that happen now and then (a person arriving, a scene
// loading) may allocate; a cost paid every frame shows as every frame allocating.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "content/app/game_bootstrap.hpp"
#include "content/build_list.hpp"
#include "engine/scene/engine.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define HYGIENE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYGIENE_UNDER_ASAN 1
#endif
#endif

namespace {
std::atomic<long long> g_allocations{0};
}

#if !defined(HYGIENE_UNDER_ASAN)
// This test program's own allocator: it counts, then hands over to malloc.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer): a sanitizer's own nothrow new would otherwise
// meet the free() below.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 300;
// A few frames may hold an event; a per-frame allocation makes every frame allocate.
constexpr int kMostFramesThatMayAllocate = 10;

TEST(FrameAllocationTest, SteadyPlayInEverySceneAllocatesNothingPerFrame) {
#if defined(HYGIENE_UNDER_ASAN)
    GTEST_SKIP() << "AddressSanitizer owns the allocator; the plain build counts the allocations";
#endif
    const auto list = Content::BuildList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        SCOPED_TRACE(list[static_cast<std::size_t>(i)].name);
        auto engine = MakeHeadlessGame(7);
        ASSERT_TRUE(engine->LoadNow(i));
        for (int f = 0; f < kWarmUpFrames; ++f) engine->Step(1.0f / 60.0f);
        int framesThatAllocated = 0;
        long long allocations = 0;
        for (int f = 0; f < kMeasuredFrames; ++f) {
            const long long before = g_allocations.load();
            engine->Step(1.0f / 60.0f);
            const long long n = g_allocations.load() - before;
            allocations += n;
            if (n > 0) ++framesThatAllocated;
        }
        EXPECT_LE(framesThatAllocated, kMostFramesThatMayAllocate)
            << framesThatAllocated << " of " << kMeasuredFrames << " frames allocated (" << allocations
            << " allocations)";
    }
}

}  // namespace
