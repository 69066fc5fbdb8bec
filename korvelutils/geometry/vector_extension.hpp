#pragma once
// VectorExtension: value-first operations on the engine's vectors (2D, 2D integer, 3D, 3D integer
// and 4D). Component-wise operations are one template over every kind; the rest are overloads of
// the kinds they exist for. Nothing changes its arguments. DistanceTo and WithX(operation) of 3D
// vectors come from the core helpers and are not repeated here.
//
// Sections: component-wise (absolute value, products, distances, With/Projected copies, part walks),
// 2D and 3D float helpers (lerp, magnitude, rounding), 2D turns and angles, integer quarter turns,
// grid neighbours.
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/mathf.hpp"
#include "engine/core/vector.hpp"
#include "korvelutils/collections/vector_core.hpp"
#include "korvelutils/geometry/neighboring_type.hpp"
#include "korvelutils/geometry/vector_kind.hpp"

namespace KorvelUtils::VectorExtension {

namespace detail {

/// A copy of `v` with every component replaced by `f(component)`, called in the order x, y, z, w.
template <VectorKind V, typename F>
constexpr V MapParts(V v, F&& f) {
    for (auto part : VectorTraits<V>::parts) v.*part = f(v.*part);
    return v;
}

/// A copy of `v0` with every component replaced by `f(v0.c, v1.c)`.
template <VectorKind V, typename F>
constexpr V ZipParts(V v0, const V& v1, F&& f) {
    for (auto part : VectorTraits<V>::parts) v0.*part = f(v0.*part, v1.*part);
    return v0;
}

// Integer kinds compute in 64 bits and reject a result that does not fit an int
// (std::out_of_range); float kinds follow plain float arithmetic.

template <VectorKind V>
ScalarOf<V> AbsPart(ScalarOf<V> c) {
    if constexpr (IntVectorKind<V>)
        return Mathf::AbsChecked(c);
    else
        return std::abs(c);
}

template <VectorKind V>
constexpr ScalarOf<V> NegatedPart(ScalarOf<V> c) {
    if constexpr (IntVectorKind<V>)
        return Mathf::NegChecked(c);
    else
        return -c;
}

/// Integer quotient truncated toward zero; a zero divisor gives 0. INT_MIN / -1 is 2^31, which no
/// int holds, so it is rejected.
constexpr int DivideTruncating(int n, int d) {
    if (d == 0) return 0;
    if (d == -1) return Mathf::NegChecked(n);
    return n / d;
}

template <std::size_t I, VectorKind V>
constexpr V WithPart(V v, ScalarOf<V> value) {
    v.*(VectorTraits<V>::parts[I]) = value;
    return v;
}

template <std::size_t I, VectorKind V>
constexpr V ProjectedTo(V v) {
    V out{};
    out.*(VectorTraits<V>::parts[I]) = v.*(VectorTraits<V>::parts[I]);
    return out;
}

template <std::size_t I, std::size_t J, VectorKind V>
constexpr V ProjectedTo(V v) {
    V out{};
    out.*(VectorTraits<V>::parts[I]) = v.*(VectorTraits<V>::parts[I]);
    out.*(VectorTraits<V>::parts[J]) = v.*(VectorTraits<V>::parts[J]);
    return out;
}

/// An operation on one component: maps the kind's scalar to the same scalar type.
template <typename F, typename V>
concept PartOperation = VectorKind<V> && std::is_invocable_r_v<ScalarOf<V>, F&, ScalarOf<V>>;

/// A match on one component: a predicate on the kind's scalar.
template <typename F, typename V>
concept PartMatch = VectorKind<V> && std::is_invocable_r_v<bool, F&, ScalarOf<V>>;

/// The 3D operation form of WithX comes from the core helpers; this excludes it here.
template <typename V>
concept NotVector3 = !std::same_as<V, Vector3>;

}  // namespace detail

// ---- Component-wise operations (every kind) ----

/// Each component replaced by its absolute value.
template <VectorKind V>
[[nodiscard]] V Abs(V v) {
    return detail::MapParts(v, detail::AbsPart<V>);
}

/// Component-wise product.
template <VectorKind V>
[[nodiscard]] constexpr V ScaledBy(V v0, V v1) {
    if constexpr (IntVectorKind<V>)
        return detail::ZipParts(v0, v1, Mathf::MulChecked);
    else
        return detail::ZipParts(v0, v1, [](float a, float b) { return a * b; });
}

/// Component-wise quotient. Integer kinds truncate toward zero and give 0 for a zero divisor; float
/// kinds divide plainly (a zero divisor gives an infinity or NaN).
template <VectorKind V>
[[nodiscard]] constexpr V DividedBy(V v0, V v1) {
    if constexpr (IntVectorKind<V>)
        return detail::ZipParts(v0, v1, detail::DivideTruncating);
    else
        return detail::ZipParts(v0, v1, [](float a, float b) { return a / b; });
}

/// Squared length of v1 - v0: float for float kinds, int for integer kinds (rejected when it does
/// not fit an int, from 46,341 apart on).
template <VectorKind V>
[[nodiscard]] constexpr ScalarOf<V> SqrDistanceTo(V v0, V v1) {
    if constexpr (IntVectorKind<V>) {
        std::int64_t sum = 0;
        for (auto part : VectorTraits<V>::parts) {
            const std::int64_t d = std::int64_t{v1.*part} - v0.*part;
            // Any one difference past 46,340 already squares beyond int; stopping here also keeps
            // the 64-bit square itself in range.
            if (d > 46340 || d < -46340) Mathf::ThrowNotAnInt("SqrDistanceTo");
            sum += d * d;
        }
        return Mathf::NarrowToInt(sum, "SqrDistanceTo");
    } else {
        float sum = 0;
        for (auto part : VectorTraits<V>::parts) {
            const float d = v1.*part - v0.*part;
            sum += d * d;
        }
        return sum;
    }
}

/// Euclidean length of v1 - v0. Integer kinds are measured in double so that no difference
/// overflows, then rounded to float.
template <VectorKind V>
requires detail::NotVector3<V>
[[nodiscard]] float DistanceTo(V v0, V v1) {
    if constexpr (IntVectorKind<V>) {
        double sum = 0;
        for (auto part : VectorTraits<V>::parts) {
            double d = static_cast<double>(v1.*part) - static_cast<double>(v0.*part);
            sum += d * d;
        }
        return static_cast<float>(std::sqrt(sum));
    } else {
        return std::sqrt(SqrDistanceTo(v0, v1));
    }
}

/// Sum over components of |v1.c - v0.c|.
template <VectorKind V>
[[nodiscard]] ScalarOf<V> ManhatanDistanceTo(V v0, V v1) {
    if constexpr (IntVectorKind<V>) {
        std::int64_t sum = 0;
        for (auto part : VectorTraits<V>::parts) {
            const std::int64_t d = std::int64_t{v1.*part} - v0.*part;
            sum += d < 0 ? -d : d;
        }
        return Mathf::NarrowToInt(sum, "ManhatanDistanceTo");
    } else {
        float sum = 0;
        for (auto part : VectorTraits<V>::parts) sum += std::abs(v1.*part - v0.*part);
        return sum;
    }
}

/// Sum over components of |v.c|.
template <VectorKind V>
[[nodiscard]] ScalarOf<V> ManhatanMagnitude(V v) {
    return ManhatanDistanceTo(V{}, v);
}

/// Copies with one component replaced by a value.
template <VectorKind V>
[[nodiscard]] constexpr V WithX(V v, std::type_identity_t<ScalarOf<V>> x) {
    return detail::WithPart<0>(v, x);
}
template <VectorKind V>
[[nodiscard]] constexpr V WithY(V v, std::type_identity_t<ScalarOf<V>> y) {
    return detail::WithPart<1>(v, y);
}
template <VectorKind V>
requires(DimensionOf<V> >= 3) [[nodiscard]] constexpr V WithZ(V v, std::type_identity_t<ScalarOf<V>> z) {
    return detail::WithPart<2>(v, z);
}
template <VectorKind V>
requires(DimensionOf<V> == 4) [[nodiscard]] constexpr V WithW(V v, std::type_identity_t<ScalarOf<V>> w) {
    return detail::WithPart<3>(v, w);
}

/// Copies with one component replaced by `operation(component)`; the operation is called once and
/// sees only that component.
template <VectorKind V, detail::PartOperation<V> F>
requires detail::NotVector3<V>
[[nodiscard]] constexpr V WithX(V v, F&& operation) {
    return detail::WithPart<0>(v, std::invoke(operation, v.x));
}
template <VectorKind V, detail::PartOperation<V> F>
[[nodiscard]] constexpr V WithY(V v, F&& operation) {
    return detail::WithPart<1>(v, std::invoke(operation, v.y));
}
template <VectorKind V, detail::PartOperation<V> F>
requires(DimensionOf<V> >= 3) [[nodiscard]] constexpr V WithZ(V v, F&& operation) {
    return detail::WithPart<2>(v, std::invoke(operation, v.z));
}
template <VectorKind V, detail::PartOperation<V> F>
requires(DimensionOf<V> == 4) [[nodiscard]] constexpr V WithW(V v, F&& operation) {
    return detail::WithPart<3>(v, std::invoke(operation, v.w));
}

/// Copies with one component negated.
template <VectorKind V>
[[nodiscard]] constexpr V WithInvertedX(V v) {
    return detail::WithPart<0>(v, detail::NegatedPart<V>(v.x));
}
template <VectorKind V>
[[nodiscard]] constexpr V WithInvertedY(V v) {
    return detail::WithPart<1>(v, detail::NegatedPart<V>(v.y));
}
template <VectorKind V>
requires(DimensionOf<V> >= 3) [[nodiscard]] constexpr V WithInvertedZ(V v) {
    return detail::WithPart<2>(v, detail::NegatedPart<V>(v.z));
}
template <VectorKind V>
requires(DimensionOf<V> == 4) [[nodiscard]] constexpr V WithInvertedW(V v) {
    return detail::WithPart<3>(v, detail::NegatedPart<V>(v.w));
}

/// One component kept, every other component 0.
template <VectorKind V>
[[nodiscard]] constexpr V ProjectedToX(V v) {
    return detail::ProjectedTo<0>(v);
}
template <VectorKind V>
[[nodiscard]] constexpr V ProjectedToY(V v) {
    return detail::ProjectedTo<1>(v);
}
template <VectorKind V>
requires(DimensionOf<V> >= 3) [[nodiscard]] constexpr V ProjectedToZ(V v) {
    return detail::ProjectedTo<2>(v);
}
template <VectorKind V>
requires(DimensionOf<V> == 4) [[nodiscard]] constexpr V ProjectedToW(V v) {
    return detail::ProjectedTo<3>(v);
}

/// Two components of a 3D vector kept, the third 0.
template <VectorKind V>
requires(DimensionOf<V> == 3) [[nodiscard]] constexpr V ProjectedToXY(V v) {
    return detail::ProjectedTo<0, 1>(v);
}
template <VectorKind V>
requires(DimensionOf<V> == 3) [[nodiscard]] constexpr V ProjectedToXZ(V v) {
    return detail::ProjectedTo<0, 2>(v);
}
template <VectorKind V>
requires(DimensionOf<V> == 3) [[nodiscard]] constexpr V ProjectedToYZ(V v) {
    return detail::ProjectedTo<1, 2>(v);
}

/// Every component replaced by `operation(component)`, called once each in the order x, y, z, w.
template <VectorKind V, detail::PartOperation<V> F>
[[nodiscard]] constexpr V WithParts(V v, F&& operation) {
    return detail::MapParts(v, [&](ScalarOf<V> c) -> ScalarOf<V> { return std::invoke(operation, c); });
}

/// True when `match` holds for every component; tried x, y, z, w, stopping at the first false.
template <VectorKind V, detail::PartMatch<V> F>
[[nodiscard]] constexpr bool AllParts(V v, F&& match) {
    for (auto part : VectorTraits<V>::parts)
        if (!std::invoke(match, v.*part)) return false;
    return true;
}

/// True when `match` holds for some component; tried x, y, z, w, stopping at the first true.
template <VectorKind V, detail::PartMatch<V> F>
[[nodiscard]] constexpr bool AnyPart(V v, F&& match) {
    for (auto part : VectorTraits<V>::parts)
        if (std::invoke(match, v.*part)) return true;
    return false;
}

// ---- 2D and 3D float vectors ----

/// a + (b - a)·t with `t` clamped to [0, 1].
[[nodiscard]] Vector2 LerpedTo(Vector2 v1, Vector2 v2, float t);
[[nodiscard]] Vector3 LerpedTo(Vector3 v1, Vector3 v2, float t);
/// The normalised `v` (zero when its length is at most 1e-5) times `newMagnitude`.
[[nodiscard]] Vector2 WithMagnitude(Vector2 v, float newMagnitude);
[[nodiscard]] Vector3 WithMagnitude(Vector3 v, float newMagnitude);
/// Each component rounded to the nearest integer value, halves to the even neighbour.
[[nodiscard]] Vector2 Rounded(Vector2 v);
[[nodiscard]] Vector3 Rounded(Vector3 v);
[[nodiscard]] Vector2Int RoundedToInt(Vector2 v);
[[nodiscard]] Vector3Int RoundedToInt(Vector3 v);

// ---- 2D turns and angles (degrees, counterclockwise) ----

/// `v` turned counterclockwise by `angle` degrees about the origin.
[[nodiscard]] Vector2 RotatedBy(Vector2 v, float angle);
/// `v` turned counterclockwise by `angle` degrees about `point`.
[[nodiscard]] Vector2 RotatedBy(Vector2 v, float angle, Vector2 point);
/// Counterclockwise angle from (1, 0) to `v`, in [0, 360]; the zero vector gives 0.
[[nodiscard]] float AngleCounterClockwiseFromRight(Vector2 v);
/// Counterclockwise angle from `from` to `v`, in [0, 360].
[[nodiscard]] float AngleCounterClockwise(Vector2 v, Vector2 from);

// ---- Integer quarter turns (x right, y up) ----

// A component of INT_MIN has no negation in int, so turning it is rejected (std::out_of_range).
/// (v.y, -v.x).
[[nodiscard]] constexpr Vector2Int RotatedBy90Clockwise(Vector2Int v) {
    return {v.y, Mathf::NegChecked(v.x)};
}
/// (-v.x, -v.y).
[[nodiscard]] constexpr Vector2Int RotatedBy180Clockwise(Vector2Int v) {
    return Vector2Int::NegatedChecked(v);
}
/// (-v.y, v.x).
[[nodiscard]] constexpr Vector2Int RotatedBy270Clockwise(Vector2Int v) {
    return {Mathf::NegChecked(v.y), v.x};
}
/// `v` turned clockwise by `times` quarter turns; a negative count turns the other way.
[[nodiscard]] Vector2Int RotatedBy90Clockwise(Vector2Int v, int times);
/// `v` turned counterclockwise by `times` quarter turns; a negative count turns the other way.
[[nodiscard]] Vector2Int RotatedBy90Counterclockwise(Vector2Int v, int times);
/// (x, y, 0) as floats.
[[nodiscard]] constexpr Vector3 ToVec3(Vector2Int self) {
    return {static_cast<float>(self.x), static_cast<float>(self.y), 0.0f};
}

// ---- Grid neighbours ----

/// The offsets of the rule, in the grid's fixed order, each with `v` added.
[[nodiscard]] std::vector<Vector2Int> Neighbors(
    Vector2Int v, Neighboring2Type neighboringRule = Neighboring2Type::SharesEdge);
[[nodiscard]] std::vector<Vector3Int> Neighbors(
    Vector3Int v, Neighboring3Type neighboringRule = Neighboring3Type::SharesFace);
/// True when `other` is a neighbour of `self` under the rule; a cell is never its own neighbour.
[[nodiscard]] bool IsNeighborsWith(Vector2Int self, Vector2Int other,
                                   Neighboring2Type neighboringRule = Neighboring2Type::SharesEdge);
[[nodiscard]] bool IsNeighborsWith(Vector3Int self, Vector3Int other,
                                   Neighboring3Type neighboringRule = Neighboring3Type::SharesFace);

}  // namespace KorvelUtils::VectorExtension
