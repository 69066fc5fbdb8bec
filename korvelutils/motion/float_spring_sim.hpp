#pragma once
// FloatSpringSim: steps a number spring on the frame or physics clock and reports its value,
// passed through a list of modifiers, through a float event.
#include <vector>

#include "korvelutils/motion/springs.hpp"
#include "korvelutils/motion/stepped_sim.hpp"
#include "korvelutils/values/float_modifier.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Steps a number spring on the frame or physics clock and reports its value, passed through a list of
/// modifiers, through a float event.
class FloatSpringSim : public SteppedSim {
  public:
    /// Raised with the spring's value, after the modifiers, on every step.
    struct Events {
        FloatEvent updateValue;
    };

    SpringFloat springValue;
    /// Applied in order to the spring's value before it is reported.
    std::vector<FloatModifier> modifiers;
    Events events;

    [[nodiscard]] float TargetValue() const { return springValue.targetValue; }
    void SetTargetValue(float v) { springValue.targetValue = v; }
    [[nodiscard]] float CurrentValue() const { return springValue.currentValue; }
    void SetCurrentValue(float v) { springValue.currentValue = v; }
    [[nodiscard]] float Velocity() const { return springValue.velocity; }
    void SetVelocity(float v) { springValue.velocity = v; }
    [[nodiscard]] float Tightness() const { return springValue.tightness; }
    void SetTightness(float v) { springValue.tightness = v; }
    [[nodiscard]] float Damping() const { return springValue.damping; }
    void SetDamping(float v) { springValue.damping = v; }
    [[nodiscard]] float Mass() const { return springValue.mass; }
    void SetMass(float v) { springValue.mass = v; }

    /// The spring's value passed through every modifier in list order.
    [[nodiscard]] float ModifiedValue();
    /// Every modifier is configured (true for none).
    [[nodiscard]] bool CanInvokeUpdate() const;
    /// Reports ModifiedValue, or nothing while a modifier is not configured.
    void InvokeUpdate();

    void OnFirstFrame() override { InvokeUpdate(); }

  protected:
    void Step(float deltaTime) override;
};

}  // namespace KorvelUtils
