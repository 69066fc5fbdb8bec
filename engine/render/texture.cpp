/*
 * Keeps a picture in memory in one of two forms, the loaded SDL surface in source_ or an array of
 * colours in pixels_, and mirrors it in a GPU texture. Decode turns the first form into the second
 * when pixels are first read or written, flipping the rows, since surfaces run top-down and
 * pixels_ runs bottom-up. Writes change only memory; Apply raises a version number, and Bind
 * uploads when the GPU copy's version differs. A loaded picture that is only drawn is uploaded
 * straight from its surface and not decoded.
 */
#include "engine/render/texture.hpp"

#include <SDL.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/render_device.hpp"

namespace {
// 32-bit words 0xAARRGGBB: the format SDL's software blitters handle fastest.
constexpr Uint32 kGpuFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamps first, then adds 0.5 to round to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
std::uint32_t ToByte(float v) { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

std::uint32_t ToWord(Color c) {
    return ToByte(c.a) << 24 | ToByte(c.r) << 16 | ToByte(c.g) << 8 | ToByte(c.b);
}

Color FromWord(std::uint32_t w) {
    return {static_cast<float>((w >> 16) & 255u) / 255.0f, static_cast<float>((w >> 8) & 255u) / 255.0f,
            static_cast<float>(w & 255u) / 255.0f, static_cast<float>(w >> 24) / 255.0f};
}

// The % operator keeps the sign of v, so -1 % 8 is -1; adding n gives 7, the last pixel of the
// tile before.
int Mod(int v, int n) {
    int m = v % n;
    return m < 0 ? m + n : m;
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format, bool mipChain)
    : width_(width), height_(height), format_(format), mipmapCount_(1) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture: width and height must be at least 1, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    if (mipChain) {
        unsigned largest = static_cast<unsigned>(std::max(width, height));
        // The bit width of the longer side is the number of levels: 256 x 100 gives 9, for 256,
        // 128 and so on down to 1.
        mipmapCount_ = std::bit_width(largest);
    }
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::clear());
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, bool mipChain) {
    return std::make_shared<Texture>(width, height, format, mipChain);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) throw std::invalid_argument("Texture::FromSurface: no picture");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, kGpuFormat, 0);
    // The caller's surface is freed whether or not the conversion worked, so the caller must not
    // use or free it after this call.
    SDL_FreeSurface(surface);
    if (!rgba) throw std::runtime_error(std::string("Texture::FromSurface: ") + SDL_GetError());
    // Built at 1 x 1 and then resized, so that the picture's pixels are decoded only when read.
    auto t = std::make_shared<Texture>(1, 1, TextureFormat::RGBA32, false);
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    // Drops the single pixel of the 1 x 1 start; pixels_ stays empty until Decode fills it.
    t->pixels_.clear();
    t->source_ = rgba;
    return t;
}

Texture::~Texture() {
    ReleaseGpu();
    if (source_) SDL_FreeSurface(source_);
}

// Const because it changes only how the pixels are stored, not what they are. It does nothing once
// source_ is gone, so each accessor can call it first.
void Texture::Decode() const {
    if (!source_) return;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    SDL_LockSurface(source_);
    for (int row = 0; row < height_; ++row) {
        // Rows are stepped by pitch because a surface may pad its rows beyond width * 4 bytes. In
        // a picture 4 high, surface row 0 lands in row 3 of pixels_.
        const auto* src = static_cast<const std::uint8_t*>(source_->pixels) + row * source_->pitch;
        Color* dst =
            pixels_.data() + static_cast<std::size_t>(height_ - 1 - row) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_; ++x, src += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, src, 4);
            dst[x] = FromWord(word);
        }
    }
    SDL_UnlockSurface(source_);
    SDL_FreeSurface(source_);
    source_ = nullptr;
}

int Texture::WrapX(int x) const {
    return wrapMode_ == TextureWrapMode::Clamp ? Mathf::Clamp(x, 0, width_ - 1) : Mod(x, width_);
}
int Texture::WrapY(int y) const {
    return wrapMode_ == TextureWrapMode::Clamp ? Mathf::Clamp(y, 0, height_ - 1) : Mod(y, height_);
}

std::vector<Color> Texture::GetPixels() const {
    Decode();
    return pixels_;
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // A block with a side of 0 is accepted and gives an empty result.
    if (blockWidth < 0 || blockHeight < 0 || x < 0 || y < 0 || x + blockWidth > width_ ||
        y + blockHeight > height_)
        throw std::out_of_range("Texture::GetPixels: the block (" + std::to_string(x) + ", " +
                                std::to_string(y) + ", " + std::to_string(blockWidth) + " x " +
                                std::to_string(blockHeight) + ") is not inside the " +
                                std::to_string(width_) + " x " + std::to_string(height_) + " texture");
    Decode();
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int j = y; j < y + blockHeight; ++j) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(j) * width_;
        out.insert(out.end(), row + x, row + x + blockWidth);
    }
    return out;
}

void Texture::SetPixels(std::span<const Color> colors) {
    std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // Checked before anything is released, so a refused call leaves the texture as it was.
    if (colors.size() != n)
        throw std::invalid_argument("Texture::SetPixels: " + std::to_string(colors.size()) +
                                    " colours given for a texture of " + std::to_string(n) + " pixels");
    // All pixels are replaced, so the undecoded picture is dropped without decoding. Left in
    // place, it would overwrite the new colours at the next Decode.
    if (source_) {
        SDL_FreeSurface(source_);
        source_ = nullptr;
    }
    pixels_.assign(colors.begin(), colors.end());
}

Color Texture::GetPixelWrapped(int x, int y) const {
    Decode();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) x = WrapX(x), y = WrapY(y);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Must come before the write: pixels_ is empty while the picture is undecoded. Writes outside
    // the texture have already returned and cause no decoding.
    Decode();
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
}

// The setters leave the version alone, so many SetPixel calls followed by one Apply cost a single
// upload.
void Texture::Apply() { ++appliedVersion_; }

void Texture::ReleaseGpu() {
    // A texture whose device is gone was freed with that device's renderer.
    if (gpu_ && !gpuDevice_.expired()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuDevice_.reset();
    gpuOwner_ = nullptr;
}

SDL_Texture* Texture::Bind(const std::shared_ptr<RenderDevice>& device) {
    if (!device) return nullptr;
    // The address alone is not enough, because a new device may be allocated where a dead one was;
    // the expired weak pointer reveals that case.
    if (gpu_ && (gpuOwner_ != device.get() || gpuDevice_.expired())) ReleaseGpu();
    if (gpu_ && gpuVersion_ == appliedVersion_) {
        // The filter is set even without an upload, since SetFilterMode does not raise the
        // version.
        SDL_SetTextureScaleMode(
            gpu_, filterMode_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return gpu_;
    }
    if (!gpu_) {
        // The GPU copy is created once per device and later refreshed in place; width_ and height_
        // stay fixed once the texture is built.
        gpu_ = SDL_CreateTexture(device->Renderer(), kGpuFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_) return nullptr;
        gpuDevice_ = device;
        gpuOwner_ = device.get();
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(gpu_,
                            filterMode_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The surface already has the GPU format and row order, so it goes up as it is.
    if (source_) {
        SDL_LockSurface(source_);
        SDL_UpdateTexture(gpu_, nullptr, source_->pixels, source_->pitch);
        SDL_UnlockSurface(source_);
    } else {
        // GPU rows run top-down; ours run bottom-up.
        std::vector<std::uint32_t> words(pixels_.size());
        for (int row = 0; row < height_; ++row) {
            const Color* src = pixels_.data() +
                               static_cast<std::size_t>(height_ - 1 - row) * static_cast<std::size_t>(width_);
            std::uint32_t* dst =
                words.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
            for (int x = 0; x < width_; ++x) dst[x] = ToWord(src[x]);
        }
        SDL_UpdateTexture(gpu_, nullptr, words.data(), width_ * 4);
    }
    gpuVersion_ = appliedVersion_;
    // Shared by all textures and raised before use, so the first upload gets 1 and a serial of 0
    // means not uploaded yet.
    static unsigned long long uploads = 0;
    gpuSerial_ = ++uploads;
    return gpu_;
}
