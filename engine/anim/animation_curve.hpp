#pragma once
// AnimationCurve: keyframes with in and out tangents, evaluated at a time. Before the first key it
// holds the first value and from the last key on exactly the last value.
#include <vector>

/// One key of an AnimationCurve: a time, a value and the tangents and weights on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    /// Bezier handle lengths as fractions of the segment; 1/3 is the plain cubic Hermite curve.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    bool weighted = false;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float inT = 0, float outT = 0)
        : time(t), value(v), inTangent(inT), outTangent(outT) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

/// Keyframes with in and out tangents, evaluated at a time.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Eases in and out between (t0, v0) and (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    [[nodiscard]] float Evaluate(float time) const;
    /// Inserts a key in time order; returns its index (-1 when a key already has that time).
    int AddKey(Keyframe k);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void MoveKey(int index, Keyframe k);
    void RemoveKey(int index);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> k);
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }
    [[nodiscard]] const Keyframe& operator[](int i) const;
    bool operator==(const AnimationCurve&) const = default;

  private:
    void Sort();
    std::vector<Keyframe> keys_;
};
