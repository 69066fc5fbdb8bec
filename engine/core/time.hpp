#pragma once
// Engine time, written by the frame loop and read everywhere. Each engine has its own clock.
#include "engine/core/class_wide.hpp"

/// Engine time, written by the frame loop and read everywhere.
class Time {
  public:
    /// Seconds of game time the current frame covers (the frame's real length times timeScale).
    static float deltaTime() { return deltaTime_; }
    /// Seconds of real time the current frame covers, whatever the time scale.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// How fast game time runs: 1 normally, 0 while the game is paused. Physics steps, ticks'
    /// deltas, delayed calls, routines' waits and animators all follow it.
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) {
        KeepWithEngine();
        timeScale_ = scale > 0 ? scale : 0.0f;
    }
    /// Seconds one physics step covers (0.02 by default).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    /// Seconds since the game started, advancing with the frame delta.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static long long frameCount() { return frameCount_; }

    static void SetFixedDeltaTime(float step) {
        KeepWithEngine();
        fixedDeltaTime_ = step;
    }
    /// Used only by the frame loop and by tests.
    static void Reset() {
        KeepWithEngine();
        deltaTime_ = unscaledDeltaTime_ = 0, time_ = 0, frameCount_ = 0, fixedDeltaTime_ = 0.02f;
        timeScale_ = 1;
    }
    static void BeginFrame(float dt) {
        unscaledDeltaTime_ = dt;
        deltaTime_ = dt * timeScale_;
        time_ += deltaTime_;
        ++frameCount_;
    }
    /// While physics steps run, deltaTime reads the fixed step.
    static void SetDeltaTime(float dt) { deltaTime_ = dt; }

  private:
    static void KeepWithEngine() {
        ClassWide::Keep<&deltaTime_>();
        ClassWide::Keep<&unscaledDeltaTime_>();
        ClassWide::Keep<&timeScale_>();
        ClassWide::Keep<&fixedDeltaTime_>();
        ClassWide::Keep<&time_>();
        ClassWide::Keep<&frameCount_>();
    }

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline long long frameCount_ = 0;
};
