/*
 * Checks folds: reducing a list to one value, stopping early, keeping each intermediate result,
 * and finding the block in which a position falls. The step functions take the element first and
 * the accumulator second.
 */
#include "korvelutils/collections/collection_folds.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionExtension;

TEST(CollectionFolds, ReduceForms) {
    const std::vector<int> v{1, 2, 3};
    EXPECT_EQ(Reduce(v, [](int e, int acc) { return e + acc; }), 6);
    int total = 10;
    // This form starts from the value behind the pointer and writes the result back there: 10 + 6
    // = 16.
    Reduce(
        v, [](int e, int acc) { return e + acc; }, &total);
    EXPECT_EQ(total, 16);
}

TEST(CollectionFolds, ReduceWithAStopCondition) {
    const std::vector<int> fours{4, 4, 4, 4};
    auto add = [](int e, int acc) { return e + acc; };
    auto atLeast10 = [](int acc) { return acc >= 10; };
    // The sum goes 4, 8, 12 and stops there, leaving the last 4 unused.
    EXPECT_EQ(Reduce(fours, add, atLeast10), 12);
    EXPECT_EQ(Reduce(fours, add, atLeast10, 0, true), 12);
    // With the flag set, the start value 10 already meets the condition and no step is taken.
    EXPECT_EQ(Reduce(fours, add, atLeast10, 10, true), 10);
    EXPECT_EQ(Reduce(fours, add, atLeast10, 10, false), 14);  // tested only after a step
    // Separate element and accumulator types.
    std::string s = Reduce(
        std::vector<char>{'a', 'b', 'c', 'd'}, [](char c, std::string acc) { return acc + c; },
        [](const std::string& acc) { return acc.size() == 2; });
    EXPECT_EQ(s, "ab");
}

TEST(CollectionFolds, Accumulated) {
    EXPECT_EQ(Accumulated(std::vector<int>{1, 2, 3}, [](int e, int acc) { return e + acc; }),
              (std::vector<int>{1, 3, 6}));
    // The start value 5 feeds the first product but is not itself listed.
    EXPECT_EQ(Accumulated(
                  std::vector<int>{1, 2}, [](int e, int acc) { return e * acc; }, 5),
              (std::vector<int>{5, 10}));
    EXPECT_TRUE(Accumulated(std::vector<int>{}, [](int e, int acc) { return e + acc; }).empty());
}

TEST(CollectionFolds, FindAccumulatedIndex) {
    const std::vector<int> sizes{3, 2, 4};
    // Sizes 3, 2 and 4 cover positions 0 to 2, 3 to 4 and 5 to 8. Position 3 opens block 1, and 9
    // lies past the end, hence -1.
    const std::vector<std::pair<int, int>> cases{{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {8, 2}, {9, -1}};
    for (auto [position, block] : cases) {
        EXPECT_EQ(FindAccumulatedIndex(sizes, position, [](int s) { return s; }), block) << position;
        EXPECT_EQ(CollectionUtils::FindAccumulatedIndex(
                      position, 3, [&](int i) { return sizes[static_cast<std::size_t>(i)]; }),
                  block);
    }
    EXPECT_EQ(CollectionUtils::FindAccumulatedIndex(0, 0, [](int) { return 1; }), -1);
}
