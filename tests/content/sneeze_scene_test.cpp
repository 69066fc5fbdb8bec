// The sneeze-and-mask scene played headless through the pointer, with the app's modules.
#include <gtest/gtest.h>

#include <numeric>

#include "content/app/game_app.hpp"
#include "content/app/game_bootstrap.hpp"
#include "content/build_list.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/rect.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/platform/report.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/sneeze/controller.hpp"
#include "game/sneeze/dirt_area.hpp"
#include "game/sneeze/mask_drag_handler.hpp"
#include "game/sneeze/sneeze_counter_mgmt.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"

namespace {

// Plays the sneeze scene from start to end in two ways. The first tests run the whole app through
// RunGame and judge it by the JSON report read afterwards; the fixture further down steps an
// engine by hand at 60 frames a second and looks at the live people, masks and counter. Each run
// has a fixed seed, so results can be compared between runs. Pointer input is only queued by the
// tests, and takes effect in the engine step that follows. The lists and instances read here are
// statics that follow the scene in play, so they are fetched again after a reload.
nlohmann::json RunSneeze(bool autoplay) {
    GameOptions opt;
    opt.headless = true;
    opt.scene = "4";
    opt.seconds = 300;
    opt.seed = 1;
    opt.autoplay = autoplay;
    EXPECT_EQ(RunGame(opt), 0);
    return LastReport();
}

// Nobody touches anything here, so the round has to end through the spreading infection alone, and
// well before the 300 seconds the run is allowed.
TEST(SneezeRunTest, NobodyPlaysTheInfectionSpreadsAndTheTableIsReported) {
    const nlohmann::json r = RunSneeze(false);
    EXPECT_EQ(r["final_scene"], Content::kSneezeScene);
    EXPECT_TRUE(r["log"].empty()) << r["log"].dump();
    const nlohmann::json& s = r["scores"]["sneeze"];
    ASSERT_TRUE(s.is_object()) << r["scores"].dump();
    const int seconds = s["seconds"];
    EXPECT_GT(seconds, 10);
    EXPECT_LT(seconds, 300);
    EXPECT_EQ(s["avoided"], 0);
    EXPECT_EQ(s["protected"], 0);
    ASSERT_EQ(s["points"].size(), 4u);
    ASSERT_EQ(s["names"].size(), 3u);
    EXPECT_EQ(s["points"][0], std::to_string(seconds));
    // The fourth entry is the total. With nothing avoided or protected it equals the time: 40
    // seconds would give 40 + 0 + 0 = 40.
    EXPECT_EQ(s["points"][3], std::to_string(seconds));
    // Every row is worth one point per unit, which is why the plain sum of the three counts is the
    // total.
    EXPECT_EQ(s["names"][0], " " + std::to_string(seconds) + " s x 1 Pontos");
    EXPECT_EQ(s["names"][1], " 0 evitados x 1 Pontos");
    EXPECT_EQ(s["names"][2], " 0 protegidos x 1 Pontos");
    const auto& texts = r["texts"];
    for (const char* shown : {"Fim de jogo", "Jogar de novo", "Escolher jogo", "Menu principal"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    // The clock stopped when the panel opened.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Tempo: " + std::to_string(seconds) + " s"), texts.end());
}

TEST(SneezeRunTest, TheAutoplayerMakesTheRoundLastLongerWithAvoidedAndProtectedSneezes) {
    // Both runs use the same seed, so the longer round is down to the autoplayer's taps and masks.
    const int alone = RunSneeze(false)["scores"]["sneeze"]["seconds"];
    const nlohmann::json r = RunSneeze(true);
    const nlohmann::json& s = r["scores"]["sneeze"];
    ASSERT_TRUE(s.is_object()) << r["texts"].dump();
    EXPECT_GT(s["seconds"].get<int>(), alone);
    EXPECT_GT(s["avoided"].get<int>(), 0);
    EXPECT_GT(s["protected"].get<int>(), 0);
    // The total is shown as text and has to be parsed. A round of 60 seconds with 5 avoided and 3
    // protected must read 68.
    const int total = std::stoi(s["points"][3].get<std::string>());
    EXPECT_EQ(total, s["seconds"].get<int>() + s["avoided"].get<int>() + s["protected"].get<int>());
    EXPECT_TRUE(r["log"].empty()) << r["log"].dump();
}

// A fresh headless game on the sneeze scene for every test. The report is cleared before the
// engine is made, so that a score found later belongs to this test's own round.
class SneezeSceneTest : public ::testing::Test {
  protected:
    SneezeSceneTest() {
        Report::Clear();
        engine = MakeHeadlessGame(7);
        engine->LoadNow(4);
    }
    void Run(float seconds) {
        // Whole frames only: Run(0.1f) makes 6 steps, and a time shorter than one frame makes
        // none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Step(1 / 60.0f);
    }
    /// Runs until `done` holds; false when `seconds` pass first.
    template <typename P>
    bool RunUntil(P done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Asked before stepping, so a condition that already holds costs no frame and the
            // scene stays exactly as it was found.
            if (done()) return true;
            engine->Step(1 / 60.0f);
        }
        // Asked once more, because the last step may have been the one that made it true.
        return done();
    }
    static Vector2 Screen(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void TapButton(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(go) << name;
        const Vector2 p = go->GetComponent<RectTransform>()->ScreenRect().center();
        // Move, press and release all wait in the queue for the single step below, so the whole
        // tap is handled in one frame.
        Input::QueueMove(p);
        Input::QueuePress(p);
        Input::QueueRelease(p);
        engine->Step(1 / 60.0f);
    }
    static std::vector<SneezerAction*>& People() { return SneezerAction::instanceList; }
    // Valid only while a scene with a counter is loaded. It is looked up on each call, so after a
    // restart it gives the new scene's counter.
    static SneezeCounterMGMT& Counter() { return *SneezeCounterMGMT::instance; }
    std::unique_ptr<Engine> engine;
};

TEST_F(SneezeSceneTest, PeopleArriveOneByOneWithOneInfectedAndTheGameGrowsHarder) {
    Run(2.0f);
    EXPECT_TRUE(People().empty());
    Run(2.0f);
    ASSERT_EQ(People().size(), 1u);
    EXPECT_TRUE(People()[0]->CompareTag("People"));
    EXPECT_FALSE(People()[0]->IsInfected());  // the first is never the infected one
    // Brings the clock to 35 seconds in all: 2 + 2 + 31.
    Run(31.0f);
    EXPECT_EQ(People().size(), 10u);
    // Each rise in difficulty multiplies the delay by 0.9; three of them leave 0.729 of it.
    EXPECT_FLOAT_EQ(SneezerAction::delayMultiplyer, 0.9f * 0.9f * 0.9f);
    int infected = 0;
    for (SneezerAction* sa : People()) {  // the infected look shows on exactly the infected
        infected += sa->IsInfected();
        EXPECT_EQ(sa->spriteRoot->Find("Infected")->GetGameObject().ActiveSelf(), sa->IsInfected());
    }
    // At least one and not exactly one, since people can infect each other while the scene runs.
    EXPECT_GE(infected, 1);
}

TEST_F(SneezeSceneTest, TappingAPreparingPersonAvoidsTheSneezeAndTheAnimationStartsItOver) {
    SneezerAction* who = nullptr;
    // The condition also stores its find in `who`. The loop does not stop at the first match, so
    // the last person in the list who fits is taken.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (SneezerAction* sa : People())
                if (sa->isOnPreparation && sa->GetTransform().Position().x > -8) who = sa;
            return who != nullptr;
        },
        60));
    // Six frames for the alert to appear before it is compared with the preparation flag.
    Run(0.1f);
    // Whoever prepares shows the alert over the head; nobody else does.
    auto alerted = [](SneezerAction* sa) {
        return sa->GetTransform().Find("SneezeAlert")->GetGameObject().ActiveInHierarchy();
    };
    for (SneezerAction* sa : People()) EXPECT_EQ(alerted(sa), sa->isOnPreparation);
    // Read after the wait, so the tap goes to where the person is now, a little above the object's
    // own position.
    const Vector2 p = Screen(who->GetTransform().Position() + Vector3{0, 0.35f, 0});
    Input::QueueMove(p);
    Input::QueuePress(p);
    Input::QueueRelease(p);
    engine->Step(1 / 60.0f);
    // The tap does not cancel the sneeze: it starts at once, behind the cover, and is counted as
    // avoided in the same frame.
    EXPECT_TRUE(who->isSneezing);
    EXPECT_EQ(Counter().sneezeCount, 1);
    EXPECT_EQ(Counter().textRef->GetText(), "Evitados: 1\nProtegidos: 0");
    EXPECT_TRUE(who->coverObj->ActiveSelf());
    // The animator needs a few frames before the picture changes to the covered sneeze.
    Run(0.2f);
    auto* picture = who->spriteRoot->GetGameObject().GetComponent<SpriteRenderer>();
    EXPECT_NE(picture->sprite->name().find("sneeze_muffled"), std::string::npos) << picture->sprite->name();
    EXPECT_FALSE(alerted(who));
    Run(1.2f);  // the end of the sneeze animation calls StartOver
    EXPECT_FALSE(who->isSneezing);
    EXPECT_FALSE(who->coverObj->ActiveSelf());
    // The next Preparation is already scheduled, so the same person will get ready to sneeze
    // again.
    EXPECT_TRUE(who->IsInvoking("Preparation"));
}

TEST_F(SneezeSceneTest, PeopleAndMasksAreTouchedOnBoxesAFingertipWideThatDoNotOverlap) {
    ASSERT_TRUE(RunUntil([] { return !People().empty(); }, 10));
    // 720 reference pixels show the square's height; 96 of them are 48 device-independent pixels
    // on a phone held sideways.
    const float pixelsPerUnit = 720.0f / (2 * Camera::main()->OrthographicSize());
    // OrthographicSize is half the visible height. With a size of 5, for example, a unit would be
    // 720 / 10 = 72 pixels, and a box would need at least 1.33 units a side.
    const Vector2 body =
        People()[0]->GetTransform().Find("Body")->GetGameObject().GetComponent<BoxCollider2D>()->size;
    EXPECT_GE(body.x * pixelsPerUnit, 96.0f);
    EXPECT_GE(body.y * pixelsPerUnit, 96.0f);
    std::vector<Rect> masks;
    for (int i = 1; i <= 3; ++i) {
        GameObject* m = GameObject::Find("TrayMask" + std::to_string(i));
        ASSERT_NE(m, nullptr);
        const auto* box = m->GetComponent<BoxCollider2D>();
        EXPECT_GE(box->size.x * pixelsPerUnit, 96.0f);
        EXPECT_GE(box->size.y * pixelsPerUnit, 96.0f);
        const Vector2 c = Vector2(m->GetTransform().Position()) + box->offset;
        // The collider is described by its centre and the Rect by its corner, so half the size is
        // taken off: centre 2 and width 1.5 start at 1.25.
        masks.push_back({c.x - box->size.x / 2, c.y - box->size.y / 2, box->size.x, box->size.y});
    }
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_FALSE(masks[i].Overlaps(masks[j])) << i << j;
}

TEST_F(SneezeSceneTest, ADraggedMaskIsWornWearsOutAndGoesBackToTheTray) {
    // The first person has arrived by the fourth second, so there is someone to carry the mask to.
    Run(7.0f);
    ASSERT_FALSE(People().empty());
    SneezerAction& sa = *People()[0];
    GameObject& trayMask = *GameObject::Find("TrayMask2");
    auto& handler = *trayMask.GetComponent<MaskDragHandler>();
    const Vector3 home = trayMask.GetTransform().LocalPosition();
    const Vector2 from = Screen(trayMask.GetTransform().Position() + Vector3{0, 0.16f, 0});
    Input::QueueMove(from);
    Input::QueuePress(from);
    // The press gets a frame of its own, so the mask is picked up before the pointer starts to
    // move.
    engine->Step(1 / 60.0f);
    ASSERT_TRUE(handler.selected);
    for (int i = 1; i <= 20; ++i) {
        // The target is worked out anew every frame because the person may move meanwhile; at i =
        // 20 the pointer is right on it.
        const Vector2 to = Screen(sa.GetTransform().Position());
        Input::QueueMove(Vector2::Lerp(from, to, i / 20.0f));
        engine->Step(1 / 60.0f);
    }
    Input::QueueRelease(Screen(sa.GetTransform().Position()));
    engine->Step(1 / 60.0f);
    ASSERT_TRUE(sa.HasMask());
    EXPECT_TRUE(sa.maskObj->ActiveSelf());
    // While worn, the mask is drawn by the person's own maskObj, and the one from the tray is
    // hidden.
    EXPECT_FALSE(handler.sprite->Enabled());

    Run(8.0f);  // three states of 3 s each
    EXPECT_TRUE(sa.HasMask());
    // Ten seconds since the mask went on, past the nine its three states last; at eight it still
    // had to be there.
    Run(2.0f);
    EXPECT_FALSE(sa.HasMask());
    EXPECT_FALSE(sa.maskObj->ActiveSelf());
    EXPECT_TRUE(handler.sprite->Enabled());
    EXPECT_FALSE(handler.isAttached);
    EXPECT_EQ(trayMask.GetTransform().LocalPosition(), home);
}

TEST_F(SneezeSceneTest, TheSpreadOpensTheEndPanelWhoseButtonsRestartOrLeave) {
    ASSERT_TRUE(RunUntil([] { return SneezeSpawner::gameEnded; }, 150));
    int infectedAreas = 0;
    for (DirtArea* a : engine->FindAll<DirtArea>()) infectedAreas += a->IsInfected();
    EXPECT_GE(infectedAreas, 1);
    int infected = 0;
    for (SneezerAction* sa : People()) {
        infected += sa->IsInfected();
        // The end of the round stops everybody where they stand.
        EXPECT_EQ(sa->rigidbodyRef->Velocity(), Vector2::zero());
    }
    // The one who brought the infection and at least one who caught it.
    EXPECT_GE(infected, 2);
    GameObject* panel = GameObject::Find("EndPanel");
    ASSERT_TRUE(panel);
    const int seconds = Counter().timeCount;
    EXPECT_EQ(Counter().nchild[0]->GetText(), " " + std::to_string(seconds) + " s x 1 Pontos");
    ASSERT_TRUE(Report::Scores().count("sneeze"));
    EXPECT_EQ(Report::Scores().at("sneeze")["seconds"], seconds);
    Run(3.0f);
    EXPECT_EQ(Counter().timeCount, seconds);  // the clock stopped with the round

    TapButton("PlayAgainButton");
    // One step is enough for the tap to reload the scene, so everything below is read from the new
    // round.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), Content::kSneezeScene);
    EXPECT_FALSE(SneezeSpawner::gameEnded);
    // These are statics and would outlive the old scene; a restart has to put the difficulty back
    // to its start as well.
    EXPECT_EQ(SneezerAction::delayMultiplyer, 1.0f);
    EXPECT_EQ(Counter().timeCount, 0);
    EXPECT_FALSE(GameObject::Find("EndPanel"));

    Run(1.0f);  // the new scene's fade opens first
    // Ends the round directly, without waiting for the infection to spread a second time.
    engine->FindAll<Controller>()[0]->FoceEndGame();
    ASSERT_TRUE(GameObject::Find("EndPanel"));
    TapButton("ChooseGameButton");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MenuScene2");
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
