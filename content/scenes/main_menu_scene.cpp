/*
 * Builds the title screen on a single canvas: backdrop, logo, title, a drifting bubble, the play
 * and credits buttons, and a credits card that starts hidden. The moving parts share one pattern,
 * in which a timer or spring component raises an event with its current value and a listener
 * writes that value into a transform. Button presses go through bound methods to a MainMenu
 * component on an object of its own. Later children of the canvas draw over earlier ones, so the
 * credits overlay is built last, and only then can the menu component be given it.
 */
#include "content/art_library.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/main_menu.hpp"
#include "korvelutils/geometry/vector2_utils.hpp"
#include "korvelutils/motion/spring_sim.hpp"
#include "korvelutils/values/timer.hpp"

namespace Scenes {

void BuildMainMenu() {
    UiKit::MainCamera(Theme::Sky);
    UiKit::Music(SoundBank::MenuMusic());
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::Backdrop(root, "backdrops/menu_background");
    GameObject& logo = UiKit::Picture(root, "Logo", "splash/logo", {0.5f, 1.0f}, {-420, -170}, {240, 240});
    // The logo breathes: a looping two-second timer whose progress a formula turns into a scale.
    auto& breath = logo.AddComponent<KorvelUtils::Timer>();
    breath.floatTimer.duration = 2;
    breath.floatTimer.loop = true;
    KorvelUtils::FloatModifier swell;
    swell.type = KorvelUtils::FloatModifier::Type::Calculator;
    // With x as the progress from 0 to 1, the scale is 1 at x = 0, 1.06 at x = 0.5 and 1 again at
    // x = 1. Both ends agree, so the loop restarts without a jump.
    swell.formula = "1 + 0.06*(1 - (2*x - 1)^2)";
    breath.modifiers.push_back(swell);
    // The listener keeps a Ref instead of a bare pointer and tests it, so a late update after the
    // logo is gone does nothing.
    breath.events.updateProgress.AddListener([t = Ref<Transform>(&logo.GetTransform())](float s) {
        if (t) t->SetLocalScale({s, s, 1});
    });
    UiKit::Label(root, "Title", "Hora da Higiene", {0.5f, 1.0f}, {90, -140}, {820, 120}, 84, Theme::Navy,
                 true);
    UiKit::Label(root, "Tagline", "Três jogos para aprender hábitos de higiene", {0.5f, 1.0f}, {90, -225},
                 {820, 50}, 30, Theme::Teal);

    // A soap bubble drifts up across the menu along a Bezier curve, once every eight seconds.
    GameObject& bubble = UiKit::Picture(root, "DriftingBubble", "handwashing/soap_bubble", {0.5f, 0.0f},
                                        {-520, -60}, {90, 90});
    auto& drift = bubble.AddComponent<KorvelUtils::Timer>();
    drift.floatTimer.duration = 8;
    drift.floatTimer.loop = true;
    drift.events.updateProgress.AddListener(
        [rt = Ref<RectTransform>(bubble.GetComponent<RectTransform>())](float t) {
            // The first control point repeats the position the picture was created with, so the
            // first update does not make it jump; change the two together. Halfway, at t = 0.5,
            // the curve passes through about (-479, 348).
            if (rt)
                rt->anchoredPosition = KorvelUtils::Vector2Utils::InterpolateCubicBezier(
                    {-520, -60}, {-700, 260}, {-250, 420}, {-460, 800}, t);
        });

    GameObject& menuObj = GameObject::Create("MainMenu");
    auto& menu = menuObj.AddComponent<MainMenu>();

    Button& play =
        UiKit::TextButton(root, "PlayButton", "Jogar", {0.5f, 0.5f}, {0, -60}, {380, 110}, Theme::Teal, 46);
    play.onClick.AddListener(Bind(&menu, &MainMenu::PlayGame));
    // The play button springs up to full size when the menu opens.
    auto& pop = play.GetGameObject().AddComponent<KorvelUtils::Vector3SpringSim>();
    pop.springValue.currentValue = {0.6f, 0.6f, 1};
    pop.springValue.targetValue = {1, 1, 1};
    // For a damped spring of mass 1 and stiffness 180, critical damping is 2 * sqrt(180), about
    // 26.8. A damping of 12 is well below that, so the button overshoots full size a little before
    // it settles; raising it towards 27 removes the bounce.
    pop.springValue.tightness = 180;
    pop.springValue.damping = 12;
    pop.springValue.mass = 1;
    pop.updateValue.AddListener([t = Ref<Transform>(&play.GetTransform())](Vector3 scale) {
        if (t) t->SetLocalScale(scale);
    });
    Button& credits = UiKit::TextButton(root, "CreditsButton", "Créditos", {0.5f, 0.5f}, {0, -190},
                                        {320, UiKit::kMinTouchPixels}, Theme::Sun, 34);
    credits.onClick.AddListener(Bind(&menu, &MainMenu::ShowCredits));
    UiKit::SoundSwitch(root);
    UiKit::QuitButton(root, {0, 1}, {70, -70});

    // Created after the buttons so that the shade and its card draw over them.
    GameObject& overlay = UiKit::FullPanel(root, "CreditsOverlay", Theme::Shade);
    GameObject& card = UiKit::Panel(overlay.GetTransform(), "CreditsCard", {0.5f, 0.5f}, {0, 0}, {920, 580},
                                    Theme::Cream, ArtLibrary::Get("ui/panel", 440));
    UiKit::Label(card.GetTransform(), "CreditsTitle", "Créditos", {0.5f, 1.0f}, {0, -70}, {800, 70}, 48,
                 Theme::Navy, true);
    UiKit::Label(card.GetTransform(), "CreditsBody",
                 "Jogo, desenhos e sons feitos pelo Korvel Estúdio.\n"
                 "Bibliotecas: SDL2, SDL2_image e SDL2_ttf (licença zlib),\n"
                 "Box2D (licença MIT), nlohmann/json e CLI11 (licença MIT),\n"
                 "fmt (licença MIT).\n"
                 "Fonte: DejaVu Sans (licença livre da Bitstream Vera).",
                 {0.5f, 0.5f}, {0, 10}, {840, 300}, 26, Theme::Navy);
    // The size passed to ButtonRowY is the card's own, repeated from the panel above, so resizing
    // the card means changing both.
    Button& close = UiKit::TextButton(card.GetTransform(), "CloseCredits", "Fechar", {0.5f, 0.0f},
                                      {0, UiKit::ButtonRowY({920, 580}, UiKit::kMinTouchPixels)},
                                      {260, UiKit::kMinTouchPixels}, Theme::Coral, 32);
    close.onClick.AddListener(Bind(&menu, &MainMenu::HideCredits));
    // The buttons were bound to this component before the overlay existed, so the field is filled
    // here, before a press can need it.
    menu.infoOverlay = &overlay;
    overlay.SetActive(false);
}

}  // namespace Scenes
