#pragma once
// MeshRenderer: draws a mesh's triangles flat, seen through the camera, coloured and textured by
// its material (texture offset and scale included).
#include <memory>
#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"

/// Draws a mesh's triangles flat, seen through the camera, coloured and textured by its material (texture
/// offset and scale included).
class MeshRenderer final : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}

    std::shared_ptr<Mesh> mesh;

    void Draw(Painter& painter) override;

  private:
    // The triangles as drawn, kept between frames so that drawing allocates nothing.
    std::vector<PaintVertex> vertices_;
    std::vector<int> indices_;
};
