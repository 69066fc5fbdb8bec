/*
 * Exercises the functions that change the shape of a list: cutting it into pieces, grouping
 * neighbours, flattening nested lists, interleaving two lists and laying one out as a grid. Small
 * literal inputs are used so that the order of the output, and not just its content, is compared.
 * Empty lists, null entries and sizes that do not divide evenly are included because each has its
 * own agreed result.
 */
#include "korvelutils/collections/collection_restructure.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionExtension;

namespace {
using Pieces = std::vector<std::vector<char>>;
std::vector<char> Chars(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(CollectionRestructure, SplitTable) {
    struct Case {
        std::vector<int> points;
        SplitOptions options;
        Pieces pieces;
    };
    const auto abcd = Chars("abcd");
    // Each point is an index into abcd, and the option decides whether that element is dropped or
    // ends up in the left or right piece. Empty pieces are kept: dropping 1 and 2 leaves nothing
    // between a and d, and putting 3 on the left leaves an empty tail. Points outside the list,
    // such as 9 and -1, cut nothing.
    const std::vector<Case> cases{
        {{1}, SplitOptions::DiscardSplitPoint, {Chars("a"), Chars("cd")}},
        {{1}, SplitOptions::PutSplitPointLeft, {Chars("ab"), Chars("cd")}},
        {{1}, SplitOptions::PutSplitPointRight, {Chars("a"), Chars("bcd")}},
        {{}, SplitOptions::DiscardSplitPoint, {Chars("abcd")}},
        {{0}, SplitOptions::DiscardSplitPoint, {Chars(""), Chars("bcd")}},
        {{1, 2}, SplitOptions::DiscardSplitPoint, {Chars("a"), Chars(""), Chars("d")}},
        {{2, 9, -1}, SplitOptions::PutSplitPointRight, {Chars("ab"), Chars("cd")}},
        {{3}, SplitOptions::PutSplitPointLeft, {Chars("abcd"), Chars("")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(abcd, c.points, c.options), c.pieces);
}

TEST(CollectionRestructure, GroupComparesWithTheFirstMember) {
    auto sameTens = [](int a, int b) { return a / 10 == b / 10; };
    EXPECT_EQ(Group(std::vector<int>{1, 2, 11, 12}, sameTens),
              (std::vector<std::vector<int>>{{1, 2}, {11, 12}}));
    // Each element is compared with a group's first member only.
    auto within2 = [](int first, int x) { return x - first <= 2; };
    // 3 - 1 is 2, so 3 joins the group of 1; 4 - 1 is 3, so 4 opens a new group, and 5 joins it.
    // Comparing neighbours instead would put all four in one group.
    EXPECT_EQ(Group(std::vector<int>{1, 3, 4, 5}, within2), (std::vector<std::vector<int>>{{1, 3}, {4, 5}}));
    EXPECT_TRUE(Group(std::vector<int>{}, sameTens).empty());
}

TEST(CollectionRestructure, Flattening) {
    std::vector<int> a{1, 2}, b{3};
    std::vector<std::vector<int>*> owners{&a, nullptr, &b};
    // The null owner has to be skipped before the selector runs, because this lambda dereferences
    // its argument.
    EXPECT_EQ(ToSingleList(owners, [](std::vector<int>* v) { return *v; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ToSingleList(owners, [](std::vector<int>* v) { return v; }), (std::vector<int>{1, 2, 3}));
    // A null list returned for an element that is present is an error, unlike a null element,
    // which is passed over.
    EXPECT_THROW((void)ToSingleList(std::vector<int>{1}, [](int) -> std::vector<int>* { return nullptr; }),
                 std::invalid_argument);
    EXPECT_EQ(ToSingleList(std::vector<std::vector<int>>{{1}, {}, {2, 3}}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ToSingleList(std::vector<std::array<int, 2>>{{1, 2}, {3, 4}}), (std::vector<int>{1, 2, 3, 4}));
    Array2D<int> grid(2, 3);
    // Each value encodes its own cell, row * 10 + column, so the expected list shows that a grid
    // is flattened row by row.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) grid(i, j) = i * 10 + j;
    EXPECT_EQ(ToSingleList(grid), (std::vector<int>{0, 1, 2, 10, 11, 12}));
}

TEST(CollectionRestructure, Intercalated) {
    // Elements alternate until one list runs out, then the rest of the other follows: a, x, then b
    // and c. Passing true lets the second list go first.
    EXPECT_EQ(IntercalatedWith(Chars("abc"), Chars("x")), Chars("axbc"));
    EXPECT_EQ(IntercalatedWith(Chars("abc"), Chars("x"), true), Chars("xabc"));
    EXPECT_EQ(IntercalatedWith(Chars("ab"), Chars("xyz")), Chars("axbyz"));
    EXPECT_EQ(IntercalatedWith(Chars(""), Chars("xy")), Chars("xy"));
}

TEST(CollectionRestructure, BreakIntoMatrix) {
    // Five elements in rows of two need three rows, so the last row holds 5 and one cell left at
    // int's default of 0.
    Array2D<int> grid = BreakIntoMatrix(std::vector<int>{1, 2, 3, 4, 5}, 2);
    ASSERT_EQ(grid.GetLength(0), 3);
    ASSERT_EQ(grid.GetLength(1), 2);
    EXPECT_EQ(grid(1, 0), 3);
    EXPECT_EQ(grid(2, 0), 5);
    EXPECT_EQ(grid(2, 1), 0);
    EXPECT_THROW((void)grid(3, 0), std::out_of_range);
    EXPECT_EQ(BreakIntoMatrix(std::vector<int>{}, 4).Length(), 0);
    EXPECT_THROW((void)BreakIntoMatrix(std::vector<int>{1}, 0), std::invalid_argument);
}
