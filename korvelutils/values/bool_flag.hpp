#pragma once
#include <functional>

namespace KorvelUtils {

/// A flag that reports each change.
struct BoolFlag {
    bool value = false;
    std::function<void(bool)> updateValue;

    [[nodiscard]] bool Value() const { return value; }
    void SetValue(bool v) {
        if (v == value) return;
        value = v;
        if (updateValue) updateValue(v);
    }
    void Toggle() { SetValue(!value); }
    operator bool() const { return value; }  // NOLINT: reads as its value
};

}  // namespace KorvelUtils
