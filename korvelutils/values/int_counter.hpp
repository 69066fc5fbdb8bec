#pragma once
#include <functional>

namespace KorvelUtils {

/// An integer with optional bounds that clamp, or wrap when both bounds are in use.
struct IntCounter {
    int value = 0;
    std::function<void(int)> updateValue;
    bool useMin = false;
    int min = 0;
    bool useMax = false;
    int max = 1;
    bool cycleOnMinCrossed = false;
    bool cycleOnMaxCrossed = false;

    [[nodiscard]] int Value() const { return value; }
    /// Bounds `v` (wrapping by max - min + 1 where asked, else clamping), then stores it and
    /// reports a change.
    void SetValue(int v);
    void Reset() { SetValue(useMin ? min : 0); }
    void SetToMinValue() {
        if (useMin) SetValue(min);
    }
    void SetToMaxValue() {
        if (useMax) SetValue(max);
    }
    void Add(int valueToAdd) { SetValue(value + valueToAdd); }
    void Subtract(int valueToSubtract) { SetValue(value - valueToSubtract); }
    void Increment() { Add(1); }
    void Decrement() { Subtract(1); }
    operator int() const { return value; }  // NOLINT
};

}  // namespace KorvelUtils
