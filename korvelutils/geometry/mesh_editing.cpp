/*
 * Edits a mesh by working on copies of its lists and writing whole lists back: it removes
 * vertices, copies vertices and edges, and derives tangents from positions and uvs. Dissolving and
 * extruding are built from smaller steps, in which a neighbour query or an edge copy supplies a
 * polygon and a border fill turns it into triangles. Deletion comes last in such a chain because
 * it shifts later indices down, while duplication appends and leaves existing indices valid.
 */
#include "korvelutils/geometry/mesh_editing.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "korvelutils/collections/collection_detail.hpp"
#include "korvelutils/geometry/mesh_building.hpp"
#include "korvelutils/geometry/mesh_queries.hpp"

namespace KorvelUtils::MeshExtension {

using detail::At;
using detail::CheckIndex;

namespace {

/// Removes entry `index` from a per-vertex list the mesh has; an absent (empty) list stays empty.
template <typename T>
void EraseVertexEntry(std::vector<T>& list, int index) {
    // The index must already be in range, since erasing at or past the end is undefined;
    // DeleteVertex runs CheckVertexEntry on the same list first.
    if (!list.empty()) list.erase(list.begin() + index);
}

// Bounds check paired with EraseVertexEntry: an empty list passes because nothing will be erased
// from it, while a list that has entries must reach `index`.
template <typename T>
void CheckVertexEntry(const std::vector<T>& list, int index, const char* what) {
    if (!list.empty()) CheckIndex(index, list.size(), what);
}

/// The two vertices of edge `edge` (remainder with the sign of `edge`) of the triangle at `tri`.
std::array<int, 2> EdgeVertices(const Mesh& mesh, int tri, int edge, const char* operation) {
    // `tri` counts through the joined list of every submesh, not through one submesh's own list.
    const std::vector<int> triangles = mesh.triangles();
    const int e = edge % 3;
    // The second corner wraps round: for tri 6, edge 2 reads positions 8 and 6, and edge 4 becomes
    // edge 1, positions 7 and 8. The sums are made in long long so that a huge `tri` reaches the
    // bounds check without overflowing int.
    return {At(triangles, static_cast<long long>(tri) + e, operation),
            At(triangles, static_cast<long long>(tri) + (e + 1) % 3, operation)};
}

}  // namespace

void DeleteVertex(Mesh& mesh, int vertexId) {
    CheckIndex(vertexId, static_cast<std::size_t>(mesh.vertexCount()), "DeleteVertex");
    std::vector<Vector3> positions = mesh.vertices();
    std::vector<Vector3> normals = mesh.normals();
    std::vector<Vector2> uvs = mesh.uv();
    // Checked before any write, so a mesh with short vertex data is refused whole, not half-edited.
    CheckVertexEntry(normals, vertexId, "DeleteVertex (normals)");
    CheckVertexEntry(uvs, vertexId, "DeleteVertex (uvs)");

    // Triangles are rewritten before the vertex lists shrink, so the shorter lists are not paired
    // with indices that still count the deleted vertex.
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int> old = mesh.GetTriangles(s);
        std::vector<int> kept;
        kept.reserve(old.size());
        for (std::size_t t = 0; t + 2 < old.size(); t += 3) {
            if (old[t] == vertexId || old[t + 1] == vertexId || old[t + 2] == vertexId) continue;
            // Indices above the deleted one close the gap: deleting vertex 3 turns (1, 4, 5) into
            // (1, 3, 4). Index 3 itself cannot get here, as its triangles were skipped above.
            for (std::size_t c = t; c < t + 3; ++c) kept.push_back(old[c] > vertexId ? old[c] - 1 : old[c]);
        }
        mesh.SetTriangles(kept, s);
    }
    positions.erase(positions.begin() + vertexId);
    EraseVertexEntry(normals, vertexId);
    EraseVertexEntry(uvs, vertexId);
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetUV(uvs);
}

// The ring is read first because deletion removes the triangles that define it. The fill still
// uses the old numbering, and DeleteVertex then renumbers the new triangles along with the rest.
// With fewer than three neighbours no triangle is added and the vertex is simply deleted.
void DissolveVertex(Mesh& mesh, int vertexId, int submesh) {
    std::vector<int> ring = GetVertexNeighbors(mesh, vertexId);
    BorderFillConvexPoly(mesh, ring, submesh);
    DeleteVertex(mesh, vertexId);
}

int DuplicateVertex(Mesh& mesh, int vertex) { return DuplicateVertex(mesh, vertex, Vector3::zero()); }

int DuplicateVertex(Mesh& mesh, int vertex, Vector3 offset) {
    // All three values are copied out before AddVertex runs, so a missing normal or uv throws
    // while the mesh is still unchanged.
    const Vector3 position = At(mesh.VertexData(), vertex, "DuplicateVertex");
    const Vector3 normal = At(mesh.normals(), vertex, "DuplicateVertex (normals)");
    const Vector2 uv = At(mesh.UVData(), vertex, "DuplicateVertex (uvs)");
    return AddVertex(mesh, position + offset, normal, uv);
}

std::vector<int> DuplicateEdge(Mesh& mesh, int tri, int edge) {
    return DuplicateEdge(mesh, tri, edge, Vector3::zero());
}

std::vector<int> DuplicateEdge(Mesh& mesh, int tri, int edge, Vector3 offset) {
    // The old ends are looked up once; they stay correct through both appends because new vertices
    // go at the end of the list.
    const std::array<int, 2> ends = EdgeVertices(mesh, tri, edge, "DuplicateEdge");
    const int first = DuplicateVertex(mesh, ends[0], offset);
    const int second = DuplicateVertex(mesh, ends[1], offset);
    return {first, second};
}

std::vector<int> ExtrudeEdge(Mesh& mesh, int tri, int edge, Vector3 offset, int submesh) {
    // Tested before anything is appended, so a bad submesh cannot leave the copied edge behind
    // without its side face.
    if (submesh < 0 || submesh >= mesh.subMeshCount())
        throw std::out_of_range("ExtrudeEdge: submesh " + std::to_string(submesh) +
                                " is outside the mesh's " + std::to_string(mesh.subMeshCount()) +
                                " submeshes");
    const std::array<int, 2> ends = EdgeVertices(mesh, tri, edge, "ExtrudeEdge");
    std::vector<int> copy = DuplicateEdge(mesh, tri, edge, offset);
    // The side face: the quad old edge -> moved copy, cut into two triangles.
    std::vector<int> side{ends[0], ends[1], copy[1], copy[0]};
    // `side` walks round the quad, so the copy is listed in reverse; copy[0] before copy[1] would
    // make the outline cross itself. Each copy carries its original's normal, so the facing
    // direction is the mean of the edge's two normals. The fill consumes `side`, which is why
    // `copy` is kept apart for the return value.
    BorderFillConvexPolyFacingNormals(mesh, side, submesh);
    return copy;
}

// Works in two passes: each triangle adds its u and v directions to its three corners, then each
// vertex's sum is made perpendicular to its normal and scaled to unit length.
void SolveTangents(Mesh& mesh) {
    const std::vector<int> triangles = mesh.triangles();
    const std::vector<Vector3> p = mesh.vertices();
    const std::vector<Vector3> normals = mesh.normals();
    const std::vector<Vector2> uv = mesh.uv();
    std::vector<Vector3> tan1(p.size(), Vector3::zero());
    std::vector<Vector3> tan2(p.size(), Vector3::zero());

    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int i1 = triangles[t], i2 = triangles[t + 1], i3 = triangles[t + 2];
        const Vector3 v1 = At(p, i1, "SolveTangents"), v2 = At(p, i2, "SolveTangents"),
                      v3 = At(p, i3, "SolveTangents");
        const Vector2 w1 = At(uv, i1, "SolveTangents (uvs)"), w2 = At(uv, i2, "SolveTangents (uvs)"),
                      w3 = At(uv, i3, "SolveTangents (uvs)");
        const Vector3 e1 = v2 - v1, e2 = v3 - v1;
        const float s1 = w2.x - w1.x, t1 = w2.y - w1.y;
        const float s2 = w3.x - w1.x, t2 = w3.y - w1.y;
        // Inverse determinant of the system e1 = s1*S + t1*T, e2 = s2*S + t2*T. With uvs (0,0),
        // (1,0), (0,1) it is 1, which gives sdir = e1 and tdir = e2.
        const float r = 1.0f / (s1 * t2 - s2 * t1);
        const Vector3 sdir{(t2 * e1.x - t1 * e2.x) * r, (t2 * e1.y - t1 * e2.y) * r,
                           (t2 * e1.z - t1 * e2.z) * r};
        const Vector3 tdir{(s1 * e2.x - s2 * e1.x) * r, (s1 * e2.y - s2 * e1.y) * r,
                           (s1 * e2.z - s2 * e1.z) * r};
        // The sums are not normalised per triangle, so longer directions weigh more. Plain
        // indexing is enough because At has already held i1, i2 and i3 to the size of `p`.
        for (int i : {i1, i2, i3}) {
            tan1[static_cast<std::size_t>(i)] += sdir;
            tan2[static_cast<std::size_t>(i)] += tdir;
        }
    }

    std::vector<Vector4> tangents;
    tangents.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector3 n = At(normals, static_cast<long long>(i), "SolveTangents (normals)");
        const Vector3 t = tan1[i];
        // Removes the part of t along the normal, which needs a unit n: n = (0,0,1) and t =
        // (3,0,4) leave (3,0,0), then (1,0,0).
        const Vector3 xyz = (t - n * Vector3::Dot(n, t)).normalized();
        // w records handedness: -1 where the uvs are mirrored, so that cross(n, t) * w points
        // along the v direction. An exact zero counts as +1.
        const float w = Vector3::Dot(Vector3::Cross(n, t), tan2[i]) < 0.0f ? -1.0f : 1.0f;
        tangents.push_back({xyz.x, xyz.y, xyz.z, w});
    }
    mesh.SetTangents(tangents);
}

}  // namespace KorvelUtils::MeshExtension
