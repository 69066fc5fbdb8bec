/*
 * Turns a mesh into one list of painted corners and one list of indices, then hands both to the
 * painter in a single call. All submeshes share the one material, so they can be joined. Both
 * lists are refilled on each draw that gets past the early returns.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/transform.hpp"

void MeshRenderer::Draw(Painter& painter) {
    if (!mesh || mesh->vertexCount() == 0) return;
    const Material& m = DrawMaterial();
    const Color color = m.GetColor();
    if (color.a <= 0) return;

    const Transform& t = GetTransform();
    const WorldView& view = painter.View();
    const auto& positions = mesh->VertexData();
    const auto& uvs = mesh->UVData();
    const Vector2 offset = m.GetMainTextureOffset(), scale = m.GetMainTextureScale();
    vertices_.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector2 p = view.ToPixels(t.TransformPoint(positions[i]));
        // A vertex without texture coordinates gets {0, 0}. For v = 0.25, scale 2 and offset 0.1
        // this gives 0.6, which the flip below turns into 0.4.
        Vector2 uv = i < uvs.size() ? Vector2::Scale(uvs[i], scale) + offset : Vector2{0, 0};
        // Texture coordinates count v from the bottom; the painter counts from the top.
        vertices_[i] = {p, color, {uv.x, 1.0f - uv.y}};
    }
    // Corners keep the order of the mesh's vertices, so mesh indices work unchanged.
    const int n = static_cast<int>(vertices_.size());
    indices_.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& tri = mesh->SubmeshData(s);
        for (std::size_t k = 0; k + 2 < tri.size(); k += 3) {
            // A triangle naming a vertex that was removed since is skipped, not drawn from garbage.
            if (tri[k] < 0 || tri[k] >= n || tri[k + 1] < 0 || tri[k + 1] >= n || tri[k + 2] < 0 ||
                tri[k + 2] >= n)
                continue;
            indices_.insert(indices_.end(), {tri[k], tri[k + 1], tri[k + 2]});
        }
    }
    if (indices_.empty()) return;
    painter.DrawTriangles(m.GetMainTexture() ? m.GetMainTexture().get() : nullptr, vertices_, indices_);
}
