// Walkers: seeking the others' mean and stopping within 2 units, carrying with the pointer and the
// pause after a press, the double tap that masks, one pair per two walkers, worry and the end of
// the round.
#include <gtest/gtest.h>

#include <cmath>

#include "distancing_fixture.hpp"
#include "engine/core/log.hpp"

namespace {

using MovingObjectTest = DistancingFixture;

// The cases work out to a gain of 0.7: 10 units give 7, 2.5 give 1.75. Exactly 2.0 still walks at
// 1.4, while 1.9 gives 0, so the stop applies strictly below 2 units.
TEST_F(MovingObjectTest, SpeedIsGainTimesDistanceAndStopsWithinTwoUnits) {
    MovingObject& w = AddWalker({0, 0});
    MovingObject& other = AddStill({10, 0});
    Step();
    struct Case {
        float distance;
        float speed;
    };
    for (Case c : {Case{10, 7}, Case{2.5f, 1.75f}, Case{2.0f, 1.4f}, Case{1.9f, 0}, Case{0, 0}}) {
        // Velocity and both places are set again for each case, so the speed read after the step
        // comes from this distance and not from what the previous case left behind.
        w.rigidbodyRef->SetVelocity({});
        Place(w, {0, 0});
        Place(other, {c.distance, 0});
        Step();
        EXPECT_NEAR(w.rigidbodyRef->Velocity().x, c.speed, 1e-4f) << c.distance;
        EXPECT_EQ(w.rigidbodyRef->Velocity().y, 0.0f) << c.distance;
        EXPECT_EQ(w.IsWalking(), c.speed > 0.1f) << c.distance;
    }
}

// With two walkers the mean of the others is simply the other one, so each heads straight for its
// partner and both close the gap at once.
TEST_F(MovingObjectTest, TwoWalkersMeetAndStandJustInsideTwoUnitsFacingEachOther) {
    AddManager();
    MovingObject& left = AddWalker({-5, 0});
    MovingObject& right = AddWalker({5, 0});
    RunFor(3);
    const float d = Vector2::Distance(Pos(left), Pos(right));
    EXPECT_LT(d, 2.0f);
    // At 2 units each still walks at 1.4, so the gap shrinks by 2.8 a second, about 0.047 in a
    // 1/60 s frame. The last step can therefore end only slightly below 2, well above 1.9.
    EXPECT_GT(d, 1.9f);
    EXPECT_EQ(left.rigidbodyRef->Velocity(), Vector2{});
    EXPECT_EQ(right.rigidbodyRef->Velocity(), Vector2{});
    EXPECT_TRUE(left.isLookingRight);
    EXPECT_FALSE(right.isLookingRight);
    EXPECT_EQ(right.spriteRoot->LocalScale().x, -1.0f);
    EXPECT_EQ(left.spriteRoot->LocalScale().x, 1.0f);
    const Vector2 before = Pos(right);
    RunFor(1);
    EXPECT_EQ(Pos(right), before);
    EXPECT_FALSE(right.isLookingRight);  // standing still keeps the facing
}

TEST_F(MovingObjectTest, FacingTurnsAtTheThresholdAndHoldsInBetween) {
    MovingObject& w = AddWalker({0, 0});
    MovingObject& other = AddStill({-10, 0});
    Step();
    // The walker must already face left here: the first case expects left, and proves that the
    // facing was held only if it was left beforehand.
    ASSERT_FALSE(w.isLookingRight);
    w.spriteFlipTreshold = 0.5f;
    w.movementSpeed = 0.2f;
    struct Case {
        float targetX;  // velocity x = 0.2 x targetX, or 0 within 2 units
        bool lookingRight;
    };
    // The order matters, as each case starts from the facing the last one left. Target 2 gives
    // 0.4, under the 0.5 threshold, so left stays; 2.5 gives exactly 0.5 and turns right; -2 gives
    // -0.4 and holds right; -2.5 turns left; 1 is within 2 units, gives 0 and holds left.
    for (Case c : {Case{2, false}, Case{2.5f, true}, Case{-2, true}, Case{-2.5f, false}, Case{1, false}}) {
        Place(other, {c.targetX, 0});
        w.rigidbodyRef->SetVelocity({});
        Place(w, {0, 0});
        Step();
        EXPECT_EQ(w.isLookingRight, c.lookingRight) << c.targetX;
        EXPECT_EQ(w.spriteRoot->LocalScale().x, c.lookingRight ? 1.0f : -1.0f) << c.targetX;
    }
}

TEST_F(MovingObjectTest, TargetIsTheMeanOfTheOthersAndALoneWalkerStandsStill) {
    MovingObject& lone = AddWalker({1, 2});
    Step(30);
    // With nobody else listed there is no mean to take, so the target is the walker's own position
    // and the distance to it is zero.
    EXPECT_EQ(lone.FindNewTarget(), (Vector3{1, 2, 0}));
    EXPECT_EQ(lone.rigidbodyRef->Velocity(), Vector2{});
    EXPECT_EQ(Pos(lone), (Vector2{1, 2}));
    // Dividing by a count of zero others would give NaN, so the target stored during the ticks is
    // checked as well as the fresh answer above.
    EXPECT_FALSE(std::isnan(lone.curTargetPoint.x));

    Place(lone, {0, 0});
    AddStill({4, 0});
    AddStill({0, 4});
    // The walker leaves itself out: (4 + 0) / 2 and (0 + 4) / 2 give (2, 2). Counting its own
    // place at the origin would give 4/3 on each axis.
    EXPECT_EQ(lone.FindNewTarget(), (Vector3{2, 2, 0}));
}

TEST_F(MovingObjectTest, WalkersTickingLaterSeeAWalkerCarriedEarlierInTheFrame) {
    AddWalker({-6, 0});                        // ticks first and takes the frame's positions
    MovingObject& carried = AddStill({0, 0});  // then moves itself
    MovingObject& w2 = AddWalker({6, 0});
    MovingObject& w3 = AddWalker({0, 6});
    RunFor(0.5f);
    PressAt(Pos(carried));
    for (Vector2 to : {Vector2{-3, -2}, Vector2{-5, 1}}) {
        MoveTo(to);  // the carried walker moves in its own tick, before the others ask
        // curTargetPoint is what the walker used in its tick, and FindNewTarget works the mean out
        // again after the frame. They agree only if the tick saw the carried walker's new place.
        // The first walker is left out because it ticks before that move.
        for (MovingObject* w : {&w2, &w3}) EXPECT_EQ(w->curTargetPoint, w->FindNewTarget()) << to.x;
    }
    Place(w3, {2, 2});  // moved between frames: seen at the next tick
    Step();
    EXPECT_EQ(w2.curTargetPoint, w2.FindNewTarget());
}

// The walkers remember their places in the list; a list rearranged or with someone in it twice
// (set by hand) still gives every walker the mean of the list as it is now.
TEST_F(MovingObjectTest, TheTargetFollowsTheListAsItIsNow) {
    MovingObject& a = AddStill({-6, 0});
    MovingObject& b = AddStill({6, 0});
    MovingObject& c = AddStill({0, 6});
    Step();
    const std::vector<std::pair<const char*, std::vector<MovingObject*>>> lists = {
        {"reversed", {&c, &b, &a}}, {"one listed twice", {&a, &b, &a, &c}}, {"as made", {&a, &b, &c}}};
    for (const auto& [what, list] : lists) {
        MovingObject::instanceList = list;
        Step();
        for (MovingObject* w : {&a, &b, &c}) EXPECT_EQ(w->curTargetPoint, w->FindNewTarget()) << what;
    }
    // In the list as made, b's others are a at (-6, 0) and c at (0, 6), whose mean is (-3, 3).
    EXPECT_EQ(b.curTargetPoint, (Vector3{-3, 3, 0}));
}

TEST_F(MovingObjectTest, APressCarriesTheWalkerAndPausesItFromThePress) {
    MovingObject& w = AddWalker({0, 0});
    AddStill({7, 0});
    RunFor(0.5f);
    // The grab is off centre on purpose, so that a walker jumping to put its centre under the
    // pointer would fail the checks below.
    const Vector2 grab = Pos(w) + Vector2{0.3f, 0.2f};
    PressAt(grab);
    EXPECT_TRUE(w.isBeingHeld);
    EXPECT_TRUE(w.isIdle);
    // startPos holds the offset from the walker to the pointer at the press. Taking it off the
    // pointer's later positions moves the walker by (-2, 1), just as the pointer moved.
    EXPECT_NEAR(w.startPos.x + Pos(w).x, grab.x, 1e-3f);

    const Vector2 to = grab + Vector2{-2, 1};
    MoveTo(to);
    EXPECT_NEAR(Pos(w).x, to.x - w.startPos.x, 1e-3f);
    EXPECT_NEAR(Pos(w).y, to.y - w.startPos.y, 1e-3f);
    EXPECT_EQ(w.rigidbodyRef->Velocity(), Vector2{});

    ReleaseAt(to);
    EXPECT_FALSE(w.isBeingHeld);
    const Vector2 dropped = Pos(w);
    RunFor(0.9f);  // the pause lasts at least 1 s from the press
    EXPECT_TRUE(w.isIdle);
    EXPECT_EQ(Pos(w), dropped);
    // This makes 3 s since the release, so a little more since the press, and even the longest
    // pause is over. The walker then heads for the still one at x = 7, hence the positive
    // velocity.
    RunFor(2.1f);  // and at most 3 s
    EXPECT_FALSE(w.isIdle);
    EXPECT_GT(w.rigidbodyRef->Velocity().x, 0.0f);
}

TEST_F(MovingObjectTest, HeldPastThePauseItFollowsThePointerAndSeeksAsWell) {
    MovingObject& w = AddWalker({0, 0});
    AddStill({7, 0});
    RunFor(0.5f);
    const Vector2 grab = Pos(w);
    PressAt(grab);
    // 3.1 s outlasts the longest pause of 3 s, so the walker is held and no longer idle at the
    // same time.
    RunFor(3.1f);
    EXPECT_TRUE(w.isBeingHeld);
    EXPECT_FALSE(w.isIdle);
    EXPECT_GT(w.rigidbodyRef->Velocity().x, 0.0f);
    MoveTo(grab + Vector2{0, -1});
    // Only y is compared: the pointer went straight down, while the walker is also being driven
    // along x towards the other.
    EXPECT_NEAR(Pos(w).y, grab.y - 1 - w.startPos.y, 1e-3f);
}

TEST_F(MovingObjectTest, TwoPressesWithinTheDelayPutTheMaskOn) {
    struct Case {
        float gap;
        bool masked;
    };
    float x = -6;
    // The two gaps lie on either side of the double-tap delay. Each case gets its own walker,
    // because a mask put on in the first would still be on in the second.
    for (Case c : {Case{0.25f, true}, Case{0.35f, false}}) {
        MovingObject& w = AddStill({x, 0});
        x += 4;
        int sounds = 0;
        w.InsertMaskSound.AddListener([&] { ++sounds; });
        RunFor(0.5f);
        TapTwice(w, c.gap);
        EXPECT_EQ(w.IsMaskActive(), c.masked) << c.gap;
        EXPECT_EQ(w.maskObj->ActiveSelf(), c.masked) << c.gap;
        EXPECT_EQ(sounds, c.masked ? 1 : 0) << c.gap;
    }
}

TEST_F(MovingObjectTest, EveryTwoWalkersShareOnePairMadeByTheLater) {
    MovingObject& w1 = AddStill({-6, 0});
    MovingObject& w2 = AddStill({-2, 0});
    ASSERT_EQ(Pair::instanceList.size(), 1u);
    MovingObject& w3 = AddStill({2, 0});
    ASSERT_EQ(Pair::instanceList.size(), 3u);
    // A is the walker that joined later and B the earlier one; a newcomer's pairs follow the order
    // in which the others joined.
    EXPECT_EQ(PairAt(0).A, &w2);
    EXPECT_EQ(PairAt(0).B, &w1);
    EXPECT_EQ(PairAt(1).A, &w3);
    EXPECT_EQ(PairAt(1).B, &w1);
    EXPECT_EQ(PairAt(2).A, &w3);
    EXPECT_EQ(PairAt(2).B, &w2);
    AddStill({6, 0});
    AddStill({6, 4});
    AddStill({-6, 4});
    EXPECT_EQ(MovingObject::instanceList.size(), 6u);
    // The nth walker adds n - 1 pairs, so six walkers give 0 + 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(Pair::instanceList.size(), 15u);
}

TEST_F(MovingObjectTest, WorryStartsAndEndsOncePerChange) {
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({2.5f, 0});
    // Walkers tick before their pairs, so a pair that becomes active is noticed a frame later; a
    // single step would be too few.
    Step(3);
    EXPECT_TRUE(w1.isWorried);
    EXPECT_TRUE(w2.isWorried);
    EXPECT_EQ(w1.worryAnimator->CurrentState(), "Worried");
    Place(w2, {6, 0});
    Step(3);
    EXPECT_FALSE(w1.isWorried);
    EXPECT_FALSE(w2.isWorried);
    EXPECT_EQ(w1.worryAnimator->CurrentState(), "Calm");
    Step(5);  // a worry trigger fired more than once would still be pending and pull it back
    EXPECT_EQ(w1.worryAnimator->CurrentState(), "Calm");
    EXPECT_EQ(w2.worryAnimator->CurrentState(), "Calm");
}

TEST_F(MovingObjectTest, AfterTheRoundWalkersStandStillAndIgnorePresses) {
    MovingObject& held = AddWalker({-4, 0});
    MovingObject& other = AddWalker({4, 0});
    RunFor(0.5f);
    const Vector2 grab = Pos(held);
    PressAt(grab);
    // The flag is set directly, with no manager in the scene, while one walker is held and the
    // other is free, so both situations are covered.
    Manager::gameHasEnded = true;
    MoveTo(grab + Vector2{0, 2});
    Step();
    EXPECT_NEAR(Pos(held).y, grab.y - held.startPos.y, 1e-3f);  // no longer follows the pointer
    EXPECT_EQ(other.rigidbodyRef->Velocity(), Vector2{});
    EXPECT_EQ(held.rigidbodyRef->Velocity(), Vector2{});
    ReleaseAt(grab);
    EXPECT_FALSE(held.isBeingHeld);  // a release still counts
    PressAt(Pos(other));
    EXPECT_FALSE(other.isBeingHeld);
    EXPECT_FALSE(other.isIdle);
}

TEST_F(MovingObjectTest, MissingAnimatorsAreSkipped) {
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({1, 0});
    w1.worryAnimator = nullptr;
    w1.movementAnimator = nullptr;
    Step(3);
    // The worry state changes even when there is no animator to show it, and the partner, which
    // keeps its animators, worries too.
    EXPECT_TRUE(w1.isWorried);
    EXPECT_TRUE(w2.isWorried);
    EXPECT_EQ(Log::CountContaining("failed"), 0);
}

}  // namespace
