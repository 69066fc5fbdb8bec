#pragma once
// Painter: the one way world renderers and interface elements draw. It knows a handful of
// primitives (flat and textured quads, triangles, polylines with a width, one-pixel lines and
// text) and the frame they go into (its size and the main camera's view); what draws them is
// behind it (SdlPainter). Every coordinate is in target pixels with the origin at the top-left and
// y running down, the way the frame is stored; texture sources count their rows from the top too.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/world_view.hpp"

class Texture;

/// One corner of a painted triangle.
struct PaintVertex {
    Vector2 position;  ///< target pixels, origin top-left
    Color color;       ///< the corner's colour; it multiplies the texture where there is one
    Vector2 uv;        ///< the place in the texture, 0..1 across and down from the top row
    bool operator==(const PaintVertex&) const = default;
};

/// A picture laid on a rectangle of the target, tinted, and optionally turned and mirrored.
struct TexturedQuad {
    Rect target;                    ///< target pixels, origin top-left
    std::optional<RectInt> source;  ///< texture pixels, rows from the top; empty: the whole texture
    Color tint = Color::white();
    float angle = 0;  ///< degrees counter-clockwise on screen, about `pivot`
    Vector2 pivot{};  ///< the turning point, in pixels from the target's top-left corner
    bool flipX = false;
    bool flipY = false;
    bool operator==(const TexturedQuad&) const = default;
};

/// Where a text's lines sit across its box.
enum class TextAlignX { Left, Center, Right };
/// Where a text's block of lines sits up and down its box.
enum class TextAlignY { Top, Middle, Bottom };

/// How a text is drawn: its size, weight, colour and place inside its box.
struct TextStyle {
    int pixelSize = 32;  ///< pixels per em
    bool bold = false;
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;
    Color color = Color::white();
    bool operator==(const TextStyle&) const = default;
};

/// The primitives that renderers and interface elements draw with, into one frame.
class Painter {
  public:
    virtual ~Painter() = default;

    /// The size of the game's part of the target, in pixels.
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// The main camera's view of this frame (an unrotated default view when there is no camera).
    [[nodiscard]] const WorldView& View() const { return view_; }

    /// A rectangle of one colour, blended by its alpha.
    virtual void FillQuad(Rect target, Color color) = 0;
    /// A picture (or part of one) on a rectangle; a texture the backend cannot take draws nothing.
    virtual void DrawQuad(Texture& texture, const TexturedQuad& quad) = 0;
    /// Triangles, three indices each, with colours at the corners; `texture` may be null. An index
    /// outside `vertices` is misuse (std::out_of_range).
    virtual void DrawTriangles(Texture* texture, std::span<const PaintVertex> vertices,
                               std::span<const int> indices) = 0;
    /// A line one pixel wide, for debug drawing.
    virtual void DrawLine(Vector2 from, Vector2 to, Color color) = 0;
    /// `text` inside `box`: broken at "\n", wrapped at the box's width and placed by the style's
    /// alignment; the box may be too small, the text is not cut.
    virtual void DrawText(std::string_view text, Rect box, const TextStyle& style) = 0;

    /// A strip along the points, each with its own width and colour; corners are mitred so that the
    /// strip has no gaps, and `loop` closes it. Fewer than two points, or lists of unequal length,
    /// draw nothing.
    void DrawPolyline(std::span<const Vector2> points, std::span<const float> widths,
                      std::span<const Color> colors, bool loop);

  protected:
    /// Starts a frame of `width` x `height` pixels seen through `view`.
    void SetFrame(const WorldView& view, int width, int height) {
        view_ = view;
        width_ = width;
        height_ = height;
    }

  private:
    WorldView view_;
    int width_ = 0;
    int height_ = 0;
    // Kept between calls so that drawing a line allocates nothing once the lists have grown.
    std::vector<PaintVertex> stripVertices_;
    std::vector<int> stripIndices_;
};
