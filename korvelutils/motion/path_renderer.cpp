/*
 * Turns the two fractions into a range of vertices and hands that range to the line.
 */
#include "korvelutils/motion/path_renderer.hpp"

#include <cmath>
#include <vector>

#include "engine/core/mathf.hpp"
#include "korvelutils/collections/collection_ranges.hpp"
#include "korvelutils/geometry/vertex_path_extension.hpp"

namespace KorvelUtils {

void PathRenderer::UpdateLine() {
    if (!CanUpdate()) return;
    startPercentage = Mathf::Clamp01(startPercentage);
    // Limited after the start, since its upper bound depends on it; both limited values are stored
    // back in the fields.
    sizePercentage = Mathf::Clamp(sizePercentage, 0.0f, 1.0f - startPercentage);
    const VertexPath& path = *curvedPath;
    const auto n = static_cast<float>(path.NumPoints());
    // With 10 vertices, start 0.25 and size 0.5 give first 2 and count 5: vertices 2 to 6.
    const int first = static_cast<int>(std::floor(startPercentage * n));
    const int count = static_cast<int>(std::floor(sizePercentage * n));
    const std::vector<Vector3> source =
        renderTarget->useWorldSpace ? VertexPathExtension::WorldPoints(path) : path.localPoints;
    const auto stretch = CollectionExtension::GetRange(source, first, count);
    renderTarget->SetPositions(stretch ? *stretch : std::vector<Vector3>{});
}

}  // namespace KorvelUtils
