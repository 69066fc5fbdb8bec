/*
 * Checks the order in which GameEvent calls its listeners and what happens when the list changes
 * during a call. A running Invoke keeps to the listeners it started with; additions and removals
 * made meanwhile apply once it ends, even if it ends by an exception. The tests have listeners
 * write to a log or counter, then compare it after a first and a second call.
 */
#include "engine/core/game_event.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(GameEventTest, ListenersRunInOrderWithTheArgument) {
    GameEvent<int> e;
    std::vector<std::string> calls;
    // Appended rather than "a" + ...: GCC 12 at -O3 reads that as an overlapping copy (-Wrestrict).
    e.AddListener([&](int v) { calls.push_back(std::string("a").append(std::to_string(v))); });
    e.AddListener(nullptr);  // an empty slot is skipped
    e.AddListener([&](int v) { calls.push_back(std::string("b").append(std::to_string(v))); });
    e.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

// What a listener does to the list while the event runs takes effect from the next call.
TEST(GameEventTest, ChangesDuringACallTakeEffectFromTheNextCall) {
    struct Case {
        const char* name;
        // Plain function pointers cannot capture, so the event and the log are passed in.
        void (*during)(GameEvent<>&, std::vector<std::string>&);
        std::vector<std::string> firstCall, secondCall;
        // Counted after the first Invoke has returned, when the pending changes have been applied.
        std::size_t countAfter;
    };
    const std::vector<Case> cases = {
        {"add",
         [](GameEvent<>& e, std::vector<std::string>& calls) {
             // The new listener outlives this lambda, but it refers to the log in the loop below,
             // which is still there for the second Invoke.
             e.AddListener([&calls] { calls.push_back("new"); });
         },
         {"first", "second"},
         {"first", "second", "new"},
         3},
        {"remove all",
         [](GameEvent<>& e, std::vector<std::string>&) { e.RemoveAllListeners(); },
         {"first", "second"},
         {},
         0},
        {"remove all, then add",
         [](GameEvent<>& e, std::vector<std::string>& calls) {
             // Changes apply in the order they were made: the removal clears the two old
             // listeners, and the later addition survives it.
             e.RemoveAllListeners();
             e.AddListener([&calls] { calls.push_back("new"); });
         },
         {"first", "second"},
         {"new"},
         1},
        {"add, then remove all",
         [](GameEvent<>& e, std::vector<std::string>& calls) {
             e.AddListener([&calls] { calls.push_back("new"); });
             // The removal also takes the addition made just before it, though that one has not
             // yet been called.
             e.RemoveAllListeners();
         },
         {"first", "second"},
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameEvent<> e;
        std::vector<std::string> calls;
        // The change is made in the first call only; otherwise the second Invoke would repeat it.
        // It comes from the first listener, so that "second" still running shows the current call
        // is unaffected.
        bool once = true;
        e.AddListener([&] {
            calls.push_back("first");
            if (once) {
                once = false;
                c.during(e, calls);
            }
        });
        e.AddListener([&] { calls.push_back("second"); });
        e.Invoke();
        EXPECT_EQ(calls, c.firstCall);
        EXPECT_EQ(e.ListenerCount(), c.countAfter);
        calls.clear();
        e.Invoke();
        EXPECT_EQ(calls, c.secondCall);
    }
}

TEST(GameEventTest, ANestedCallAndAThrowingListenerLeaveTheListWhole) {
    GameEvent<int> e;
    std::vector<int> seen;
    e.AddListener([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) {
            e.AddListener([&](int d) { seen.push_back(100 + d); });
            // Depth 1 does not recurse. The listener added one line above is still pending here,
            // so the log gets 0 and 1 but no 101.
            e.Invoke(1);  // the nested call sees the list as it was
        }
    });
    e.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 102}));

    GameEvent<> thrower;
    int after = 0;
    thrower.AddListener([&] {
        // Added before the throw, so the change is pending while the exception leaves Invoke.
        thrower.AddListener([&] { ++after; });
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(thrower.Invoke(), std::runtime_error);
    EXPECT_EQ(thrower.ListenerCount(), 2u);  // the addition still landed
    // Drops the throwing listener and the one it added. The single count at the end shows that
    // both are gone and that the event accepts listeners normally after an exception.
    thrower.RemoveAllListeners();
    thrower.AddListener([&] { ++after; });
    thrower.Invoke();
    EXPECT_EQ(after, 1);
}

}  // namespace
