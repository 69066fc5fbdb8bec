#pragma once
// TextureExtension: pixel editing of the engine's 2D textures. Copies, quarter turns, mirrors and
// crops return new textures, already applied. Pixel access, drawing and island fills write into the
// given texture and do not apply: the caller applies once after drawing. Cells are (x, y) with y up
// from the bottom row; writes outside the texture are dropped and reads outside it follow its wrap
// mode.
#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/texture.hpp"

namespace KorvelUtils::TextureExtension {

// ---- New textures ----

/// A texture of the given size with `tex`'s format (with a mipmap chain), filter and wrap modes;
/// its pixels are not set and it is not applied.
[[nodiscard]] std::shared_ptr<Texture> CreateSimilar(const Texture& tex, int width, int height);
/// A copy of every pixel.
[[nodiscard]] std::shared_ptr<Texture> Duplicate(const Texture& tex);
/// A quarter turn clockwise: the pixel at (x, y) lands at (y, width - 1 - x). The result is
/// height x width, so a texture that is not square turns whole.
[[nodiscard]] std::shared_ptr<Texture> Rotated90(const Texture& tex);
/// `times` mod 4 quarter turns (the remainder takes the sign of `times`); a remainder of 0 or less
/// returns `tex` itself. Every turn makes a new texture.
[[nodiscard]] std::shared_ptr<Texture> Rotated90(const std::shared_ptr<Texture>& tex, int times);
/// Mirrored left to right.
[[nodiscard]] std::shared_ptr<Texture> FlippedX(const Texture& tex);
/// Mirrored top to bottom.
[[nodiscard]] std::shared_ptr<Texture> FlippedY(const Texture& tex);
/// The width x height block whose lower-left pixel is (x, y); the block must lie inside `tex`.
[[nodiscard]] std::shared_ptr<Texture> Cropped(const Texture& tex, int x, int y, int width, int height);
[[nodiscard]] std::shared_ptr<Texture> Cropped(const Texture& tex, Vector2Int pos, Vector2Int size);

// ---- Pixels and drawing ----

[[nodiscard]] Color GetPixel(const Texture& tex, Vector2Int pos);
void SetPixel(Texture& tex, Vector2Int pos, Color color);
/// Every cell of the straight line from p1 to p2.
void DrawLine(Texture& tex, Vector2Int p1, Vector2Int p2, Color color);
/// Every cell within `thickness` of the line.
void DrawLine(Texture& tex, Vector2Int p1, Vector2Int p2, Color color, int thickness);
/// The circle's outline.
void DrawCircumference(Texture& tex, int radius, Vector2Int center, Color color);
/// The outline's arc between two angles (degrees clockwise from straight up).
void DrawCircumference(Texture& tex, int radius, Vector2Int center, float startAngle, float finishAngle,
                       Color color);
/// The filled disc: the outline and every cell at most `radius` from `center`.
void DrawCircle(Texture& tex, int radius, Vector2Int center, Color color);

// ---- Islands ----

/// The pixels reached from `origin` over edge neighbours through pixels whose HCL distance to the
/// origin's colour is at most `colorDistanceThreshold`, in breadth-first order, followed into the
/// first differing pixels (included once, not expanded). Only the texture's own pixels take part;
/// an origin whose colour has NaN distances (black, dark greys) gives just itself. An origin outside
/// the texture throws std::out_of_range.
[[nodiscard]] std::vector<Vector2Int> SelectPixelIsland(const Texture& tex, Vector2Int origin,
                                                        float colorDistanceThreshold);
/// Writes `color` at every cell SelectPixelIsland gives.
void SetPixelIsland(Texture& tex, Vector2Int origin, Color color, float colorDistanceThreshold);

}  // namespace KorvelUtils::TextureExtension
