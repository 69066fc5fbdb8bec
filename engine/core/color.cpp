#include "engine/core/color.hpp"

#include <cmath>

namespace {
/// V is the dominant channel and S is 0 when V is 0; the hue follows the spread between the
/// channels alone, so it is 0 only for greys (a colour whose largest channel is 0 keeps its hue).
void HueOf(float offset, float dominant, float one, float two, float& h, float& s, float& v) {
    const float small = one > two ? two : one;
    const float diff = dominant - small;
    v = dominant;
    s = dominant != 0.0f ? diff / dominant : 0.0f;
    if (diff == 0.0f) {
        h = 0.0f;
        return;
    }
    h = (offset + (one - two) / diff) / 6.0f;
    if (h < 0.0f) h += 1.0f;
    if (h >= 1.0f) h -= 1.0f;  // a hue a hair below 0 rounds up onto a whole turn
}
}  // namespace

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    if (c.b > c.g && c.b > c.r)
        HueOf(4.0f, c.b, c.r, c.g, h, s, v);
    else if (c.g > c.r)
        HueOf(2.0f, c.g, c.b, c.r, h, s, v);
    else
        HueOf(0.0f, c.r, c.g, c.b, h, s, v);
}

Color Color::HSVToRGB(float h, float s, float v) {
    Color out{v, v, v, 1.0f};
    if (s == 0.0f) return out;
    if (v == 0.0f) return {0, 0, 0, 1};
    // Hue is a turn: any finite hue wraps into [0, 1), so 1.25 reads as 0.25 (not as grey).
    float hs = h * 6.0f;
    float sector = std::floor(hs);
    float f = hs - sector;
    if (!std::isfinite(f)) return out;
    int i = static_cast<int>(std::fmod(sector, 6.0f));
    if (i < 0) i += 6;
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}
