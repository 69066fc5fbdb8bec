// The human-paced players (a reaction time before each action, one action at a time, a child's
// finger speed, only what is drawn): hand washing and sneeze end with a score, and distancing
// stays in play past half a minute over several seeds, then ends with a score as the rules say.
#include <gtest/gtest.h>

#include "content/app/game_app.hpp"
#include "content/build_list.hpp"
#include "content/mini_games.hpp"

namespace {

struct Play {
    const char* scene;
    unsigned long long seed;
    float seconds;
    float atLeast;  // seconds the round lasts at least
};

const Play kPlays[] = {
    {Content::kHandWashingScene, 1, 130, 20},  // past the 20-second mark, every step
    {Content::kSneezeScene, 1, 150, 30},      {Content::kDistancingScene, 1, 120, 30},
    {Content::kDistancingScene, 2, 120, 30},  {Content::kDistancingScene, 3, 120, 30},
};

TEST(HumanPlayersTest, EveryMiniGameIsPlayedToAScoreAtAPersonsPace) {
    for (const Play& play : kPlays) {
        SCOPED_TRACE(std::string(play.scene) + " seed " + std::to_string(play.seed));
        const Content::MiniGame* game = Content::FindMiniGame(play.scene);
        ASSERT_NE(game, nullptr);
        GameOptions opt;
        opt.headless = true;
        opt.scene = play.scene;
        opt.seconds = play.seconds;
        opt.seed = play.seed;
        opt.autoplay = true;
        opt.humanPlayers = true;
        ASSERT_EQ(RunGame(opt), 0);
        const nlohmann::json r = LastReport();
        const nlohmann::json& result = r["scores"][game->reportKey];
        ASSERT_TRUE(result.is_object()) << r["texts"].dump();
        EXPECT_GT(result["score"].get<int>(), 0);
        EXPECT_GE(result["seconds"].get<float>(), play.atLeast);
        for (const auto& line : r["log"])
            EXPECT_EQ(line.get<std::string>().find("failed"), std::string::npos);
    }
}

}  // namespace
