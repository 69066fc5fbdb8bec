/*
 * Checks walks over runs of consecutive elements: callbacks per window, results merged from the
 * windows, and searches for a window that satisfies a test. Two flags shape each walk: ciclic lets
 * windows wrap from the end to the start, and jump makes them follow one another without overlap.
 * The general walk is pinned by a table first, then the pair and trio versions and the functions
 * that merge or test windows are held to the same rules.
 */
#include "korvelutils/collections/collection_windows.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils::CollectionExtension;

namespace {
// Turns each window into a string while the callback runs, so the result does not depend on the
// window vector outliving the call.
std::vector<std::string> Windows(const std::string& letters, int n, bool ciclic, bool jump) {
    std::vector<char> list(letters.begin(), letters.end());
    std::vector<std::string> out;
    ForEachConsecutiveN(
        list, n, [&](const std::vector<char>& w) { out.emplace_back(w.begin(), w.end()); }, ciclic, jump);
    return out;
}
}  // namespace

TEST(CollectionWindows, WindowTable) {
    struct Case {
        std::string list;
        int n;
        bool ciclic, jump;
        std::vector<std::string> windows;
    };
    // Without jump the start moves by one, with it by n. In abcde with n = 3 and jump, the second
    // window starts at d and lacks an element: it is dropped without ciclic and completed to dea
    // with it. A list shorter than n yields no windows even when wrapping, so no element appears
    // twice in one window.
    const std::vector<Case> cases{
        {"abcd", 2, false, false, {"ab", "bc", "cd"}},
        {"abcd", 2, true, false, {"ab", "bc", "cd", "da"}},
        {"abcd", 2, false, true, {"ab", "cd"}},
        {"abcd", 2, true, true, {"ab", "cd"}},
        {"abcd", 3, false, false, {"abc", "bcd"}},
        {"abcd", 3, true, false, {"abc", "bcd", "cda", "dab"}},
        {"abcde", 3, false, true, {"abc"}},
        {"abcde", 3, true, true, {"abc", "dea"}},
        {"ab", 3, true, false, {}},
        {"", 1, true, false, {}},
        {"abc", 1, false, true, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Windows(c.list, c.n, c.ciclic, c.jump), c.windows)
            << c.list << " N=" << c.n << " ciclic=" << c.ciclic << " jump=" << c.jump;
    EXPECT_THROW(Windows("abc", 0, true, true), std::invalid_argument);
}

TEST(CollectionWindows, PairAndTrioWalksMatchTheWindows) {
    const std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    std::string pairs, trios;
    // Wrapping adds a single closing pair, e with a.
    ForEachConsecutivePair(
        list,
        [&](char a, char b) {
            pairs += {a, b, ' '};
        },
        true);
    ForEachConsecutiveTrio(
        list,
        [&](char a, char b, char c) {
            trios += {a, b, c, ' '};
        },
        true, true);
    EXPECT_EQ(pairs, "ab bc cd de ea ");
    EXPECT_EQ(trios, "abc dea ");
}

TEST(CollectionWindows, MergedAndExists) {
    const std::vector<float> points{0, 3, 7};
    auto dist = [](float a, float b) { return std::abs(b - a); };
    // The gaps are |3 - 0| = 3 and |7 - 3| = 4; wrapping adds the one from 7 back to 0, which is
    // 7.
    EXPECT_EQ(MergedInPairs(points, dist), (std::vector<float>{3, 4}));
    EXPECT_EQ(MergedInPairs(points, dist, true), (std::vector<float>{3, 4, 7}));
    EXPECT_EQ(MergedInsTrios(std::vector<int>{1, 2, 3, 4}, [](int a, int b, int c) { return a + b + c; }),
              (std::vector<int>{6, 9}));
    // Jumping by two splits the list into {1, 2} and {3, 4}, so the merge runs twice and sees a
    // window of size 2 each time.
    EXPECT_EQ(
        MergedInN(
            std::vector<int>{1, 2, 3, 4}, 2, [](const std::vector<int>& w) { return w.size(); }, false, true),
        (std::vector<std::size_t>{2, 2}));

    auto same = [](int a, int b) { return a == b; };
    EXPECT_TRUE(ExistsConsecutivePair(std::vector<int>{1, 2, 2}, same));
    EXPECT_FALSE(ExistsConsecutivePair(std::vector<int>{1, 2, 1}, same));
    EXPECT_TRUE(ExistsConsecutivePair(std::vector<int>{1, 2, 1}, same, true));
    // Wrapping does not pair a lone element with itself.
    EXPECT_FALSE(ExistsConsecutivePair(std::vector<int>{1}, same, true));
    int tested = 0;
    // The first window, 5 and 5, already matches, so the call count shows whether the remaining
    // two are visited too.
    EXPECT_TRUE(ExistsConsecutiveN(std::vector<int>{5, 5, 1, 2}, 2, [&](const std::vector<int>& w) {
        ++tested;
        return w[0] == w[1];
    }));
    EXPECT_EQ(tested, 3);  // no early stop
}
