/*
 * Checks minima, maxima, sums and means, largely on short lists whose results can be worked out by
 * hand. Much of it pins down edge results: what an empty list yields for each element or key type,
 * which of several equal elements wins, and when a sum throws.
 */
#include "korvelutils/collections/collection_aggregates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <stdexcept>
#include <vector>

using namespace KorvelUtils::CollectionExtension;

TEST(CollectionAggregates, MinAndMaxBounds) {
    EXPECT_EQ(Min(std::vector<float>{}), 0.0f);
    EXPECT_EQ(Max(std::vector<float>{}), 0.0f);
    // An empty int list gives the start value of the search, while the keyless float form above
    // gives 0.
    EXPECT_EQ(Min(std::vector<int>{}), 2147483647);
    EXPECT_EQ(Max(std::vector<int>{}), -2147483648);
    EXPECT_EQ(Min(std::vector<float>{3, -1, 2}), -1.0f);
    EXPECT_EQ(Max(std::list<int>{3, -1, 2}), 3);
    const std::vector<int> none;
    EXPECT_EQ(Min(none, [](int v) { return static_cast<float>(v); }), 3.4028235e38f);
    EXPECT_EQ(Max(none, [](int v) { return static_cast<float>(v); }), -3.4028235e38f);
    EXPECT_EQ(Min(none, [](int v) { return v; }), 2147483647);
    // A NaN key never replaces the running value.
    EXPECT_EQ(Max(std::vector<float>{1, NAN, 4}, [](float v) { return v; }), 4.0f);
}

TEST(CollectionAggregates, ExtremeElementsAndTheirPositions) {
    const std::vector<char> list{'a', 'b', 'c'};
    auto key = [](char c) { return c == 'a' ? 1 : 5; };  // keys 1, 5, 5
    // 'b' and 'c' share the key 5; the earlier one wins, so only a strictly larger key replaces
    // the best so far.
    EXPECT_EQ(MaxElement(list, key), 'b');
    auto found = FindMaximum(list, key);
    EXPECT_EQ(found, (ListElement<char, int>{'b', 1, 5}));
    EXPECT_EQ(FindMinimum(list, key), (ListElement<char, int>{'a', 0, 1}));
    auto empty = FindMinimum(std::vector<char>{}, [](char) { return 1.0f; });
    // Index -1 marks that nothing was found; the value stays at the start value and the element at
    // its default.
    EXPECT_EQ(empty.index, -1);
    EXPECT_EQ(empty.value, 3.4028235e38f);
    EXPECT_EQ(empty.element, '\0');
    // The key equals the start value of the search and so does not beat it. The result is the
    // default 0, not the element 7.
    EXPECT_EQ(MaxElement(std::vector<int>{7}, [](int) { return std::numeric_limits<int>::min(); }), 0);
}

TEST(CollectionAggregates, Sums) {
    const std::vector<int> v{1, 2, 4};
    EXPECT_EQ(Sum(v, [](int e) { return e * 2; }), 14);
    EXPECT_FLOAT_EQ(Sum(v, [](int e) { return e * 0.5f; }), 3.5f);
    auto diff = [](int a, int b) { return std::abs(b - a); };
    EXPECT_EQ(SumPairs(v, diff), 3);
    // The steps are 1 and 2, and the closing pair adds 3, giving 6.
    EXPECT_EQ(SumPairs(v, diff, true), 6);  // closing pair (4, 1)
    // The last flag takes pairs that do not overlap: (1, 2) and (4, 8), without (2, 4).
    EXPECT_EQ(SumPairs(std::vector<int>{1, 2, 4, 8}, diff, false, true), 1 + 4);
    EXPECT_FLOAT_EQ(SumTrios(v, [](int a, int b, int c) { return static_cast<float>(a * b * c); }), 8.0f);
    // The accumulator form: the accumulator comes first.
    auto joined = SumPairs(v, [](std::vector<int> acc, int a, int b) {
        acc.push_back(a * 10 + b);
        return acc;
    });
    EXPECT_EQ(joined, (std::vector<int>{12, 24}));
    // An int sum past the maximum throws instead of wrapping.
    EXPECT_THROW((void)Sum(std::vector<int>{2147483647, 1}, [](int e) { return e; }), std::overflow_error);
}

TEST(CollectionAggregates, Means) {
    EXPECT_FLOAT_EQ(Mean(std::vector<int>{1, 2}), 1.5f);
    // The mean of an empty list is NaN rather than an error.
    EXPECT_TRUE(std::isnan(Mean(std::vector<float>{})));
    EXPECT_EQ(Mean(std::vector<Vector2Int>{{1, 1}, {2, 2}}), (Vector2{1.5f, 1.5f}));
    EXPECT_EQ(Mean(std::vector<Vector2>{{1, 0}, {0, 1}}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Mean(std::vector<Vector3Int>{{1, 2, 3}, {3, 2, 1}}), Vector3(2, 2, 2));
    Vector2 none = Mean(std::vector<Vector2>{});
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
    EXPECT_FLOAT_EQ(Mean(std::vector<int>{1, 2, 3}, [](int e) { return e * 2.0f; }), 4.0f);
}
