// The palette assets: computed swatches of groups, paths and ramps, and the asset menu's factories.
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "korvelutils/geometry/color_palette.hpp"
#include "korvelutils/geometry/color_palette_group.hpp"
#include "korvelutils/geometry/color_path.hpp"
#include "korvelutils/geometry/color_ramp.hpp"
#include "korvelutils/geometry/material_palette.hpp"
#include "korvelutils/geometry/palette_asset_menu.hpp"
#include "korvelutils/geometry/sprite_palatte.hpp"

namespace KorvelUtils {
namespace {

// Half way between black and white. 0.5 has an exact float value, so the swatches can be compared
// with plain equality.
const Color grey{0.5f, 0.5f, 0.5f, 1};

// The starting colour comes first, then a leg of n shades adds the colours at 1/n, 2/n up to n/n
// of the way to its key colour. Two shades from black to white give grey at 1/2 and white at 2/2,
// three swatches in all.
TEST(ColorPath, LegsOfEvenShadesEndingAtTheKeyColours) {
    ColorPath path;
    EXPECT_EQ(path.startingColor, Color::white());
    path.startingColor = Color::black();
    path.keyPoints = {{2, Color::white()}};
    path.ApplyPalette();
    EXPECT_EQ(path.swatches, (std::vector<Color>{Color::black(), grey, Color::white()}));

    path.keyPoints = {{1, Color::red()}, {1, Color::blue()}};
    // Applying again replaces the earlier swatches. A leg of one shade adds just its key colour,
    // so the result has 1 + 1 + 1 entries.
    path.ApplyPalette();
    EXPECT_EQ(path.swatches, (std::vector<Color>{Color::black(), Color::red(), Color::blue()}));

    // Legs of no shades add nothing, and the next leg starts from the last colour that was added.
    path.keyPoints = {{0, Color::red()}, {-3, Color::green()}, {2, Color::white()}};
    path.ApplyPalette();
    // Had the last leg started from the skipped green, its middle shade would be (0.5, 1, 0.5) and
    // not grey.
    EXPECT_EQ(path.swatches, (std::vector<Color>{Color::black(), grey, Color::white()}));
    EXPECT_EQ(ColorPath::KeyPoint{}.shadeCount, 1);
    EXPECT_EQ(ColorPath::KeyPoint{}.keyColor, Color::white());
}

TEST(ColorPaletteGroup, JoinsThePresentChildrenInOrder) {
    auto two = ColorPalette::Create();
    two->swatches = {Color::red(), Color::green()};
    auto three = ColorPalette::Create();
    three->swatches = {Color::blue(), Color::white(), Color::black()};
    ColorPaletteGroup group;
    group.swatches = {Color::yellow()};  // overwritten
    // The null child stands between two real ones to show that it is skipped without a gap: 2 + 3
    // swatches give 5.
    group.childrenPaletttes = {two, nullptr, three};
    group.ApplyPalette();
    EXPECT_EQ(group.swatches, (std::vector<Color>{Color::red(), Color::green(), Color::blue(), Color::white(),
                                                  Color::black()}));

    // A group may hold computed palettes; it reads their stored swatches.
    auto path = ColorPath::Create();
    path->keyPoints = {{1, Color::black()}};
    // The path must compute its swatches before the group reads them. It starts from its default
    // white and adds one black shade.
    path->ApplyPalette();
    group.childrenPaletttes = {path};
    group.ApplyPalette();
    EXPECT_EQ(group.swatches, (std::vector<Color>{Color::white(), Color::black()}));
}

TEST(ColorRamp, ShadesReadOffTheCurvesAtEvenSteps) {
    ColorRamp ramp;
    EXPECT_EQ(ramp.shadeCount, 5);
    EXPECT_THROW(ramp.ApplyPalette(), std::invalid_argument) << "the curves are not set";
    // Value runs 0 -> 1 along the ramp; no saturation, so each shade is the grey of its position.
    ramp.hue.animationCurve = AnimationCurve::Constant(0, 1, 0);
    ramp.saturation.animationCurve = AnimationCurve::Constant(0, 1, 0);
    // Five shades are read at 0, 1/4, 2/4, 3/4 and 1, and this curve returns the position itself,
    // so these are also the expected grey levels.
    ramp.value.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    ramp.ApplyPalette();
    ASSERT_EQ(ramp.swatches.size(), 5u);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i) {
        const Color c = ramp.swatches[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(c.r, expected[i]);
        EXPECT_FLOAT_EQ(c.b, expected[i]);
        EXPECT_EQ(c.a, 1.0f);
    }
    // The scaled curves stretch their output: saturation 1 and hue 0 give pure reds.
    ramp.saturation.min = 1;
    // A single shade has no even step between two ends. It is read at the middle of the ramp,
    // position 0.5, where value is 0.5 and the red therefore (0.5, 0, 0).
    ramp.shadeCount = 1;
    ramp.ApplyPalette();
    EXPECT_EQ(ramp.swatches, (std::vector<Color>{Color{0.5f, 0, 0, 1}}));
    ramp.shadeCount = 0;
    ramp.ApplyPalette();
    // A count of zero also drops the swatch left by the previous call.
    EXPECT_TRUE(ramp.swatches.empty());
}

TEST(PaletteAssetMenu, EveryEntryMakesItsKindWithItsDefaultName) {
    struct Case {
        const char* menu;
        const char* file;
        bool (*isKind)(const DataAsset&);
    };
    // The plain palette is matched by exact type, since a cast to ColorPalette would also accept a
    // ramp. The other kinds are told apart by a cast to their own class.
    const Case cases[] = {
        {"KorvelUtils/ColorPalette", "New Color Palette",
         [](const DataAsset& a) { return typeid(a) == typeid(ColorPalette); }},
        {"KorvelUtils/ColorPaletteGroup", "New Color Palette Group",
         [](const DataAsset& a) { return dynamic_cast<const ColorPaletteGroup*>(&a) != nullptr; }},
        {"KorvelUtils/ColorPath", "New Color Path",
         [](const DataAsset& a) { return dynamic_cast<const ColorPath*>(&a) != nullptr; }},
        {"KorvelUtils/ColorRamp", "New Color Ramp",
         [](const DataAsset& a) { return dynamic_cast<const ColorRamp*>(&a) != nullptr; }},
        {"KorvelUtils/MaterialPalette", "New Material Palette",
         [](const DataAsset& a) { return dynamic_cast<const MaterialPalette*>(&a) != nullptr; }},
        {"KorvelUtils/SpritePalette", "New Sprite Palette",
         [](const DataAsset& a) { return dynamic_cast<const SpritePalatte*>(&a) != nullptr; }},
    };
    // The loop walks only the cases listed here, so this count is what catches a menu entry
    // without a case.
    ASSERT_EQ(PaletteAssetMenu::Entries().size(), std::size(cases));
    for (const Case& c : cases) {
        auto asset = PaletteAssetMenu::Create(c.menu);
        ASSERT_NE(asset, nullptr) << c.menu;
        EXPECT_EQ(asset->name, c.file) << c.menu;
        EXPECT_TRUE(c.isKind(*asset)) << c.menu;
        // `asset` is still held while the second one is made, so the two cannot share an address
        // by reuse of memory.
        EXPECT_NE(PaletteAssetMenu::Create(c.menu), asset) << "each call makes a new asset";
    }
    auto ramp = PaletteAssetMenu::Create<ColorPalette>("KorvelUtils/ColorRamp");
    EXPECT_EQ(ramp->name, "New Color Ramp") << "a computed palette is a colour palette";
    // The entry exists but makes an asset of another kind; the typed form reports this with the
    // same exception as an unknown entry.
    EXPECT_THROW((void)PaletteAssetMenu::Create<ColorPalette>("KorvelUtils/MaterialPalette"),
                 std::invalid_argument);
    EXPECT_THROW((void)PaletteAssetMenu::Create("KorvelUtils/Nothing"), std::invalid_argument);
}

}  // namespace
}  // namespace KorvelUtils
