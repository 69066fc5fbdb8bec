/*
 * Setters and arithmetic all pass through SetValue, which stores the number before reporting it,
 * so a callback reading the counter sees the new value. Setting an equal value, such as Add(0),
 * reports nothing.
 */
#pragma once
#include <functional>

namespace KorvelUtils {

/// A float that reports each change.
struct FloatCounter {
    std::function<void(float)> updateValue;
    float value = 0;

    [[nodiscard]] float Value() const { return value; }
    void SetValue(float v) {
        if (v == value) return;
        value = v;
        if (updateValue) updateValue(v);
    }
    void Reset() { SetValue(0); }
    void Add(float valueToAdd) { SetValue(value + valueToAdd); }
    void Subtract(float valueToSubtract) { SetValue(value - valueToSubtract); }
    operator float() const { return value; }  // NOLINT
};

}  // namespace KorvelUtils
