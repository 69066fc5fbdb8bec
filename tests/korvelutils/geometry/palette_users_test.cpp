// Palette definers and users: the current palette, recolouring every user, material users.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/geometry/static_color_palette_definer.hpp"
#include "korvelutils/geometry/static_color_palette_user.hpp"
#include "korvelutils/geometry/static_material_palette_definer.hpp"
#include "korvelutils/geometry/static_material_palette_user.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

// Scene tests for the colour and material palettes. PaintedSprite builds users that log their name
// in `calls` when painted, so a test can check who was painted, how often and in which order, as
// well as the colour that reached the sprite.
class PaletteUsersTest : public SceneFixture {
  protected:
    PaletteUsersTest() {
        // The current palettes are class-wide and outlive scenes; every test starts without one.
        StaticColorPaletteDefiner::ClearColors();
        StaticMaterialPaletteDefiner::ClearColors();
        theme = ColorPalette::Create();
        // Tests pick colours by position: 0 is red, 1 green, 2 blue, and 3 is the first index out
        // of range.
        theme->swatches = {Color::red(), Color::green(), Color::blue()};
    }
    // Clears both palettes again, so that one made current here does not carry over into later
    // tests of the same process.
    ~PaletteUsersTest() override {
        StaticColorPaletteDefiner::ClearColors();
        StaticMaterialPaletteDefiner::ClearColors();
    }

    /// A sprite whose colour a user sets, as scene data wires it.
    StaticColorPaletteUser& PaintedSprite(const char* name, int index) {
        // Index and listeners are wired before EndBuild, so the user is complete when its scene
        // life starts. It is in `instanceList` once this method returns, without a Step.
        engine().BeginBuild();
        auto& go = GameObject::Create(name);
        auto& sprite = go.AddComponent<SpriteRenderer>();
        auto& user = go.AddComponent<StaticColorPaletteUser>();
        user.colorIndex = index;
        user.setColor.AddListener([&sprite](Color c) { sprite.SetColor(c); });
        // `name` is captured as a bare pointer and read at each event, so pass a literal or
        // another string that outlives the user.
        user.setColor.AddListener([this, name](Color) { calls.push_back(name); });
        engine().EndBuild();
        return user;
    }
    // Reads the colour that the listener wrote to the sprite. user.Color() would look up the
    // current palette instead and could not show whether painting took place.
    static Color SpriteColor(const StaticColorPaletteUser& user) {
        return user.GetGameObject().GetComponent<SpriteRenderer>()->GetColor();
    }

    std::shared_ptr<ColorPalette> theme;
    std::vector<std::string> calls;
};

TEST_F(PaletteUsersTest, SetPaletteRecoloursEveryUserInJoinOrder) {
    auto& first = PaintedSprite("First", 0);
    auto& second = PaintedSprite("Second", 2);
    EXPECT_EQ(StaticColorPaletteUser::instanceList, (std::vector<StaticColorPaletteUser*>{&first, &second}));
    // No Step has run yet, so the painting checked below is done by SetPalette itself.
    StaticColorPaletteDefiner::SetPalette(theme);
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(SpriteColor(first), Color::red());
    EXPECT_EQ(SpriteColor(second), Color::blue());
    EXPECT_EQ(second.Color(), Color::blue());
    EXPECT_EQ(StaticColorPaletteDefiner::GetColorByIndex(1), Color::green());

    // A new palette recolours everyone at once.
    auto night = ColorPalette::Create();
    // First holds index 0 and turns black; Second holds index 2 and turns yellow. White at index 1
    // has no user.
    night->swatches = {Color::black(), Color::white(), Color::yellow()};
    StaticColorPaletteDefiner::SetPalette(night);
    EXPECT_EQ(SpriteColor(first), Color::black());
    EXPECT_EQ(SpriteColor(second), Color::yellow());

    // A destroyed user leaves the list and is not painted again.
    Destroy(&first.GetGameObject());
    // The list is read after a whole frame, so the test does not ask for removal at the Destroy
    // call itself. `first` must not be used from here on.
    Step();
    EXPECT_EQ(StaticColorPaletteUser::instanceList, (std::vector<StaticColorPaletteUser*>{&second}));
    calls.clear();
    StaticColorPaletteDefiner::SetPalette(theme);
    EXPECT_EQ(calls, (std::vector<std::string>{"Second"}));
}

TEST_F(PaletteUsersTest, ADefinerWithSetOnStartPaintsUsersMadeBeforeIt) {
    // The users reach their first frame before the definer, with no palette current yet: they wait.
    auto& early = PaintedSprite("Early", 1);
    engine().BeginBuild();
    auto& definer = GameObject::Create("Definer").AddComponent<StaticColorPaletteDefiner>();
    definer.palette = theme;
    // With this flag the definer makes its own palette current on its first frame, which repaints
    // the waiting user with index 1, green.
    definer.setOnStart = true;
    engine().EndBuild();
    Step();
    EXPECT_EQ(StaticColorPaletteDefiner::staticPalette, theme);
    EXPECT_EQ(SpriteColor(early), Color::green());
    EXPECT_EQ(calls, (std::vector<std::string>{"Early"})) << "painted once, by the definer";
    EXPECT_TRUE(Log::Lines().empty()) << "waiting for a palette is not an error";

    // A user made later paints itself on its first frame.
    calls.clear();
    auto& late = PaintedSprite("Late", 2);
    Step();
    EXPECT_EQ(SpriteColor(late), Color::blue());
    EXPECT_EQ(calls, (std::vector<std::string>{"Late"}));
}

TEST_F(PaletteUsersTest, DefinerSetPaletteAndClearColors) {
    auto& user = PaintedSprite("User", 0);
    engine().BeginBuild();
    auto& definer = GameObject::Create("Definer").AddComponent<StaticColorPaletteDefiner>();
    engine().EndBuild();
    Step();
    EXPECT_TRUE(calls.empty()) << "setOnStart is false by default";
    // The form without arguments publishes the definer's own `palette`, so this field has to be
    // set first.
    definer.palette = theme;
    definer.SetPalette();
    EXPECT_EQ(SpriteColor(user), Color::red());

    // Clearing tells nobody; the next lookup fails clearly.
    definer.ClearColors();
    EXPECT_EQ(StaticColorPaletteDefiner::staticPalette, nullptr);
    EXPECT_EQ(SpriteColor(user), Color::red());
    EXPECT_THROW(user.SetColor(), MissingReferenceError);

    // A current palette is needed again, or the lookup would fail for its absence and not for the
    // index. Index 3 is set afterwards because SetPalette itself paints the users, here still with
    // index 0.
    StaticColorPaletteDefiner::SetPalette(theme);
    user.colorIndex = 3;
    EXPECT_THROW((void)user.Color(), std::out_of_range);
}

TEST_F(PaletteUsersTest, MaterialUsersFollowTheirIndex) {
    auto palette = MaterialPalette::Create();
    palette->swatches = {Material::Create(Color::red()), Material::Create(Color::blue())};
    engine().BeginBuild();
    auto& go = GameObject::Create("Wall");
    auto& renderer = go.AddComponent<SpriteRenderer>();
    auto& user = go.AddComponent<StaticMaterialPaletteUser>();
    auto& definer = go.AddComponent<StaticMaterialPaletteDefiner>();
    definer.palette = palette;
    definer.setOnStart = true;
    int updates = 0;
    user.updateMaterial.AddListener([&](std::shared_ptr<Material> m) {
        renderer.SetSharedMaterial(std::move(m));
        ++updates;
    });
    engine().EndBuild();
    Step();
    EXPECT_EQ(renderer.GetSharedMaterial(), palette->swatches[0]);
    EXPECT_EQ(updates, 1);

    user.SetIndex(0);
    EXPECT_EQ(updates, 1) << "the index already held changes nothing";
    user.SetIndex(1);
    EXPECT_EQ(user.Index(), 1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(renderer.GetSharedMaterial(), palette->swatches[1]);
    EXPECT_EQ(user.Material(), StaticMaterialPaletteDefiner::GetMaterialByIndex(1));

    // SetAll sends the material again though the index is still 1, so it does not share the early
    // exit that SetIndex takes for an unchanged index.
    StaticMaterialPaletteUser::SetAll();
    EXPECT_EQ(updates, 3);
    StaticMaterialPaletteDefiner::ClearColors();
    EXPECT_THROW(user.UpdateMaterial(), MissingReferenceError);
    StaticMaterialPaletteDefiner::SetPalette(palette);
    // The user holds index 1, so 2 is a real change and reaches the lookup, which fails on a
    // palette of two materials.
    EXPECT_THROW(user.SetIndex(2), std::out_of_range);
}

}  // namespace
}  // namespace KorvelUtils
