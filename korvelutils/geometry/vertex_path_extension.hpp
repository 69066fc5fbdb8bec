#pragma once
// VertexPathExtension: a sampled path's vertices as plain arrays, one entry per vertex, in order.
#include <vector>

#include "korvelutils/geometry/vertex_path.hpp"

namespace KorvelUtils::VertexPathExtension {

/// Every vertex in world space.
[[nodiscard]] std::vector<Vector3> WorldPoints(const VertexPath& vertexPath);
/// The direction of travel at every vertex, the last one pointing back to the first.
[[nodiscard]] std::vector<Vector3> WorldDirections(const VertexPath& vertexPath);
/// The normal at every vertex.
[[nodiscard]] std::vector<Vector3> WorldNormals(const VertexPath& vertexPath);

}  // namespace KorvelUtils::VertexPathExtension
