/*
 * Runs one round from the closing of the information panel to the results table. Step entries and
 * loop counts fill stepsFirstEntered and stepScores, and OpenResultsOverlay reads both, with the
 * 20-second flag, to award the goals and build the total. The one-argument SetStepLoops scores
 * whichever step SetStepsEntered selected last, so entering a step comes first.
 */
#include "game/handwashing/handwashing_level_controller.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/mathf.hpp"
#include "engine/core/text_format.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/handwashing/hand_washing_input.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/collection_utils.hpp"

namespace {

// Turns an index outside the list into an exception that names the list, its size and the index.
// The negative test comes before the cast to size_t, which would make a huge number of it.
template <typename T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(std::string("HandwashingLevelController: ") + what + " has no entry " +
                                std::to_string(index) + " (it has " + std::to_string(list.size()) + ")");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void HandwashingLevelController::OnFrameTick(float dt) {
    floatClock.Update(dt);
    // Every time from 20.0 up to 21.0 floors to 20, so many frames can match; the flag lets only
    // the first raise the event.
    const int s = Mathf::FloorToInt(floatClock.TimeElapsed());
    // Equality, not "at least": a frame that skips over 20 never marks it.
    if (s == 20 && !passed20Seconds) {
        onPassed20Seconds.Invoke();
        passed20Seconds = true;
    }
    updateTime.Invoke(static_cast<float>(s));
}

void HandwashingLevelController::CloseInfoOverlay() {
    infoOverlay->SetActive(false);
    input->SetEnabled(true);
    floatClock.isCounting = true;
    onCloseInfo.Invoke();
}

void HandwashingLevelController::SetStepsEntered(int stepIndex) {
    selectedStepIndex = stepIndex;
    // A repeated visit keeps its first place: entering 0, 1, 0, 2 is stored as 0, 1, 2.
    KorvelUtils::CollectionExtension::AddIfDoesntContain(stepsFirstEntered, stepIndex);
    if (stepIndex >= 0 && stepIndex < static_cast<int>(stepScores.size()))
        curScoreText->SetValue(stepScores[static_cast<std::size_t>(stepIndex)]);
}

// With the default settings 3 loops give 0, 4 give 100, 6 give 100 + 400 * 0.5 = 300, and 8 or
// more give 500.
int HandwashingLevelController::StepScore(int loops) const {
    if (loops < minimumLoops) return 0;
    const int c = Mathf::Clamp(loops, minimumLoops, optimalLoops);
    // Equal limits would divide by zero; t = 0 then yields minimumLoopsScore.
    const float t = optimalLoops == minimumLoops ? 0.0f
                                                 : static_cast<float>(c - minimumLoops) /
                                                       static_cast<float>(optimalLoops - minimumLoops);
    return Mathf::CeilToInt(minimumLoopsScore + (optimalLoopsScore - minimumLoopsScore) * t);
}

void HandwashingLevelController::SetStepLoops(int loops, int index) {
    if (index < 0) throw std::out_of_range("HandwashingLevelController.SetStepLoops: negative step index");
    if (loops == optimalLoops) {
        At(stepCheckmarks, index, "stepCheckmarks")->SetActive(true);
        onReachedOptimalLoops.Invoke();
    }
    const int score = StepScore(loops);
    if (index < static_cast<int>(stepScores.size()))
        stepScores[static_cast<std::size_t>(index)] = score;
    else
        stepScores.push_back(score);
    curScoreText->SetValue(score);
}

void HandwashingLevelController::OpenResultsOverlay() {
    namespace CE = KorvelUtils::CollectionExtension;
    resultsOverlay->SetActive(true);
    input->SetEnabled(false);
    floatClock.isCounting = false;

    std::vector<int> r;
    r.reserve(stepScores.size() + 4);
    r.push_back(passed20Seconds ? At(goalScores, 0, "goalScores") : 0);
    // A single step below minimumLoops scores 0 and loses this goal.
    bool everyStepScored = true;
    for (int s : stepScores) everyStepScored = everyStepScored && s > 0;
    r.push_back(everyStepScored ? At(goalScores, 1, "goalScores") : 0);
    const bool inOrder =
        CE::EqualsAllOrdered(stepsFirstEntered, KorvelUtils::CollectionUtils::NaturalsList(9, 0));
    r.push_back(inOrder ? At(goalScores, 2, "goalScores") : 0);
    r.insert(r.end(), stepScores.begin(), stepScores.end());
    // Summed before it is appended, so the total does not count itself.
    int total = 0;
    for (int v : r) total += v;
    r.push_back(total);
    intScores = r;

    // Texts and results pair up by position. Nine step scores make 3 + 9 + 1 = 13 results, so a
    // fourteenth text makes At throw.
    CE::ForEach(resultTexts,
                [&](const Ref<Text>& t, int i) { t->SetText(IntToText(At(r, i, "the results"))); });
    onOpenResults.Invoke();
}
