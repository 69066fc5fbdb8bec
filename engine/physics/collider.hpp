#pragma once
// Collider: a simple 3D shape on a scene object, for 3D ray casts and pointer hit-testing. There is
// no 3D simulation: 3D colliders do not move by themselves and report no contacts.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/scene/component.hpp"

/// A simple 3D shape on a scene object, for 3D ray casts and pointer hit-testing.
class Collider : public Component {
  public:
    /// Trigger colliders are seen by ray casts only when the trigger rule says so.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space.
    Vector3 center{};

    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool t) { isTrigger = t; }
    [[nodiscard]] Vector3 Center() const { return center; }
    void SetCenter(Vector3 c) { center = c; }

    /// Where a ray from `origin` along the unit `direction` first enters the shape within
    /// `maxDistance`: true with the distance and the outward world normal. A ray that starts inside
    /// the shape does not hit it.
    virtual bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                              Vector3& normal) const = 0;

    /// A number unique to this collider, growing in creation order.
    [[nodiscard]] unsigned long long Id() const { return id_; }
    /// Every 3D collider enabled on an active object, in the order they joined.
    static const std::vector<Collider*>& All() { return PhysicsRegistry<Collider>::All(); }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider();

  private:
    unsigned long long id_;
};
