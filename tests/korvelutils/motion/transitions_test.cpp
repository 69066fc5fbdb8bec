// Transition animations between states, their components, and the scaled curve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "korvelutils/motion/scaled_animation_curve.hpp"
#include "korvelutils/motion/transition_animations.hpp"
#include "korvelutils/motion/transition_state.hpp"
#include "support/scene_fixture.hpp"

using namespace KorvelUtils;

namespace {

// Sends transition records from state to state and checks the value, the indices and the arrival
// event along the way. GoToState starts a journey, Update moves it on by the given seconds, and
// arrival sets the current state, clears the next one to -1 and calls the listeners. This fixture
// holds a ready record with states 0 and 10, a speed of 5 and a straight curve, so a full journey
// takes 2 seconds. State values and the starting index must be in place before Start, which
// refuses an index outside the list.
struct FloatStates : ::testing::Test {
    FloatStates() {
        t.stateValues = {0, 10};
        t.curState = 0;
        t.transitionSpeed = 5;
        t.transitionCurve = AnimationCurve::Linear(0, 0, 1, 1);
        t.enteredState.AddListener([this](int s) { entered.push_back(s); });
        t.Start();
    }
    FloatTransitionAnimation t;
    std::vector<int> entered;
};

TEST_F(FloatStates, JourneyTakesDistanceOverSpeedAndAnnouncesArrival) {
    t.GoToState(1);
    t.Update(1);
    // One of the 2 seconds has passed, so the value is halfway; the arrival is not announced until
    // the journey is over.
    EXPECT_FLOAT_EQ(t.CurrentValue(), 5.0f);
    EXPECT_TRUE(entered.empty());
    t.Update(1);
    EXPECT_EQ(entered, std::vector<int>{1});
    EXPECT_EQ(t.curState, 1);
    EXPECT_EQ(t.nextState, -1);
    EXPECT_FLOAT_EQ(t.CurrentValue(), 10.0f);
    t.Update(1);  // resting: nothing more
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(FloatStates, NewRequestMidJourneyRestartsFromTheValueReached) {
    t.GoToState(1);
    t.Update(1);
    t.GoToState(0);
    EXPECT_EQ(t.curState, 1);  // the cut journey's destination becomes the current state
    EXPECT_EQ(t.nextState, 0);
    // The new journey starts at 5, not at state 1's value of 10, so the value does not jump when
    // the request comes.
    EXPECT_FLOAT_EQ(t.startingValue, 5.0f);
    EXPECT_FLOAT_EQ(t.CurrentValue(), 5.0f);
    t.Update(0.5f);
    EXPECT_FLOAT_EQ(t.CurrentValue(), 2.5f);
    t.Update(0.5f);  // 5 units at 5 per second: one second
    // State 1 became current when its journey was cut, but it was not reached, so only state 0 is
    // announced.
    EXPECT_EQ(entered, std::vector<int>{0});
    EXPECT_FLOAT_EQ(t.CurrentValue(), 0.0f);
}

TEST_F(FloatStates, IgnoredRequests) {
    for (int bad : {0, -1, 2}) {  // the resting state, and indices outside the list
        t.GoToState(bad);
        EXPECT_EQ(t.nextState, -1) << bad;
    }
    t.GoToState(1);
    t.Update(0.5f);
    for (int bad : {1, -1, 7}) {  // the state already travelled to, and invalid ones
        t.GoToState(bad);
        EXPECT_EQ(t.nextState, 1) << bad;
        EXPECT_EQ(t.curState, 0) << bad;
        // The timer holds the share of the journey done, not seconds: 0.5 of 2 seconds is 0.25. A
        // refused request must not set it back.
        EXPECT_FLOAT_EQ(t.timer, 0.25f) << bad;
    }
}

TEST_F(FloatStates, ListenerMayRequestTheNextJourneyOnArrival) {
    t.stateValues = {0, 10, 20};
    t.enteredState.AddListener([this](int s) {
        // The arrival has to be stored before the listeners run. Were it written afterwards, it
        // would wipe out the request made here.
        if (s == 1) t.GoToState(2);
    });
    t.GoToState(1);
    t.Update(2);
    EXPECT_EQ(t.curState, 1);
    EXPECT_EQ(t.nextState, 2);
    t.Update(2);
    EXPECT_EQ(entered, (std::vector<int>{1, 2}));
}

TEST_F(FloatStates, OvershootingCurveIsCutAndEqualStatesArriveAtOnce) {
    // The curve peaks at 1.5 halfway, which is where the one-second update lands. Uncut, the value
    // would be 15.
    t.transitionCurve = AnimationCurve{Keyframe{0, 0}, Keyframe{0.5f, 1.5f}, Keyframe{1, 1}};
    t.GoToState(1);
    t.Update(1);
    EXPECT_FLOAT_EQ(t.CurrentValue(), 10.0f);  // curve 1.5 is limited to 1

    FloatTransitionAnimation same;
    // Equal values leave a journey of no length, so its duration is 0 and progress cannot be found
    // by dividing by it.
    same.stateValues = {3, 3};
    same.transitionCurve = AnimationCurve::Linear(0, 0, 1, 1);
    same.Start();
    same.GoToState(1);
    same.Update(0);  // no distance: over even on a step of no time
    EXPECT_EQ(same.curState, 1);
    EXPECT_EQ(same.CurrentValue(), 3.0f);
}

TEST(TransitionAnimationTest, MisuseIsReported) {
    FloatTransitionAnimation t;
    t.stateValues = {0, 1};
    t.curState = 4;
    EXPECT_THROW(t.Start(), std::out_of_range);
    t.curState = 0;
    t.Start();
    t.GoToState(1);
    // Starting the journey works without a curve; the error comes when the value in between is
    // read.
    EXPECT_THROW((void)t.CurrentValue(), std::invalid_argument);  // no curve
}

TEST(TransitionAnimationTest, EachRecordMeasuresInItsOwnUnits) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    QuaternionTransitionAnimation q;
    q.stateValues = {Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::forward())};
    q.transitionSpeed = 45;
    q.transitionCurve = linear;
    q.Start();
    q.GoToState(1);
    q.Update(1);
    EXPECT_NEAR(Quaternion::Angle(q.CurrentValue(), q.stateValues[0]), 45.0f, 0.01f);
    EXPECT_EQ(q.curState, 0);
    // The extra thousandth covers rounding in the measured angle, which could leave the journey
    // just short of its end after exactly 2 seconds.
    q.Update(1.001f);
    EXPECT_EQ(q.curState, 1);  // 90 degrees at 45 per second: 2 s

    Vector3TransitionAnimation v;
    v.stateValues = {{0, 0, 0}, {3, 4, 0}};
    v.transitionCurve = linear;
    v.Start();
    v.GoToState(1);
    // The distance is the straight-line length, 5 for a 3-4-5 triangle. At the default speed of 1,
    // 2.5 seconds is half the way.
    v.Update(2.5f);
    EXPECT_FLOAT_EQ(v.CurrentValue().x, 1.5f);
    EXPECT_FLOAT_EQ(v.CurrentValue().y, 2.0f);

    Vector2TransitionAnimation w;
    w.stateValues = {{0, 0}, {0, 2}};
    w.transitionCurve = linear;
    w.Start();
    w.GoToState(1);
    w.Update(1);
    EXPECT_FLOAT_EQ(w.CurrentValue().y, 1.0f);

    ColorTransitionAnimation c;
    c.stateValues = {{0, 0, 0, 0}, {0, 0, 0, 1}};  // alpha alone: distance 1
    c.transitionCurve = linear;
    c.Start();
    c.GoToState(1);
    c.Update(0.5f);
    EXPECT_FLOAT_EQ(c.CurrentValue().a, 0.5f);
}

class StateComponentTest : public SceneFixture {};

TEST_F(StateComponentTest, ReportsEveryFrameAndForwardsRequests) {
    auto& obj = GameObject::Create("Panel");
    auto& colour = obj.AddComponent<ColorState>();
    colour.transitionAnimation.stateValues = {Color::white(), Color::red()};
    colour.transitionAnimation.transitionCurve = AnimationCurve::Linear(0, 0, 1, 1);
    colour.transitionAnimation.transitionSpeed = 60;
    std::vector<Color> seen;
    colour.setColor.AddListener([&](Color c) { seen.push_back(c); });
    auto& number = obj.AddComponent<FloatState>();
    number.transitionAnimation.stateValues = {1, 2};
    number.transitionAnimation.transitionCurve = AnimationCurve::Linear(0, 0, 1, 1);
    int floats = 0;
    number.setFloat.AddListener([&](float) { ++floats; });
    auto& pos = obj.AddComponent<Vector3State>();
    // With a single state there is nowhere to go, yet the component still reports its value.
    pos.transitionAnimation.stateValues = {{0, 0, 0}};
    pos.transitionAnimation.transitionCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Starts at a value no state has, so reading zero later proves that the listener was called.
    Vector3 last{9, 9, 9};
    pos.setVector3.AddListener([&](Vector3 v) { last = v; });

    Step(2);
    ASSERT_EQ(seen.size(), 2u);  // also while resting
    EXPECT_EQ(seen.back(), Color::white());
    EXPECT_EQ(floats, 2);
    EXPECT_EQ(last, Vector3::zero());
    colour.GoToState(1);
    Step(1);
    // Distance sqrt(2) (green and blue each 1) at 60 per second: one unit in a frame.
    EXPECT_FLOAT_EQ(seen.back().g, 1.0f - 1.0f / std::sqrt(2.0f));
    // The second frame would bring the total to 2 units, beyond the distance of about 1.41, so the
    // colour ends exactly on red.
    Step(1);
    EXPECT_EQ(seen.back(), Color::red());
}

TEST(ScaledAnimationCurveTest, StretchesTheCurveToItsRange) {
    ScaledAnimationCurve c;
    EXPECT_FALSE(c.IsConfigured());
    c.min = 2, c.max = 4;
    c.animationCurve = AnimationCurve::Constant(0, 1, 0.5f);
    EXPECT_TRUE(c.IsConfigured());
    // The curve's 0.5 is stretched over the range: 2 + 0.5 · (4 - 2) = 3. The curve is constant,
    // so the time does not matter.
    EXPECT_FLOAT_EQ(c.Evaluate(0.3f), 3.0f);
}

}  // namespace
