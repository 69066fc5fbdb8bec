// Pairs: the active rule at maxActiveDistance, the timer at its three speeds, a restart from zero
// after parting, a mask put on mid-way, the end of the round, and the active-pair question asked
// by walkers, answered without scanning every pair.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "distancing_fixture.hpp"
#include "engine/core/log.hpp"

namespace {

using PairTest = DistancingFixture;

TEST_F(PairTest, ActiveAtMaxDistanceOrCloserAndPlacedHalfway) {
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({5, 0});
    Pair& pair = PairAt(0);
    struct Case {
        float distance;
        bool active;
    };
    for (Case c :
         {Case{2.9f, true}, Case{3.0f, true}, Case{3.05f, false}, Case{0.5f, true}, Case{8, false}}) {
        Place(w2, {c.distance, 2});
        Place(w1, {0, 2});
        Step(2);  // walkers tick before their pairs: they see the change a frame later
        EXPECT_EQ(pair.IsActive(), c.active) << c.distance;
        EXPECT_EQ(pair.imageRef->GetGameObject().ActiveSelf(), c.active) << c.distance;
        EXPECT_EQ(pair.AreCloseEnough(), c.active) << c.distance;
        EXPECT_FLOAT_EQ(pair.curDist, c.distance);
        EXPECT_EQ(pair.GetTransform().Position(), (Vector3{c.distance / 2, 2, 0})) << c.distance;
        EXPECT_EQ(Pair::AnyActiveFor(&w1), c.active) << c.distance;
        EXPECT_EQ(w2.isWorried, c.active) << c.distance;
    }
}

TEST_F(PairTest, TimerFillsDownAndResetsAfterParting) {
    AddManager();
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({1, 0});
    Pair& pair = PairAt(0);
    RunFor(1.5f);
    EXPECT_NEAR(pair.timeElapsed, 1.5f, 0.02f);
    EXPECT_NEAR(pair.imageRef->FillAmount(), 0.5f, 0.01f);
    RunFor(0.5f);  // active for 2 s, then apart
    Place(w2, {5, 0});
    RunFor(1);
    EXPECT_FALSE(pair.IsActive());
    EXPECT_NEAR(pair.timeElapsed, 2.0f, 0.02f);  // kept until the next activation
    Place(w2, {1, 0});
    Step();
    EXPECT_NEAR(pair.timeElapsed, 1 / 60.0f, 1e-4f);  // reset to 0, then this frame's time
    RunFor(2.9f);
    EXPECT_FALSE(Manager::gameHasEnded);
    RunFor(0.2f);
    EXPECT_TRUE(Manager::gameHasEnded);
    (void)w1;
}

class PairSpeedTest : public DistancingFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PairSpeedTest, RoundEndsAfterThreeSixOrTenSecondsByMasks) {
    const int masks = GetParam();
    const float expected[] = {3.0f, 6.0f, 10.0f};
    AddManager();
    MovingObject& w1 = AddStill({-4, 0});
    MovingObject& w2 = AddStill({4, 0});
    RunFor(0.5f);
    if (masks >= 1) TapTwice(w1, 0.2f);
    if (masks >= 2) TapTwice(w2, 0.2f);
    Pair& pair = PairAt(0);
    Place(w2, {-2, 0});
    Step();
    ASSERT_TRUE(pair.IsActive());
    const double start = Time::timeAsDouble() - 1 / 60.0;
    while (!Manager::gameHasEnded && Time::timeAsDouble() - start < 20) Step();
    EXPECT_NEAR(Time::timeAsDouble() - start, expected[masks], 0.04) << masks << " masks";
    EXPECT_FLOAT_EQ(pair.curSpeed, masks == 2 ? 0.3f : masks == 1 ? 0.5f : 1.0f);
    EXPECT_EQ(Log::CountContaining("Game Over"), 1);
}

INSTANTIATE_TEST_SUITE_P(Masks, PairSpeedTest, ::testing::Values(0, 1, 2));

TEST_F(PairTest, AMaskPutOnMidwaySlowsTheRestWithoutAReset) {
    AddManager();
    MovingObject& w1 = AddStill({0, 0});
    AddStill({1, 0});
    Step();  // active from this frame
    const double start = Time::timeAsDouble() - 1 / 60.0;
    RunFor(0.75f - 1 / 60.0f);
    TapTwice(w1, 0.25f);  // the second press, 1 s after the start, puts the mask on
    EXPECT_NEAR(PairAt(0).timeElapsed, 1.0f, 0.03f);
    while (!Manager::gameHasEnded && Time::timeAsDouble() - start < 20) Step();
    EXPECT_NEAR(Time::timeAsDouble() - start, 5.0, 0.05);  // 1 s, then 2 s of timer at half speed
}

TEST_F(PairTest, ThreeCloseWalkersWorryAndTheFirstRunOutEndsTheRound) {
    Manager& manager = AddManager();
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({1, 0});
    MovingObject& w3 = AddStill({0, 1});
    Step(3);
    int active = 0;
    for (Pair* p : Pair::instanceList) active += p->IsActive();
    EXPECT_EQ(active, 3);
    EXPECT_TRUE(w1.isWorried && w2.isWorried && w3.isWorried);
    RunFor(3.1f);  // all three run out together
    EXPECT_TRUE(Manager::gameHasEnded);
    EXPECT_EQ(Log::CountContaining("Game Over"), 1);
    EXPECT_EQ(soundsPlayed, 1);
    EXPECT_TRUE(manager.telaEndGame->ActiveSelf());
    RunFor(1);  // pairs go on running out; the round stays ended once
    EXPECT_EQ(Log::CountContaining("Game Over"), 1);
}

TEST_F(PairTest, AnyActiveForOnlyAnswersForMembersOfActivePairs) {
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({1, 0});
    MovingObject& far = AddStill({6, 0});
    Step(2);
    EXPECT_TRUE(Pair::AnyActiveFor(&w1));
    EXPECT_TRUE(Pair::AnyActiveFor(&w2));
    EXPECT_FALSE(Pair::AnyActiveFor(&far));
    EXPECT_FALSE(Pair::AnyActiveFor(nullptr));
    EXPECT_TRUE(PairAt(0).Contains(&w1));
    EXPECT_FALSE(PairAt(0).Contains(&far));
}

TEST_F(PairTest, AnyActiveForSeesEveryWayAPairChanges) {
    pairStartsShown = true;
    MovingObject& w1 = AddStill({-5, 0});
    MovingObject& w2 = AddStill({5, 0});
    // A new pair whose picture starts shown is active before its first frame.
    EXPECT_TRUE(Pair::AnyActiveFor(&w1));
    Step();
    EXPECT_FALSE(Pair::AnyActiveFor(&w1));
    Pair& pair = PairAt(0);
    pair.SetIsActive(true);  // shown from a scene event
    EXPECT_TRUE(Pair::AnyActiveFor(&w1));
    EXPECT_TRUE(Pair::AnyActiveFor(&w2));
    pairStartsShown = false;
    MovingObject& w3 = AddStill({0, 5});
    pair.SetPair(&w3, &w2);
    EXPECT_FALSE(Pair::AnyActiveFor(&w1));
    EXPECT_TRUE(Pair::AnyActiveFor(&w3));
    pair.SetEnabled(false);  // a pair that no longer looks keeps what it last counted
    Step();
    EXPECT_TRUE(Pair::AnyActiveFor(&w3));
    Destroy(&pair.GetGameObject());
    Step();
    EXPECT_EQ(Pair::instanceList.size(), 2u);
    EXPECT_FALSE(Pair::AnyActiveFor(&w3));
    EXPECT_FALSE(Pair::AnyActiveFor(&w2));
}

TEST_F(PairTest, AnyActiveForFollowsWalkersWhoseListPlaceMoves) {
    // The pass finds a walker by the place it last had in the walkers' list: when someone before
    // it leaves, or it is listed twice, the answer must still be its own.
    MovingObject& gone = AddStill({-8, 4});
    MovingObject& w1 = AddStill({0, 0});
    MovingObject& w2 = AddStill({1, 0});
    MovingObject& far = AddStill({8, -4});
    Step(2);
    ASSERT_TRUE(Pair::AnyActiveFor(&w2));
    Destroy(&gone.GetGameObject());
    Step(2);
    EXPECT_TRUE(Pair::AnyActiveFor(&w1));
    EXPECT_TRUE(Pair::AnyActiveFor(&w2));
    EXPECT_FALSE(Pair::AnyActiveFor(&far));
    MovingObject::instanceList.push_back(&w2);
    Step(2);
    EXPECT_TRUE(Pair::AnyActiveFor(&w1));
    EXPECT_TRUE(Pair::AnyActiveFor(&w2));
    EXPECT_FALSE(Pair::AnyActiveFor(&far));
    MovingObject::instanceList.pop_back();
}

TEST_F(PairTest, ACrowdOfPairsSteppedTogetherMatchesThePairRules) {
    // 100 walkers, 4,950 pairs: enough to be stepped in several chunks side by side. Each pair's
    // distance, place, state, timer and picture, and every walker's answer, follow from the
    // walkers' positions alone.
    std::vector<MovingObject*> walkers;
    for (int i = 0; i < 100; ++i)
        walkers.push_back(
            &AddStill({static_cast<float>(i % 10) * 1.3f - 6, static_cast<float>(i / 10) * 0.9f - 4}));
    auto check = [&](float activeFor) {
        std::map<const MovingObject*, bool> anyActive;
        for (Pair* p : Pair::instanceList) {
            const Vector2 a = Pos(*p->A), b = Pos(*p->B);
            ASSERT_EQ(p->curDist, Vector2::Distance(a, b));
            ASSERT_EQ(p->GetTransform().Position(), (Vector3{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0}));
            const bool close = p->curDist <= p->maxActiveDistance;
            ASSERT_EQ(p->IsActive(), close);
            if (close) {
                ASSERT_NEAR(p->timeElapsed, activeFor, 1e-4f);
                ASSERT_FLOAT_EQ(p->imageRef->FillAmount(), 1.0f - p->timeElapsed / p->duration);
                anyActive[p->A.Get()] = anyActive[p->B.Get()] = true;
            }
        }
        for (MovingObject* w : walkers) ASSERT_EQ(Pair::AnyActiveFor(w), anyActive[w]);
    };
    Step();
    check(1 / 60.0f);
    RunFor(0.5f);
    check(31 / 60.0f);
    // One walker leaves the crowd: its pairs stop, the others run on.
    Place(*walkers[55], {40, 40});
    Step();
    check(32 / 60.0f);
    EXPECT_FALSE(Pair::AnyActiveFor(walkers[55]));
    EXPECT_EQ(Log::CountContaining("Error"), 0);
}

}  // namespace
