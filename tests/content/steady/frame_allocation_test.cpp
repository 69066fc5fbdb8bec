// Steady play allocates nothing per frame: every scene of the build list is played for a few hundred
// frames under a counting allocator. Things that happen now and then (a person arriving, a scene
// loading) may allocate; a cost paid every frame shows as every frame allocating.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "content/app/game_engine.hpp"
#include "content/build_list.hpp"
#include "engine/scene/engine.hpp"

namespace {
std::atomic<long long> g_allocations{0};
}

// This test program's own allocator: it counts, then hands over to malloc.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 300;
// A few frames may hold an event; a per-frame allocation makes every frame allocate.
constexpr int kMostFramesThatMayAllocate = 10;

TEST(FrameAllocationTest, SteadyPlayInEverySceneAllocatesNothingPerFrame) {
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
