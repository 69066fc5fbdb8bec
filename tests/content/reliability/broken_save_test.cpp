// The whole program started on bad files: a save of random bytes, a truncated save, or a data
// directory that cannot exist. It says so once in the log, starts fresh and runs; the bad file is
// left as it was, and a good save still shows its best scores in the mini-game choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "content/app/game_app.hpp"
#include "engine/platform/application.hpp"
#include "game/shell/save_manager.hpp"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty data folder, named after the process so that test programs running side
// by side do not share one. Tests put a file in it with Write, start the program on it with Run
// and judge the returned report.
class BrokenSaveTest : public ::testing::Test {
  protected:
    BrokenSaveTest() {
        dir = fs::temp_directory_path() / ("hygiene_broken_save_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~BrokenSaveTest() override { fs::remove_all(dir); }
    void Write(const std::vector<std::uint8_t>& bytes) const {
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // the game starts.
        std::ofstream(dir / "save.gd", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> Read() const {
        // A missing file reads as empty, so comparing with the written bytes also catches a
        // deleted save.
        std::ifstream in(dir / "save.gd", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Two simulated seconds of the mini-game choice, which reads the save to show best scores.
    nlohmann::json Run(const std::string& dataDir) const {
        GameOptions opt;
        opt.headless = true;
        opt.seconds = 2;
        opt.scene = "MenuScene2";
        opt.seed = 3;
        opt.dataDir = dataDir;
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(RunGame(opt), 0);
        return LastReport();
    }
    static int LinesWith(const nlohmann::json& report, const std::string& text) {
        int n = 0;
        // Adds one for each matching line, however often the text occurs in it.
        for (const auto& line : report["log"]) n += line.get<std::string>().find(text) != std::string::npos;
        return n;
    }
    // Compares the whole text, so "Recorde: 4" does not match a shown "Recorde: 41".
    static bool Shows(const nlohmann::json& report, const std::string& text) {
        for (const auto& t : report["texts"])
            if (t.get<std::string>() == text) return true;
        return false;
    }
    fs::path dir;
};

// Tries 4096 bytes of noise, the same on each run because the seed is fixed, and a valid save
// missing its last three bytes. The intact save comes last as the control: it must load with no
// message and show 41.
TEST_F(BrokenSaveTest, RandomOrTruncatedSaveIsReportedOnceAndLeftAsItWas) {
    KorvelUtils::SavingObject good;
    good.intValues = {{"best.sneeze", {41}}};
    const std::vector<std::uint8_t> encoded = KorvelUtils::SaveCodec::Encode(good);
    std::mt19937 rng(11);
    std::vector<std::uint8_t> noise(4096);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    for (const auto& bytes : {noise, std::vector<std::uint8_t>(encoded.begin(), encoded.end() - 3)}) {
        Write(bytes);
        const auto report = Run(dir.string());
        EXPECT_EQ(LinesWith(report, "SaveManager:"), 1);
        EXPECT_EQ(LinesWith(report, " failed in "), 0);
        EXPECT_EQ(report["final_scene"], "MenuScene2");
        EXPECT_TRUE(Shows(report, "Ainda sem recorde"));
        EXPECT_EQ(Read(), bytes) << "nothing overwrote the player's file";
    }
    Write(encoded);
    const auto report = Run(dir.string());
    EXPECT_EQ(LinesWith(report, "SaveManager:"), 0);
    EXPECT_TRUE(Shows(report, "Recorde: 41"));
}

// The file itself is well formed here, so it is the values that must be turned down, not the save.
TEST_F(BrokenSaveTest, ScoresOutOfRangeAreNoRecords) {
    KorvelUtils::SavingObject odd;
    odd.intValues = {{"best.handwashing", {-5}}, {"best.sneeze", {2'000'000'000}}, {"best.distancing", {17}}};
    Write(KorvelUtils::SaveCodec::Encode(odd));
    const auto report = Run(dir.string());
    EXPECT_FALSE(Shows(report, "Recorde: -5"));
    EXPECT_FALSE(Shows(report, "Recorde: 2000000000"));
    // At least two cards must be without a record, one for -5 and one for two billion; the 17 is
    // not asserted either way.
    int none = 0;
    for (const auto& t : report["texts"]) none += t.get<std::string>() == "Ainda sem recorde";
    EXPECT_GE(none, 2);
}

// A path below a regular file cannot be created whatever rights the user has, so this also holds
// when the tests run as root.
TEST_F(BrokenSaveTest, DataDirectoryThatCannotBeMadeStillStartsTheGame) {
    std::ofstream(dir / "plain_file") << "not a folder";
    const auto report = Run((dir / "plain_file" / "data").string());
    EXPECT_GE(LinesWith(report, "cannot be created"), 1);
    EXPECT_EQ(LinesWith(report, " failed in "), 0);
    EXPECT_EQ(report["final_scene"], "MenuScene2");
}

}  // namespace
