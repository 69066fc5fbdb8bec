// 2D ray casts and point queries: the closest hit, layer masks, depth ranges and triggers.
#include "engine/core/log.hpp"
#include "physics_fixture.hpp"

namespace {

// Builds small 2D scenes of boxes and circles and compares what Physics2D answers with positions
// worked out by hand. Each fixture test places colliders with Area and Mover, then casts rays or
// asks about points and looks at the object or collider that comes back. Sizes are full widths
// around the position, so a box of width 2 at x = 3 has its near face at x = 2. The last test uses
// a bare Engine instead, because it needs the physics module to be absent.
class Raycast2DTest : public PhysicsFixture {};

TEST_F(Raycast2DTest, ReportsTheClosestHitWithPointDistanceNormalAndObject) {
    // Created far to near, so that the callbacks' order cannot stand in for the distance.
    Area("Far", {8, 0}, {1, 1}, false);
    Area("Middle", {5, 0}, {1, 1}, false);
    GameObject& nearBox = Area("Near", {3, 0}, {2, 2}, false);
    // The direction is ten units long, yet the distance below is still about 2: distances count
    // world units, not multiples of the direction.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {10, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject.Get(), &nearBox);
    EXPECT_EQ(hit.collider.Get(), nearBox.GetComponent<Collider2D>());
    EXPECT_NEAR(hit.point.x, 2.0f, 0.02f);  // the face at x = 2 (Box2D's polygon skin is 0.01)
    EXPECT_EQ(hit.point.y, 0.0f);
    EXPECT_EQ(hit.point.z, 0.0f);
    EXPECT_NEAR(hit.distance, 2.0f, 0.02f);
    EXPECT_EQ(hit.normal, (Vector3{-1, 0, 0}));

    // A circle hit from above along the object's local up turned by 180 degrees.
    GameObject& disc = Mover("Disc", {0, -4}, {}, 1.0f);
    hit = Physics2D::Raycast({0, 0}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject.Get(), &disc);
    // The circle's top is at -4 + 1 = -3, three units below the start.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
}

TEST_F(Raycast2DTest, FiltersByDistanceMaskDepthAndTriggers) {
    GameObject& trigger = Area("Trigger", {2, 0}, {1, 1}, true, 5.0f);
    trigger.SetLayer(3);
    GameObject& solid = Area("Solid", {4, 0}, {1, 1}, false, -5.0f);
    solid.SetLayer(1);
    struct Case {
        const char* what;
        float distance;
        int mask;
        float minDepth, maxDepth;
        bool triggers;
        const char* expected;  // nullptr: no hit
    };
    // The trigger's near face is at 2 - 0.5 = 1.5 and the solid's at 4 - 0.5 = 3.5, so 1.4 reaches
    // neither and 3.0 ends before the solid.
    const Case cases[] = {
        {"everything", 100, Physics2D::AllLayers, -100, 100, true, "Trigger"},
        {"too short for either", 1.4f, Physics2D::AllLayers, -100, 100, true, nullptr},
        {"short of the solid", 3.0f, 1 << 1, -100, 100, true, nullptr},
        {"mask without the trigger's layer", 100, ~(1 << 3), -100, 100, true, "Solid"},
        {"mask with neither", 100, 1 << 0, -100, 100, true, nullptr},
        {"depth range without the trigger", 100, Physics2D::AllLayers, -10, 0, true, "Solid"},
        {"depth range ends are included", 100, Physics2D::AllLayers, 5, 5, true, "Trigger"},
        {"triggers switched off", 100, Physics2D::AllLayers, -100, 100, false, "Solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A static switch, so each case sets it before its own cast.
        Physics2D::queriesHitTriggers = c.triggers;
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask, c.minDepth, c.maxDepth);
        if (!c.expected) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.gameObject->Name(), c.expected);
        }
    }
}

TEST_F(Raycast2DTest, ARayFromInsideAColliderPassesOutOfItAndDegenerateRaysHitNothing) {
    Area("Self", {0, 0}, {2, 2}, false);
    GameObject& other = Area("Other", {5, 0}, {2, 2}, false);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject.Get(), &other);
    // Self's face lies ahead at x = -1, so these misses come from the zero direction and the
    // distances, not from an empty path.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 0.0f));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, -1.0f));
}

TEST_F(Raycast2DTest, OverlapPointPrefersTheSmallestDepthThenTheLatestCreated) {
    GameObject& back = Area("Back", {0, 0}, {2, 2}, false, 1.0f);
    GameObject& front = Area("Front", {0.5f, 0}, {2, 2}, true, -1.0f);
    GameObject& same = Area("SameDepthLater", {-0.5f, 0}, {2, 2}, false, -1.0f);
    // Back covers x from -1 to 1, Front from -0.5 to 1.5 and the last box from -1.5 to 0.5, so all
    // three hold this point.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), same.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}),
              (std::vector<Collider2D*>{same.GetComponent<Collider2D>(), front.GetComponent<Collider2D>(),
                                        back.GetComponent<Collider2D>()}));
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0}), front.GetComponent<Collider2D>());
    // Back and Front both cover x = 0.9; the minimum depth of 0 leaves out Front at -1.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}, ~0, 0.0f), back.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1.6f, 0}), nullptr);
    back.SetLayer(4);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}, 1 << 4), back.GetComponent<Collider2D>());
}

TEST(Physics2DWithoutModule, QueriesExplainWhatIsMissing) {
    Engine engine;
    try {
        (void)Physics2D::Raycast({0, 0}, {1, 0});
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("PhysicsModule"), std::string::npos);
    }
}

}  // namespace
