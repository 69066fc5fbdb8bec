#pragma once
// PathRenderer: fills a line renderer every frame with a stretch of a sampled path's vertices,
// from startPercentage of them for sizePercentage of them.
#include <memory>

#include "engine/render/line_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "korvelutils/geometry/vertex_path.hpp"

namespace KorvelUtils {

/// Fills a line renderer every frame with a stretch of a sampled path's vertices, from startPercentage of
/// them for sizePercentage of them.
class PathRenderer : public Component {
  public:
    Ref<LineRenderer> renderTarget;
    std::shared_ptr<VertexPath> curvedPath;
    /// Where the stretch begins, as a fraction of the vertices; limited to 0..1 on every update.
    float startPercentage = 0;
    /// The stretch's length as a fraction of the vertices; limited to 0..(1 - start).
    float sizePercentage = 1;

    [[nodiscard]] bool CanUpdate() const { return renderTarget && curvedPath; }
    /// Redraws the line with world vertices for a world-space line, local ones otherwise.
    void UpdateLine();

    void OnFrameTick(float dt) override { UpdateLine(); }
};

}  // namespace KorvelUtils
