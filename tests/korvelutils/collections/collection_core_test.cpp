/*
 * Checks the basic list helpers: building number ranges, comparing, counting, walking, folding,
 * choosing the least element and drawing at random, plus two small vector helpers. Callbacks often
 * record what they were given, so order and number of calls are tested along with results. The
 * random tests seed the shared generator first, since their outcome depends on its state.
 */
#include "korvelutils/collections/collection_core.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "korvelutils/collections/collection_utils.hpp"
#include "korvelutils/collections/vector_core.hpp"

using namespace KorvelUtils;
using namespace KorvelUtils::CollectionExtension;

TEST(CollectionCore, NaturalsList) {
    // The first argument is how many numbers to make, the second where they start; a count of zero
    // or less gives an empty list.
    EXPECT_EQ(CollectionUtils::NaturalsList(9, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(CollectionUtils::NaturalsList(0, 5).empty());
    EXPECT_TRUE(CollectionUtils::NaturalsList(-3, 5).empty());
    EXPECT_EQ(CollectionUtils::NaturalsList(3, -1), (std::vector<int>{-1, 0, 1}));
}

TEST(CollectionCore, EqualsAllOrdered) {
    struct Case {
        std::vector<int> a, b;
        bool equal;
    };
    for (const Case& c : {Case{{0, 1, 2}, {0, 2, 1}, false}, Case{{}, {}, true},
                          Case{{0, 1}, {0, 1, 2}, false}, Case{{0, 1, 2}, {0, 1, 2}, true}})
        EXPECT_EQ(EqualsAllOrdered(c.a, c.b), c.equal);
    std::vector<int> empty;
    const std::vector<int>* absent = nullptr;
    // Two null pointers count as equal, but null and an empty list do not.
    EXPECT_TRUE(EqualsAllOrdered(absent, absent));
    EXPECT_FALSE(EqualsAllOrdered(absent, &empty));
    EXPECT_FALSE(EqualsAllOrdered(&empty, absent));
    // The hand-washing order check: steps first entered in natural order.
    std::vector<int> entered;
    // Step 1 repeats and step 2 is entered again after 3. Only first entries are kept, so the list
    // still reads 0 to 8.
    for (int step : {0, 1, 1, 2, 3, 2, 4, 5, 6, 7, 8}) AddIfDoesntContain(entered, step);
    EXPECT_TRUE(EqualsAllOrdered(entered, CollectionUtils::NaturalsList(9, 0)));
}

TEST(CollectionCore, AddIfDoesntContain) {
    std::vector<int> list{1, 3};
    AddIfDoesntContain(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    AddIfDoesntContain(list, 4);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 4}));
}

TEST(CollectionCore, CountCallsThePredicateOncePerElementInOrder) {
    std::vector<int> seen;
    std::list<int> values{5, 6, 7};
    // The predicate refuses 6 alone, so the count is 2 while all three values are still seen.
    EXPECT_EQ(Count(values,
                    [&](int v) {
                        seen.push_back(v);
                        return v != 6;
                    }),
              2);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(Count(values, [](int) { return false; }), 0);
    EXPECT_EQ(Count(std::vector<int>{}, [](int) { return true; }), 0);
}

TEST(CollectionCore, ForEachWithIndexVisitsAppendedElements) {
    std::vector<std::string> texts{"a", "b", "c"};
    std::vector<int> indices;
    ForEach(texts, [&](const std::string&, int i) { indices.push_back(i); });
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));

    std::vector<int> growing{1, 2};
    std::vector<int> visited;
    ForEach(growing, [&](int e, int) {
        visited.push_back(e);
        // 1 appends 3, 2 appends 4 and 3 appends 5; from 4 on nothing is added, so the walk ends
        // after five visits. A count read once at the start would stop it after 2.
        if (e < 4) growing.push_back(e + 2);  // grows the list while it is walked
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(CollectionCore, ReduceAndMean) {
    std::vector<int> v{1, 2, 3};
    std::vector<int> order;
    int r = Reduce(
        v,
        [&](int e, int acc) {
            order.push_back(e);
            return acc * 10 + e;  // the argument order matters: element first
        },
        0);
    // The accumulator goes 0, 1, 12, 123, so a swapped argument order or a reversed walk would
    // give another number.
    EXPECT_EQ(r, 123);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // With no elements the start value comes back untouched.
    EXPECT_EQ(Reduce(
                  std::vector<int>{}, [](int e, int acc) { return e + acc; }, 7),
              7);

    EXPECT_EQ(Mean(std::vector<Vector3>{{0, 0, 0}, {2, 4, 6}}), Vector3(1, 2, 3));
    EXPECT_EQ(Mean(std::vector<Vector3>{{5, -1, 2}}), Vector3(5, -1, 2));
    Vector3 none = Mean(std::vector<Vector3>{});
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y) && std::isnan(none.z));
    // Generic mean with an accumulator of another type.
    double m = Mean(
        v, [](int e, double acc) { return acc + e; }, [](double t, int c) { return t / c; });
    // The first function folds 1, 2 and 3 into 6.0; the second divides that by the count, 3.
    EXPECT_DOUBLE_EQ(m, 2.0);
}

TEST(CollectionCore, MinElement) {
    struct Person {
        float distance;
    };
    Person a{2}, b{1}, c{1};
    std::vector<Person*> people{&a, &b, &c};
    EXPECT_EQ(MinElement(people, [](Person* p) { return p->distance; }), &b);  // earliest of the ties
    // Without a winner the result is the default of the element type, which is nullptr for
    // pointers.
    EXPECT_EQ(MinElement(std::vector<Person*>{}, [](Person* p) { return p->distance; }), nullptr);
    Person n{NAN}, huge{3.4028235e38f};
    // A comparison with NaN is false, so this person cannot become the best and the default is
    // returned.
    EXPECT_EQ(MinElement(std::vector<Person*>{&n}, [](Person* p) { return p->distance; }), nullptr);
    // The largest float equals the start value and is not less than it, so even a sole candidate
    // with this key is passed over.
    EXPECT_EQ(MinElement(std::vector<Person*>{&huge}, [](Person* p) { return p->distance; }), nullptr);
    EXPECT_EQ(MinElement(std::vector<int>{4, -2, 9}, [](int v) { return v; }), -2);  // an int key
}

TEST(CollectionCore, WithoutRemovesOnlyTheFirstEqualElement) {
    const std::vector<char> aba{'a', 'b', 'a'};
    // Only the first 'a' goes, and the check after it confirms that the source list is left as it
    // was.
    EXPECT_EQ(Without(aba, 'a'), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(aba, (std::vector<char>{'a', 'b', 'a'}));
    EXPECT_EQ(Without(std::vector<char>{'a', 'b'}, 'c'), (std::vector<char>{'a', 'b'}));
    auto empty = Without(std::vector<char>{'a'}, 'a');
    EXPECT_TRUE(empty.empty());
    // Drawing from an empty list throws, so a caller that filters with Without must expect the
    // list to run out.
    EXPECT_THROW((void)RandomElement(empty), std::out_of_range);
}

TEST(CollectionCore, RandomElementIsUniform) {
    Random::InitState(42);
    EXPECT_EQ(RandomElement(std::vector<int>{7}), 7);
    std::vector<int> counts(4, 0);
    const std::vector<int> list{0, 1, 2, 3};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(RandomElement(list))];
    // Each value is expected 10000 times, give or take 500. The standard deviation is about 87, so
    // a uniform draw stays well inside.
    for (int c : counts) EXPECT_NEAR(c, draws / 4, draws / 4 * 0.05);
}

TEST(CollectionCore, RandomDrawsRepeatUnderASeed) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // Seeds again at the start of each run, so both runs draw from the same generator state.
    auto run = [&] {
        Random::InitState(9);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(RandomElement(list));
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(VectorCore, DistanceToAndWithX) {
    EXPECT_FLOAT_EQ(VectorExtension::DistanceTo({0, 0, 0}, {3, 4, 0}), 5.0f);
    EXPECT_FLOAT_EQ(VectorExtension::DistanceTo({3, 4, 0}, {0, 0, 0}), 5.0f);
    std::vector<float> passed;
    Vector3 v{2, 5, 1};
    // The function receives only the old x, once, and its result goes into a copy: v keeps its 2.
    Vector3 w = VectorExtension::WithX(v, [&](float x) {
        passed.push_back(x);
        return -x;
    });
    EXPECT_EQ(w, Vector3(-2, 5, 1));
    EXPECT_EQ(v, Vector3(2, 5, 1));
    EXPECT_EQ(passed, (std::vector<float>{2.0f}));
}
