#pragma once
// Engine time, written by the frame loop and read everywhere.

/// Engine time, written by the frame loop and read everywhere.
class Time {
  public:
    /// Seconds the current frame covers.
    static float deltaTime() { return deltaTime_; }
    /// Seconds one physics step covers (0.02 by default).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    /// Seconds since the game started, advancing with the frame delta.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static long long frameCount() { return frameCount_; }

    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    /// Used only by the frame loop and by tests.
    static void Reset() { deltaTime_ = 0, time_ = 0, frameCount_ = 0, fixedDeltaTime_ = 0.02f; }
    static void BeginFrame(float dt) {
        deltaTime_ = dt;
        time_ += dt;
        ++frameCount_;
    }
    /// While physics steps run, deltaTime reads the fixed step.
    static void SetDeltaTime(float dt) { deltaTime_ = dt; }

  private:
    static inline float deltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline long long frameCount_ = 0;
};
