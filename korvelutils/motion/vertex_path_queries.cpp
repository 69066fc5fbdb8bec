/*
 * Answers point, direction and normal queries on a polyline. Each of them goes through Locate,
 * which wraps the time, scales it to a distance and walks the segments to the one holding it; the
 * query then combines that segment's two ends. Distance queries first become time queries by
 * dividing by the length, so both kinds share the end-of-path handling. The segment lengths are
 * measured again on each call, so the cost grows with the number of vertices.
 */
#include "korvelutils/motion/vertex_path_queries.hpp"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/mathf.hpp"

namespace KorvelUtils::VertexPathQueries {

namespace {

/// Where a time falls: the segment from vertex `index` to `index + 1` and the share `t` along it.
struct Place {
    int index = 0;
    float t = 0;
};

// Entry i is the length from vertex i to i + 1, so n vertices give n - 1 entries, and a path of
// one vertex or none gives an empty list.
std::vector<float> SegmentLengths(const VertexPath& path) {
    std::vector<float> lengths;
    for (int i = 0; i + 1 < path.NumPoints(); ++i)
        lengths.push_back(Vector3::Distance(path.GetPoint(i), path.GetPoint(i + 1)));
    return lengths;
}

Place Locate(const VertexPath& path, float time, EndOfPathMode mode) {
    const int n = path.NumPoints();
    if (n == 0) throw std::invalid_argument("VertexPathQueries: the path has no vertices");
    // A lone vertex has no segment, so callers must check for it before reading vertex index + 1.
    if (n == 1) return {};
    const std::vector<float> lengths = SegmentLengths(path);
    float total = 0;
    for (float len : lengths) total += len;
    float remaining = WrapTime(time, mode) * total;
    int i = 0;
    // The walk stops at the last segment even if rounding leaves a remainder, which keeps index +
    // 1 a valid vertex. With lengths 2, 3 and 5 and time 0.4, remaining starts at 4, drops to 2
    // after the first segment and gives index 1 with t = 2/3. A query exactly on an inner vertex
    // stays at the end of the earlier segment.
    while (i + 1 < n - 1 && remaining > lengths[static_cast<std::size_t>(i)])
        remaining -= lengths[static_cast<std::size_t>(i++)];
    const float len = lengths[static_cast<std::size_t>(i)];
    // Coincident vertices make a segment of length 0, where the division would be 0 / 0.
    return {i, len > 0 ? Mathf::Clamp01(remaining / len) : 0.0f};
}

float TimeOf(const VertexPath& path, float distance) {
    const float length = Length(path);
    // On a path of no length, all distances map to time 0.
    return length > 0 ? distance / length : 0.0f;
}

}  // namespace

float Length(const VertexPath& path) {
    float total = 0;
    for (float len : SegmentLengths(path)) total += len;
    return total;
}

float WrapTime(float time, EndOfPathMode mode) {
    switch (mode) {
        case EndOfPathMode::Loop:
            // A time of exactly 1 wraps to 0, so a looping query there gives the first vertex, not
            // the last.
            return Mathf::Repeat(time, 1.0f);
        case EndOfPathMode::Reverse: {
            // One trip there and back has a period of 2: time 1.25 gives 0.75 on the way back, and
            // 2.25 gives 0.25 on the next way out.
            const float t = Mathf::Repeat(time, 2.0f);
            return t > 1.0f ? 2.0f - t : t;
        }
        case EndOfPathMode::Stop:
            break;
    }
    return Mathf::Clamp01(time);
}

Vector3 GetPointAtTime(const VertexPath& path, float time, EndOfPathMode mode) {
    // Locate runs before the single-vertex check so that an empty path throws here.
    const Place p = Locate(path, time, mode);
    if (path.NumPoints() == 1) return path.GetPoint(0);
    return Vector3::LerpUnclamped(path.GetPoint(p.index), path.GetPoint(p.index + 1), p.t);
}

Vector3 GetDirectionAtTime(const VertexPath& path, float time, EndOfPathMode mode) {
    const Place p = Locate(path, time, mode);
    if (path.NumPoints() == 1) return Vector3::zero();
    return (path.GetPoint(p.index + 1) - path.GetPoint(p.index)).normalized();
}

Vector3 GetNormalAtTime(const VertexPath& path, float time, EndOfPathMode mode) {
    const Place p = Locate(path, time, mode);
    if (path.NumPoints() == 1) return path.GetNormal(0);
    // Blending unit normals shortens them, to about 0.71 halfway between perpendicular ones, so
    // the result is normalised again.
    return Vector3::LerpUnclamped(path.GetNormal(p.index), path.GetNormal(p.index + 1), p.t).normalized();
}

Vector3 GetPointAtDistance(const VertexPath& path, float distance, EndOfPathMode mode) {
    return GetPointAtTime(path, TimeOf(path, distance), mode);
}
Vector3 GetDirectionAtDistance(const VertexPath& path, float distance, EndOfPathMode mode) {
    return GetDirectionAtTime(path, TimeOf(path, distance), mode);
}
Vector3 GetNormalAtDistance(const VertexPath& path, float distance, EndOfPathMode mode) {
    return GetNormalAtTime(path, TimeOf(path, distance), mode);
}

}  // namespace KorvelUtils::VertexPathQueries
