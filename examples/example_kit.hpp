#pragma once
// Small builders the examples share: a camera, pictures made in code (a disc and a square, so no
// art files are needed), world sprites, lines, and interface captions and panels.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Example {

/// The main camera, orthographic: `halfHeight` world units from the centre to the top edge.
inline Camera& MainCamera(Color background, float halfHeight = 5.0f) {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.GetTransform().SetPosition({0, 0, -10});
    auto& cam = go.AddComponent<Camera>();
    cam.orthographicSize = halfHeight;
    cam.backgroundColor = background;
    return cam;
}

/// A white disc one world unit across, with a soft edge.
inline std::shared_ptr<Sprite> Disc() {
    static const std::shared_ptr<Sprite> disc = [] {
        constexpr int kSize = 64;
        auto tex = Texture::Create(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
                const float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
                const float edge = kSize / 2.0f - std::sqrt(dx * dx + dy * dy);
                tex->SetPixel(x, y, {1, 1, 1, std::clamp(edge, 0.0f, 1.0f)});
            }
        tex->Apply();
        return Sprite::Create(tex, static_cast<float>(kSize));
    }();
    return disc;
}

/// A white square one world unit across.
inline std::shared_ptr<Sprite> Square() {
    static const std::shared_ptr<Sprite> square = [] {
        auto tex = Texture::Create(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color::white());
        tex->Apply();
        return Sprite::Create(tex, 4.0f);
    }();
    return square;
}

/// A world object drawing `sprite` tinted `color`, at `position`, `size` world units across.
inline SpriteRenderer& SpriteObject(std::string name, std::shared_ptr<Sprite> sprite, Color color,
                                    Vector2 position, float size, int sortingOrder = 0) {
    GameObject& go = GameObject::Create(std::move(name));
    go.GetTransform().SetPosition({position.x, position.y, 0});
    go.GetTransform().SetLocalScale({size, size, 1});
    auto& r = go.AddComponent<SpriteRenderer>(std::move(sprite), color);
    r.sortingOrder = sortingOrder;
    return r;
}

/// An empty polyline in world space.
inline LineRenderer& Line(std::string name, Color color, float width, int sortingOrder = 0) {
    auto& line = GameObject::Create(std::move(name)).AddComponent<LineRenderer>();
    line.SetColor(color);
    line.SetWidth(width);
    line.sortingOrder = sortingOrder;
    return line;
}

/// A canvas over the whole screen, laid out in 960 x 540 reference pixels.
inline Transform& Interface() {
    GameObject& go = GameObject::Create("Canvas");
    go.AddComponent<::Canvas>().referenceResolution = {960, 540};
    go.AddComponent<RectTransform>().Stretch();
    return go.GetTransform();
}

/// A rectangle of colour anchored at `anchor` of its parent, `position` reference pixels off it.
inline Image& Panel(Transform& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                    Color color) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& img = go.AddComponent<Image>();
    img.SetColor(color);
    return img;
}

/// A caption anchored like a panel.
inline Text& Caption(Transform& parent, std::string name, std::string content, Vector2 anchor,
                     Vector2 position, Vector2 size, int fontSize, Color color,
                     TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& t = go.AddComponent<Text>(std::move(content), fontSize);
    t.SetColor(color);
    t.alignment = align;
    return t;
}

/// The world point under a screen point, on the z = 0 plane.
inline Vector2 ScreenToWorld(Vector3 screen) {
    const Vector3 w = Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 10});
    return {w.x, w.y};
}

/// The screen point of a world point (for headless scripts that aim the pointer).
inline Vector2 WorldToScreen(Vector2 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace Example
