#pragma once
// SphereCollider: a ball; its object's largest scale axis scales the radius.
#include "engine/physics/collider.hpp"

/// A ball; its object's largest scale axis scales the radius.
class SphereCollider final : public Collider {
  public:
    float radius = 0.5f;

    [[nodiscard]] std::string_view TypeName() const override { return "SphereCollider"; }
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float r) { radius = r; }
    bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                      Vector3& normal) const override;
};
