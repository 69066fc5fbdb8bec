// The save store: exact round trips, missing and broken files, and saves interrupted by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "game/shell/save_manager.hpp"

using KorvelUtils::SaveFormatError;
using KorvelUtils::SaveManager;
using KorvelUtils::SavingObject;
using KorvelUtils::SaveCodec::Decode;
using KorvelUtils::SaveCodec::Encode;

namespace {

// Checks what the save store gives back, from whole values to damaged files and killed writers.
// Tests fill the static maps in SaveManager, save to a directory of their own, disturb the maps
// and load, so that a correct result can come only from the file. Damaged input is written as raw
// bytes and goes through both LoadValues, which returns false and logs, and Decode, which throws.
// The data path is static too, and a test that points it elsewhere must set it back before it
// reads the old save.
class SaveManagerTest : public ::testing::Test {
  protected:
    SaveManagerTest() {
        dir = std::filesystem::temp_directory_path() /
              ("hygiene_save_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        SaveManager::GetValuesFromObject({});
        Log::Clear();
    }
    ~SaveManagerTest() override { std::filesystem::remove_all(dir); }
    // Goes round SaveManager to put any bytes in the place of the save. The path comes from the
    // current data directory, and truncation keeps a longer earlier case from showing behind a
    // shorter one.
    void WriteRaw(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(SaveManager::FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static SavingObject Sample() {
        SavingObject o;
        // Holds the lowest int and an empty list, and its keys are given out of order and in mixed
        // case.
        o.intValues = {{"zeta", {1, -2, std::numeric_limits<int>::min()}}, {"alpha", {}}, {"Beta", {7}}};
        // Values that a conversion through text or a plain comparison could lose: negative zero,
        // infinity, and 1e-45f, which becomes the smallest positive float.
        o.floatValues = {{"best", {0.1f, -0.0f, std::numeric_limits<float>::infinity(), 1e-45f}}};
        o.doubleValues = {{"pi", {3.141592653589793, std::nan("")}}};
        o.boolValues = {{"sound", {true, false, true}}};
        // The explicit length 3 keeps the zero byte and the letter after it; built from the
        // literal alone, the string would end at the first letter.
        o.stringValues = {{"name", {"Pontuação", "", std::string("a\0b", 3)}}};
        return o;
    }
    std::filesystem::path dir;
};

TEST_F(SaveManagerTest, SaveThenLoadRestoresEveryListExactlyInKeyOrder) {
    SaveManager::GetValuesFromObject(Sample());
    ASSERT_TRUE(SaveManager::SaveValues());
    EXPECT_TRUE(std::filesystem::exists(dir / "save.gd"));
    // One map is emptied and another gains a key, so the load has to restore what is missing and
    // also drop what the file does not hold.
    SaveManager::intValues.clear();
    SaveManager::stringValues["extra"] = {"dropped on load"};
    ASSERT_TRUE(SaveManager::LoadValues());
    SavingObject back = SaveManager::ValuesToObject();
    EXPECT_EQ(back.intValues, Sample().intValues);
    std::vector<std::string> keys;
    for (auto& [k, v] : back.intValues) keys.push_back(k);
    // Keys are ordered by byte value, which puts the capital B before the small a.
    EXPECT_EQ(keys, (std::vector<std::string>{"Beta", "alpha", "zeta"}));
    // Negative and positive zero compare equal, so only the bits show that the sign survived.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.floatValues["best"][1]), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(back.floatValues["best"][3], 1e-45f);
    // NaN is not equal even to itself, so comparing the whole double map would fail on a perfect
    // round trip.
    EXPECT_TRUE(std::isnan(back.doubleValues["pi"][1]));
    EXPECT_EQ(back.stringValues, Sample().stringValues);
    EXPECT_EQ(back.boolValues, Sample().boolValues);
}

TEST_F(SaveManagerTest, MissingFileChangesNothingAndSavingTwiceKeepsTheSecond) {
    SaveManager::intValues["kept"] = {5};
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues["kept"], std::vector<int>{5});
    ASSERT_TRUE(SaveManager::SaveValues());
    // The second save meets an existing file and has to replace it.
    SaveManager::intValues["kept"] = {6};
    ASSERT_TRUE(SaveManager::SaveValues());
    SaveManager::intValues.clear();
    ASSERT_TRUE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues["kept"], std::vector<int>{6});
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();  // no temporary file is left behind
}

TEST_F(SaveManagerTest, BrokenFilesAreLoggedAndLeaveTheStateAsItWas) {
    std::vector<std::uint8_t> good = Encode(Sample());
    std::vector<std::uint8_t> flipped = good;
    flipped[flipped.size() / 2] ^= 0x40;
    std::vector<std::uint8_t> wrongVersion = good;
    wrongVersion[8] = 9;
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 rng(5);
    std::vector<std::uint8_t> noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    // From no bytes at all, through a cut after 20 bytes, to a file that lacks just its last byte.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {good.begin(), good.begin() + 20}, {good.begin(), good.end() - 1}, flipped, wrongVersion, noise};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Set again for each case, so that a load which changed the maps before failing would be
        // seen in that case.
        SaveManager::intValues = {{"before", {1}}};
        WriteRaw(cases[i]);
        // Cleared per case, since exactly one message is expected from each load.
        Log::Clear();
        EXPECT_FALSE(SaveManager::LoadValues()) << i;
        EXPECT_EQ(SaveManager::intValues, (std::map<std::string, std::vector<int>>{{"before", {1}}})) << i;
        EXPECT_EQ(Log::CountContaining("SaveManager:"), 1) << i;
        EXPECT_THROW(Decode(cases[i]), SaveFormatError) << i;
    }
}

TEST_F(SaveManagerTest, UnwritableDirectoryIsLoggedAndTheOldSaveStays) {
    SaveManager::intValues = {{"old", {1}}};
    ASSERT_TRUE(SaveManager::SaveValues());
    std::filesystem::path blocker = dir / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    // The parent of this path is a plain file, so no directory can be made there, whatever the
    // user's rights.
    Application::SetPersistentDataPath((blocker / "sub").string());
    SaveManager::intValues = {{"new", {2}}};
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_GE(Log::CountContaining("SaveManager: cannot"), 1);
    Application::SetPersistentDataPath(dir.string());
    // With the maps empty, the 1 read below must come from the first save.
    SaveManager::intValues.clear();
    ASSERT_TRUE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues["old"], std::vector<int>{1});
}

TEST_F(SaveManagerTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewSave) {
    SavingObject small;
    small.intValues["generation"] = {0};
    SaveManager::GetValuesFromObject(small);
    ASSERT_TRUE(SaveManager::SaveValues());
    // The delay before the kill grows by 2.5 ms a round, from 3 ms to 3000 + 11 * 2500 = 30500
    // microseconds, so the kills fall at different points of the writing.
    for (int round = 0; round < 12; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never leave this block, or a second copy of the test program would go on;
        // its loop has no end but the kill.
        if (child == 0) {
            // Large saves, over and over, until killed.
            SavingObject big;
            // 20000 strings of 64 characters are 1,280,000 bytes of text, which makes each save
            // slow enough to be caught halfway.
            big.stringValues["pad"] = std::vector<std::string>(20000, std::string(64, 'x'));
            for (int g = 1;; ++g) {
                big.intValues["generation"] = {g};
                SaveManager::GetValuesFromObject(big);
                SaveManager::SaveValues();
            }
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 2500));
        ::kill(child, SIGKILL);
        // The child is waited for before the load, so nothing is still writing when the file is
        // read.
        int status = 0;
        ::waitpid(child, &status, 0);
        SaveManager::GetValuesFromObject({});
        // From the second round on, the old save may be one of the child's large ones. Whichever
        // it is, it must load whole, and the key checked next is in both the small and the large
        // saves.
        ASSERT_TRUE(SaveManager::LoadValues()) << "round " << round;
        ASSERT_EQ(SaveManager::intValues.count("generation"), 1u);
    }
}

}  // namespace
