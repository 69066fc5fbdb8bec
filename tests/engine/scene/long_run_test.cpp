// What a long session needs from the engine: records that stay bounded however many scenes are
// loaded, and logged (not thrown) errors that still say which component and hook caused them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

TEST(LongRunTest, ScenesVisitedKeepsTheLatestLoadsWithinItsCap) {
    Engine engine({{"A", nullptr}, {"B", nullptr}});
    const int loads = static_cast<int>(Engine::kMaxVisited) * 3 + 7;
    for (int i = 0; i < loads; ++i) engine.LoadNow(i % 2);
    EXPECT_LE(engine.ScenesVisited().size(), Engine::kMaxVisited);
    EXPECT_GE(engine.ScenesVisited().size(), Engine::kMaxVisited * 9 / 10);
    EXPECT_EQ(engine.ScenesVisited().back(), (loads - 1) % 2 ? "B" : "A");
}

/// Asks for a scene that is not there from inside a nested hook that fails, then once more.
struct Caller : Component {
    Caller* inner = nullptr;
    bool fail = false;
    void OnFrameTick(float) override {
        if (inner) Engine::Current().Guard(inner, "OnInner", [this] { inner->Ask(); });
        SceneManager::LoadScene(42);
    }
    void Ask() {
        SceneManager::LoadScene(43);
        if (fail) throw std::runtime_error("inner failure");
    }
};

TEST(LongRunTest, LoggedErrorsNameTheHookThatIsRunningAndNothingOutsideOne) {
    Log::Clear();
    Engine engine({{"Only", nullptr}});
    engine.LoadNow(0);
    auto& inner = GameObject::Create("Inner").AddComponent<Caller>();
    inner.fail = true;
    GameObject::Create("Outer").AddComponent<Caller>().inner = &inner;
    inner.SetEnabled(false);
    engine.Step(1 / 60.0f);
    EXPECT_EQ(Log::CountContaining("build index 43 (the build list has 1); staying in 'Only' (called from "
                                   "(anonymous namespace)::Caller on 'Inner' in OnInner)"),
              1);
    EXPECT_EQ(Log::CountContaining("inner failure"), 1);
    // After the inner hook failed, the outer one is named again.
    EXPECT_EQ(Log::CountContaining("build index 42 (the build list has 1); staying in 'Only' (called from "
                                   "(anonymous namespace)::Caller on 'Outer' in OnFrameTick)"),
              1);
    SceneManager::LoadScene(44);
    EXPECT_EQ(Log::CountContaining("build index 44 (the build list has 1); staying in 'Only'"), 1);
    EXPECT_EQ(Log::CountContaining("called from"), 2) << "a call from outside any hook names none";
}

}  // namespace
