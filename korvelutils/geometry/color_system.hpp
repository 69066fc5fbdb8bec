#pragma once
#include <cstdint>

namespace KorvelUtils {

/// How ColorExtension::ToColorSystemVector places a colour as a 4D point. The hue systems turn a
/// pair (X, Y) to the hue angle about the vertical axis; the `A` variants carry alpha in w.
enum class ColorSystem : std::int32_t {
    RGB = 0,
    HSV = 1,
    HSL = 2,
    HCV = 3,
    HCL = 4,
    RGBA = 5,
    HSVA = 6,
    HSLA = 7,
    HCVA = 8,
    HCLA = 9,
};

}  // namespace KorvelUtils
