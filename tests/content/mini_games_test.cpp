// Every mini-game of the table, played to the end of a round headless: the report holds the round
// under the mini-game's key with its score and length, the score is kept as the best in the save,
// and after a restart the mini-game choice shows it on that mini-game's card only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "content/app/game_app.hpp"
#include "content/build_list.hpp"
#include "content/mini_games.hpp"
#include "game/shell/best_score.hpp"
#include "game/shell/save_manager.hpp"

namespace fs = std::filesystem;

namespace {

struct Round {
    const char* scene;
    bool autoplay;  // hand washing ends only when someone taps the finish button
    float seconds;
};

const Round kRounds[] = {
    {Content::kHandWashingScene, true, 70},
    {Content::kSneezeScene, false, 90},
    {Content::kDistancingScene, false, 60},
};

int Count(const nlohmann::json& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST(MiniGamesTest, ARoundIsReportedKeptAsTheBestAndShownInTheChoiceAfterARestart) {
    ASSERT_EQ(std::size(kRounds), Content::MiniGames().size());
    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.scene);
        const Content::MiniGame* game = Content::FindMiniGame(round.scene);
        ASSERT_NE(game, nullptr);
        const fs::path dir = fs::temp_directory_path() /
                             ("hygiene_mini_games_" + std::to_string(::getpid()) + "_" + game->reportKey);
        fs::remove_all(dir);

        GameOptions opt;
        opt.headless = true;
        opt.scene = std::to_string(Content::SceneIndexOf(*game));
        opt.seconds = round.seconds;
        opt.seed = 5;
        opt.autoplay = round.autoplay;
        opt.dataDir = dir.string();
        ASSERT_EQ(RunGame(opt), 0);
        nlohmann::json r = LastReport();
        EXPECT_EQ(r["final_scene"], round.scene);
        const nlohmann::json& result = r["scores"][game->reportKey];
        ASSERT_TRUE(result.is_object()) << r["scores"].dump();
        const int score = result["score"];
        EXPECT_GT(score, 0);
        EXPECT_GT(result["seconds"].get<float>(), 3.0f);
        EXPECT_LT(result["seconds"].get<float>(), round.seconds);
        for (const Content::MiniGame& other : Content::MiniGames()) {
            if (&other == game) continue;
            EXPECT_TRUE(r["scores"][other.reportKey].is_null()) << other.reportKey;
        }

        // A new run reads the save from the disk and shows the record on the choice screen.
        KorvelUtils::SaveManager::intValues.clear();
        opt = GameOptions{};
        opt.headless = true;
        opt.scene = "MenuScene2";
        opt.seconds = 1;
        opt.dataDir = dir.string();
        ASSERT_EQ(RunGame(opt), 0);
        r = LastReport();
        EXPECT_EQ(BestScore::Get(game->reportKey), score);
        EXPECT_EQ(Count(r["texts"], "Recorde: " + std::to_string(score)), 1) << r["texts"].dump();
        EXPECT_EQ(Count(r["texts"], "Ainda sem recorde"), static_cast<int>(Content::MiniGames().size()) - 1);
        fs::remove_all(dir);
    }
}

}  // namespace
