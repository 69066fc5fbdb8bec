#pragma once
// FloatAcceleratorSim: steps a FloatAccelerator on the frame or physics clock and reports its value.
// It reports nothing before its first step.
#include "korvelutils/motion/float_accelerator.hpp"
#include "korvelutils/motion/stepped_sim.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Steps a FloatAccelerator on the frame or physics clock and reports its value.
class FloatAcceleratorSim : public SteppedSim {
  public:
    FloatAccelerator accelerationFloat;
    FloatEvent updateValue;

    [[nodiscard]] float CurrentValue() const { return accelerationFloat.currentValue; }
    void SetCurrentValue(float v) { accelerationFloat.currentValue = v; }
    [[nodiscard]] float CurrentSpeed() const { return accelerationFloat.currentSpeed; }
    void SetCurrentSpeed(float v) { accelerationFloat.currentSpeed = v; }
    [[nodiscard]] float CurrentAcceleration() const { return accelerationFloat.currentAcceleration; }
    void SetCurrentAcceleration(float v) { accelerationFloat.currentAcceleration = v; }
    [[nodiscard]] float MaxSpeed() const { return accelerationFloat.maxSpeed; }
    void SetMaxSpeed(float v) { accelerationFloat.maxSpeed = v; }
    [[nodiscard]] float MaxAcceleration() const { return accelerationFloat.maxAcceleration; }
    void SetMaxAcceleration(float v) { accelerationFloat.maxAcceleration = v; }
    [[nodiscard]] bool IsBreaking() const { return accelerationFloat.isBreaking; }
    void SetIsBreaking(bool v) { accelerationFloat.isBreaking = v; }

  protected:
    void Step(float deltaTime) override {
        accelerationFloat.Update(deltaTime);
        updateValue.Invoke(accelerationFloat.currentValue);
    }
};

}  // namespace KorvelUtils
