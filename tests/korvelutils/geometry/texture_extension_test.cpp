// Texture copies, turns, mirrors, crops, drawing and pixel islands on small textures.
#include "korvelutils/geometry/texture_extension.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/render/sprite.hpp"
#include "korvelutils/geometry/sprite_extension.hpp"
#include "korvelutils/geometry/vector2_int_utils.hpp"

namespace KorvelUtils {
namespace {

using namespace TextureExtension;

/// A texture whose pixel (x, y) has red = x / 10 and green = y / 10, so every pixel says where it
/// came from.
std::shared_ptr<Texture> Coordinates(int w, int h) {
    // Sizes up to 11 keep both channels at or below 1, since the largest coordinate is then 10 and
    // 10 / 10 = 1.
    auto t = Texture::Create(w, h, TextureFormat::RGB24, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Color{static_cast<float>(x) / 10, static_cast<float>(y) / 10, 0, 1});
    t->SetFilterMode(FilterMode::Point);
    t->SetWrapMode(TextureWrapMode::Clamp);
    return t;
}

// Adding 0.5 before the cast rounds to the nearest cell and absorbs storage error: a channel read
// back as 0.298 gives 2.98 + 0.5 = 3.48, hence 3, where plain truncation would give 2.
Vector2Int Origin(Color c) { return {static_cast<int>(c.r * 10 + 0.5f), static_cast<int>(c.g * 10 + 0.5f)}; }

std::shared_ptr<Texture> Uniform(int w, int h, Color c) {
    auto t = Texture::Create(w, h);
    t->SetPixels(std::vector<Color>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), c));
    return t;
}

/// The cells whose pixel is `c`.
std::set<Vector2Int> CellsOf(const Texture& t, Color c) {
    // A set drops painting order and repeats, so callers compare shapes only. The match is exact
    // equality, so `c` has to be a colour that the texture gives back unchanged.
    std::set<Vector2Int> cells;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y) == c) cells.insert({x, y});
    return cells;
}

TEST(TextureCopies, NewTexturesKeepTheSettings) {
    auto src = Coordinates(3, 2);
    // The size differs from the 3 x 2 source, which shows that it comes from the arguments while
    // format, filter and wrap mode come from the source.
    auto similar = CreateSimilar(*src, 5, 4);
    EXPECT_EQ(similar->width(), 5);
    EXPECT_EQ(similar->height(), 4);
    EXPECT_EQ(similar->format(), TextureFormat::RGB24);
    EXPECT_EQ(similar->filterMode(), FilterMode::Point);
    EXPECT_EQ(similar->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_GT(similar->mipmapCount(), 1) << "made with a mipmap chain";

    auto copy = Duplicate(*src);
    EXPECT_EQ(copy->GetPixels(), src->GetPixels());
    // Pixel (0, 0) of the source is black, so it could only turn white here if both textures
    // shared their pixels.
    copy->SetPixel(0, 0, Color::white());
    EXPECT_NE(src->GetPixel(0, 0), Color::white()) << "the copy is independent";
}

TEST(TextureTurns, QuarterTurnClockwise) {
    const Color a = Color::red(), b = Color::green(), c = Color::blue(), d = Color::white();
    auto tex = Texture::Create(2, 2);
    tex->SetPixels(std::vector<Color>{a, b, c, d});  // A (0,0), B (1,0), C (0,1), D (1,1)
    auto r = Rotated90(*tex);
    // Row y = 0 comes first in the list, so A moves from (0,0) to (0,1) and B from (1,0) to (0,0).
    // With y pointing up that is clockwise.
    EXPECT_EQ(r->GetPixels(), (std::vector<Color>{b, d, a, c}));

    // These compare shared pointers: when no turn is left to do, the same texture object comes
    // back rather than an equal copy.
    EXPECT_EQ(Rotated90(tex, 4), tex);
    // A negative count means no turn at all, not turns the other way.
    EXPECT_EQ(Rotated90(tex, -1), tex);
    EXPECT_EQ(Rotated90(tex, 0), tex);
    // Counts above three go round again: 5 leaves one turn, 4 leaves none.
    EXPECT_EQ(Rotated90(tex, 5)->GetPixels(), r->GetPixels());
    EXPECT_EQ(Rotated90(tex, 3)->GetPixels(), (std::vector<Color>{c, a, d, b}));
    EXPECT_THROW((void)Rotated90(nullptr, 1), std::invalid_argument);
}

TEST(TextureTurns, ANonSquareTextureTurnsWhole) {
    auto tex = Coordinates(3, 2);
    auto r = Rotated90(*tex);
    // Width and height swap. The sizes are asserted because the loop below relies on them to read
    // inside the result.
    ASSERT_EQ(r->width(), 2);
    ASSERT_EQ(r->height(), 3);
    // Pixel (x, y) lands at (y, width - 1 - x).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Origin(r->GetPixel(y, 2 - x)), (Vector2Int{x, y}));
    EXPECT_EQ(Rotated90(tex, 2)->width(), 3);
    // Two half turns make real copies, unlike a count of 4, so this compares pixels and not
    // pointers.
    EXPECT_EQ(Rotated90(Rotated90(tex, 2), 2)->GetPixels(), tex->GetPixels());
}

TEST(TextureMirrors, FlipsAndCrops) {
    auto tex = Coordinates(3, 2);
    auto fx = FlippedX(*tex);
    auto fy = FlippedY(*tex);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // In three columns 0 and 2 change places and column 1 stays. With two rows, the
            // vertical mirror simply swaps them.
            EXPECT_EQ(Origin(fx->GetPixel(x, y)), (Vector2Int{2 - x, y}));
            EXPECT_EQ(Origin(fy->GetPixel(x, y)), (Vector2Int{x, 1 - y}));
        }
    EXPECT_EQ(FlippedX(*fx)->GetPixels(), tex->GetPixels());
    EXPECT_EQ(FlippedY(*fy)->GetPixels(), tex->GetPixels());

    auto big = Coordinates(4, 4);
    // Arguments are x, y, width, height. The cut covers x 1 to 3 and y 2 to 3, so it touches the
    // texture's far corner without passing it.
    auto crop = Cropped(*big, 1, 2, 3, 2);
    ASSERT_EQ(crop->width(), 3);
    ASSERT_EQ(crop->height(), 2);
    EXPECT_EQ(Origin(crop->GetPixel(0, 0)), (Vector2Int{1, 2}));
    EXPECT_EQ(Origin(crop->GetPixel(2, 1)), (Vector2Int{3, 3}));
    EXPECT_EQ(Cropped(*big, Vector2Int{1, 2}, Vector2Int{3, 2})->GetPixels(), crop->GetPixels());
    // Columns 2 to 4 would be needed but the last one is 3. The crop throws instead of returning a
    // narrower texture.
    EXPECT_THROW((void)Cropped(*big, 2, 2, 3, 1), std::out_of_range);

    // A sprite's rectangle is rounded halves to even: (0.5, 1.5) -> (0, 2), size (2.5, 1.5) -> (2, 2).
    auto sprite = Sprite::Create(big, Rect{0.5f, 1.5f, 2.5f, 1.5f});
    auto cut = SpriteExtension::CroppedTexture(*sprite);
    // Rounding halves upward would give a width of 3 and a start at x = 1, so these checks tell
    // the two roundings apart.
    ASSERT_EQ(cut->width(), 2);
    ASSERT_EQ(cut->height(), 2);
    EXPECT_EQ(Origin(cut->GetPixel(0, 0)), (Vector2Int{0, 2}));
}

TEST(TextureDrawing, LinesCirclesAndArcs) {
    const Color ink = Color::black();
    auto blank = [] { return Uniform(9, 9, Color::white()); };

    auto t = blank();
    DrawLine(*t, {4, 4}, {4, 4}, ink);
    EXPECT_EQ(CellsOf(*t, ink), (std::set<Vector2Int>{{4, 4}}));

    auto thin = blank(), zero = blank();
    DrawLine(*thin, {1, 2}, {7, 5}, ink);
    // A thickness of 0 has to draw the same cells as the call without one.
    DrawLine(*zero, {1, 2}, {7, 5}, ink, 0);
    EXPECT_EQ(CellsOf(*zero, ink), CellsOf(*thin, ink));
    // One cell for each step along the longer axis: x runs from 1 to 7, which makes 7.
    EXPECT_EQ(CellsOf(*thin, ink).size(), 7u);
    auto thick = blank();
    DrawLine(*thick, {1, 4}, {7, 4}, ink, 1);
    EXPECT_TRUE(CellsOf(*thick, ink).contains({4, 5}));

    auto dot = blank();
    DrawCircle(*dot, 0, {4, 4}, ink);
    EXPECT_EQ(CellsOf(*dot, ink), (std::set<Vector2Int>{{4, 4}}));
    auto plus = blank();
    DrawCircle(*plus, 1, {4, 4}, ink);
    EXPECT_EQ(CellsOf(*plus, ink), (std::set<Vector2Int>{{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}}));
    auto disc = blank();
    DrawCircle(*disc, 3, {4, 4}, ink);
    // Only one direction is checked: cells within the radius must be ink, but ink outside it is
    // allowed. The rounded outline does reach further, as at (5,7), where 1 + 9 = 10 exceeds 9.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if ((x - 4) * (x - 4) + (y - 4) * (y - 4) <= 9) {
                EXPECT_EQ(disc->GetPixel(x, y), ink) << x << "," << y;
            }

    auto ring = blank();
    // Radius 3 around (4,4) spans 1 to 7, so nothing is clipped and the ink can equal the whole
    // rasterized outline.
    DrawCircumference(*ring, 3, {4, 4}, ink);
    const auto outline = Vector2IntUtils::RasterizeCircumference(3, {4, 4});
    EXPECT_EQ(CellsOf(*ring, ink), std::set<Vector2Int>(outline.begin(), outline.end()));
    auto arc = blank();
    DrawCircumference(*arc, 3, {4, 4}, 0, 90, ink);
    const auto quarter = Vector2IntUtils::RasterizeCircumference(3, {4, 4}, 0, 90);
    EXPECT_EQ(CellsOf(*arc, ink), std::set<Vector2Int>(quarter.begin(), quarter.end()));

    // Cells beyond the edge are dropped, not wrapped to the other side.
    auto corner = blank(), middle = blank();
    DrawCircle(*corner, 2, {0, 0}, ink);
    // The same disc drawn clear of the edges supplies the expected cells: its quarter with x and y
    // from 4 up, moved back by (4,4), is what the corner disc may leave.
    DrawCircle(*middle, 2, {4, 4}, ink);
    std::set<Vector2Int> quadrant;
    for (Vector2Int c : CellsOf(*middle, ink))
        if (c.x >= 4 && c.y >= 4) quadrant.insert(c - Vector2Int{4, 4});
    EXPECT_EQ(CellsOf(*corner, ink), quadrant);
}

TEST(TexturePixels, GetAndSetByCell) {
    auto t = Uniform(3, 3, Color::white());
    SetPixel(*t, {1, 2}, Color::red());
    EXPECT_EQ(GetPixel(*t, {1, 2}), Color::red());
    // Wrapping or clamping (5,5) into this 3 x 3 texture would paint (2,2), so finding no blue
    // pixel rules out both.
    SetPixel(*t, {5, 5}, Color::blue());
    EXPECT_EQ(CellsOf(*t, Color::blue()).size(), 0u) << "a write outside is dropped";
}

TEST(TextureIslands, SelectionStaysInsideTheTexture) {
    const Color red = Color::red();
    auto uniform = Uniform(5, 4, red);
    const auto all = SelectPixelIsland(*uniform, {2, 1}, 0.01f);
    ASSERT_EQ(all.size(), 20u) << "every pixel, each once, nothing from beyond the edge";
    EXPECT_EQ(all.front(), (Vector2Int{2, 1}));
    EXPECT_EQ(std::set<Vector2Int>(all.begin(), all.end()).size(), 20u);

    auto dark = Uniform(3, 3, Color::black());
    // A comparison with NaN is false, so even a tolerance of 10 cannot carry the fill past its
    // origin. The origin itself is still returned.
    EXPECT_EQ(SelectPixelIsland(*dark, {1, 1}, 10.0f), (std::vector<Vector2Int>{{1, 1}}))
        << "black has NaN distances, even to itself";

    auto spot = Uniform(3, 3, Color::white());
    spot->SetPixel(1, 1, red);
    // Differing pixels join the island as its border but are not expanded, so the corners stay
    // out. Neighbours come in the order left, down, up, right.
    EXPECT_EQ(SelectPixelIsland(*spot, {1, 1}, 0.1f),
              (std::vector<Vector2Int>{{1, 1}, {0, 1}, {1, 0}, {1, 2}, {2, 1}}))
        << "the origin, then the differing edge neighbours";

    // A red left column on a wrapping texture: the island reaches the edge but never wraps round to
    // the right column.
    auto column = Uniform(4, 3, Color::blue());
    for (int y = 0; y < 3; ++y) column->SetPixel(0, y, red);
    const auto left = SelectPixelIsland(*column, {0, 1}, 0.1f);
    const std::set<Vector2Int> leftCells(left.begin(), left.end());
    // Column 0 is the red island and column 1 its blue border. Wrapping round would have added
    // cells of column 3.
    EXPECT_EQ(leftCells, (std::set<Vector2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));

    // An origin outside the texture is an error here, unlike a pixel write outside, which is
    // dropped.
    EXPECT_THROW((void)SelectPixelIsland(*column, {4, 0}, 0.1f), std::out_of_range);
    EXPECT_THROW((void)SelectPixelIsland(*column, {0, -1}, 0.1f), std::out_of_range);
}

// A texture of random 3 x 3 patches in three colours, larger than the fill's 64 x 64 blocks: the
// selection is the breadth-first order over edge neighbours, with pixels beyond the edge left out.
TEST(TextureIslands, SelectionKeepsBreadthFirstOrderOnALargeTexture) {
    constexpr int kW = 150, kH = 70;
    const Color palette[] = {Color::red(), Color::green(), Color::blue()};
    std::mt19937 rng(5);
    // The extra row is needed because 70 is not a multiple of 3: y = 69 falls in patch row 23, and
    // 70 / 3 + 1 = 24 rows make that index valid.
    std::vector<int> patch((kW / 3 + 1) * (kH / 3 + 1));
    for (int& p : patch) p = static_cast<int>(rng() % 3);
    auto t = Texture::Create(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) t->SetPixel(x, y, palette[patch[(y / 3) * (kW / 3 + 1) + x / 3]]);
    // Two opposite corners, one cell inside a block, and two cells beside multiples of 64, where
    // the fill has to cross between blocks early.
    for (Vector2Int origin : {Vector2Int{0, 0}, {149, 69}, {64, 33}, {100, 5}, {63, 64}}) {
        const Color own = t->GetPixel(origin.x, origin.y);
        std::vector<Vector2Int> expected{origin};
        std::set<Vector2Int> found{origin};
        for (std::size_t head = 0; head < expected.size(); ++head) {
            const Vector2Int c = expected[head];
            // A cell of another colour stays in the result but is not expanded. Exact equality can
            // stand in for the 0.01 tolerance because the palette colours lie far apart.
            if (!(t->GetPixel(c.x, c.y) == own)) continue;
            // This order must match the fill's own, since the results are compared as sequences
            // and not as sets.
            for (Vector2Int n : {Vector2Int{c.x - 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}, {c.x + 1, c.y}})
                if (n.x >= 0 && n.y >= 0 && n.x < kW && n.y < kH && found.insert(n).second)
                    expected.push_back(n);
        }
        EXPECT_EQ(SelectPixelIsland(*t, origin, 0.01f), expected) << "from " << origin.x << "," << origin.y;
    }
}

TEST(TextureIslands, SetPixelIslandPaintsTheSelection) {
    auto t = Uniform(4, 3, Color::blue());
    for (int y = 0; y < 3; ++y) t->SetPixel(0, y, Color::red());
    // The selection is taken before painting, because painting changes the colours that it depends
    // on. It holds columns 0 and 1, so the blue border is painted too.
    const auto cells = SelectPixelIsland(*t, {0, 0}, 0.1f);
    SetPixelIsland(*t, {0, 0}, Color::green(), 0.1f);
    EXPECT_EQ(CellsOf(*t, Color::green()), std::set<Vector2Int>(cells.begin(), cells.end()));
    EXPECT_EQ(CellsOf(*t, Color::blue()).size(), 6u) << "columns 2 and 3 stay";
}

}  // namespace
}  // namespace KorvelUtils
