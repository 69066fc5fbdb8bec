// The interface pass: images (flat, pictured, filled, kept in aspect) and texts (alignment, line
// breaks, wrapping, Portuguese letters, the text cache), then gizmos and screenshots.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_painter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "render_fixture.hpp"

namespace {

// Draws canvas elements through the full render step and checks pixels of the finished frame,
// counted from the bottom left. The fixture sets up a canvas whose reference size equals the
// screen, so element rectangles can be given in screen pixels. Shapes are checked at single points
// inside and outside their edges. Texts are drawn black on white and measured by the Box around
// their dark pixels, since exact glyph pixels depend on the font. A test that changes an element
// has to call Step again before it reads pixels.
struct Box {
    // Starts inside out, so the first dark pixel sets all four edges through min and max, and x1
    // stays -1 when there is none.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    [[nodiscard]] bool Empty() const { return x1 < 0; }
    // Both edges are part of the box: x from 10 to 12 is 3 wide. On an empty box the result means
    // nothing, so check Empty first.
    [[nodiscard]] int Width() const { return x1 - x0 + 1; }
    [[nodiscard]] int Height() const { return y1 - y0 + 1; }
};

class InterfaceRenderTest : public RenderFixture {
  protected:
    InterfaceRenderTest() {
        GameObject& go = GameObject::Create("Canvas");
        canvas = &go.AddComponent<Canvas>();
        canvas->referenceResolution = {kWidth, kHeight};
        go.AddComponent<RectTransform>();
    }
    // An element whose rectangle is (x, y, w, h) in screen pixels from the bottom-left.
    template <typename G>
    G& Element(Rect r) {
        GameObject& go = GameObject::Create("Element", &canvas->GetTransform());
        auto& rt = go.AddComponent<RectTransform>();
        // Anchor and pivot are both at the bottom left, which makes the position the rectangle's
        // lower left corner.
        rt.Place({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
        return go.AddComponent<G>();
    }
    Image& Flat(Rect r, Color c) {
        auto& img = Element<Image>(r);
        img.SetColor(c);
        return img;
    }
    // Where the frame is darker than mid grey (text is drawn black on white).
    Box DarkBox() const {
        // Looks at red alone, which is enough for black on white. The bare background is blue with
        // no red and would count as dark, so white paper has to cover the whole screen.
        Box b;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixel(x, y).r < 0.5f)
                    b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y),
                    b.y1 = std::max(b.y1, y);
        return b;
    }
    Text& BlackText(std::string s, Rect r, TextAnchor a, int size = 20) {
        // The paper is created before the text so that the text is drawn over it.
        GameObject& paper = GameObject::Create("Paper", &canvas->GetTransform());
        paper.AddComponent<RectTransform>().Stretch();
        paper.AddComponent<Image>().SetColor(Color::white());
        auto& t = Element<Text>(r);
        t.SetText(std::move(s));
        t.SetColor(Color::black());
        t.alignment = a;
        t.fontSize = size;
        return t;
    }
    Canvas* canvas = nullptr;
};

TEST_F(InterfaceRenderTest, FlatImageIsColourTimesTint) {
    auto& img = Flat({20, 10, 40, 30}, Color::green());
    img.tint = {0.5f, 0.5f, 0.5f, 1};
    Step();
    // The image covers x from 20 to 60 and y from 10 to 40. These two points lie just inside
    // opposite corners, the next two just outside the left and top edges.
    EXPECT_TRUE(Near(Pixel(21, 11), {0, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(Pixel(58, 38), {0, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(Pixel(18, 11), kBackground));
    EXPECT_TRUE(Near(Pixel(30, 42), kBackground));
}

TEST_F(InterfaceRenderTest, InterfaceDrawsOverTheWorld) {
    GameObject::Create("S").AddComponent<SpriteRenderer>(SolidSprite(Color::red()));
    // The sprite at the world's origin appears around (100, 50), right under this element.
    Flat({95, 45, 10, 10}, Color::green());
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::green()));
}

TEST_F(InterfaceRenderTest, FillsCutTheImageAndClampOnlyWhenDrawn) {
    struct Case {
        Image::FillMethod method;
        bool clockwise;
        float fill;
        std::vector<Vector2Int> filled, empty;  // offsets from the centre of a 40 x 40 image at (80, 30)
    };
    // Horizontal fills start at the left and vertical ones at the bottom: 0.25 of 40 is the lowest
    // 10 rows, so -15 is filled and -5 is not. Radial fills start at the top. 0.625 of a turn is
    // 225 degrees, 45 past the bottom, which splits the lower left quarter: (-5, -15) is filled
    // and (-15, -5) is empty. The amounts 1.5 and -0.5 draw as full and empty.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, true, 0.5f, {{-10, 0}, {-19, 15}}, {{10, 0}}},
        {Image::FillMethod::Vertical, true, 0.25f, {{0, -15}}, {{0, -5}, {0, 10}}},
        {Image::FillMethod::Radial360, true, 0.25f, {{5, 5}, {15, 15}}, {{-5, 5}, {5, -5}, {-5, -5}}},
        {Image::FillMethod::Radial360, false, 0.25f, {{-5, 5}, {-15, 15}}, {{5, 5}, {5, -5}, {-5, -5}}},
        {Image::FillMethod::Radial360,
         true,
         0.625f,
         {{5, 5}, {5, -5}, {-5, -15}},
         {{-15, -5}, {-15, 5}, {-5, 15}}},
        {Image::FillMethod::Horizontal, true, 1.5f, {{-19, 0}, {19, 0}}, {}},
        {Image::FillMethod::Radial360, true, -0.5f, {}, {{5, 5}, {-5, -5}}},
    };
    auto& img = Flat({80, 30, 40, 40}, Color::red());
    img.type = Image::Type::Filled;
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillClockwise = c.clockwise;
        img.SetFillAmount(c.fill);
        Step();
        // Clamping happens in drawing, so the value read back is still 1.5 or -0.5.
        EXPECT_EQ(img.FillAmount(), c.fill) << "the amount is stored as given";
        for (Vector2Int o : c.filled)
            EXPECT_TRUE(Near(Pixel(100 + o.x, 50 + o.y), Color::red()))
                << "method " << static_cast<int>(c.method) << " fill " << c.fill << " at " << o.x << ", "
                << o.y;
        for (Vector2Int o : c.empty)
            EXPECT_TRUE(Near(Pixel(100 + o.x, 50 + o.y), kBackground))
                << "method " << static_cast<int>(c.method) << " fill " << c.fill << " at " << o.x << ", "
                << o.y;
    }
}

TEST_F(InterfaceRenderTest, PicturedImageKeepsItsAspectWhenAsked) {
    auto& img = Element<Image>({80, 30, 40, 40});
    // The picture is twice as wide as high, red on the left and green on the right.
    img.SetSprite(Sprite::Create(RedGreen()));
    Step();
    EXPECT_TRUE(Near(Pixel(90, 65), Color::red())) << "stretched over the whole rectangle";
    // In a 40 x 40 rectangle the picture becomes 40 x 20, with y from 40 to 60, so y = 65 and y =
    // 35 show the background.
    img.preserveAspect = true;
    Step();
    EXPECT_TRUE(Near(Pixel(90, 50), Color::red()));
    EXPECT_TRUE(Near(Pixel(110, 50), Color::green()));
    EXPECT_TRUE(Near(Pixel(90, 65), kBackground)) << "40 x 20, centred";
    EXPECT_TRUE(Near(Pixel(110, 35), kBackground));
    img.preserveAspect = false;
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    img.SetFillAmount(0.5f);
    Step();
    EXPECT_TRUE(Near(Pixel(110, 40), Color::green())) << "half a turn from the top shows the right half";
    EXPECT_TRUE(Near(Pixel(110, 60), Color::green()));
    // The left half, where the red was, is cut away.
    EXPECT_TRUE(Near(Pixel(90, 50), kBackground));
}

TEST_F(InterfaceRenderTest, TextIsPlacedByItsAlignment) {
    auto& t = BlackText("Pontuação", {10, 10, 180, 80}, TextAnchor::UpperLeft);
    Step();
    Box ul = DarkBox();
    ASSERT_FALSE(ul.Empty());
    // The rectangle runs from 10 to 190 across and from 10 to 90 up. The few pixels of slack leave
    // room for the space around the glyphs.
    EXPECT_LE(ul.x0, 13);
    EXPECT_GE(ul.y1, 80);
    EXPECT_LE(ul.y1, 90);
    t.alignment = TextAnchor::MiddleRight;
    Step();
    Box mr = DarkBox();
    EXPECT_GE(mr.x1, 186);
    EXPECT_LE(mr.x1, 190);
    EXPECT_NEAR((mr.y0 + mr.y1) / 2.0, 50.0, 4.0);
    // Alignment moves the text but must not change its size or wrapping.
    EXPECT_EQ(mr.Width(), ul.Width());
    t.alignment = TextAnchor::LowerCenter;
    Step();
    Box lc = DarkBox();
    EXPECT_NEAR((lc.x0 + lc.x1) / 2.0, 100.0, 3.0);
    EXPECT_GE(lc.y0, 10);
    EXPECT_LE(lc.y0, 16);
}

TEST_F(InterfaceRenderTest, PortugueseLettersAreWholeGlyphs) {
    auto& t = BlackText("a", {10, 10, 180, 80}, TextAnchor::MiddleCenter, 40);
    Step();
    Box plain = DarkBox();
    t.SetText("ã");
    Step();
    Box tilde = DarkBox();
    EXPECT_GT(tilde.y1, plain.y1 + 3) << "the tilde sits above the letter";
    // The letter takes two bytes in UTF-8; drawn byte by byte it would come out about twice as
    // wide.
    EXPECT_NEAR(tilde.Width(), plain.Width(), 3) << "one glyph, not two bytes drawn as two";
}

TEST_F(InterfaceRenderTest, LineBreaksAndWordWrapStayInsideTheRectangle) {
    auto& t = BlackText("Lavar", {10, 10, 180, 80}, TextAnchor::UpperLeft);
    Step();
    // Measured from the same font rather than written as a number, so the comparisons below hold
    // for its real size.
    const int oneLine = DarkBox().Height();
    t.SetText("Lavar\nmãos");
    Step();
    EXPECT_GT(DarkBox().Height(), oneLine + 10);
    t.SetText("Lave as mãos com sabão por vinte segundos");
    Step();
    Box wrapped = DarkBox();
    EXPECT_LE(wrapped.x1, 190);
    // More than two lines' height shows that the sentence was broken into several lines and not
    // cut off at the right edge.
    EXPECT_GT(wrapped.Height(), 2 * oneLine);
}

TEST_F(InterfaceRenderTest, FontSizeFollowsTheCanvasScale) {
    BlackText("Menu", {10, 10, 180, 80}, TextAnchor::MiddleCenter, 30);
    Step();
    const int full = DarkBox().Height();
    // Doubling the reference halves the canvas scale, so a font size of 30 is drawn at 15.
    canvas->referenceResolution = {2 * kWidth, 2 * kHeight};  // the screen shows half a reference pixel each
    Step();
    EXPECT_NEAR(DarkBox().Height(), full / 2.0, 2.0);
}

TEST_F(InterfaceRenderTest, RenderedTextsAreCachedAndOldOnesDropped) {
    auto& t = BlackText("Jogar", {10, 10, 180, 80}, TextAnchor::MiddleCenter);
    Step(3);
    // Three frames with the same text share one cached entry.
    EXPECT_EQ(render->CachedTextCount(), 1u);
    for (int i = 0; i < 5; ++i) {
        t.SetText("Tempo " + std::to_string(i));
        Step();
    }
    // The first text and the five that followed, one frame each, are all still kept.
    EXPECT_EQ(render->CachedTextCount(), 6u);
    t.SetText("Jogar");
    // Only this text is drawn from here on, for more frames than an unused entry is kept, so the
    // other five drop out.
    Step(static_cast<int>(TextPainter::kKeepFrames) + 2);
    EXPECT_EQ(render->CachedTextCount(), 1u);
}

class GizmoDrawer : public Component {
  public:
    void OnFrameTick(float) override {
        Gizmos::SetColor(Color::yellow());
        // One world unit is 10 pixels here: the line passes through (100, 50), and the circle of
        // radius 3 has its top near y = 50 + 30 = 80.
        Gizmos::DrawLine({-5, 0, 0}, {5, 0, 0});
        Gizmos::DrawWireSphere({0, 0, 0}, 3);
    }
};

TEST_F(InterfaceRenderTest, GizmosShowOnlyAfterF1) {
    GameObject::Create("Debug").AddComponent<GizmoDrawer>();
    Step(2);
    EXPECT_TRUE(Near(Pixel(100, 50), kBackground));
    EXPECT_TRUE(Gizmos::Lines().empty());
    Input::QueueKey(Key::F1);
    Step();  // toggled as the frame's input is applied: recorded and drawn in that same frame
    EXPECT_TRUE(Gizmos::Enabled());
    // One-pixel lines on a pixel boundary may land on either side of it.
    EXPECT_TRUE(Near(Pixel(100, 50), Color::yellow()) || Near(Pixel(100, 49), Color::yellow()));
    EXPECT_TRUE(Near(Pixel(100, 79), Color::yellow()) || Near(Pixel(100, 80), Color::yellow()))
        << "the top of the circle";
    EXPECT_TRUE(Gizmos::Lines().empty()) << "forgotten at the end of each frame";
    // The second press also leaves the static switch off for the tests that follow.
    Input::QueueKey(Key::F1);
    Step();
    EXPECT_FALSE(Gizmos::Enabled());
    EXPECT_TRUE(Near(Pixel(100, 50), kBackground) && Near(Pixel(100, 49), kBackground));
}

TEST_F(InterfaceRenderTest, ScreenshotWritesTheLastFrame) {
    Flat({0, 0, 100, 100}, Color::red());
    Step();
    // The process id gives each run a folder of its own, so runs at the same time do not remove
    // each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("render_screenshot_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(render->SaveScreenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    // Converted so that the bytes lie in the order red, green, blue, alpha, whatever format the
    // loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    EXPECT_EQ(rgba->w, kWidth);
    EXPECT_EQ(rgba->h, kHeight);
    const auto* p = static_cast<const Uint8*>(rgba->pixels);
    // Both samples are on the middle row: column 10 lies in the red image, which ends at x = 100,
    // and column 150 on the blue background.
    const Uint8* left = p + (kHeight / 2) * rgba->pitch + 10 * 4;
    const Uint8* right = p + (kHeight / 2) * rgba->pitch + 150 * 4;
    EXPECT_EQ((std::vector<int>{left[0], left[1], left[2], left[3]}), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ((std::vector<int>{right[0], right[1], right[2]}), (std::vector<int>{0, 0, 255}));
    SDL_FreeSurface(rgba);
    std::filesystem::remove_all(dir);

    // Cleared so that the count below is of this failed save alone. The folder was just removed,
    // so the path cannot be written.
    Log::Clear();
    EXPECT_FALSE(render->SaveScreenshot((dir / "missing" / "frame.png").string()));
    EXPECT_EQ(Log::CountContaining("SaveScreenshot"), 1);
}

}  // namespace
