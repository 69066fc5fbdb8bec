#pragma once
// BoxCollider: a box turned and scaled with its object.
#include "engine/physics/collider.hpp"

/// A box turned and scaled with its object.
class BoxCollider final : public Collider {
  public:
    /// Full size along the object's local axes.
    Vector3 size{1, 1, 1};

    [[nodiscard]] std::string_view TypeName() const override { return "BoxCollider"; }
    [[nodiscard]] Vector3 Size() const { return size; }
    void SetSize(Vector3 s) { size = s; }
    bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                      Vector3& normal) const override;
};
