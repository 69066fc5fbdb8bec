// The cost-ordered searches' open list: entries come out by priority, and equal priorities by
// position, whatever the sign, including -0 against +0 and the infinities.
#include "korvelutils/graphs/open_heap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

using KorvelUtils::GraphSearchDetail::OpenHeap;

// Runs random pushes and pops against a plain vector as the reference, so every pop is compared
// with the entry a full search would choose.
TEST(OpenHeap, PopsBySmallestPriorityThenEarliestPosition) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The pool is kept small so that equal priorities turn up often and the position has to
    // decide; -0.0f and 0.0f compare equal, and 1e-40f is subnormal but still sorts above zero.
    const float pool[] = {-kInf, -3.5f, -1.0f, -0.0f, 0.0f, 1e-40f, 1.0f, 2.5f, 1e30f, kInf};
    std::mt19937 rng(9);
    // A fixed seed makes the sequence repeat, so the trial number in a failure message leads back
    // to the same pushes.
    for (int trial = 0; trial < 50; ++trial) {
        OpenHeap heap;
        std::vector<std::pair<float, int>> pushed, popped;
        const int count = 1 + static_cast<int>(rng() % 60);
        for (int i = 0; i < count; ++i) {
            const float p = pool[rng() % std::size(pool)];
            // Positions repeat too. Two entries with the same priority and position are
            // interchangeable, since Pop reports only the position.
            const int position = static_cast<int>(rng() % 40);
            heap.Push(p, position);
            pushed.push_back({p, position});
            // Pop now and then, as a search does between pushes.
            if (rng() % 3 == 0) {
                auto first = std::min_element(pushed.begin(), pushed.end(), [](auto a, auto b) {
                    return a.first < b.first || (a.first == b.first && a.second < b.second);
                });
                ASSERT_EQ(heap.Pop(), first->second) << "trial " << trial;
                // The reference drops the same entry, or the two would disagree from here on.
                pushed.erase(first);
            }
        }
        std::stable_sort(pushed.begin(), pushed.end(), [](auto a, auto b) {
            return a.first < b.first || (a.first == b.first && a.second < b.second);
        });
        for (const auto& [p, position] : pushed) {
            ASSERT_FALSE(heap.Empty());
            ASSERT_EQ(heap.Pop(), position) << "trial " << trial << ", priority " << p;
        }
        EXPECT_TRUE(heap.Empty());
    }
}

}  // namespace
