// The painter's primitives drawn into an offscreen target and read back pixel by pixel: where each
// lands, how it blends, which part of a texture a quad shows, and what is refused.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/render/sdl_painter.hpp"
#include "engine/render/texture.hpp"

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 60;
constexpr Color kBackground{0, 0, 1, 1};

bool Near(Color a, Color b, float tol = 0.02f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class PainterTest : public ::testing::Test {
  protected:
    PainterTest() : device_(RenderDevice::CreateOffscreen(kWidth, kHeight)), painter(device_) {}

    void Begin(RectInt area = {0, 0, kWidth, kHeight}) { painter.BeginFrame(area, kBackground, WorldView()); }

    /// The pixel at (x, y) of the whole target, origin top-left; ends the frame first.
    Color Pixel(int x, int y) {
        painter.FinishFrame();
        const SDL_Surface* s = device_->Surface();
        Uint32 word = 0;
        std::memcpy(&word, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(word, s->format, &r, &g, &b, &a);
        return Color::FromBytes(r, g, b, 255);
    }
    /// How many pixels of the target's rectangle `r` differ from the background.
    int Painted(RectInt r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) n += Near(Pixel(x, y), kBackground) ? 0 : 1;
        return n;
    }

    /// 4 x 2 texels: the top row red on the left half and green on the right, the bottom row white.
    static std::shared_ptr<Texture> Quadrants() {
        auto t = Texture::Create(4, 2, TextureFormat::RGBA32, false);
        t->SetFilterMode(FilterMode::Point);
        for (int x = 0; x < 4; ++x) {
            t->SetPixel(x, 1, x < 2 ? Color::red() : Color::green());  // y counts up: row 1 is the top
            t->SetPixel(x, 0, Color::white());
        }
        t->Apply();
        return t;
    }

    std::shared_ptr<RenderDevice> device_;
    SdlPainter painter;
};

TEST_F(PainterTest, FrameKeepsDrawingInsideTheGamesPart) {
    Begin({10, 5, 80, 50});
    EXPECT_EQ(painter.Width(), 80);
    EXPECT_EQ(painter.Height(), 50);
    painter.FillQuad({0, 0, 10, 10}, Color::red());        // the part's own origin
    painter.FillQuad({-20, -20, 15, 15}, Color::green());  // falls on the bars: cut off
    EXPECT_TRUE(Near(Pixel(2, 2), Color::black())) << "the bars are black";
    EXPECT_TRUE(Near(Pixel(12, 7), Color::red()));
    EXPECT_TRUE(Near(Pixel(25, 20), kBackground));
    EXPECT_TRUE(Near(Pixel(8, 3), Color::black())) << "nothing lands outside the part";
}

TEST_F(PainterTest, FlatQuadsBlendByTheirAlpha) {
    Begin();
    painter.FillQuad({10, 10, 20, 20}, {1, 0, 0, 0.5f});
    EXPECT_TRUE(Near(Pixel(20, 20), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(Pixel(35, 20), kBackground));
}

TEST_F(PainterTest, TexturedQuadsShowTheirSourceTintedTurnedAndMirrored) {
    auto tex = Quadrants();
    struct Case {
        const char* what;
        TexturedQuad quad;
        Color left, right;  // at the quad's left and right quarter, in its upper half
    };
    const Rect at{20, 20, 40, 20};
    const std::vector<Case> cases = {
        {"the whole texture: top half red and green", {at, std::nullopt}, Color::red(), Color::green()},
        {"rows count from the top", {at, RectInt{0, 0, 4, 1}}, Color::red(), Color::green()},
        {"the bottom row", {at, RectInt{0, 1, 4, 1}}, Color::white(), Color::white()},
        {"the right half only", {at, RectInt{2, 0, 2, 1}}, Color::green(), Color::green()},
        {"tinted", {at, RectInt{0, 1, 4, 1}, {1, 1, 0, 1}}, {1, 1, 0, 1}, {1, 1, 0, 1}},
        {"mirrored", {at, RectInt{0, 0, 4, 1}, Color::white(), 0, {}, true}, Color::green(), Color::red()},
        {"a half turn about the centre",
         {at, RectInt{0, 0, 4, 1}, Color::white(), 180, {20, 10}},
         Color::green(),
         Color::red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        painter.DrawQuad(*tex, c.quad);
        EXPECT_TRUE(Near(Pixel(30, 25), c.left));
        EXPECT_TRUE(Near(Pixel(50, 25), c.right));
        EXPECT_TRUE(Near(Pixel(70, 25), kBackground));
    }
}

TEST_F(PainterTest, QuarterTurnIsCounterClockwise) {
    auto tex = Quadrants();
    Begin();
    // A 40 x 20 quad turned a quarter about its centre (40, 30) stands 20 x 40: its left end,
    // red, goes to the bottom on a screen whose y runs down.
    painter.DrawQuad(*tex, {{20, 20, 40, 20}, RectInt{0, 0, 4, 1}, Color::white(), 90, {20, 10}});
    EXPECT_TRUE(Near(Pixel(40, 45), Color::red()));
    EXPECT_TRUE(Near(Pixel(40, 15), Color::green()));
    EXPECT_TRUE(Near(Pixel(25, 30), kBackground));
}

TEST_F(PainterTest, TrianglesTakeCornerColoursAndRefuseIndicesOutsideTheirCorners) {
    Begin();
    const std::vector<PaintVertex> v = {
        {{10, 10}, Color::red(), {}}, {{50, 10}, Color::red(), {}}, {{10, 50}, Color::red(), {}}};
    const std::vector<int> tri = {0, 1, 2};
    painter.DrawTriangles(nullptr, v, tri);
    EXPECT_TRUE(Near(Pixel(15, 15), Color::red()));
    EXPECT_TRUE(Near(Pixel(45, 45), kBackground)) << "beyond the long side";
    for (const std::vector<int>& bad : {std::vector<int>{0, 1, 3}, std::vector<int>{-1, 0, 1}})
        EXPECT_THROW(painter.DrawTriangles(nullptr, v, bad), std::out_of_range);

    // Textured: the corners' colours multiply the picture, never the tint of an earlier quad.
    auto tex = Quadrants();
    painter.DrawQuad(*tex, {{0, 0, 1, 1}, std::nullopt, {0, 0, 1, 1}});
    const Vector2 red{0.1f, 0.25f};  // in the top row's left half
    const std::vector<PaintVertex> white = {
        {{60, 10}, Color::white(), red}, {{95, 10}, Color::white(), red}, {{60, 50}, Color::white(), red}};
    painter.DrawTriangles(tex.get(), white, tri);
    EXPECT_TRUE(Near(Pixel(64, 14), Color::red()));
}

TEST_F(PainterTest, PolylinesHaveTheirWidthAndLoopsClose) {
    Begin();
    const std::vector<Vector2> square = {{20, 10}, {60, 10}, {60, 50}, {20, 50}};
    const std::vector<float> widths(4, 6.0f);
    const std::vector<Color> colors(4, Color::red());
    painter.DrawPolyline(square, widths, colors, false);
    EXPECT_TRUE(Near(Pixel(40, 10), Color::red()));
    EXPECT_TRUE(Near(Pixel(40, 12), Color::red())) << "three pixels either side of the centre line";
    EXPECT_TRUE(Near(Pixel(40, 15), kBackground));
    EXPECT_TRUE(Near(Pixel(62, 8), Color::red())) << "the outer corner is mitred, not notched";
    EXPECT_TRUE(Near(Pixel(20, 30), kBackground)) << "an open line leaves the last side out";
    painter.DrawPolyline(square, widths, colors, true);
    EXPECT_TRUE(Near(Pixel(20, 30), Color::red()));

    Begin();
    painter.DrawPolyline(square, std::vector<float>(3, 6.0f), colors, true);
    painter.DrawPolyline(std::vector<Vector2>{{5, 5}}, std::vector<float>{6},
                         std::vector<Color>{Color::red()}, false);
    EXPECT_EQ(Painted({0, 0, kWidth, kHeight}), 0) << "unequal lists and a lone point draw nothing";
}

TEST_F(PainterTest, TextIsPlacedByItsAlignmentInItsColour) {
    TextStyle style;
    style.pixelSize = 14;
    style.color = Color::red();
    style.alignY = TextAlignY::Top;
    const Rect box{0, 0, kWidth, kHeight};
    for (TextAlignX x : {TextAlignX::Left, TextAlignX::Right}) {
        style.alignX = x;
        Begin();
        painter.DrawText("Ola", box, style);
        const bool left = x == TextAlignX::Left;
        EXPECT_GT(Painted({left ? 0 : 70, 0, 30, 20}), 10) << "the text's corner";
        EXPECT_EQ(Painted({left ? 60 : 0, 0, 40, 20}), 0) << "the far side";
        EXPECT_EQ(Painted({0, 30, kWidth, 30}), 0) << "below the first line";
        // Glyph edges blend into the background; their cores are the style's colour.
        int red = 0;
        for (int y = 0; y < 20; ++y)
            for (int px = 0; px < kWidth; ++px) red += Near(Pixel(px, y), Color::red(), 0.05f) ? 1 : 0;
        EXPECT_GT(red, 5);
    }
    Begin();
    style.color = {1, 0, 0, 0};
    painter.DrawText("Ola", box, style);
    style.color = Color::red();
    painter.DrawText("", box, style);
    EXPECT_EQ(Painted({0, 0, kWidth, kHeight}), 0) << "a clear colour and an empty text draw nothing";
}

TEST_F(PainterTest, LinesArePixelThin) {
    Begin();
    painter.DrawLine({10, 30}, {90, 30}, Color::green());
    EXPECT_EQ(Painted({50, 20, 1, 20}), 1);
    EXPECT_EQ(Painted({0, 0, 10, kHeight}), 0) << "nothing before the line's start";
}

}  // namespace
