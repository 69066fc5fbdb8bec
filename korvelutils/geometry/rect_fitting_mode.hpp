#pragma once
#include <cstdint>

namespace KorvelUtils {

/// How RectExtension::FitTo fits one rectangle to another.
enum class RectFittingMode : std::int32_t {
    /// The result lies inside the target: the larger relative side is matched.
    Fit = 0,
    /// The result covers the target: the smaller relative side is matched.
    Envelope = 1,
};

}  // namespace KorvelUtils
