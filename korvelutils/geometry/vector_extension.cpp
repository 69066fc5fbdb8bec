/*
 * Holds the vector operations that are not templates: lerps, magnitude, rounding, turns, angles
 * and grid neighbours. Turns by a count of quarters are first reduced to 0..3 clockwise steps and
 * then go to the exact integer turns of the header, while turns by degrees go through a
 * quaternion. Neighbour queries take their offsets or their answer from Vector2IntUtils and
 * Vector3IntUtils.
 */
#include "korvelutils/geometry/vector_extension.hpp"

#include "engine/core/mathf.hpp"
#include "engine/core/quaternion.hpp"
#include "korvelutils/geometry/vector2_int_utils.hpp"
#include "korvelutils/geometry/vector3_int_utils.hpp"

namespace KorvelUtils::VectorExtension {

Vector2 LerpedTo(Vector2 v1, Vector2 v2, float t) { return Vector2::Lerp(v1, v2, t); }
Vector3 LerpedTo(Vector3 v1, Vector3 v2, float t) { return Vector3::Lerp(v1, v2, t); }

// A vector too short to normalise stays zero whatever magnitude is asked for, and a negative
// magnitude reverses the direction.
Vector2 WithMagnitude(Vector2 v, float newMagnitude) { return v.normalized() * newMagnitude; }
Vector3 WithMagnitude(Vector3 v, float newMagnitude) { return v.normalized() * newMagnitude; }

Vector2 Rounded(Vector2 v) { return detail::MapParts(v, Mathf::Round); }
Vector3 Rounded(Vector3 v) { return detail::MapParts(v, Mathf::Round); }
Vector2Int RoundedToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
Vector3Int RoundedToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

Vector2 RotatedBy(Vector2 v, float angle) {
    // A turn about the z axis applied to (x, y, 0), so 2D and 3D code agree to the last bit.
    Vector3 turned = Quaternion::AngleAxis(angle, Vector3::forward()) * Vector3{v.x, v.y, 0.0f};
    return {turned.x, turned.y};
}

// Moves the pivot to the origin, turns, and moves back: (2, 1) about (1, 1) by 90 degrees goes (1,
// 0), (0, 1), (1, 2).
Vector2 RotatedBy(Vector2 v, float angle, Vector2 point) { return RotatedBy(v - point, angle) + point; }

float AngleCounterClockwiseFromRight(Vector2 v) {
    float u = Vector2::Angle(Vector2::right(), v);
    // Angle is unsigned, 0 to 180, so the sign of y picks the half plane: (0, -1) measures 90 and
    // becomes 270.
    return v.y < 0.0f ? 360.0f - u : u;
}

float AngleCounterClockwise(Vector2 v, Vector2 from) {
    float u = Vector2::Angle(from, v);
    // The dot product is negative when v lies on the clockwise side of from, where the unsigned
    // angle must be taken from 360. Only its sign is used; at 0 the angle stays as measured.
    float s = Vector2::Dot(v, Vector2::Perpendicular(from).normalized());
    return s < 0.0f ? 360.0f - u : u;
}

namespace {
/// `times` reduced to a clockwise count in 0..3; negative counts turn counterclockwise.
int ClockwiseQuarterTurns(int times) { return ((times % 4) + 4) % 4; }

// Expects quarters already reduced to 0..3. The calls pick the one-argument overloads, so they do
// not come back here.
Vector2Int TurnClockwise(Vector2Int v, int quarters) {
    switch (quarters) {
        case 1:
            return RotatedBy90Clockwise(v);
        case 2:
            return RotatedBy180Clockwise(v);
        case 3:
            return RotatedBy270Clockwise(v);
        default:
            return v;
    }
}
}  // namespace

Vector2Int RotatedBy90Clockwise(Vector2Int v, int times) {
    // A count of -1 reduces to 3, since -1 % 4 is -1 in C++ and adding 4 makes it positive.
    return TurnClockwise(v, ClockwiseQuarterTurns(times));
}

Vector2Int RotatedBy90Counterclockwise(Vector2Int v, int times) {
    // One turn counterclockwise is three clockwise. Reducing first avoids negating times, which
    // would overflow for INT_MIN; the outer % 4 brings 4 back to 0.
    return TurnClockwise(v, (4 - ClockwiseQuarterTurns(times)) % 4);
}

std::vector<Vector2Int> Neighbors(Vector2Int v, Neighboring2Type neighboringRule) {
    std::vector<Vector2Int> cells = Vector2IntUtils::Neighbors(neighboringRule);
    // Each offset is overwritten by its cell, which keeps the order of the list.
    for (Vector2Int& c : cells) c = Vector2Int::SumChecked(c, v);
    return cells;
}

std::vector<Vector3Int> Neighbors(Vector3Int v, Neighboring3Type neighboringRule) {
    std::vector<Vector3Int> cells = Vector3IntUtils::Neighbors(neighboringRule);
    for (Vector3Int& c : cells) c = Vector3Int::SumChecked(c, v);
    return cells;
}

bool IsNeighborsWith(Vector2Int self, Vector2Int other, Neighboring2Type neighboringRule) {
    return Vector2IntUtils::AreNeighbors(self, other, neighboringRule);
}

bool IsNeighborsWith(Vector3Int self, Vector3Int other, Neighboring3Type neighboringRule) {
    return Vector3IntUtils::AreNeighbors(self, other, neighboringRule);
}

}  // namespace KorvelUtils::VectorExtension
