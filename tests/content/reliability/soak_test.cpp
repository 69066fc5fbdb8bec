// Every scene of the build list played for minutes of simulated time under random pointer input:
// no hook may fail, and the heap must stop growing once the scene has settled. scripts/soak.sh runs
// the same tests for a simulated hour per scene (HYGIENE_SOAK_SECONDS); HYGIENE_SOAK_REPORT names
// a file that collects the figures.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "soak_harness.hpp"

namespace {

double SoakSeconds() {
    const char* s = std::getenv("HYGIENE_SOAK_SECONDS");
    return s && std::atof(s) > 0 ? std::atof(s) : 180.0;
}

std::string ErrorList(const Soak::SceneResult& r) {
    std::string out;
    for (const auto& [line, count] : r.errors) out += "\n  " + std::to_string(count) + "x " + line;
    return out;
}

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomPlayRunsWithoutHookErrorsAndTheHeapSettles) {
    Soak::Options options;
    options.seconds = SoakSeconds();
    const Soak::SceneResult r = Soak::Run(GetParam(), options);
    const std::string figures = Soak::Describe(r);
    std::cout << figures << std::flush;
    if (const char* path = std::getenv("HYGIENE_SOAK_REPORT"))
        std::ofstream(path, std::ios::app) << figures << "\n";

    EXPECT_EQ(r.name, Content::BuildList()[static_cast<std::size_t>(GetParam())].name);
    EXPECT_EQ(r.frames, std::llround(options.seconds / options.dt));
    EXPECT_GT(r.gestures, static_cast<long long>(options.seconds / 10)) << "the player must keep playing";
    EXPECT_TRUE(r.errors.empty()) << "hooks failed:" << ErrorList(r);
    EXPECT_LE(r.settledGrowth, Soak::kAllowedGrowth) << figures;
}

TEST_P(SoakTest, TheSameSeedReplaysTheSameRun) {
    Soak::Options options;
    options.seconds = 40;
    options.sampleEvery = 2;
    const Soak::SceneResult a = Soak::Run(GetParam(), options);
    const Soak::SceneResult b = Soak::Run(GetParam(), options);
    EXPECT_EQ(a.gestures, b.gestures);
    EXPECT_EQ(a.timesLeft, b.timesLeft);
    EXPECT_EQ(a.builds, b.builds);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        EXPECT_EQ(a.samples[i].components, b.samples[i].components)
            << "at " << a.samples[i].simSeconds << " s";
        EXPECT_EQ(a.samples[i].objects, b.samples[i].objects) << "at " << a.samples[i].simSeconds << " s";
    }
}

/// Holds on to a little more memory every frame, as a slow leak would.
class Hoarder final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kEndOfFrame; }
    void EndFrame(float) override { kept_.push_back(std::make_unique<std::array<char, 256>>()); }

  private:
    std::vector<std::unique_ptr<std::array<char, 256>>> kept_;
};

TEST(SoakHarnessTest, TheHeapCheckSeesASlowLeak) {
    Soak::Options options;
    options.addModules = [](Engine& e) { e.AddModule(std::make_unique<Hoarder>()); };
    const Soak::SceneResult r = Soak::Run(1, options);
    EXPECT_GT(r.settledGrowth, Soak::kAllowedGrowth) << Soak::Describe(r);
}

/// Saves once, as play does, then dies as a crashed run would: no clean-up of any kind.
class Crash final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kEndOfFrame; }
    void EndFrame(float) override {
        KorvelUtils::SaveManager::SaveValues();
        ::kill(::getpid(), SIGKILL);
    }
};

TEST(SoakHarnessTest, ACrashedRunLeavesNoSaveFolderBehind) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Soak::Options options;
        options.addModules = [](Engine& e) { e.AddModule(std::make_unique<Crash>()); };
        Soak::Run(1, options);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto left =
        std::filesystem::temp_directory_path() / ("hygiene_soak_" + std::to_string(child) + "_1");
    ASSERT_TRUE(std::filesystem::exists(left / "save.gd")) << "the crash left its folder";
    Soak::Options options;
    options.seconds = 1;
    Soak::Run(1, options);
    EXPECT_FALSE(std::filesystem::exists(left)) << "the next run removes it";
}

INSTANTIATE_TEST_SUITE_P(BuildList, SoakTest,
                         ::testing::Range(0, static_cast<int>(Content::BuildList().size())),
                         [](const auto& info) { return Soak::SceneTestName(info.param); });

}  // namespace
