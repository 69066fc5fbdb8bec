/*
 * Sends floatClock's floored seconds each active frame and keeps t apart, from game time.
 */
#include "game/distancing/timer_game.hpp"

#include <cmath>

#include "engine/core/time.hpp"

void TimerGame::OnFirstFrame() { startTime = Time::time(); }

void TimerGame::OnFrameTick(float dt) {
    if (!active) return;
    // Time spent inactive counts too.
    t = Time::time() - startTime;
    floatClock.Update(dt);
    const int s = static_cast<int>(std::floor(floatClock.timeElapsed));
    updateTime.Invoke(static_cast<float>(s));
    timeCount = s;
}
