#pragma once
// PhysicsWorld2D: the Box2D world behind the 2D components (one per PhysicsModule).
//
// Sections: the mirror (Sync: bodies and colliders follow the components), the step (simulate,
// write positions back, raise hooks), queries (ray cast, point overlap).
//
// The components are the truth; Box2D is a mirror rebuilt from them before every step and query,
// and it is never touched from inside a Box2D callback. Velocities go one way only, component to
// Box2D, so a contact can move a body but never changes the velocity the game reads back.
#include <box2d/box2d.h>

#include <map>
#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

class Transform;

/// The Box2D world behind the 2D components (one per PhysicsModule).
class PhysicsWorld2D final : private b2ContactFilter {
  public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// Brings the mirror up to date with the components and their transforms.
    void Sync();
    /// One fixed step: sync, simulate `dt` seconds, move the transforms of moving bodies, then raise
    /// exit hooks for pairs that parted and enter (first step only) and stay hooks for every pair
    /// touching now, ordered by collider creation.
    void Step(float dt);

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                         float maxDepth, bool hitTriggers);
    /// Colliders containing `point`, smallest z first, the latest created first on a tie.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask, float minDepth, float maxDepth,
                                             bool hitTriggers);

    /// Pairs of colliders touching after the last step.
    [[nodiscard]] std::size_t TouchingPairCount() const { return touching_.size(); }

  private:
    struct BodyRecord {
        Ref<Rigidbody2D> ref;
        b2Body* body = nullptr;
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        unsigned long long syncedVersion = ~0ULL;  // transform version the body last agreed with
        b2Vec2 writtenPos{0, 0};
        bool seen = false;
    };
    /// The shape as Box2D holds it, in its owner body's frame.
    struct BuiltShape {
        ColliderShape2D::Kind kind = ColliderShape2D::Kind::Box;
        b2Vec2 center{0, 0};
        float hx = 0, hy = 0, angle = 0, radius = 0;
        bool operator==(const BuiltShape& o) const;
    };
    struct ColliderRecord {
        Ref<Collider2D> ref;
        unsigned long long id = 0;
        unsigned long long bodyId = 0;  // 0: static, on a body of its own
        b2Body* owner = nullptr;
        b2Body* ownStatic = nullptr;
        b2Fixture* fixture = nullptr;
        ColliderShape2D local;
        BuiltShape built;
        unsigned long long version = ~0ULL;  // the collider's transform version at the last sync
        unsigned long long bodyRegistry = ~0ULL;
        int layer = 0;
        bool onBodyObject = false;  // the body is on the collider's own object
        Ref<GameObject> bodyApart;  // the body's object when it is an ancestor's
        bool seen = false;
        bool listens = false;  // a component of its objects hears contacts (as of this step)
    };
    struct Pair {
        unsigned long long a = 0, b = 0;  // collider ids, a < b
        bool trigger = false;
        Ref<Collider2D> ca, cb;
        Ref<GameObject> bodyA, bodyB;  // each collider's body object when it is another object
        [[nodiscard]] bool Before(const Pair& o) const;
        [[nodiscard]] bool Same(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };
    enum class Phase { Enter, Stay, Exit };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    static ColliderRecord* RecordOf(b2Fixture* f);
    b2ContactManager& ContactManager();

    void Reconcile();
    void SyncBody(BodyRecord& rec);
    void SyncCollider(ColliderRecord& rec);
    void DropFixture(ColliderRecord& rec);
    static BuiltShape Build(const ColliderShape2D& local, const Transform& ct, const Transform& owner);
    void WriteBack();
    /// This step's touching pairs that someone could hear of, sorted, into `out`.
    void TouchingNow(std::vector<Pair>& out);
    void AddKinematicOverlaps(std::vector<Pair>& out);
    void Raise(const Pair& p, Phase phase);
    [[nodiscard]] bool Passes(const ColliderRecord& rec, int layerMask, float minDepth, float maxDepth,
                              bool hitTriggers) const;

    b2World world_;
    std::map<unsigned long long, BodyRecord> bodies_;
    std::map<unsigned long long, ColliderRecord> colliders_;
    std::vector<Pair> touching_;
    // Kept between steps only for their room: a step allocates nothing once warm.
    std::vector<Pair> before_;
    std::vector<const Pair*> entered_, ended_;
    std::vector<b2Fixture*> overlapScratch_;
    unsigned long long colliderRegistry_ = ~0ULL;
    unsigned long long bodyRegistry_ = ~0ULL;
    unsigned long long matrixVersion_ = ~0ULL;
    bool refiltered_ = false;
};
