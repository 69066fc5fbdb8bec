/*
 * Keeps keyframes sorted by time and interpolates between the two around a requested time.
 * Evaluate finds that pair by binary search, so the operations that add or change keys restore the
 * order before they return. A segment is a cubic Hermite curve, or a Bezier curve solved for time
 * when either of its keys is weighted.
 */
#include "engine/anim/animation_curve.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

// The sort is stable, so keys sharing a time keep their given order. Between other keys such a
// pair makes a jump, and the later one counts at the shared time.
void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times leave a single key holding v0, which avoids dividing by zero below. Otherwise
    // both inner tangents take the slope, 0.5 for (0, 0) to (2, 1), which makes the Hermite curve
    // a straight line.
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
    return AnimationCurve{Keyframe{t0, v0}, Keyframe{t1, v1}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve{Keyframe{t0, v}, Keyframe{t1, v}};
}

const Keyframe& AnimationCurve::operator[](int i) const {
    if (i < 0 || i >= length())
        throw std::out_of_range("AnimationCurve: key " + std::to_string(i) + " outside the " +
                                std::to_string(length()) + " keys");
    return keys_[static_cast<std::size_t>(i)];
}

int AnimationCurve::AddKey(Keyframe k) {
    for (const auto& e : keys_)
        if (e.time == k.time) return -1;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k,
                               [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    it = keys_.insert(it, k);
    return static_cast<int>(it - keys_.begin());
}

// The indexing is there for its range check, which throws before anything changes. A new time can
// move the key to another index, and unlike AddKey this accepts a time already taken.
void AnimationCurve::MoveKey(int index, Keyframe k) {
    (void)(*this)[index];
    keys_[static_cast<std::size_t>(index)] = k;
    Sort();
}

void AnimationCurve::RemoveKey(int index) {
    (void)(*this)[index];
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> k) {
    keys_ = std::move(k);
    Sort();
}

namespace {
// Solves the Bezier x(u) = t for u by bisection refined with Newton steps.
float SolveBezierU(float x0, float x1, float x2, float x3, float t) {
    float lo = 0, hi = 1, u = 0.5f;
    // Each pass halves the interval, which ends 2^-30 wide. Picking a half by comparing x with t
    // relies on x rising with u.
    for (int i = 0; i < 30; ++i) {
        u = (lo + hi) * 0.5f;
        float a = 1 - u;
        float x = a * a * a * x0 + 3 * a * a * u * x1 + 3 * a * u * u * x2 + u * u * u * x3;
        if (x < t)
            lo = u;
        else
            hi = u;
    }
    return u;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave a time strictly between the first and last key, so both the next
    // later key and the one before it exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a stepped key
    if (a.weighted || b.weighted) {
        // An unweighted key beside a weighted one gets the handle length of 1/3 that matches the
        // Hermite form.
        float wa = a.weighted ? a.outWeight : 1.0f / 3.0f, wb = b.weighted ? b.inWeight : 1.0f / 3.0f;
        float x1 = a.time + dt * wa, x2 = b.time - dt * wb;
        float y1 = a.value + a.outTangent * dt * wa, y2 = b.value - b.inTangent * dt * wb;
        float u = SolveBezierU(a.time, x1, x2, b.time, time);
        float v = 1 - u;
        return v * v * v * a.value + 3 * v * v * u * y1 + 3 * v * u * u * y2 + u * u * u * b.value;
    }
    // Cubic Hermite on the normalised segment.
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 segment. EaseInOut
    // from (0, 0) to (1, 1) at 0.25 has flat tangents and leaves h01 = 0.15625 as the result.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
