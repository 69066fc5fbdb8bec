#pragma once
// RingSpreader: keeps the pair rings of a crowd apart. Every ring sits above the middle of its two
// people; when five or six people stand together their rings would pile up on one spot, so after
// the pairs have moved this moves the shown rings apart so that none covers another, each staying
// as near its own spot as it can.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

class RingSpreader final : public Component {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "RingSpreader"; }

    /// A ring's own spot, from the middle of its pair.
    Vector3 offset{0, 1.25f, 0};
    /// World units between two ring centres at the least (a ring's width and a gap).
    float spacing = 1.1f;

    void OnLateFrameTick(float dt) override;

    /// Moves `points` apart so that no two are closer than `spacing`: in order, each keeps its spot
    /// when it is free, or takes the nearest free place around it, trying above it first.
    static void Spread(std::vector<Vector2>& points, float spacing);

  private:
    std::vector<Ref<Transform>> moved_;  // the rings placed last frame
};
