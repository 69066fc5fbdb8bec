/*
 * Checks the walks that call an action on the elements of a list and those that overwrite each
 * element with a function's result. The same helper names accept callbacks taking nothing, the
 * element, or the element and its index. The setting walks change the list in place, and the
 * ThruFunc forms also return it by reference so that calls can be chained.
 */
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
    // Tested after the action, the element 2 is still acted on; tested before it, the walk ends
    // with only 1 seen.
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
    // The counter stays below 10, so the condition does not end the walk and can be counted over
    // the full list.
    ForEachBreak(
        list, [&] { ++calls; }, [&](int) { return ++tests > 10; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(tests, 3);  // once per element
}

// The condition runs after the action (unless breakBeforeAction), so it sees what the action did:
// with acc += e and acc >= 5, the list 2, 3, 4 is acted on for 2 and 3 only, in every form.
TEST(CollectionIteration, ForEachBreakTestsTheConditionAfterTheAction) {
    const std::vector<int> list{2, 3, 4};
    const std::list<int> sequence{2, 3, 4};
    struct Case {
        bool before;
        int actions, tests;
    };
    // Tested afterwards, the sums 2 and 5 take two tests. Tested beforehand, the sums 0, 2 and 5
    // are looked at, so the same two actions need three tests.
    for (Case c : {Case{false, 2, 2}, Case{true, 2, 3}}) {
        int acc = 0, actions = 0, tests = 0;
        auto reached = [&](int) { return ++tests, acc >= 5; };
        // The condition reads acc, so each form has to start again from zero.
        auto reset = [&] { acc = actions = tests = 0; };
        ForEachBreak(
            list, [&](int e, int) { acc += e, ++actions; }, reached, c.before);
        EXPECT_EQ(actions, c.actions) << "indexed, before " << c.before;
        EXPECT_EQ(tests, c.tests);
        reset();
        ForEachBreak(
            sequence, [&](int e) { acc += e, ++actions; }, reached, c.before);
        EXPECT_EQ(actions, c.actions) << "element, before " << c.before;
        EXPECT_EQ(tests, c.tests);
        reset();
        ForEachBreak(
            sequence, [&] { acc += 3, ++actions; }, reached, c.before);  // 3, 6: stops after two
        EXPECT_EQ(actions, c.actions) << "plain, before " << c.before;
        EXPECT_EQ(tests, c.tests);
    }
}

// The indexed walks read the count again before each step, so an action may append to the list it
// walks: it must see its own element intact and the walk must reach what it appended, without
// touching the storage the growth freed (AddressSanitizer reports that in the sanitised run).
TEST(CollectionIteration, WalksThatGrowTheirOwnListStaySafe) {
    auto grown = [] {
        std::vector<int> v{1, 2, 3};
        v.shrink_to_fit();  // the first append moves the elements
        return v;
    };
    std::vector<int> v = grown();
    std::vector<int> seen;
    ForEachBreak(
        v,
        [&](int e, int) {
            if (v.size() < 6) v.push_back(e * 10);
            seen.push_back(e);
        },
        [](int e) { return e == 20; });
    // 1, 2 and 3 append 10, 20 and 30, which fills the list to six. The walk reaches the appended
    // 20 and stops there, before 30.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 10, 20}));

    v = grown();
    seen.clear();
    ForEachConditional(
        v,
        [&](int e, int i) {
            if (v.size() < 5) v.push_back(e + 100);
            seen.push_back(e * 10 + i);
        },
        [](int e) { return e != 2; });
    // 1 appends 101, 2 is skipped and 3 appends 103. The new elements are then visited at indices
    // 3 and 4, giving 101 * 10 + 3 = 1013 and 103 * 10 + 4 = 1034.
    EXPECT_EQ(seen, (std::vector<int>{10, 32, 1013, 1034}));

    v = grown();
    SetEachElement(v, [&](int e) {
        if (v.size() < 5) v.push_back(e);
        return e * 2;
    });
    // 1 and 2 append copies of themselves before they are doubled, and the walk then doubles those
    // copies as well. The result must be stored where the element lives after the call, not where
    // it lived before.
    EXPECT_EQ(v, (std::vector<int>{2, 4, 6, 2, 4}));

    v = grown();
    std::vector<int>& same = ThruFuncEI(v, [&](int e, int i) {
        if (v.size() < 4) v.push_back(7);
        return e + i;
    });
    EXPECT_EQ(&same, &v);
    // The appended 7 sits at index 3 and becomes 7 + 3 = 10.
    EXPECT_EQ(v, (std::vector<int>{1, 3, 5, 10}));
    v = grown();
    // The size is the same after each call, yet the append may have moved the elements, so
    // comparing sizes would not reveal that the storage changed.
    ThruFuncE(v, [&](int e) {
        v.push_back(0);
        v.pop_back();
        return -e;
    });
    EXPECT_EQ(v, (std::vector<int>{-1, -2, -3}));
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
    // Indices are positions in the full list, not a count of the matches: 2 sits at 1 and 4 at 3.
    EXPECT_EQ(pairs, (std::vector<int>{21, 43}));
}

TEST(CollectionIteration, SetEachAndThruFunc) {
    std::vector<int> v(3, 0);
    int n = 0;
    // The function is called once for each slot, from front to back, so the counter fills in 1, 2,
    // 3.
    SetEach(v, [&] { return ++n; });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    SetEachElement(v, [](int e) { return e * e; });
    EXPECT_EQ(v, (std::vector<int>{1, 4, 9}));
    SetEachIndex(v, [](int i) { return -i; });
    EXPECT_EQ(v, (std::vector<int>{0, -1, -2}));
    SetEachElementIndex(v, [](int e, int i) { return e + 10 * i; });
    EXPECT_EQ(v, (std::vector<int>{0, 9, 18}));
    // The inner call fills in 0, 1, 2 and the outer one adds 1 to the same list, not to a copy.
    std::vector<int>& same = ThruFuncE(ThruFuncI(v, [](int i) { return i; }), [](int e) { return e + 1; });
    EXPECT_EQ(&same, &v);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(&ThruFunc(v, [] { return 5; }), &v);
    EXPECT_EQ(&ThruFuncEI(v, [](int e, int i) { return e * i; }), &v);
    EXPECT_EQ(v, (std::vector<int>{0, 5, 10}));
}
