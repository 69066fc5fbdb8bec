#include "korvelutils/collections/random_utils.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/core/random.hpp"

namespace KorvelUtils::RandomUtils {

namespace {
/// The unit-square draw (a first, then b), folded onto the triangle below the diagonal.
Vector2 TriangleWeights() {
    Vector2 ab = RandomVector2();
    if (ab.x + ab.y > 1.0f) ab = {1.0f - ab.x, 1.0f - ab.y};
    return ab;
}
}  // namespace

Vector2 RandomVector2() {
    float x = Random::Range(0.0f, 1.0f);
    float y = Random::Range(0.0f, 1.0f);
    return {x, y};
}

Vector2 RandomVector2(const Rect& range) {
    float x = Random::Range(std::min(range.xMin(), range.xMax()), std::max(range.xMin(), range.xMax()));
    float y = Random::Range(std::min(range.yMin(), range.yMax()), std::max(range.yMin(), range.yMax()));
    return {x, y};
}

Vector2 RandomVector2(Vector2 min, Vector2 max) {
    float x = Random::Range(min.x, max.x);
    float y = Random::Range(min.y, max.y);
    return {x, y};
}

Vector2 RandomPointInTriangle(Vector2 origin, Vector2 u, Vector2 v) {
    Vector2 ab = TriangleWeights();
    return origin + u * ab.x + v * ab.y;
}

Vector3 RandomPointInTriangle(Vector3 origin, Vector3 u, Vector3 v) {
    Vector2 ab = TriangleWeights();
    return origin + u * ab.x + v * ab.y;
}

Vector2 RandomPointInCircle(Vector2 origin, float radius) {
    Vector2 pq = RandomVector2();
    // The square root spreads points evenly over the area rather than bunching them at the centre.
    float distance = radius * std::sqrt(pq.x);
    float angle = pq.y * 360.0f * Mathf::Deg2Rad;
    // (distance, 0) turned counter-clockwise by the angle.
    return origin + Vector2{distance * std::cos(angle), distance * std::sin(angle)};
}

Vector3 RandomVector3(Vector3 halfSize) { return RandomVector3(-halfSize, halfSize); }

Vector3 RandomVector3(Vector3 min, Vector3 max) {
    float x = Random::Range(min.x, max.x);
    float y = Random::Range(min.y, max.y);
    float z = Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace KorvelUtils::RandomUtils
