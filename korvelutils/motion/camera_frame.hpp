#pragma once
// CameraFrame: marks a rectangle in the scene for a CameraFrameFollower to frame.
#include "engine/core/rect.hpp"
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Marks a rectangle in the scene for a CameraFrameFollower to frame.
class CameraFrame : public Component {
  public:
    /// In the frame object's local units; its scale is not applied.
    Rect rect{-1, -1, 2, 2};

    /// The frame object's world position plus its rotation applied to the rectangle's centre.
    [[nodiscard]] Vector3 RectCenter() const;
};

}  // namespace KorvelUtils
