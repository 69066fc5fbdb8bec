#pragma once
// Mesh: vertex lists (positions, normals, texture coordinates of channel 0, tangents) and one
// triangle index list per submesh. Reads return new lists; writes replace whole lists.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/vector.hpp"

/// Vertex lists (positions, normals, texture coordinates of channel 0, tangents) and one triangle index list
/// per submesh.
class Mesh {
  public:
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] std::vector<Vector3> vertices() const { return vertices_; }
    void SetVertices(std::span<const Vector3> v) { vertices_.assign(v.begin(), v.end()); }
    [[nodiscard]] std::vector<Vector3> normals() const { return normals_; }
    void SetNormals(std::span<const Vector3> n) { normals_.assign(n.begin(), n.end()); }
    /// Texture coordinates of channel 0; may be empty.
    [[nodiscard]] std::vector<Vector2> uv() const { return uv_; }
    void SetUV(std::span<const Vector2> uv) { uv_.assign(uv.begin(), uv.end()); }
    [[nodiscard]] std::vector<Vector4> tangents() const { return tangents_; }
    void SetTangents(std::span<const Vector4> t) { tangents_.assign(t.begin(), t.end()); }

    [[nodiscard]] int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    /// Grows with empty submeshes, or drops submeshes from the end.
    void SetSubMeshCount(int count);
    /// Every submesh's triangles joined in submesh order.
    [[nodiscard]] std::vector<int> triangles() const;
    /// Makes the mesh one submesh holding `indices`.
    void SetTriangles(std::span<const int> indices);
    /// One submesh's index list; every 3 indices form a triangle.
    [[nodiscard]] std::vector<int> GetTriangles(int submesh) const;
    /// Replaces one submesh's index list. Its length must be a multiple of 3 and every index must
    /// name a vertex.
    void SetTriangles(std::span<const int> indices, int submesh);
    /// Empties every list and leaves one empty submesh.
    void Clear();

    // For drawing, without copies.
    [[nodiscard]] const std::vector<Vector3>& VertexData() const { return vertices_; }
    [[nodiscard]] const std::vector<Vector2>& UVData() const { return uv_; }
    [[nodiscard]] const std::vector<int>& SubmeshData(int submesh) const;

  private:
    void CheckSubmesh(int submesh, const char* what) const;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Vector4> tangents_;
    std::vector<std::vector<int>> submeshes_{1};
};
