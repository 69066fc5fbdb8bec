// Two runs of the game on one data folder: each save merges in what the other saved meanwhile, under
// the save's lock, so that no record is lost whoever writes last.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "game/shell/best_score.hpp"
#include "game/shell/save_manager.hpp"
#include "game/shell/save_merge.hpp"

using KorvelUtils::SaveManager;
using KorvelUtils::SavingObject;
using KorvelUtils::SaveMerge::Merge;
namespace fs = std::filesystem;

namespace {

using Ints = std::map<std::string, std::vector<int>>;

// Takes the maps by value and moves them in, so a caller can pass braces or a named map that it
// still needs.
SavingObject WithInts(Ints ints, std::map<std::string, std::vector<std::string>> strings = {}) {
    SavingObject o;
    o.intValues = std::move(ints);
    o.stringValues = std::move(strings);
    return o;
}

TEST(SaveMergeTest, EachSideKeepsWhatItChangedAndBestScoresKeepTheHigher) {
    struct Case {
        const char* what;
        // The base is what this run last knew of the file, the disk what the file holds now, and
        // mine the values in memory. A change is a difference from the base.
        Ints base, disk, mine, expected;
    };
    // A plain key goes to the side that changed it, and to mine if both did: base 1, disk 3, mine
    // 5 gives 5, while mine still at 1 gives 3. For keys that begin with best. the higher score
    // wins, so 50 against 60 gives 60, unless the disk value is out of bounds, as 2'000'000'000
    // against 7 gives 7. A best removed here stays removed even if the disk has a higher one.
    const std::vector<Case> cases = {
        {"another run's new key stays", {}, {{"b", {2}}}, {{"a", {1}}}, {{"a", {1}}, {"b", {2}}}},
        {"my change wins", {{"a", {1}}}, {{"a", {1}}}, {{"a", {5}}}, {{"a", {5}}}},
        {"both changed: mine wins", {{"a", {1}}}, {{"a", {3}}}, {{"a", {5}}}, {{"a", {5}}}},
        {"a key I left alone takes the other's change",
         {{"a", {1}}},
         {{"a", {3}}},
         {{"a", {1}}},
         {{"a", {3}}}},
        {"my removal removes",
         {{"a", {1}}, {"b", {2}}},
         {{"a", {1}}, {"b", {2}}},
         {{"b", {2}}},
         {{"b", {2}}}},
        {"the other's removal of a key I left alone stands", {{"a", {1}}}, {}, {{"a", {1}}}, {}},
        {"the other removed it, I changed it: mine", {{"a", {1}}}, {}, {{"a", {4}}}, {{"a", {4}}}},
        {"a higher best on disk stays", {}, {{"best.x", {90}}}, {{"best.x", {40}}}, {{"best.x", {90}}}},
        {"a higher best of mine wins",
         {{"best.x", {10}}},
         {{"best.x", {50}}},
         {{"best.x", {60}}},
         {{"best.x", {60}}}},
        {"an absurd best on disk loses",
         {},
         {{"best.x", {2'000'000'000}}},
         {{"best.x", {7}}},
         {{"best.x", {7}}}},
        {"a negative best on disk loses", {}, {{"best.x", {-1}}}, {{"best.x", {0}}}, {{"best.x", {0}}}},
        {"a best I removed goes", {{"best.x", {5}}}, {{"best.x", {9}}}, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Merge(WithInts(c.base), WithInts(c.disk), WithInts(c.mine)).intValues, c.expected)
            << c.what;
    // Every list type merges by the same rules.
    SavingObject base, disk, mine;
    // Base and mine agree on true, so the false on disk is the other run's change and must win.
    base.boolValues = mine.boolValues = {{"sound", {true}}};
    disk.boolValues = {{"sound", {false}}};
    // The name exists only in memory and the volume only on disk; with neither in the base, both
    // count as additions and stay.
    mine.stringValues = {{"name", {"Ana"}}};
    disk.doubleValues = {{"volume", {0.5}}};
    const SavingObject merged = Merge(base, disk, mine);
    EXPECT_EQ(merged.boolValues, (std::map<std::string, std::vector<bool>>{{"sound", {false}}}));
    EXPECT_EQ(merged.stringValues, mine.stringValues);
    EXPECT_EQ(merged.doubleValues, disk.doubleValues);
}

// Gives both tests an empty data folder, with SaveManager acting as one run of the game. The other
// run is either a file written behind its back or a real second process.
class TwoRunsTest : public ::testing::Test {
  protected:
    TwoRunsTest() {
        // The name has no test name in it, so tests in one process use the same path in turn and
        // rely on the removal below to start empty.
        dir = fs::temp_directory_path() / ("hygiene_two_runs_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        SaveManager::GetValuesFromObject({});
        Log::Clear();
    }
    ~TwoRunsTest() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(TwoRunsTest, EachRunsStateMergesWithTheFileItDidNotLoad) {
    // Run A started first and loaded an empty folder; run B saved a best since.
    ASSERT_FALSE(SaveManager::LoadValues());
    // Encoded and written by hand, so the static state of this process learns nothing of it until
    // its next save or load.
    SavingObject b = WithInts({{"best.handwashing", {120}}}, {{"player", {"Bia"}}});
    const std::vector<std::uint8_t> bytes = KorvelUtils::SaveCodec::Encode(b);
    std::ofstream(dir / "save.gd", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The new best is saved at once, and that save merges the file of run B into memory. This is
    // why the next line already sees 120.
    EXPECT_TRUE(BestScore::Submit("sneeze", 30));
    EXPECT_FALSE(BestScore::Submit("handwashing", 80)) << "saving showed a higher best from the other run";
    EXPECT_EQ(BestScore::Get("handwashing"), 120);
    // Emptied before the load, so the checks below see the file and not what the merge left in
    // memory.
    SaveManager::GetValuesFromObject({});
    ASSERT_TRUE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues, (Ints{{"best.handwashing", {120}}, {"best.sneeze", {30}}}));
    EXPECT_EQ(SaveManager::stringValues["player"], std::vector<std::string>{"Bia"});
}

TEST_F(TwoRunsTest, TwoProcessesWritingBestsToOneFolderKeepAllOfThem) {
    constexpr int kRounds = 100;
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child ends with _exit, which runs no destructors; an ordinary return would take it
        // through the fixture's cleanup and delete the folder the other child is still using.
        if (pid == 0) {
            // Each its own game: loads once, then plays rounds and saves its bests as they come.
            SaveManager::GetValuesFromObject({});
            SaveManager::LoadValues();
            // Each child has a game the other never plays, so a lost update would show as a
            // missing or lower score there.
            const std::string own = c == 0 ? "handwashing" : "sneeze";
            for (int round = 1; round <= kRounds; ++round) {
                BestScore::Submit(own, round);
                // Child 0 ends at 2 * 100 = 200 and child 1 at 201, so the shared best must be 201
                // whichever child writes last.
                BestScore::Submit("distancing", 2 * round + c);  // both play this one
            }
            // A different key for each child; both must be in the final file.
            SaveManager::stringValues["run." + own] = {"done"};
            ::_exit(SaveManager::SaveValues() ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Both children have to be finished before the file is read for the final check.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The exit code is 0 only if the child's last save succeeded, and a child ended by a
        // signal fails the first half.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SaveManager::GetValuesFromObject({});
    ASSERT_TRUE(SaveManager::LoadValues());
    EXPECT_EQ(SaveManager::intValues, (Ints{{"best.distancing", {2 * kRounds + 1}},
                                            {"best.handwashing", {kRounds}},
                                            {"best.sneeze", {kRounds}}}));
    // The two marks, one from each child, and nothing else.
    EXPECT_EQ(SaveManager::stringValues.size(), 2u);
}

}  // namespace
