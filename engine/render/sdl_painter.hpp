#pragma once
// SdlPainter: the painter over SDL's 2D renderer, drawing on a window or on the offscreen software
// target that screenshots use. A frame opens with BeginFrame, which blacks the bars beside a
// letterboxed game and keeps drawing inside the game's part of the target, and closes with
// FinishFrame. Texts are cached by TextPainter between frames.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/painter.hpp"
#include "engine/render/sdl_color.hpp"
#include "engine/render/text_painter.hpp"

class RenderDevice;

/// The painter over SDL's 2D renderer.
class SdlPainter final : public Painter {
  public:
    /// Draws on `device`, which must not be null (std::invalid_argument).
    explicit SdlPainter(std::shared_ptr<RenderDevice> device);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Opens a frame: the whole target black, then the game's part `area` (target pixels, origin
    /// top-left) filled with the opaque `background`; drawing lands inside `area`, whose top-left is
    /// the painter's origin, and the world is seen through `view`.
    void BeginFrame(RectInt area, Color background, const WorldView& view);
    /// Closes a frame: drawing reaches the whole target again and all of it is on the target.
    void FinishFrame();
    /// Drops the cached texts that were not drawn lately; called once after each drawn frame.
    void ForgetOldTexts() { text_.EndFrame(); }
    [[nodiscard]] std::size_t CachedTextCount() const { return text_.CachedCount(); }

    void FillQuad(Rect target, Color color) override;
    void DrawQuad(Texture& texture, const TexturedQuad& quad) override;
    void DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices,
                       std::span<const int> indices) override;
    void DrawLine(Vector2 from, Vector2 to, Color color) override;
    void DrawText(std::string_view text, Rect box, const TextStyle& style) override;

  private:
    std::shared_ptr<RenderDevice> device_;  // first member: it outlives the text cache below
    SDL_Renderer* sdl_;
    TextPainter text_;
    std::vector<SDL_Vertex> vertices_;  // kept between calls: drawing allocates nothing once grown
};
