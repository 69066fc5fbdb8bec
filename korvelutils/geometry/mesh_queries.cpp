/*
 * Answers questions about a mesh without changing it: triangle areas, random surface points, where
 * an edge lies, and how vertices neighbour one another. The edge queries share one matcher that
 * runs on the joined triangle list, while random points go through (submesh, triangle) ids
 * weighted by area. The inner-vertex test chains the neighbour query into a ring search, which
 * reads adjacency from a table built in one scan of the triangles.
 */
#include "korvelutils/geometry/mesh_queries.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "korvelutils/collections/collection_detail.hpp"
#include "korvelutils/collections/collection_random.hpp"
#include "korvelutils/collections/random_utils.hpp"

namespace KorvelUtils::MeshExtension {

using detail::At;

namespace {

/// The three corners of the triangle whose first corner sits at `tri` of `triangles`.
std::array<int, 3> Corners(const std::vector<int>& triangles, int tri, const char* operation) {
    // Adding in long long keeps a `tri` near the int limit from overflowing before At can reject
    // it.
    return {At(triangles, tri, operation), At(triangles, static_cast<long long>(tri) + 1, operation),
            At(triangles, static_cast<long long>(tri) + 2, operation)};
}

// Returns the first edge whose ends match in either direction, or -1. For corners (4, 7, 9), the
// pair 9, 7 gives edge 1 and the pair 4, 9 gives edge 2, which wraps back to the first corner.
int EdgeIndexIn(const std::vector<int>& triangles, int tri, int v1, int v2, const char* operation) {
    const std::array<int, 3> c = Corners(triangles, tri, operation);
    for (int e = 0; e < 3; ++e) {
        const int a = c[static_cast<std::size_t>(e)];
        const int b = c[static_cast<std::size_t>((e + 1) % 3)];
        if ((a == v1 && b == v2) || (a == v2 && b == v1)) return e;
    }
    return -1;
}

/// Adjacency among the listed vertices, by list position, from one read of the triangles.
std::vector<std::vector<bool>> ListAdjacency(const std::vector<int>& triangles, std::span<const int> list) {
    // The table is symmetric, since both orders of each corner pair are visited. A vertex counts
    // as adjacent to itself only if a triangle names it at two corners. The cost grows with
    // triangles times n squared, so lists should stay short.
    const std::size_t n = list.size();
    std::vector<std::vector<bool>> adjacent(n, std::vector<bool>(n, false));
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                for (std::size_t a = 0; a < 3; ++a)
                    for (std::size_t b = 0; b < 3; ++b)
                        if (a != b && triangles[t + a] == list[i] && triangles[t + b] == list[j])
                            adjacent[i][j] = true;
    return adjacent;
}

}  // namespace

float TriArea(Vector3 u, Vector3 v) { return 0.5f * Vector3::Cross(u, v).magnitude(); }

// Both sides start at v1; reordering the vertices can flip the cross product but does not change
// its length.
float TriArea(const Mesh& mesh, int v1, int v2, int v3) {
    const auto& p = mesh.VertexData();
    const Vector3 a = At(p, v1, "TriArea");
    return TriArea(At(p, v2, "TriArea") - a, At(p, v3, "TriArea") - a);
}

float TriArea(const Mesh& mesh, Vector2Int triId) {
    const auto& list = mesh.SubmeshData(triId.x);
    // Triangle i starts at entry 3 * i of its own submesh list, so triId (1, 2) reads entries 6, 7
    // and 8 of submesh 1.
    const long long k = 3LL * triId.y;
    return TriArea(mesh, At(list, k, "TriArea"), At(list, k + 1, "TriArea"), At(list, k + 2, "TriArea"));
}

Vector3 RandomPoint(const Mesh& mesh) {
    // `ids` and `areas` are filled in step, so that entry i of one is the weight of entry i of the
    // other in the draw below.
    std::vector<Vector2Int> ids;
    std::vector<float> areas;
    ForEachTriangleId(mesh, [&](Vector2Int id) {
        ids.push_back(id);
        areas.push_back(TriArea(mesh, id));
    });
    const Vector2Int id = CollectionExtension::RandomElement(ids, areas);
    const auto& list = mesh.SubmeshData(id.x);
    const auto& p = mesh.VertexData();
    // No bounds checks are needed from here on: TriArea has already read these same entries and
    // vertices through At for each id.
    const std::size_t k = 3 * static_cast<std::size_t>(id.y);
    const Vector3 a = p[static_cast<std::size_t>(list[k])];
    const Vector3 b = p[static_cast<std::size_t>(list[k + 1])];
    const Vector3 c = p[static_cast<std::size_t>(list[k + 2])];
    // The triangle is passed as one corner and the two sides leaving it, not as three corners.
    return RandomUtils::RandomPointInTriangle(a, b - a, c - a);
}

bool TriContainsEdge(const Mesh& mesh, int tri, int v1, int v2) {
    return EdgeIndexIn(mesh.triangles(), tri, v1, v2, "TriContainsEdge") >= 0;
}

std::vector<int> TrisContainigEdge(const Mesh& mesh, int v1, int v2) {
    // Copied once for the whole scan; calling TriContainsEdge in the loop would copy the joined
    // list for each triangle.
    const std::vector<int> triangles = mesh.triangles();
    std::vector<int> found;
    for (int tri = 0; tri + 2 < static_cast<int>(triangles.size()); tri += 3)
        if (EdgeIndexIn(triangles, tri, v1, v2, "TrisContainigEdge") >= 0) found.push_back(tri);
    return found;
}

int EdgeIndexInTri(const Mesh& mesh, int tri, int v1, int v2) {
    return EdgeIndexIn(mesh.triangles(), tri, v1, v2, "EdgeIndexInTri");
}

std::vector<int> EdgeIndexInTriList(const Mesh& mesh, std::span<const int> triList, int v1, int v2) {
    const std::vector<int> triangles = mesh.triangles();
    std::vector<int> edges;
    edges.reserve(triList.size());
    // A triangle without the edge still contributes -1, so the result lines up with `triList`
    // entry by entry.
    for (int tri : triList) edges.push_back(EdgeIndexIn(triangles, tri, v1, v2, "EdgeIndexInTriList"));
    return edges;
}

// Keeps first-seen order: triangles (0, 1, 2) and (0, 2, 3) give vertex 0 the neighbours 1, 2, 3.
// DissolveVertex uses this order as its polygon outline, so sorting the result would change the
// faces it builds.
std::vector<int> GetVertexNeighbors(const Mesh& mesh, int vertexId) {
    const std::vector<int> triangles = mesh.triangles();
    std::vector<int> neighbours;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (triangles[t] != vertexId && triangles[t + 1] != vertexId && triangles[t + 2] != vertexId)
            continue;
        for (std::size_t c = t; c < t + 3; ++c) {
            const int v = triangles[c];
            // A degenerate triangle may name the vertex twice; it is still not its own neighbour.
            if (v != vertexId && std::ranges::find(neighbours, v) == neighbours.end())
                neighbours.push_back(v);
        }
    }
    return neighbours;
}

bool AreVertexNeighbors(const Mesh& mesh, int v1, int v2) {
    const std::array<int, 2> pair{v1, v2};
    // The table is indexed by list position, not by vertex number, so [0][1] is v1 against v2.
    return ListAdjacency(mesh.triangles(), pair)[0][1];
}

bool IsVertexListCiclic(const Mesh& mesh, std::span<const int> vertexList) {
    const std::size_t n = vertexList.size();
    if (n < 3) return false;
    const auto adjacent = ListAdjacency(mesh.triangles(), vertexList);
    std::vector<bool> used(n, false);
    // Fixing the first vertex loses no solutions, because a closed ring can be read from any of
    // its members.
    used[0] = true;
    // Depth-first over ring orders starting at the first listed vertex, candidates in list order.
    std::function<bool(std::size_t, std::size_t)> extend = [&](std::size_t last, std::size_t length) {
        // With all vertices placed, the chain is a ring only if the last one also touches the
        // first.
        if (length == n) return static_cast<bool>(adjacent[last][0]);
        for (std::size_t next = 0; next < n; ++next) {
            if (used[next] || !adjacent[last][next]) continue;
            used[next] = true;
            if (extend(next, length + 1)) return true;
            // Backtracking: the candidate led nowhere from this position, so it is released for
            // other orders to use.
            used[next] = false;
        }
        return false;
    };
    return extend(0, 1);
}

// An open fan fails: triangles (0, 1, 2) and (0, 2, 3) give vertex 0 the neighbours 1, 2, 3, but 1
// and 3 do not touch. Adding (0, 3, 1) closes the ring and makes the result true.
bool IsInnerVertex(const Mesh& mesh, int vertexId) {
    return IsVertexListCiclic(mesh, GetVertexNeighbors(mesh, vertexId));
}

}  // namespace KorvelUtils::MeshExtension
