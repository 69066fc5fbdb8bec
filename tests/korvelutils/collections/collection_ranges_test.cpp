/*
 * Checks slicing, reordering, converting and combining of lists by comparing each result with a
 * literal, mostly one char per element built by Chars. Indexed lists and plain sequences are tried
 * apart because they answer short input differently: a vector yields std::nullopt or throws where
 * a std::list hands back what it has. Calls expected to throw are cast to void, since only the
 * exception matters.
 */
#include "korvelutils/collections/collection_ranges.hpp"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils::CollectionExtension;

namespace {
std::vector<char> Chars(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(CollectionRanges, StartingAt) {
    const auto abc = Chars("abc");
    EXPECT_EQ(StartingAt(abc, 1), Chars("bc"));
    EXPECT_TRUE(StartingAt(abc, 3).empty());
    EXPECT_TRUE(StartingAt(abc, 9).empty());
    EXPECT_THROW((void)StartingAt(abc, -1), std::out_of_range);
}

TEST(CollectionRanges, GetRangeOfAnIndexedList) {
    const auto abcd = Chars("abcd");
    // Three elements from index 3 are d, then a and b after wrapping. Without the flag the same
    // request gives std::nullopt, not a shortened list.
    EXPECT_EQ(GetRange(abcd, 3, 3, true), Chars("dab"));
    EXPECT_EQ(GetRange(abcd, 3, 3), std::nullopt);
    EXPECT_EQ(GetRange(abcd, 1, 2), Chars("bc"));
    EXPECT_EQ(GetRange(abcd, 1, 9, true), Chars("bcdabcdab"));
    EXPECT_EQ(GetRange(abcd, 0, 0), Chars(""));
    // Wrapping cannot help when there is no element to repeat, so an empty vector throws; the
    // empty std::list further down returns an empty result instead.
    EXPECT_THROW((void)GetRange(std::vector<char>{}, 0, 1, true), std::out_of_range);
    EXPECT_THROW((void)GetRange(abcd, -1, 1), std::out_of_range);
}

TEST(CollectionRanges, GetRangeOfASequence) {
    const std::list<char> abc{'a', 'b', 'c'};
    EXPECT_EQ(GetRange(abc, 1, 5, true), Chars("bcabc"));
    EXPECT_EQ(GetRange(abc, 1, 5), Chars("bc"));
    EXPECT_EQ(GetRange(abc, 7, 2, true), Chars("ab"));  // a start past the end takes nothing first
    EXPECT_TRUE(GetRange(std::list<char>{}, 0, 3, true).empty());
}

TEST(CollectionRanges, Reordering) {
    const auto abc = Chars("abc");
    // The second argument lists source positions, which may repeat or be left out: 2, 2, 0 picks
    // c, c, a.
    EXPECT_EQ(SortedBy(abc, std::vector<int>{2, 2, 0}), Chars("cca"));
    EXPECT_THROW((void)SortedBy(abc, std::vector<int>{3}), std::out_of_range);
    EXPECT_EQ(InvertedList(std::list<char>{'a', 'b', 'c'}), Chars("cba"));
    auto v = Chars("abcd");
    Invert(v);
    EXPECT_EQ(v, Chars("dcba"));
}

TEST(CollectionRanges, Conversions) {
    EXPECT_EQ(ConvertAll(std::list<int>{1, 2}, [](int e) { return std::to_string(e); }),
              (std::vector<std::string>{"1", "2"}));
    // Appended, not joined with +: GCC 12 at -O3 reads string + string as an overlapping copy.
    auto label = [](int i, char c) { return std::string(1, c).append(std::to_string(i)); };
    EXPECT_EQ(ConvertAllThruIndex(Chars("ab"), label), (std::vector<std::string>{"a0", "b1"}));
}

TEST(CollectionRanges, SetLikeCombinations) {
    // Both operations keep duplicates: the shared b appears twice in the union, and each a of the
    // left list survives the intersection.
    EXPECT_EQ(UnitedWith(Chars("ab"), Chars("bc")), Chars("abbc"));
    EXPECT_EQ(IntersectedWith(Chars("aba"), Chars("a")), Chars("aa"));
    const std::vector<char> ab = Chars("ab");
    const std::vector<char>* absent = nullptr;
    // One missing list counts as contributing nothing; only when both are missing is there an
    // exception.
    EXPECT_EQ(UnitedWith(absent, &ab), ab);
    EXPECT_EQ(UnitedWith(&ab, absent), ab);
    EXPECT_THROW((void)UnitedWith(absent, absent), std::invalid_argument);
}
