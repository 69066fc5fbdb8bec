// The hand-washing round: step scores from loop counts, the checkmarks, the 20-second mark, the
// three goals and the results table.
#include "game/handwashing/handwashing_level_controller.hpp"

#include "engine/ui/text.hpp"
#include "game/handwashing/hand_washing_input.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Wires a controller to plain scene objects and counts its events, so tests can call its methods
// directly and read back scores, texts and counters. The clock is stopped and the input disabled
// at first, which lets closing the info be seen to start both.
class LevelControllerTest : public SceneFixture {
  protected:
    LevelControllerTest() {
        GameObject& go = GameObject::Create("Controller");
        c = &go.AddComponent<HandwashingLevelController>();
        input = &GameObject::Create("Input").AddComponent<HandWashingInput>();
        input->SetEnabled(false);
        c->input = input;
        info = &GameObject::Create("Info");
        results = &GameObject::Create("Results");
        results->SetActive(false);
        c->infoOverlay = info;
        c->resultsOverlay = results;
        GameObject& score = GameObject::Create("Score");
        scoreText = &score.AddComponent<Text>();
        auto& labeled = score.AddComponent<KorvelUtils::LabeledText>();
        labeled.text = scoreText;
        labeled.labels = {"Pontos: "};
        c->curScoreText = &labeled;
        // 13 texts: three goals, nine steps and the total, in the order in which the results are
        // written.
        for (int i = 0; i < 13; ++i) {
            texts.push_back(&GameObject::Create("Result").AddComponent<Text>());
            c->resultTexts.push_back(texts.back());
        }
        for (int i = 0; i < 9; ++i) {
            GameObject& mark = GameObject::Create("Check");
            mark.SetActive(false);
            c->stepCheckmarks.push_back(&mark);
        }
        // In order: reaching 20 seconds, scoring in every step, and first entering the steps in
        // sequence.
        c->goalScores = {300, 200, 100};
        c->stepScores.assign(9, 0);
        c->floatClock.isCounting = false;
        c->onReachedOptimalLoops.AddListener([this] { ++optimalReached; });
        c->onPassed20Seconds.AddListener([this] { ++passed20; });
        c->updateTime.AddListener([this](float s) { seconds.push_back(s); });
        c->onOpenResults.AddListener([this] { ++opened; });
        c->onCloseInfo.AddListener([this] { ++closed; });
    }
    void EnterAll(std::initializer_list<int> order) {
        for (int i : order) c->SetStepsEntered(i);
    }
    void ScoreAll(int loops) {
        for (int i = 0; i < 9; ++i) c->SetStepLoops(loops, i);
    }

    HandwashingLevelController* c = nullptr;
    HandWashingInput* input = nullptr;
    GameObject* info = nullptr;
    GameObject* results = nullptr;
    Text* scoreText = nullptr;
    std::vector<Text*> texts;
    int optimalReached = 0, passed20 = 0, opened = 0, closed = 0;
    std::vector<float> seconds;
};

TEST_F(LevelControllerTest, TheLatestLoopCountOfAStepIsItsScore) {
    // Below 4 loops a step scores 0. From 4 to 8 it rises by 100 a loop, from 100 to 500, and
    // stays at 500 beyond. The closing {2, 0} after 20 loops shows that a lower count replaces a
    // higher score.
    const std::pair<int, int> table[] = {{0, 0},   {3, 0},   {4, 100}, {5, 200},  {6, 300},
                                         {7, 400}, {8, 500}, {9, 500}, {20, 500}, {2, 0}};
    for (auto [loops, score] : table) {
        c->SetStepLoops(loops, 2);
        EXPECT_EQ(c->stepScores[2], score) << loops << " loops";
        EXPECT_EQ(scoreText->GetText(), "Pontos: " + std::to_string(score)) << loops << " loops";
    }
    EXPECT_EQ(c->stepScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LevelControllerTest, ScoresBetweenTheBoundsRoundUp) {
    c->minimumLoops = 0;
    c->optimalLoops = 3;
    c->minimumLoopsScore = 0;
    c->optimalLoopsScore = 100;
    // One loop of three is worth 100 / 3 = 33.3, rounded up to 34; two are worth 66.7, rounded up
    // to 67.
    EXPECT_EQ(c->StepScore(1), 34);
    EXPECT_EQ(c->StepScore(2), 67);
    // With equal bounds the range is zero and cannot be divided by, so a count of 5 gets the
    // minimum score of 150, while 4 is still below the minimum and gets 0.
    c->minimumLoops = c->optimalLoops = 5;  // no range: the minimum score
    c->minimumLoopsScore = 150;
    EXPECT_EQ(c->StepScore(5), 150);
    EXPECT_EQ(c->StepScore(4), 0);
}

TEST_F(LevelControllerTest, ExactlyTheOptimalCountShowsTheCheckmarkAndFires) {
    c->SetStepLoops(8, 3);
    EXPECT_TRUE(c->stepCheckmarks[3]->ActiveSelf());
    EXPECT_FALSE(c->stepCheckmarks[2]->ActiveSelf());
    EXPECT_EQ(optimalReached, 1);
    EXPECT_EQ(c->stepScores[3], 500);
    c->SetStepLoops(9, 3);
    // Nine loops keep the full score but fire nothing: the event depends on the count being
    // exactly 8, not on having reached it.
    EXPECT_EQ(optimalReached, 1);
    EXPECT_EQ(c->stepScores[3], 500);
    c->SetStepLoops(8, 3);
    // No earlier report is remembered, so a second report of 8 fires again.
    EXPECT_EQ(optimalReached, 2);
}

TEST_F(LevelControllerTest, TheSingleFormScoresTheSelectedStepAndAnUnknownStepIsAppended) {
    c->SetStepsEntered(5);
    // Without an index the loops go to the step entered last, here 5.
    c->SetStepLoops(4);
    EXPECT_EQ(c->stepScores[5], 100);
    c->stepScores.resize(2);
    c->SetStepLoops(6, 7);
    // Only two scores are left, so step 7 has no slot and its 300 for 6 loops goes on the end, at
    // index 2 and not at 7.
    EXPECT_EQ(c->stepScores, (std::vector<int>{0, 0, 300}));
    // 8 is the optimal count, which needs a checkmark, and there are only nine. The next call
    // throws at 1 loop, so there the negative index alone is enough.
    EXPECT_THROW(c->SetStepLoops(8, 12), std::out_of_range);  // no checkmark for step 12
    EXPECT_THROW(c->SetStepLoops(1, -1), std::out_of_range);
}

TEST_F(LevelControllerTest, EnteringAStepSelectsItRecordsTheFirstEntryAndShowsItsScore) {
    c->SetStepLoops(5, 4);
    EnterAll({0, 4, 0, 4, 1});
    EXPECT_EQ(c->selectedStepIndex, 1);
    // Coming back to 0 and 4 changes the selection but adds nothing: only the first entries are
    // kept, in the order they happened.
    EXPECT_EQ(c->stepsFirstEntered, (std::vector<int>{0, 4, 1}));
    c->SetStepsEntered(4);
    EXPECT_EQ(scoreText->GetText(), "Pontos: 200");
    // Index 11 is past the nine scores, yet it still becomes the selected step.
    c->SetStepsEntered(11);  // no score there: the text stays
    EXPECT_EQ(scoreText->GetText(), "Pontos: 200");
    EXPECT_EQ(c->selectedStepIndex, 11);
}

TEST_F(LevelControllerTest, ClosingTheInfoStartsInputAndClockWithoutResettingTime) {
    // Time already on the clock makes a reset visible: 36 frames add 0.6 s, giving 3.1 here but
    // 0.6 if closing the info had cleared it.
    c->floatClock.timeElapsed = 2.5f;
    c->CloseInfoOverlay();
    EXPECT_FALSE(info->ActiveSelf());
    EXPECT_TRUE(input->Enabled());
    EXPECT_TRUE(c->floatClock.isCounting);
    EXPECT_EQ(closed, 1);
    Step(36);
    EXPECT_NEAR(c->floatClock.TimeElapsed(), 3.1f, 1e-3f);
    EXPECT_EQ(seconds.back(), 3.0f);
}

TEST_F(LevelControllerTest, The20SecondMarkFiresOnceOnTheFirstFrameAt20) {
    c->CloseInfoOverlay();
    RunFor(19.5f);
    EXPECT_EQ(passed20, 0);
    EXPECT_EQ(seconds.back(), 19.0f);
    // The clock goes from 19.5 to 20.5, so about 30 frames report second 20, and the event must
    // still fire just once.
    RunFor(1.0f);
    EXPECT_EQ(passed20, 1);
    EXPECT_TRUE(c->passed20Seconds);
    RunFor(10.0f);
    EXPECT_EQ(passed20, 1);
}

TEST_F(LevelControllerTest, AFrameThatSkipsOver20NeverMarksIt) {
    c->CloseInfoOverlay();
    c->floatClock.timeElapsed = 19.9f;
    // One long frame takes the clock from 19.9 to 21.0. The mark looks for the whole second 20,
    // which no frame reports here, so it is not set afterwards either.
    Step(1, 1.1f);
    EXPECT_EQ(seconds.back(), 21.0f);
    Step(60);
    EXPECT_EQ(passed20, 0);
}

TEST_F(LevelControllerTest, TheGoals) {
    struct Case {
        const char* name;
        bool reach20;
        std::vector<int> order;
        int loops;     // reported for every step
        int zeroStep;  // a step left at 0 loops, or -1
        std::vector<int> goals;
    };
    // With everything done the total is 600 for the goals plus 9 x 500 for the steps, 5100. With
    // one step unscored it is 400 + 8 x 500 = 4400, and before 20 seconds 300 + 9 x 100 = 1200.
    const Case cases[] = {
        {"everything", true, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, -1, {300, 200, 100}},
        {"re-visits after the first entry do not matter",
         true,
         {0, 1, 0, 2, 3, 1, 4, 5, 6, 7, 8, 3},
         8,
         -1,
         {300, 200, 100}},
        {"two steps swapped", true, {0, 2, 1, 3, 4, 5, 6, 7, 8}, 8, -1, {300, 200, 0}},
        {"the last step never entered", true, {0, 1, 2, 3, 4, 5, 6, 7}, 8, -1, {300, 200, 0}},
        {"one step unscored", true, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, 6, {300, 0, 100}},
        {"before 20 seconds", false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, -1, {0, 200, 100}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // One controller serves all cases, so entries, scores and the 20-second flag are put back
        // by hand; old first entries would spoil the order goal.
        c->stepsFirstEntered.clear();
        c->stepScores.assign(9, 0);
        c->passed20Seconds = k.reach20;
        for (int i : k.order) c->SetStepsEntered(i);
        ScoreAll(k.loops);
        // This has to follow ScoreAll, which would otherwise overwrite the zero.
        if (k.zeroStep >= 0) c->SetStepLoops(0, k.zeroStep);
        c->OpenResultsOverlay();
        std::vector<int> expected = k.goals;
        int total = k.goals[0] + k.goals[1] + k.goals[2];
        for (int s : c->stepScores) expected.push_back(s), total += s;
        expected.push_back(total);
        // The overlay is opened once per case on the same controller, so equality also shows that
        // the scores are rebuilt each time and not added to the previous ones.
        EXPECT_EQ(c->intScores, expected);
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i]->GetText(), std::to_string(expected[i]));
    }
}

TEST_F(LevelControllerTest, ResultsStopThePlayAndAnEarlyFinishKeepsTheFirstGoalAtZero) {
    c->CloseInfoOverlay();
    RunFor(5);
    c->OpenResultsOverlay();
    EXPECT_TRUE(results->ActiveSelf());
    EXPECT_FALSE(input->Enabled());
    EXPECT_FALSE(c->floatClock.isCounting);
    EXPECT_EQ(opened, 1);
    // A clock still running would pass 20 seconds here, at 25. It stays at 5, so the mark can no
    // longer be reached once the results are open.
    RunFor(20);
    EXPECT_EQ(passed20, 0);
    EXPECT_NEAR(c->floatClock.TimeElapsed(), 5, 0.02f);
    EXPECT_EQ(c->intScores.size(), 13u);
    EXPECT_EQ(c->intScores[0], 0);
    EXPECT_EQ(c->intScores[1], 0);  // no step scored
    EXPECT_EQ(c->intScores[12], 0);
}

TEST_F(LevelControllerTest, EmptyStepScoresCountAsAllScoredAndTooFewGoalScoresAreAnError) {
    c->stepScores.clear();
    c->resultTexts.clear();
    c->OpenResultsOverlay();
    // No score is zero in an empty list, so the second goal is granted. No step was entered, so
    // the order goal gives 0 and the total is 200.
    EXPECT_EQ(c->intScores, (std::vector<int>{0, 200, 0, 200}));
    // Three goals are read by index, so a list with a single score throws.
    c->goalScores = {300};
    EXPECT_THROW(c->OpenResultsOverlay(), std::out_of_range);
}

TEST_F(LevelControllerTest, TheNewestControllerIsTheInstance) {
    EXPECT_EQ(HandwashingLevelController::instance.Get(), c);
    auto& second = GameObject::Create("Second").AddComponent<HandwashingLevelController>();
    // Creating a second controller replaces the shared instance even though the first still
    // exists.
    EXPECT_EQ(HandwashingLevelController::instance.Get(), &second);
}

}  // namespace
