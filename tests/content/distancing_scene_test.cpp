// The distancing scene played headless: a round nobody plays ends on its own with the end screen
// and the reported score; the built-in player keeps it going far longer; and by hand through the
// pointer a double tap masks a person, a ring runs over a close pair, and the end screen's buttons
// lead on.
#include <gtest/gtest.h>

#include "content/app/game_app.hpp"
#include "content/app/game_bootstrap.hpp"
#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/distancing/pair.hpp"
#include "game/distancing/timer_game.hpp"

namespace {

nlohmann::json RunDistancing(float seconds, bool autoplay) {
    GameOptions opt;
    opt.headless = true;
    opt.scene = "5";
    opt.seconds = seconds;
    opt.seed = 7;
    opt.autoplay = autoplay;
    EXPECT_EQ(RunGame(opt), 0);
    return LastReport();
}

bool Has(const nlohmann::json& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

TEST(DistancingRunTest, NobodyPlaysAndTheRoundEndsWithTheScoreReported) {
    auto r = RunDistancing(60, false);
    EXPECT_EQ(r["final_scene"], Content::kDistancingScene);
    int gameOver = 0;
    for (const auto& l : r["log"]) gameOver += l.get<std::string>() == "Game Over";
    EXPECT_EQ(gameOver, 1);
    const auto& d = r["scores"]["distancing"];
    ASSERT_TRUE(d.is_object());
    ASSERT_EQ(d.size(), 2u);
    ASSERT_TRUE(d["score"].is_number_integer());
    const int score = d["score"];
    const float seconds = d["seconds"];
    EXPECT_GT(seconds, 8.0f);  // the second person comes at 5 s, meets the first, then 3 s of timer
    EXPECT_LT(seconds, 15.0f);
    // One person was added before the end: the interval had grown from 5 s to 7.5 s.
    EXPECT_EQ(score, static_cast<int>(seconds * 7.5f * 0.5f));
    EXPECT_TRUE(Has(r["texts"], "Fim de jogo"));
    EXPECT_TRUE(Has(r["texts"], "Pontuação\n" + std::to_string(score)));
    EXPECT_TRUE(Has(r["texts"], "Jogar de novo"));
    EXPECT_FALSE(Has(r["texts"], "Pontos"));  // the in-game interface is hidden
}

TEST(DistancingRunTest, TheBuiltInPlayerKeepsTheRoundGoingFarLonger) {
    const float alone = RunDistancing(60, false)["scores"]["distancing"]["seconds"];
    auto r = RunDistancing(60, true);
    const auto& d = r["scores"]["distancing"];
    // Either still playing after a minute, or ended much later than without a player.
    if (d.is_null()) {
        EXPECT_FALSE(Has(r["texts"], "Fim de jogo"));
        bool clockShown = Has(r["texts"], "Tempo: 59 s") || Has(r["texts"], "Tempo: 60 s");
        EXPECT_TRUE(clockShown);
    } else {
        EXPECT_GT(d["seconds"].get<float>(), 5 * alone);
    }
    for (const auto& l : r["log"]) EXPECT_EQ(l.get<std::string>().find("failed"), std::string::npos) << l;
}

class DistancingSceneTest : public ::testing::Test {
  protected:
    DistancingSceneTest() {
        engine = MakeHeadlessGame(11);
        engine->LoadNow(5);
    }
    ~DistancingSceneTest() override { Input::Reset(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->Step(1 / 60.0f);
    }
    static Vector2 Screen(Vector2 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Press(Vector2 world) {
        Input::QueueMove(Screen(world));
        Input::QueuePress(Screen(world));
        engine->Step(1 / 60.0f);
    }
    void Release(Vector2 world) {
        Input::QueueRelease(Screen(world));
        engine->Step(1 / 60.0f);
    }
    void Tap(const std::string& name) {
        Vector2 p;
        ASSERT_TRUE(AutoplayModule::ScreenPointOf(name, p)) << name;
        AutoplayModule::Tap(p);
        engine->Step(1 / 60.0f);
    }
    static std::string TextOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Text>()->GetText() : "";
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(DistancingSceneTest, TheRoundStartsWithOnePersonStandingAloneUntilTheSecondComes) {
    ASSERT_EQ(MovingObject::instanceList.size(), 1u);
    EXPECT_EQ(Pair::instanceList.size(), 0u);
    const Vector3 start = MovingObject::instanceList[0]->GetTransform().Position();
    EXPECT_EQ(GameObject::Find("InGameUI"), nullptr);  // shown by the manager on the first frame
    Run(1.5f);
    EXPECT_NE(GameObject::Find("InGameUI"), nullptr);
    EXPECT_EQ(TextOf("Clock"), "Tempo: 1 s");
    EXPECT_EQ(TextOf("LiveScore"), std::to_string(static_cast<int>(Manager::instance->timerGame->t * 2.5f)));
    EXPECT_EQ(MovingObject::instanceList[0]->GetTransform().Position(), start);  // alone, it stands
    Run(4.0f);
    ASSERT_EQ(MovingObject::instanceList.size(), 2u);
    EXPECT_EQ(Pair::instanceList.size(), 1u);
    for (MovingObject* m : MovingObject::instanceList) EXPECT_TRUE(m->CompareTag("People"));
}

TEST_F(DistancingSceneTest, PeopleAreTouchedOnABoxAFingertipWide) {
    // 720 reference pixels show the park's height; 96 of them are 48 device-independent pixels on
    // a phone held sideways.
    const float pixelsPerUnit = 720.0f / (2 * Camera::main()->OrthographicSize());
    const Vector2 size = MovingObject::instanceList[0]->GetComponent<BoxCollider2D>()->size;
    EXPECT_GE(size.x * pixelsPerUnit, 96.0f);
    EXPECT_GE(size.y * pixelsPerUnit, 96.0f);
}

TEST_F(DistancingSceneTest, ADoubleTapMasksAPersonWithASound) {
    Run(0.6f);  // past the fade
    MovingObject& m = *MovingObject::instanceList[0];
    Vector2 p = m.GetTransform().Position();
    Press(p);
    Release(p);
    Press(p);
    Release(p);
    EXPECT_TRUE(m.IsMaskActive());
    EXPECT_TRUE(m.maskObj->ActiveInHierarchy());
    auto* sounds = GameObject::Find("Sounds");
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->GetComponents<AudioSource>()[0]->IsPlaying());
}

TEST_F(DistancingSceneTest, ACloseRingRunsOverItsPairAndTheEndScreenLeadsOn) {
    Run(7.5f);  // the second person has come and met the first
    Pair* active = nullptr;
    for (Pair* p : Pair::instanceList)
        if (p->IsActive()) active = p;
    ASSERT_NE(active, nullptr);
    const float fill = active->imageRef->FillAmount();
    EXPECT_LT(fill, 1.0f);
    EXPECT_GT(fill, 0.0f);
    // The ring stands above the middle of its pair, above the two heads.
    const Vector3 ring = active->imageRef->GetTransform().Position();
    const Vector2 a = active->A->GetTransform().Position(), b = active->B->GetTransform().Position();
    EXPECT_NEAR(ring.x, (a.x + b.x) / 2, 1e-4f);
    EXPECT_GT(ring.y, (a.y + b.y) / 2 + 1.0f);
    for (Pair* p : Pair::instanceList)
        EXPECT_EQ(p->IsActive() && p->A->isWorried && p->B->isWorried, p->IsActive());

    for (int i = 0; i < 600 && !Manager::gameHasEnded; ++i) engine->Step(1 / 60.0f);
    ASSERT_TRUE(Manager::gameHasEnded);
    EXPECT_TRUE(GameObject::Find("Sounds")->GetComponents<AudioSource>()[1]->IsPlaying());  // the end sound
    EXPECT_NE(GameObject::Find("EndScreen"), nullptr);
    EXPECT_EQ(TextOf("FinalScore"), "Pontuação\n" + Manager::instance->LiveScoreText->GetText());
    Tap("PlayAgainButton");
    Run(1.2f);  // behind the fade the scene loads again and a new round starts
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), Content::kDistancingScene);
    EXPECT_FALSE(Manager::gameHasEnded);
    EXPECT_EQ(MovingObject::instanceList.size(), 1u);
    EXPECT_EQ(Pair::instanceList.size(), 0u);
    Run(10);
    ASSERT_TRUE(Manager::gameHasEnded);
    Tap("ChooseGameButton");
    Run(1.2f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MenuScene2");
    EXPECT_TRUE(MovingObject::instanceList.empty());
    EXPECT_TRUE(Pair::instanceList.empty());
}

}  // namespace
