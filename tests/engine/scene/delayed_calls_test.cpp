// Delayed calls by name and frame routines.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Runs component work later, either as named operations after a delay or as coroutines that wait
// on conditions, time or frames. Scheduled registers its operations by name in OnCreate, Invoke
// queues them by that name, and each run notes its time in calls. Waiter and Failing hand a
// coroutine to StartRoutine, which then advances as the fixture steps frames. Both kinds of work
// belong to their component, so cancelling, deactivating or destroying it decides whether the rest
// still runs.
class Scheduled : public Component {
  public:
    std::vector<std::pair<std::string, float>> calls;
    void OnCreate() override {
        Callable("Ping", &Scheduled::Ping);
        Callable("Pong", &Scheduled::Pong);
    }
    void Ping() { calls.emplace_back("Ping", Time::time()); }
    // Cancels from inside a running call, so the pending list changes while the due calls are
    // being worked through.
    void Pong() {
        calls.emplace_back("Pong", Time::time());
        CancelInvoke();
    }
};

using DelayedCallsTest = SceneFixture;

TEST_F(DelayedCallsTest, RunsAfterItsDelayAndSeveralOfOneNameCoexist) {
    auto& s = GameObject::Create("S").AddComponent<Scheduled>();
    Step();
    s.Invoke("Ping", 0.5f);
    s.Invoke("Ping", 1.0f);
    EXPECT_TRUE(s.IsInvoking("Ping"));
    // 0.45 s is short of the first delay; the next two runs reach 0.55 s and 1.05 s, each just
    // past one due time.
    RunFor(0.45f);
    EXPECT_TRUE(s.calls.empty());
    RunFor(0.1f);
    ASSERT_EQ(s.calls.size(), 1u);
    RunFor(0.5f);
    ASSERT_EQ(s.calls.size(), 2u);
    // Calls run on frame boundaries, so the gap may be off by one frame of 1/60 s, plus rounding.
    EXPECT_NEAR(s.calls[1].second - s.calls[0].second, 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_FALSE(s.IsInvoking("Ping"));
}

TEST_F(DelayedCallsTest, CancelInvokeDropsEveryPendingCallEvenOnesDueThisFrame) {
    auto& s = GameObject::Create("S").AddComponent<Scheduled>();
    Step();
    s.Invoke("Pong", 0.1f);  // cancels everything when it runs
    s.Invoke("Ping", 0.1f);  // due in the same frame, after it
    s.Invoke("Ping", 2.0f);
    // Runs past the 2 s call as well, so a pending call that survived the cancel would show up.
    RunFor(3.0f);
    ASSERT_EQ(s.calls.size(), 1u);
    EXPECT_EQ(s.calls[0].first, "Pong");
}

TEST_F(DelayedCallsTest, UnknownNameIsLoggedNotFatalAndDestroyedTargetsAreSkipped) {
    auto& s = GameObject::Create("S").AddComponent<Scheduled>();
    s.Invoke("Nope", 0.1f);
    // No frame has run yet: the unknown name is reported by Invoke itself, not when the delay
    // ends.
    EXPECT_EQ(Log::CountContaining("no operation named \"Nope\""), 1);
    s.Invoke("Ping", 0.1f);
    Destroy(&s.GetGameObject());
    RunFor(0.5f);  // must not touch the destroyed component
    SUCCEED();
}

class Waiter : public Component {
  public:
    std::vector<std::string> steps;
    bool flag = false;
    Routine Run() {
        steps.push_back("start");
        // The lambda reads flag through this, so the routine must not be resumed once its
        // component is gone.
        WaitUntil w{[this] { return flag; }};
        co_await w;
        steps.push_back("flag@" + std::to_string(Time::frameCount()));
        co_await WaitSeconds{0.5f};
        steps.push_back("waited");
        co_await NextFrame{};
        steps.push_back("next");
    }
};

TEST_F(DelayedCallsTest, RoutineRunsToItsFirstWaitAtOnceThenResumesOncePerFrame) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    EXPECT_EQ(w.steps, (std::vector<std::string>{"start"}));
    // The condition is false in these three frames, so the fourth is the first that can resume the
    // routine, hence "flag@4".
    Step(3);
    EXPECT_EQ(w.steps.size(), 1u);
    w.flag = true;
    Step();
    ASSERT_EQ(w.steps.size(), 2u);
    EXPECT_EQ(w.steps[1], "flag@4");
    RunFor(0.45f);
    EXPECT_EQ(w.steps.size(), 2u);
    // About 0.05 s of the wait is left, three frames at 60 per second, with a fourth allowed for
    // rounding. The cap of 20 ends the loop if the routine never resumes.
    int frames = 0;
    while (w.steps.size() < 3 && frames < 20) Step(), ++frames;
    EXPECT_LE(frames, 4);
    EXPECT_EQ(w.steps.back(), "waited");
    Step();
    EXPECT_EQ(w.steps.back(), "next");
}

TEST_F(DelayedCallsTest, RoutineStopsWhenItsObjectGoesInactiveOrIsDestroyed) {
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    w.GetGameObject().SetActive(false);
    // The wait's condition now holds, so only the deactivation can keep the routine from going on.
    // Activating the object again does not revive it.
    w.flag = true;
    Step(2);
    w.GetGameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(w.steps.size(), 1u);
    auto& w2 = GameObject::Create("W2").AddComponent<Waiter>();
    w2.StartRoutine(w2.Run());
    Destroy(&w2.GetGameObject());
    Step(2);  // the routine's frame is freed with its owner and never resumed
    SUCCEED();
}

TEST_F(DelayedCallsTest, ExceptionInsideARoutineIsLogged) {
    // Waits one frame before throwing, so the exception comes out of a resume during a frame and
    // not out of StartRoutine.
    struct Failing : Component {
        Routine Run() {
            co_await NextFrame{};
            throw std::runtime_error("routine broke");
        }
    };
    auto& f = GameObject::Create("F").AddComponent<Failing>();
    f.StartRoutine(f.Run());
    Step(3);
    // One line after three frames: a routine that threw is finished and is not resumed again.
    EXPECT_EQ(Log::CountContaining("routine broke"), 1);
}

}  // namespace
