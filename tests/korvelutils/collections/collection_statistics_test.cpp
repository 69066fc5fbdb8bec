/*
 * Checks the median, the mode, occurrence counts, duplicate detection and order-free equality of
 * lists. Most of these accept a caller's own comparison, so the cases mix default equality with
 * lambdas whose answers reveal which elements were compared and in what order. Empty lists, ties
 * and null pointers are covered as well, because their outcomes differ from function to function.
 */
#include "korvelutils/collections/collection_statistics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/vector.hpp"

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionExtension;

namespace {
// Three-way ordering that returns a negative, zero or positive number, in contrast to the bool
// ordering objects also passed to Median.
auto numeric = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
// Returns both middle elements as they are, so a test can see which two were picked; an average
// would hide that.
auto pairOf = [](int a, int b) { return std::pair{a, b}; };
}  // namespace

TEST(CollectionStatistics, MedianOfOddAndEvenCounts) {
    struct Case {
        std::vector<int> list;
        std::pair<int, int> expected;
    };
    // An odd count passes the middle element twice, so 3, 1, 2 gives {2, 2}. An even count passes
    // the two around the centre: 6, 2, 8, 4, 0, 10 sorts to 0, 2, 4, 6, 8, 10 and gives {4, 6}.
    for (const Case& c : {Case{{3, 1, 2}, {2, 2}}, Case{{4, 1, 3, 2}, {2, 3}}, Case{{5}, {5, 5}},
                          Case{{9, 9, 1, 1}, {1, 9}}, Case{{6, 2, 8, 4, 0, 10}, {4, 6}}})
        EXPECT_EQ(Median(c.list, numeric, pairOf), c.expected);
    // A bool ordering object works too, on any sequence.
    EXPECT_EQ(Median(std::list<int>{4, 1, 3, 2}, std::greater<int>{}, pairOf), (std::pair{3, 2}));
    EXPECT_FLOAT_EQ(Median(std::vector<float>{1, 2, 3, 10}, std::less<float>{},
                           [](float a, float b) { return (a + b) / 2; }),
                    2.5f);
    EXPECT_THROW((void)Median(std::vector<int>{}, numeric, pairOf), std::out_of_range);
}

TEST(CollectionStatistics, ModeAndOccurrences) {
    // Both letters occur twice; the tie goes to a, which appears first, even though b is the first
    // to reach a count of two.
    EXPECT_EQ(Mode(std::vector<char>{'a', 'b', 'b', 'a'}), 'a');
    EXPECT_EQ(Mode(std::vector<char>{'a', 'b', 'b'}), 'b');
    EXPECT_EQ(Mode(std::vector<std::string>{}), "");
    EXPECT_EQ(Mode(std::vector<std::string>{"x", "", "y", ""}), "");  // texts are never absent keys
    auto sameTens = [](int a, int b) { return a / 10 == b / 10; };
    EXPECT_EQ(Mode(std::vector<int>{1, 11, 12, 2, 13}, sameTens), 13);  // the group's latest element

    auto counts = CountOccurrences(std::vector<int>{1, 2, 1});
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(*counts.begin(), (std::pair{1, 2}));
    EXPECT_EQ(counts.at(2), 1);
    auto groups = CountOccurrences(std::vector<int>{1, 2, 1}, std::equal_to<int>{});
    EXPECT_EQ(groups, (std::vector<ListElement<int, int>>{{1, 2, 2}, {2, 1, 1}}));
    // Keys without a standard hash are counted by their equality.
    auto cells = CountOccurrences(std::vector<Vector2>{{1, 1}, {0, 0}, {1, 1}});
    EXPECT_EQ(cells.at(Vector2{1, 1}), 2);
    int x = 0;
    EXPECT_THROW((void)CountOccurrences(std::vector<int*>{&x, nullptr}), std::invalid_argument);
}

TEST(CollectionStatistics, Doubles) {
    EXPECT_FALSE(HasDoubles(std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(HasDoubles(std::vector<int>{1, 2, 1}));
    // An element is not compared with itself, so a single one has no double even under a relation
    // that is always true.
    EXPECT_FALSE(HasDoubles(std::vector<int>{1}, [](int, int) { return true; }));
    // The relation holds for (1, 12) but not for (12, 1), so the earlier element must be tried as
    // the first argument.
    EXPECT_TRUE(HasDoubles(std::vector<int>{1, 12}, [](int a, int b) { return a + 11 == b; }));
}

TEST(CollectionStatistics, EqualsAllIsMultisetEquality) {
    struct Case {
        std::vector<int> a, b;
        bool equal;
    };
    // The second case has equal lengths and the same distinct values on both sides; only the
    // counts of 1 and 2 tell them apart.
    for (const Case& c : {Case{{1, 2, 2}, {2, 1, 2}, true}, Case{{1, 2, 2}, {1, 1, 2}, false},
                          Case{{}, {}, true}, Case{{1}, {1, 1}, false}, Case{{3}, {4}, false}})
        EXPECT_EQ(EqualsAll(c.a, c.b), c.equal);
    const std::vector<int>* absent = nullptr;
    // An absent list equals nothing, not even another absent one, whereas an empty list does equal
    // itself.
    EXPECT_FALSE(EqualsAll(absent, absent));
    std::vector<int> e;
    EXPECT_FALSE(EqualsAll(&e, absent));
    EXPECT_TRUE(EqualsAll(&e, &e));
}
