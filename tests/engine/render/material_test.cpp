// Materials: a renderer's own material is a copy made on first request; shared materials stay
// shared; a destroyed material is no longer drawn with.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

namespace {

// Puts two renderers on one shared material, so a change made through one of them can be checked
// against the other.
class MaterialTest : public RenderFixture {
  protected:
    // The body may use shared at once: member initialisers run before it.
    MaterialTest() {
        shared->SetName("Shared");
        a = &GameObject::Create("A").AddComponent<SpriteRenderer>(SolidSprite(Color::white()));
        b = &GameObject::Create("B").AddComponent<SpriteRenderer>(SolidSprite(Color::white()));
        a->SetSharedMaterial(shared);
        b->SetSharedMaterial(shared);
    }
    std::shared_ptr<Material> shared = Material::Create(Color::white());
    SpriteRenderer* a = nullptr;
    SpriteRenderer* b = nullptr;
};

TEST_F(MaterialTest, FirstRequestCopiesTheMaterialForThatRendererOnly) {
    // The first call replaces the renderer's shared reference with the copy, which is why
    // GetSharedMaterial returns the copy too from then on.
    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own) << "later requests return the same copy";
    EXPECT_EQ(a->GetSharedMaterial(), own);
    EXPECT_EQ(own->name(), "Shared (Instance)");
    own->SetColor(Color::red());
    EXPECT_EQ(shared->GetColor(), Color::white());
    EXPECT_EQ(b->GetSharedMaterial(), shared);
    EXPECT_EQ(b->DrawMaterial().GetColor(), Color::white());
}

TEST_F(MaterialTest, CopyKeepsEverySetting) {
    auto tex = Texture::Create(2, 2);
    shared->SetColor(Color::yellow());
    shared->SetMainTexture(tex);
    shared->SetMainTextureOffset({0.25f, 0.5f});
    shared->SetMainTextureScale({2, 3});
    auto own = a->GetMaterial();
    EXPECT_EQ(own->GetColor(), Color::yellow());
    // The texture is compared by pointer: the copy refers to the same texture and does not
    // duplicate it.
    EXPECT_EQ(own->GetMainTexture(), tex);
    EXPECT_EQ(own->GetMainTextureOffset(), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(own->GetMainTextureScale(), (Vector2{2, 3}));
}

TEST_F(MaterialTest, OwnColourShowsOnlyOnItsRenderer) {
    // At 10 pixels per unit around pixel 100, x = -2 lands on pixel 80 and x = 2 on pixel 120.
    // Both sprites are white, so each pixel shows its material's colour.
    a->GetTransform().SetPosition({-2, 0, 0});
    b->GetTransform().SetPosition({2, 0, 0});
    a->GetMaterial()->SetColor(Color::red());
    Step();
    EXPECT_TRUE(Near(Pixel(80, 50), Color::red()));
    EXPECT_TRUE(Near(Pixel(120, 50), Color::white()));
}

TEST_F(MaterialTest, DestroyedOwnMaterialFallsBackAndIsCopiedAgain) {
    auto own = a->GetMaterial();
    own->SetColor(Color::red());
    // The local pointer keeps the object alive, so IsDestroyed can still be asked afterwards.
    Destroy(own);
    EXPECT_TRUE(own->IsDestroyed());
    EXPECT_EQ(&a->DrawMaterial(), shared.get());
    auto fresh = a->GetMaterial();
    EXPECT_NE(fresh, own);
    EXPECT_FALSE(fresh->IsDestroyed());
    // White, not red: the new copy is taken from the shared material, not from the destroyed one.
    EXPECT_EQ(fresh->GetColor(), Color::white());
}

TEST_F(MaterialTest, DefaultMaterialCannotBeDestroyed) {
    // Emptied first so that the count below covers this one refusal.
    Log::Clear();
    Destroy(Material::Default());
    EXPECT_FALSE(Material::Default()->IsDestroyed());
    EXPECT_EQ(Log::CountContaining("default material"), 1);
}

}  // namespace
