#pragma once
// MeshExtension, queries: triangle walks and areas, edges, vertex neighbourhoods, and random points
// spread evenly over the surface. See mesh_extension.hpp for how triangles and edges are named.
#include <concepts>
#include <span>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/render/mesh.hpp"

namespace KorvelUtils::MeshExtension {

// ---- Triangles and areas ----

/// Calls `triIdAction((submesh, i))` for every triangle, submesh by submesh. The triangle counts are
/// read before the first call.
template <std::invocable<Vector2Int> F>
void ForEachTriangleId(const Mesh& mesh, F&& triIdAction) {
    std::vector<int> counts;
    for (int s = 0; s < mesh.subMeshCount(); ++s)
        counts.push_back(static_cast<int>(mesh.SubmeshData(s).size() / 3));
    for (int s = 0; s < static_cast<int>(counts.size()); ++s)
        for (int i = 0; i < counts[static_cast<std::size_t>(s)]; ++i) triIdAction(Vector2Int{s, i});
}

/// Half the length of cross(u, v): the area of the triangle the two sides span.
[[nodiscard]] float TriArea(Vector3 u, Vector3 v);
/// Area of the triangle of three vertices.
[[nodiscard]] float TriArea(const Mesh& mesh, int v1, int v2, int v3);
/// Area of triangle `triId.y` of submesh `triId.x`.
[[nodiscard]] float TriArea(const Mesh& mesh, Vector2Int triId);

/// A point on the surface, every triangle chosen with a chance proportional to its area and the
/// point spread evenly inside it. A mesh without area throws std::out_of_range.
[[nodiscard]] Vector3 RandomPoint(const Mesh& mesh);

// ---- Edges (on the whole triangle list) ----

/// True when the triangle at `tri` has the edge v1-v2 in either direction.
[[nodiscard]] bool TriContainsEdge(const Mesh& mesh, int tri, int v1, int v2);
/// The `tri` of every triangle holding the edge v1-v2 in either direction, ascending.
[[nodiscard]] std::vector<int> TrisContainigEdge(const Mesh& mesh, int v1, int v2);
/// The edge number (0, 1, 2) of v1-v2 in the triangle at `tri`, or -1.
[[nodiscard]] int EdgeIndexInTri(const Mesh& mesh, int tri, int v1, int v2);
/// EdgeIndexInTri for each `tri` of `triList`, in order.
[[nodiscard]] std::vector<int> EdgeIndexInTriList(const Mesh& mesh, std::span<const int> triList, int v1,
                                                  int v2);

// ---- Vertex neighbourhoods ----

/// The vertices that share a triangle with `vertexId`, in the order the triangles and their corners
/// give them, each once; none for a vertex that no triangle uses.
[[nodiscard]] std::vector<int> GetVertexNeighbors(const Mesh& mesh, int vertexId);
/// True when some triangle has `v1` at one corner and `v2` at a different corner.
[[nodiscard]] bool AreVertexNeighbors(const Mesh& mesh, int v1, int v2);
/// True when the listed vertices (at least 3) can be ordered into a closed ring of neighbours. The
/// search tries every order and is exponential in the worst case.
[[nodiscard]] bool IsVertexListCiclic(const Mesh& mesh, std::span<const int> vertexList);
/// True when the neighbours of `vertexId` form a closed ring: the vertex is surrounded by triangles.
[[nodiscard]] bool IsInnerVertex(const Mesh& mesh, int vertexId);

}  // namespace KorvelUtils::MeshExtension
