#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/fps_cap.hpp"
#include "game/shell/scene_loader.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/splash_screen.hpp"
#include "korvelutils/values/delayed_event.hpp"
#include "korvelutils/values/mouse_events.hpp"

namespace Scenes {

// The studio emblem shows for 2 s, then the game's logo for 2 s, then the main menu opens.
void BuildSplash() {
    UiKit::MainCamera(Theme::Cream);
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::FullPanel(root, "Background", Theme::Cream);

    GameObject& logo = UiKit::FullPanel(root, "GameLogo", Theme::White);
    UiKit::Backdrop(logo.GetTransform(), "backdrops/menu_background");
    UiKit::Picture(logo.GetTransform(), "LogoPicture", "splash/logo", {0.5f, 0.5f}, {0, 90}, {360, 360});
    UiKit::Label(logo.GetTransform(), "Title", "Hora da Higiene", {0.5f, 0.5f}, {0, -160}, {1000, 110}, 80,
                 Theme::Navy, true);
    UiKit::Label(logo.GetTransform(), "Subtitle", "Aprenda a cuidar de você e dos outros", {0.5f, 0.5f},
                 {0, -240}, {1000, 60}, 32, Theme::Teal);

    GameObject& studio = UiKit::FullPanel(root, "StudioLogo", Theme::Cream);
    UiKit::Picture(studio.GetTransform(), "StudioEmblem", "splash/studio_emblem", {0.5f, 0.5f}, {0, 60},
                   {340, 340});
    UiKit::Label(studio.GetTransform(), "Studio", "Korvel Estúdio", {0.5f, 0.5f}, {0, -190}, {900, 100}, 56,
                 Theme::Coral, true);

    GameObject& flow = GameObject::Create("SplashFlow");
    // The game asks for a steady 60 frames a second, without waiting for vertical sync.
    flow.AddComponent<KorvelUtils::FPSCap>().target = 60;
    auto& splash = flow.AddComponent<Splash_Screen>();
    splash.image1 = &studio;
    splash.image2 = &logo;
    auto& loader = flow.AddComponent<KorvelUtils::SceneLoader>();
    auto& next = flow.AddComponent<KorvelUtils::DelayedEvent>();
    next.startCounting = true;
    next.delay = 4.2f;
    next.action.AddListener([ref = Ref<KorvelUtils::SceneLoader>(&loader)] {
        if (ref) ref->LoadScene(std::string(SceneNames::kMainMenu));
    });
    // A tap anywhere skips the splash.
    auto& taps = flow.AddComponent<KorvelUtils::MouseEvents>();
    taps.buttonEvents.resize(1);
    taps.buttonEvents[0].onButtonUp.AddListener([ref = Ref<KorvelUtils::SceneLoader>(&loader)](Vector3) {
        if (ref) ref->LoadScene(std::string(SceneNames::kMainMenu));
    });
}

}  // namespace Scenes
