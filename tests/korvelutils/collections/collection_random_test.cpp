/*
 * Checks random choice by weight, of one index or element or of several, with and without repeats.
 * Some tests compare frequencies over many draws; others pick weights that leave one possible
 * outcome, or search for a seed that produces a wanted draw. All share one global generator, so a
 * test seeds it before it relies on a draw.
 */
#include "korvelutils/collections/collection_random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionExtension;

namespace {
constexpr int kDraws = 60000;

// Counts how often each index is drawn. The at() call makes an index outside the list throw
// instead of writing past the counts, and a negative one becomes huge in the cast and throws too.
template <typename Draw>
std::vector<int> Histogram(int size, Draw draw) {
    std::vector<int> h(static_cast<std::size_t>(size), 0);
    for (int i = 0; i < kDraws; ++i) ++h.at(static_cast<std::size_t>(draw()));
    return h;
}
}  // namespace

TEST(CollectionRandom, WeightedIndexFollowsTheWeights) {
    Random::InitState(7);
    const std::vector<char> list{'a', 'b', 'c'};
    // Integer and float weights are separate overloads, so both run through the same expectations.
    for (bool asFloat : {false, true}) {
        std::vector<int> h = asFloat ? Histogram(3,
                                                 [&] {
                                                     return RandomIndex(list, std::vector<float>{0, 3, 1});
                                                 })
                                     : Histogram(3, [&] {
                                           return RandomIndex(list, std::vector<int>{0, 3, 1});
                                       });
        EXPECT_EQ(h[0], 0);
        EXPECT_NEAR(static_cast<double>(h[1]) / kDraws, 0.75, 0.01);
        EXPECT_NEAR(static_cast<double>(h[2]) / kDraws, 0.25, 0.01);
    }
}

TEST(CollectionRandom, IntegerWalkStopsWhereTheDrawFalls) {
    // Find seeds whose integer draw over [0, 4) gives 1 and 2, then replay them on weights 2, 2.
    for (int wanted : {1, 2}) {
        std::uint64_t seed = 0;
        for (;; ++seed) {
            Random::InitState(seed);
            if (Random::Range(0, 4) == wanted) break;
        }
        Random::InitState(seed);
        // With weights 2 and 2, draws 0 and 1 belong to the first entry and 2 and 3 to the second.
        // The wanted draws 1 and 2 lie on either side of that border.
        EXPECT_EQ(RandomIndex(std::vector<int>{5, 6}, std::vector<int>{2, 2}), wanted == 1 ? 0 : 1);
    }
}

TEST(CollectionRandom, WeightFunctionsAndElements) {
    Random::InitState(3);
    const std::vector<std::string> words{"x", "yyy", ""};
    int calls = 0;
    auto byLength = [&](const std::string& s) {
        ++calls;
        return static_cast<int>(s.size());
    };
    std::vector<int> h = Histogram(3, [&] { return RandomIndex(words, byLength); });
    EXPECT_EQ(calls, 3 * kDraws);  // once per element per draw
    EXPECT_EQ(h[2], 0);
    EXPECT_NEAR(static_cast<double>(h[1]) / kDraws, 0.75, 0.01);
    // The empty string has weight 0 and so cannot be drawn.
    EXPECT_NE(RandomElement(words, [](const std::string& s) { return static_cast<float>(s.size()); }), "");
    EXPECT_EQ(RandomElement(std::vector<int>{9}, std::vector<int>{5}), 9);
}

TEST(CollectionRandom, AllZeroWeightsAreAnError) {
    const std::vector<int> list{1, 2};
    EXPECT_THROW((void)RandomIndex(list, std::vector<int>{0, 0}), std::out_of_range);
    EXPECT_THROW((void)RandomIndex(list, std::vector<float>{0, 0}), std::out_of_range);
    // An empty weight list has no positive weight either and fails in the same way.
    EXPECT_THROW((void)RandomIndex(list, std::vector<int>{}), std::out_of_range);
}

TEST(CollectionRandom, FloatDrawAtTheTopEndGoesToTheLastPositiveWeight) {
    // Weights 1, 0: a draw of exactly the total passes every running sum. Find a seed whose first
    // float draw is the top of its range, so the test does not hang on the generator's details.
    std::uint64_t seed = 0;
    // The search has an upper limit; if no seed fits, the assertion below fails rather than the
    // loop running on.
    for (; seed < 100'000'000; ++seed) {
        Random::InitState(seed);
        if (Random::value() == 1.0f) break;
    }
    Random::InitState(seed);
    ASSERT_EQ(Random::Range(0.0f, 2.0f), 2.0f);
    // Seeds again because the assertion has used up the first draw, and RandomIndex must get that
    // same one.
    Random::InitState(seed);
    // The running sums are 1, 2, 2 and the draw of 2 is below none of them. The answer must be
    // index 1, since index 2 has weight 0.
    EXPECT_EQ(RandomIndex(std::vector<int>{0, 0, 0}, std::vector<float>{1, 1, 0}), 1);
}

TEST(CollectionRandom, RandomIndices) {
    Random::InitState(5);
    const std::vector<int> four{10, 11, 12, 13};
    for (int i = 0; i < 100; ++i) {
        // Four different indices out of four leave only the order to chance, so the sorted result
        // is fixed.
        auto p = RandomIndices(four, 4);
        std::ranges::sort(p);
        ASSERT_EQ(p, (std::vector<int>{0, 1, 2, 3}));
    }
    auto repeated = RandomIndices(std::vector<int>{1, 2, 3}, 5, true);
    ASSERT_EQ(repeated.size(), 5u);
    for (int i : repeated) EXPECT_TRUE(i >= 0 && i < 3);
    for (int i = 0; i < 100; ++i) {
        // Index 1 has weight 0, so two picks without repeats have to be 0 and 2 on each run.
        auto w = RandomIndices(std::vector<int>{7, 8, 9}, 2, std::vector<int>{1, 0, 1});
        std::ranges::sort(w);
        ASSERT_EQ(w, (std::vector<int>{0, 2}));
    }
    EXPECT_TRUE(RandomIndices(four, 0).empty());
    EXPECT_TRUE(RandomIndices(four, -2).empty());
    // Without repeats there cannot be more picks than elements; with repeats, only an empty list
    // fails.
    EXPECT_THROW((void)RandomIndices(four, 5), std::out_of_range);
    EXPECT_THROW((void)RandomIndices(std::vector<int>{}, 1, true), std::out_of_range);
}

TEST(CollectionRandom, RandomElementsForms) {
    Random::InitState(8);
    const std::vector<char> list{'a', 'b', 'c', 'd'};
    int calls = 0;
    auto weight = [&](char c) {
        ++calls;
        return c == 'b' ? 0.0f : 1.0f;
    };
    EXPECT_TRUE(RandomElements(list, 0, weight).empty());
    // Asking for no elements returns before any weight is worked out.
    EXPECT_EQ(calls, 0);
    auto three = RandomElements(list, 3, weight);
    EXPECT_EQ(calls, 4);  // the weights are built once, before the first draw
    std::ranges::sort(three);
    EXPECT_EQ(three, (std::vector<char>{'a', 'c', 'd'}));
    // Elements match the indices drawn under the same seed.
    Random::InitState(21);
    auto idx = RandomIndices(list, 3, std::vector<int>{1, 2, 3, 4}, true);
    Random::InitState(21);
    // With the same seed, weights and flags, this call must use the generator exactly as
    // RandomIndices did.
    auto els = RandomElements(list, 3, std::vector<int>{1, 2, 3, 4}, true);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(els[i], list[static_cast<std::size_t>(idx[i])]);
}

TEST(CollectionRandom, DynamicWeightsSeeTheChoicesSoFar) {
    Random::InitState(13);
    const std::vector<int> list{1, 2, 3, 4, 5};
    std::vector<std::size_t> chosenSizes;
    // Gives weight 0 to whatever has been chosen already. Repeats are allowed in the first run, so
    // this function alone keeps the five picks distinct.
    auto notYetChosen = [&](const int& e, const std::vector<int>& chosen) {
        chosenSizes.push_back(chosen.size());
        return std::ranges::find(chosen, e) == chosen.end() ? 1 : 0;
    };
    for (int run = 0; run < 50; ++run) {
        chosenSizes.clear();
        auto picks = RandomElements(list, 5, notYetChosen, true);
        std::ranges::sort(picks);
        ASSERT_EQ(picks, list);
        ASSERT_EQ(chosenSizes.size(), 25u);  // every candidate weighed before every draw
        // The last weighing belongs to the fifth draw, when four choices have been made.
        EXPECT_EQ(chosenSizes.back(), 4u);
    }
    // Without repeats the pool shrinks: 5 + 4 + 3 weighings for three picks.
    chosenSizes.clear();
    (void)RandomElements(list, 3, [&](const int& e, const std::vector<int>& chosen) {
        chosenSizes.push_back(chosen.size());
        return static_cast<float>(e);
    });
    EXPECT_EQ(chosenSizes.size(), 12u);
}
