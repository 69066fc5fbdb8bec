#pragma once
// Small meshes whose answers are known by hand.
#include <memory>
#include <vector>

#include "engine/render/mesh.hpp"

namespace KorvelUtils::MeshFixtures {

/// The unit square in z = 0: vertices 0..3 at (0,0), (1,0), (1,1), (0,1), normals +z, uvs equal to
/// x and y; triangles (0, 1, 2) and (0, 2, 3), both facing +z.
inline std::shared_ptr<Mesh> UnitQuad() {
    auto m = Mesh::Create();
    const std::vector<Vector3> p{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    m->SetVertices(p);
    m->SetNormals(std::vector<Vector3>(4, Vector3{0, 0, 1}));
    m->SetUV(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    return m;
}

/// The unit cube from (0,0,0) to (1,1,1): 8 corner vertices and 12 outward triangles.
inline std::shared_ptr<Mesh> UnitCube() {
    auto m = Mesh::Create();
    std::vector<Vector3> p;
    for (int i = 0; i < 8; ++i)
        p.push_back(
            {static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), static_cast<float>((i >> 2) & 1)});
    m->SetVertices(p);
    std::vector<Vector3> n;
    for (const Vector3& v : p) n.push_back((v - Vector3{0.5f, 0.5f, 0.5f}).normalized());
    m->SetNormals(n);
    m->SetTriangles(std::vector<int>{0, 2, 3, 0, 3, 1,    // z = 0
                                     4, 5, 7, 4, 7, 6,    // z = 1
                                     0, 1, 5, 0, 5, 4,    // y = 0
                                     2, 6, 7, 2, 7, 3,    // y = 1
                                     0, 4, 6, 0, 6, 2,    // x = 0
                                     1, 3, 7, 1, 7, 5});  // x = 1
    return m;
}

/// A square ring 1..4 around a centre vertex 0, closed by four triangles (0, i, i + 1), all facing
/// +z; normals +z, uvs equal to x and y.
inline std::shared_ptr<Mesh> Fan() {
    auto m = Mesh::Create();
    const std::vector<Vector3> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    m->SetVertices(p);
    m->SetNormals(std::vector<Vector3>(p.size(), Vector3{0, 0, 1}));
    std::vector<Vector2> uv;
    for (const Vector3& v : p) uv.push_back({v.x, v.y});
    m->SetUV(uv);
    m->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1});
    return m;
}

/// Face normal of the triangle at `tri` of the whole list.
inline Vector3 FaceNormal(const Mesh& m, int tri) {
    const std::vector<int> t = m.triangles();
    const std::vector<Vector3> p = m.vertices();
    const auto at = [&](int k) { return p[static_cast<std::size_t>(t[static_cast<std::size_t>(k)])]; };
    return Vector3::Cross(at(tri + 1) - at(tri), at(tri + 2) - at(tri));
}

}  // namespace KorvelUtils::MeshFixtures
