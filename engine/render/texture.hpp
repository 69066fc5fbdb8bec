#pragma once
// Texture: a 2D picture with one colour per pixel, addressed by x to the right and y up from the
// bottom-left pixel. Pixels live in memory; Apply() marks them for upload, and the GPU copy is made
// or refreshed the next time the texture is drawn.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.hpp"

struct SDL_Surface;
struct SDL_Texture;
class RenderDevice;

enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32, RGBAFloat };
enum class FilterMode { Point, Bilinear, Trilinear };
/// How reads outside the texture find a pixel: Clamp takes the nearest edge pixel, Repeat tiles.
enum class TextureWrapMode { Repeat, Clamp };

/// A 2D picture with one colour per pixel, addressed by x to the right and y up from the bottom-left pixel.
class Texture {
  public:
    /// A texture of `width` x `height` transparent pixels. Both sizes must be at least 1.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    static std::shared_ptr<Texture> Create(int width, int height,
                                           TextureFormat format = TextureFormat::RGBA32,
                                           bool mipChain = true);
    /// Takes over a loaded picture (any SDL format); its top row becomes the texture's highest y.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] TextureFormat format() const { return format_; }
    /// 1 without a mipmap chain, else one level per halving down to 1 x 1.
    [[nodiscard]] int mipmapCount() const { return mipmapCount_; }
    [[nodiscard]] FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode m) { filterMode_ = m; }
    [[nodiscard]] TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode m) { wrapMode_ = m; }

    /// All pixels, row by row from the bottom row, left to right.
    [[nodiscard]] std::vector<Color> GetPixels() const;
    /// The block of `blockWidth` x `blockHeight` pixels whose lower-left pixel is (x, y), row by row.
    /// The block must lie inside the texture.
    [[nodiscard]] std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    /// All pixels read in place, in the order GetPixels gives; valid until the pixels are replaced
    /// or written. For readers of many pixels that would otherwise copy them or ask one at a time.
    [[nodiscard]] std::span<const Color> PixelsInPlace() const {
        Decode();
        return pixels_;
    }
    /// Replaces every pixel; `colors` holds width x height colours in the order GetPixels gives.
    void SetPixels(std::span<const Color> colors);
    /// The pixel at (x, y); coordinates outside the texture follow the wrap mode.
    [[nodiscard]] Color GetPixel(int x, int y) const {
        // Decoded pixels inside the texture are read in place: pixel-by-pixel readers mostly ask for those.
        if (!source_ && x >= 0 && y >= 0 && x < width_ && y < height_)
            return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)];
        return GetPixelWrapped(x, y);
    }
    /// Writes one pixel; a write outside the texture changes nothing.
    void SetPixel(int x, int y, Color color);
    /// Marks the written pixels for upload: drawing shows them from the next frame on.
    void Apply();

    /// The GPU copy for `device`, made or refreshed as needed; nullptr when SDL refuses.
    SDL_Texture* Bind(const std::shared_ptr<RenderDevice>& device);
    /// Changes with every upload of the GPU copy, and no two uploads of any textures share one: a
    /// painter tells by it that a picture drawn again is the same picture.
    [[nodiscard]] unsigned long long GpuSerial() const { return gpuSerial_; }

  private:
    void Decode() const;
    [[nodiscard]] Color GetPixelWrapped(int x, int y) const;
    void ReleaseGpu();
    [[nodiscard]] int WrapX(int x) const;
    [[nodiscard]] int WrapY(int y) const;

    int width_;
    int height_;
    TextureFormat format_;
    int mipmapCount_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    // Pixels as colours, made from `source_` on first access so loaded art costs only its bytes.
    mutable std::vector<Color> pixels_;
    mutable SDL_Surface* source_ = nullptr;
    unsigned long long appliedVersion_ = 1;
    // GPU side.
    SDL_Texture* gpu_ = nullptr;
    std::weak_ptr<RenderDevice> gpuDevice_;
    const RenderDevice* gpuOwner_ = nullptr;  // compared first; gpuDevice_ tells whether it still lives
    unsigned long long gpuVersion_ = 0;
    unsigned long long gpuSerial_ = 0;
};

using Texture2D = Texture;
