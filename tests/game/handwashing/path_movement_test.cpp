// Path markers: the cyclic and back-and-forth loop rules, the step limit, the radial angle's range
// and the marker's placement.
#include "game/handwashing/path_movement.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Each test makes a marker with Make, feeds pointer samples to TryMoveTowards and then checks
// curDistFromStart, the placed position and the loop counter. The marker keeps its state between
// samples, so the order of the calls matters.
class PathMovementTest : public SceneFixture {
  protected:
    // `length` and `maxStep` are degrees for a Radial marker and world units for a Linear one. The
    // expectations below fit a closeToEndThreshold read as a fraction of the length: 0.1 of 360
    // puts 345 in the end zone and 10 in the start zone.
    PathMovement& Make(Type type, bool cyclic, float length, float maxStep) {
        GameObject& go = GameObject::Create("Marker");
        auto& p = go.AddComponent<PathMovement>();
        p.type = type;
        p.cyclic = cyclic;
        p.length = length;
        p.maxStepDist = maxStep;
        p.closeToEndThreshold = 0.1f;
        p.onFinishedLoop.AddListener([this] { ++loops; });
        return p;
    }
    int loops = 0;
};

/// The point `deg` degrees counter-clockwise from straight up, on a circle of radius `r`.
Vector3 OnCircle(float deg, float r = 1) {
    float a = deg * Mathf::Deg2Rad;
    // The minus on x makes angles grow counter-clockwise: 90 gives (-r, 0) and 270 gives (r, 0).
    // Tests that pass these points without setting `origin` and `direction` rely on the defaults
    // being the zero point and straight up.
    return {-std::sin(a) * r, std::cos(a) * r, 0};
}

// Only x and y are compared; a difference in z goes unnoticed.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(PathMovementTest, RadialCyclicGoesForwardInSmallStepsAndCountsTheWrapAround) {
    PathMovement& p = Make(Type::Radial, true, 360, 30);
    struct Sample {
        float deg;
        float value;
        int loops;
    };
    // One marker takes all the samples in turn. After 105 and 30 are refused the value is still
    // 45, so 70 is only 25 ahead and passes the limit of 30.
    std::vector<Sample> samples = {
        {20, 20, 0}, {45, 45, 0}, {105, 45, 0} /* 60 ahead */, {30, 45, 0} /* behind */, {70, 70, 0}};
    for (float d = 95; d <= 345; d += 25) samples.push_back({d, d, 0});
    samples.push_back({10, 10, 1});  // in the end zone (345), a sample in the start zone wraps
    samples.push_back({60, 10, 1});  // the next step limit is measured from 10
    for (const Sample& s : samples) {
        p.TryMoveTowards(OnCircle(s.deg));
        EXPECT_NEAR(p.curDistFromStart, s.value, 1e-3f) << "sample at " << s.deg;
        EXPECT_EQ(loops, s.loops) << "sample at " << s.deg;
        // The marker sits at the accepted value, not under the pointer: for the sample at 105 it
        // stays at 45.
        ExpectNear(p.GetTransform().Position(), OnCircle(s.value));
    }
}

TEST_F(PathMovementTest, RadialTurningClockwiseIsRejectedSampleBySample) {
    PathMovement& p = Make(Type::Radial, true, 360, 30);
    p.curDistFromStart = 100;
    // The samples run from 90 down to -90. Those below zero read as large angles, so -10 is 350,
    // which is 250 ahead of 100 and over the step limit.
    for (float d = 90; d > -100; d -= 20) p.TryMoveTowards(OnCircle(d));
    EXPECT_EQ(p.curDistFromStart, 100);
    EXPECT_EQ(loops, 0);
}

TEST_F(PathMovementTest, ASampleExactlyAlongTheDirectionIsTheEndNotTheStart) {
    PathMovement& p = Make(Type::Radial, true, 360, 30);
    p.curDistFromStart = 340;
    // 340 lies in the end zone, so reading this sample as 0 would count a loop. Read as 360 it is
    // a plain step of 20.
    p.TryMoveTowards({0, 2, 0});
    EXPECT_NEAR(p.curDistFromStart, 360, 1e-3f);  // a forward step to 360, not a wrap to 0
    EXPECT_EQ(loops, 0);
}

TEST_F(PathMovementTest, AHalfArcHoldsPointersOnTheFarHalfAtItsEnd) {
    PathMovement& p = Make(Type::Radial, true, 180, 30);
    p.curDistFromStart = 170;
    // The angle is held to the arc's length before the step is measured: 270 becomes 180, a step
    // of 10. Measured raw it would be 100 ahead and refused.
    p.TryMoveTowards(OnCircle(270));
    EXPECT_NEAR(p.curDistFromStart, 180, 1e-3f);
    ExpectNear(p.GetTransform().Position(), {0, -1, 0});
}

TEST_F(PathMovementTest, RadialPlacementTurnsTheDirectionCounterClockwiseAboutTheCentre) {
    PathMovement& p = Make(Type::Radial, true, 360, 30);
    p.origin = {3, 1, 0};
    // The direction's length is the circle's radius, so the marker lands 2 from the centre
    // although the pointer is slightly nearer.
    p.direction = {2, 0, 0};
    p.TryMoveTowards(Vector3{3, 1, 0} + Vector3{1.9f, 0.6f, 0});  // about 17.5 degrees
    ExpectNear(p.GetTransform().Position(),
               Vector3{3, 1, 0} + Vector3{2 * std::cos(p.curDistFromStart * Mathf::Deg2Rad),
                                          2 * std::sin(p.curDistFromStart * Mathf::Deg2Rad), 0});
    // The expected position is computed from curDistFromStart itself, so this separate check shows
    // that the sample really moved the marker.
    EXPECT_GT(p.curDistFromStart, 15);
}

TEST_F(PathMovementTest, LinearBackAndForthCountsOneLoopPerEndThenStart) {
    PathMovement& p = Make(Type::Linear, false, 2, 0.5f);
    p.direction = {2, 0, 0};   // normalised before use
    Vector3 pointer{5, 5, 0};  // the drag follows movement, not the absolute position
    p.StartAt(pointer);
    auto drag = [&](float dx) {
        pointer.x += dx;
        p.TryMoveTowards(pointer);
    };
    // Each drag of 0.4 is under the step limit of 0.5. Four of them give 1.6, short of an end zone
    // that begins at 1.8.
    for (int i = 0; i < 4; ++i) drag(0.4f);
    EXPECT_NEAR(p.curDistFromStart, 1.6f, 1e-4f);
    EXPECT_FALSE(p.reachedEnd);
    drag(0.4f);
    EXPECT_TRUE(p.reachedEnd);
    ExpectNear(p.GetTransform().Position(), {2, 0, 0});
    for (int i = 0; i < 4; ++i) drag(-0.4f);
    EXPECT_EQ(loops, 0);  // 0.4 is still outside the start zone
    drag(-0.3f);
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(p.reachedStart);
    // Closing a loop clears reachedEnd, so the next loop needs a new visit to the end.
    EXPECT_FALSE(p.reachedEnd);
    for (float dx : {0.15f, -0.2f, 0.1f, -0.3f}) drag(dx);  // staying near the start counts nothing
    EXPECT_EQ(loops, 1);
    // Five drags of 0.45 add up to 2.25, more than the whole length, so the end is reached from
    // wherever the small moves left the marker.
    for (int i = 0; i < 5; ++i) drag(0.45f);
    for (int i = 0; i < 5; ++i) drag(-0.45f);
    EXPECT_EQ(loops, 2);
}

TEST_F(PathMovementTest, StartingInTheStartZoneIsNotALoop) {
    PathMovement& p = Make(Type::Linear, false, 2, 0.5f);
    p.direction = {1, 0, 0};
    p.StartAt({0, 0, 0});
    p.TryMoveTowards({0.1f, 0, 0});
    p.TryMoveTowards({0, 0, 0});
    EXPECT_EQ(loops, 0);
    EXPECT_TRUE(p.reachedStart);
}

TEST_F(PathMovementTest, ALinearJumpIsRejectedButTheNextSampleIsMeasuredFromTheNewPointer) {
    PathMovement& p = Make(Type::Linear, false, 2, 0.5f);
    p.direction = {0, 1, 0};
    p.StartAt({0, 0, 0});
    p.TryMoveTowards({0, 1.0f, 0});
    EXPECT_EQ(p.curDistFromStart, 0);
    ExpectNear(p.GetTransform().Position(), {0, 0, 0});
    // The refused jump still moved the reference point to 1.0, so this step is 0.3. Measured from
    // 0 it would be 1.3 and refused again.
    p.TryMoveTowards({0, 1.3f, 0});
    EXPECT_NEAR(p.curDistFromStart, 0.3f, 1e-4f);
}

TEST_F(PathMovementTest, LinearCyclicWrapsFromTheEndToTheStart) {
    PathMovement& p = Make(Type::Linear, true, 2, 0.5f);
    p.direction = {1, 0, 0};
    p.curDistFromStart = 1.9f;
    p.GetTransform().SetPosition({1.9f, 0, 0});
    p.StartAt({0, 0, 0});
    // The move of 1.8 is far over the step limit and passes only because it leads from the end
    // zone (1.9) into the start zone (0.1).
    p.TryMoveTowards({-1.8f, 0, 0});  // a jump back into the start zone is the wrap-around
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(p.curDistFromStart, 0.1f, 1e-4f);
}

TEST_F(PathMovementTest, GrabRadiusAndActivity) {
    PathMovement& p = Make(Type::Radial, true, 360, 30);
    p.startDragThreshold = 0.5f;
    p.GetTransform().SetPosition({1, 1, 0});
    EXPECT_TRUE(p.CanStartAt({1.3f, 1.4f, 0}));  // exactly 0.5 away
    EXPECT_FALSE(p.CanStartAt({1, 1, 0.6f}));    // the distance is 3D
    GameObject& parent = GameObject::Create("Panel");
    p.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(p.Active());
    // Only the parent is switched off, so Active() has to take the whole hierarchy into account.
    parent.SetActive(false);
    EXPECT_FALSE(p.Active());
}

TEST_F(PathMovementTest, InstanceListKeepsCreationOrderAndForgetsDestroyedMarkers) {
    PathMovement& a = Make(Type::Radial, true, 360, 30);
    PathMovement& b = Make(Type::Linear, false, 1, 1);
    // The comparison covers the whole shared list, so it also needs markers of earlier tests to be
    // gone from it.
    EXPECT_EQ(PathMovement::instanceList, (std::vector<PathMovement*>{&a, &b}));
    Destroy(&a.GetGameObject());
    Step();
    EXPECT_EQ(PathMovement::instanceList, (std::vector<PathMovement*>{&b}));
}

TEST(PathMovementProjection, ClampedFractionAlongTheSegment) {
    struct Case {
        Vector3 p, a, b;
        float expected;
    };
    // The fraction is the dot product of p - a and b - a over the squared length of b - a: for the
    // last case 8 / 32 = 0.25. With a equal to b that divisor is zero, and the expected answer is
    // 0.
    const Case cases[] = {
        {{1, 1, 0}, {2, 2, 0}, {2, 2, 0}, 0},     // a degenerate segment
        {{5, 0, 0}, {0, 0, 0}, {2, 0, 0}, 1},     // beyond b
        {{-1, 3, 0}, {0, 0, 0}, {2, 0, 0}, 0},    // before a
        {{1, 7, 0}, {0, 0, 0}, {2, 0, 0}, 0.5f},  // off the line, projected
        {{1, 1, 0}, {0, 0, 0}, {4, 4, 0}, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PathMovement::ClampedProjectionOnLineSegment(c.p, c.a, c.b), c.expected);
}

}  // namespace
