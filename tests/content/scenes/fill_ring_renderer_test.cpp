// The pair timer's ring: the image's fill swept clockwise from the top over a faint track, drawn
// in the world wherever its object stands (also far from the target's corner), and nothing once
// the image's object is hidden.
#include "content/scenes/fill_ring_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "support/scene_fixture.hpp"

namespace {

// 1280 x 720 pixels through a camera of size 5: 72 pixels per world unit.
class FillRingRendererTest : public SceneFixture {
  protected:
    FillRingRendererTest() {
        auto m = RenderModule::CreateOffscreen(1280, 720);
        render = m.get();
        engine().AddModule(std::move(m));
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().backgroundColor = Color::black();
    }
    ~FillRingRendererTest() override {
        engine_.reset();
        Screen::SetSize(1280, 720);
    }
    /// The pixel on the ring's centre line at `degrees` clockwise from the top.
    Color At(Vector2 world, float radius, float degrees) const {
        const float a = degrees * Mathf::Deg2Rad;
        const Vector2 p = world + Vector2{std::sin(a), std::cos(a)} * radius;
        return render->ReadPixel(static_cast<int>(640 + p.x * 72), static_cast<int>(360 + p.y * 72));
    }
    RenderModule* render = nullptr;
};

TEST_F(FillRingRendererTest, TheFillSweepsClockwiseFromTheTopOverTheTrack) {
    const Vector2 where{6, 3};  // near the top-right corner of the target
    GameObject& go = GameObject::Create("Ring");
    go.GetTransform().SetPosition({where.x, where.y, 0});
    auto& image = go.AddComponent<Image>();
    image.SetColor(Color::red());
    auto& ring = go.AddComponent<FillRingRenderer>();
    ring.radius = 0.5f;
    ring.width = 0.15f;
    ring.trackColor = Color{0, 0, 1, 1};
    image.SetFillAmount(0.25f);
    render->DrawFrame();
    for (float deg : {10.0f, 45.0f, 80.0f}) EXPECT_EQ(At(where, 0.5f, deg), Color::red()) << deg;
    for (float deg : {100.0f, 180.0f, 300.0f}) EXPECT_EQ(At(where, 0.5f, deg), (Color{0, 0, 1, 1})) << deg;
    EXPECT_EQ(At(where, 0.0f, 0), Color::black());  // the middle stays open

    image.SetFillAmount(1.5f);  // drawn clamped; the image keeps what it was given
    render->DrawFrame();
    EXPECT_EQ(At(where, 0.5f, 300), Color::red());
    image.SetFillAmount(-1);
    render->DrawFrame();
    EXPECT_EQ(At(where, 0.5f, 10), (Color{0, 0, 1, 1}));

    go.SetActive(false);
    render->DrawFrame();
    EXPECT_EQ(At(where, 0.5f, 180), Color::black());
}

}  // namespace
