#pragma once

namespace KorvelUtils {

/// How a count is compared with a goal.
enum class ComparationType {
    Equals = 0,
    LesserThan = 1,
    GreaterThan = 2,
    LesserThanOrEquals = 3,
    GreaterThanOrEquals = 4,
};

/// Whether `value` compares with `goal` as `type` says.
[[nodiscard]] constexpr bool Satisfies(int value, int goal, ComparationType type) {
    switch (type) {
        case ComparationType::Equals:
            return value == goal;
        case ComparationType::LesserThan:
            return value < goal;
        case ComparationType::GreaterThan:
            return value > goal;
        case ComparationType::LesserThanOrEquals:
            return value <= goal;
        case ComparationType::GreaterThanOrEquals:
            return value >= goal;
    }
    return false;
}

}  // namespace KorvelUtils
