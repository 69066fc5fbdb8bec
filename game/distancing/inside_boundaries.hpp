#pragma once
// InsideBoundaries: keeps its object inside the visible area, whose lower edge is raised by 2.1
// world units for the in-game interface. The area is expected to be centred on the world origin.
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"

class InsideBoundaries : public Component {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "InsideBoundaries"; }

    /// The world x and y under the screen's top-right corner; computed on the first frame.
    Vector2 screenBounds{};
    /// Margins in world units kept from the sides and from the top and bottom.
    float objectWidth = 0;
    float objectHeight = 0;

    void OnFirstFrame() override;
    void OnLateFrameTick(float dt) override;
};
