/*
 * Lays out the texts, pictures and buttons of a hand-washing round and hands back structs of
 * pointers to the parts that change during play. Numbers that change (time, score, loops) go
 * through a LabeledText, which sets fixed words around a value; the other parts are for the caller
 * to show, hide, move or listen to. The objects hang under the canvas passed in, so the structs
 * own nothing. Creation order matters: later siblings draw over earlier ones, and the result texts
 * are collected in the order their rows are made.
 */
#include "content/scenes/handwashing_hud.hpp"

#include <string>
#include <utility>

#include "content/art_library.hpp"
#include "content/scenes/ui_kit.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "korvelutils/values/labeled_text.hpp"

namespace HandWashingHud {

namespace {

constexpr Color kBar = Color{1, 1, 1, 0.82f};
// Anchors are fractions of the parent, from {0, 0} at the bottom left to {1, 1} at the top right.
// Offsets grow to the right and upwards, so whatever hangs from the top has a negative y.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kMiddle{0.5f, 0.5f};

/// A shaded full-screen overlay holding a card with a title; returns the overlay and the card.
std::pair<GameObject*, Transform*> OverlayCard(Transform& canvas, const std::string& name, Vector2 size,
                                               const std::string& title, float titleY, int titleSize) {
    GameObject& root = UiKit::FullPanel(canvas, name + "Overlay", Theme::Shade);
    GameObject& card = UiKit::Panel(root.GetTransform(), name + "Card", kMiddle, {0, 0}, size, Theme::Cream,
                                    ArtLibrary::Get("ui/panel", static_cast<int>(size.y)));
    Transform& c = card.GetTransform();
    // Leaves 50 pixels free on each side of the title: 860 wide on the 960 information card.
    UiKit::Label(c, name + "Title", title, kTop, {0, titleY}, {size.x - 100, 70}, titleSize, Theme::Navy,
                 true);
    return {&root, &c};
}

// Puts the LabeledText on the text's own object and points it at that text. The words given to the
// Label beforehand show until the first SetValue, so they have to be spelled like the labels here.
KorvelUtils::LabeledText& Labeled(Text& text, std::vector<std::string> labels) {
    auto& l = text.GetGameObject().AddComponent<KorvelUtils::LabeledText>();
    l.text = &text;
    l.labels = std::move(labels);
    return l;
}

}  // namespace

TopBar BuildTopBar(Transform& canvas, int optimalLoops) {
    TopBar t;
    Transform& b = UiKit::EdgeBar(canvas, "TopBar", kTop, 100, kBar);
    t.row = &b;
    const Vector2 left{0, 0.5f};
    t.stepTitle = &UiKit::Label(b, "StepTitle", "", left, {215, 0}, {400, 70}, 24, Theme::Navy, true,
                                TextAnchor::MiddleLeft);
    UiKit::Picture(b, "ClockIcon", "ui/icon_clock", left, {432, 0}, {56, 56});
    // Read from the left and wide enough for three digits: a slow round goes past 100 s.
    t.clockText = &UiKit::Label(b, "ClockText", "0 s", left, {515, 0}, {106, 60}, 30, Theme::Navy, true,
                                TextAnchor::MiddleLeft);
    t.clock = &Labeled(*t.clockText, {"", " s"});
    t.passed20Mark = &UiKit::Panel(b, "Passed20Mark", left, {630, 0}, {120, 56}, Theme::Teal);
    UiKit::Picture(t.passed20Mark->GetTransform(), "Passed20Star", "ui/icon_star", left, {26, 0}, {40, 40});
    UiKit::Label(t.passed20Mark->GetTransform(), "Passed20Text", "20 s!", left, {82, 0}, {80, 50}, 26,
                 Theme::White, true);
    t.passed20Mark->SetActive(false);
    Text& score = UiKit::Label(b, "ScoreText", "Pontos: 0", left, {790, 0}, {190, 60}, 26, Theme::Navy, true);
    t.score = &Labeled(score, {"Pontos: "});
    // The goal is written into both the opening text and the label after the count, so the two
    // must agree: with optimalLoops at 5 the text opens as "Voltas: 0 de 5" and keeps its ending
    // as the count grows.
    Text& loops = UiKit::Label(b, "LoopsText", "Voltas: 0 de " + std::to_string(optimalLoops), left, {985, 0},
                               {200, 60}, 24, Theme::Teal, true);
    t.loops = &Labeled(loops, {"Voltas: ", " de " + std::to_string(optimalLoops)});
    // Hangs from the canvas and not from the bar, 150 pixels below the top edge, because the bar
    // is only 100 high.
    t.praise = &UiKit::Panel(canvas, "Praise", kTop, {0, -150}, {340, 76}, Theme::Sun);
    UiKit::Label(t.praise->GetTransform(), "PraiseText", "Muito bem!", kMiddle, {0, 0}, {320, 70}, 38,
                 Theme::White, true);
    t.praise->SetActive(false);
    return t;
}

StepBar BuildStepBar(Transform& canvas) {
    StepBar s;
    Transform& b = UiKit::EdgeBar(canvas, "StepBar", {0.5f, 0}, 130, kBar);
    // EdgeBar returns the inner row that holds the controls; its parent is the bar itself, and
    // that whole strip has to ignore rubbing, not just the row.
    s.area = b.Parent()->GetGameObject().GetComponent<RectTransform>();
    // Made before the step buttons so that it draws behind them, and given their parent and anchor
    // so that a button's anchoredPosition can be copied to it unchanged. It starts behind step 0,
    // at x = 70.
    GameObject& highlight = UiKit::Panel(b, "StepHighlight", {0, 0.5f}, {70, 0}, {112, 112}, Theme::Sun);
    s.highlight = highlight.GetComponent<RectTransform>();
    const auto& steps = HandWashingSteps::All();
    for (int i = 0; i < HandWashingSteps::kCount; ++i) {
        // The spacing equals the highlight's width. The ninth icon lands at 70 + 112 * 8 = 966 and
        // ends at 1016, clear of the finish button, which starts at 1060 in a row of 1280.
        const float x = 70.0f + 112.0f * static_cast<float>(i);
        GameObject& icon =
            UiKit::Picture(b, "StepButton" + std::to_string(i), steps[static_cast<std::size_t>(i)].art,
                           {0, 0.5f}, {x, 0}, {100, 100});
        icon.GetComponent<Image>()->raycastTarget = true;  // a pressable picture
        s.steps[static_cast<std::size_t>(i)] = &icon.AddComponent<Button>();
        GameObject& check = UiKit::Picture(icon.GetTransform(), "Check" + std::to_string(i),
                                           "handwashing/checkmark", {1, 1}, {-8, -8}, {40, 40});
        check.SetActive(false);
        s.checkmarks[static_cast<std::size_t>(i)] = &check;
    }
    s.finish =
        &UiKit::TextButton(b, "FinishButton", "Terminar", {1, 0.5f}, {-120, 0}, {200, 84}, Theme::Coral, 34);
    return s;
}

InfoPanel BuildInfoPanel(Transform& canvas, int optimalLoops) {
    InfoPanel p;
    auto [root, card] = OverlayCard(canvas, "Info", {960, 580}, "Vamos lavar as mãos!", -70, 50);
    // Left showing, unlike the results overlay, so the round opens on it.
    p.root = root;
    Transform& c = *card;
    UiKit::Picture(c, "InfoMarker", "handwashing/marker_dot", {0, 1}, {95, -200}, {90, 90});
    UiKit::Label(c, "InfoBody",
                 "Lave as mãos seguindo os nove passos, um de cada vez e na ordem.\n"
                 "Em cada passo, arraste o círculo laranja ao longo do caminho, como se esfregasse as mãos.\n"
                 "Faça " +
                     std::to_string(optimalLoops) +
                     " voltas em cada passo para ganhar a pontuação máxima.\n"
                     "Lave por pelo menos 20 segundos e depois toque em Terminar.",
                 kMiddle, {50, 20}, {720, 300}, 26, Theme::Navy, false, TextAnchor::MiddleLeft);
    // Takes the same card size as the OverlayCard call above; change both together, or the two
    // buttons no longer fit the card's bottom edge.
    const float y = UiKit::ButtonRowY({960, 580}, UiKit::kMinTouchPixels);
    p.close = &UiKit::TextButton(c, "InfoCloseButton", "Começar", {0.5f, 0}, {0, y},
                                 {280, UiKit::kMinTouchPixels}, Theme::Teal, 36);
    p.back = &UiKit::TextButton(c, "BackButton", "Voltar", {0, 0}, {170, y}, {200, UiKit::kMinTouchPixels},
                                Theme::Navy, 30);
    return p;
}

ResultsPanel BuildResultsPanel(Transform& canvas, Actions& actions) {
    ResultsPanel r;
    auto [root, card] = OverlayCard(canvas, "Results", UiKit::kEndCardSize, "Resultados", -75, 52);
    r.root = root;
    Transform& c = *card;

    // Adds a name and its value, and appends the value to r.values, so the calls below fix the
    // order the controller relies on: entries 0 to 2 are goals, 3 to 11 steps and 12 the total. A
    // row reaches from x - 220 to x + 265, which puts the left column at -510 to -25 and the right
    // one at 20 to 505.
    auto row = [&](const std::string& name, float x, float y, int size, Color color) {
        UiKit::Label(c, "ResultName", name, kMiddle, {x - 20, y}, {400, 40}, size, color, false,
                     TextAnchor::MiddleLeft);
        Text& v = UiKit::Label(c, "ResultValue", "0", kMiddle, {x + 210, y}, {110, 40}, size, color, true,
                               TextAnchor::MiddleRight);
        r.values.push_back(&v);
    };
    constexpr float kLeft = -290, kRight = 240;
    // The header is 20 narrower than a row's name and its middle sits 10 further left, so both
    // start at the same edge, kLeft - 220.
    UiKit::Label(c, "GoalsHeader", "Metas", kMiddle, {kLeft - 30, 195}, {380, 50}, 34, Theme::Teal, true,
                 TextAnchor::MiddleLeft);
    const char* goals[] = {"Lavou por 20 segundos", "Pontuou em todos os passos",
                           "Seguiu a ordem dos passos"};
    for (int i = 0; i < 3; ++i) row(goals[i], kLeft, 150.0f - 46.0f * static_cast<float>(i), 26, Theme::Navy);
    UiKit::Label(c, "StepsHeader", "Passos", kMiddle, {kRight - 30, 195}, {380, 50}, 34, Theme::Teal, true,
                 TextAnchor::MiddleLeft);
    const auto& steps = HandWashingSteps::All();
    for (int i = 0; i < HandWashingSteps::kCount; ++i)
        row(std::to_string(i + 1) + ". " + steps[static_cast<std::size_t>(i)].name, kRight,
            150.0f - 36.0f * static_cast<float>(i), 24, Theme::Navy);
    // Comes before the total's row so that it lies under the text. The row's middle is about 22
    // right of kLeft, hence the shift.
    UiKit::Panel(c, "TotalBand", kMiddle, {kLeft + 22, -70}, {520, 70},
                 Color{Theme::Sun.r, Theme::Sun.g, Theme::Sun.b, 0.6f});
    row("Total", kLeft, -70, 40, Theme::Navy);

    UiKit::EndCardButtons(c, actions);
    r.root->SetActive(false);
    return r;
}

}  // namespace HandWashingHud
