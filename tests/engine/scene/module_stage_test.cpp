// Modules run by stage whatever order they were added in, and the engine's header describes the
// stages as the table has them.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/engine_module.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Where the probes write. It points at the running fixture's trace and is null outside
// ModuleStageTest; the probes dereference it unchecked, so they must not be polled without that
// fixture.
std::vector<std::string>* g_trace = nullptr;

// Appends its tag and the phase to the shared trace on each call, so the order of the entries is
// the order in which the engine called its modules.
class StageProbe final : public EngineModule {
  public:
    StageProbe(ModuleStage stage, std::string tag) : stage_(stage), tag_(std::move(tag)) {}
    [[nodiscard]] ModuleStage Stage() const override { return stage_; }
    void Poll() override { g_trace->push_back(tag_ + " poll"); }
    void EndFrame(float) override { g_trace->push_back(tag_ + " end"); }

  private:
    ModuleStage stage_;
    std::string tag_;
};

class ModuleStageTest : public SceneFixture {
  protected:
    ModuleStageTest() { g_trace = &trace; }
    // This body runs before the trace member and the base fixture are torn down, so the pointer
    // does not outlive the vector it points at.
    ~ModuleStageTest() override { g_trace = nullptr; }
    void Add(ModuleStage stage, const std::string& tag) {
        engine().AddModule(std::make_unique<StageProbe>(stage, tag));
    }
    std::vector<std::string> trace;
};

// The modules are added out of stage order, with two each in kPlatform and kEndOfFrame to show
// that ties keep the order of the calls. One frame polls all six before it ends the first.
TEST_F(ModuleStageTest, ModulesRunByStageAndInCallOrderWithinAStage) {
    Add(ModuleStage::kEndOfFrame, "audio");
    Add(ModuleStage::kInterfacePointer, "ui");
    Add(ModuleStage::kPlatform, "players");
    Add(ModuleStage::kInput, "input");
    Add(ModuleStage::kPlatform, "window");
    Add(ModuleStage::kEndOfFrame, "capture");
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"players poll", "window poll", "input poll", "ui poll",
                                               "audio poll", "capture poll", "players end", "window end",
                                               "input end", "ui end", "audio end", "capture end"}));
}

/// The stage names of the header's numbered list that follows the line naming the stages.
std::vector<std::string> HeaderStages(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> names;
    bool inList = false;
    // An item is a number, a dot and lower-case words with single spaces between them. From "2.
    // some words, 3. more" it takes "2" with "some words" and then "3" with "more"; the comma ends
    // the name.
    const std::regex item(R"((\d+)\. ([a-z]+(?: [a-z]+)*))");
    for (std::string line; std::getline(in, line);) {
        if (!inList) {
            // The line that names the stages only switches reading on; items on that same line are
            // not collected.
            inList = line.find("modules run by stage") != std::string::npos;
            continue;
        }
        // The list ends at the first line that does not start with two slashes and two spaces, so
        // continuation lines need that indent as well.
        if (line.rfind("//  ", 0) != 0) break;
        for (std::sregex_iterator it(line.begin(), line.end(), item), end; it != end; ++it) {
            EXPECT_EQ(std::stoul((*it)[1].str()), names.size() + 1) << "numbered out of order: " << line;
            names.push_back((*it)[2].str());
        }
    }
    return names;
}

TEST(ModuleStageTableTest, TheEngineHeaderListsTheStagesOfTheTableInOrder) {
    // A header that cannot be opened, or that lost the naming line, yields an empty list, which
    // the comparison with the table then reports.
    const std::vector<std::string> described = HeaderStages(HYGIENE_SOURCE_DIR "/engine/scene/engine.hpp");
    const std::vector<std::string> table(kModuleStageNames.begin(), kModuleStageNames.end());
    EXPECT_EQ(described, table);
    EXPECT_EQ(ModuleStageName(ModuleStage::kEndOfFrame), "end of frame");
}

}  // namespace
