/*
 * Keeps one triangle index list per submesh and guards access to them. Indices are checked against
 * the vertex count only when a list is set, so vertices must go in before the triangles that name
 * them. A shorter vertex list set later leaves the stored indices untouched, which is why
 * MeshRenderer::Draw tests them again.
 */
#include "engine/render/mesh.hpp"

#include <stdexcept>
#include <string>

void Mesh::CheckSubmesh(int submesh, const char* what) const {
    if (submesh < 0 || submesh >= subMeshCount())
        throw std::out_of_range(std::string("Mesh.") + what + ": submesh " + std::to_string(submesh) +
                                " is outside the mesh's " + std::to_string(subMeshCount()) + " submeshes");
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("Mesh.SetSubMeshCount: the count cannot be negative");
    submeshes_.resize(static_cast<std::size_t>(count));
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::SetTriangles(std::span<const int> indices) {
    // After SetSubMeshCount(0) there is no submesh 0, and the checked overload below would throw.
    if (submeshes_.empty()) submeshes_.resize(1);
    SetTriangles(indices, 0);
    // The extra submeshes go last, so a rejected index list throws before they are lost.
    submeshes_.resize(1);
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    CheckSubmesh(submesh, "GetTriangles");
    return submeshes_[static_cast<std::size_t>(submesh)];
}

const std::vector<int>& Mesh::SubmeshData(int submesh) const {
    CheckSubmesh(submesh, "SubmeshData");
    return submeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::SetTriangles(std::span<const int> indices, int submesh) {
    CheckSubmesh(submesh, "SetTriangles");
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("Mesh.SetTriangles: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles");
    // All checks come before the assignment, so a throw leaves the old list whole. With 4
    // vertices, 0 to 3 pass and 4 throws.
    for (int i : indices)
        if (i < 0 || i >= vertexCount())
            throw std::out_of_range("Mesh.SetTriangles: index " + std::to_string(i) +
                                    " names no vertex (the mesh has " + std::to_string(vertexCount()) + ")");
    submeshes_[static_cast<std::size_t>(submesh)].assign(indices.begin(), indices.end());
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    tangents_.clear();
    submeshes_.assign(1, {});
}
