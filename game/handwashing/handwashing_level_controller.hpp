#pragma once
// HandwashingLevelController: one play of the hand-washing mini-game. Closing the information panel
// starts the clock and the input; each step's loop count becomes its score; the results panel lists
// three goal scores, the nine step scores and their total. Scene data drives it through its
// operations.
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "korvelutils/values/float_clock.hpp"
#include "korvelutils/values/labeled_text.hpp"
#include "korvelutils/values/typed_events.hpp"

class GameObject;
class HandWashingInput;
class Text;

class HandwashingLevelController : public Component {
  public:
    /// The most recently created controller.
    static inline Ref<HandwashingLevelController> instance;

    KorvelUtils::FloatClock floatClock;
    /// The whole seconds elapsed, every frame.
    KorvelUtils::FloatEvent updateTime;
    /// Once, on the first frame whose whole seconds are exactly 20.
    GameEvent<> onPassed20Seconds;
    /// Whenever a step reports exactly the optimal loop count.
    GameEvent<> onReachedOptimalLoops;
    Ref<HandWashingInput> input;
    Ref<GameObject> infoOverlay;
    Ref<GameObject> resultsOverlay;
    Ref<KorvelUtils::LabeledText> curScoreText;
    /// The results panel's texts, in the order of intScores.
    std::vector<Ref<Text>> resultTexts;
    int minimumLoops = 4;
    int optimalLoops = 8;
    float minimumLoopsScore = 100;
    float optimalLoopsScore = 500;
    /// One per step: shown when the step reaches the optimal loop count.
    std::vector<Ref<GameObject>> stepCheckmarks;
    /// [0] for reaching 20 seconds, [1] for scoring every step, [2] for the natural order.
    std::vector<int> goalScores;
    GameEvent<> onCloseInfo;
    GameEvent<> onOpenResults;

    int selectedStepIndex = 0;
    bool passed20Seconds = false;
    /// One entry per step, from scene data (nine zeros).
    std::vector<int> stepScores;
    /// Step indices in the order each was first entered.
    std::vector<int> stepsFirstEntered;
    /// The results: three goals, the step scores, the total.
    std::vector<int> intScores;

    /// Hides the information panel, enables the input and lets the clock run on.
    void CloseInfoOverlay();
    /// Selects the step, records its first entry, and shows its score.
    void SetStepsEntered(int stepIndex);
    /// Scores the selected step for `loops` finished loops.
    void SetStepLoops(int loops) { SetStepLoops(loops, selectedStepIndex); }
    /// Scores step `index` for `loops` finished loops (its latest count, not a sum).
    void SetStepLoops(int loops, int index);
    /// Shows the results panel, stops the input and the clock, and fills intScores and the texts.
    void OpenResultsOverlay();
    /// The score of a step with `loops` finished loops.
    [[nodiscard]] int StepScore(int loops) const;

    void OnCreate() override {
        ClassWide::Keep<&instance>();
        instance = this;
    }
    void OnFrameTick(float dt) override;
};
