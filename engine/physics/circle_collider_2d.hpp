#pragma once
// CircleCollider2D: a disc; its object's larger x or y scale scales the radius.
#include "engine/physics/collider_2d.hpp"

/// A disc; its object's larger x or y scale scales the radius.
class CircleCollider2D final : public Collider2D {
  public:
    /// Radius in the object's local units.
    float radius = 0.5f;

    [[nodiscard]] std::string_view TypeName() const override { return "CircleCollider2D"; }
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float r) { radius = r; }
    [[nodiscard]] ColliderShape2D LocalShape() const override {
        return {ColliderShape2D::Kind::Circle, offset, {}, radius};
    }
};
