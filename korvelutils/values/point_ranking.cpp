/*
 * Scores a point by subtracting linear penalties from 0.
 */
#include "korvelutils/values/point_ranking.hpp"

#include <cmath>

namespace KorvelUtils {

float PointRanking::RankPoint(Vector3 p, bool distance, bool direction) const {
    const Vector3 d = p - origin;
    const float m = d.magnitude();
    float rank = 0;
    // With baseDistance 5 and a fall speed of 2, a point 8 away loses 6.
    if (distance) rank -= distanceFallSpeed * std::fabs(m - baseDistance);
    if (direction && m > 0) rank -= directionFallSpeed * Vector3::Angle(baseDirection, d);
    return rank;
}

}  // namespace KorvelUtils
