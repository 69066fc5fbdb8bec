// Contact and trigger relays with and without the tag filter, and the 3D ray cast components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "input_physics_fixture.hpp"
#include "korvelutils/values/collider_2d_events.hpp"
#include "korvelutils/values/collider_events.hpp"
#include "korvelutils/values/physics_2d_raycast_event.hpp"
#include "korvelutils/values/physics_raycast_event.hpp"

namespace KorvelUtils {
namespace {

using Names = std::vector<std::string>;

// Sends contacts, triggers and rays at colliders and checks which events come out, in which order.
// For the 2D relay, Fly lets the physics raise them during a short flight; the 3D relay's methods
// are called by hand. The ray cast tests aim a caster by turning its transform, call InvokeRaycast
// directly and read the hit from a HitLog. The listeners refer to the log they fill, so a log has
// to stay in place while its events can still be raised.
class ColliderEventsTest : public InputPhysicsFixture {
  protected:
    /// Writes the event names into `log` as they are raised.
    static void Record(ColliderEventRelay::Events& e, Names& log) {
        e.onCollisionEnter.AddListener([&log] { log.push_back("CollisionEnter"); });
        e.onCollisionStay.AddListener([&log] { log.push_back("CollisionStay"); });
        e.onCollisionExit.AddListener([&log] { log.push_back("CollisionExit"); });
        e.onTriggerEnter.AddListener([&log] { log.push_back("TriggerEnter"); });
        e.onTriggerStay.AddListener([&log] { log.push_back("TriggerStay"); });
        e.onTriggerExit.AddListener([&log] { log.push_back("TriggerExit"); });
    }
    /// The distinct names in the order they first appear.
    static Names Kinds(const Names& log) {
        Names out;
        // Stay events repeat while a contact lasts, so the raw log's length depends on the number
        // of physics steps. Dropping repeats leaves a list that can be compared exactly.
        for (const auto& n : log)
            if (std::ranges::find(out, n) == out.end()) out.push_back(n);
        return out;
    }
    /// A ball that flies through a trigger box and then hits a wall, with relays on the ball.
    Names Fly(bool compareTag, const std::string& tag, const char* wallTag, const char* areaTag) {
        GameObject& ball = GameObject::Create("Ball");
        ball.AddComponent<Rigidbody2D>().SetVelocity({10, 0});
        ball.AddComponent<CircleCollider2D>().radius = 0.25f;
        auto& relay = ball.AddComponent<Collider2DEvents>();
        relay.compareTag = compareTag;
        relay.tagRestriction = tag;
        Names log;
        // Listeners go on before the first frame, so that no event of the flight is missed.
        Record(relay.events, log);
        GameObject& area = GameObject::Create("Area");
        area.SetTag(areaTag);
        area.GetTransform().SetPosition({2, 0, 0});
        auto& box = area.AddComponent<BoxCollider2D>();
        box.size = {1, 4};
        box.isTrigger = true;
        GameObject& wall = GameObject::Create("Wall");
        wall.SetTag(wallTag);
        wall.GetTransform().SetPosition({5, 0, 0});
        wall.AddComponent<BoxCollider2D>().size = {1, 4};
        // At 10 units a second the ball, of radius 0.25, reaches the area (x from 1.5 to 2.5)
        // after about 0.125 s, leaves it at about 0.275 s and touches the wall's face at 4.5 after
        // about 0.425 s. One second covers the whole flight.
        RunFor(1.0f);
        // Fly runs several times in one scene, so its objects must be gone before the next flight.
        // The Step below lets the destruction take effect while log, which the listeners refer to,
        // still exists.
        Destroy(&ball);
        Destroy(&area);
        Destroy(&wall);
        Step();
        return log;
    }
};

TEST_F(ColliderEventsTest, TheTagFilterDecidesWhatIsRelayed) {
    // CollisionExit is missing because the ball is still touching the wall when the second is
    // over.
    const Names all{"TriggerEnter", "TriggerStay", "TriggerExit", "CollisionEnter", "CollisionStay"};
    EXPECT_EQ(Kinds(Fly(false, "", "Untagged", "Untagged")), all) << "without the filter everything";
    EXPECT_TRUE(Fly(true, "Player", "Wall", "Zone").empty()) << "a tag nobody carries: nothing";
    // The tag compared is that of the object met, not of the ball: the wall's contacts pass and
    // the area's are dropped.
    EXPECT_EQ(Kinds(Fly(true, "Wall", "Wall", "Zone")), (Names{"CollisionEnter", "CollisionStay"}));
    EXPECT_EQ(Kinds(Fly(true, "Zone", "Wall", "Zone")),
              (Names{"TriggerEnter", "TriggerStay", "TriggerExit"}));
}

TEST_F(ColliderEventsTest, The3DRelayFiltersTheSameWay) {
    // compareTag is left at its default, which is on, so the untagged sphere is filtered out until
    // the flag is cleared below.
    auto& relay = GameObject::Create("Relay").AddComponent<ColliderEvents>();
    relay.tagRestriction = "Player";
    Names log;
    Record(relay.events, log);
    GameObject& player = GameObject::Create("Player");
    player.SetTag("Player");
    auto& p = player.AddComponent<SphereCollider>();
    auto& other = GameObject::Create("Other").AddComponent<SphereCollider>();
    // The relay is handed colliders directly, so no physics step is needed. Of these eight calls
    // the two with other are dropped, which leaves six names.
    relay.ContactEnter(p);
    relay.ContactStay(other);
    relay.ContactStay(p);
    relay.ContactExit(p);
    relay.TriggerEnter(p);
    relay.TriggerStay(p);
    relay.TriggerExit(other);
    relay.TriggerExit(p);
    EXPECT_EQ(log, (Names{"CollisionEnter", "CollisionStay", "CollisionExit", "TriggerEnter", "TriggerStay",
                          "TriggerExit"}));
    log.clear();
    // tagRestriction still says Player here, but it has no effect once the flag is off.
    relay.compareTag = false;
    relay.TriggerEnter(other);
    EXPECT_EQ(log, (Names{"TriggerEnter"}));
}

/// What a ray cast component raised, in order.
struct HitLog {
    std::vector<std::string> order;
    Vector3 point{}, normal{};
    float distance = -1;
    GameObject* object = nullptr;
    // The listeners keep this pointer. Assigning a fresh HitLog to the same variable empties it
    // without moving it, so listeners already attached go on writing to the right place.
    void Listen(RaycastHitEvents& e) {
        e.setHitPoint.AddListener([this](Vector3 v) { order.push_back("point"), point = v; });
        e.setHitDistance.AddListener([this](float d) { order.push_back("distance"), distance = d; });
        e.setHitNormal.AddListener([this](Vector3 v) { order.push_back("normal"), normal = v; });
        e.setHitObject.AddListener([this](GameObject* g) { order.push_back("object"), object = g; });
    }
};

class RaycastEventTest : public InputPhysicsFixture {};

TEST_F(RaycastEventTest, The2DRayCastsAlongLocalUp) {
    GameObject& caster = GameObject::Create("Caster");
    caster.GetTransform().SetPosition({0, 0, 3});
    caster.GetTransform().SetEulerAngles({0, 0, -90});  // up turns to +x
    auto& ray = caster.AddComponent<Physics2DRaycastEvent>();
    ray.compareTag = false;
    HitLog log;
    log.Listen(ray.events);
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition({5, 0, 2});
    wall.AddComponent<BoxCollider2D>().size = {2, 2};
    Step();

    ray.distance = 3.5f;  // the wall's face is at 4
    ray.InvokeRaycast();
    EXPECT_TRUE(log.order.empty()) << "nothing within distance";

    ray.distance = 100;
    ray.InvokeRaycast();
    // One hit raises all four events, in this fixed order.
    EXPECT_EQ(log.order, (std::vector<std::string>{"point", "distance", "normal", "object"}));
    // The wall is centred on x = 5 and 2 wide, so its near face is at 4 and its normal points back
    // at the caster, along -x.
    EXPECT_NEAR(log.point.x, 4, 1e-3f);
    EXPECT_NEAR(log.point.y, 0, 1e-3f);
    // The 2D hit point has z = 0, although the caster is at z = 3 and the wall at z = 2.
    EXPECT_EQ(log.point.z, 0);
    EXPECT_NEAR(log.distance, 4, 1e-3f);
    EXPECT_NEAR(log.normal.x, -1, 1e-3f);
    EXPECT_EQ(log.normal.z, 0);
    EXPECT_EQ(log.object, &wall);

    struct Case {
        const char* what;
        bool compareTag;
        const char* tag;
        float minDepth, maxDepth;
        int layerMask;
        bool hits;
    };
    wall.SetTag("Wall");
    // The first row is a cast that hits, and each later row has one setting that rules the wall
    // out. The wall keeps its default layer, which a mask holding just bit 3 leaves out.
    const Case cases[] = {
        {"matching tag", true, "Wall", -100, 100, Physics2D::AllLayers, true},
        {"other tag", true, "Enemy", -100, 100, Physics2D::AllLayers, false},
        {"depth range excludes z = 2", false, "", 3, 100, Physics2D::AllLayers, false},
        {"layer not in the mask", false, "", -100, 100, 1 << 3, false},
    };
    for (const Case& c : cases) {
        log = HitLog{};
        ray.compareTag = c.compareTag;
        ray.tagRestriction = c.tag;
        ray.minDepth = c.minDepth;
        ray.maxDepth = c.maxDepth;
        ray.layerMask = c.layerMask;
        // Replacing the events drops the earlier listeners; otherwise a hit would be written once
        // for every round so far. Listen has to come after this, or it would attach to events that
        // are thrown away.
        ray.events = RaycastHitEvents{};
        log.Listen(ray.events);
        ray.InvokeRaycast();
        EXPECT_EQ(!log.order.empty(), c.hits) << c.what;
    }
}

TEST_F(RaycastEventTest, The3DRayCastsAlongForwardWithTheTriggerRule) {
    GameObject& caster = GameObject::Create("Caster");
    caster.GetTransform().SetEulerAngles({0, 90, 0});  // forward turns to +x
    auto& ray = caster.AddComponent<PhysicsRaycastEvent>();
    ray.compareTag = false;
    HitLog log;
    log.Listen(ray.events);
    // The trigger stands in front of the box, so triggerInteraction alone decides which of the two
    // the ray reports.
    GameObject& ghost = GameObject::Create("Ghost");
    ghost.GetTransform().SetPosition({3, 0, 0});
    ghost.AddComponent<SphereCollider>().isTrigger = true;
    GameObject& box = GameObject::Create("Box");
    box.GetTransform().SetPosition({6, 0, 0});
    box.AddComponent<BoxCollider>();

    ray.triggerInteraction = QueryTriggerInteraction::Collide;
    ray.InvokeRaycast();
    EXPECT_EQ(log.object, &ghost);
    // The sphere's default radius is 0.5, so its surface is met at 3 - 0.5 = 2.5.
    EXPECT_NEAR(log.distance, 2.5f, 1e-3f);

    ray.triggerInteraction = QueryTriggerInteraction::Ignore;
    ray.InvokeRaycast();
    EXPECT_EQ(log.object, &box);
    // The box has a default width of 1, so its near face is at 6 - 0.5 = 5.5.
    EXPECT_NEAR(log.point.x, 5.5f, 1e-3f);
    EXPECT_NEAR(log.normal.x, -1, 1e-3f);
    // The log was not emptied between the two casts, so it holds 2 x 4 events.
    EXPECT_EQ(log.order.size(), 8u);

    ray.maxDistance = 5;
    log = HitLog{};
    ray.events = RaycastHitEvents{};
    log.Listen(ray.events);
    ray.InvokeRaycast();
    EXPECT_TRUE(log.order.empty()) << "the box is beyond maxDistance and the trigger is ignored";

    ray.maxDistance = 100;
    ray.compareTag = true;
    ray.tagRestriction = "Crate";
    ray.InvokeRaycast();
    EXPECT_TRUE(log.order.empty());
    box.SetTag("Crate");
    // The tag is compared at the time of the cast, so tagging the box turns the same ray into a
    // hit.
    ray.InvokeRaycast();
    EXPECT_EQ(log.object, &box);
}

}  // namespace
}  // namespace KorvelUtils
