#pragma once
// FillRingRenderer: shows the interface Image on its own object as a ring in the world, centred on
// the object: a faint full track, and over it an arc in the image's colour that sweeps the image's
// fill amount from the top (a pair's timer over the two people it watches). The image belongs to
// no canvas, so the interface never walks or hit-tests it, and the ring follows its object without
// any per-frame placement. The arc is drawn as a plain strip: the software renderer cuts textured
// fans off away from the target's corner, and the ring needs no picture.
#include "engine/core/color.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/renderer.hpp"

class FillRingRenderer final : public Renderer {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "FillRingRenderer"; }

    /// Radius of the ring's centre line and its width, in world units.
    float radius = 0.35f;
    float width = 0.12f;
    Color trackColor{1, 1, 1, 0.55f};

    void Draw(Painter& painter) override;

  private:
    /// An arc from the top through `turns` of a circle (clockwise unless told), in target pixels.
    static void DrawArc(Painter& painter, Vector2 centre, Vector2 r, float turns, bool clockwise,
                        float lineWidth, Color c);
};
