/*
 * Reads points, directions and normals of a path by index, from lists kept in local coordinates.
 * When space is set the results are transformed by it, otherwise they stay local.
 */
#include "korvelutils/geometry/vertex_path.hpp"

#include <stdexcept>
#include <string>

namespace KorvelUtils {

namespace {
// Returns a reference into the list, valid only as long as the list is unchanged; what names the
// element in the error text.
const Vector3& At(const std::vector<Vector3>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(std::string("VertexPath: no ") + what + " at index " + std::to_string(index) +
                                " (the path has " + std::to_string(list.size()) + ")");
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

Vector3 VertexPath::GetPoint(int index) const {
    const Vector3& p = At(localPoints, index, "point");
    return space ? space->TransformPoint(p) : p;
}

Vector3 VertexPath::GetDirection(int index) const {
    // Called only for its range check: an index of -1 would otherwise wrap to next = 0.
    At(localPoints, index, "point");
    // The last point wraps to the first: with 4 points, index 3 looks towards point 0.
    const int next = (index + 1) % NumPoints();
    return (GetPoint(next) - GetPoint(index)).normalized();
}

Vector3 VertexPath::GetNormal(int index) const {
    const Vector3& n = At(localNormals, index, "normal");
    // Normalised after the transform, so the result does not depend on the stored length.
    return (space ? space->TransformDirection(n) : n).normalized();
}

}  // namespace KorvelUtils
