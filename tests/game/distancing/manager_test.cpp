// The round manager: start of the round, walkers added at growing intervals at the first n - 1
// spawn points, the live score, and an end of round that happens once.
#include <gtest/gtest.h>

#include "distancing_fixture.hpp"
#include "engine/core/log.hpp"

namespace {

class ManagerTest : public DistancingFixture {
  protected:
    /// Spawn points at x = 0, 10, 20, ... and a person template that writes down when and where it
    /// was added.
    void UseSpawns(Manager& m, int count) {
        m.SpawnPositions.clear();
        for (int i = 0; i < count; ++i) {
            GameObject& go = GameObject::Create("Spawn" + std::to_string(i));
            go.GetTransform().SetPosition({10.0f * static_cast<float>(i), 3, 0});
            m.SpawnPositions.emplace_back(&go.GetTransform());
        }
        m.personPrefab = Template{"Person", [this]() -> GameObject& {
                                      GameObject& go = GameObject::Create("Person");
                                      added.push_back({Time::time(), {}});
                                      people.emplace_back(&go);
                                      return go;
                                  }};
    }
    struct Added {
        float time;
        Vector3 where;
    };
    std::vector<Added> added;
    std::vector<Ref<GameObject>> people;
    std::string Live(Manager& m) { return m.LiveScoreText->GetText(); }
};

TEST_F(ManagerTest, CreateResetsTheRoundAndTheFirstFrameStartsIt) {
    Manager::gameHasEnded = true;
    Manager& m = AddManager();
    EXPECT_FALSE(Manager::gameHasEnded);
    EXPECT_EQ(Manager::instance, &m);
    EXPECT_FALSE(m.MainUIelements->ActiveSelf());
    Step();
    EXPECT_TRUE(m.timerGame->active);
    EXPECT_TRUE(m.timerGame->floatClock.isCounting);
    EXPECT_TRUE(m.MainUIelements->ActiveSelf());
}

TEST_F(ManagerTest, WalkersComeAtGrowingIntervalsFromAllButTheLastSpawnPoint) {
    Manager& m = AddManager();
    UseSpawns(m, 4);
    m.SpawnPositions[3] = nullptr;  // never drawn: no error may come of it
    RunFor(41);
    ASSERT_EQ(added.size(), 4u);
    const float expected[] = {5, 12.5f, 23.75f, 40.625f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(added[i].time, expected[i], (static_cast<float>(i) + 1.5f) / 60.0f) << i;
    EXPECT_NEAR(m.timeSpawn, 5 * 1.5f * 1.5f * 1.5f * 1.5f, 1e-3f);

    // Many quick additions: only entries 0 to 2.
    m.timeSpawn = 0.01f;
    RunFor(6);
    ASSERT_GT(added.size(), 15u);
    bool seen[3] = {false, false, false};
    for (const Ref<GameObject>& p : people) {
        const float x = p->GetTransform().Position().x;
        ASSERT_TRUE(x == 0 || x == 10 || x == 20) << x;
        seen[static_cast<int>(x) / 10] = true;
        EXPECT_EQ(p->GetTransform().Rotation(), Quaternion::identity());
        EXPECT_EQ(p->GetTransform().Parent(), nullptr);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(Log::CountContaining("failed"), 0);
}

TEST_F(ManagerTest, ASingleSpawnPointIsUsedAndAnEmptyListIsAnError) {
    Manager& m = AddManager();
    UseSpawns(m, 1);
    RunFor(5.2f);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(people[0]->GetTransform().Position(), (Vector3{0, 3, 0}));
    m.SpawnPositions.clear();
    RunFor(7.6f);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(Log::CountContaining("SpawnPositions holds no entry"), 1);
}

TEST_F(ManagerTest, LiveScoreIsClockTimesIntervalTimesAHalf) {
    Manager& m = AddManager();
    UseSpawns(m, 2);
    RunFor(4 + 1 / 60.0f);
    EXPECT_FLOAT_EQ(m.timerGame->t, 4.0f);
    EXPECT_EQ(Live(m), "10");  // 4 x 5 x 0.5
    RunFor(6);                 // past the first addition the interval is 7.5
    EXPECT_NEAR(m.timerGame->t, 10.0f, 1e-3f);
    EXPECT_EQ(Live(m), "37");  // 10 x 7.5 x 0.5 = 37.5, truncated
}

TEST_F(ManagerTest, EndGameHappensOnceAndShowsTheLastLiveScore) {
    Manager& m = AddManager();
    UseSpawns(m, 2);
    RunFor(3);
    const std::string live = Live(m);
    m.EndGame();
    m.EndGame();
    EXPECT_TRUE(Manager::gameHasEnded);
    EXPECT_EQ(Log::CountContaining("Game Over"), 1);
    EXPECT_EQ(soundsPlayed, 1);
    EXPECT_TRUE(m.telaEndGame->ActiveSelf());
    EXPECT_FALSE(m.MainUIelements->ActiveSelf());
    EXPECT_FALSE(m.timerGame->active);
    EXPECT_FALSE(m.timerGame->floatClock.isCounting);
    EXPECT_EQ(m.ScoreText->GetText(), "Pontuação\n" + live);
    const float t = m.timerGame->t;
    RunFor(10);  // the manager does nothing more: no additions, the texts and the clock stay
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(Live(m), live);
    EXPECT_EQ(m.timerGame->t, t);
}

}  // namespace
