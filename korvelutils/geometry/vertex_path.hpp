#pragma once
// VertexPath: a curve sampled into vertices, the record a path tool hands out. Points and normals
// are stored in the local space of `space`, or in world space when no transform is set.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace KorvelUtils {

/// A curve sampled into vertices, the record a path tool hands out.
struct VertexPath {
    std::vector<Vector3> localPoints;
    /// One normal per point.
    std::vector<Vector3> localNormals;
    /// The transform the path lives in; empty means local is world.
    Ref<Transform> space;

    [[nodiscard]] int NumPoints() const { return static_cast<int>(localPoints.size()); }
    /// Vertex `index` in world space; an index outside the path is std::out_of_range.
    [[nodiscard]] Vector3 GetPoint(int index) const;
    /// The unit direction of travel at vertex `index` in world space: toward the next vertex, and
    /// from the last one back to the first, as if the path looped.
    [[nodiscard]] Vector3 GetDirection(int index) const;
    /// The unit normal at vertex `index` in world space.
    [[nodiscard]] Vector3 GetNormal(int index) const;
};

}  // namespace KorvelUtils
