#pragma once
// ArcRenderer: fills a line renderer every frame with a circular arc of straight segments, angles
// counted counter-clockwise from +x in the line's space.
#include <vector>

#include "engine/render/line_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace KorvelUtils {

/// Fills a line renderer every frame with a circular arc of straight segments, angles counted counter-
/// clockwise from +x in the line's space.
class ArcRenderer : public Component {
  public:
    Ref<LineRenderer> renderTarget;
    float radius = 1;
    /// The arc is drawn with this many segments, so segmentCount + 1 points.
    int segmentCount = 6;
    /// Degrees.
    float angleStart = 0;
    float angleFinish = 60;

    [[nodiscard]] bool CanUpdate() const { return static_cast<bool>(renderTarget); }
    /// Redraws the line, when there is one.
    void UpdateLine();
    /// The arc's points from angleStart to angleFinish. With 0 segments, the one point at angleStart;
    /// with fewer, none.
    [[nodiscard]] std::vector<Vector3> Discretize() const;
    /// The arc point at `value` degrees: (radius·cos, radius·sin, 0).
    [[nodiscard]] Vector3 Lerp(float value) const;

    void OnFrameTick(float dt) override { UpdateLine(); }
};

}  // namespace KorvelUtils
