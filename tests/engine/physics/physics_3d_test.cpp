// 3D ray casts against spheres and boxes: the closest hit, masks and the trigger rule.
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "physics_fixture.hpp"

namespace {

// Casts rays from the origin along z at spheres and boxes placed by the two helpers, and checks
// which collider comes back, at what distance and with what normal. The helpers build one object
// per shape and return its collider, so a test can compare addresses or change it afterwards. The
// global trigger switch is static, so the fixture sets it to true before and after each test, even
// when an assertion ends one early.
class Physics3DTest : public SceneFixture {
  protected:
    Physics3DTest() { Physics::queriesHitTriggers = true; }
    ~Physics3DTest() override { Physics::queriesHitTriggers = true; }
    SphereCollider& Sphere(const std::string& name, Vector3 pos, float radius) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(pos);
        auto& s = go.AddComponent<SphereCollider>();
        s.radius = radius;
        return s;
    }
    BoxCollider& Box(const std::string& name, Vector3 pos, Vector3 size) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(pos);
        auto& b = go.AddComponent<BoxCollider>();
        b.size = size;
        return b;
    }
};

TEST_F(Physics3DTest, HitsTheClosestSphereOrBoxWithItsSurfacePointAndNormal) {
    Box("FarBox", {0, 0, 20}, {4, 4, 4});
    SphereCollider& ball = Sphere("Ball", {0, 1, 10}, 2);
    // The direction has length 5, yet the distance expected below is in world units, about 8.27,
    // not a multiple of the direction.
    RaycastHit hit = Physics::Raycast({0, 0, 0}, {0, 0, 5});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), &ball);
    EXPECT_EQ(hit.gameObject.Get(), &ball.GetGameObject());
    // The centre lies 1 above the ray and the radius is 2, so half the chord is sqrt(4 - 1).
    const float expected = 10.0f - std::sqrt(3.0f);  // enters where y = 0 meets the sphere
    EXPECT_NEAR(hit.distance, expected, 1e-5f);
    EXPECT_NEAR(hit.point.z, expected, 1e-5f);
    // The normal is the hit point minus the centre, divided by the radius: y gives (0 - 1) / 2.
    EXPECT_NEAR(hit.normal.y, -0.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -std::sqrt(3.0f) / 2.0f, 1e-5f);

    // Past the sphere's reach the box is next; a box turned 90 degrees about y and stretched.
    ball.SetEnabled(false);
    BoxCollider& turned = Box("Turned", {0, 0, 10}, {4, 1, 1});
    turned.GetTransform().SetEulerAngles({0, 90, 0});
    // After the turn local z lies along world x, so this stretch widens the box without moving its
    // near face.
    turned.GetTransform().SetLocalScale({1, 1, 2});
    turned.center = {1, 0, 0};  // local +x turns to world -z
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 15);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), &turned);
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);  // centre at z = 9, half length 2
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    // Just short of the near face at z = 7, so the length limit must reject the hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 6.9f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(Physics3DTest, AppliesTheTriggerRuleAndTheLayerMask) {
    SphereCollider& trigger = Sphere("Trigger", {0, 0, 5}, 1);
    trigger.isTrigger = true;
    trigger.GetGameObject().SetLayer(2);
    Box("Solid", {0, 0, 10}, {1, 1, 1});
    struct Case {
        bool global;
        QueryTriggerInteraction rule;
        int mask;
        const char* expected;
    };
    // The trigger's near surface is at z = 4 and the solid's at 9.5, so the trigger wins whenever
    // rule and mask let it count. Collide and Ignore override the global switch; a null name means
    // no hit.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, ~0, "Trigger"},
        {false, QueryTriggerInteraction::UseGlobal, ~0, "Solid"},
        {true, QueryTriggerInteraction::Ignore, ~0, "Solid"},
        {false, QueryTriggerInteraction::Collide, ~0, "Trigger"},
        {true, QueryTriggerInteraction::Collide, ~(1 << 2), "Solid"},
        {true, QueryTriggerInteraction::Collide, 1 << 2, "Trigger"},
        {true, QueryTriggerInteraction::Collide, 1 << 5, nullptr},
    };
    for (const Case& c : cases) {
        Physics::queriesHitTriggers = c.global;
        RaycastHit hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.rule);
        SCOPED_TRACE(testing::Message()
                     << "global " << c.global << " rule " << static_cast<int>(c.rule) << " mask " << c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
        } else {
            // Stops here on a miss, before the object is dereferenced for its name.
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.gameObject->Name(), c.expected);
        }
    }
}

TEST_F(Physics3DTest, ARayFromInsideAShapeIgnoresItAndATieGoesToTheLaterCollider) {
    // The ray starts at the centre of both surrounding shapes; counting their far sides would give
    // hits at 3 and 1, ahead of the 9 expected.
    Sphere("Around", {0, 0, 0}, 3);
    Box("AroundBox", {0, 0, 0}, {2, 2, 2});
    Sphere("First", {0, 0, 10}, 1);
    SphereCollider& second = Sphere("Second", {0, 0, 10}, 1);
    RaycastHit hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // Both spheres are met at distance 9, so only the order of creation separates them.
    EXPECT_EQ(hit.collider.Get(), &second);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
}

}  // namespace
