#pragma once
// Timer: the scene-facing form of FloatTimer. It steps the record every frame (or physics step),
// runs its time and progress through a chain of FloatModifiers and publishes them.
#include <string_view>
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/float_modifier.hpp"
#include "korvelutils/values/float_timer.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// The scene-facing form of FloatTimer.
class Timer : public Component {
  public:
    /// Raised as the timer runs: its elapsed time, its progress 0..1, and its end.
    struct Events {
        GameEvent<> onTimerEnded;
        FloatEvent updateTimeElapsed;
        FloatEvent updateProgress;
    };

    /// False: steps on frame ticks by the frame time; true: on physics ticks by the fixed step.
    bool useFixedUpdate = false;
    FloatTimer floatTimer;
    /// Applied in list order; may be empty.
    std::vector<FloatModifier> modifiers;
    Events events;

    [[nodiscard]] float Duration() const { return floatTimer.duration; }
    void SetDuration(float v) { floatTimer.duration = v; }
    [[nodiscard]] bool Loop() const { return floatTimer.loop; }
    void SetLoop(bool v) { floatTimer.loop = v; }
    [[nodiscard]] bool InversedDirection() const { return floatTimer.inversedDirection; }
    void SetInversedDirection(bool v) { floatTimer.inversedDirection = v; }

    void ToggleDirection() { floatTimer.ToggleDirection(); }
    void ResetTime() { floatTimer.ResetTime(); }
    void AddTime(float value) { floatTimer.AddTime(value); }
    void SubtractTime(float value) { floatTimer.SubtractTime(value); }
    void Replay() { floatTimer.Replay(); }
    void Play() { floatTimer.Play(); }
    void Pause() { floatTimer.Pause(); }
    void Stop() { floatTimer.Stop(); }

    /// Publishes the modified progress, then the modified time; nothing while any modifier is not
    /// configured.
    void InvokeUpdate();
    /// The timer's progress through the modifier chain.
    [[nodiscard]] float ModifiedProgress() { return Modified(floatTimer.Progress()); }
    /// The timer's time through the modifier chain.
    [[nodiscard]] float ModifiedTimeElapsed() { return Modified(floatTimer.Time()); }

    /// Binds the record's end callback to events.onTimerEnded, then publishes the starting values.
    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;
    void OnPhysicsTick(float step) override;

    [[nodiscard]] std::string_view TypeName() const override { return "Timer"; }

  private:
    /// `value` through every modifier in list order, each given the previous result.
    [[nodiscard]] float Modified(float value);
};

}  // namespace KorvelUtils
