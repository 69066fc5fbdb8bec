// Clocks, timers and counters stepped by hand, and the components built on them.
#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "korvelutils/values/combo_counter.hpp"
#include "korvelutils/values/delayed_action.hpp"
#include "korvelutils/values/delayed_event.hpp"
#include "korvelutils/values/float_clock.hpp"
#include "korvelutils/values/float_counter.hpp"
#include "korvelutils/values/float_timer.hpp"
#include "korvelutils/values/int_counter.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Steps clocks, timers and counters by hand, mostly by exact binary fractions so that float
// equality holds, then runs components built on them in a scene. The plain values need no engine:
// a test sets public fields, calls Update or a setter and reads the result back, with TimerLog
// collecting what a timer's callbacks report. The component tests rest on SceneFixture, whose Step
// and RunFor advance the frames that drive the components.
TEST(FloatClockTest, CountsPausesPlaysAndStops) {
    FloatClock c;
    int calls = 0;
    c.updateValue = [&](float) { ++calls; };
    for (int i = 0; i < 3; ++i) c.Update(0.5f);
    EXPECT_EQ(c.TimeElapsed(), 1.5f);
    c.Pause();
    c.Update(0.5f);
    EXPECT_EQ(static_cast<float>(c), 1.5f);
    c.AddTime(0);
    EXPECT_EQ(calls, 3);  // no change, no callback
    c.Play();
    // Play starts over from zero instead of resuming: the 1.5 gathered before Pause is gone.
    EXPECT_EQ(c.TimeElapsed(), 0.0f);
    c.Update(0.25f);
    EXPECT_EQ(c.TimeElapsed(), 0.25f);
    c.Stop();
    c.Update(1);
    EXPECT_EQ(c.TimeElapsed(), 0.0f);
}

struct TimerLog {
    int ends = 0;
    std::vector<float> times, progress;
    // The callbacks capture this, so the log must stay at its address for as long as the timer can
    // be updated.
    void Attach(FloatTimer& t) {
        t.onTimerEnded = [this] { ++ends; };
        t.updateTimeElapsed = [this](float v) { times.push_back(v); };
        t.updateProgress = [this](float v) { progress.push_back(v); };
    }
};

TEST(FloatTimerTest, LoopingReportsEachWholeDurationCrossed) {
    FloatTimer t;
    TimerLog log;
    log.Attach(t);
    // The default duration is 1, so 2.5 crosses two whole durations and leaves 0.5. The time
    // callback still runs once for the whole step, not once per crossing.
    t.Update(2.5f);
    EXPECT_EQ(log.ends, 2);
    EXPECT_EQ(t.Time(), 0.5f);
    EXPECT_EQ(t.Progress(), 0.5f);
    EXPECT_EQ(log.times, std::vector<float>{0.5f});  // the callbacks see the wrapped time
    EXPECT_TRUE(t.isCounting);
}

TEST(FloatTimerTest, OneShotForwardAndBackwardStopAtTheirEnds) {
    FloatTimer f;
    f.loop = false;
    f.duration = 2;
    TimerLog log;
    log.Attach(f);
    // The step overshoots by 1. Without looping the time is held at the duration, so progress is 2
    // / 2 = 1.
    f.Update(3);
    EXPECT_EQ(f.Time(), 2.0f);
    EXPECT_FALSE(f.isCounting);
    EXPECT_EQ(log.ends, 1);
    EXPECT_EQ(log.times, std::vector<float>{2.0f});
    EXPECT_EQ(log.progress, std::vector<float>{1.0f});

    FloatTimer b;
    b.loop = false;
    b.duration = 2;
    b.inversedDirection = true;
    TimerLog blog;
    blog.Attach(b);
    // An inversed timer counts from its duration down to 0, so this has to follow the setting of
    // duration and direction. It reports no end.
    b.ResetTime();
    EXPECT_EQ(b.Time(), 2.0f);
    for (int i = 0; i < 4; ++i) b.Update(0.5f);
    EXPECT_EQ(b.Time(), 0.0f);
    EXPECT_FALSE(b.isCounting);
    EXPECT_EQ(blog.ends, 1);
    b.Update(0.5f);  // stopped: nothing more
    EXPECT_EQ(blog.ends, 1);
}

TEST(FloatTimerTest, LoopingWithoutPositiveDurationNeverSpins) {
    // Taking away a duration of 0 or less would never bring the time below it, so such a timer
    // reports one end and goes back to 0.
    for (float d : {0.0f, -1.0f}) {
        FloatTimer t;
        t.duration = d;
        TimerLog log;
        log.Attach(t);
        t.Update(0.5f);
        EXPECT_EQ(log.ends, 1) << d;
        EXPECT_EQ(t.Time(), 0.0f);
    }
    FloatTimer tiny;
    tiny.duration = 1e-6f;
    // About 1000 / 1e-6 = 1e9 durations fit into this step, too many to take off one by one.
    tiny.Update(1000.0f);  // bounded work for a huge step
    EXPECT_LT(tiny.Time(), tiny.duration);
}

TEST(FloatTimerTest, CallbackThatResetsTheTimerIsReadAgain) {
    FloatTimer t;
    t.onTimerEnded = [&] { t.Stop(); };
    // 5.5 would cross five durations, but the first callback stops the timer. The update must then
    // keep the zeroed time and not write back a remainder worked out earlier.
    t.Update(5.5f);
    EXPECT_EQ(t.Time(), 0.0f);
    EXPECT_FALSE(t.isCounting);
}

TEST(IntCounterTest, BoundsClampAndWrap) {
    struct Case {
        bool useMin, useMax, cycleMin, cycleMax;
        int min, max, set, expect;
    };
    // Wrapping counts both bounds: 0 to 3 holds four values, so 5 becomes 5 - 4 = 1 and -9 becomes
    // -9 + 12 = 3. Wrapping needs both bounds in use, which is why the lone cycle flag clamps.
    const Case cases[] = {
        {true, false, false, false, 2, 1, -5, 2},  // min only: clamps
        {true, true, true, true, 0, 3, 5, 1},      // wraps over
        {true, true, true, true, 0, 3, -1, 3},     // wraps under
        {true, true, true, true, 0, 3, -9, 3},     // several spans
        {false, true, false, true, 0, 3, 9, 3},    // a cycle flag alone clamps
        {true, true, true, true, 5, 2, 0, 2},  // max below min: clamps (to min, then max) instead of spinning
        {true, true, true, true, 0, 3, Mathf::IntMin, 0},
    };
    for (const Case& c : cases) {
        IntCounter k;
        k.useMin = c.useMin, k.useMax = c.useMax, k.cycleOnMinCrossed = c.cycleMin,
        k.cycleOnMaxCrossed = c.cycleMax;
        k.min = c.min, k.max = c.max;
        // The bounds are assigned first because it is SetValue that applies them.
        k.SetValue(c.set);
        EXPECT_EQ(k.Value(), c.expect) << c.set;
    }
}

TEST(IntCounterTest, ResetAndBoundsOperations) {
    IntCounter k;
    k.useMin = true;
    k.min = 2;
    int calls = 0;
    k.updateValue = [&](int) { ++calls; };
    k.Reset();
    EXPECT_EQ(k.Value(), 2);
    // With no upper bound in use there is no maximum to go to, so the value stays.
    k.SetToMaxValue();
    EXPECT_EQ(k.Value(), 2);
    IntCounter m;
    m.useMax = true;
    m.SetValue(1);
    int mc = 0;
    m.updateValue = [&](int) { ++mc; };
    // The default max is 1, so the value is already at its bound. The callback was attached after
    // SetValue, so mc counts this call alone.
    m.Increment();
    EXPECT_EQ(m.Value(), 1);
    EXPECT_EQ(mc, 0);
}

using ValueComponentsTest = SceneFixture;

TEST_F(ValueComponentsTest, ComboCounterFallsBackWhenItsTimerRunsOut) {
    auto& combo = GameObject::Create("Combo").AddComponent<ComboCounter>();
    combo.floatTimer.loop = false;
    combo.floatTimer.duration = 1;
    combo.floatTimer.isCounting = false;
    Step();
    combo.Increment();
    combo.Increment();
    combo.Increment();
    EXPECT_EQ(combo.intCounter.Value(), 3);
    // Incrementing started the idle timer, and 1.1 s passes its end. The component then clears the
    // count and also the time, which a one-shot timer by itself would leave at its duration.
    RunFor(1.1f);
    EXPECT_EQ(combo.intCounter.Value(), 0);
    EXPECT_FALSE(combo.floatTimer.isCounting);
    EXPECT_EQ(combo.floatTimer.Time(), 0.0f);
}

TEST_F(ValueComponentsTest, DelayedEventFiresOnceAfterItsDelay) {
    auto& d = GameObject::Create("D").AddComponent<DelayedEvent>();
    d.startCounting = true;
    d.delay = 1;
    int fired = 0;
    d.action.AddListener([&] { ++fired; });
    // The two runs stop a tenth of a second before and after the delay, so frame rounding cannot
    // decide the result.
    RunFor(0.9f);
    EXPECT_EQ(fired, 0);
    RunFor(0.2f);
    EXPECT_EQ(fired, 1);
    RunFor(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(ValueComponentsTest, DoAfterNeedsNoComponentAndOutlivesItsObject) {
    int fired = 0;
    {
        // The handle goes out of scope before the half second is over, and the action still runs.
        // What the action captures must therefore outlive the delay, not the handle.
        auto handle = DelayedAction::DoAfter([&] { ++fired; }, 0.5f);
    }
    RunFor(0.6f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
