#pragma once
// A scene drawn into a 200 x 100 offscreen target through an orthographic camera of size 5 at the
// origin: 10 pixels per world unit, world (0, 0) at pixel (100, 50), pixel y counted from the bottom.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gizmos.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

class RenderFixture : public SceneFixture {
  protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    static constexpr Color kBackground{0, 0, 1, 1};

    RenderFixture() {
        Input::Reset();
        Gizmos::SetEnabled(false);
        engine().AddModule(std::make_unique<InputModule>());
        auto m = RenderModule::CreateOffscreen(kWidth, kHeight);
        render = m.get();
        engine().AddModule(std::move(m));
        engine().SetRendering(true);
        GameObject& cam = GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = kBackground;
    }
    ~RenderFixture() override {
        engine_.reset();
        Gizmos::SetEnabled(false);
        Input::Reset();
        Screen::SetSize(1280, 720);
    }

    /// A texture of one colour, `w` x `h` pixels.
    static std::shared_ptr<Texture> Solid(Color c, int w = 10, int h = 10) {
        auto t = Texture::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
        t->Apply();
        return t;
    }
    /// A 20 x 10 texture: red on its left half, green on its right half.
    static std::shared_ptr<Texture> RedGreen() {
        auto t = Texture::Create(20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) t->SetPixel(x, y, x < 10 ? Color::red() : Color::green());
        t->Apply();
        return t;
    }
    /// A sprite one world unit square (10 pixels at 10 pixels per unit).
    static std::shared_ptr<Sprite> SolidSprite(Color c) { return Sprite::Create(Solid(c), 10.0f); }

    Color Pixel(int x, int y) const { return render->ReadPixel(x, y); }
    static bool Near(Color a, Color b, float tol = 0.02f) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
               std::abs(a.a - b.a) <= tol;
    }

    RenderModule* render = nullptr;
    Camera* camera = nullptr;
};

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
