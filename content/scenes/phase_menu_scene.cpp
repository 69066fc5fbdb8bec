#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/best_score.hpp"

#include <vector>
#include "game/shell/scene_manager.hpp"

namespace Scenes {

void BuildPhaseMenu() {
    UiKit::MainCamera(Theme::Sky);
    UiKit::Music(SoundBank::MenuMusic());
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::Backdrop(root, "backdrops/menu_background");
    UiKit::Label(root, "Title", "Escolha um jogo", {0.5f, 1.0f}, {0, -100}, {1000, 110}, 72, Theme::Navy,
                 true);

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
    const Choice choices[] = {
        {"HandWashingButton", "Lavar as mãos", "handwashing/soap_bubbles", "handwashing", 3, Theme::Teal},
        {"SneezeButton", "Espirro e máscara", "masks/surgical_mask", "sneeze", 4, Theme::Coral},
        {"DistancingButton", "Distanciamento", "distancing/timer_ring_icon_people", "distancing", 5,
         Theme::Sun}};
    // Two tutorial pages per mini-game, shown before it loads; the last page's button starts it.
    const std::vector<std::pair<std::string, std::string>> tutorials[] = {
        {{"Lavar as mãos", "Lave as mãos em nove passos, por pelo menos 20 segundos."},
         {"Como jogar", "Esfregue o ponto laranja em volta do desenho com o dedo.\nCada volta conta!"}},
        {{"Espirro e máscara", "Quem espirra sem proteção deixa germes no chão."},
         {"Como jogar",
          "Toque em quem vai espirrar para ajudar,\nou arraste uma máscara até o rosto da pessoa."}},
        {{"Distanciamento", "Quando as pessoas ficam perto demais, o relógio do par corre."},
         {"Como jogar",
          "Arraste as pessoas para longe umas das outras.\nToque duas vezes para colocar a máscara."}}};
    std::vector<Button*> buttons;
    const int count = static_cast<int>(std::size(choices));
    for (int i = 0; i < count; ++i) {
        const Choice& c = choices[i];
        const UiKit::Slot slot = UiKit::RowSlot(i, count, 1240, 400);
        Button& b = UiKit::TextButton(root, c.name, "", {0.5f, 0.5f}, {slot.x, -20}, {slot.width - 40, 300},
                                      c.color, 30);
        buttons.push_back(&b);
        Transform& bt = b.GetTransform();
        bt.GetChild(0).GetGameObject().GetComponent<Text>()->SetText(c.caption);
        // Above the card's raised lower edge, on one line.
        bt.GetChild(0).GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0, 90},
                                                                            {slot.width - 60, 50});
        UiKit::Picture(bt, std::string(c.name) + " Picture", c.picture, {0.5f, 1.0f}, {0, -95}, {170, 150});
        auto best = BestScore::Get(c.game);
        UiKit::Label(root, std::string(c.name) + " Best",
                     best ? "Recorde: " + std::to_string(*best) : "Ainda sem recorde", {0.5f, 0.5f},
                     {slot.x, -215}, {slot.width - 40, 50}, 28, Theme::Navy, true);
    }
    Button& back =
        UiKit::IconButton(root, "BackButton", "ui/icon_back", {0.0f, 0.0f}, {80, 80}, 104, Theme::Navy);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenu));
    UiKit::SoundSwitch(root);
    // Made after the buttons so that they draw over them.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Choice& c = choices[i];
        GameObject& tutorial =
            UiKit::TutorialPages(root, std::string(c.name) + " Tutorial", tutorials[i], c.color,
                                 Bind(&manager, &Scene_Manager::Load_level, c.scene));
        buttons[i]->onClick.AddListener([t = Ref<GameObject>(&tutorial)] {
            if (!t) return;
            t->SetActive(true);
            t->GetTransform().GetChild(0).GetChild(0).GetGameObject().SetActive(true);  // from its first page
        });
    }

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
    Button& back =
        UiKit::IconButton(root, "BackButton", "ui/icon_back", {0.5f, 0.5f}, {0, -80}, 104, Theme::Navy);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenuChoosePhase));
    GameObject& overlayCanvas = UiKit::Canvas("FadeCanvas", 100);
    UiKit::FadeOverlay(overlayCanvas.GetTransform());
}

}  // namespace Scenes
