#pragma once
// MeshExtension, building: vertices, triangles (optionally turned to face a direction), convex
// polygon fills and whole meshes appended to a mesh.
#include <span>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/render/mesh.hpp"

namespace KorvelUtils::MeshExtension {

// ---- Vertices ----

/// Appends a vertex's position and normal; returns its index (the old vertex count). Other vertex
/// data (uvs, tangents) is not extended.
int AddVertex(Mesh& mesh, Vector3 position, Vector3 normal);
/// The same, also appending `uv` to texture channel 0.
int AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv);

// ---- Triangles ----

/// Appends the triangle (i0, i1, i2) to `submesh`.
void AddTri(Mesh& mesh, int i0, int i1, int i2, int submesh);
/// Appends the triangle as (i0, i1, i2), or as (i0, i2, i1) when its face normal points away from
/// `forceFacingDirection`; a degenerate or perpendicular triangle keeps its order.
void AddTri(Mesh& mesh, int i0, int i1, int i2, int submesh, Vector3 forceFacingDirection);
/// AddTri facing the mean of the three vertices' normals.
void AddTriFacingNormals(Mesh& mesh, int i0, int i1, int i2, int submesh);

// ---- Convex polygons ----

/// Fan triangulation (p0, p_i, p_i+1) of the polygon; nothing for fewer than 3 vertices.
void FanFillConvexPoly(Mesh& mesh, std::span<const int> polyVertices, int submesh);
void FanFillConvexPoly(Mesh& mesh, std::span<const int> polyVertices, int submesh,
                       Vector3 forceTriFacingDirection);
/// The fan facing the mean normal of all the polygon's vertices.
void FanFillConvexPolyFacingNormals(Mesh& mesh, std::span<const int> polyVertices, int submesh);

/// Border triangulation: each pass cuts every other corner off the polygon, until two vertices are
/// left. A pentagon 0..4 gives (0, 1, 2), (2, 3, 4), (0, 2, 4). The list is consumed: it ends with
/// its two remaining vertices (a list of 2 or fewer is left as it is).
void BorderFillConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh);
void BorderFillConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh,
                          Vector3 forceTriFacingDirection);
/// The border fill facing the mean normal of all the polygon's vertices.
void BorderFillConvexPolyFacingNormals(Mesh& mesh, std::vector<int>& polyVertices, int submesh);

/// The border fills under their general name.
void AddConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh);
void AddConvexPoly(Mesh& mesh, std::vector<int>& polyVertices, int submesh, Vector3 forceTriFacingDirection);
void AddConvexPolyFacingNormals(Mesh& mesh, std::vector<int>& polyVertices, int submesh);

// ---- Whole meshes ----

/// Appends every vertex of `mesh` (with its uv when `mesh` has uvs) and every triangle, submesh by
/// submesh, raising `thisMesh`'s submesh count to `mesh`'s if needed. Returns the index of the first
/// appended vertex.
int AddMesh(Mesh& thisMesh, const Mesh& mesh);
/// The same with every triangle going into the one submesh `subMesh` of `thisMesh`.
int AddMeshAsSubmesh(Mesh& thisMesh, const Mesh& mesh, int subMesh);

}  // namespace KorvelUtils::MeshExtension
