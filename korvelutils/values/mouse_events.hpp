#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Reports the pointer position and the pointer buttons to scene data every frame.
class MouseEvents : public Component {
  public:
    /// The events of one pointer button, each raised with the pointer's screen position.
    struct ButtonEvents {
        Vector3Event onButtonDown;
        Vector3Event onButton;
        Vector3Event onButtonUp;
    };

    Vector3Event updatePosition;
    /// Index 0 primary, 1 secondary, 2 middle; a button without an entry raises nothing.
    std::vector<ButtonEvents> buttonEvents;

    /// Raises updatePosition, then for buttons 0 to 2: down (went down), held (also on the down
    /// frame), up (went up).
    void OnFrameTick(float dt) override;

    [[nodiscard]] std::string_view TypeName() const override { return "MouseEvents"; }
};

}  // namespace KorvelUtils
