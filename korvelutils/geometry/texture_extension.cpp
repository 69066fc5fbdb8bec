#include "korvelutils/geometry/texture_extension.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "korvelutils/geometry/color_extension.hpp"
#include "korvelutils/geometry/island_fill.hpp"
#include "korvelutils/geometry/rect_extension.hpp"
#include "korvelutils/geometry/vector2_int_utils.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils::TextureExtension {

namespace {

std::size_t At(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// A new texture like `tex` of the given size holding `pixels`, applied.
std::shared_ptr<Texture> Filled(const Texture& tex, int width, int height, const std::vector<Color>& pixels) {
    auto out = CreateSimilar(tex, width, height);
    out->SetPixels(pixels);
    out->Apply();
    return out;
}

bool Inside(const Texture& tex, Vector2Int p) {
    return p.x >= 0 && p.y >= 0 && p.x < tex.width() && p.y < tex.height();
}

void SetPixels(Texture& tex, const std::vector<Vector2Int>& cells, Color color) {
    for (Vector2Int c : cells) tex.SetPixel(c.x, c.y, color);
}

/// The border of a pixel island: pixels beyond the edge (reads there wrap, so an unbounded fill
/// would never end) and pixels whose HCL distance to the origin's colour exceeds the threshold or is
/// NaN. Pixels are read in place, row by row.
class SimilarColorBorder {
  public:
    SimilarColorBorder(const Texture& tex, Vector2Int origin, float threshold)
        : pixels_(tex.PixelsInPlace().data()),
          width_(static_cast<unsigned>(tex.width())),
          height_(static_cast<unsigned>(tex.height())),
          threshold_(threshold) {
        const Color own = pixels_[At(origin.x, origin.y, tex.width())];
        // The origin's point is placed once; every other colour is then one placement and one distance.
        originPoint_ = ColorExtension::ToColorSystemVector(own, ColorSystem::HCL);
        own_ = {BitsOf(own), Distant(own)};
    }

    [[nodiscard]] bool Inside(Vector2Int p) const {
        return static_cast<unsigned>(p.x) < width_ && static_cast<unsigned>(p.y) < height_;
    }

    /// True once a pixel beyond the edge has been tested.
    [[nodiscard]] bool ReachedBeyond() const { return reachedBeyond_; }

    bool operator()(Vector2Int p) {
        if (!Inside(p)) {
            reachedBeyond_ = true;
            return true;
        }
        const Color c = pixels_[Index(p)];
        const ColorBits bits = BitsOf(c);
        // An island and its rim hold few distinct colours, so the origin's verdict and the last few
        // others are kept by colour, compared bit for bit: equal bits give the same verdict, and a
        // miss only costs a placement. Most pixels tested are the origin's colour.
        if (bits == own_.color) return own_.isBorder;
        for (std::size_t i = 0; i < known_; ++i)
            if (recent_[i].color == bits) return recent_[i].isBorder;
        const bool border = Distant(c);
        recent_[next_] = {bits, border};
        next_ = (next_ + 1) % recent_.size();
        known_ = std::min(known_ + 1, recent_.size());
        return border;
    }

    /// Starts reading the rows above and below `p`, a cell that the fill reaches soon: its
    /// neighbours there lie a whole row away in memory. Addresses beyond the texture are only
    /// hinted, never read, and are reckoned as integers, so no pointer leaves the pixels.
    void Prefetch(Vector2Int p) const {
        const auto at = reinterpret_cast<std::uintptr_t>(pixels_) + Index(p) * sizeof(Color);
        const std::uintptr_t row = std::uintptr_t{width_} * sizeof(Color);
        __builtin_prefetch(reinterpret_cast<const void*>(at - row));
        __builtin_prefetch(reinterpret_cast<const void*>(at + row));
    }

  private:
    struct ColorBits {
        std::uint64_t low, high;
        bool operator==(const ColorBits&) const = default;
    };
    static_assert(sizeof(ColorBits) == sizeof(Color));
    struct Verdict {
        ColorBits color;
        bool isBorder;
    };

    static ColorBits BitsOf(Color c) {
        ColorBits bits;
        std::memcpy(&bits, &c, sizeof bits);  // the web build's library has no std::bit_cast
        return bits;
    }
    [[nodiscard]] std::size_t Index(Vector2Int p) const {
        return static_cast<std::size_t>(p.y) * width_ + static_cast<std::size_t>(p.x);
    }
    /// Written so that a NaN distance counts as border.
    [[nodiscard]] bool Distant(Color c) const {
        const Vector4 point = ColorExtension::ToColorSystemVector(c, ColorSystem::HCL);
        return !(VectorExtension::DistanceTo(originPoint_, point) <= threshold_);
    }

    const Color* pixels_;
    // The size is kept apart from the texture: the fill's stores could otherwise make every test
    // reload it.
    unsigned width_, height_;
    float threshold_;
    Vector4 originPoint_;
    Verdict own_{};
    std::array<Verdict, 3> recent_{};
    std::size_t known_ = 0, next_ = 0;
    bool reachedBeyond_ = false;
};

}  // namespace

std::shared_ptr<Texture> CreateSimilar(const Texture& tex, int width, int height) {
    auto out = Texture::Create(width, height, tex.format(), true);
    out->SetFilterMode(tex.filterMode());
    out->SetWrapMode(tex.wrapMode());
    return out;
}

std::shared_ptr<Texture> Duplicate(const Texture& tex) {
    return Filled(tex, tex.width(), tex.height(), tex.GetPixels());
}

std::shared_ptr<Texture> Rotated90(const Texture& tex) {
    const int w = tex.width(), h = tex.height();
    auto out = CreateSimilar(tex, h, w);
    // Result pixel (y, w - 1 - x) takes source pixel (x, y). The source is read in small square
    // blocks and written straight into the new texture: no full-size buffer besides the result, and
    // both sides stay in cache.
    constexpr int kTile = 32;
    for (int y0 = 0; y0 < h; y0 += kTile)
        for (int x0 = 0; x0 < w; x0 += kTile) {
            const int bw = std::min(kTile, w - x0), bh = std::min(kTile, h - y0);
            const std::vector<Color> block = tex.GetPixels(x0, y0, bw, bh);
            for (int j = 0; j < bh; ++j)
                for (int i = 0; i < bw; ++i) out->SetPixel(y0 + j, w - 1 - (x0 + i), block[At(i, j, bw)]);
        }
    out->Apply();
    return out;
}

std::shared_ptr<Texture> Rotated90(const std::shared_ptr<Texture>& tex, int times) {
    if (!tex) throw std::invalid_argument("Rotated90: no texture to turn");
    std::shared_ptr<Texture> turned = tex;
    for (int i = 0; i < times % 4; ++i) turned = Rotated90(*turned);
    return turned;
}

std::shared_ptr<Texture> FlippedX(const Texture& tex) {
    const int w = tex.width(), h = tex.height();
    std::vector<Color> pixels = tex.GetPixels();
    for (int y = 0; y < h; ++y) {
        auto row = pixels.begin() + static_cast<std::ptrdiff_t>(At(0, y, w));
        std::reverse(row, row + w);
    }
    return Filled(tex, w, h, pixels);
}

std::shared_ptr<Texture> FlippedY(const Texture& tex) {
    const int w = tex.width(), h = tex.height();
    const std::vector<Color> src = tex.GetPixels();
    std::vector<Color> out;
    out.reserve(src.size());
    for (int y = h - 1; y >= 0; --y) {
        auto row = src.begin() + static_cast<std::ptrdiff_t>(At(0, y, w));
        out.insert(out.end(), row, row + w);
    }
    return Filled(tex, w, h, out);
}

std::shared_ptr<Texture> Cropped(const Texture& tex, int x, int y, int width, int height) {
    return Filled(tex, width, height, tex.GetPixels(x, y, width, height));
}

std::shared_ptr<Texture> Cropped(const Texture& tex, Vector2Int pos, Vector2Int size) {
    return Cropped(tex, pos.x, pos.y, size.x, size.y);
}

Color GetPixel(const Texture& tex, Vector2Int pos) { return tex.GetPixel(pos.x, pos.y); }

void SetPixel(Texture& tex, Vector2Int pos, Color color) { tex.SetPixel(pos.x, pos.y, color); }

void DrawLine(Texture& tex, Vector2Int p1, Vector2Int p2, Color color) {
    SetPixels(tex, Vector2IntUtils::RasterizeLine(p1, p2), color);
}

void DrawLine(Texture& tex, Vector2Int p1, Vector2Int p2, Color color, int thickness) {
    SetPixels(tex, Vector2IntUtils::RasterizeLine(p1, p2, thickness), color);
}

void DrawCircumference(Texture& tex, int radius, Vector2Int center, Color color) {
    SetPixels(tex, Vector2IntUtils::RasterizeCircumference(radius, center), color);
}

void DrawCircumference(Texture& tex, int radius, Vector2Int center, float startAngle, float finishAngle,
                       Color color) {
    SetPixels(tex, Vector2IntUtils::RasterizeCircumference(radius, center, startAngle, finishAngle), color);
}

void DrawCircle(Texture& tex, int radius, Vector2Int center, Color color) {
    DrawCircumference(tex, radius, center, color);
    const RectInt box{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    const float limit = static_cast<float>(radius) * static_cast<float>(radius);
    for (Vector2Int c : RectExtension::EnumerablePoints(box))
        if (static_cast<float>((c - center).sqrMagnitude()) <= limit) tex.SetPixel(c.x, c.y, color);
}

std::vector<Vector2Int> SelectPixelIsland(const Texture& tex, Vector2Int origin,
                                          float colorDistanceThreshold) {
    if (!Inside(tex, origin))
        throw std::out_of_range("SelectPixelIsland: origin (" + std::to_string(origin.x) + ", " +
                                std::to_string(origin.y) + ") is outside the " + std::to_string(tex.width()) +
                                " x " + std::to_string(tex.height()) + " texture");
    SimilarColorBorder isBorder(tex, origin, colorDistanceThreshold);
    // The fill reaches the pixels just beyond the edge as border; they are not the texture's.
    std::vector<Vector2Int> island = IslandFillDetail::FillIsland(origin, isBorder, "SelectPixelIsland");
    if (isBorder.ReachedBeyond()) std::erase_if(island, [&](Vector2Int p) { return !isBorder.Inside(p); });
    return island;
}

void SetPixelIsland(Texture& tex, Vector2Int origin, Color color, float colorDistanceThreshold) {
    SetPixels(tex, SelectPixelIsland(tex, origin, colorDistanceThreshold), color);
}

}  // namespace KorvelUtils::TextureExtension
