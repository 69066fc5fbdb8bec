#pragma once
// Spring<T>: a damped spring that pulls a value towards a target. The record knows its value type
// only through five operation slots that the concrete record fills (springs.hpp), so the
// integration step below is written once for numbers, vectors, colours and rotations.
#include <functional>
#include <stdexcept>
#include <utility>

namespace KorvelUtils {

/// A damped spring that pulls a value towards a target.
template <typename T>
struct Spring {
    using Binary = std::function<T(T, T)>;
    using Unary = std::function<T(T)>;
    using Scaling = std::function<T(T, float)>;

    /// The rest position the spring pulls towards.
    T targetValue;
    /// The animated value.
    T currentValue;
    /// Rate of change of currentValue per second.
    T velocity;
    float tightness = 0;
    float damping = 0;
    /// Inertia; must be non-zero before the first step.
    float mass = 0;

    Binary additionFunc;
    Binary subtractionFunc;
    Unary inverseFunc;
    Scaling multiplicationFunc;
    Scaling divisionFunc;

    /// A spring whose three values start at `zero`, with the given arithmetic.
    Spring(T zero, Binary add, Binary sub, Unary inverse, Scaling mul, Scaling div)
        : targetValue(zero),
          currentValue(zero),
          velocity(zero),
          additionFunc(std::move(add)),
          subtractionFunc(std::move(sub)),
          inverseFunc(std::move(inverse)),
          multiplicationFunc(std::move(mul)),
          divisionFunc(std::move(div)) {}

    /// -tightness·(current - target) - damping·velocity, written with the slots.
    [[nodiscard]] T CurrentSpringForce() const {
        return subtractionFunc(
            inverseFunc(multiplicationFunc(subtractionFunc(currentValue, targetValue), tightness)),
            multiplicationFunc(velocity, damping));
    }

    /// Adds acceleration·duration to the velocity; the value moves on the next Update.
    void Accelerate(T acceleration, float duration) {
        velocity = additionFunc(velocity, multiplicationFunc(acceleration, duration));
    }

    /// Accelerates by force / mass. A zero mass throws instead of filling the record with
    /// infinities that no later step could undo.
    void ApplyForce(T force, float duration) {
        if (mass == 0.0f) throw std::invalid_argument("Spring: mass is 0; give the spring a non-zero mass");
        Accelerate(divisionFunc(force, mass), duration);
    }

    /// One semi-implicit Euler step: the velocity from the force before the step, then the value
    /// with the new velocity. No sub-steps, no clamping, no rest detection.
    void Update(float deltaTime) {
        ApplyForce(CurrentSpringForce(), deltaTime);
        currentValue = additionFunc(currentValue, multiplicationFunc(velocity, deltaTime));
    }
};

}  // namespace KorvelUtils
