// The Timer component: what it publishes on which tick, the modifier chain, and when the end event
// is bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "korvelutils/values/timer.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

// Steps a Timer through frames of known length and checks the values and end events it publishes.
// Listeners are attached in the fixture's constructor, before any frame, so they also see the
// starting values. The shared log shows the order between events, while the float lists keep exact
// values for comparison. The two modifier helpers build the links of the chain that published
// values pass through.
FloatModifier Calculator(std::string formula) {
    FloatModifier m;
    m.type = FloatModifier::Type::Calculator;
    m.formula = std::move(formula);
    return m;
}
FloatModifier SnapToInt() {
    FloatModifier m;
    m.type = FloatModifier::Type::SnapToInt;
    return m;
}

class TimerTest : public SceneFixture {
  protected:
    TimerTest() : timer(GameObject::Create("Timer").AddComponent<Timer>()) {
        timer.events.updateProgress.AddListener(
            [this](float p) { log.push_back("p" + Text(p)), progress.push_back(p); });
        timer.events.updateTimeElapsed.AddListener(
            [this](float t) { log.push_back("t" + Text(t)), times.push_back(t); });
        timer.events.onTimerEnded.AddListener([this] { log.push_back("end"), ++ends; });
    }
    // std::to_string gives six decimals, and the cut keeps the point and three of them, so
    // 0.125000 becomes "0.125". Digits are dropped, not rounded.
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        return s.substr(0, s.find('.') + 4);
    }
    static constexpr float kFrame = 0.125f;  // exact in binary, so sums stay exact
    Timer& timer;
    std::vector<std::string> log;
    std::vector<float> progress, times;
    int ends = 0;
};

TEST_F(TimerTest, WithoutModifiersProgressEqualsTimeAndTheEndComesEverySecond) {
    Step(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"p0.000", "t0.000", "p0.125", "t0.125"}))
        << "the first frame shows the starting values, then the frame's tick";
    // With the first frame that makes 24 ticks of 0.125, or 3 seconds. The starting publication
    // brings the count to 25, and the timer has just wrapped to 0. Progress equals time because
    // the duration is one second.
    Step(23, kFrame);  // three seconds in all
    EXPECT_EQ(ends, 3);
    ASSERT_EQ(progress.size(), 25u);
    EXPECT_EQ(progress, times);
    EXPECT_FLOAT_EQ(timer.floatTimer.Time(), 0);

    // A paused timer republishes the same values every tick.
    timer.Pause();
    // AddTime works while paused and moves the time from 0 to 0.5, which the next two ticks
    // publish unchanged.
    timer.AddTime(0.5f);
    Step(2, kFrame);
    EXPECT_EQ(std::vector<float>(times.end() - 2, times.end()), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(TimerTest, TheEndIsRaisedBeforeThatTicksValues) {
    timer.SetLoop(false);
    timer.SetDuration(0.25f);
    Step(3, kFrame);
    // The second tick reaches 0.25 and raises the end before its own values. The third tick
    // publishes 1 and 0.25 again although counting has stopped.
    EXPECT_EQ(log, (std::vector<std::string>{"p0.000", "t0.000", "p0.500", "t0.125", "end", "p1.000",
                                             "t0.250", "p1.000", "t0.250"}));
    EXPECT_FALSE(timer.floatTimer.isCounting);
}

TEST_F(TimerTest, AnUnconfiguredModifierSilencesThePublishingOnly) {
    timer.modifiers = {SnapToInt(), Calculator("x+a")};  // no variable a
    // Twelve ticks make 1.5 seconds: one end at 1, then 0.5 on the clock.
    Step(12, kFrame);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(ends, 1) << "the timer still runs and ends";
    EXPECT_FLOAT_EQ(timer.floatTimer.Time(), 0.5f);

    timer.modifiers[1].formula = "x*2";  // fixed: publishing resumes
    Step(1, kFrame);
    // The time is now 0.625, which is too far from a whole number to snap and is doubled to 1.25.
    // The ticks that were silenced are not made up for.
    EXPECT_EQ(progress, (std::vector<float>{1.25f}));
}

TEST_F(TimerTest, ModifiersApplyFirstToLast) {
    timer.Pause();
    timer.floatTimer.time = 0.996f;
    timer.modifiers = {SnapToInt(), Calculator("x*10")};
    EXPECT_FLOAT_EQ(timer.ModifiedProgress(), 10.0f) << "snapped to 1 before the formula sees it";
    timer.modifiers = {Calculator("x*10"), SnapToInt()};
    EXPECT_FLOAT_EQ(timer.ModifiedProgress(), 9.96f) << "9.96 is too far from 10 to snap";
    // Progress becomes 0.996 / 2 = 0.498 while the elapsed time stays 0.996. The second formula's
    // x is the output of the first, hence 1.498 and 1.996 squared.
    timer.SetDuration(2);
    timer.modifiers = {Calculator("x+1"), Calculator("x*x")};
    EXPECT_FLOAT_EQ(timer.ModifiedTimeElapsed(), 1.996f * 1.996f);
    EXPECT_FLOAT_EQ(timer.ModifiedProgress(), 1.498f * 1.498f);
    timer.InvokeUpdate();
    // No frame has run, so the single entry comes from InvokeUpdate; the changes of duration and
    // modifiers published nothing.
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_FLOAT_EQ(progress[0], 1.498f * 1.498f);
}

TEST_F(TimerTest, FixedUpdateStepsOnPhysicsTicksOnly) {
    timer.useFixedUpdate = true;
    const float step = Time::fixedDeltaTime();
    Step(1, step / 4);  // a frame too short for a physics step: only the first frame's publication
    EXPECT_EQ(times, (std::vector<float>{0}));
    Step(10, step);
    // The tolerance of half a step allows for rounding but not for a physics step too many or too
    // few.
    EXPECT_NEAR(timer.floatTimer.Time(), 10 * step, step * 0.5f);
    EXPECT_GE(times.size(), 10u);
    EXPECT_NEAR(times.back(), timer.floatTimer.Time(), 1e-6f);
}

TEST_F(TimerTest, CommandsBeforeTheFirstFrameDoNotReachTheEndEvent) {
    timer.AddTime(1.5f);  // wraps once: the record has no end callback yet
    EXPECT_EQ(ends, 0);
    EXPECT_FLOAT_EQ(timer.floatTimer.Time(), 0.5f);
    // Four ticks carry the time from 0.5 to 1. The one end counted is this new one; the earlier
    // wrap is not raised late.
    Step(4, kFrame);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, PropertiesAndCommandsReachTheRecord) {
    timer.SetDuration(4);
    timer.SetInversedDirection(true);
    EXPECT_EQ(timer.floatTimer.duration, 4);
    EXPECT_TRUE(timer.InversedDirection());
    // With the direction inversed, a reset goes to the duration, 4, and not to 0.
    timer.ResetTime();
    EXPECT_EQ(timer.floatTimer.Time(), 4);
    timer.SubtractTime(1);
    EXPECT_EQ(timer.floatTimer.Time(), 3);
    timer.ToggleDirection();
    EXPECT_FALSE(timer.InversedDirection());
    // The direction is forward again by now, so stopping leaves the time at 0.
    timer.Stop();
    EXPECT_FALSE(timer.floatTimer.isCounting);
    EXPECT_EQ(timer.floatTimer.Time(), 0);
    timer.Replay();
    EXPECT_TRUE(timer.floatTimer.isCounting);
    timer.Pause();
    timer.Play();
    EXPECT_TRUE(timer.floatTimer.isCounting);
    EXPECT_TRUE(timer.Loop());
}

}  // namespace
}  // namespace KorvelUtils
