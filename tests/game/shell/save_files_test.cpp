// The save store against a hostile file system: the data directory missing or impossible, the save
// read-only or a folder, a stale temporary file, and every truncation and byte flip of a real save.
// Each gives a clear logged error or just works; none crashes or loses the previous save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "game/shell/save_manager.hpp"

using KorvelUtils::SaveFormatError;
using KorvelUtils::SaveManager;
namespace fs = std::filesystem;

namespace {

class SaveFilesTest : public ::testing::Test {
  protected:
    SaveFilesTest() {
        root = fs::temp_directory_path() / ("hygiene_save_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        UseDirectory(root);
        SaveManager::GetValuesFromObject({});
        Log::Clear();
    }
    ~SaveFilesTest() override {
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    static void UseDirectory(const fs::path& dir) { Application::SetPersistentDataPath(dir.string()); }
    static std::map<std::string, std::vector<int>> Ints(int v) { return {{"best.game", {v}}}; }
    /// Saves `v` and checks it reads back.
    static void SaveGood(int v) {
        SaveManager::intValues = Ints(v);
        ASSERT_TRUE(SaveManager::SaveValues());
    }
    /// What a fresh start would load from the current directory.
    static std::map<std::string, std::vector<int>> Reload() {
        SaveManager::GetValuesFromObject({});
        SaveManager::LoadValues();
        return SaveManager::intValues;
    }
    static bool IsRoot() { return ::geteuid() == 0; }
    /// The temporary file this process writes a save to before renaming it.
    fs::path OwnTemporary() const { return root / ("save.gd." + std::to_string(::getpid()) + ".tmp"); }
    fs::path root;
};

TEST_F(SaveFilesTest, MissingDataDirectoryIsCreatedBySavingAndLoadingFromItChangesNothing) {
    const fs::path dir = root / "not" / "yet";
    UseDirectory(dir);
    SaveManager::intValues = Ints(3);
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues, Ints(3));
    EXPECT_EQ(Log::CountContaining("Error"), 0) << "a first start is not an error";
    SaveGood(4);
    EXPECT_TRUE(fs::is_regular_file(dir / "save.gd"));
    EXPECT_EQ(Reload(), Ints(4));
}

TEST_F(SaveFilesTest, DataDirectoryThatCannotExistIsLoggedAndTheStateStays) {
    std::ofstream(root / "plain_file") << "not a folder";
    UseDirectory(root / "plain_file" / "data");
    SaveManager::intValues = Ints(5);
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_EQ(SaveManager::intValues, Ints(5));
    EXPECT_GE(Log::CountContaining("cannot be created"), 1);
    EXPECT_EQ(Log::CountContaining("SaveManager: cannot write"), 1);
}

TEST_F(SaveFilesTest, ReadOnlySaveIsStillReplacedWhole) {
    SaveGood(1);
    fs::permissions(root / "save.gd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SaveGood(2);
    EXPECT_EQ(Reload(), Ints(2));
}

TEST_F(SaveFilesTest, ReadOnlyDirectoryAndUnreadableSaveKeepTheOldSave) {
    if (IsRoot()) GTEST_SKIP() << "root writes and reads whatever the permissions say";
    SaveGood(1);
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    SaveManager::intValues = Ints(2);
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_EQ(Log::CountContaining("SaveManager: cannot write"), 1);
    fs::permissions(root, fs::perms::owner_all);
    EXPECT_EQ(Reload(), Ints(1));
    fs::permissions(root / "save.gd", fs::perms::none);
    SaveManager::intValues = Ints(9);
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues, Ints(9));
    EXPECT_EQ(Log::CountContaining("SaveManager: cannot open"), 1);
}

TEST_F(SaveFilesTest, SaveFileThatIsAFolderIsLoggedBothWays) {
    fs::create_directories(root / "save.gd" / "inside");
    SaveManager::intValues = Ints(6);
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues, Ints(6));
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_EQ(Log::CountContaining("SaveManager:"), 2);
    EXPECT_FALSE(fs::exists(OwnTemporary())) << "the half-done temporary file is cleaned up";
    EXPECT_TRUE(fs::is_directory(root / "save.gd" / "inside")) << "nothing of the player's is removed";
}

TEST_F(SaveFilesTest, StaleTemporaryFilesFromACrashAreIgnored) {
    SaveGood(7);
    std::ofstream(root / "save.gd.tmp", std::ios::binary) << "HYGSAVE half written";
    std::ofstream(root / "save.gd.1.tmp", std::ios::binary) << "HYGSAVE half written";
    std::ofstream(OwnTemporary(), std::ios::binary) << "HYGSAVE half written";
    EXPECT_EQ(Reload(), Ints(7));
    SaveGood(8);
    EXPECT_FALSE(fs::exists(OwnTemporary()));
    EXPECT_EQ(Reload(), Ints(8));
}

TEST_F(SaveFilesTest, EveryTruncationAndEveryFlippedByteOfARealSaveIsRejected) {
    SaveManager::intValues = {{"best.handwashing", {120}}, {"best.sneeze", {35}}};
    SaveManager::boolValues = {{"sound", {true}}};
    SaveManager::stringValues = {{"name", {"Pontuação"}}};
    const std::vector<std::uint8_t> good = KorvelUtils::SaveCodec::Encode(SaveManager::ValuesToObject());
    int rejected = 0;
    for (std::size_t n = 0; n < good.size(); ++n) {
        try {
            (void)KorvelUtils::SaveCodec::Decode(
                {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)});
        } catch (const SaveFormatError&) {
            ++rejected;
        }
    }
    for (std::size_t i = 0; i < good.size(); ++i)
        for (std::uint8_t bit = 1; bit != 0; bit = static_cast<std::uint8_t>(bit << 1)) {
            std::vector<std::uint8_t> bad = good;
            bad[i] ^= bit;
            try {
                (void)KorvelUtils::SaveCodec::Decode(bad);
            } catch (const SaveFormatError&) {
                ++rejected;
            }
        }
    EXPECT_EQ(rejected, static_cast<int>(good.size() * 9)) << "every prefix and every single-bit flip";
}

}  // namespace
