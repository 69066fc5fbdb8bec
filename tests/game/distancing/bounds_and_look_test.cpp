// InsideBoundaries keeps objects in the visible area above the interface strip; LookTowards
// points one axis at a world point.
#include <gtest/gtest.h>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "game/distancing/inside_boundaries.hpp"
#include "game/distancing/look_towards.hpp"
#include "support/scene_fixture.hpp"

namespace {

class BoundsTest : public SceneFixture {
  protected:
    BoundsTest() {
        // 500 x 800 pixels with a half height of 8: the top-right corner is the world point (5, 8).
        Screen::SetSize(500, 800);
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().orthographicSize = 8;
    }
    // The screen size is static and outlives the fixture, so it is set back for the tests that
    // follow.
    ~BoundsTest() override { Screen::SetSize(1280, 720); }
};

TEST_F(BoundsTest, HeldInsideTheScreenWithTheLowerEdgeRaised) {
    struct Case {
        float width, height;
        Vector3 at, expected;
    };
    // The lower edge is -8 + 2.1 = -5.9. Width and height act as whole margins, not halves: with 1
    // and 0.5 the limits become x = 5 - 1 = 4, top = 8 - 0.5 = 7.5 and bottom = -5.9 + 0.5 = -5.4.
    const Case cases[] = {
        {0, 0, {0, -7, 1}, {0, -5.9f, 1}},  // lower edge raised by 2.1
        {0, 0, {9, 9, 0}, {5, 8, 0}},       // the corner itself
        {0, 0, {-6, 2, 0}, {-5, 2, 0}},
        {1, 0.5f, {9, -9, 0}, {4, -5.4f, 0}},  // margins pull both edges in
        {1, 0.5f, {-4.5f, 7.9f, 0}, {-4, 7.5f, 0}},
        {1, 0.5f, {1, 1, 3}, {1, 1, 3}},  // inside: untouched, z kept
    };
    for (const Case& c : cases) {
        GameObject& go = GameObject::Create("Thing");
        go.GetTransform().SetPosition(c.at);
        auto& b = go.AddComponent<InsideBoundaries>();
        b.objectWidth = c.width;
        b.objectHeight = c.height;
        Step();
        EXPECT_NEAR(b.screenBounds.x, 5, 1e-4f);
        EXPECT_NEAR(b.screenBounds.y, 8, 1e-4f);
        const Vector3 p = go.GetTransform().Position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.at.x << "," << c.at.y;
        // Compared exactly, unlike x and y: depth takes no part in the clamping and must come
        // through unchanged.
        EXPECT_EQ(p.z, c.expected.z);
    }
}

using LookTowardsTest = SceneFixture;

TEST_F(LookTowardsTest, TheChosenAxisPointsAtTheTarget) {
    struct Case {
        LookTowards::Axis axis;
        Vector3 from, target;
    };
    // The wanted directions are (3, 4, 0) / 5 = (0.6, 0.8, 0), then (3, 0, -3) normalized, about
    // (0.707, 0, -0.707), and (3, 0, 4) / 5 = (0.6, 0, 0.8).
    const Case cases[] = {
        {LookTowards::Axis::Y, {1, 1, 0}, {4, 5, 0}},
        {LookTowards::Axis::X, {0, 0, 0}, {3, 0, -3}},
        {LookTowards::Axis::Z, {0, 2, 0}, {3, 2, 4}},
    };
    for (const Case& c : cases) {
        GameObject& go = GameObject::Create("Looker");
        go.GetTransform().SetPosition(c.from);
        auto& look = go.AddComponent<LookTowards>();
        look.lookThruAxis = c.axis;
        look.worldTargetPos = c.target;
        // One frame has to be enough: the object turns straight to the target instead of easing
        // towards it.
        Step();
        const Transform& t = go.GetTransform();
        // The object's own X, Y or Z axis expressed in world space, matching the axis the
        // component was told to aim.
        const Vector3 axis = c.axis == LookTowards::Axis::X   ? t.Right()
                             : c.axis == LookTowards::Axis::Y ? t.Up()
                                                              : t.Forward();
        const Vector3 want = (c.target - c.from).normalized();
        EXPECT_NEAR(axis.x, want.x, 1e-4f) << static_cast<int>(c.axis);
        EXPECT_NEAR(axis.y, want.y, 1e-4f) << static_cast<int>(c.axis);
        EXPECT_NEAR(axis.z, want.z, 1e-4f) << static_cast<int>(c.axis);
    }
}

// The test above checks only where the axis points, which leaves the roll about it open. This one
// fixes the whole rotation: up is swung clockwise onto +x within the screen plane, with no tilt
// about x or y.
TEST_F(LookTowardsTest, AxisYAtATargetToTheRightTurnsMinusNinetyDegreesAboutZ) {
    GameObject& go = GameObject::Create("Arrow");
    auto& look = go.AddComponent<LookTowards>();
    look.lookThruAxis = LookTowards::Axis::Y;
    look.worldTargetPos = {5, 0, 0};
    Step();
    const Vector3 e = go.GetTransform().EulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 0, 1e-3f);
    EXPECT_NEAR(e.z, 270, 1e-3f);  // -90, as an angle in [0, 360)
}

}  // namespace
