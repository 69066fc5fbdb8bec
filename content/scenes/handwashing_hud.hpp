#pragma once
// The hand-washing scene's interface: the top bar (step, clock, score, loops), the step bar with the
// step buttons and the finish button, the information panel and the results panel. The builders
// only lay things out; the scene wires them to the level controller.
#include <array>
#include <vector>

#include "content/scenes/handwashing_steps.hpp"

class Actions;
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
namespace KorvelUtils {
class LabeledText;
}

namespace HandWashingHud {

struct TopBar {
    Transform* row = nullptr;  ///< where the bar's controls go (1280 reference pixels, centred)
    Text* stepTitle = nullptr;
    KorvelUtils::LabeledText* clock = nullptr;
    Text* clockText = nullptr;
    GameObject* passed20Mark = nullptr;
    KorvelUtils::LabeledText* score = nullptr;
    KorvelUtils::LabeledText* loops = nullptr;
    GameObject* praise = nullptr;  ///< shown for a moment when a step reaches its best count
};
TopBar BuildTopBar(Transform& canvas, int optimalLoops);

struct StepBar {
    RectTransform* area = nullptr;  ///< where rubbing is ignored
    std::array<Button*, HandWashingSteps::kCount> steps{};
    std::array<GameObject*, HandWashingSteps::kCount> checkmarks{};
    RectTransform* highlight = nullptr;  ///< sits behind the selected step's button
    Button* finish = nullptr;
};
StepBar BuildStepBar(Transform& canvas);

struct InfoPanel {
    GameObject* root = nullptr;
    Button* close = nullptr;
    Button* back = nullptr;  ///< leaves for the mini-game choice before playing
};
InfoPanel BuildInfoPanel(Transform& canvas, int optimalLoops);

struct ResultsPanel {
    GameObject* root = nullptr;
    /// Three goals, the nine steps and the total, in the controller's order.
    std::vector<Text*> values;
};
/// The results card with the end buttons every mini-game shares, wired to `actions`.
ResultsPanel BuildResultsPanel(Transform& canvas, Actions& actions);

}  // namespace HandWashingHud
