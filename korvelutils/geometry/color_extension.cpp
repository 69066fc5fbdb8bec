/*
 * Edits a colour through HSV or a single channel, blends one component towards a target, and
 * places colours in a space where distance can be measured. Every HSV reading and setter goes
 * through GetHSV, so hue, saturation and value come from one conversion. The blends build a small
 * operation and hand it to the header's operation overloads, which feed it the current component.
 * DistanceTo maps both colours with ToColorSystemVector and measures between the two points.
 */
#include "korvelutils/geometry/color_extension.hpp"

#include <cmath>

#include "engine/core/quaternion.hpp"
#include "korvelutils/geometry/vector_extension.hpp"

namespace KorvelUtils::ColorExtension {

// ---- HSV ----

Vector3 GetHSV(Color self) {
    Vector3 hsv;
    Color::RGBToHSV(self, hsv.x, hsv.y, hsv.z);
    return hsv;
}
float GetHue(Color self) { return GetHSV(self).x; }
float GetSaturation(Color self) { return GetHSV(self).y; }
float GetValue(Color self) { return GetHSV(self).z; }

Color WithHue(Color self, float hue) {
    Vector3 hsv = GetHSV(self);
    return Color::HSVToRGB(hue, hsv.y, hsv.z);
}
Color WithSaturation(Color self, float saturation) {
    Vector3 hsv = GetHSV(self);
    return Color::HSVToRGB(hsv.x, saturation, hsv.z);
}
Color WithValue(Color self, float value) {
    Vector3 hsv = GetHSV(self);
    return Color::HSVToRGB(hsv.x, hsv.y, value);
}

// ---- Channels ----

Color WithRed(Color self, float x) { return {x, self.g, self.b, self.a}; }
Color WithGreen(Color self, float x) { return {self.r, x, self.b, self.a}; }
Color WithBlue(Color self, float x) { return {self.r, self.g, x, self.a}; }
Color WithAlfa(Color self, float x) { return {self.r, self.g, self.b, x}; }

// ---- Blends ----

namespace {
/// The operation x -> x + (target - x) · clamp(lerp, 0, 1).
auto TowardsTarget(float target, float lerp) {
    // The factor is clamped once, at capture: from 0.2 towards 0.6, lerp 0.5 gives 0.4 and lerp 3
    // stops at 0.6.
    return [target, t = Mathf::Clamp01(lerp)](float x) { return x + (target - x) * t; };
}
}  // namespace

Color WithLerpedHue(Color self, float targetHue, float lerp) {
    // The blend runs along the plain number and does not wrap: hue 0.9 towards 0.1 at lerp 0.5
    // gives 0.5.
    return WithHue(self, TowardsTarget(targetHue, lerp));
}
Color WithLerpedSaturation(Color self, float targetSaturation, float lerp) {
    return WithSaturation(self, TowardsTarget(targetSaturation, lerp));
}
Color WithLerpedValue(Color self, float targetValue, float lerp) {
    return WithValue(self, TowardsTarget(targetValue, lerp));
}
Color WithLerpedRed(Color self, float targetRed, float lerp) {
    return WithRed(self, TowardsTarget(targetRed, lerp));
}
Color WithLerpedGreen(Color self, float targetGreen, float lerp) {
    return WithGreen(self, TowardsTarget(targetGreen, lerp));
}
Color WithLerpedBlue(Color self, float targetBlue, float lerp) {
    return WithBlue(self, TowardsTarget(targetBlue, lerp));
}
Color WithLerpedAlfa(Color self, float targetAlfa, float lerp) {
    return WithAlfa(self, TowardsTarget(targetAlfa, lerp));
}

Color LerpedTo(Color c1, Color c2, float lerp) { return Color::Lerp(c1, c2, lerp); }

// ---- Colour systems ----

namespace {

/// (X, Y) turned to the hue angle about the vertical axis: (X cos θ, Y, -X sin θ). Computed as a
/// full quaternion rotation so that an infinite Y turns the other two components into NaN.
Vector3 AtHue(float hue, float x, float y) {
    // Hue becomes an angle, so 0.95 and 0.05 lie close together; hue 0.25 turns (x, y, 0) by 90
    // degrees to (0, y, -x).
    return Quaternion::AngleAxis(360.0f * hue, Vector3::up()) * Vector3{x, y, 0.0f};
}

/// The lightness pair of the HSL form, before the turn.
Vector2 LightnessPair(float s, float v) {
    const float a = 2.0f * v - 1.0f;
    // With s 0.2 and v 0.9, a is 0.8 and the pair is (1.0, 0.6); with both 0.5, a is 0 and the
    // pair is (0.5, -0.5). A grey has s 0, so it takes this branch from v 0.5 up.
    if (a >= s) return {a + s, a - s};
    return {s, (a - s) / (2.0f * s)};
}

Vector4 WithAlpha(Vector3 p, float w) { return {p.x, p.y, p.z, w}; }

}  // namespace

Vector4 ToColorSystemVector(Color self, ColorSystem colorSystem) {
    const Vector3 hsv = GetHSV(self);
    const float h = hsv.x, s = hsv.y, v = hsv.z;
    const bool withAlpha = colorSystem == ColorSystem::HSVA || colorSystem == ColorSystem::HSLA ||
                           colorSystem == ColorSystem::HCVA || colorSystem == ColorSystem::HCLA;
    // Systems without alpha share w 0, so opacity adds nothing to their distances. RGBA returns
    // its own alpha below.
    const float w = withAlpha ? self.a : 0.0f;
    switch (colorSystem) {
        case ColorSystem::RGB:
            return {self.r, self.g, self.b, 0.0f};
        case ColorSystem::RGBA:
            return {self.r, self.g, self.b, self.a};
        case ColorSystem::HSV:
        case ColorSystem::HSVA:
            return WithAlpha(AtHue(h, s, v), w);
        case ColorSystem::HCV:
        case ColorSystem::HCVA:
            // The radius is s · v, so dark colours draw in towards the axis: s 0.8 at v 0.5 lies
            // 0.4 out.
            return WithAlpha(AtHue(h, s * v, v), w);
        case ColorSystem::HSL:
        case ColorSystem::HSLA: {
            Vector2 p = LightnessPair(s, v);
            return WithAlpha(AtHue(h, p.x, p.y), w);
        }
        case ColorSystem::HCL:
        case ColorSystem::HCLA: {
            Vector2 p = LightnessPair(s, v);
            // The radius shrinks as p.y moves away from 0: the pair (0.5, -0.5) gives 0.25.
            return WithAlpha(AtHue(h, p.x * (1.0f - std::fabs(p.y)), p.y), w);
        }
    }
    // Reached only by a value with no case above; a new system needs a case, and an entry in
    // withAlpha if it carries alpha.
    return {0, 0, 0, 0};
}

float DistanceTo(Color c1, Color c2, ColorSystem colorSystem) {
    return VectorExtension::DistanceTo(ToColorSystemVector(c1, colorSystem),
                                       ToColorSystemVector(c2, colorSystem));
}

}  // namespace KorvelUtils::ColorExtension
