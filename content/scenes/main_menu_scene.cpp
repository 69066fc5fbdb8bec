#include "content/scenes/scenes.hpp"
#include "content/scenes/ui_kit.hpp"
#include "engine/scene/bind.hpp"
#include "game/shell/main_menu.hpp"

namespace Scenes {

void BuildMainMenu() {
    UiKit::MainCamera(Theme::Sky);
    GameObject& canvas = UiKit::Canvas("Canvas");
    Transform& root = canvas.GetTransform();
    UiKit::FullPanel(root, "Background", Theme::Sky);
    UiKit::Label(root, "Title", "Hora da Higiene", {0.5f, 1.0f}, {0, -150}, {1100, 130}, 88, Theme::Navy, true);
    UiKit::Label(root, "Tagline", "Três jogos para aprender hábitos de higiene", {0.5f, 1.0f}, {0, -240}, {1100, 60}, 32,
                 Theme::Teal);

    GameObject& menuObj = GameObject::Create("MainMenu");
    auto& menu = menuObj.AddComponent<MainMenu>();

    Button& play = UiKit::TextButton(root, "PlayButton", "Jogar", {0.5f, 0.5f}, {0, -40}, {360, 96}, Theme::Teal, 44);
    play.onClick.AddListener(Bind(&menu, &MainMenu::PlayGame));
    Button& credits = UiKit::TextButton(root, "CreditsButton", "Créditos", {0.5f, 0.5f}, {0, -160}, {360, 80}, Theme::Sun);
    credits.onClick.AddListener(Bind(&menu, &MainMenu::ShowCredits));

    GameObject& overlay = UiKit::FullPanel(root, "CreditsOverlay", Theme::Shade);
    GameObject& card = UiKit::Panel(overlay.GetTransform(), "CreditsCard", {0.5f, 0.5f}, {0, 0}, {900, 560}, Theme::Cream);
    UiKit::Label(card.GetTransform(), "CreditsTitle", "Créditos", {0.5f, 1.0f}, {0, -60}, {800, 70}, 48, Theme::Navy, true);
    UiKit::Label(card.GetTransform(), "CreditsBody",
                 "Jogo feito pelo Korvel Estúdio.\n"
                 "Bibliotecas: SDL2, SDL2_image e SDL2_ttf (licença zlib),\n"
                 "Box2D (licença MIT).\n"
                 "Tipo de letra: DejaVu Sans (licença livre Bitstream Vera).",
                 {0.5f, 0.5f}, {0, 10}, {820, 300}, 28, Theme::Navy);
    Button& close = UiKit::TextButton(card.GetTransform(), "CloseCredits", "Fechar", {0.5f, 0.0f}, {0, 70}, {260, 72},
                                      Theme::Coral, 32);
    close.onClick.AddListener(Bind(&menu, &MainMenu::HideCredits));
    menu.infoOverlay = &overlay;
    overlay.SetActive(false);
}

}  // namespace Scenes
