/*
 * Turns the angle range into evenly spaced points, rebuilt from the current fields on each update,
 * so a changed radius or angle shows on the next one.
 */
#include "korvelutils/motion/arc_renderer.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"

namespace KorvelUtils {

void ArcRenderer::UpdateLine() {
    if (!CanUpdate()) return;
    renderTarget->SetPositions(Discretize());
}

std::vector<Vector3> ArcRenderer::Discretize() const {
    std::vector<Vector3> points;
    if (segmentCount < 0) return points;
    points.reserve(static_cast<std::size_t>(segmentCount) + 1);
    // The bound is inclusive so both ends are drawn: the default 6 segments over 0..60 degrees
    // give 7 points, 10 degrees apart.
    for (int i = 0; i <= segmentCount; ++i) {
        // 0 segments would be 0 / 0; that one point sits at the start instead of being NaN.
        const float f =
            segmentCount > 0 ? Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(segmentCount)) : 0;
        points.push_back(Lerp(angleStart + (angleFinish - angleStart) * f));
    }
    return points;
}

Vector3 ArcRenderer::Lerp(float value) const {
    const float rad = value * Mathf::Deg2Rad;
    return {radius * std::cos(rad), radius * std::sin(rad), 0};
}

}  // namespace KorvelUtils
