// The save store against a hostile file system: the data directory missing or impossible, the save
// read-only, unreadable or no file at all, links and stale files at the temporary name, and every
// truncation and byte flip of a real save. Each gives a clear logged error or just works; none hangs,
// crashes or loses what the player earned.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "game/shell/best_score.hpp"
#include "game/shell/save_manager.hpp"

using KorvelUtils::SaveFormatError;
using KorvelUtils::SaveManager;
namespace fs = std::filesystem;

namespace {

// Runs the save store against real files in a scratch directory that belongs to one test. A test
// sets the static value maps in SaveManager, saves or loads, then judges three things: the return
// value, what a reload gives, and how often a message stands in the log. Because the maps and the
// data path are static, the constructor points the path at the new directory before anything is
// saved, empties the maps and clears the log last. Files are planted or damaged directly on disk,
// so the store meets them as it would at a real start.
class SaveFilesTest : public ::testing::Test {
  protected:
    SaveFilesTest() {
        // The process id and the test name together keep tests apart when several runs of the
        // program share one temporary directory.
        root = fs::temp_directory_path() / ("hygiene_save_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run may have left this very path behind, and its files would change what the
        // directory listings below find.
        fs::remove_all(root);
        fs::create_directories(root);
        UseDirectory(root);
        // The maps are static and outlive a test, so the values of the test before would otherwise
        // be saved again here.
        SaveManager::GetValuesFromObject({});
        Log::Clear();
    }
    ~SaveFilesTest() override {
        std::error_code ec;
        // A test may have taken the write right off the root, and without it the entries inside
        // cannot be deleted. The error code overloads keep a failed cleanup from throwing out of
        // the destructor.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    static void UseDirectory(const fs::path& dir) { Application::SetPersistentDataPath(dir.string()); }
    static std::map<std::string, std::vector<int>> Ints(int v) { return {{"best.game", {v}}}; }
    /// Saves `v` and checks it reads back.
    static void SaveGood(int v) {
        // Replaces the int lists alone. A failed ASSERT leaves this helper but not the test that
        // called it, so the checks after the call still run.
        SaveManager::intValues = Ints(v);
        ASSERT_TRUE(SaveManager::SaveValues());
    }
    /// What a fresh start would load from the current directory.
    static std::map<std::string, std::vector<int>> Reload() {
        // Emptying the maps first matters because a failed load leaves them as they are. Without
        // it the values just saved would still be in memory and a comparison would pass with
        // nothing read.
        SaveManager::GetValuesFromObject({});
        SaveManager::LoadValues();
        return SaveManager::intValues;
    }
    // Permission checks go by the effective user, and for root they do not hold, so cases built on
    // missing rights prove nothing there.
    static bool IsRoot() { return ::geteuid() == 0; }
    /// The temporary file this process writes a save to before renaming it.
    fs::path OwnTemporary() const { return root / ("save.gd." + std::to_string(::getpid()) + ".tmp"); }
    fs::path root;
};

TEST_F(SaveFilesTest, MissingDataDirectoryIsCreatedBySavingAndLoadingFromItChangesNothing) {
    // Two levels are missing, so saving has to create the parent as well as the directory itself.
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
    // A plain file as a path component makes creating the directory fail for root too, so this
    // test needs no skip.
    std::ofstream(root / "plain_file") << "not a folder";
    UseDirectory(root / "plain_file" / "data");
    SaveManager::intValues = Ints(5);
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_EQ(SaveManager::intValues, Ints(5));
    // At least one, as the test leaves open whether the load, the save or both report the
    // directory. The write error below must come exactly once.
    EXPECT_GE(Log::CountContaining("cannot be created"), 1);
    EXPECT_EQ(Log::CountContaining("SaveManager: cannot write"), 1);
}

TEST_F(SaveFilesTest, ReadOnlySaveIsStillReplacedWhole) {
    SaveGood(1);
    // Renaming over a file needs write permission on the directory, not on the file replaced, so a
    // read-only save is no obstacle.
    fs::permissions(root / "save.gd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SaveGood(2);
    EXPECT_EQ(Reload(), Ints(2));
}

TEST_F(SaveFilesTest, ReadOnlyDirectoryAndUnreadableSaveKeepTheOldSave) {
    if (IsRoot()) GTEST_SKIP() << "root writes and reads whatever the permissions say";
    SaveGood(1);
    // Read and search rights without write: the old save can still be opened, but no temporary
    // file can be created beside it.
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    SaveManager::intValues = Ints(2);
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_EQ(Log::CountContaining("SaveManager: cannot write"), 1);
    fs::permissions(root, fs::perms::owner_all);
    // Getting 1 and not 2 shows that the failed save left the old file whole.
    EXPECT_EQ(Reload(), Ints(1));
    fs::permissions(root / "save.gd", fs::perms::none);
    // A value that was never saved, so finding it after the failed load shows the maps were not
    // touched.
    SaveManager::intValues = Ints(9);
    EXPECT_FALSE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues, Ints(9));
    EXPECT_EQ(Log::CountContaining("SaveManager: cannot read"), 1);
}

/// What can sit where the save should be, and none of which the game can read.
struct Unreadable {
    const char* name;
    // Called while nothing exists at the path; it creates the obstacle there.
    std::function<void(const fs::path& save)> plant;
    // True where the obstacle is a missing right, which would not stop root.
    bool needsUnprivileged = false;
};

std::vector<Unreadable> UnreadableSaves() {
    // The returned function holds its own copy of the bytes, since the cases are run after the
    // local vectors here are gone.
    auto bytes = [](std::vector<std::uint8_t> b) {
        return [b](const fs::path& save) {
            std::ofstream(save, std::ios::binary)
                .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        };
    };
    KorvelUtils::SavingObject earned;
    earned.intValues = {{"best.sneeze", {41}}};
    earned.stringValues = {{"player", {"Ana"}}};
    std::vector<std::uint8_t> good = KorvelUtils::SaveCodec::Encode(earned);
    std::vector<std::uint8_t> flipped = good, newer = good;
    // One changed bit in an otherwise good file, so the length and the remaining bytes are all as
    // they should be.
    flipped[20] ^= 0x04;
    newer[8] = 2;  // a version this game does not know
    return {
        {"flipped bit", bytes(flipped)},
        {"unknown version", bytes(newer)},
        {"truncated", bytes({good.begin(), good.end() - 5})},
        {"no permission to read",
         [good, bytes](const fs::path& save) {
             bytes(good)(save);
             fs::permissions(save, fs::perms::none);
         },
         true},
        {"folder", [](const fs::path& save) { fs::create_directories(save / "inside"); }},
        {"FIFO", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); }},
        {"larger than a save may be",
         [](const fs::path& save) {
             // Begins like a save and is then stretched to one byte over the limit, so its size is
             // what rules it out.
             std::ofstream(save) << "HYGSAVE";
             fs::resize_file(save, SaveManager::kMaxFileBytes + 1);  // sparse: no real disk taken
         }},
    };
}

TEST_F(SaveFilesTest, AnUnreadableSaveSurvivesANewBestScoreUnderAName) {
    // A hang here (a FIFO opened for reading) ends the test program instead of the run.
    ::alarm(60);
    for (const Unreadable& u : UnreadableSaves()) {
        SCOPED_TRACE(u.name);
        if (u.needsUnprivileged && IsRoot()) continue;  // root reads whatever the permissions say
        // A fresh directory for each case, or the file set aside by the case before would be
        // counted again.
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path save = root / "save.gd";
        u.plant(save);
        // Otherwise the handwashing 12 from the previous case would still be in the maps when the
        // same score is submitted again.
        SaveManager::GetValuesFromObject({});
        // Taken without following links, so the link case records the link itself and not the
        // device it points to.
        const fs::file_status before = fs::symlink_status(save);
        // Only a regular file has a size to compare; for the folder, the FIFO and the link the 0
        // is never used.
        const auto sizeBefore = fs::is_regular_file(before) ? fs::file_size(save) : 0;
        Log::Clear();
        EXPECT_FALSE(SaveManager::LoadValues());
        EXPECT_EQ(Log::CountContaining("SaveManager: cannot read"), 1);
        // Submitting a new best also saves, and it is this save that has to move the unreadable
        // file out of the way.
        ASSERT_TRUE(BestScore::Submit("handwashing", 12));

        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(root))
            if (e.path().filename().string().rfind("save.gd.unreadable-", 0) == 0) aside.push_back(e.path());
        // Fatal on failure, because the lines below index the first element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Log::CountContaining("it is kept as '" + aside[0].string() + "'"), 1);
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), before.type()) << "the very file, moved";
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(fs::file_size(aside[0]), sizeBefore);
        }
        // Not following links here proves that the new save replaced the planted entry instead of
        // being written through it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
        EXPECT_EQ(Reload(), (std::map<std::string, std::vector<int>>{{"best.handwashing", {12}}}));
        std::error_code ec;
        fs::permissions(aside[0], fs::perms::owner_all, fs::perm_options::add, ec);
    }
    ::alarm(0);
}

TEST_F(SaveFilesTest, TwoUnreadableSavesInARowAreBothKept) {
    for (int i = 0; i < 2; ++i) {
        // Nothing loads the file in between, so the save itself has to notice that it is
        // unreadable. The second pass overwrites the good save of the first with new garbage and
        // needs a second, different name to keep it.
        std::ofstream(root / "save.gd") << "not a save " << i;
        SaveManager::intValues = Ints(i);
        ASSERT_TRUE(SaveManager::SaveValues());
    }
    int kept = 0;
    for (const auto& e : fs::directory_iterator(root))
        kept += e.path().filename().string().rfind("save.gd.unreadable-", 0) == 0;
    EXPECT_EQ(kept, 2);
}

TEST_F(SaveFilesTest, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
    SaveGood(1);
    const fs::path victim = root / "victim";
    std::ofstream(victim) << "not the game's";
    // Opening this name for writing in the ordinary way would follow the link and overwrite the
    // victim, whose text is checked below.
    fs::create_symlink(victim, OwnTemporary());
    fs::create_symlink(victim, root / "save.gd.999999999.tmp");
    SaveGood(2);
    EXPECT_EQ(Reload(), Ints(2));
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "save.gd")));
    // The status is that of the name itself, so a link still lying there would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(OwnTemporary())));
}

TEST_F(SaveFilesTest, StaleTemporaryFilesFromKilledRunsAreRemovedAtStart) {
    SaveGood(7);
    for (const char* name : {"save.gd.1.tmp", "save.gd.424242.tmp"})
        std::ofstream(root / name, std::ios::binary) << "HYGSAVE half written";
    // Process ids are reused, so a killed run may also have left a file under the name this
    // process will use.
    std::ofstream(OwnTemporary(), std::ios::binary) << "HYGSAVE half written";
    // Shares the prefix of the save but is not a temporary file, so the cleanup has to leave it
    // alone.
    std::ofstream(root / "save.gd.backup") << "the player's own";
    EXPECT_EQ(Reload(), Ints(7));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root)) left.push_back(e.path().filename().string());
    // A directory is listed in no fixed order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"save.gd", "save.gd.backup", "save.gd.lock"}));
}

TEST_F(SaveFilesTest, ASaveTooLargeToReadBackIsNotWritten) {
    SaveGood(3);
    // The text alone fills the limit, so whatever the encoding adds takes the file over it.
    SaveManager::stringValues["huge"] = {std::string(SaveManager::kMaxFileBytes, 'x')};
    EXPECT_FALSE(SaveManager::SaveValues());
    EXPECT_EQ(Log::CountContaining("more than the"), 1);
    EXPECT_EQ(Reload(), Ints(3));
}

TEST_F(SaveFilesTest, EveryTruncationAndEveryFlippedByteOfARealSaveIsRejected) {
    SaveManager::intValues = {{"best.handwashing", {120}}, {"best.sneeze", {35}}};
    SaveManager::boolValues = {{"sound", {true}}};
    SaveManager::stringValues = {{"name", {"Pontuação"}}};
    const std::vector<std::uint8_t> good = KorvelUtils::SaveCodec::Encode(SaveManager::ValuesToObject());
    int rejected = 0;
    // Stops one short of the full length, as the whole save is the one prefix that must decode.
    // Any other exception type would leave the loop and fail the test.
    for (std::size_t n = 0; n < good.size(); ++n) {
        try {
            (void)KorvelUtils::SaveCodec::Decode(
                {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)});
        } catch (const SaveFormatError&) {
            ++rejected;
        }
    }
    // The mask runs from 1 to 128, and the next shift, cut to eight bits, gives 0 and ends the
    // inner loop, so each byte gets eight flips.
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
    // One prefix and eight flips per byte make nine: a save of 100 bytes would need 100 + 800 =
    // 900 rejections.
    EXPECT_EQ(rejected, static_cast<int>(good.size() * 9)) << "every prefix and every single-bit flip";
}

}  // namespace
