/*
 * Checks the builders that make lists, arrays and grids from a size and a rule for the content.
 * The grid functions accept either one number or a vector for the size and for the start, and the
 * overloads are checked by comparing their results with each other. Negative sizes are probed
 * throughout, since list builders and array builders treat them differently.
 */
#include "korvelutils/collections/collection_utils.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionUtils;

TEST(CollectionUtils, NaturalsArray) {
    // The count comes first and the starting value second.
    EXPECT_EQ(NaturalsArray(3, 5), (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(NaturalsArray(0, 5).empty());
    EXPECT_THROW((void)NaturalsArray(-1, 0), std::invalid_argument);
}

TEST(CollectionUtils, Naturals2AndNaturals3) {
    Array2D<Vector2Int> g = Naturals2(2, 1);
    // Each cell holds the start plus its own indices, so with a start of 1 cell (0, 1) holds (1,
    // 2).
    EXPECT_EQ(g(0, 0), (Vector2Int{1, 1}));
    EXPECT_EQ(g(0, 1), (Vector2Int{1, 2}));
    EXPECT_EQ(g(1, 0), (Vector2Int{2, 1}));
    EXPECT_EQ(g(1, 1), (Vector2Int{2, 2}));
    // The x size becomes dimension 0 and y dimension 1; cell (2, 0) is therefore (0 + 2, -5 + 0).
    Array2D<Vector2Int> r = Naturals2(Vector2Int{3, 1}, Vector2Int{0, -5});
    EXPECT_EQ(r.GetLength(0), 3);
    EXPECT_EQ(r.GetLength(1), 1);
    EXPECT_EQ(r(2, 0), (Vector2Int{2, -5}));
    EXPECT_EQ(Naturals2(Vector2Int{1, 2}, 4), Naturals2(Vector2Int{1, 2}, Vector2Int{4, 4}));
    EXPECT_EQ(Naturals2(2, Vector2Int{0, 0}), Naturals2(2, 0));

    Array3D<Vector3Int> b = Naturals3(Vector3Int{2, 3, 4}, 1);
    EXPECT_EQ(b.GetLength(2), 4);
    EXPECT_EQ(b(1, 2, 3), (Vector3Int{2, 3, 4}));
    EXPECT_EQ(Naturals3(2, Vector3Int{1, 1, 1}), Naturals3(2, 1));
    EXPECT_EQ(Naturals3(Vector3Int{2, 2, 2}, Vector3Int{1, 1, 1}), Naturals3(2, 1));
    EXPECT_THROW((void)Naturals2(-1, 0), std::invalid_argument);
    EXPECT_THROW((void)Naturals3(Vector3Int{1, -1, 1}, 0), std::invalid_argument);
}

TEST(CollectionUtils, CreateBuilders) {
    int x = 0;
    auto refs = CreateList(&x, 3);
    EXPECT_EQ(refs, (std::vector<int*>{&x, &x, &x}));
    // A negative count gives an empty list here, but the array builders throw for it.
    EXPECT_TRUE(CreateList(1, -2).empty());
    EXPECT_THROW((void)CreateArray(1, -2), std::invalid_argument);
    EXPECT_EQ(CreateArray(std::string("a"), 2), (std::vector<std::string>{"a", "a"}));
    // Records the calls as well as the results, because a callback with side effects relies on
    // running once per index in rising order.
    std::vector<int> order;
    auto squares = CreateArrayByIndex(4, [&](int i) {
        order.push_back(i);
        return i * i;
    });
    EXPECT_EQ(squares, (std::vector<int>{0, 1, 4, 9}));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(CreateListByIndex(-1, [](int i) { return i; }).empty());
    EXPECT_THROW((void)CreateArrayByIndex(-1, [](int i) { return i; }), std::invalid_argument);
    auto nested = NewNestedList<int>(3);
    ASSERT_EQ(nested.size(), 3u);
    // Changing one inner list must leave the others alone, which would fail if they shared
    // storage.
    nested[0].push_back(1);
    EXPECT_TRUE(nested[1].empty());  // distinct lists
}
