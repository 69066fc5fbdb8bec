#pragma once
#include <functional>

namespace KorvelUtils {

/// Counts time upward while running; its owner steps it with Update(deltaTime).
struct FloatClock {
    float timeElapsed = 0;
    bool isCounting = true;
    /// Called with the new time whenever it changes.
    std::function<void(float)> updateValue;

    [[nodiscard]] float TimeElapsed() const { return timeElapsed; }
    void SetTimeElapsed(float v) {
        if (v == timeElapsed) return;
        timeElapsed = v;
        if (updateValue) updateValue(v);
    }
    void ResetTime() { SetTimeElapsed(0); }
    void AddTime(float valueToAdd) { SetTimeElapsed(timeElapsed + valueToAdd); }
    /// Starts counting from zero.
    void Play() {
        isCounting = true;
        SetTimeElapsed(0);
    }
    /// Stops counting; the time is kept.
    void Pause() { isCounting = false; }
    /// Stops counting and goes back to zero.
    void Stop() {
        isCounting = false;
        SetTimeElapsed(0);
    }
    void Update(float deltaTime) {
        if (isCounting) SetTimeElapsed(timeElapsed + deltaTime);
    }
    operator float() const { return timeElapsed; }  // NOLINT: reads as its time
};

}  // namespace KorvelUtils
