// Spawning and the infected draw, the end of the game, difficulty, and the reset on each load.
#include <set>

#include "engine/render/particle_system.hpp"
#include "game/sneeze/controller.hpp"
#include "game/sneeze/particle_launcher.hpp"
#include "sneeze_fixture.hpp"

namespace {

// Sets the scene for spawning: a carpet waypoint, a person template and a count of how often
// spawnComplete is raised. The spawner itself comes from the base fixture, and the tests run a
// frame before they call SpawnObject by hand.
class SpawnerTest : public SneezeFixture {
  protected:
    SpawnerTest() {
        carpet = &Waypoint("Carpet", {-6, -2});
        spawner->spawnCarpet = carpet;
        // The factory points rigidbodyRef, animatorRef and spriteRoot at parts of the same new
        // object, so each person has its own body. Tests below read or clear that reference for
        // one person alone.
        spawner->spawneePrefab = Template{"Person", []() -> GameObject& {
                                              GameObject& go = GameObject::Create("Person");
                                              auto& sa = go.AddComponent<SneezerAction>();
                                              sa.rigidbodyRef = &go.AddComponent<Rigidbody2D>();
                                              sa.animatorRef = &go.AddComponent<Animator>();
                                              sa.spriteRoot = &go.GetTransform();
                                              return go;
                                          }};
        spawner->spawnComplete.AddListener([this] { ++completes; });
    }
    std::vector<SneezerAction*>& People() { return SneezerAction::instanceList; }
    Transform* carpet = nullptr;
    int completes = 0;
};

TEST_F(SpawnerTest, ThreeSpawnsThenOnlySpawnComplete) {
    // The spawner stands away from the carpet and is turned by 30 degrees, so the checks can tell
    // the sources apart: position must come from the carpet (-6, -2), rotation from the spawner.
    spawner->GetTransform().SetPosition({1, 1, 0});
    spawner->GetTransform().SetEulerAngles({0, 0, 30});
    Step();
    // Three calls make a person and bring spawnAmount down to 0; the fourth finds nothing left and
    // raises spawnComplete instead.
    for (int i = 0; i < 4; ++i) spawner->SpawnObject();
    ASSERT_EQ(People().size(), 3u);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(spawner->spawnAmount, 0);
    for (SneezerAction* sa : People()) {
        Transform& t = sa->GetTransform();
        EXPECT_EQ(t.Parent(), &spawner->GetTransform());
        EXPECT_NEAR(t.Position().x, -6, 1e-5f);
        EXPECT_NEAR(t.Position().y, -2, 1e-5f);
        EXPECT_NEAR(t.EulerAngles().z, 30, 1e-3f);
    }
    spawner->SpawnObject();
    // The event is not raised just once: a further call on an exhausted spawner raises it again.
    EXPECT_EQ(completes, 2);
}

TEST_F(SpawnerTest, ExactlyOneOfThreeIsInfectedTheSecondOrTheThirdNeverTheFirst) {
    std::set<int> infectedIndex;
    // Copied out first, because the spawner that holds the template is destroyed on the next line.
    const Template person = spawner->spawneePrefab;
    Destroy(&spawner->GetGameObject());
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Seeding has to come before the spawner's first frame, where the draw is made, so that
        // each seed fixes one outcome.
        Random::InitState(seed);
        // Walks a copy, so the loop stays valid even if destroying a person changes instanceList.
        for (SneezerAction* sa : std::vector<SneezerAction*>(People())) Destroy(&sa->GetGameObject());
        GameObject& go = GameObject::Create("Spawner");
        auto& s = go.AddComponent<SneezeSpawner>();
        s.spawnCarpet = carpet;
        s.firstWayPoint = first;
        s.wayPoints = {first};
        s.spawneePrefab = person;
        Step();  // the draw comes with the first frame
        // Read as the number still to spawn after the infected person, 1 means the second of three
        // and 0 the third, which agrees with the indices 1 and 2 expected at the end.
        ASSERT_TRUE(s.toSpawnInfected == 0 || s.toSpawnInfected == 1);
        for (int i = 0; i < 3; ++i) s.SpawnObject();
        std::vector<int> infected;
        for (int i = 0; i < 3; ++i)
            if (People()[static_cast<std::size_t>(i)]->IsInfected()) infected.push_back(i);
        ASSERT_EQ(infected.size(), 1u) << "seed " << seed;
        infectedIndex.insert(infected[0]);
        Destroy(&go);
        Step();
    }
    // Equality with the whole set demands that both outcomes turn up within the forty seeds, not
    // just that index 0 is absent.
    EXPECT_EQ(infectedIndex, (std::set<int>{1, 2}));
}

TEST_F(SpawnerTest, ASpawnerOfOneInfectsItsOnlyPerson) {
    spawner->spawnAmount = 1;
    Step();
    // With one person the draw has a single outcome, so no seed is needed.
    EXPECT_EQ(spawner->toSpawnInfected, 0);
    spawner->SpawnObject();
    ASSERT_EQ(People().size(), 1u);
    EXPECT_TRUE(People()[0]->IsInfected());
}

TEST_F(SpawnerTest, EndGameStopsEveryoneAndFurtherSpawnsOnlyComplete) {
    Step();
    spawner->SpawnObject();
    spawner->SpawnObject();
    Step(2);  // they walk off towards the first waypoint
    // Guards the check after EndGame: a zero velocity there proves something only if the person
    // was moving before.
    ASSERT_GT(People()[0]->rigidbodyRef->Velocity().magnitude(), 0.0f);
    SneezeSpawner::EndGame();
    EXPECT_TRUE(SneezeSpawner::gameEnded);
    for (SneezerAction* sa : People()) EXPECT_EQ(sa->rigidbodyRef->Velocity(), Vector2::zero());
    // One of the three people is still unspawned, so it is the ended game, not an exhausted
    // amount, that turns this call into a completion.
    spawner->SpawnObject();
    EXPECT_EQ(People().size(), 2u);
    EXPECT_EQ(completes, 1);
}

TEST_F(SpawnerTest, EndGameEndsTheRoundEvenWhenAPersonHasNoBody) {
    Step();
    for (int i = 0; i < 3; ++i) spawner->SpawnObject();
    Step(2);
    // The middle person loses its body, so the check on People()[2] shows that the walk carries on
    // past the failure.
    People()[1]->rigidbodyRef = nullptr;
    Log::Clear();
    SneezeSpawner::EndGame();
    EXPECT_TRUE(SneezeSpawner::gameEnded);
    EXPECT_EQ(People()[0]->rigidbodyRef->Velocity(), Vector2::zero());
    EXPECT_EQ(People()[2]->rigidbodyRef->Velocity(), Vector2::zero());
    EXPECT_EQ(Log::CountContaining("has no rigidbodyRef"), 1);
}

// Counts how often the controller raises endOfGame. People are made by hand here, so a test
// decides exactly who is infected and when.
class ControllerTest : public SneezeFixture {
  protected:
    ControllerTest() {
        controller = &GameObject::Create("Controller").AddComponent<Controller>();
        controller->endOfGame.AddListener([this] { ++ends; });
    }
    Controller* controller = nullptr;
    int ends = 0;
};

TEST_F(ControllerTest, TheGameEndsOnEveryFrameOnceMoreAreInfectedThanTolerated) {
    SneezerAction& a = Person("A", {-3, 0});
    SneezerAction& b = Person("B", {3, 0});
    a.SetIsInfected(true);
    Step(3);
    EXPECT_EQ(ends, 0);
    b.SetIsInfected(true);
    Step();
    EXPECT_EQ(ends, 1);
    // Ending the round does not silence the controller: two more frames take the count from 1 to
    // 3, and FoceEndGame then adds one without a frame.
    SneezeSpawner::EndGame();  // still raised after the end, every frame
    Step(2);
    EXPECT_EQ(ends, 3);
    controller->FoceEndGame();
    EXPECT_EQ(ends, 4);
}

TEST_F(ControllerTest, EachStepOfDifficultyMultipliesTheDelaysWithoutABound) {
    controller->MakeGameHarder();
    controller->MakeGameHarder();
    controller->MakeGameHarder();
    // Exact equality holds because the multiplier starts at 1 and takes the same float products in
    // the same order. The rounded product need not equal the literal 0.729f, hence the looser
    // check below.
    EXPECT_EQ(SneezerAction::delayMultiplyer, 0.9f * 0.9f * 0.9f);
    EXPECT_FLOAT_EQ(SneezerAction::delayMultiplyer, 0.729f);
    // With the first three steps this makes 203 factors of 0.9, about 5e-10, so any lower limit
    // above 1e-9 would fail the test.
    for (int i = 0; i < 200; ++i) controller->MakeGameHarder();
    EXPECT_GE(SneezerAction::delayMultiplyer, 0.0f);
    EXPECT_LT(SneezerAction::delayMultiplyer, 1e-9f);
}

// Both values are static and so outlive the objects of a scene. The test changes them, loads the
// same scene again and expects the load to restore them.
TEST(SneezeSceneReloadTest, LoadingTheSceneAgainResetsTheEndAndTheDifficulty) {
    Engine engine({{"Sneeze", [] {
                        GameObject::Create("Spawner").AddComponent<SneezeSpawner>();
                        GameObject::Create("Controller").AddComponent<Controller>();
                    }}});
    engine.LoadNow(0);
    SneezeSpawner::EndGame();
    SneezerAction::delayMultiplyer = 0.5f;
    engine.RequestLoad(0);
    engine.Step(1 / 60.0f);
    EXPECT_FALSE(SneezeSpawner::gameEnded);
    EXPECT_EQ(SneezerAction::delayMultiplyer, 1.0f);
    EXPECT_NE(SneezeSpawner::instance.Get(), nullptr);
}

TEST_F(SneezeFixture, AParticleLauncherEmitsABurstOfFifty) {
    GameObject& go = GameObject::Create("Spray");
    auto& launcher = go.AddComponent<ParticleLauncher>();
    launcher.particleLauncher = &go.AddComponent<ParticleSystem>();
    // The burst must be there as soon as the call returns, since no frame is stepped before the
    // count.
    launcher.ShowParticles();
    EXPECT_EQ(launcher.particleLauncher->particleCount(), 50);
}

}  // namespace
