// Scene loads replace the scene at the end of the frame; marked objects and class-wide state survive.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

// Counts the instances whose OnCreate has run and whose OnDestroy has not. The count is static, so
// it carries on across scene loads.
struct Registry : Component {
    static inline int alive = 0;
    void OnCreate() override { ++alive; }
    void OnDestroy() override { --alive; }
};

class SceneLoadTest : public ::testing::Test {
  protected:
    SceneLoadTest() {
        Log::Clear();
        // The count is cleared before the engine exists. LoadNow applies at once, so each test
        // starts in "First" with exactly one Registry alive.
        Registry::alive = 0;
        engine = std::make_unique<Engine>(
            std::vector<SceneEntry>{{"First", [] { GameObject::Create("One").AddComponent<Registry>(); }},
                                    {"Second", [] {
                                         GameObject::Create("Two").AddComponent<Registry>();
                                         GameObject::Create("Three").AddComponent<Registry>();
                                     }}});
        engine->LoadNow(0);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(SceneLoadTest, LoadByIndexAndNameAppliesAtEndOfFrameAndRunsOnDestroy) {
    EXPECT_EQ(Registry::alive, 1);
    SceneManager::LoadScene("Second");
    // LoadScene has only recorded the request here; the old scene stays active until the Step
    // below ends its frame.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
    engine->Step(1 / 60.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    // 1 - 1 + 2 = 2: a result of 3 would mean that the old scene's OnDestroy had not run.
    EXPECT_EQ(Registry::alive, 2);
    SceneManager::LoadScene(0);
    engine->Step(1 / 60.0f);
    EXPECT_EQ(Registry::alive, 1);
    // The first entry comes from LoadNow in the fixture, the other two from the requests made
    // here.
    EXPECT_EQ(engine->ScenesVisited(), (std::vector<std::string>{"First", "Second", "First"}));
}

// All three bad requests are made within one frame, and each must leave its own log line while
// "First" stays active.
TEST_F(SceneLoadTest, UnknownIndexOrNameIsLoggedAndTheSceneStays) {
    SceneManager::LoadScene(99);
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(-1);
    engine->Step(1 / 60.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
    EXPECT_EQ(Log::CountContaining("no scene with build index 99"), 1);
    EXPECT_EQ(Log::CountContaining("no scene named \"Nowhere\""), 1);
    EXPECT_EQ(Log::CountContaining("no scene with build index -1"), 1);
}

TEST_F(SceneLoadTest, MarkedObjectSurvivesWithChildrenAndComponents) {
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("KeeperChild", &keeper.GetTransform());
    // The component sits on the child while only the parent gets marked, so its survival shows
    // that the mark covers the whole hierarchy.
    child.AddComponent<Registry>();
    GameObject::Create("Goner");
    keeper.MarkDontDestroyOnLoad();
    // A Ref tests false once its target is destroyed, so the outcome can be checked after the load
    // without touching a dead object.
    Ref<GameObject> k(&keeper), c(&child);
    Ref<GameObject> g(GameObject::Find("Goner"));
    SceneManager::LoadScene(1);
    engine->Step(1 / 60.0f);
    EXPECT_TRUE(k);
    EXPECT_TRUE(c);
    EXPECT_FALSE(g);
    EXPECT_EQ(Registry::alive, 3);  // the survivor's plus the two of the new scene
    EXPECT_EQ(GameObject::Find("KeeperChild"), &child);
}

}  // namespace
