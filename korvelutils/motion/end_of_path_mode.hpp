#pragma once
#include <cstdint>

namespace KorvelUtils {

/// What a time or distance beyond a sampled path's ends means.
enum class EndOfPathMode : std::int32_t {
    /// Wraps around: past the end starts again at the beginning.
    Loop = 0,
    /// Bounces: past the end runs back towards the start.
    Reverse = 1,
    /// Holds at the nearer end.
    Stop = 2,
};

}  // namespace KorvelUtils
