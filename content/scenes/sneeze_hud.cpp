/*
 * Lays out the sneeze game's interface in two parts and hands back pointers to the texts that
 * change during play. The top bar, clock and hint are for display only, so their panels let the
 * pointer through to the people behind them. The end panel does the opposite: its full-screen
 * shade takes the pointer, and it stays inactive until its root is switched on. Both builders only
 * create and place things; filling in the numbers is left to the caller.
 */
#include "content/scenes/sneeze_hud.hpp"

#include "content/art_library.hpp"
#include "content/scenes/ui_kit.hpp"

namespace SneezeHud {

TopBar BuildTopBar(Transform& canvas) {
    GameObject& board = UiKit::Panel(canvas, "CounterBoard", {0, 1}, {170, -72}, {300, 104}, Theme::Cream,
                                     ArtLibrary::Get("ui/panel", 160));
    // Without this the board would swallow taps meant for a person walking behind it.
    board.GetComponent<Image>()->raycastTarget = false;
    Text& counter = UiKit::Label(board.GetTransform(), "CounterText", "Evitados: 0\nProtegidos: 0",
                                 {0.5f, 0.5f}, {0, 0}, {280, 90}, 28, Theme::Navy, true);
    GameObject& clockBoard = UiKit::Panel(canvas, "ClockBoard", {0.5f, 1}, {0, -48}, {300, 64}, Theme::Cream,
                                          ArtLibrary::Get("ui/panel", 100));
    clockBoard.GetComponent<Image>()->raycastTarget = false;
    UiKit::Picture(clockBoard.GetTransform(), "ClockIcon", "ui/icon_clock", {0, 0.5f}, {34, 0}, {44, 44});
    Text& clock = UiKit::Label(clockBoard.GetTransform(), "ClockText", "Tempo: 0 s", {0.5f, 0.5f}, {26, 0},
                               {240, 56}, 28, Theme::Navy, true);
    UiKit::SoundSwitch(canvas);

    GameObject& hint = UiKit::Panel(canvas, "HintPage", {0.5f, 0.5f}, {0, 120}, {980, 130}, Theme::Shade);
    // The hint lies across the middle of the field, so people under it must stay reachable while
    // it is shown.
    hint.GetComponent<Image>()->raycastTarget = false;
    UiKit::Label(hint.GetTransform(), "HintText",
                 "Toque em quem vai espirrar para evitar o espirro.\nArraste as máscaras até as pessoas!",
                 {0.5f, 0.5f}, {0, 0}, {960, 120}, 30, Theme::White, true);
    // Filled by position, so the order must stay counter, clock, hint as in TopBar.
    return {&counter, &clock, &hint};
}

EndPanel BuildEndPanel(Transform& canvas, Actions& actions) {
    GameObject& shade = UiKit::FullPanel(canvas, "EndPanel", Theme::Shade);  // catches the pointer
    Transform& c = UiKit::Card(shade.GetTransform(), "EndCard", UiKit::kEndCardSize).GetTransform();
    UiKit::Label(c, "EndTitle", "Fim de jogo", {0.5f, 1}, {0, -85}, {700, 70}, 52, Theme::Navy, true);
    UiKit::Label(c, "EndSubtitle", "A infecção se espalhou!", {0.5f, 1}, {0, -145}, {700, 44}, 30,
                 Theme::Coral, true);

    EndPanel panel{&shade, {}, {}};
    // These are object names, not captions; the row texts start empty.
    const char* rows[] = {"ScoreTime", "ScoreAvoided", "ScoreProtected"};
    // The rows land at y = 60, 2 and -56, which leaves y at -114 after the loop. The rule is then
    // drawn at -88 and the total at -118, so an added row pushes both down by 58.
    float y = 60;
    for (const char* row : rows) {
        panel.names.push_back(&UiKit::Label(c, std::string(row) + "Name", "", {0.5f, 0.5f}, {-90, y},
                                            {440, 50}, 32, Theme::Navy, false, TextAnchor::MiddleLeft));
        panel.points.push_back(&UiKit::Label(c, std::string(row) + "Points", "", {0.5f, 0.5f}, {250, y},
                                             {140, 50}, 34, Theme::Teal, true, TextAnchor::MiddleRight));
        y -= 58;
    }
    UiKit::Panel(c, "TotalRule", {0.5f, 0.5f}, {5, y + 26}, {630, 3}, Theme::Navy)
        .GetComponent<Image>()
        ->raycastTarget = false;
    UiKit::Label(c, "ScoreTotalName", "Total", {0.5f, 0.5f}, {-90, y - 4}, {440, 54}, 36, Theme::Navy, true,
                 TextAnchor::MiddleLeft);
    // Pushed last, so the total is points[3], while indices 0 to 2 of points and names belong to
    // the same row.
    panel.points.push_back(&UiKit::Label(c, "ScoreTotalPoints", "", {0.5f, 0.5f}, {250, y - 4}, {140, 54}, 40,
                                         Theme::Coral, true, TextAnchor::MiddleRight));

    UiKit::EndCardButtons(c, actions);
    // The shade is the parent of the card and its buttons, so switching this one object shows or
    // hides the whole panel.
    shade.SetActive(false);
    return panel;
}

}  // namespace SneezeHud
