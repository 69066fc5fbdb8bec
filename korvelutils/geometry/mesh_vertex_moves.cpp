/*
 * Sets or shifts vertex positions and normals, for one vertex, a list sharing one value, or a list
 * with a value per entry. The public functions mostly just choose a channel and pass their
 * arguments to one of four helpers, which differ in set or add and in shared or paired values.
 * Those helpers, and the shift of a whole tail of vertices, hand an edit to a single read, change
 * and write routine.
 */
#include "korvelutils/geometry/mesh_vertex_moves.hpp"

#include <vector>

#include "korvelutils/collections/collection_detail.hpp"

namespace KorvelUtils::MeshExtension {

using detail::At;

namespace {

// Positions and normals are edited the same way: one read, edits on the copy, one write.
enum class Channel { Positions, Normals };

// Returns by value, so edits stay invisible to the mesh until Write puts the list back.
std::vector<Vector3> Read(const Mesh& mesh, Channel channel) {
    return channel == Channel::Positions ? mesh.vertices() : mesh.normals();
}

// Must pair each channel with the same list as Read; a mismatch would overwrite one kind of data
// with the other.
void Write(Mesh& mesh, Channel channel, const std::vector<Vector3>& list) {
    if (channel == Channel::Positions)
        mesh.SetVertices(list);
    else
        mesh.SetNormals(list);
}

// Runs `edit` on the copied list. An exception from it skips Write, which is what makes each
// operation all or nothing. The list is written back even when the edit changed nothing.
template <typename Edit>
void EditChannel(Mesh& mesh, Channel channel, Edit&& edit) {
    std::vector<Vector3> list = Read(mesh, channel);
    edit(list);
    Write(mesh, channel, list);
}

// Repeating an id has no further effect, since it is given the same value again. `operation`
// carries the public function's name to the index check.
void SetEach(Mesh& mesh, Channel channel, std::span<const int> ids, Vector3 value, const char* operation) {
    EditChannel(mesh, channel, [&](std::vector<Vector3>& list) {
        for (int id : ids) At(list, id, operation) = value;
    });
}

// Repeated ids add up: ids {4, 4} with offset (0, 1, 0) raise vertex 4 by 2.
void AddEach(Mesh& mesh, Channel channel, std::span<const int> ids, Vector3 offset, const char* operation) {
    EditChannel(mesh, channel, [&](std::vector<Vector3>& list) {
        for (int id : ids) At(list, id, operation) += offset;
    });
}

// `ids` sets the length: extra values are ignored, and too few make At throw before anything is
// written. If an id is repeated, its last value wins.
void SetPaired(Mesh& mesh, Channel channel, std::span<const int> ids, std::span<const Vector3> values,
               const char* operation) {
    EditChannel(mesh, channel, [&](std::vector<Vector3>& list) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            At(list, ids[i], operation) = At(values, static_cast<long long>(i), operation);
    });
}

// Same length rule as SetPaired, but repeats accumulate: ids {2, 2} with offsets (1, 0, 0) and (0,
// 1, 0) move vertex 2 by (1, 1, 0).
void AddPaired(Mesh& mesh, Channel channel, std::span<const int> ids, std::span<const Vector3> offsets,
               const char* operation) {
    EditChannel(mesh, channel, [&](std::vector<Vector3>& list) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            At(list, ids[i], operation) += At(offsets, static_cast<long long>(i), operation);
    });
}

}  // namespace

// The parameter is viewed as a list of one; the span may point at it because SetEach finishes
// before this function returns.
void SetVertexPosition(Mesh& mesh, int vertexID, Vector3 newPosition) {
    SetEach(mesh, Channel::Positions, std::span<const int>(&vertexID, 1), newPosition, "SetVertexPosition");
}

void AddVertexPosition(Mesh& mesh, int vertexID, Vector3 offset) {
    AddEach(mesh, Channel::Positions, std::span<const int>(&vertexID, 1), offset, "AddVertexPosition");
}

void SetVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, Vector3 newPosition) {
    SetEach(mesh, Channel::Positions, vertexIDs, newPosition, "SetVertexPositions");
}

void AddVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, Vector3 offset) {
    AddEach(mesh, Channel::Positions, vertexIDs, offset, "AddVertexPositions");
}

// Here a lone int is the start of a range, unlike AddVertexPosition, which moves just that vertex.
// It suits the index AddMesh returns, to shift everything just appended.
void AddVertexPositions(Mesh& mesh, int index, Vector3 offset) {
    EditChannel(mesh, Channel::Positions, [&](std::vector<Vector3>& list) {
        // A start past the end moves nothing; a negative start is a bad index.
        if (index < 0) detail::CheckIndex(index, list.size(), "AddVertexPositions");
        // With 5 vertices, index 3 moves vertices 3 and 4, and index 5 moves none. The check above
        // must come first: a negative index would turn into a huge unsigned start and be silently
        // ignored.
        for (std::size_t i = static_cast<std::size_t>(index); i < list.size(); ++i) list[i] += offset;
    });
}

void SetVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> newPositions) {
    SetPaired(mesh, Channel::Positions, vertexIDs, newPositions, "SetVertexPositions");
}

void AddVertexPositions(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> offsets) {
    AddPaired(mesh, Channel::Positions, vertexIDs, offsets, "AddVertexPositions");
}

// The normal is stored as given, without scaling to unit length. On a mesh with no normals the
// list is empty, so any id throws.
void SetVertexNormal(Mesh& mesh, int vertexID, Vector3 newNormal) {
    SetEach(mesh, Channel::Normals, std::span<const int>(&vertexID, 1), newNormal, "SetVertexNormal");
}

void AddVertexNormal(Mesh& mesh, int vertexID, Vector3 offset) {
    AddEach(mesh, Channel::Normals, std::span<const int>(&vertexID, 1), offset, "AddVertexNormal");
}

void SetVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, Vector3 newNormal) {
    SetEach(mesh, Channel::Normals, vertexIDs, newNormal, "SetVertexNormals");
}

// The sums are not renormalised, so callers that need unit normals, as SolveTangents does, must
// restore the length themselves.
void AddVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, Vector3 offset) {
    AddEach(mesh, Channel::Normals, vertexIDs, offset, "AddVertexNormals");
}

void SetVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> newNormals) {
    SetPaired(mesh, Channel::Normals, vertexIDs, newNormals, "SetVertexNormals");
}

void AddVertexNormals(Mesh& mesh, std::span<const int> vertexIDs, std::span<const Vector3> offsets) {
    AddPaired(mesh, Channel::Normals, vertexIDs, offsets, "AddVertexNormals");
}

}  // namespace KorvelUtils::MeshExtension
