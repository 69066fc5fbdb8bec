/*
 * Builds the camera, canvases and interface pieces that the scenes are put together from. The
 * larger pieces are made of the smaller ones: a button is a panel with a label or picture on it,
 * and the pause and end controls are rows of such buttons wired to their handlers. Panels and
 * labels register with the theme palette as they are made, and buttons look up through their
 * parents for the click-sound pool that a canvas carries. Overlays that open later are built whole
 * and then switched off.
 */
#include "content/scenes/ui_kit.hpp"

#include <algorithm>

#include "content/scenes/theme_palette.hpp"

#include "content/art_library.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/audio/audio_source_pool.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/platform_events.hpp"
#include "game/shell/scene_loader.hpp"
#include "game/shell/ui_list.hpp"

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
    // This is half the visible height. With 5 the minimum half width below is 5 * 16 / 9, about
    // 8.89 units.
    cam.orthographicSize = orthographicSize;
    // Scenes are laid out for 16:9; a narrower screen shows more sky and floor rather than less play.
    cam.minimumHalfWidth = orthographicSize * 16.0f / 9.0f;
    cam.backgroundColor = background;
    ThemePalette::Define(go);
    return go;
}

GameObject& Canvas(std::string name, int sortingOrder) {
    GameObject& go = GameObject::Create(std::move(name));
    auto& c = go.AddComponent<::Canvas>();
    c.sortingOrder = sortingOrder;
    go.AddComponent<RectTransform>().Stretch();
    // Button clicks play through a small pool on the canvas, so quick taps overlap.
    auto& pool = go.AddComponent<AudioSourcePool>();
    // Two sources let two clicks sound together. They sit on the canvas object itself, where
    // AddClickSound finds the pool from a button at whatever depth.
    for (int i = 0; i < 2; ++i) pool.sourceList.push_back(&go.AddComponent<AudioSource>());
    return go;
}

GameObject& Panel(Transform& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                  Color color, std::shared_ptr<Sprite> sprite) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& img = go.AddComponent<Image>();
    img.SetColor(color);
    img.sprite = std::move(sprite);
    // This must follow SetColor, because the swatch is chosen from the colour the image has at
    // this moment.
    ThemePalette::Use(img);
    return go;
}

GameObject& FullPanel(Transform& parent, std::string name, Color color, std::shared_ptr<Sprite> sprite) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Stretch();
    auto& img = go.AddComponent<Image>();
    img.SetColor(color);
    img.sprite = std::move(sprite);
    ThemePalette::Use(img);
    return go;
}

Text& Label(Transform& parent, std::string name, std::string content, Vector2 anchor, Vector2 position,
            Vector2 size, int fontSize, Color color, bool bold, TextAnchor align) {
    GameObject& go = GameObject::Create(std::move(name), &parent);
    go.AddComponent<RectTransform>().Place(anchor, position, size);
    auto& t = go.AddComponent<Text>(std::move(content), fontSize);
    t.SetColor(color);
    t.bold = bold;
    t.alignment = align;
    ThemePalette::Use(t);
    return t;
}

namespace {
// Searches from the button's parent upwards, so the canvas must exist, with its pool, before the
// button is made. Under a parent chain without a pool the button still works but stays silent.
void AddClickSound(Button& b, Transform& parent) {
    AudioSourcePool* pool = parent.GetGameObject().GetComponentInParent<AudioSourcePool>();
    if (!pool) return;
    // The pool is held by a Ref and tested at each click, as the listener does not keep it alive.
    b.onClick.AddListener([ref = Ref<AudioSourcePool>(pool)] {
        if (ref) ref->PlayOneShot(SoundBank::ButtonClick());
    });
}
}  // namespace

Button& TextButton(Transform& parent, std::string name, std::string caption, Vector2 anchor, Vector2 position,
                   Vector2 size, Color color, int fontSize) {
    // The name is copied, not moved, because the label's name is built from it below.
    GameObject& go =
        Panel(parent, name, anchor, position, size, color, ArtLibrary::Get("ui/button_rounded", 160));
    auto& b = go.AddComponent<Button>();
    AddClickSound(b, parent);
    // The label gets the button's full size and sits at its centre, so the caption is laid out
    // over the whole face.
    Label(go.GetTransform(), name + " Label", std::move(caption), {0.5f, 0.5f}, {0, 0}, size, fontSize,
          Theme::White, true);
    return b;
}

Button& IconButton(Transform& parent, std::string name, const std::string& icon, Vector2 anchor,
                   Vector2 position, float diameter, Color color) {
    GameObject& go = Panel(parent, name, anchor, position, {diameter, diameter}, color,
                           ArtLibrary::Get("ui/button_round", 128));
    auto& b = go.AddComponent<Button>();
    AddClickSound(b, parent);
    // The icon takes 0.6 of the diameter: a button of 96 gets a picture of 57.6. It has to stay
    // the button's first child, since SoundSwitch fetches it as child 0.
    GameObject& glyph = Picture(go.GetTransform(), name + " Icon", icon, {0.5f, 0.5f}, {0, 0},
                                {diameter * 0.6f, diameter * 0.6f});
    glyph.GetComponent<Image>()->raycastTarget = false;
    return b;
}

GameObject& Backdrop(Transform& canvas, const std::string& picture) {
    GameObject& go = FullPanel(canvas, "Backdrop", Theme::White, ArtLibrary::Get(picture, kBackdropHeight));
    auto* img = go.GetComponent<Image>();
    // The picture covers the whole rectangle whatever the screen's shape, and it ignores the
    // pointer so that it takes no taps meant for other things.
    img->coverRect = true;
    img->raycastTarget = false;
    return go;
}

GameObject& Picture(Transform& parent, std::string name, const std::string& picture, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    // White leaves the picture's own colours untinted, and the raster height follows the height it
    // is shown at.
    GameObject& go = Panel(parent, std::move(name), anchor, position, size, Theme::White,
                           ArtLibrary::Get(picture, PictureRasterHeight(size.y)));
    auto* img = go.GetComponent<Image>();
    // The size acts as a box to fit into: a picture of another shape keeps its proportions and is
    // not stretched.
    img->preserveAspect = true;
    img->raycastTarget = false;
    return go;
}

GameObject& SoundSwitch(Transform& canvas, Vector2 anchor, Vector2 position, float diameter) {
    Button& b =
        IconButton(canvas, "SoundButton", "ui/icon_sound_on", anchor, position, diameter, Theme::Navy);
    GameObject& go = b.GetGameObject();
    auto& sw = go.AddComponent<AudioManager>();
    // Child 0 is the icon that IconButton has just added. The switch needs that image, not the
    // round button face, to swap the on and off pictures.
    sw.buttomImg = go.GetTransform().GetChild(0).GetGameObject().GetComponent<Image>();
    sw.imgRefOn = ArtLibrary::Get("ui/icon_sound_on", 86);
    sw.imgRefOff = ArtLibrary::Get("ui/icon_sound_off", 86);
    b.onClick.AddListener(Bind(&sw, &AudioManager::ToggleSound));
    return go;
}

GameObject& QuitButton(Transform& canvas, Vector2 anchor, Vector2 position) {
    Button& b = IconButton(canvas, "QuitButton", "ui/icon_close", anchor, position, 96, Theme::Coral);
    GameObject& go = b.GetGameObject();
    auto& loader = go.AddComponent<KorvelUtils::SceneLoader>();
    b.onClick.AddListener(Bind(&loader, &KorvelUtils::SceneLoader::QuitApplication));
    // Phones leave through the system's own back and home; only the desktop shows the button.
    GameObject& asker = GameObject::Create("QuitButtonPlatform", &canvas);
    // The check lives on an object beside the button, not on the button itself, so switching the
    // button off does not switch off the component that decides it.
    auto& platform = asker.AddComponent<KorvelUtils::PlatformSpecificEvents>();
    platform.onStartStandalone.AddListener([ref = Ref<GameObject>(&go)](bool on) {
        if (ref) ref->SetActive(on);
    });
    return go;
}

// Returns the overlay hidden, so the caller must activate it to show the tutorial. One button
// serves all the pages: it steps the list, and the list's StartGame event hides the overlay and
// runs onDone.
GameObject& TutorialPages(Transform& canvas, std::string name,
                          const std::vector<std::pair<std::string, std::string>>& pages, Color color,
                          std::function<void()> onDone) {
    GameObject& overlay = FullPanel(canvas, std::move(name), Theme::Shade);
    GameObject& card = Panel(overlay.GetTransform(), "Card", {0.5f, 0.5f}, {0, 0}, {900, 520}, Theme::Cream,
                             ArtLibrary::Get("ui/panel", 440));
    auto& list = overlay.AddComponent<UIList>();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        GameObject& page = GameObject::Create("Page" + std::to_string(i + 1), &card.GetTransform());
        page.AddComponent<RectTransform>().Stretch();
        Label(page.GetTransform(), "PageTitle", pages[i].first, {0.5f, 1.0f}, {0, -80}, {800, 70}, 46,
              Theme::Navy, true);
        Label(page.GetTransform(), "PageText", pages[i].second, {0.5f, 0.5f}, {0, 20}, {800, 200}, 32,
              Theme::Navy);
        // Only the first page starts visible. The pages lie on top of each other in the card, so
        // two active ones would overlap.
        page.SetActive(i == 0);
        list.goList.push_back(&page);
    }
    // The button belongs to the card, not to a page, so it stays in place while the pages change.
    // The size passed to ButtonRowY must match the card's size above.
    Button& next =
        TextButton(card.GetTransform(), "TutorialNextButton", "Próximo", {0.5f, 0.0f},
                   {0, ButtonRowY({900, 520}, kMinTouchPixels)}, {300, kMinTouchPixels}, color, 34);
    next.onClick.AddListener(Bind(&list, &UIList::GotoNextUI));
    list.StartGame.AddListener([o = Ref<GameObject>(&overlay)] {
        if (o) o->SetActive(false);
    });
    list.StartGame.AddListener(std::move(onDone));
    overlay.SetActive(false);
    return overlay;
}

// Scales the picture's margins to a card of the given size, the first with the width and the other
// two with the height. A card of 900 x 520 gets about 42.2, 47.3 and 35.5.
Frame CardFrame(Vector2 size) {
    // The picture is 640 x 440 with its inner line 28 pixels in and 4 wide, and a shadow below.
    return {size.x * 30.0f / 640.0f, size.y * 40.0f / 440.0f, size.y * 30.0f / 440.0f};
}

GameObject& Card(Transform& parent, std::string name, Vector2 size, Vector2 position) {
    // The panel picture is rasterised at the card's own height, with any fraction dropped.
    return Panel(parent, std::move(name), {0.5f, 0.5f}, position, size, Theme::Cream,
                 ArtLibrary::Get("ui/panel", static_cast<int>(size.y)));
}

// Gives the height of a button's centre above the card's bottom edge, for buttons anchored at y =
// 0. Half the button's height is added so that its lower edge, not its centre, clears the frame by
// 14.
float ButtonRowY(Vector2 cardSize, float height) { return CardFrame(cardSize).bottom + height / 2 + 14; }

Transform& EdgeBar(Transform& canvas, std::string name, Vector2 edge, float height, Color color) {
    GameObject& bar = Panel(canvas, name, edge, {0, 0}, {0, height}, color);
    auto* rt = bar.GetComponent<RectTransform>();
    // The anchors span the parent from side to side, so the width of 0 given above means no extra
    // width, not an empty bar.
    rt->anchorMin = {0, edge.y};
    rt->anchorMax = {1, edge.y};
    // The pivot lies on the same edge as the anchors, so the bar grows inwards: with edge.y = 1 it
    // hangs down from the top.
    rt->pivot = {0.5f, edge.y};
    // Contents go into a centred row of fixed width, so they keep their spacing while the bar
    // itself widens with the screen. The row is what the caller gets back.
    GameObject& row = GameObject::Create(name + "Row", &bar.GetTransform());
    row.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {1280, height});
    return row.GetTransform();
}

// Shares the width among count slots, none wider than widest, and returns a slot's centre relative
// to the row's middle, with its width. Eight slots in 1200 with widest 200 are 150 wide, and index
// 0 lies at (0 - 3.5) * 150 = -525.
Slot RowSlot(int index, int count, float width, float widest) {
    // The test keeps a count of 0 from dividing by zero.
    const float w = count > 0 ? std::min(widest, width / static_cast<float>(count)) : widest;
    return {(static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * w, w};
}

EndButtons EndCardButtons(Transform& card, Actions& actions) {
    constexpr Vector2 size{300, kMinTouchPixels};
    // The row is placed for a card of kEndCardSize, so the card passed in must have that size.
    const float y = ButtonRowY(kEndCardSize, size.y);
    EndButtons b;
    // Buttons 300 wide at steps of 340 leave gaps of 40, and the row reaches from -490 to 490.
    b.again =
        &TextButton(card, "PlayAgainButton", "Jogar de novo", {0.5f, 0}, {-340, y}, size, Theme::Teal, 30);
    b.chooseGame =
        &TextButton(card, "ChooseGameButton", "Escolher jogo", {0.5f, 0}, {0, y}, size, Theme::Coral, 30);
    b.mainMenu =
        &TextButton(card, "MainMenuButton", "Menu principal", {0.5f, 0}, {340, y}, size, Theme::Navy, 30);
    b.again->onClick.AddListener(Bind(&actions, &Actions::RestartGame));
    b.chooseGame->onClick.AddListener(Bind(&actions, &Actions::BackToMenuChoosePhase));
    b.mainMenu->onClick.AddListener(Bind(&actions, &Actions::BackToMenu));
    return b;
}

PauseMenu& PauseControls(Transform& parent, Vector2 anchor, Vector2 position, Actions& actions,
                         float diameter) {
    GameObject& canvas = Canvas("PauseCanvas", 60);
    // The menu sits on the canvas, not on the panel, so it stays active while the panel is hidden
    // and the pause button can still reach it.
    auto& menu = canvas.AddComponent<PauseMenu>();
    GameObject& shade = FullPanel(canvas.GetTransform(), "PausePanel", Theme::Shade);  // catches the pointer
    constexpr Vector2 cardSize{660, 380};
    Transform& card = Card(shade.GetTransform(), "PauseCard", cardSize).GetTransform();
    Label(card, "PauseTitle", "Jogo pausado", {0.5f, 1}, {0, -100}, {560, 70}, 50, Theme::Navy, true);
    constexpr Vector2 button{270, kMinTouchPixels};
    const float y = ButtonRowY(cardSize, button.y);
    Button& resume =
        TextButton(card, "ContinueButton", "Continuar", {0.5f, 0}, {-150, y}, button, Theme::Teal, 32);
    resume.onClick.AddListener(Bind(&menu, &PauseMenu::Resume));
    Button& leave = TextButton(card, "PauseChooseGameButton", "Escolher jogo", {0.5f, 0}, {150, y}, button,
                               Theme::Coral, 32);
    leave.onClick.AddListener(Bind(&actions, &Actions::BackToMenuChoosePhase));
    menu.panel = &shade;
    shade.SetActive(false);
    // The pause button goes on the caller's parent, outside the panel, so it shows while the panel
    // is hidden.
    Button& pause =
        IconButton(parent, "PauseButton", "ui/icon_pause", anchor, position, diameter, Theme::Navy);
    pause.onClick.AddListener(Bind(&menu, &PauseMenu::Pause));
    return menu;
}

GameObject& Music(const std::shared_ptr<AudioClip>& clip, float volume) {
    GameObject& go = GameObject::Create("Music");
    auto& src = go.AddComponent<AudioSource>();
    src.clip = clip;
    src.loop = true;
    src.volume = volume;
    // The source starts by itself, so the caller has nothing to trigger.
    src.playOnStart = true;
    return go;
}

GameObject& FadeOverlay(Transform& canvas, float seconds) {
    // The overlay begins fully opaque, so the scene is covered until the alpha is brought down.
    GameObject& go = FullPanel(canvas, "LoadFade", Color{0, 0, 0, 1});
    Ref<Image> img(go.GetComponent<Image>());
    auto& anim = go.AddComponent<Animator>();
    auto& fade = go.AddComponent<FadeMGMT>();
    fade.anim = &anim;
    // Changes only the alpha and keeps the image's colour. Both clips use this setter, each with
    // its own copy of the reference.
    auto setAlpha = [img](float a) {
        if (!img) return;
        Color c = img->GetColor();
        c.a = a;
        img->SetColor(c);
    };
    anim.AddBool("Fade");
    AnimationClip fadeOut{"FadeOut", seconds, false, {}, {}};
    // FadeOut refers to the black cover, not the scene: alpha runs from 1 to 0 and reveals the
    // picture, passing 0.5 halfway through.
    fadeOut.AddTrack(AnimationCurve::Linear(0, 1, seconds, 0), setAlpha);
    // The event comes at the clip's very end; earlier, the cover would still be partly visible.
    fadeOut.AddEvent(seconds, "DisableScrim", Bind(&fade, &FadeMGMT::DisableScrim));
    AnimationClip fadeIn{"FadeIn", seconds, false, {}, {}};
    fadeIn.AddTrack(AnimationCurve::Linear(0, 0, seconds, 1), setAlpha);
    anim.AddState("FadeOut", std::move(fadeOut));
    anim.AddState("FadeIn", std::move(fadeIn));
    // The cover returns through FadeIn, alpha 0 to 1, on the condition that the Fade parameter is
    // true.
    anim.AddTransition({"", "FadeIn", {{"Fade", Animator::Mode::If, 0}}, false, 1});
    return go;
}

}  // namespace UiKit
