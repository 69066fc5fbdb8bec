#include "content/scenes/ui_kit.hpp"

#include "engine/anim/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/bind.hpp"
#include "engine/ui/canvas.hpp"
#include "game/shell/fade_mgmt.hpp"

namespace UiKit {

GameObject& MainCamera(Color background, float orthographicSize) {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.GetTransform().SetPosition({0, 0, -10});
    auto& cam = go.AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = orthographicSize;
    cam.backgroundColor = background;
    return go;
}

GameObject& Canvas(std::string name, int sortingOrder) {
    GameObject& go = GameObject::Create(std::move(name));
    auto& c = go.AddComponent<::Canvas>();
    c.sortingOrder = sortingOrder;
    go.AddComponent<RectTransform>().Stretch();
    return go;
}

GameObject& Panel(Transform& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size, Color color,
                  std::shared_ptr<Sprite> sprite) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& img = go.AddComponent<Image>();
    img.SetColor(color);
    img.sprite = std::move(sprite);
    return go;
}

GameObject& FullPanel(Transform& parent, std::string name, Color color, std::shared_ptr<Sprite> sprite) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Stretch();
    auto& img = go.AddComponent<Image>();
    img.SetColor(color);
    img.sprite = std::move(sprite);
    return go;
}

Text& Label(Transform& parent, std::string name, std::string content, Vector2 anchor, Vector2 position, Vector2 size,
            int fontSize, Color color, bool bold, TextAnchor align) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& t = go.AddComponent<Text>(std::move(content), fontSize);
    t.SetColor(color);
    t.bold = bold;
    t.alignment = align;
    return t;
}

Button& TextButton(Transform& parent, std::string name, std::string caption, Vector2 anchor, Vector2 position,
                   Vector2 size, Color color, int fontSize) {
    GameObject& go = Panel(parent, name, anchor, position, size, color);
    auto& b = go.AddComponent<Button>();
    Label(go.GetTransform(), name + " Label", std::move(caption), {0.5f, 0.5f}, {0, 0}, size, fontSize, Theme::White, true);
    return b;
}

GameObject& FadeOverlay(Transform& canvas, float seconds) {
    GameObject& go = FullPanel(canvas, "LoadFade", Color{0, 0, 0, 1});
    Ref<Image> img(go.GetComponent<Image>());
    auto& anim = go.AddComponent<Animator>();
    auto& fade = go.AddComponent<FadeMGMT>();
    fade.anim = &anim;
    auto setAlpha = [img](float a) {
        if (!img) return;
        Color c = img->GetColor();
        c.a = a;
        img->SetColor(c);
    };
    anim.AddBool("Fade");
    AnimationClip fadeOut{"FadeOut", seconds, false, {}, {}};
    fadeOut.AddTrack(AnimationCurve::Linear(0, 1, seconds, 0), setAlpha);
    fadeOut.AddEvent(seconds, "DisableScrim", Bind(&fade, &FadeMGMT::DisableScrim));
    AnimationClip fadeIn{"FadeIn", seconds, false, {}, {}};
    fadeIn.AddTrack(AnimationCurve::Linear(0, 0, seconds, 1), setAlpha);
    anim.AddState("FadeOut", std::move(fadeOut));
    anim.AddState("FadeIn", std::move(fadeIn));
    anim.AddTransition({"", "FadeIn", {{"Fade", Animator::Mode::If, 0}}, false, 1});
    return go;
}

}  // namespace UiKit
