// The round clock: whole seconds reported every active frame, timeCount written after the event,
// and t frozen while inactive.
#include "game/distancing/timer_game.hpp"

#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

using TimerGameTest = SceneFixture;

TEST_F(TimerGameTest, ReportsWholeSecondsAndFreezesWhileInactive) {
    auto& clock = GameObject::Create("Clock").AddComponent<TimerGame>();
    std::vector<float> seconds;
    std::vector<int> countSeen;
    clock.updateTime.AddListener([&](float s) {
        seconds.push_back(s);
        countSeen.push_back(clock.timeCount);
    });
    RunFor(1);
    EXPECT_TRUE(seconds.empty());  // inactive: nothing moves
    EXPECT_EQ(clock.t, 0.0f);
    EXPECT_FLOAT_EQ(clock.startTime, 1 / 60.0f);

    clock.Set(true);
    RunFor(2.5f);
    EXPECT_EQ(seconds.size(), 150u);
    EXPECT_EQ(seconds.back(), 2.0f);
    EXPECT_EQ(clock.timeCount, 2);
    EXPECT_EQ(countSeen.back(), 2);
    auto firstOne = std::find(seconds.begin(), seconds.end(), 1.0f) - seconds.begin();
    EXPECT_EQ(countSeen[static_cast<std::size_t>(firstOne)], 0);  // written after the event
    EXPECT_NEAR(clock.Get(), 3.5f - 1 / 60.0f, 1e-3f);            // game time since the first frame
    EXPECT_NEAR(clock.floatClock.timeElapsed, 2.5f, 1e-3f);

    clock.Set(false);
    RunFor(1);
    EXPECT_NEAR(clock.Get(), 3.5f - 1 / 60.0f, 1e-3f);
    clock.StopClock();
    clock.Set(true);
    Step();
    EXPECT_NEAR(clock.Get(), 4.5f, 1e-3f);                   // jumps to the full time since the first frame
    EXPECT_NEAR(clock.floatClock.timeElapsed, 2.5f, 1e-3f);  // stopped clock
    clock.StartClock();
    Step();
    EXPECT_NEAR(clock.floatClock.timeElapsed, 2.5f + 1 / 60.0f, 1e-3f);
}

}  // namespace
