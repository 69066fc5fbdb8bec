#include "engine/render/mesh_renderer.hpp"

#include <vector>

#include "engine/render/render_context.hpp"
#include "engine/scene/transform.hpp"

void MeshRenderer::Draw(RenderContext& ctx) {
    if (!mesh || mesh->vertexCount() == 0) return;
    const Material& m = DrawMaterial();
    const SDL_Color color = ToSDLColor(m.GetColor());
    if (color.a == 0) return;
    SDL_Texture* gpu = m.GetMainTexture() ? ctx.Bind(*m.GetMainTexture()) : nullptr;
    if (gpu) SDL_SetTextureColorMod(gpu, 255, 255, 255), SDL_SetTextureAlphaMod(gpu, 255);

    const Transform& t = GetTransform();
    const auto& positions = mesh->VertexData();
    const auto& uvs = mesh->UVData();
    const Vector2 offset = m.GetMainTextureOffset(), scale = m.GetMainTextureScale();
    std::vector<SDL_Vertex> verts(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector2 p = ctx.view.ToPixels(t.TransformPoint(positions[i]));
        Vector2 uv = i < uvs.size() ? Vector2::Scale(uvs[i], scale) + offset : Vector2{0, 0};
        // Texture coordinates count v from the bottom; SDL counts from the top.
        verts[i] = {{p.x, p.y}, color, {uv.x, 1.0f - uv.y}};
    }
    const int n = static_cast<int>(verts.size());
    std::vector<int> indices;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& tri = mesh->SubmeshData(s);
        for (std::size_t k = 0; k + 2 < tri.size(); k += 3) {
            // A triangle naming a vertex that was removed since is skipped, not drawn from garbage.
            if (tri[k] < 0 || tri[k] >= n || tri[k + 1] < 0 || tri[k + 1] >= n || tri[k + 2] < 0 ||
                tri[k + 2] >= n)
                continue;
            indices.insert(indices.end(), {tri[k], tri[k + 1], tri[k + 2]});
        }
    }
    if (indices.empty()) return;
    SDL_RenderGeometry(ctx.sdl, gpu, verts.data(), n, indices.data(), static_cast<int>(indices.size()));
}
