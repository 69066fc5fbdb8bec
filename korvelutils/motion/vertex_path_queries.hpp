#pragma once
// VertexPathQueries: a sampled path read as a polyline through its world-space vertices, at a time
// (0 at the first vertex, 1 at the last, proportional to the distance travelled) or at a distance
// along it, with an end-of-path mode for values outside the path. Directions are those of the
// segment the query falls on; normals blend the normals of its two ends.
#include "engine/core/vector.hpp"
#include "korvelutils/geometry/vertex_path.hpp"
#include "korvelutils/motion/end_of_path_mode.hpp"

namespace KorvelUtils::VertexPathQueries {

/// Sum of the distances between consecutive world-space vertices.
[[nodiscard]] float Length(const VertexPath& path);
/// The time after the end-of-path mode: in 0..1.
[[nodiscard]] float WrapTime(float time, EndOfPathMode mode);

/// A path without vertices is std::invalid_argument.
[[nodiscard]] Vector3 GetPointAtTime(const VertexPath& path, float time, EndOfPathMode mode);
[[nodiscard]] Vector3 GetPointAtDistance(const VertexPath& path, float distance, EndOfPathMode mode);
/// Unit direction of travel.
[[nodiscard]] Vector3 GetDirectionAtTime(const VertexPath& path, float time, EndOfPathMode mode);
[[nodiscard]] Vector3 GetDirectionAtDistance(const VertexPath& path, float distance, EndOfPathMode mode);
/// Unit normal.
[[nodiscard]] Vector3 GetNormalAtTime(const VertexPath& path, float time, EndOfPathMode mode);
[[nodiscard]] Vector3 GetNormalAtDistance(const VertexPath& path, float distance, EndOfPathMode mode);

}  // namespace KorvelUtils::VertexPathQueries
