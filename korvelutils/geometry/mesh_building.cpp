/*
 * Adds vertices, triangles, convex polygons and whole meshes to a mesh by reading its lists out,
 * extending the copies and setting them back. Triangles go through AppendTriangles, which writes
 * one submesh once per call, so a polygon's triangles are collected before the mesh is changed.
 * Where a facing direction is given, each triangle first passes through Facing, which may flip its
 * winding; the variants that face normals take that direction from the averaged vertex normals.
 * Vertices must be in the mesh before triangles are turned this way, since their positions are
 * looked up by index.
 */
#include "korvelutils/geometry/mesh_building.hpp"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "korvelutils/collections/collection_detail.hpp"

namespace KorvelUtils::MeshExtension {

using detail::At;

namespace {

/// Turns triangles to face a direction, or leaves them as given when there is none.
class Facing {
  public:
    Facing(const Mesh& mesh, std::optional<Vector3> direction)
        : positions_(mesh.VertexData()), direction_(direction) {}

    // Compares the normal from the cross product of the two edges at i0 with the wanted direction;
    // a negative dot product swaps the last two indices, which reverses the winding. Positions (0,
    // 0, 0), (1, 0, 0), (0, 1, 0) give normal (0, 0, 1), so direction (0, 0, -1) turns 0, 1, 2
    // into 0, 2, 1. A perpendicular direction keeps the given order.
    [[nodiscard]] std::array<int, 3> Order(int i0, int i1, int i2, const char* operation) const {
        if (!direction_) return {i0, i1, i2};
        const Vector3 a = At(positions_, i0, operation);
        const Vector3 n =
            Vector3::Cross(At(positions_, i1, operation) - a, At(positions_, i2, operation) - a).normalized();
        if (Vector3::Dot(*direction_, n) >= 0) return {i0, i1, i2};
        return {i0, i2, i1};
    }

  private:
    // A reference, not a copy, so a Facing must not outlive the mesh it reads.
    const std::vector<Vector3>& positions_;
    std::optional<Vector3> direction_;
};

/// The normalised mean of the listed vertices' normals.
Vector3 MeanNormal(const Mesh& mesh, std::span<const int> vertices, const char* operation) {
    const std::vector<Vector3> normals = mesh.normals();
    Vector3 sum = Vector3::zero();
    for (int v : vertices) sum += At(normals, v, operation);
    return (sum / static_cast<float>(vertices.size())).normalized();
}

/// Appends whole triangles to one submesh with a single write.
void AppendTriangles(Mesh& mesh, int submesh, std::span<const int> indices) {
    std::vector<int> list = mesh.GetTriangles(submesh);
    list.insert(list.end(), indices.begin(), indices.end());
    mesh.SetTriangles(list, submesh);
}

void AppendOrdered(std::vector<int>& out, const std::array<int, 3>& tri) {
    out.insert(out.end(), tri.begin(), tri.end());
}

void FanFill(Mesh& mesh, std::span<const int> p, int submesh, std::optional<Vector3> direction) {
    if (p.size() < 3) return;
    const Facing facing(mesh, direction);
    std::vector<int> added;
    // Every triangle shares p[0], so n vertices give n - 2 triangles: five give (p0, p1, p2), (p0,
    // p2, p3) and (p0, p3, p4).
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        AppendOrdered(added, facing.Order(p[0], p[i], p[i + 1], "FanFillConvexPoly"));
    AppendTriangles(mesh, submesh, added);
}

// Consumes p as its working list: after a fill the caller's vector holds just two entries, so
// callers that still need the outline must keep a copy.
void BorderFill(Mesh& mesh, std::vector<int>& p, int submesh, std::optional<Vector3> direction) {
    if (p.size() <= 2) return;
    const Facing facing(mesh, direction);
    std::vector<int> added;
    // Each pass cuts every other corner: add (p[i], p[i+1], p[i+2]) and drop p[i+1].
    while (p.size() > 2) {
        // Erasing p[i + 1] moves the next uncut corner to i + 1, so ++i skips one corner. For 0 to
        // 5 the first pass adds (0, 1, 2), (2, 3, 4) and (4, 5, 0), the last wrapping through % n,
        // and leaves 0, 2, 4 for the second pass.
        for (std::size_t i = 0;; ++i) {
            const std::size_t n = p.size();
            AppendOrdered(added, facing.Order(p[i], p[i + 1], p[(i + 2) % n], "BorderFillConvexPoly"));
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            // The next round reads p[i + 2] as its middle corner, so the pass ends once that index
            // is past the end.
            if (p.size() < i + 3) break;
        }
    }
    AppendTriangles(mesh, submesh, added);
}

std::optional<Vector3> PolygonNormal(const Mesh& mesh, std::span<const int> p, const char* operation) {
    if (p.size() < 3) return std::nullopt;  // nothing will be filled
    return MeanNormal(mesh, p, operation);
}

int AppendMesh(Mesh& thisMesh, const Mesh& mesh, std::optional<int> intoSubmesh) {
    const int offset = thisMesh.vertexCount();
    const std::vector<Vector3> positions = mesh.vertices();
    const std::vector<Vector3> normals = mesh.normals();
    const std::vector<Vector2> uvs = mesh.uv();
    std::vector<Vector3> p = thisMesh.vertices();
    std::vector<Vector3> n = thisMesh.normals();
    std::vector<Vector2> uv = thisMesh.uv();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        p.push_back(positions[i]);
        // The lists are completed locally before any is set, so an exception here leaves the
        // vertex data of thisMesh as it was.
        n.push_back(At(normals, static_cast<long long>(i), "AddMesh"));
        if (!uvs.empty()) uv.push_back(At(uvs, static_cast<long long>(i), "AddMesh"));
    }
    thisMesh.SetVertices(p);
    thisMesh.SetNormals(n);
    thisMesh.SetUV(uv);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        // Indices count from the start of their own mesh, so they shift by the vertices already
        // present: with 4 of them, index 2 becomes 6.
        std::vector<int> added = mesh.GetTriangles(s);
        for (int& index : added) index += offset;
        AppendTriangles(thisMesh, intoSubmesh.value_or(s), added);
    }
    return offset;
}

}  // namespace

int AddVertex(Mesh& mesh, Vector3 position, Vector3 normal) {
    const int index = mesh.vertexCount();
    std::vector<Vector3> p = mesh.vertices();
    std::vector<Vector3> n = mesh.normals();
    p.push_back(position);
    n.push_back(normal);
    mesh.SetVertices(p);
    mesh.SetNormals(n);
    return index;
}

int AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    // Read before the vertex is added and set only afterwards, when the vertex count has already
    // grown.
    std::vector<Vector2> uvs = mesh.uv();
    uvs.push_back(uv);
    const int index = AddVertex(mesh, position, normal);
    mesh.SetUV(uvs);
    return index;
}

void AddTri(Mesh& mesh, int i0, int i1, int i2, int submesh) {
    const std::array<int, 3> tri{i0, i1, i2};
    AppendTriangles(mesh, submesh, tri);
}

void AddTri(Mesh& mesh, int i0, int i1, int i2, int submesh, Vector3 forceFacingDirection) {
    AppendTriangles(mesh, submesh, Facing(mesh, forceFacingDirection).Order(i0, i1, i2, "AddTri"));
}

void AddTriFacingNormals(Mesh& mesh, int i0, int i1, int i2, int submesh) {
    const std::array<int, 3> tri{i0, i1, i2};
    AddTri(mesh, i0, i1, i2, submesh, MeanNormal(mesh, tri, "AddTriFacingNormals"));
}

void FanFillConvexPoly(Mesh& mesh, std::span<const int> polyVertices, int submesh) {
    FanFill(mesh, polyVertices, submesh, std::nullopt);
}

void FanFillConvexPoly(Mesh& mesh, std::span<const int> polyVertices, int submesh,
                       Vector3 forceTriFacingDirection) {
    FanFill(mesh, polyVertices, submesh, forceTriFacingDirection);
}

void FanFillConvexPolyFacingNormals(Mesh& mesh, std::span<const int> polyVertices, int submesh) {
    FanFill(mesh, polyVertices, submesh, PolygonNormal(mesh, polyVertices, "FanFillConvexPolyFacingNormals"));
}

void BorderFillConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh) {
    BorderFill(mesh, polyVertices, submesh, std::nullopt);
}

void BorderFillConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh,
                          Vector3 forceTriFacingDirection) {
    BorderFill(mesh, polyVertices, submesh, forceTriFacingDirection);
}

void BorderFillConvexPolyFacingNormals(Mesh& mesh, std::vector<int>& polyVertices, int submesh) {
    BorderFill(mesh, polyVertices, submesh,
               PolygonNormal(mesh, polyVertices, "BorderFillConvexPolyFacingNormals"));
}

void AddConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh) {
    BorderFillConvexPoly(mesh, polyVertices, submesh);
}

void AddConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh, Vector3 forceTriFacingDirection) {
    BorderFillConvexPoly(mesh, polyVertices, submesh, forceTriFacingDirection);
}

void AddConvexPolyFacingNormals(Mesh& mesh, std::vector<int>& polyVertices, int submesh) {
    BorderFillConvexPolyFacingNormals(mesh, polyVertices, submesh);
}

int AddMesh(Mesh& thisMesh, const Mesh& mesh) {
    // Submeshes are matched by index, so thisMesh first gets enough of them; it is never shrunk
    // when it has more.
    if (thisMesh.subMeshCount() < mesh.subMeshCount()) thisMesh.SetSubMeshCount(mesh.subMeshCount());
    return AppendMesh(thisMesh, mesh, std::nullopt);
}

int AddMeshAsSubmesh(Mesh& thisMesh, const Mesh& mesh, int subMesh) {
    // Checked first, so a bad submesh does not leave the vertices appended without their triangles.
    if (subMesh < 0 || subMesh >= thisMesh.subMeshCount())
        throw std::out_of_range("AddMeshAsSubmesh: submesh " + std::to_string(subMesh) +
                                " is outside the mesh's " + std::to_string(thisMesh.subMeshCount()) +
                                " submeshes");
    return AppendMesh(thisMesh, mesh, subMesh);
}

}  // namespace KorvelUtils::MeshExtension
