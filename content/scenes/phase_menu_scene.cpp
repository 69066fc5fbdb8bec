#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/best_score.hpp"
#include "game/shell/scene_manager.hpp"

namespace Scenes {

void BuildPhaseMenu() {
    UiKit::MainCamera(Theme::Sky);
    UiKit::Music(SoundBank::MenuMusic());
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::Backdrop(root, "backdrops/menu_background");
    UiKit::Label(root, "Title", "Escolha um jogo", {0.5f, 1.0f}, {0, -100}, {1000, 110}, 72, Theme::Navy, true);

    GameObject& control = GameObject::Create("SceneControl");
    auto& manager = control.AddComponent<Scene_Manager>();
    auto& actions = control.AddComponent<Actions>();

    struct Choice {
        const char* name;
        const char* caption;
        const char* picture;
        const char* game;  // the report's and the save store's name for it
        int scene;
        Color color;
    };
    const Choice choices[] = {{"HandWashingButton", "Lavar as mãos", "handwashing/soap_bubbles", "handwashing", 3, Theme::Teal},
                              {"SneezeButton", "Espirro e máscara", "masks/surgical_mask", "sneeze", 4, Theme::Coral},
                              {"DistancingButton", "Distanciamento", "distancing/timer_ring_icon_people", "distancing", 5,
                               Theme::Sun}};
    float x = -400;
    for (const Choice& c : choices) {
        Button& b = UiKit::TextButton(root, c.name, "", {0.5f, 0.5f}, {x, -20}, {360, 300}, c.color, 34);
        b.onClick.AddListener(Bind(&manager, &Scene_Manager::Load_level, c.scene));
        Transform& bt = b.GetTransform();
        bt.GetChild(0).GetGameObject().GetComponent<Text>()->SetText(c.caption);
        bt.GetChild(0).GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0, 60}, {340, 80});
        UiKit::Picture(bt, std::string(c.name) + " Picture", c.picture, {0.5f, 1.0f}, {0, -95}, {170, 150});
        auto best = BestScore::Get(c.game);
        UiKit::Label(root, std::string(c.name) + " Best", best ? "Recorde: " + std::to_string(*best) : "Ainda sem recorde",
                     {0.5f, 0.5f}, {x, -215}, {360, 50}, 28, Theme::Navy, true);
        x += 400;
    }
    Button& back = UiKit::IconButton(root, "BackButton", "ui/icon_back", {0.0f, 0.0f}, {80, 80}, 104, Theme::Navy);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenu));
    UiKit::SoundSwitch(root);

    GameObject& overlayCanvas = UiKit::Canvas("FadeCanvas", 100);
    manager.loadFade = &UiKit::FadeOverlay(overlayCanvas.GetTransform());
}

void BuildPlaceholder(const std::string& title) {
    UiKit::MainCamera(Theme::Cream);
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::Label(root, "Title", title, {0.5f, 0.5f}, {0, 60}, {1000, 110}, 64, Theme::Navy, true);
    GameObject& control = GameObject::Create("SceneControl");
    auto& actions = control.AddComponent<Actions>();
    Button& back = UiKit::IconButton(root, "BackButton", "ui/icon_back", {0.5f, 0.5f}, {0, -80}, 104, Theme::Navy);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenuChoosePhase));
    GameObject& overlayCanvas = UiKit::Canvas("FadeCanvas", 100);
    UiKit::FadeOverlay(overlayCanvas.GetTransform());
}

}  // namespace Scenes
