#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/scene_manager.hpp"

namespace Scenes {

void BuildPhaseMenu() {
    UiKit::MainCamera(Theme::Sky);
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::FullPanel(root, "Background", Theme::Sky);
    UiKit::Label(root, "Title", "Escolha um jogo", {0.5f, 1.0f}, {0, -110}, {1000, 110}, 72, Theme::Navy, true);

    GameObject& control = GameObject::Create("SceneControl");
    auto& manager = control.AddComponent<Scene_Manager>();
    auto& actions = control.AddComponent<Actions>();

    struct Choice {
        const char* name;
        const char* caption;
        int scene;
        Color color;
    };
    const Choice choices[] = {{"HandWashingButton", "Lavar as mãos", 3, Theme::Teal},
                              {"SneezeButton", "Espirro e máscara", 4, Theme::Coral},
                              {"DistancingButton", "Distanciamento", 5, Theme::Sun}};
    float x = -400;
    for (const Choice& c : choices) {
        Button& b = UiKit::TextButton(root, c.name, c.caption, {0.5f, 0.5f}, {x, 0}, {360, 200}, c.color, 36);
        b.onClick.AddListener(Bind(&manager, &Scene_Manager::Load_level, c.scene));
        x += 400;
    }
    Button& back = UiKit::TextButton(root, "BackButton", "Voltar", {0.0f, 0.0f}, {130, 70}, {220, 76}, Theme::Navy, 32);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenu));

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
    Button& back = UiKit::TextButton(root, "BackButton", "Voltar", {0.5f, 0.5f}, {0, -80}, {260, 80}, Theme::Navy, 32);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenuChoosePhase));
    GameObject& overlayCanvas = UiKit::Canvas("FadeCanvas", 100);
    UiKit::FadeOverlay(overlayCanvas.GetTransform());
}

}  // namespace Scenes
