// The 2D world: a Box2D world that mirrors the scene's bodies and colliders, steps them and
// reports their contacts as hooks.
//
// Sections: the mirror (bodies and colliders kept in step with the scene) | the step (contacts and
// their hooks) | queries (ray casts and overlaps).
#include "engine/physics/physics_world_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_hooks.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace {
// Box2D needs shapes with some area; smaller sizes are raised to this half extent.
constexpr float kMinHalfExtent = 1e-3f;
// Rays longer than this are cut, so that an infinite distance stays finite in float.
constexpr float kMaxRayLength = 1e6f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float ZAngle(const Transform& t) {
    Vector3 r = t.Rotation() * Vector3::right();
    return std::atan2(r.y, r.x);
}

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

b2Body* MakeBody(b2World& world, b2BodyType type, const Transform& t) {
    Vector3 p = t.Position();
    b2BodyDef def;
    def.type = type;
    def.position.Set(p.x, p.y);
    def.angle = ZAngle(t);
    def.fixedRotation = true;  // rotation is the transform's alone
    def.allowSleep = false;    // a resting body must still notice what moves onto it
    def.gravityScale = 0.0f;
    return world.CreateBody(&def);
}
}  // namespace

bool PhysicsWorld2D::BuiltShape::operator==(const BuiltShape& o) const {
    return kind == o.kind && center.x == o.center.x && center.y == o.center.y && hx == o.hx && hy == o.hy &&
           angle == o.angle && radius == o.radius;
}

bool PhysicsWorld2D::Pair::Before(const Pair& o) const {
    if (a != o.a) return a < o.a;
    if (b != o.b) return b < o.b;
    return trigger < o.trigger;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(b2Vec2(0.0f, 0.0f)) {
    world_.SetContactFilter(this);
    world_.SetAllowSleeping(false);
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

b2ContactManager& PhysicsWorld2D::ContactManager() {
    // The manager belongs to our own world, which is not const: only Box2D's accessor is.
    return const_cast<b2ContactManager&>(world_.GetContactManager());
}

PhysicsWorld2D::ColliderRecord* PhysicsWorld2D::RecordOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Physics2D::LayersCollide(RecordOf(a)->layer, RecordOf(b)->layer);
}

// ---- The mirror --------------------------------------------------------------------------------

void PhysicsWorld2D::Sync() {
    if (colliderRegistry_ != Collider2D::RegistryVersion() || bodyRegistry_ != Rigidbody2D::RegistryVersion())
        Reconcile();
    for (auto& [id, rec] : bodies_) SyncBody(rec);
    for (auto& [id, rec] : colliders_) SyncCollider(rec);
    if (matrixVersion_ != Physics2D::MatrixVersion()) {
        matrixVersion_ = Physics2D::MatrixVersion();
        for (auto& [id, rec] : colliders_)
            if (rec.fixture) rec.fixture->Refilter();
        refiltered_ = true;
    }
    if (refiltered_) {
        // Box2D pairs refiltered proxies only at the end of its next step, a step late; pairing them
        // now lets a pair that may meet again touch in this very step.
        ContactManager().FindNewContacts();
        refiltered_ = false;
    }
}

void PhysicsWorld2D::Reconcile() {
    for (auto& [id, rec] : colliders_) rec.seen = false;
    for (auto& [id, rec] : bodies_) rec.seen = false;
    for (Collider2D* c : Collider2D::All()) {
        auto [it, added] = colliders_.try_emplace(c->Id());
        if (added) it->second.ref = c, it->second.id = c->Id();
        it->second.seen = true;
    }
    for (Rigidbody2D* b : Rigidbody2D::All()) {
        auto [it, added] = bodies_.try_emplace(b->Id());
        if (added) it->second.ref = b, it->second.type = b->BodyType();
        it->second.seen = true;
    }
    for (auto it = colliders_.begin(); it != colliders_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        DropFixture(it->second);
        it = colliders_.erase(it);
    }
    // A body leaving takes its fixtures with it: detach its colliders first, they re-attach below.
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        for (auto& [cid, c] : colliders_)
            if (c.bodyId == it->first) DropFixture(c), c.bodyId = 0;
        if (it->second.body) world_.DestroyBody(it->second.body);
        it = bodies_.erase(it);
    }
    colliderRegistry_ = Collider2D::RegistryVersion();
    bodyRegistry_ = Rigidbody2D::RegistryVersion();
}

void PhysicsWorld2D::SyncBody(BodyRecord& rec) {
    Rigidbody2D* rb = rec.ref.Get();
    if (!rb) return;
    const Transform& t = rb->GetTransform();
    const unsigned long long v = t.Version();
    if (!rec.body) {
        rec.type = rb->BodyType();
        rec.body = MakeBody(world_, ToBox2D(rec.type), t);
        rec.syncedVersion = v;
        rec.writtenPos = rec.body->GetPosition();
    } else if (rec.type != rb->BodyType()) {
        rec.type = rb->BodyType();
        rec.body->SetType(ToBox2D(rec.type));
    }
    if (v != rec.syncedVersion) {  // the game moved the object: the body jumps there
        Vector3 p = t.Position();
        rec.body->SetTransform(b2Vec2(p.x, p.y), ZAngle(t));
        rec.syncedVersion = v;
        rec.writtenPos = rec.body->GetPosition();
    }
    Vector2 vel = rec.type == RigidbodyType2D::Static ? Vector2{} : rb->Velocity();
    rec.body->SetLinearVelocity(b2Vec2(vel.x, vel.y));
    rec.body->SetAngularVelocity(0.0f);
}

void PhysicsWorld2D::DropFixture(ColliderRecord& rec) {
    if (rec.ownStatic) {
        world_.DestroyBody(rec.ownStatic);  // takes the fixture with it
    } else if (rec.fixture && rec.owner) {
        rec.owner->DestroyFixture(rec.fixture);
    }
    rec.ownStatic = nullptr;
    rec.owner = nullptr;
    rec.fixture = nullptr;
}

PhysicsWorld2D::BuiltShape PhysicsWorld2D::Build(const ColliderShape2D& local, const Transform& ct,
                                                 const Transform& owner) {
    BuiltShape s;
    s.kind = local.kind;
    const Vector3 scale = ct.LossyScale();
    // Composed from the local transforms between the collider and its body, never from world
    // positions, so that a moving body does not shift the shape by rounding (and rebuild it).
    Vector3 p{local.offset.x, local.offset.y, 0.0f};
    Quaternion q = Quaternion::identity();
    for (const Transform* t = &ct; t && t != &owner; t = t->Parent()) {
        p = t->LocalPosition() + t->LocalRotation() * Vector3::Scale(t->LocalScale(), p);
        q = t->LocalRotation() * q;
    }
    const Vector3 ownerScale = &ct == &owner ? scale : owner.LossyScale();
    s.center = {p.x * ownerScale.x, p.y * ownerScale.y};
    const Vector3 r = q * Vector3::right();
    s.angle = &ct == &owner ? 0.0f : std::atan2(r.y, r.x);
    if (local.kind == ColliderShape2D::Kind::Box) {
        s.hx = std::max(std::fabs(local.size.x * scale.x) * 0.5f, kMinHalfExtent);
        s.hy = std::max(std::fabs(local.size.y * scale.y) * 0.5f, kMinHalfExtent);
    } else {
        s.radius = std::max(std::fabs(local.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)),
                            kMinHalfExtent);
    }
    return s;
}

void PhysicsWorld2D::SyncCollider(ColliderRecord& rec) {
    Collider2D* col = rec.ref.Get();
    if (!col) return;
    const Transform& ct = col->GetTransform();
    const unsigned long long v = ct.Version();
    const bool moved = v != rec.version;

    // Which body it hangs on can change only when bodies came or went, or when it or an ancestor
    // moved (a new parent); a collider on its body's own object keeps that body while it lives.
    if (rec.bodyRegistry != bodyRegistry_ || !rec.fixture || (moved && !rec.onBodyObject)) {
        Rigidbody2D* rb = col->AttachedRigidbody();
        unsigned long long bid = rb && bodies_.count(rb->Id()) ? rb->Id() : 0;
        if (bid != rec.bodyId) DropFixture(rec), rec.bodyId = bid;
        rec.onBodyObject = rb && bid && &rb->GetGameObject() == &col->GetGameObject();
        rec.bodyApart =
            rb && bid && !rec.onBodyObject ? Ref<GameObject>(&rb->GetGameObject()) : Ref<GameObject>();
        rec.bodyRegistry = bodyRegistry_;
    }
    const Transform* ownerT = &ct;
    b2Body* owner = nullptr;
    if (rec.bodyId != 0) {
        BodyRecord& br = bodies_.at(rec.bodyId);
        if (!br.body || !br.ref) return;  // the body is on its way out; the next sync re-attaches
        owner = br.body;
        ownerT = &br.ref->GetTransform();
    } else {
        if (!rec.ownStatic) {
            rec.ownStatic = MakeBody(world_, b2_staticBody, ct);
        } else if (moved) {
            Vector3 p = ct.Position();
            rec.ownStatic->SetTransform(b2Vec2(p.x, p.y), ZAngle(ct));
        }
        owner = rec.ownStatic;
    }

    const ColliderShape2D local = col->LocalShape();
    const int layer = col->GetGameObject().Layer();
    if (moved || !rec.fixture || !(local == rec.local)) {
        BuiltShape built = Build(local, ct, *ownerT);
        if (!rec.fixture || !(built == rec.built)) {
            if (rec.fixture) owner->DestroyFixture(rec.fixture);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef def;
            if (built.kind == ColliderShape2D::Kind::Box) {
                box.SetAsBox(built.hx, built.hy, built.center, built.angle);
                def.shape = &box;
            } else {
                circle.m_p = built.center;
                circle.m_radius = built.radius;
                def.shape = &circle;
            }
            def.density = 1.0f;
            def.friction = 0.0f;
            def.restitution = 0.0f;
            def.isSensor = col->isTrigger;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
            rec.layer = layer;  // the filter reads it when the pair is first found
            rec.fixture = owner->CreateFixture(&def);
            rec.built = built;
        }
        rec.owner = owner;
        rec.local = local;
    }
    if (rec.fixture->IsSensor() != col->isTrigger) rec.fixture->SetSensor(col->isTrigger);
    if (rec.layer != layer) {
        rec.layer = layer;
        rec.fixture->Refilter();
        refiltered_ = true;
    }
    rec.version = v;
}

// ---- The step ----------------------------------------------------------------------------------

void PhysicsWorld2D::Step(float dt) {
    Sync();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    // Box2D judges touching at the start of a step, before it moves the bodies; judging again now
    // makes this step's hooks describe the positions the transforms are about to show.
    ContactManager().FindNewContacts();
    ContactManager().Collide();
    WriteBack();

    // Last step's pairs move aside and this step's are gathered in their place; the buffers keep
    // their room, so a step allocates nothing once the game is under way. Hooks that query the
    // world see this step's pairs.
    std::swap(before_, touching_);
    TouchingNow(touching_);
    const std::vector<Pair>& now = touching_;
    const std::vector<Pair>& before = before_;

    entered_.clear();
    ended_.clear();
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i].Before(now[j]))) {
            ended_.push_back(&before[i++]);
        } else if (i == before.size() || now[j].Before(before[i])) {
            entered_.push_back(&now[j++]);
        } else {
            ++i, ++j;
        }
    }
    for (const Pair* p : ended_) Raise(*p, Phase::Exit);
    std::size_t e = 0;
    for (const Pair& p : now) {
        if (e < entered_.size() && entered_[e] == &p) Raise(p, Phase::Enter), ++e;
        Raise(p, Phase::Stay);
    }
}

void PhysicsWorld2D::WriteBack() {
    for (auto& [id, rec] : bodies_) {
        Rigidbody2D* rb = rec.ref.Get();
        if (!rb || !rec.body || rec.type == RigidbodyType2D::Static) continue;
        const b2Vec2 p = rec.body->GetPosition();
        Transform& t = rb->GetTransform();
        if (p.x != rec.writtenPos.x || p.y != rec.writtenPos.y) {
            t.SetPosition({p.x, p.y, t.Position().z});
            rec.writtenPos = p;
        }
        rec.syncedVersion = t.Version();
    }
}

void PhysicsWorld2D::TouchingNow(std::vector<Pair>& out) {
    out.clear();
    // A pair nobody on either side could hear of is not tracked: a crowd of plain walkers costs
    // the step nothing. (A listener added while two already touch hears them enter.)
    bool anyListens = false;
    for (auto& [id, rec] : colliders_) {
        const Collider2D* c = rec.ref.Get();
        const GameObject* body = rec.bodyApart.Get();
        rec.listens =
            c && (c->GetGameObject().ContactListeners() > 0 || (body && body->ContactListeners() > 0));
        anyListens = anyListens || rec.listens;
    }
    if (!anyListens) return;
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        const ColliderRecord* ra = RecordOf(c->GetFixtureA());
        const ColliderRecord* rb = RecordOf(c->GetFixtureB());
        if (!ra->listens && !rb->listens) continue;
        if (ra->id > rb->id) std::swap(ra, rb);
        const bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        out.push_back({ra->id, rb->id, trigger, ra->ref, rb->ref, ra->bodyApart, rb->bodyApart});
    }
    AddKinematicOverlaps(out);
    std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.Before(y); });
    out.erase(std::unique(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.Same(y); }),
              out.end());
}

void PhysicsWorld2D::AddKinematicOverlaps(std::vector<Pair>& out) {
    // Box2D pairs a kinematic body only with dynamic ones. Kinematic bodies still report what they
    // overlap among static colliders and other kinematic bodies (without pushing): a walker the game
    // moves by velocity alone must still notice the area it walks into.
    struct Query final : b2QueryCallback {
        b2Fixture* self = nullptr;
        std::vector<b2Fixture*>& found;
        explicit Query(std::vector<b2Fixture*>& into) : found(into) {}
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() != self->GetBody() && f->GetBody()->GetType() != b2_dynamicBody)
                found.push_back(f);
            return true;
        }
    } q(overlapScratch_);
    for (auto& [id, body] : bodies_) {
        if (!body.body || body.type != RigidbodyType2D::Kinematic) continue;
        for (b2Fixture* f = body.body->GetFixtureList(); f; f = f->GetNext()) {
            q.self = f;
            q.found.clear();
            world_.QueryAABB(&q, f->GetAABB(0));
            const ColliderRecord* ra = RecordOf(f);
            for (b2Fixture* g : q.found) {
                const ColliderRecord* rb = RecordOf(g);
                if ((!ra->listens && !rb->listens) || !Physics2D::LayersCollide(ra->layer, rb->layer) ||
                    !b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                const ColliderRecord* lo = ra->id < rb->id ? ra : rb;
                const ColliderRecord* hi = ra->id < rb->id ? rb : ra;
                out.push_back({lo->id, hi->id, f->IsSensor() || g->IsSensor(), lo->ref, hi->ref,
                               lo->bodyApart, hi->bodyApart});
            }
        }
    }
}

void PhysicsWorld2D::Raise(const Pair& p, Phase phase) {
    if (!p.ca || !p.cb) return;  // a destroyed collider has no one to hand over
    static constexpr const char* kContact[] = {"OnContactEnter", "OnContactStay", "OnContactExit"};
    static constexpr const char* kTrigger[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const char* hook = (p.trigger ? kTrigger : kContact)[static_cast<int>(phase)];
    auto deliver = [&](const Ref<Collider2D>& otherRef) {
        return [&, otherRef](Component& c) {
            Collider2D* other = otherRef.Get();
            if (!other) return;
            switch (phase) {
                case Phase::Enter:
                    p.trigger ? c.OnTriggerEnter(*other) : c.OnContactEnter(*other);
                    break;
                case Phase::Stay:
                    p.trigger ? c.OnTriggerStay(*other) : c.OnContactStay(*other);
                    break;
                case Phase::Exit:
                    p.trigger ? c.OnTriggerExit(*other) : c.OnContactExit(*other);
                    break;
            }
        };
    };
    // Each side: the collider's object, then its body's object when that is another one.
    auto side = [&](const Ref<Collider2D>& self, const Ref<GameObject>& body, const Ref<Collider2D>& other) {
        Ref<GameObject> bodyKept = body;  // the first call may end the pair's world (a scene built)
        if (Collider2D* c = self.Get()) SendObjectHook(c->GetGameObject(), hook, deliver(other));
        if (GameObject* b = bodyKept.Get()) SendObjectHook(*b, hook, deliver(other));
    };
    side(p.ca, p.bodyA, p.cb);
    side(p.cb, p.bodyB, p.ca);
}

// ---- Queries -----------------------------------------------------------------------------------

bool PhysicsWorld2D::Passes(const ColliderRecord& rec, int layerMask, float minDepth, float maxDepth,
                            bool hitTriggers) const {
    const Collider2D* c = rec.ref.Get();
    if (!c || !rec.fixture) return false;
    if (!hitTriggers && rec.fixture->IsSensor()) return false;
    if (!LayerInMask(c->GetGameObject().Layer(), layerMask)) return false;
    const float z = c->GetTransform().Position().z;
    return z >= minDepth && z <= maxDepth;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                     float minDepth, float maxDepth, bool hitTriggers) {
    const Vector2 d = direction.normalized();
    if (!(distance > 0.0f) || d == Vector2::zero() || !std::isfinite(origin.x) || !std::isfinite(origin.y))
        return {};
    Sync();
    const float length = std::min(distance, kMaxRayLength);

    struct Closest final : b2RayCastCallback {
        const PhysicsWorld2D* world;
        int mask;
        float lo, hi;
        bool triggers;
        const ColliderRecord* best = nullptr;
        b2Vec2 point{0, 0}, normal{0, 0};
        float fraction = 2.0f;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            const ColliderRecord* rec = RecordOf(f);
            if (!world->Passes(*rec, mask, lo, hi, triggers)) return -1.0f;  // not there for this ray
            // The callbacks come in no particular order: keep the nearest, the latest on a tie.
            if (frac < fraction || (frac == fraction && rec->id > best->id))
                best = rec, point = p, normal = n, fraction = frac;
            return frac;
        }
    } cb;
    cb.world = this, cb.mask = layerMask, cb.lo = minDepth, cb.hi = maxDepth, cb.triggers = hitTriggers;
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2(origin.x + d.x * length, origin.y + d.y * length);
    world_.RayCast(&cb, p1, p2);
    if (!cb.best) return {};
    RaycastHit2D hit;
    hit.point = {cb.point.x, cb.point.y, 0.0f};
    hit.normal = {cb.normal.x, cb.normal.y, 0.0f};
    hit.distance = cb.fraction * length;
    hit.collider = cb.best->ref;
    hit.gameObject = Ref<GameObject>(&cb.best->ref->GetGameObject());
    return hit;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth,
                                                         float maxDepth, bool hitTriggers) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    Sync();
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(p)) found.push_back(f);
            return true;
        }
    } q;
    q.p.Set(point.x, point.y);
    b2AABB box;
    box.lowerBound.Set(point.x - kMinHalfExtent, point.y - kMinHalfExtent);
    box.upperBound.Set(point.x + kMinHalfExtent, point.y + kMinHalfExtent);
    world_.QueryAABB(&q, box);

    struct Found {
        float z;
        unsigned long long id;
        Collider2D* c;
    };
    std::vector<Found> hits;
    for (b2Fixture* f : q.found) {
        const ColliderRecord* rec = RecordOf(f);
        if (Passes(*rec, layerMask, minDepth, maxDepth, hitTriggers))
            hits.push_back({rec->ref->GetTransform().Position().z, rec->id, rec->ref.Get()});
    }
    std::sort(hits.begin(), hits.end(),
              [](const Found& a, const Found& b) { return a.z != b.z ? a.z < b.z : a.id > b.id; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Found& h : hits) out.push_back(h.c);
    return out;
}
