#pragma once
// TimerGame: the round clock of the distancing game. While active it keeps the time since its first
// frame and reports the clock's whole seconds every frame.
#include "engine/scene/component.hpp"
#include "korvelutils/values/float_clock.hpp"
#include "korvelutils/values/typed_events.hpp"

class TimerGame : public Component {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "TimerGame"; }

    /// The running clock for the display.
    KorvelUtils::FloatClock floatClock;
    /// Gets the clock's whole seconds every active frame.
    KorvelUtils::FloatEvent updateTime;
    /// The clock's whole seconds as of the last active frame.
    int timeCount = 0;
    /// Seconds of game time since the first frame, as of the last active frame.
    float t = 0;
    /// Game time at the first frame.
    float startTime = 0;
    /// The clock advances only while true.
    bool active = false;

    void Set(bool state) { active = state; }
    [[nodiscard]] float Get() const { return t; }
    void StartClock() { floatClock.isCounting = true; }
    void StopClock() { floatClock.isCounting = false; }

    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;
};
