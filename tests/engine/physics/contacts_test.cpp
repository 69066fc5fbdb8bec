// Contact and trigger hooks: enter once, stay on every physics step of the overlap, exit once; on
// both objects; robust against objects that go away in the middle.
#include <numeric>

#include "engine/core/log.hpp"
#include "physics_fixture.hpp"

namespace {

class ContactsTest : public PhysicsFixture {};

// Frames k, k+1, ..., k+n-1.
std::vector<long long> Consecutive(long long from, long long count) {
    std::vector<long long> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), from);
    return v;
}

TEST_F(ContactsTest, TriggerEntersOnceStaysEveryStepAndExitsOnce) {
    // A 2-wide trigger at the origin; a disc of radius 0.5 crosses it at 5 units/s (0.1 per step).
    GameObject& area = Area("Dirt", {0, 0}, {2, 2}, true);
    GameObject& walker = Mover("Walker", {-3, 0}, {5, 0});
    PhysicsSteps(60);

    for (GameObject* go : {&walker, &area}) {
        const HookLog& log = LogOf(*go);
        SCOPED_TRACE(go->Name());
        ASSERT_EQ(log.Count("TriggerEnter"), 1);
        ASSERT_EQ(log.Count("TriggerExit"), 1);
        const long long enter = log.Frames("TriggerEnter")[0], exit = log.Frames("TriggerExit")[0];
        // x = -3 + 0.1 k after step k; they overlap while |x| < 1.5 plus Box2D's skin of 0.01: the
        // hooks of each step describe the positions after it.
        EXPECT_EQ(enter, 15);
        EXPECT_EQ(exit, 46);
        EXPECT_EQ(log.Frames("TriggerStay"), Consecutive(enter, exit - enter));
        EXPECT_EQ(log.Count("ContactEnter") + log.Count("ContactStay") + log.Count("ContactExit"), 0);
    }
    EXPECT_EQ(LogOf(walker).events.front().other, "Dirt");
    EXPECT_EQ(LogOf(area).events.front().other, "Walker");
}

TEST_F(ContactsTest, SolidBodiesRaiseContactHooksAndNeverPassThrough) {
    GameObject& a = Mover("A", {-2, 0}, {2, 0});
    GameObject& b = Mover("B", {2, 0}, {-2, 0});
    PhysicsSteps(60);  // they meet after 0.75 s and keep pressing
    for (GameObject* go : {&a, &b}) {
        const HookLog& log = LogOf(*go);
        EXPECT_EQ(log.Count("ContactEnter"), 1);
        EXPECT_EQ(log.Count("ContactExit"), 0);
        EXPECT_GT(log.Count("ContactStay"), 10);
        EXPECT_EQ(log.Count("TriggerEnter"), 0);
    }
    EXPECT_LT(a.GetTransform().Position().x, b.GetTransform().Position().x);
    EXPECT_GT(b.GetTransform().Position().x - a.GetTransform().Position().x, 0.95f);

    // Turning away ends the contact with one exit each.
    a.GetComponent<Rigidbody2D>()->SetVelocity({-2, 0});
    b.GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
    PhysicsSteps(10);
    EXPECT_EQ(LogOf(a).Count("ContactExit"), 1);
    EXPECT_EQ(LogOf(b).Count("ContactExit"), 1);
}

TEST_F(ContactsTest, TriggerWinsWhenEitherColliderIsATrigger) {
    GameObject& a = Mover("A", {0, 0});
    GameObject& b = Mover("B", {0.5f, 0});
    b.GetComponent<CircleCollider2D>()->isTrigger = true;
    PhysicsSteps(2);
    EXPECT_EQ(LogOf(a).Count("TriggerEnter"), 1);
    EXPECT_EQ(LogOf(a).Count("ContactEnter"), 0);

    // Switching the trigger off turns the overlap into a contact: trigger exit, contact enter.
    b.GetComponent<CircleCollider2D>()->isTrigger = false;
    PhysicsSteps(1);
    EXPECT_EQ(LogOf(a).Count("TriggerExit"), 1);
    EXPECT_EQ(LogOf(a).Count("ContactEnter"), 1);
}

TEST_F(ContactsTest, ColliderOnAChildReportsToTheChildAndToTheBodysObject) {
    GameObject& body = GameObject::Create("Person");
    body.AddComponent<Rigidbody2D>();
    body.AddComponent<HookLog>();
    GameObject& feet = GameObject::Create("Feet", &body.GetTransform());
    feet.GetTransform().SetLocalPosition({0, -1, 0});
    feet.AddComponent<CircleCollider2D>().radius = 0.25f;
    feet.AddComponent<HookLog>();
    Area("Dirt", {0, -1}, {1, 1}, true);
    Area("Far", {0, 1}, {1, 1}, true);  // where the body's own centre is: the feet are not there
    PhysicsSteps(1);
    EXPECT_EQ(LogOf(feet).events,
              (std::vector<HookEvent>{{"TriggerEnter", "Dirt", 1}, {"TriggerStay", "Dirt", 1}}));
    EXPECT_EQ(LogOf(body).events, LogOf(feet).events);
}

TEST_F(ContactsTest, DisablingAColliderEndsItsPairsWithAnExit) {
    GameObject& area = Area("Dirt", {0, 0}, {2, 2}, true);
    GameObject& walker = Mover("Walker", {0, 0});
    PhysicsSteps(3);
    walker.GetComponent<CircleCollider2D>()->SetEnabled(false);
    PhysicsSteps(3);
    EXPECT_EQ(LogOf(area).Count("TriggerExit"), 1);
    EXPECT_EQ(LogOf(area).Count("TriggerStay"), 3);
    EXPECT_EQ(LogOf(walker).Count("TriggerExit"), 1);  // its object and log stay enabled

    walker.GetComponent<CircleCollider2D>()->SetEnabled(true);
    PhysicsSteps(1);
    EXPECT_EQ(LogOf(area).Count("TriggerEnter"), 2);

    walker.SetActive(false);  // an inactive object hears nothing more; the area hears it leave
    PhysicsSteps(2);
    EXPECT_EQ(LogOf(area).Count("TriggerExit"), 2);
    EXPECT_EQ(LogOf(walker).Count("TriggerExit"), 1);
}

// Destroys the other object, or deactivates it, from inside its own hook.
class Breaker final : public Component {
  public:
    bool deactivate = false;
    void OnTriggerEnter(Collider2D& other) override {
        if (deactivate)
            other.GetGameObject().SetActive(false);
        else
            Destroy(&other.GetGameObject());
    }
};

TEST_F(ContactsTest, ObjectsDestroyedOrDeactivatedInsideAHookDoNotBreakTheStep) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivate" : "destroy");
        GameObject& area = Area("Dirt", {0, 0}, {4, 4}, true);
        area.AddComponent<Breaker>().deactivate = deactivate;
        std::vector<GameObject*> walkers;
        for (int i = 0; i < 5; ++i)
            walkers.push_back(&Mover("W" + std::to_string(i), {0.3f * static_cast<float>(i), 0}));
        PhysicsSteps(3);
        EXPECT_EQ(LogOf(area).Count("TriggerEnter"), 5);
        EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), area.GetComponent<Collider2D>());
        if (deactivate) {
            // Switched off before its own turn: it hears nothing; the area hears each one leave.
            EXPECT_EQ(LogOf(area).Count("TriggerExit"), 5);
            for (GameObject* w : walkers) EXPECT_TRUE(LogOf(*w).events.empty());
        } else {
            // Destroyed at the end of the step's frame: that step still counts, then silence.
            EXPECT_EQ(LogOf(area).Count("TriggerStay"), 5);
            EXPECT_EQ(LogOf(area).Count("TriggerExit"), 0);
        }
        Destroy(&area);
        if (deactivate)  // destroyed walkers are gone already
            for (GameObject* w : walkers) Destroy(w);
        PhysicsSteps(1);
    }
    EXPECT_EQ(Log::CountContaining("failed"), 0);
}

TEST_F(ContactsTest, AnExceptionInAHookIsLoggedAndTheOtherSideStillHearsIt) {
    GameObject& area = Area("Dirt", {0, 0}, {2, 2}, true);
    LogOf(area).throwOn = "TriggerEnter";
    GameObject& walker = Mover("Walker", {0, 0});
    PhysicsSteps(2);
    EXPECT_EQ(Log::CountContaining("HookLog on 'Dirt' failed in OnTriggerEnter"), 1);
    EXPECT_EQ(LogOf(walker).Count("TriggerEnter"), 1);
    EXPECT_EQ(LogOf(area).Count("TriggerStay"), 2);
}

TEST_F(ContactsTest, IgnoredLayersDoNotMeetUntilTheMatrixAllowsItAgain) {
    constexpr int kPeople = 8, kDirt = 9;
    GameObject& area = Area("Dirt", {0, 0}, {2, 2}, true);
    area.SetLayer(kDirt);
    GameObject& walker = Mover("Walker", {0, 0});
    walker.SetLayer(kPeople);
    Physics2D::IgnoreLayerCollision(kPeople, kDirt);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kDirt, kPeople));
    PhysicsSteps(3);
    EXPECT_TRUE(LogOf(walker).events.empty());

    Physics2D::IgnoreLayerCollision(kDirt, kPeople, false);
    PhysicsSteps(1);
    EXPECT_EQ(LogOf(walker).Count("TriggerEnter"), 1);

    walker.SetLayer(kDirt);  // a layer change is noticed too
    Physics2D::IgnoreLayerCollision(kDirt, kDirt);
    PhysicsSteps(1);
    EXPECT_EQ(LogOf(walker).Count("TriggerExit"), 1);

    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW((void)Physics2D::GetIgnoreLayerCollision(0, -1), std::out_of_range);
}

TEST_F(ContactsTest, KinematicBodiesReportStaticAndKinematicOverlapsWithoutPushing) {
    GameObject& area = Area("Dirt", {0, 0}, {2, 2}, true);
    GameObject& wall = Area("Wall", {0, 3}, {2, 2}, false);
    GameObject& a = Mover("A", {-3, 0}, {5, 0});
    GameObject& b = Mover("B", {-3, 3}, {5, 0});
    GameObject& c = Mover("C", {3, 3}, {-5, 0});
    for (GameObject* go : {&a, &b, &c})
        go->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    PhysicsSteps(60);
    for (const char* hook : {"TriggerEnter", "TriggerExit"}) {
        EXPECT_EQ(LogOf(a).Count(hook), 1) << hook;
        EXPECT_EQ(LogOf(area).Count(hook), 1) << hook;
    }
    EXPECT_EQ(LogOf(wall).Count("ContactEnter"), 2);  // B and C pass through it
    EXPECT_EQ(LogOf(b).Count("ContactEnter"), 2);     // the wall, then C
    EXPECT_EQ(LogOf(c).Count("ContactExit"), 2);
    EXPECT_NEAR(b.GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(c.GetTransform().Position().x, -3.0f, 1e-4f);
}

TEST_F(ContactsTest, ARestingBodyNoticesATriggerCreatedOnTopOfIt) {
    GameObject& walker = Mover("Walker", {3, 3});
    PhysicsSteps(100);  // long enough for a body to fall asleep, were sleeping allowed
    Area("Dirt", {3, 3}, {1, 1}, true);
    PhysicsSteps(1);
    EXPECT_EQ(LogOf(walker).Count("TriggerEnter"), 1);
}

TEST_F(ContactsTest, PairsNobodyHearsAreNotTrackedUntilAListenerArrives) {
    // Two plain bodies overlap with no component that hears contacts: nothing is tracked. A log
    // added while they overlap hears them enter on the next step, then stay; one removed again
    // leaves the other side hearing the exit.
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    a.AddComponent<CircleCollider2D>().radius = 0.5f;
    GameObject& b = GameObject::Create("B");
    b.GetTransform().SetPosition({0.5f, 0, 0});
    b.AddComponent<BoxCollider2D>().size = {1, 1};
    PhysicsSteps(3);
    auto& heard = a.AddComponent<HookLog>();
    PhysicsSteps(3);
    EXPECT_EQ(heard.Count("ContactEnter"), 1);
    EXPECT_EQ(heard.Count("ContactStay"), 3);
    auto& other = b.AddComponent<HookLog>();
    Destroy(&heard);
    PhysicsSteps(2);
    EXPECT_EQ(other.Count("ContactStay"), 2);  // the pair stays tracked for the listener left
    EXPECT_EQ(other.Count("ContactExit"), 0);
}

}  // namespace
