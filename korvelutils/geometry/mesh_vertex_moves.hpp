#pragma once
// MeshExtension, moving vertices and normals. Each operation reads the whole list once, changes
// the copy and writes it back once, so a bad index leaves the mesh unchanged.
#include <span>

#include "engine/core/vector.hpp"
#include "engine/render/mesh.hpp"

namespace KorvelUtils::MeshExtension {

// ---- Positions ----

void SetVertexPosition(Mesh& mesh, int vertexID, Vector3 newPosition);
void AddVertexPosition(Mesh& mesh, int vertexID, Vector3 offset);
/// Every listed vertex moves to `newPosition`.
void SetVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, Vector3 newPosition);
/// Every listed vertex moves by `offset`, once per listing.
void AddVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, Vector3 offset);
/// Every vertex from `index` to the last moves by `offset`.
void AddVertexPositions(Mesh& mesh, int index, Vector3 offset);
/// P[vertexIDs[i]] = newPositions[i] for each i of `vertexIDs`.
void SetVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> newPositions);
/// P[vertexIDs[i]] += offsets[i] for each i of `vertexIDs`.
void AddVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> offsets);

// ---- Normals ----

void SetVertexNormal(Mesh& mesh, int vertexID, Vector3 newNormal);
void AddVertexNormal(Mesh& mesh, int vertexID, Vector3 offset);
void SetVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, Vector3 newNormal);
void AddVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, Vector3 offset);
void SetVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> newNormals);
void AddVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> offsets);

}  // namespace KorvelUtils::MeshExtension
