#pragma once
// MeshExtension, editing: deleting and dissolving vertices, duplicating vertices and edges,
// extruding edges, and recomputing tangents.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/render/mesh.hpp"

namespace KorvelUtils::MeshExtension {

/// Removes the vertex, every triangle that uses it, and its position, normal and uv; later vertices
/// move down by one. Normals and uvs are removed only where the mesh has them; a mesh whose normals
/// or uvs stop short of the vertex throws std::out_of_range before anything changes. Tangents are
/// not touched.
void DeleteVertex(Mesh& mesh, int vertexId);
/// Closes the hole around the vertex with a border fill of its neighbours (in the order
/// GetVertexNeighbors gives them) into `submesh`, then deletes the vertex.
void DissolveVertex(Mesh& mesh, int vertexId, int submesh);

/// Appends a copy of the vertex (position, normal and uv; the mesh must have uvs); returns its index.
int DuplicateVertex(Mesh& mesh, int vertex);
/// The same with the copy's position moved by `offset`.
int DuplicateVertex(Mesh& mesh, int vertex, Vector3 offset);
/// Duplicates the two vertices of edge `edge` (taken mod 3) of the triangle at `tri`, first corner
/// first; returns the two new indices. No triangle is added.
std::vector<int> DuplicateEdge(Mesh& mesh, int tri, int edge);
std::vector<int> DuplicateEdge(Mesh& mesh, int tri, int edge, Vector3 offset);
/// Duplicates the edge moved by `offset` and joins the old edge to the copy with two triangles in
/// `submesh`, facing the mean normal of the four vertices. Returns the two new indices.
std::vector<int> ExtrudeEdge(Mesh& mesh, int tri, int edge, Vector3 offset, int submesh);

/// Recomputes every vertex's tangent from the triangles' positions and uvs (the mesh must have a
/// normal and a uv per vertex). A triangle with degenerate uvs gives its corners non-finite tangents.
void SolveTangents(Mesh& mesh);

}  // namespace KorvelUtils::MeshExtension
