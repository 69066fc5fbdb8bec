// A painter that reuses unchanged frames: a frame drawn exactly as the last one is left on the
// target untouched, and a frame that differs in any drawn field is drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/render/sdl_painter.hpp"
#include "engine/render/texture.hpp"

namespace {

// Lists small frames on a SdlPainter with an offscreen device and checks when it draws them. A
// Scene holds one frame's inputs; List passes them to the painter between BeginFrame and either
// FinishFrame, which returns whether it drew, or PrepareFrame, which only gets the texts ready.
// The painter remembers the frame it last showed, so the order of the draws within a test decides
// each expected answer. Pixel reads the device's surface to confirm what is really there.
constexpr int kWidth = 80;
constexpr int kHeight = 60;

std::shared_ptr<Texture> Solid(Color c) {
    auto t = Texture::Create(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
}

TextStyle Style() {
    TextStyle t;
    t.pixelSize = 12;
    return t;
}

TexturedQuad Quad() {
    TexturedQuad q;
    q.target = {20, 2, 10, 10};
    return q;
}

// Everything one test frame draws; each case below changes one field of it.
struct Scene {
    RectInt area{0, 0, kWidth, kHeight};
    Color background{0, 0, 1, 1};
    // The shapes stand apart so that one pixel speaks for one shape: (5, 5) lies in this fill and
    // (25, 5) in the quad, which spans x from 20 to 30.
    Rect fill{2, 2, 10, 10};
    Color fillColor = Color::red();
    TexturedQuad quad = Quad();
    // Not owned. List dereferences it, so it has to be set before the scene is listed.
    Texture* texture = nullptr;
    std::vector<PaintVertex> triangle{{{40, 2}, Color::green(), {}}, {{50, 2}, Color::green(), {}},
                                      {{40, 12}, Color::green(), {}}};
    std::vector<int> indices{0, 1, 2};
    Vector2 lineTo{70, 10};
    std::string text = "ab";
    TextStyle style = Style();
};

class FrameReuseTest : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration: device_ must stay above painter_, which
    // takes it, and white_ exists by the time the body uses it.
    FrameReuseTest() : device_(RenderDevice::CreateOffscreen(kWidth, kHeight)), painter_(device_) {
        painter_.SetReuseUnchangedFrames(true);
        base_.texture = white_.get();
    }

    // True when the frame was drawn, false when the one on the target was left.
    bool Draw(const Scene& s) {
        List(s);
        return painter_.FinishFrame();
    }

    void List(const Scene& s) {
        painter_.BeginFrame(s.area, s.background, WorldView());
        painter_.FillQuad(s.fill, s.fillColor);
        painter_.DrawQuad(*s.texture, s.quad);
        painter_.DrawTriangles(nullptr, s.triangle, s.indices);
        painter_.DrawLine({60, 2}, s.lineTo, Color::white());
        painter_.DrawText(s.text, {0, 40, 80, 20}, s.style);
    }

    // Reads four bytes per pixel, with y from the top. Rows are pitch bytes apart, which may be
    // more than the width times 4. Alpha is set to 255, so results compare equal to opaque
    // colours.
    Color Pixel(int x, int y) const {
        const SDL_Surface* s = device_->Surface();
        Uint32 word = 0;
        std::memcpy(&word, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(word, s->format, &r, &g, &b);
        return Color::FromBytes(r, g, b, 255);
    }

    std::shared_ptr<RenderDevice> device_;
    SdlPainter painter_;
    std::shared_ptr<Texture> white_ = Solid(Color::white());
    std::shared_ptr<Texture> blue_ = Solid(Color::blue());
    Scene base_;
};

TEST_F(FrameReuseTest, AFrameLikeTheLastIsLeftAsItIsAndOneThatDiffersInAnyFieldIsDrawn) {
    // Some of these changes need not alter the picture, such as another part of a plain white
    // texture, the uv of a triangle without a texture, or its indices in another order. They still
    // make a different frame, because the inputs are compared and not the result.
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> cases = {
        {"area", [](Scene& s) { s.area.width -= 2; }},
        {"background", [](Scene& s) { s.background = Color::black(); }},
        {"fill place", [](Scene& s) { s.fill.x += 0.5f; }},
        {"fill colour", [](Scene& s) { s.fillColor.a = 0.5f; }},
        {"quad tint", [](Scene& s) { s.quad.tint = Color::green(); }},
        {"quad source", [](Scene& s) { s.quad.source = RectInt{0, 0, 2, 2}; }},
        {"quad angle", [](Scene& s) { s.quad.angle = 1; }},
        {"quad mirrored", [](Scene& s) { s.quad.flipY = true; }},
        {"quad texture", [this](Scene& s) { s.texture = blue_.get(); }},
        {"vertex colour", [](Scene& s) { s.triangle[1].color = Color::red(); }},
        {"vertex uv", [](Scene& s) { s.triangle[2].uv.y = 1; }},
        {"index order", [](Scene& s) { s.indices = {0, 2, 1}; }},
        {"line end", [](Scene& s) { s.lineTo.y += 1; }},
        {"text", [](Scene& s) { s.text = "ba"; }},
        {"text style", [](Scene& s) { s.style.bold = true; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // The case before ended by showing base_, so without this the first draw would be left out
        // and the assertion would fail.
        painter_.ForgetShownFrame();
        ASSERT_TRUE(Draw(base_));
        EXPECT_FALSE(Draw(base_));
        // Changes go into a copy, so that base_ is still the same frame for the last draw and the
        // next case.
        Scene changed = base_;
        change(changed);
        EXPECT_TRUE(Draw(changed));
        EXPECT_FALSE(Draw(changed));
        // The comparison is with the frame just shown, not with an earlier one, so going back to
        // the base is a change too.
        EXPECT_TRUE(Draw(base_));
    }
}

TEST_F(FrameReuseTest, AFrameLeftAsItIsKeepsItsPixelsAndAChangedOneShows) {
    ASSERT_TRUE(Draw(base_));
    EXPECT_EQ(Pixel(5, 5), Color::red());
    EXPECT_FALSE(Draw(base_));
    EXPECT_EQ(Pixel(5, 5), Color::red());
    Scene changed = base_;
    changed.fillColor = Color::green();
    EXPECT_TRUE(Draw(changed));
    EXPECT_EQ(Pixel(5, 5), Color::green());
}

TEST_F(FrameReuseTest, NewPixelsInTheSameTextureOrALostTargetDrawAgain) {
    ASSERT_TRUE(Draw(base_));
    EXPECT_EQ(Pixel(25, 5), Color::white());
    // The scene keeps the same texture pointer and fields; only the texture's content differs.
    white_->SetPixel(1, 1, Color::black());
    white_->Apply();
    EXPECT_TRUE(Draw(base_));
    // A texture freed and another made in its place is another picture, even at the same address.
    base_.texture = nullptr;
    white_.reset();
    auto other = Solid(Color::green());
    base_.texture = other.get();
    EXPECT_TRUE(Draw(base_));
    EXPECT_EQ(Pixel(25, 5), Color::green());
    EXPECT_FALSE(Draw(base_));
    // Nothing in the scene changes here, but the frame on the target no longer counts as shown.
    device_->LoseShownFrame();
    EXPECT_TRUE(Draw(base_));
}

TEST_F(FrameReuseTest, APreparedFrameDrawsNothingAndItsTextsAreReadyForTheFrameThatDrawsIt) {
    ASSERT_TRUE(Draw(base_));
    Scene changed = base_;
    changed.fillColor = Color::green();
    changed.text = "cd";
    List(changed);
    EXPECT_TRUE(painter_.PrepareFrame());
    EXPECT_EQ(Pixel(5, 5), Color::red());
    // Two texts: "ab" from the frame drawn first and "cd" from the prepared one.
    EXPECT_EQ(painter_.CachedTextCount(), 2u);
    EXPECT_FALSE(painter_.PrepareFrame());  // nothing listed
    // What was prepared was never shown: the same frame is drawn, its text found in the cache.
    EXPECT_TRUE(Draw(changed));
    EXPECT_EQ(Pixel(5, 5), Color::green());
    EXPECT_EQ(painter_.CachedTextCount(), 2u);
    EXPECT_FALSE(Draw(changed));
}

TEST_F(FrameReuseTest, WithoutReuseEveryFrameIsDrawn) {
    painter_.SetReuseUnchangedFrames(false);
    EXPECT_TRUE(Draw(base_));
    EXPECT_TRUE(Draw(base_));
}

}  // namespace
