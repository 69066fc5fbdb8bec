#pragma once
// What the vector operations know about each engine vector kind: its components, in the order
// x, y, z, w, and their scalar type. Component-wise operations are written once over this table.
#include <array>
#include <concepts>
#include <cstddef>

#include "engine/core/vector.hpp"

namespace KorvelUtils {

template <typename V>
struct VectorTraits;

/// Vector2: two float components.
template <>
struct VectorTraits<Vector2> {
    using Scalar = float;
    static constexpr std::array parts{&Vector2::x, &Vector2::y};
};
/// Vector2Int: two int components.
template <>
struct VectorTraits<Vector2Int> {
    using Scalar = int;
    static constexpr std::array parts{&Vector2Int::x, &Vector2Int::y};
};
/// Vector3: three float components.
template <>
struct VectorTraits<Vector3> {
    using Scalar = float;
    static constexpr std::array parts{&Vector3::x, &Vector3::y, &Vector3::z};
};
/// Vector3Int: three int components.
template <>
struct VectorTraits<Vector3Int> {
    using Scalar = int;
    static constexpr std::array parts{&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
};
/// Vector4: four float components.
template <>
struct VectorTraits<Vector4> {
    using Scalar = float;
    static constexpr std::array parts{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
};

/// One of the five engine vector kinds (2D, 2D integer, 3D, 3D integer, 4D).
template <typename V>
concept VectorKind = requires {
    VectorTraits<V>::parts;
};

template <VectorKind V>
using ScalarOf = typename VectorTraits<V>::Scalar;

/// Number of components: 2, 3 or 4.
template <VectorKind V>
inline constexpr std::size_t DimensionOf = VectorTraits<V>::parts.size();

template <typename V>
concept IntVectorKind = VectorKind<V> && std::same_as < ScalarOf<V>,
int > ;

template <typename V>
concept FloatVectorKind = VectorKind<V> && std::same_as < ScalarOf<V>,
float > ;

}  // namespace KorvelUtils
