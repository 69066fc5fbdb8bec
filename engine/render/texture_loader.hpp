#pragma once
// Loading pictures (SVG, PNG and the other formats SDL2_image reads) into textures and sprites.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/sprite.hpp"

/// Limits on what a picture may take: bigger files, rasters or stranger shapes are not loaded.
inline constexpr std::size_t kMaxPictureFileBytes = 16u << 20;
inline constexpr int kMaxTextureSide = 8192;
inline constexpr long long kMaxTexturePixels = 4096LL * 4096;
inline constexpr int kMaxSvgAspect = 32;

/// Loads a picture file into a texture. An SVG is rasterised `rasterHeight` pixels high keeping its
/// aspect (0: its own size), never beyond the limits above; other formats ignore `rasterHeight`.
/// Loads are cached by path and size while someone holds the texture. A file that cannot be read
/// (missing, a folder or FIFO, too large, broken, of an absurd size or shape) is logged and gives a
/// small checkerboard texture, so a bad picture shows without stopping the scene.
std::shared_ptr<Texture> LoadTexture(const std::string& path, int rasterHeight = 0);

/// An SVG rasterised a band of rows at a time, for a picture too slow to draw in one frame: each
/// Step() draws the next band, and the finished texture is the one LoadTexture(path, rasterHeight)
/// then gives (while someone holds it). A picture the bands cannot follow (no plain width, height
/// and view box of one shape) or that fails is loaded whole, as LoadTexture does, by the first Step,
/// as is any picture asked for in fewer than two bands. The bands' edges may shade an edge crossing
/// them a little differently from a whole rasterisation, thin strokes most: fit for broad shapes
/// and gradients (backdrops).
class SvgRaster {
  public:
    SvgRaster(std::string path, int rasterHeight, int bands);
    ~SvgRaster();
    SvgRaster(const SvgRaster&) = delete;
    SvgRaster& operator=(const SvgRaster&) = delete;
    /// Draws the next band; true once the picture is whole.
    bool Step();
    /// The finished texture; null until Step() returned true.
    [[nodiscard]] const std::shared_ptr<Texture>& Result() const { return result_; }

  private:
    struct Bands;
    std::string path_;
    int rasterHeight_;
    std::unique_ptr<Bands> bands_;
    std::shared_ptr<Texture> result_;
};

/// Loads a picture as a sprite of the whole texture.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit = 100.0f,
                                   int rasterHeight = 0, Vector2 pivot = {0.5f, 0.5f});
