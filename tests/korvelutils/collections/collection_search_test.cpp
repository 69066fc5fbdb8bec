/*
 * Covers searching by predicate and the yes-or-no questions asked of a whole list. The searches
 * come in two families, one handing the predicate an element and the other its index, and each can
 * return either the element or the index. What comes back when nothing matches is checked
 * alongside the hits, since callers depend on it.
 */
#include "korvelutils/collections/collection_search.hpp"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using namespace KorvelUtils::CollectionExtension;

TEST(CollectionSearch, FindForms) {
    const std::vector<int> v{4, 7, 8, 11};
    auto even = [](int e) { return e % 2 == 0; };
    auto big = [](int e) { return e > 100; };
    EXPECT_EQ(Find(v, [](int e) { return e > 5; }), 7);
    EXPECT_EQ(Find(std::vector<std::string>{"a"}, [](const std::string& s) { return s.empty(); }), "");
    EXPECT_EQ(FindIndex(v, [](int e) { return e > 5; }), 1);
    EXPECT_EQ(FindIndex(std::vector<int>{}, even), -1);
    EXPECT_EQ(FindIndex(v, big), -1);
    EXPECT_EQ(FindAll(v, even), (std::vector<int>{4, 8}));
    EXPECT_EQ(FindAllIndex(v, even), (std::vector<int>{0, 2}));
    // Tests positions, not values: indices 1 and 3 hold 7 and 11, and the 7 at index 1 is the
    // first hit.
    auto odd = [](int i) { return i % 2 == 1; };
    EXPECT_EQ(FindThruIndex(v, odd), 7);
    // No index exceeds 9, so the default int is returned. A stored 0 would look the same; the
    // index forms avoid that by answering -1.
    EXPECT_EQ(FindThruIndex(v, [](int i) { return i > 9; }), 0);
    EXPECT_EQ(FindIndexThruIndex(v, [](int i) { return i > 2; }), 3);
    EXPECT_EQ(FindIndexThruIndex(v, [](int i) { return i > 9; }), -1);
    EXPECT_EQ(FindAllThruIndex(v, odd), (std::vector<int>{7, 11}));
    EXPECT_EQ(FindAllIndexThruIndex(v, odd), (std::vector<int>{1, 3}));
}

TEST(CollectionSearch, WholeListTests) {
    const std::list<int> v{1, 2, 3};
    EXPECT_TRUE(Exists(v, [](int e) { return e % 2 == 0; }));
    EXPECT_FALSE(Exists(v, [](int e) { return e > 5; }));
    // On an empty list the predicate has no say: Exists is false even when it accepts everything,
    // and TrueForAll is true even when it rejects everything.
    EXPECT_FALSE(Exists(std::vector<int>{}, [](int) { return true; }));
    EXPECT_TRUE(TrueForAll(std::vector<int>{}, [](int) { return false; }));
    EXPECT_FALSE(TrueForAll(v, [](int e) { return e < 3; }));
    const std::vector<char> ab{'a', 'b'};
    // Only membership counts, not how often: the single b in the list satisfies both requested
    // ones.
    EXPECT_TRUE(ContainsAll(ab, std::vector<char>{'b', 'b'}));
    EXPECT_FALSE(ContainsAll(ab, std::vector<char>{'b', 'c'}));
    EXPECT_TRUE(ContainsAll(ab, std::vector<char>{}));
    EXPECT_FALSE(ContainsAny(std::vector<char>{}, ab));
    EXPECT_TRUE(ContainsAny(std::vector<char>{'z', 'b'}, ab));
    EXPECT_FALSE(ContainsAny(std::vector<char>{'z'}, ab));
}
