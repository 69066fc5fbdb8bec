// The pause button of every mini-game, pressed through the pointer: the round's clock stands still
// under the panel, "Continuar" lets it run on, and "Escolher jogo" leaves for the mini-game choice
// with time running again.
#include <gtest/gtest.h>

#include "support/scene_play.hpp"

#include "content/app/game_bootstrap.hpp"
#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"

namespace {

struct Round {
    int scene;
    const char* clock;  ///< the text that shows the round's seconds
    const char* start;  ///< pressed before the round runs; empty when it runs at once
};

class PauseTest : public ::testing::TestWithParam<Round> {
  protected:
    ~PauseTest() override { Input::Reset(); }
    void Run(float seconds) { ScenePlay::Run(*engine, seconds); }
    void Press(const std::string& name) { ScenePlay::Press(*engine, name, 2); }
    static std::string TextOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->GetText() : "(missing)";
    }
    std::unique_ptr<Engine> engine = MakeHeadlessGame(5);
};

TEST_P(PauseTest, PauseContinueAndLeave) {
    const Round r = GetParam();
    ASSERT_TRUE(engine->LoadNow(r.scene));
    Run(1.2f);  // the fade opens
    if (*r.start) Press(r.start);
    Run(0.5f);  // early, before a distancing round left alone can end

    Press("PauseButton");
    ASSERT_TRUE(GameObject::Find("PausePanel"));
    const std::string clock = TextOf(r.clock);
    Run(5.0f);
    EXPECT_EQ(TextOf(r.clock), clock);
    Press("ContinueButton");
    EXPECT_FALSE(GameObject::Find("PausePanel"));
    Run(1.1f);
    EXPECT_NE(TextOf(r.clock), clock);

    Press("PauseButton");
    Press("PauseChooseGameButton");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MenuScene2");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Log::CountContaining(" failed"), 0) << Log::Lines().back();
}

INSTANTIATE_TEST_SUITE_P(MiniGames, PauseTest,
                         ::testing::Values(Round{3, "ClockText", "InfoCloseButton"},
                                           Round{4, "ClockText", ""}, Round{5, "Clock", ""}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

}  // namespace
