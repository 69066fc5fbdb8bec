#include "korvelutils/motion/float_accelerator.hpp"

namespace KorvelUtils {

namespace {
// Below lo gives lo, otherwise above hi gives hi: with crossed bounds lo wins.
float Limit(float x, float lo, float hi) {
    if (x < lo) return lo;
    if (x > hi) return hi;
    return x;
}
}  // namespace

void FloatAccelerator::Update(float deltaTime) {
    currentAcceleration = Limit(currentAcceleration, -maxAcceleration, maxAcceleration);
    const float v = currentSpeed + currentAcceleration * deltaTime;
    float lo = -maxSpeed, hi = maxSpeed;
    if (isBreaking) {
        if (currentSpeed > 0)
            lo = 0;
        else
            hi = 0;
    }
    currentSpeed = Limit(v, lo, hi);
    currentValue += currentSpeed * deltaTime;
}

}  // namespace KorvelUtils
