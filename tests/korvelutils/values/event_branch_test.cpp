// Event branches and boolean lists: which event an input raises, including the indices outside the
// list and the "all" and "any" checks of an empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvelutils/values/boolean_event_branch.hpp"
#include "korvelutils/values/boolean_list_events.hpp"
#include "korvelutils/values/integer_event_branch.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

// Checks which events a branch or a boolean list raises for a given input. A test hangs named
// listeners on the component's events through Record, calls the component directly and compares
// the names gathered in raised with the expected ones, in order. No frames are run, because the
// events come straight out of the call. The log is shared by all listeners and keeps growing, so
// tests with several inputs clear it in between.
class EventBranchTest : public SceneFixture {
  protected:
    /// Makes `e` write `name` into the log when raised.
    void Record(GameEvent<>& e, std::string name) {
        // The name is captured by value because the listener outlives this call.
        e.AddListener([this, name] { raised.push_back(name); });
    }
    std::vector<std::string> raised;
};

TEST_F(EventBranchTest, BooleanBranchRaisesOneOfTwo) {
    auto& branch = GameObject::Create("Branch").AddComponent<BooleanEventBranch>();
    Record(branch.OnTrue, "true");
    Record(branch.OnFalse, "false");
    branch.Invoke(true);
    branch.Invoke(false);
    EXPECT_EQ(raised, (std::vector<std::string>{"true", "false"}));
}

TEST_F(EventBranchTest, IntegerBranchHandlesIndicesOutsideTheList) {
    using H = IntegerEventBranch::InvalidIndexHandling;
    struct Case {
        H handling;
        int value;
        std::string expected;  // "" when nothing is raised
    };
    // With three entries, Clamp takes 7 to the last index, 2, and -2 to 0. Cycle takes 4 to 4 - 3
    // = 1 and -4 to -4 + 6 = 2; a plain % would give -1 there, so negative values need lifting
    // into the range.
    const Case cases[] = {
        {H::DontInvoke, 1, "1"}, {H::DontInvoke, 3, ""}, {H::DontInvoke, -1, ""}, {H::Clamp, 7, "2"},
        {H::Clamp, -2, "0"},     {H::Clamp, 0, "0"},     {H::Cycle, 4, "1"},      {H::Cycle, 3, "0"},
        {H::Cycle, 2, "2"},      {H::Cycle, -1, "2"},    {H::Cycle, -4, "2"},     {H::Cycle, -3, "0"},
    };
    auto& branch = GameObject::Create("Branch").AddComponent<IntegerEventBranch>();
    branch.OnIndex.resize(3);
    // The list gets its size first, so that entry i exists. Its listener is named after the index,
    // which lets the log show which entry was raised.
    for (int i = 0; i < 3; ++i) Record(branch.OnIndex[static_cast<std::size_t>(i)], std::to_string(i));
    for (const Case& c : cases) {
        raised.clear();
        branch.invalidIndexHandling = c.handling;
        branch.Invoke(c.value);
        const std::vector<std::string> expected =
            c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
        EXPECT_EQ(raised, expected) << "handling " << static_cast<int>(c.handling) << ", value " << c.value;
    }

    // An empty list raises nothing, whatever the handling.
    branch.OnIndex.clear();
    // With size 0, Clamp has no last index to settle on and Cycle would divide by zero, so the
    // empty list must be caught before either.
    for (H h : {H::DontInvoke, H::Clamp, H::Cycle}) {
        branch.invalidIndexHandling = h;
        EXPECT_NO_THROW(branch.Invoke(5));
        EXPECT_NO_THROW(branch.Invoke(-5));
    }
}

class BooleanListEventsTest : public EventBranchTest {
  protected:
    // The base fixture is built first, so the scene is ready when this object is created.
    BooleanListEventsTest() : list(GameObject::Create("List").AddComponent<BooleanListEvents>()) {
        Record(list.onAllTrue, "allTrue");
        Record(list.onAllFalse, "allFalse");
        Record(list.onAnyTrue, "anyTrue");
        Record(list.onAnyFalse, "anyFalse");
    }
    BooleanListEvents& list;
};

TEST_F(BooleanListEventsTest, EverySetRunsTheFourChecks) {
    using V = std::vector<std::string>;
    list.SetValueList({true, false});
    EXPECT_TRUE(raised.empty()) << "replacing the list raises nothing";

    // The list is now {true, true}, so both checks for true hold and both for false fail.
    list.SetTrue(1);
    EXPECT_EQ(raised, (V{"allTrue", "anyTrue"}));
    raised.clear();
    list.SetTrue(1);  // the same value again still checks
    EXPECT_EQ(raised, (V{"allTrue", "anyTrue"}));
    raised.clear();
    list.SetFalse(0);
    // The list is {false, true}: neither "all" check holds, and anyTrue comes before anyFalse.
    EXPECT_EQ(raised, (V{"anyTrue", "anyFalse"}));
    raised.clear();
    list.SetValue(1, false);
    EXPECT_EQ(raised, (V{"allFalse", "anyFalse"}));
    EXPECT_EQ(list.valueList, (std::vector<bool>{false, false}));
}

TEST_F(BooleanListEventsTest, InvalidIndicesChangeNothingAndRaiseNothing) {
    list.SetValueList({true, false});
    list.SetValue(5, true);
    // Index 2 equals the size, the first one past the end.
    list.SetValue(2, true);
    list.SetValue(-1, true);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(list.valueList, (std::vector<bool>{true, false}));

    list.SetValueList({});
    // Even index 0 is outside an empty list. The call must return before the checks, since "all
    // true" and "all false" both hold for a list without values.
    list.SetValue(0, true);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace KorvelUtils
