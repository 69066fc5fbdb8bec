// Texture pixels: addressing from the bottom-left, blocks, wrap reads beyond the edge, lazy upload,
// and loading pictures from files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture_loader.hpp"
#include "render_fixture.hpp"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. That test is nested
// below because a preprocessor without __has_feature could not parse the call, even behind a
// defined() check on the same line.
#define HYGIENE_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYGIENE_LEAK_CHECKS 1
#endif
#endif
#ifdef HYGIENE_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Keeps LeakSanitizer from counting what is allocated while it lives, when asked to. SDL_image 2.6's
/// SVG parser keeps 16 bytes of a truncated document it gives up on: its leak, out of our reach.
struct ForeignLeakAllowed {
    // The choice is kept in a member so that the destructor enables only what the constructor
    // disabled; LeakSanitizer needs the two calls paired. Without the sanitizer both bodies are
    // empty.
    explicit ForeignLeakAllowed(bool allow) : on(allow) {
#ifdef HYGIENE_LEAK_CHECKS
        if (on) __lsan_disable();
#endif
    }
    ~ForeignLeakAllowed() {
#ifdef HYGIENE_LEAK_CHECKS
        if (on) __lsan_enable();
#endif
    }
    // A copy would run the destructor twice for a single disable and unbalance the pair.
    ForeignLeakAllowed(const ForeignLeakAllowed&) = delete;
    ForeignLeakAllowed& operator=(const ForeignLeakAllowed&) = delete;
    bool on;
};

// A 3 x 2 texture whose pixel (x, y) has r = x / 10 and g = y / 10.
std::shared_ptr<Texture> Coordinates(TextureWrapMode wrap) {
    // Each of the six pixels gets its own colour, so a colour read back tells which pixel it came
    // from.
    auto t = Texture::Create(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t->SetPixel(x, y, {x / 10.0f, y / 10.0f, 0, 1});
    t->SetWrapMode(wrap);
    return t;
}

TEST(TextureTest, SizeFormatAndMipmapChain) {
    Texture t(256, 64, TextureFormat::RGBA32, true);
    EXPECT_EQ(t.width(), 256);
    EXPECT_EQ(t.height(), 64);
    EXPECT_EQ(t.format(), TextureFormat::RGBA32);
    // The longer side sets the length of the chain: 256 halves to 1 in nine levels, while 64 alone
    // would give seven.
    EXPECT_EQ(t.mipmapCount(), 9);  // 256, 128, ..., 1
    EXPECT_EQ(Texture(5, 3, TextureFormat::RGB24, false).mipmapCount(), 1);
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture(4, -1), std::invalid_argument);
}

TEST(TextureTest, PixelsRunRowByRowFromTheBottom) {
    auto t = Coordinates(TextureWrapMode::Clamp);
    // The index is y * width + x, so (0, 1) is at 1 * 3 + 0 = 3.
    auto all = t->GetPixels();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1], (Color{0.1f, 0, 0, 1}));  // (1, 0)
    EXPECT_EQ(all[3], (Color{0, 0.1f, 0, 1}));  // (0, 1)
    // Columns 1 and 2 of both rows, again bottom row first: indices 1, 2, 4 and 5.
    auto block = t->GetPixels(1, 0, 2, 2);
    EXPECT_EQ(block, (std::vector<Color>{all[1], all[2], all[4], all[5]}));
    // Columns 2 and 3 of a texture 3 wide. Block reads throw beyond the edge, unlike GetPixel,
    // which follows the wrap mode.
    EXPECT_THROW((void)t->GetPixels(2, 0, 2, 1), std::out_of_range);
    EXPECT_THROW((void)t->GetPixels(-1, 0, 1, 1), std::out_of_range);

    std::vector<Color> reds(6, Color::red());
    t->SetPixels(reds);
    EXPECT_EQ(t->GetPixel(2, 1), Color::red());
    // The list must hold exactly width * height colours; five for six pixels are refused.
    EXPECT_THROW(t->SetPixels(std::vector<Color>(5)), std::invalid_argument);
}

TEST(TextureTest, ColoursAreKeptExactly) {
    auto t = Texture::Create(1, 1);
    // No component is a whole number of 255ths: 0.123 * 255 is 31.365, so storage in bytes would
    // return 31 / 255, about 0.1216, and fail the exact comparison.
    const Color odd{0.123f, 0.456f, 0.789f, 0.3f};
    t->SetPixel(0, 0, odd);
    EXPECT_EQ(t->GetPixel(0, 0), odd);
}

TEST(TextureTest, ReadsBeyondTheEdgeFollowTheWrapMode) {
    struct Case {
        TextureWrapMode wrap;
        int x, y;
        int expectX, expectY;
    };
    // Clamp moves each coordinate to the nearest edge, so (7, -5) becomes (2, 0). Repeat takes a
    // remainder that is never negative: 7 mod 3 is 1, and -5 mod 2 is 1 because -5 = -3 * 2 + 1.
    // C++'s own % would give -1 there.
    const Case cases[] = {
        {TextureWrapMode::Clamp, -1, 0, 0, 0},  {TextureWrapMode::Clamp, 3, 1, 2, 1},
        {TextureWrapMode::Clamp, 7, -5, 2, 0},  {TextureWrapMode::Clamp, 1, 9, 1, 1},
        {TextureWrapMode::Repeat, -1, 0, 2, 0}, {TextureWrapMode::Repeat, 3, 1, 0, 1},
        {TextureWrapMode::Repeat, 7, -5, 1, 1}, {TextureWrapMode::Repeat, -6, 4, 0, 0},
    };
    for (const Case& c : cases) {
        auto t = Coordinates(c.wrap);
        EXPECT_EQ(t->GetPixel(c.x, c.y), t->GetPixel(c.expectX, c.expectY))
            << "wrap " << static_cast<int>(c.wrap) << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST(TextureTest, WritesOutsideTheTextureChangeNothing) {
    // Repeat is the telling mode here: a read at x = -1 gives column 2, but a write there must not
    // land on it.
    auto t = Coordinates(TextureWrapMode::Repeat);
    auto before = t->GetPixels();
    t->SetPixel(-1, 0, Color::white());
    t->SetPixel(3, 0, Color::white());
    t->SetPixel(0, 2, Color::white());
    EXPECT_EQ(t->GetPixels(), before);
}

class TextureDrawTest : public RenderFixture {};

TEST_F(TextureDrawTest, WrittenPixelsShowOnlyAfterApply) {
    auto tex = Solid(Color::red(), 1, 1);
    // One texel at 0.1 pixels per unit is 10 world units wide, or 100 pixels of the target, so the
    // pixel read below is well covered.
    GameObject::Create("S").AddComponent<SpriteRenderer>(Sprite::Create(tex, 0.1f));  // 1 pixel = 1 unit
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::red()));
    // Changes the texture's own pixels only; the renderer goes on drawing the last uploaded ones
    // until Apply.
    tex->SetPixel(0, 0, Color::green());
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::red())) << "not applied yet";
    tex->Apply();
    Step();
    EXPECT_TRUE(Near(Pixel(100, 50), Color::green()));
}

// Derives from the plain gtest fixture: loading and reading pixels here needs no scene or camera.
class TextureFileTest : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time out of each other's directory.
    // Being a member initialiser, the path is set before the constructor creates the directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("render_texture_test_" + std::to_string(::getpid()));
    TextureFileTest() { std::filesystem::create_directories(dir); }
    // remove_all deletes a symbolic link itself and does not follow it, so the link to /dev/zero
    // planted by one test is harmless to clean up.
    ~TextureFileTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(TextureFileTest, PngTopRowBecomesTheHighestRow) {
    // 2 x 2 picture: red across the top row, green across the bottom row.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL stores the top row first, and RGBA32 means the bytes r, g, b, a in memory order on any
    // machine. The second row starts at pitch, which may be larger than 2 * 4 bytes.
    auto* px = static_cast<Uint8*>(s->pixels);
    const Uint8 top[4] = {255, 0, 0, 255}, bottom[4] = {0, 255, 0, 255};
    for (int x = 0; x < 2; ++x) {
        std::copy(top, top + 4, px + x * 4);
        std::copy(bottom, bottom + 4, px + s->pitch + x * 4);
    }
    const std::string path = (dir / "rows.png").string();
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);

    auto t = LoadTexture(path);
    ASSERT_EQ(t->width(), 2);
    // The file's top row must come out as y = 1, since texture rows count from the bottom; the
    // loader has to flip the picture.
    EXPECT_EQ(t->GetPixel(0, 1), Color::red());
    EXPECT_EQ(t->GetPixel(1, 0), Color::green());
    EXPECT_EQ(LoadTexture(path), t) << "a second load reuses the texture";
}

TEST_F(TextureFileTest, SvgIsRasterisedAtTheAskedHeight) {
    const std::string path = (dir / "square.svg").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(path)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        << R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
        << R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";
    // With no height given, the picture's own 20 x 10 is used.
    auto natural = LoadTexture(path);
    EXPECT_EQ(natural->width(), 20);
    EXPECT_EQ(natural->height(), 10);
    // The width follows the shape: 64 * 20 / 10 = 128. Red then meets blue at column 64, and the
    // two columns read below lie well to either side.
    auto big = LoadSprite(path, 100.0f, 64);
    const Texture& t = *big->texture();
    EXPECT_EQ(t.height(), 64);
    EXPECT_EQ(t.width(), 128);
    EXPECT_EQ(t.GetPixel(10, 32), Color::red());
    EXPECT_EQ(t.GetPixel(120, 32), Color::blue());
    EXPECT_EQ(big->name(), "square.svg");
}

TEST_F(TextureFileTest, MissingFileIsLoggedAndGivesAPlaceholder) {
    Log::Clear();
    // The caller gets a usable 8-pixel-wide texture instead of null or an exception, so only the
    // log tells that the file was missing.
    auto t = LoadTexture((dir / "nothing-here.png").string());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(Log::CountContaining("nothing-here.png"), 1);
}

TEST_F(TextureFileTest, BadPicturesAreLoggedAndDrawnAsThePlaceholder) {
    // Builds a well-formed document in which only the size attributes vary, so the size is what
    // gets a case refused.
    const auto svg = [](const std::string& size) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size +
               R"(><rect width="1" height="1"/></svg>)";
    };
    struct Case {
        const char* name;
        // Creates whatever stands at the path, which need not be a regular file. An ASSERT inside
        // one of these lambdas leaves the lambda only; the loop still goes on to load that path.
        std::function<void(const std::filesystem::path&)> plant;
        int rasterHeight = 0;
    };
    // The first three are not regular files: a directory, a FIFO with no writer and a link to an
    // endless device. The others are too large a file, sizes too extreme to raster (100000 x 1 at
    // 200 rows would be 20,000,000 columns wide) and a document that states no size.
    const std::vector<Case> cases = {
        {"folder.svg", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }},
        {"fifo.svg", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"zero.png", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"huge.png",
         [](const auto& p) {
             // Written and closed first, then stretched to one byte past the limit, so the size is
             // reached without writing that much data.
             std::ofstream(p) << "\x89PNG";
             std::filesystem::resize_file(p, kMaxPictureFileBytes + 1);
         }},
        {"wide.svg", [&](const auto& p) { std::ofstream(p) << svg(R"(width="100000" height="1")"); }, 200},
        {"tall.svg", [&](const auto& p) { std::ofstream(p) << svg(R"(width="1" height="100000")"); }},
        {"nosize.svg", [&](const auto& p) { std::ofstream(p) << svg(""); }},
    };
    ::alarm(60);  // a FIFO opened for reading would hang: end the program rather than wait
    for (const Case& c : cases) {
        const std::filesystem::path path = dir / c.name;
        c.plant(path);
        // Cleared after planting and before loading, so the count below belongs to this case alone
        // and exactly one message is required.
        Log::Clear();
        std::shared_ptr<Texture> t;
        {
            ForeignLeakAllowed allow(std::string(c.name) == "broken.svg");
            t = LoadTexture(path.string(), c.rasterHeight);
        }
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->width(), 8) << c.name;
        EXPECT_EQ(t->height(), 8) << c.name;
        EXPECT_EQ(Log::CountContaining("a placeholder is drawn"), 1) << c.name;
    }
    ::alarm(0);
}

TEST_F(TextureFileTest, AnSvgAskingForAHugeRasterIsDrawnWithinTheLimits) {
    const std::string path = (dir / "vast.svg").string();
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="5e8">)"
                        << R"(<rect width="1e9" height="5e8" fill="#ff0000"/></svg>)";
    // Once without a height and once with an absurd one, which at this 2 to 1 shape would mean
    // 2,000,000 x 1,000,000 pixels.
    for (int rasterHeight : {0, 1'000'000}) {
        auto t = LoadTexture(path, rasterHeight);
        EXPECT_LE(t->width(), kMaxTextureSide);
        // Widened before multiplying, so the product cannot overflow an int. The ratio below has a
        // tolerance because both sides are whole pixels.
        EXPECT_LE(static_cast<long long>(t->width()) * t->height(), kMaxTexturePixels);
        EXPECT_NEAR(static_cast<double>(t->width()) / t->height(), 2.0, 0.01) << "its shape is kept";
    }
}

TEST_F(TextureFileTest, AnSvgDrawnInBandsIsThePictureDrawnWhole) {
    // A moved and scaled view box, gradients, a curve across the bands' edges, at a height that is
    // no whole multiple of the picture's own.
    const std::string picture =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="10 5 80 60"><defs>)svg"
        R"svg(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#8fd6f5"/>)svg"
        R"svg(<stop offset="1" stop-color="#fff3dc"/></linearGradient><radialGradient id="r" cx="40%" cy="38%" r="62%">)svg"
        R"svg(<stop offset="0" stop-color="#ffffff" stop-opacity="0.1"/><stop offset="1" stop-color="#203040"/>)svg"
        R"svg(</radialGradient></defs><rect x="10" y="5" width="80" height="60" fill="url(#g)"/>)svg"
        R"svg(<circle cx="45" cy="33" r="21" fill="url(#r)" stroke="#123456" stroke-width="2"/>)svg"
        R"svg(<path d="M10 60 C 30 10, 60 70, 90 12" fill="none" stroke="#e07050" stroke-width="3"/></svg>)svg";
    // The same picture goes under two names because a load finds a raster already made for its
    // path and height. With one file, the comparison would be of a texture with itself.
    const std::string banded = (dir / "banded.svg").string(), whole = (dir / "whole.svg").string();
    std::ofstream(banded) << picture;
    std::ofstream(whole) << picture;

    // Draws at height 47 in five bands, one for each call to Step.
    SvgRaster raster(banded, 47, 5);
    // Starts at 1 because the call that returns true ends the loop without being counted in its
    // body: four unfinished steps and the last one make five.
    int steps = 1;
    while (!raster.Step()) ++steps;
    EXPECT_EQ(steps, 5);
    const auto bands = raster.Result();
    const auto once = LoadTexture(whole, 47);
    // Fatal on purpose: with different sizes, GetPixel would wrap or clamp the stray coordinates
    // and the loop would compare unrelated pixels.
    ASSERT_EQ(bands->width(), once->width());
    ASSERT_EQ(bands->height(), once->height());
    // The bands' edges may round a shape's edge a shade apart, never more.
    float worst = 0;
    // Counts pixels more than 1.5 / 255 apart, so a difference of a single byte step is not
    // counted.
    int apart = 0;
    for (int y = 0; y < once->height(); ++y)
        for (int x = 0; x < once->width(); ++x) {
            const Color a = bands->GetPixel(x, y), b = once->GetPixel(x, y);
            // The largest difference over the four channels, so an error in alpha alone is noticed
            // as well.
            const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                      std::abs(a.a - b.a)});
            worst = std::max(worst, d);
            apart += d > 1.5f / 255 ? 1 : 0;
        }
    // Up to four byte steps are tolerated at the worst pixel.
    EXPECT_LE(worst, 4.5f / 255);
    // The allowance is one row's worth of pixels for the whole picture, while five bands have four
    // joins where a seam could show.
    EXPECT_LE(apart, once->width()) << "the bands meet without a seam";
    // Compared by pointer: the finished raster itself is returned, not a second drawing of the
    // file.
    EXPECT_EQ(LoadTexture(banded, 47), bands) << "a load at the same height finds the banded picture";

    // A picture the bands cannot follow (no view box) is drawn whole by the first step.
    const std::string plain = (dir / "plain.svg").string();
    std::ofstream(plain) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                         << R"(<rect width="20" height="10" fill="#ff0000"/></svg>)";
    // Four bands are asked for, yet the first Step already returns true. Height 40 is four times
    // the picture's own 10.
    SvgRaster fallback(plain, 40, 4);
    EXPECT_TRUE(fallback.Step());
    // Checked fatally because the lines below dereference the result.
    ASSERT_TRUE(fallback.Result());
    EXPECT_EQ(fallback.Result()->height(), 40);
    EXPECT_EQ(fallback.Result()->GetPixel(3, 3), Color::red());
}

}  // namespace
