#pragma once
// BoxCollider2D: a rectangle, turned with its object about z and scaled with it.
#include "engine/physics/collider_2d.hpp"

/// A rectangle, turned with its object about z and scaled with it.
class BoxCollider2D final : public Collider2D {
  public:
    /// Full width and height in the object's local units.
    Vector2 size{1, 1};

    [[nodiscard]] std::string_view TypeName() const override { return "BoxCollider2D"; }
    [[nodiscard]] Vector2 Size() const { return size; }
    void SetSize(Vector2 s) { size = s; }
    [[nodiscard]] ColliderShape2D LocalShape() const override {
        return {ColliderShape2D::Kind::Box, offset, size, 0.0f};
    }
};
