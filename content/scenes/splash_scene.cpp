#include "content/art_library.hpp"
#include "content/scenes/picture_preparer.hpp"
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

namespace {

// The logo's parts, drawn one per step so that no step holds a slow phone long; all well before the
// emblem gives way to the logo (2 s). The order of the parts is their drawing order.
constexpr float kLogoFillStart = 0.5f;
constexpr float kLogoFillStep = 0.2f;
constexpr const char* kLogoBackdrop = "backdrops/menu_background";
constexpr const char* kLogoPicture = "splash/logo";
constexpr float kLogoPictureSide = 360;
constexpr const char* kEmblemPicture = "splash/studio_emblem";
constexpr float kEmblemSide = 340;
using LogoPart = void (*)(Transform&);
constexpr LogoPart kLogoParts[] = {
    [](Transform& logo) { UiKit::Backdrop(logo, kLogoBackdrop); },
    [](Transform& logo) {
        UiKit::Picture(logo, "LogoPicture", kLogoPicture, {0.5f, 0.5f}, {0, 90},
                       {kLogoPictureSide, kLogoPictureSide});
    },
    [](Transform& logo) {
        UiKit::Label(logo, "Title", "Hora da Higiene", {0.5f, 0.5f}, {0, -160}, {1000, 110}, 80, Theme::Navy,
                     true);
        UiKit::Label(logo, "Subtitle", "Aprenda a cuidar de você e dos outros", {0.5f, 0.5f}, {0, -240},
                     {1000, 60}, 32, Theme::Teal);
    },
};

}  // namespace

std::shared_ptr<Sprite> PrepareSplash() {
    return ArtLibrary::Get(kEmblemPicture, UiKit::PictureRasterHeight(kEmblemSide));
}

// The studio emblem shows for 2 s, then the game's logo for 2 s, then the main menu opens.
void BuildSplash() {
    UiKit::MainCamera(Theme::Cream);
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::FullPanel(root, "Background", Theme::Cream);

    // The game's logo lies under the studio's emblem, hidden until the emblem goes.
    GameObject& logo = UiKit::FullPanel(root, "GameLogo", Theme::White);

    GameObject& studio = UiKit::FullPanel(root, "StudioLogo", Theme::Cream);
    UiKit::Picture(studio.GetTransform(), "StudioEmblem", kEmblemPicture, {0.5f, 0.5f}, {0, 60},
                   {kEmblemSide, kEmblemSide});
    UiKit::Label(studio.GetTransform(), "Studio", "Korvel Estúdio", {0.5f, 0.5f}, {0, -190}, {900, 100}, 56,
                 Theme::Coral, true);

    GameObject& flow = GameObject::Create("SplashFlow");
    // The game asks for a steady 60 frames a second, without waiting for vertical sync.
    flow.AddComponent<KorvelUtils::FPSCap>().target = 60;
    auto& splash = flow.AddComponent<Splash_Screen>();
    splash.image1 = &studio;
    splash.image2 = &logo;
    // The logo's two pictures are rasterised and uploaded, each in frames of their own, before they
    // are needed: the backdrop a band per frame, the picture (whose fine strokes bands would shade
    // differently at their edges) whole.
    flow.AddComponent<PicturePreparer>().pictures = {
        {kLogoBackdrop, UiKit::kBackdropHeight, 12},
        {kLogoPicture, UiKit::PictureRasterHeight(kLogoPictureSide), 1},
    };
    // Its pictures and texts are drawn after the first frame, so that a slow phone shows the emblem
    // sooner.
    float at = kLogoFillStart;
    for (LogoPart part : kLogoParts) {
        auto& fill = flow.AddComponent<KorvelUtils::DelayedEvent>();
        fill.startCounting = true;
        fill.delay = at;
        fill.action.AddListener([part, ref = Ref<Transform>(logo.GetTransform())] {
            if (ref) part(*ref.Get());
        });
        at += kLogoFillStep;
    }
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
