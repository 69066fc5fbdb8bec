#include "korvelutils/values/int_counter.hpp"

namespace KorvelUtils {

void IntCounter::SetValue(int in) {
    long long v = in;
    const long long span = static_cast<long long>(max) - static_cast<long long>(min) + 1;
    // A wrap needs both bounds and a positive span; otherwise the bound clamps (a span of zero or
    // less would wrap forever).
    if (useMin && v < min) {
        if (useMax && cycleOnMinCrossed && span > 0)
            v += ((min - v + span - 1) / span) * span;  // as many whole spans as needed, at least one
        else
            v = min;
    }
    if (useMax && v > max) {
        if (useMin && cycleOnMaxCrossed && span > 0)
            v -= ((v - max + span - 1) / span) * span;
        else
            v = max;
    }
    int bounded = static_cast<int>(v);
    if (bounded == value) return;
    value = bounded;
    if (updateValue) updateValue(bounded);
}

}  // namespace KorvelUtils
