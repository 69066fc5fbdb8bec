#pragma once
// FloatMotorSim: steps a MotorFloat on the frame or physics clock and reports its value.
#include "korvelutils/motion/motor_float.hpp"
#include "korvelutils/motion/stepped_sim.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Steps a MotorFloat on the frame or physics clock and reports its value.
class FloatMotorSim : public SteppedSim {
  public:
    MotorFloat motorValue;
    FloatEvent updateValue;

    /// Raises updateValue with the motor's current value.
    void SendEvent() { updateValue.Invoke(motorValue.currentValue); }

    [[nodiscard]] float ExternalForce() const { return motorValue.externalForce; }
    void SetExternalForce(float v) { motorValue.externalForce = v; }
    [[nodiscard]] float GravityMovementComponent() const { return motorValue.gravityMovementComponent; }
    void SetGravityMovementComponent(float v) { motorValue.gravityMovementComponent = v; }
    [[nodiscard]] float GravityFrictionComponent() const { return motorValue.gravityFrictionComponent; }
    void SetGravityFrictionComponent(float v) { motorValue.gravityFrictionComponent = v; }
    [[nodiscard]] float CurrentValue() const { return motorValue.currentValue; }
    void SetCurrentValue(float v) { motorValue.currentValue = v; }
    // These two keep the motor's own lower-case names.
    [[nodiscard]] float velocity() const { return motorValue.velocity; }
    void Setvelocity(float v) { motorValue.velocity = v; }
    [[nodiscard]] float propulsionForce() const { return motorValue.propulsionForce; }
    void SetpropulsionForce(float v) { motorValue.propulsionForce = v; }

    void OnFirstFrame() override { SendEvent(); }

  protected:
    void Step(float deltaTime) override {
        motorValue.Update(deltaTime);
        SendEvent();
    }
};

}  // namespace KorvelUtils
