#pragma once
#include <functional>

namespace KorvelUtils {

/// Runs between 0 and `duration`, forward or backward, once or looping; its owner steps it.
struct FloatTimer {
    float time = 0;
    bool isCounting = true;
    bool loop = true;
    bool inversedDirection = false;
    float duration = 1;
    std::function<void()> onTimerEnded;
    std::function<void(float)> updateTimeElapsed;
    std::function<void(float)> updateProgress;

    [[nodiscard]] float Time() const { return time; }
    /// Stores the time and handles reaching an end: a one-shot timer stops there, a looping one
    /// wraps and reports each whole duration crossed. Then reports the time and the progress.
    void SetTime(float v);
    /// time / duration, not clamped.
    [[nodiscard]] float Progress() const { return time / duration; }
    void Update(float deltaTime) {
        if (!isCounting) return;
        SetTime(inversedDirection ? time - deltaTime : time + deltaTime);
    }
    void ToggleDirection() { inversedDirection = !inversedDirection; }
    void ResetTime() { SetTime(inversedDirection ? duration : 0); }
    void AddTime(float v) { SetTime(time + v); }
    void SubtractTime(float v) { SetTime(time - v); }
    void Replay() {
        isCounting = true;
        ResetTime();
    }
    void Play() { isCounting = true; }
    void Pause() { isCounting = false; }
    void Stop() {
        isCounting = false;
        ResetTime();
    }
};

}  // namespace KorvelUtils
