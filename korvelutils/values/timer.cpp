/*
 * Steps the timer from one of the two ticks, chosen by useFixedUpdate, and publishes its modified
 * values after each step.
 */
#include "korvelutils/values/timer.hpp"

#include <algorithm>

namespace KorvelUtils {

float Timer::Modified(float value) {
    for (FloatModifier& m : modifiers) value = m.Modify(value);
    return value;
}

void Timer::InvokeUpdate() {
    // One unconfigured modifier holds back both events; an empty chain passes and publishes the
    // raw values.
    if (!std::ranges::all_of(modifiers, [](const FloatModifier& m) { return m.IsConfigured(); })) return;
    events.updateProgress.Invoke(ModifiedProgress());
    events.updateTimeElapsed.Invoke(ModifiedTimeElapsed());
}

void Timer::OnFirstFrame() {
    floatTimer.onTimerEnded = [this] { events.onTimerEnded.Invoke(); };
    InvokeUpdate();
}

void Timer::OnFrameTick(float dt) {
    if (useFixedUpdate) return;
    floatTimer.Update(dt);
    InvokeUpdate();
}

void Timer::OnPhysicsTick(float step) {
    if (!useFixedUpdate) return;
    floatTimer.Update(step);
    InvokeUpdate();
}

}  // namespace KorvelUtils
