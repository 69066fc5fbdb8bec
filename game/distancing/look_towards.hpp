#pragma once
// LookTowards: turns its object every frame so that one of its axes points at a fixed world point.
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"

class LookTowards : public Component {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    [[nodiscard]] std::string_view TypeName() const override { return "LookTowards"; }

    Vector3 worldTargetPos{};
    /// The axis that points at the target: X turns about the world's up axis, Y about z.
    Axis lookThruAxis = Axis::Z;

    void OnFrameTick(float dt) override;
};
