/*
 * Pairs a counter with a timer whose end callback, installed on the first frame, calls Break to
 * reset the count and stop the timer. The owner's ticks drive the timer.
 */
#pragma once
#include "engine/scene/component.hpp"
#include "korvelutils/values/float_timer.hpp"
#include "korvelutils/values/int_counter.hpp"

namespace KorvelUtils {

/// A counter that falls back to its start when its timer runs out.
class ComboCounter : public Component {
  public:
    bool resetTimerOnAddCounter = true;
    bool useFixedUpdate = false;
    bool breakOnStart = false;
    IntCounter intCounter;
    FloatTimer floatTimer;

    void Add(int value) {
        intCounter.Add(value);
        if (resetTimerOnAddCounter) floatTimer.isCounting = true;
    }
    void Increment() { Add(1); }
    void Break() {
        intCounter.Reset();
        floatTimer.Stop();
    }

    void OnFirstFrame() override {
        if (breakOnStart) Break();
        floatTimer.onTimerEnded = [this] { Break(); };
    }
    void OnFrameTick(float dt) override {
        // Just one of the two ticks advances the timer, depending on useFixedUpdate; otherwise
        // time would be counted twice.
        if (!useFixedUpdate) floatTimer.Update(dt);
    }
    void OnPhysicsTick(float step) override {
        if (useFixedUpdate) floatTimer.Update(step);
    }
};

}  // namespace KorvelUtils
