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
    // The origin's point is placed once; every pixel is then one placement and one distance.
    const Vector4 originPoint =
        ColorExtension::ToColorSystemVector(tex.GetPixel(origin.x, origin.y), ColorSystem::HCL);
    // Pixels beyond the edge count as border: reads there wrap, so an unbounded fill would never end.
    // An island and its rim hold few distinct colours, so the last few verdicts are kept by colour,
    // compared bit for bit: equal bits give the same verdict, and a miss only costs a placement.
    struct ColorBits {
        std::uint64_t low, high;
        bool operator==(const ColorBits&) const = default;
    };
    static_assert(sizeof(ColorBits) == sizeof(Color));
    struct Verdict {
        ColorBits color;
        bool isBorder;
    };
    std::array<Verdict, 4> recent{};
    std::size_t known = 0, next = 0;
    // The size is read once: the fill's stores could otherwise make every test reload it.
    const auto width = static_cast<unsigned>(tex.width()), height = static_cast<unsigned>(tex.height());
    auto inside = [width, height](Vector2Int p) {
        return static_cast<unsigned>(p.x) < width && static_cast<unsigned>(p.y) < height;
    };
    auto isBorder = [&](Vector2Int p) {
        if (!inside(p)) return true;
        const Color c = tex.GetPixel(p.x, p.y);
        ColorBits bits;
        std::memcpy(&bits, &c, sizeof bits);  // the web build's library has no std::bit_cast
        for (std::size_t i = 0; i < known; ++i)
            if (recent[i].color == bits) return recent[i].isBorder;
        const Vector4 point = ColorExtension::ToColorSystemVector(c, ColorSystem::HCL);
        // Written so that a NaN distance counts as border.
        const bool border = !(VectorExtension::DistanceTo(originPoint, point) <= colorDistanceThreshold);
        recent[next] = {bits, border};
        next = (next + 1) % recent.size();
        known = std::min(known + 1, recent.size());
        return border;
    };
    // The fill reaches the pixels just beyond the edge as border; they are not the texture's.
    std::vector<Vector2Int> island = IslandFillDetail::FillIsland(origin, isBorder, "SelectPixelIsland");
    std::erase_if(island, [&](Vector2Int p) { return !inside(p); });
    return island;
}

void SetPixelIsland(Texture& tex, Vector2Int origin, Color color, float colorDistanceThreshold) {
    SetPixels(tex, SelectPixelIsland(tex, origin, colorDistanceThreshold), color);
}

}  // namespace KorvelUtils::TextureExtension
