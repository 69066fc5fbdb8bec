/*
 * Checks the helpers that read, write, grow and shrink collections by position or key. Most tests
 * apply several calls in turn to one container, so later expectations depend on the earlier edits.
 * Bad positions either throw std::out_of_range or are reported as false, depending on the helper.
 */
#include "korvelutils/collections/collection_access.hpp"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "korvelutils/collections/ordered_map.hpp"

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionExtension;

TEST(CollectionAccess, FirstAndLast) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(First(v), 1);
    EXPECT_EQ(Last(v), 3);
    First(v, 9);
    Last(v, 8);
    EXPECT_EQ(v, (std::vector<int>{9, 2, 8}));
    // An indexed list must not be empty; a walk-only sequence gives the default.
    std::vector<int> empty;
    EXPECT_THROW((void)First(empty), std::out_of_range);
    EXPECT_THROW((void)Last(empty), std::out_of_range);
    // The writing form does not grow an empty list to make room; it throws just as the reading
    // form does.
    EXPECT_THROW(First(empty, 1), std::out_of_range);
    EXPECT_EQ(First(std::list<std::string>{}), "");
    EXPECT_EQ(Last(std::list<std::string>{}), "");
    EXPECT_EQ(Last(std::list<int>{4, 5}), 5);
    EXPECT_EQ(LastIndex(empty), -1);
    EXPECT_EQ(LastIndex(v), 2);
}

TEST(CollectionAccess, RemoveEnds) {
    std::vector<int> v{1, 2, 3};
    RemoveFirst(v);
    RemoveLast(v);
    EXPECT_EQ(v, (std::vector<int>{2}));
    RemoveLast(v);
    EXPECT_THROW(RemoveFirst(v), std::out_of_range);
    EXPECT_THROW(RemoveLast(v), std::out_of_range);
}

TEST(CollectionAccess, IndexChecks) {
    std::vector<int> v;
    EXPECT_TRUE(Empty(v));
    EXPECT_FALSE(IsValidIndex(v, 0));
    EXPECT_FALSE(EnsureValidIndex(v, -1, 7));
    EXPECT_TRUE(v.empty());
    // Index 2 needs three elements, so the empty list is filled with three sevens. The later call
    // for index 3 gives no filler and appends a default 0.
    EXPECT_TRUE(EnsureValidIndex(v, 2, 7));
    EXPECT_EQ(v, (std::vector<int>{7, 7, 7}));
    EXPECT_TRUE(EnsureValidIndex(v, 1));
    EXPECT_EQ(v.size(), 3u);
    EXPECT_TRUE(EnsureValidIndex(v, 3));
    EXPECT_EQ(v.back(), 0);
    EXPECT_FALSE(IsValidIndex(v, 4));
    EXPECT_FALSE(Empty(v));
}

TEST(CollectionAccess, AddRangeAndSet) {
    std::vector<int> v{1};
    // The second 2 is dropped too, so the check must also see elements added earlier in the same
    // call.
    AddRangeIfDoesntContain(v, std::list<int>{2, 1, 3, 2});
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    std::map<std::string, int> m{{"a", 1}};
    Set(m, std::string("a"), 5);
    Set(m, std::string("b"), 2);
    EXPECT_EQ(m, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
    OrderedMap<std::string, int> om;
    Set(om, std::string("z"), 1);
    Set(om, std::string("y"), 2);
    Set(om, std::string("z"), 3);
    // Setting an existing key replaces the value in place: "z" stays ahead of "y".
    EXPECT_EQ(om.begin()->second, 3);
    EXPECT_EQ(om.size(), 2u);
}

TEST(CollectionAccess, RemoveAtSeveralIndices) {
    std::vector<char> v{'a', 'b', 'c', 'd', 'e'};
    // Both indices refer to the list before any removal: 'b' and 'd' go. Removing index 1 first
    // and then index 3 of the shortened list would take 'e'.
    RemoveAt(v, std::vector<int>{1, 3});
    EXPECT_EQ(v, (std::vector<char>{'a', 'c', 'e'}));
    EXPECT_THROW(RemoveAt(v, std::vector<int>{0, 5}), std::out_of_range);
    EXPECT_THROW(RemoveAt(v, std::vector<int>{-1}), std::out_of_range);
}
