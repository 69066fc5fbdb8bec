#include "korvelutils/collections/collection_iteration.hpp"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using namespace KorvelUtils::CollectionExtension;

TEST(CollectionIteration, ForEachForms) {
    std::list<int> list{1, 2, 3};
    int calls = 0;
    ForEach(list, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    std::vector<int> seen;
    ForEach(list, [&](int e) { seen.push_back(e); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(CollectionIteration, ForEachBreak) {
    const std::vector<int> list{1, 2, 3};
    auto isTwo = [](int e) { return e == 2; };
    for (bool before : {false, true}) {
        std::vector<int> seen;
        ForEachBreak(
            list, [&](int e) { seen.push_back(e); }, isTwo, before);
        EXPECT_EQ(seen, (before ? std::vector<int>{1} : std::vector<int>{1, 2}));
    }
    std::vector<int> indices;
    ForEachBreak(
        list, [&](int, int i) { indices.push_back(i); }, isTwo);
    EXPECT_EQ(indices, (std::vector<int>{0, 1}));
    int calls = 0, tests = 0;
    ForEachBreak(
        list, [&] { ++calls; }, [&](int) { return ++tests > 10; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(tests, 3);  // once per element
}

TEST(CollectionIteration, ForEachConditional) {
    const std::vector<int> list{1, 2, 3, 4};
    int calls = 0;
    ForEachConditional(
        list, [&] { ++calls; }, [](int) { return false; });
    EXPECT_EQ(calls, 0);
    std::vector<int> pairs;
    ForEachConditional(
        list, [&](int e, int i) { pairs.push_back(e * 10 + i); }, [](int e) { return e % 2 == 0; });
    EXPECT_EQ(pairs, (std::vector<int>{21, 43}));
}

TEST(CollectionIteration, SetEachAndThruFunc) {
    std::vector<int> v(3, 0);
    int n = 0;
    SetEach(v, [&] { return ++n; });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    SetEachElement(v, [](int e) { return e * e; });
    EXPECT_EQ(v, (std::vector<int>{1, 4, 9}));
    SetEachIndex(v, [](int i) { return -i; });
    EXPECT_EQ(v, (std::vector<int>{0, -1, -2}));
    SetEachElementIndex(v, [](int e, int i) { return e + 10 * i; });
    EXPECT_EQ(v, (std::vector<int>{0, 9, 18}));
    std::vector<int>& same = ThruFuncE(ThruFuncI(v, [](int i) { return i; }), [](int e) { return e + 1; });
    EXPECT_EQ(&same, &v);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(&ThruFunc(v, [] { return 5; }), &v);
    EXPECT_EQ(&ThruFuncEI(v, [](int e, int i) { return e * i; }), &v);
    EXPECT_EQ(v, (std::vector<int>{0, 5, 10}));
}
