#pragma once
// Neighbourhood rules of the square and cubic cell grids. A cell's surrounding cells are classed by
// the Manhattan length of their offset; a rule is a set of flags, one per class.
#include <cstdint>

namespace KorvelUtils {

/// Rule on the 2D grid: offsets of Manhattan length 1 (edge) and 2 (corner).
enum class Neighboring2Type : std::int32_t {
    SharesNone = 0,
    SharesEdge = 1,
    SharesVertex = 2,
    SharesBoth = 3,
};

/// Rule on the 3D grid: offsets of Manhattan length 1 (face), 2 (edge) and 3 (vertex).
enum class Neighboring3Type : std::int32_t {
    SharesFace = 1,
    SharesEdge = 2,
    SharesVertex = 4,
    All = 7,
};

/// True when every bit of `flag` is set in `rule` (a flag test, so any combination works).
[[nodiscard]] constexpr bool Includes(Neighboring2Type rule, Neighboring2Type flag) {
    return (static_cast<std::int32_t>(rule) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}
[[nodiscard]] constexpr bool Includes(Neighboring3Type rule, Neighboring3Type flag) {
    return (static_cast<std::int32_t>(rule) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

}  // namespace KorvelUtils
