// Bodies keep the velocity the game gave them, body and transform always agree, and runs repeat.
#include <cmath>

#include "physics_fixture.hpp"

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, MovesByItsVelocityWithoutGravityOrDrag) {
    GameObject& go = Mover("Walker", {1, 2}, {3, -1});
    PhysicsSteps(50);  // one second
    const Vector2 p = go.GetComponent<Rigidbody2D>()->Position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    EXPECT_EQ(go.GetComponent<Rigidbody2D>()->Velocity(), (Vector2{3, -1}));
}

TEST_F(RigidbodyTest, ContactsNeverChangeTheVelocityTheGameSet) {
    // Pressing into a wall, head-on into another body, and a kinematic body running into a resting one.
    GameObject& wall = Area("Wall", {3, 0}, {1, 2}, false);
    GameObject& presser = Mover("Presser", {0, 0}, {4, 0});
    GameObject& left = Mover("Left", {0, 5}, {1, 0});
    GameObject& right = Mover("Right", {2, 5}, {-1.5f, 0.25f});
    GameObject& pusher = Mover("Pusher", {0, -5}, {2, 0});
    pusher.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& resting = Mover("Resting", {2, -5});
    for (int i = 0; i < 60; ++i) {
        PhysicsSteps(1);
        ASSERT_EQ(presser.GetComponent<Rigidbody2D>()->Velocity(), (Vector2{4, 0}));
        ASSERT_EQ(left.GetComponent<Rigidbody2D>()->Velocity(), (Vector2{1, 0}));
        ASSERT_EQ(right.GetComponent<Rigidbody2D>()->Velocity(), (Vector2{-1.5f, 0.25f}));
        ASSERT_EQ(resting.GetComponent<Rigidbody2D>()->Velocity(), Vector2::zero());
    }
    EXPECT_GE(LogOf(presser).Count("ContactStay"), 30);
    EXPECT_EQ(LogOf(wall).Count("ContactEnter"), 1);
    // The wall stops the presser at its face (x = 2.5 minus the radius), within Box2D's slop.
    EXPECT_NEAR(presser.GetTransform().Position().x, 2.0f, 0.02f);
    // A kinematic body goes its way at its own speed; the dynamic one is pushed ahead of it.
    EXPECT_NEAR(pusher.GetTransform().Position().x, 2.4f, 1e-4f);
    EXPECT_GT(resting.GetTransform().Position().x, pusher.GetTransform().Position().x + 0.95f);
}

TEST_F(RigidbodyTest, TransformAndBodyAgreeWithinTheFrame) {
    GameObject& go = Mover("Walker", {0, 0}, {1, 0});
    auto& rb = *go.GetComponent<Rigidbody2D>();
    PhysicsSteps(5);
    EXPECT_NEAR(go.GetTransform().Position().x, 0.1f, 1e-5f);  // body to transform after each step

    // The game moves the transform (a held walker) and reads the body at once, then the body
    // carries on from there.
    go.GetTransform().SetPosition({5, 5, 2});
    EXPECT_EQ(rb.Position(), (Vector2{5, 5}));
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 5.0f}), go.GetComponent<Collider2D>());
    PhysicsSteps(1);
    EXPECT_NEAR(rb.Position().x, 5.02f, 1e-5f);
    EXPECT_EQ(go.GetTransform().Position().z, 2.0f);  // physics leaves z alone

    rb.SetPosition({-1, 0});
    EXPECT_EQ(go.GetTransform().Position(), (Vector3{-1, 0, 2}));

    // A parent moving carries the body along.
    GameObject& carrier = GameObject::Create("Carrier");
    go.GetTransform().SetParent(&carrier.GetTransform());
    rb.SetVelocity({});
    carrier.GetTransform().SetPosition({10, 0, 0});
    PhysicsSteps(1);
    EXPECT_NEAR(rb.Position().x, 9.0f, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({9.0f, 0.0f}), go.GetComponent<Collider2D>());
}

TEST_F(RigidbodyTest, StaticCollidersFollowTheirTransformScaleAndRotation) {
    GameObject& area = Area("Area", {0, 0}, {2, 1}, true);
    EXPECT_NE(Physics2D::OverlapPoint({0.9f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.9f}), nullptr);
    area.GetTransform().SetEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.0f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0.0f, 0.9f}), nullptr);
    area.GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_NE(Physics2D::OverlapPoint({0.0f, 1.9f}), nullptr);
    area.GetComponent<BoxCollider2D>()->offset = {0, 1};  // local +y turns to world -x, times 2
    EXPECT_NE(Physics2D::OverlapPoint({-2.9f, 0.0f}), nullptr);
    area.GetTransform().SetPosition({10, 0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({7.1f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-2.9f, 0.0f}), nullptr);
}

TEST_F(RigidbodyTest, AChildColliderKeepsItsPlaceOnATurnedScaledMovingBody) {
    GameObject& body = GameObject::Create("Body");
    body.GetTransform().SetEulerAngles({0, 0, 90});
    body.GetTransform().SetLocalScale({2, 2, 1});
    body.AddComponent<Rigidbody2D>().SetVelocity({5, 0});
    GameObject& arm = GameObject::Create("Arm", &body.GetTransform());
    arm.GetTransform().SetLocalPosition({1, 0, 0});       // world (0, 2)
    arm.AddComponent<BoxCollider2D>().size = {1, 0.25f};  // world 2 along y, 0.5 along x
    auto* box = arm.GetComponent<Collider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 2.0f}), nullptr);
    PhysicsSteps(10);  // one unit to the right
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 1.1f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.0f}), nullptr);
    EXPECT_NEAR(arm.GetTransform().Position().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, AColliderJoinsABodyAddedLaterAndGoesStaticWhenTheBodyGoes) {
    GameObject& go = Area("Thing", {0, 0}, {1, 1}, false);
    PhysicsSteps(1);
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.SetVelocity({1, 0});
    PhysicsSteps(50);
    EXPECT_NEAR(go.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0.0f}), go.GetComponent<Collider2D>());
    EXPECT_EQ(go.GetComponent<Collider2D>()->AttachedRigidbody(), &rb);

    rb.SetEnabled(false);
    PhysicsSteps(10);
    EXPECT_NEAR(go.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(go.GetComponent<Collider2D>()->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0.0f}), go.GetComponent<Collider2D>());
}

}  // namespace

namespace {

// The same crowd stepped the same way twice, each in an engine of its own, ends bit for bit alike.
std::vector<Vector2> RunCrowd() {
    Engine engine({{"Crowd", nullptr}});
    engine.LoadNow(0);
    engine.AddModule(std::make_unique<PhysicsModule>());
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        GameObject& go = GameObject::Create("Body");
        const float a = static_cast<float>(i) * 0.7f;
        go.GetTransform().SetPosition(
            {std::cos(a) * static_cast<float>(i % 7), std::sin(a) * static_cast<float>(i % 5), 0});
        auto& rb = go.AddComponent<Rigidbody2D>();
        rb.SetVelocity({-std::cos(a), -std::sin(a)});
        if (i % 2)
            go.AddComponent<CircleCollider2D>();
        else
            go.AddComponent<BoxCollider2D>().isTrigger = i % 4 == 0;
        bodies.push_back(&rb);
    }
    for (int i = 0; i < 100; ++i) engine.Step(Time::fixedDeltaTime());
    std::vector<Vector2> out;
    for (Rigidbody2D* rb : bodies) out.push_back(rb->Position());
    return out;
}

TEST(PhysicsDeterminism, TheSameRunGivesTheSamePositions) {
    const std::vector<Vector2> first = RunCrowd();
    EXPECT_EQ(RunCrowd(), first);
}

}  // namespace
