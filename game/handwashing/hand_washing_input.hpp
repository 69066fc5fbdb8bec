#pragma once
// HandWashingInput: turns the primary pointer into drags of path markers. A press picks the first
// active marker within reach; while held, the marker gets one world position per frame; a release
// lets go. Positions inside invalidInputPanel neither pick nor move a marker.
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class PathMovement;
class RectTransform;

class HandWashingInput : public Component {
  public:
    /// The screen area where the pointer is ignored (the step bar). Without one, nothing is blocked.
    Ref<RectTransform> invalidInputPanel;
    /// The marker being dragged, or none.
    Ref<PathMovement> selected;

    [[nodiscard]] bool IsDragging() const { return static_cast<bool>(selected); }
    /// The pointer through the main camera, on the z = 0 plane. Without a main camera it is an error.
    [[nodiscard]] Vector3 CurMouseWorldPos() const;
    /// The pointer is outside invalidInputPanel.
    [[nodiscard]] bool CurMousePosIsValid() const;

    void OnFrameTick(float dt) override;
};
