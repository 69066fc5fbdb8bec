#pragma once
// SdlPainter: the painter over SDL's 2D renderer, drawing on a window or on the offscreen software
// target that screenshots use. A frame opens with BeginFrame, which blacks the bars beside a
// letterboxed game and keeps drawing inside the game's part of the target, and closes with
// FinishFrame. Texts are cached by TextPainter between frames.
//
// Where the target keeps showing its last frame until the next one is drawn (a browser's canvas,
// the offscreen surface), the painter can be told to reuse unchanged frames: it then keeps the
// frame's drawing as a list until FinishFrame, and a list equal in every drawn field to the last
// one drawn sends nothing to the GPU. A still screen then costs the phone no drawing and the page
// no compositing.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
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
    /// Closes a frame: drawing reaches the whole target again and all of it is on the target. False
    /// when the frame was left undrawn, being the same as the last one drawn (see
    /// SetReuseUnchangedFrames), or when no frame was open.
    bool FinishFrame();
    /// Lets a frame equal to the last one drawn stay undrawn. Off by default: a window whose last
    /// frame may be lost (a desktop window uncovered) must draw every frame. Textures drawn in a
    /// frame must then live until FinishFrame, which draws them.
    void SetReuseUnchangedFrames(bool reuse);
    /// Makes the next frame draw even when it is the same as the last one (its pixels were lost).
    void ForgetShownFrame() { shown_.Clear(); }
    /// Ends the frame being listed without drawing it, its texts rendered into the cache (its
    /// pictures were uploaded as they were listed). False when no frame was being listed.
    bool PrepareFrame();
    [[nodiscard]] bool ReusesUnchangedFrames() const { return reuse_; }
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
    enum class Kind { Fill, Quad, Triangles, Line, Text };
    // One drawing call, with everything that decides its pixels. A texture is named by its GPU copy
    // and the serial of that copy's last upload, so a changed or replaced picture never compares equal.
    struct Command {
        Kind kind = Kind::Fill;
        Color color;       // Fill, Line
        Rect rect;         // Fill: the target; Text: the box
        TexturedQuad quad;  // Quad
        SDL_Texture* gpu = nullptr;
        unsigned long long serial = 0;
        int filter = 0;
        std::size_t first = 0, count = 0;              // Triangles: vertices; Text: characters
        std::size_t firstIndex = 0, indexCount = 0;    // Triangles
        TextStyle style;                               // Text
        Vector2 from, to;                              // Line
        bool operator==(const Command&) const = default;
    };
    struct Frame {
        int targetWidth = 0, targetHeight = 0;
        unsigned long long targetEpoch = ~0ull;  // RenderDevice::ShownFrameEpoch; none yet
        RectInt area{};
        Color background;
        std::vector<Command> commands;
        std::vector<PaintVertex> vertices;
        std::vector<int> indices;
        std::string text;
        bool operator==(const Frame&) const = default;
        void Clear();
        /// A Text command's characters.
        [[nodiscard]] std::string_view TextOf(const Command& c) const {
            return std::string_view(text).substr(c.first, c.count);
        }
    };

    void RunBegin(RectInt area, Color background);
    void RunFinish();
    void RunFill(Rect target, Color color);
    void RunQuad(SDL_Texture* gpu, const TexturedQuad& quad);
    void RunTriangles(SDL_Texture* gpu, std::span<const PaintVertex> vertices, std::span<const int> indices);
    void RunLine(Vector2 from, Vector2 to, Color color);
    void Replay(const Frame& frame);

    std::shared_ptr<RenderDevice> device_;  // first member: it outlives the text cache below
    SDL_Renderer* sdl_;
    TextPainter text_;
    std::vector<SDL_Vertex> vertices_;  // kept between calls: drawing allocates nothing once grown
    bool reuse_ = false;
    bool open_ = false;  // a frame is being listed
    Frame frame_;        // the frame being listed
    Frame shown_;        // the last frame drawn
};
