#include "korvelutils/motion/motor_float.hpp"

#include <algorithm>
#include <stdexcept>

namespace KorvelUtils {

float MotorFloat::NetForce() const {
    return std::max(0.0f, propulsionForce + externalForce + gravityMovementComponent * mass -
                              gravityFrictionComponent * frictionCoefficient);
}

void MotorFloat::Update(float deltaTime) {
    // A zero mass would turn the velocity infinite for good; refuse the step instead.
    if (mass == 0.0f) throw std::invalid_argument("MotorFloat: mass is 0; give the motor a non-zero mass");
    velocity += NetForce() / mass * deltaTime;
    currentValue += velocity * deltaTime;
}

}  // namespace KorvelUtils
