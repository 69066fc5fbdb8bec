#pragma once
#include "engine/core/vector.hpp"

namespace KorvelUtils {

/// The settings Vector3Ranker and TransformRanker share, and the score of a point under them.
struct PointRanking {
    Vector3 origin{};
    float baseDistance = 0;
    float distanceFallSpeed = 0;
    Vector3 baseDirection{};
    float directionFallSpeed = 0;

    /// 0, minus distanceFallSpeed × |distance from origin − baseDistance| when `distance`, minus
    /// directionFallSpeed × the angle in degrees between baseDirection and the offset when
    /// `direction` and the point is away from the origin.
    [[nodiscard]] float RankPoint(Vector3 p, bool distance, bool direction) const;
};

}  // namespace KorvelUtils
