#pragma once
// MotorFloat: a one-dimensional motor. Propulsion, an external force and gravity along the motion
// push a mass; friction from gravity against the surface holds it back, but never below zero net
// force, so the motor never slows down by itself.

namespace KorvelUtils {

/// A one-dimensional motor.
struct MotorFloat {
    float currentValue = 0;
    float velocity = 0;
    float propulsionForce = 1;
    /// Multiplies gravityFrictionComponent.
    float frictionCoefficient = 0;
    /// Must be non-zero before the first step.
    float mass = 0;
    float externalForce = 0;
    /// Gravity along the direction of motion, as an acceleration (multiplied by mass).
    float gravityMovementComponent = 0;
    /// Gravity pressing against the surface (multiplied by frictionCoefficient).
    float gravityFrictionComponent = 0;

    /// The net force, floored at 0.
    [[nodiscard]] float NetForce() const;
    /// velocity += force / mass · dt, then value += velocity · dt. A zero mass throws.
    void Update(float deltaTime);
};

}  // namespace KorvelUtils
