#pragma once
#include "engine/core/vector.hpp"
#include "korvelutils/values/point_ranking.hpp"
#include "korvelutils/values/value_ranker.hpp"

namespace KorvelUtils {

/// Ranks 3D points by how far their distance and direction from an origin miss a target: 0 at
/// best, falling linearly with each mismatch.
struct Vector3Ranker : ValueRanker<Vector3>, PointRanking {
    /// Which mismatches count (flags).
    enum class RankingType { None = 0, Distance = 1, Direction = 2, DistanceAndDirection = 3 };

    RankingType rankingType = RankingType::None;

    /// With Distance, minus distanceFallSpeed × |distance − baseDistance|; with Direction (and the
    /// point away from the origin), minus directionFallSpeed × the angle in degrees to baseDirection.
    [[nodiscard]] float Rank(const Vector3& p) const override {
        return RankPoint(p, Has(RankingType::Distance), Has(RankingType::Direction));
    }
    [[nodiscard]] bool Has(RankingType flag) const {
        return (static_cast<int>(rankingType) & static_cast<int>(flag)) != 0;
    }
};

}  // namespace KorvelUtils
