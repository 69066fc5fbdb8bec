#pragma once
// FloatAccelerator: integrates a value with its speed and acceleration each limited in both
// directions. While braking the speed may fall to zero but never change sign.

namespace KorvelUtils {

/// Integrates a value with its speed and acceleration each limited in both directions.
struct FloatAccelerator {
    float currentValue = 0;
    float currentSpeed = 0;
    /// The requested acceleration; each step stores it limited to ±maxAcceleration.
    float currentAcceleration = 0;
    float maxSpeed = 1;
    float maxAcceleration = 1;
    bool isBreaking = false;

    /// currentSpeed / maxSpeed (a zero maxSpeed gives an infinity or NaN).
    [[nodiscard]] float RelativeSpeed() const { return currentSpeed / maxSpeed; }
    void SetRelativeSpeed(float value) { currentSpeed = maxSpeed * value; }
    /// currentAcceleration / maxAcceleration.
    [[nodiscard]] float RelativeAcceleration() const { return currentAcceleration / maxAcceleration; }
    void SetRelativeAcceleration(float value) { currentAcceleration = maxAcceleration * value; }

    /// Limits the acceleration, updates the speed within its bounds, then moves the value.
    void Update(float deltaTime);
};

}  // namespace KorvelUtils
