/*
 * Each function hands one VertexPath accessor to a shared loop that calls it for indices 0 to
 * NumPoints() - 1, so an empty path gives an empty list.
 */
#include "korvelutils/geometry/vertex_path_extension.hpp"

namespace KorvelUtils::VertexPathExtension {

namespace {
// `read` is a pointer to a const member function taking the index, a signature GetPoint,
// GetDirection and GetNormal share.
template <typename Read>
std::vector<Vector3> PerVertex(const VertexPath& path, Read read) {
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(path.NumPoints()));
    for (int i = 0; i < path.NumPoints(); ++i) out.push_back((path.*read)(i));
    return out;
}
}  // namespace

std::vector<Vector3> WorldPoints(const VertexPath& vertexPath) {
    return PerVertex(vertexPath, &VertexPath::GetPoint);
}

std::vector<Vector3> WorldDirections(const VertexPath& vertexPath) {
    return PerVertex(vertexPath, &VertexPath::GetDirection);
}

std::vector<Vector3> WorldNormals(const VertexPath& vertexPath) {
    return PerVertex(vertexPath, &VertexPath::GetNormal);
}

}  // namespace KorvelUtils::VertexPathExtension
