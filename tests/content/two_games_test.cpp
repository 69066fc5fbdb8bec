// Two games in one process: the walkers, pairs and sneezers of one never show in the other's lists,
// and a game's members are gone from every list when its engine goes.
#include <gtest/gtest.h>

#include "content/app/game_bootstrap.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/template.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"
#include "game/distancing/pair.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"

namespace {

// Keeps a distancing game and a sneeze game alive together and checks which one the static lists
// and instances show. Making or stepping an engine brings its own members into view, and
// destroying it takes them out again. The counts noted for each game at the start are compared
// after every such change, so the order of the steps below is itself what is tested.
constexpr int kSneezeScene = 4;
constexpr int kDistancingScene = 5;

// Skips null entries, so an empty slot in the list is not taken for a pair.
std::size_t PairCount() {
    std::size_t n = 0;
    for (Pair* p : Pair::instanceList) n += p != nullptr;
    return n;
}

TEST(TwoGames, EachEngineSeesOnlyItsOwnScene) {
    auto distancing = MakeHeadlessGame(5);
    ASSERT_TRUE(distancing->LoadNow(kDistancingScene));
    Manager& round = *Manager::instance;
    round.timeSpawn = 1e9f;  // the crowd stays as placed
    // Tops the crowd up to six, whatever the scene has placed already. It relies on Instantiate
    // adding the walker to the list at once.
    for (float x = -3; MovingObject::instanceList.size() < 6; x += 1.5f)
        Instantiate(round.personPrefab, {x, 1, 0}, Quaternion::identity());
    for (int i = 0; i < 60; ++i) distancing->Step(1 / 60.0f);
    const std::size_t walkers = MovingObject::instanceList.size();
    const std::size_t pairs = PairCount();
    const std::size_t bodies = Rigidbody2D::All().size();
    ASSERT_EQ(walkers, 6u);
    // One pair for every two walkers: 6 * 5 / 2 = 15.
    ASSERT_EQ(pairs, walkers * (walkers - 1) / 2);
    const Manager* manager = Manager::instance.Get();

    // The new engine has no scene yet, so everything looks empty although the first game still
    // lives.
    auto sneeze = MakeHeadlessGame(5);
    EXPECT_TRUE(MovingObject::instanceList.empty());
    EXPECT_EQ(PairCount(), 0u);
    EXPECT_FALSE(Manager::instance);
    EXPECT_TRUE(Collider2D::All().empty());
    EXPECT_TRUE(Renderer::All().empty());
    ASSERT_TRUE(sneeze->LoadNow(kSneezeScene));
    SneezeSpawner& spawner = *SneezeSpawner::instance;
    for (float x = -2; x <= 2; x += 2)
        Instantiate(spawner.spawneePrefab, {x, 0, 0}, Quaternion::identity(), &spawner.GetTransform());
    for (int i = 0; i < 120; ++i) sneeze->Step(1 / 60.0f);
    const std::size_t people = SneezerAction::instanceList.size();
    ASSERT_GT(people, 0u);
    EXPECT_TRUE(MovingObject::instanceList.empty());
    EXPECT_EQ(PairCount(), 0u);

    // A single step brings the first game back into view, with its counts and its manager
    // unchanged.
    distancing->Step(1 / 60.0f);
    EXPECT_TRUE(SneezerAction::instanceList.empty());
    EXPECT_FALSE(SneezeSpawner::instance);
    EXPECT_EQ(MovingObject::instanceList.size(), walkers);
    EXPECT_EQ(PairCount(), pairs);
    EXPECT_EQ(Rigidbody2D::All().size(), bodies);
    EXPECT_EQ(Manager::instance.Get(), manager);

    distancing.reset();
    // With the first engine gone, the remaining one is current without having been stepped.
    EXPECT_EQ(&Engine::Current(), sneeze.get());
    EXPECT_EQ(SneezerAction::instanceList.size(), people);
    EXPECT_TRUE(MovingObject::instanceList.empty());
    sneeze.reset();
    EXPECT_TRUE(SneezerAction::instanceList.empty());
    EXPECT_FALSE(SneezeSpawner::instance);
    EXPECT_TRUE(Rigidbody2D::All().empty());
    EXPECT_TRUE(Renderer::All().empty());
}

}  // namespace
