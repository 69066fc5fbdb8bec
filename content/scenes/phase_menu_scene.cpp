/*
 * Builds the screen where the player picks a mini-game, driven entirely by the list from
 * Content::MiniGames. Each game gets a card and a tutorial, matched by their index in the list.
 * Pressing a card opens its tutorial, and the tutorial is handed the bound call that loads the
 * game's scene through the Scene_Manager. The manager also receives a fade overlay, which sits on
 * a separate canvas.
 */
#include "content/mini_games.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "content/sounds/sound_bank.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/actions.hpp"
#include "game/shell/best_score.hpp"

#include <vector>
#include "game/shell/scene_manager.hpp"

namespace Scenes {

Button& ChoiceCard(Transform& root, const Content::MiniGame& game, std::size_t index, std::size_t count) {
    // However many cards there are, they share the row and stay on every screen.
    const UiKit::Slot slot = UiKit::RowSlot(static_cast<int>(index), static_cast<int>(count), 1240, 400);
    Button& b = UiKit::TextButton(root, game.button, "", {0.5f, 0.5f}, {slot.x, -20}, {slot.width - 40, 300},
                                  game.color, 30);
    Transform& bt = b.GetTransform();
    // TextButton was given an empty caption, and its text object is child 0. The caption is set
    // here because it needs its own place and size; anything inserted before that child would
    // break the index.
    bt.GetChild(0).GetGameObject().GetComponent<Text>()->SetText(game.caption);
    // Above the card's raised lower edge, on one line.
    bt.GetChild(0).GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0, 90},
                                                                        {slot.width - 60, 50});
    UiKit::Picture(bt, std::string(game.button) + " Picture", game.picture, {0.5f, 1.0f}, {0, -95},
                   {170, 150});
    // Read once, while the scene is being built, so a new record shows the next time this menu is
    // built. An empty result means there is no record yet, while a stored 0 still reads as a
    // record.
    auto best = BestScore::Get(game.reportKey);
    // Parented to the canvas and not to the button, since it stands below the card.
    UiKit::Label(root, std::string(game.button) + " Best",
                 best ? "Recorde: " + std::to_string(*best) : "Ainda sem recorde", {0.5f, 0.5f},
                 {slot.x, -215}, {slot.width - 40, 50}, 28, Theme::Navy, true);
    return b;
}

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

    // The cards first, their tutorials after the other controls so that they draw over them.
    std::vector<Button*> cards;
    // This order fixes the cards' places in the row, and the second loop relies on it to pair
    // cards[i] with games[i].
    const auto games = Content::MiniGames();
    for (std::size_t i = 0; i < games.size(); ++i)
        cards.push_back(&ChoiceCard(root, games[i], i, games.size()));
    Button& back =
        UiKit::IconButton(root, "BackButton", "ui/icon_back", {0.0f, 0.0f}, {80, 80}, 104, Theme::Navy);
    back.onClick.AddListener(Bind(&actions, &Actions::BackToMenu));
    UiKit::SoundSwitch(root);
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Content::MiniGame& g = games[i];
        // The tutorial builder takes plain title and text pairs, so the content pages are copied
        // into that form.
        std::vector<std::pair<std::string, std::string>> pages;
        for (const Content::TutorialPage& page : g.tutorial) pages.emplace_back(page.title, page.text);
        GameObject& tutorial =
            UiKit::TutorialPages(root, std::string(g.button) + " Tutorial", pages, g.color,
                                 Bind(&manager, &Scene_Manager::Load_level, Content::SceneIndexOf(g)));
        // The card itself loads nothing; it only reveals the tutorial. The first page is reached
        // as child 0 of child 0, so this depends on the hierarchy TutorialPages builds.
        cards[i]->onClick.AddListener([t = Ref<GameObject>(&tutorial)] {
            if (!t) return;
            t->SetActive(true);
            t->GetTransform().GetChild(0).GetChild(0).GetGameObject().SetActive(true);  // from its first page
        });
    }

    // The fade has its own canvas, apart from the cards and tutorials, so their order among
    // themselves does not affect it.
    GameObject& overlayCanvas = UiKit::Canvas("FadeCanvas", 100);
    manager.loadFade = &UiKit::FadeOverlay(overlayCanvas.GetTransform());
}

}  // namespace Scenes
