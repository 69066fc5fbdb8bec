// Curves hold their ends exactly; the animator drives properties, transitions on parameters and
// fires events once.
#include <gtest/gtest.h>

#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Checks curves on their own first, then the animator that plays clips built from them. An
// animator advances only with the engine's frames, so those tests set a parameter, step, and then
// look at the state, the driven value or the number of events.
TEST(AnimationCurveTest, LinearCurveIsExactAtAndPastItsEnds) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 0.5f, 1);
    EXPECT_EQ(c.Evaluate(-1), 0.0f);
    EXPECT_EQ(c.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(c.Evaluate(0.7f), 1.0f);
    EXPECT_NEAR(c.Evaluate(0.25f), 0.5f, 1e-6);
    EXPECT_NEAR(c.Evaluate(0.1f), 0.2f, 1e-6);
}

TEST(AnimationCurveTest, FlatTangentsEaseAndKeysStaySorted) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(3), 0.0f);
    EXPECT_EQ(c.AddKey(1, 10), 0);
    // The earlier key goes in front of the one at time 1, so it gets index 0 too.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0, 5), -1);  // a key at that time exists
    EXPECT_NEAR(c.Evaluate(0.5f), 5, 1e-5);
    // With flat ends the curve follows 3t² - 2t³: at 0.1 that is 0.028, or 0.28 of 10, where a
    // straight line would give 1.
    EXPECT_LT(c.Evaluate(0.1f), 1.0f);  // eases in: slower than the straight line
    EXPECT_THROW((void)c[2], std::out_of_range);
}

// The module has to be in the engine before any frame is run, as it is what moves the animators
// on.
class AnimatorTest : public SceneFixture {
  protected:
    AnimatorTest() { engine().AddModule(std::make_unique<AnimationModule>()); }
};

TEST_F(AnimatorTest, FadeReachesExactlyOneAndTransitionsOnABool) {
    auto& anim = GameObject::Create("Fade").AddComponent<Animator>();
    float alpha = -1;
    int events = 0;
    anim.AddBool("Fade");
    AnimationClip idle{"Idle", 1, true, {}, {}};
    AnimationClip fadeIn{"FadeIn", 0.5f, false, {}, {}};
    fadeIn.AddTrack(AnimationCurve::Linear(0, 0, 0.5f, 1), [&](float a) { alpha = a; });
    fadeIn.AddEvent(0.5f, "Done", [&] { ++events; });
    anim.AddState("Idle", idle);
    anim.AddState("FadeIn", fadeIn);
    anim.AddTransition({"Idle", "FadeIn", {{"Fade", Animator::Mode::If, 0}}, false, 1});
    Step(10);
    EXPECT_EQ(anim.CurrentState(), "Idle");
    anim.SetBool("Fade", true);
    Step();
    EXPECT_EQ(anim.CurrentState(), "FadeIn");
    RunFor(0.6f);
    EXPECT_EQ(alpha, 1.0f);
    // Far past the end of a clip that does not loop; its event must not fire again.
    Step(30);
    EXPECT_EQ(events, 1);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndUnknownParametersOnlyWarn) {
    auto& anim = GameObject::Create("A").AddComponent<Animator>();
    anim.AddTrigger("Sneeze");
    anim.AddState("Walk", AnimationClip{"Walk", 1, true, {}, {}});
    anim.AddState("Sneeze", AnimationClip{"Sneeze", 0.2f, false, {}, {}});
    anim.AddTransition({"Walk", "Sneeze", {{"Sneeze", Animator::Mode::If, 0}}, false, 1});
    // No condition, only an exit time of 1, which is the end of the clip.
    anim.AddTransition({"Sneeze", "Walk", {}, true, 1.0f});
    Step();
    anim.SetTrigger("Sneeze");
    Step();
    EXPECT_EQ(anim.CurrentState(), "Sneeze");
    RunFor(0.3f);
    EXPECT_EQ(anim.CurrentState(), "Walk");  // back by exit time, and the trigger is spent
    // A trigger left set would start the sneeze again within these frames.
    Step(5);
    EXPECT_EQ(anim.CurrentState(), "Walk");
    anim.SetBool("Nope", true);
    EXPECT_EQ(Log::CountContaining("no parameter \"Nope\""), 1);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLap) {
    auto& anim = GameObject::Create("A").AddComponent<Animator>();
    int steps = 0;
    AnimationClip walk{"Walk", 0.5f, true, {}, {}};
    walk.AddEvent(0.25f, "WalkSound", [&] { ++steps; });
    anim.AddState("Walk", walk);
    RunFor(2.0f);
    // Four laps of half a second, with the event at 0.25, 0.75, 1.25 and 1.75.
    EXPECT_EQ(steps, 4);
}

}  // namespace
