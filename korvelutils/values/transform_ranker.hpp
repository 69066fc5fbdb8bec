#pragma once
#include "korvelutils/values/point_ranking.hpp"
#include "korvelutils/values/value_ranker.hpp"

class Transform;

namespace KorvelUtils {

/// Ranks transforms like Vector3Ranker ranks their world positions, and can also score how far
/// their forward direction turns away from baseDirection.
struct TransformRanker : ValueRanker<Transform*>, PointRanking {
    /// Which mismatches count (flags).
    enum class RankingType {
        None = 0,
        Distance = 1,
        Direction = 2,
        DistanceAndDirection = 3,
        Rotation = 4,
        DistanceAndRotation = 5,
        DirectionAndRotation = 6,
        DistanceDirectionAndRotation = 7,
    };

    RankingType rankingType = RankingType::None;
    float rotationFallSpeed = 0;

    /// The position's rank, then with Rotation minus rotationFallSpeed × the angle in degrees
    /// between baseDirection and the forward direction. A null transform is an error.
    [[nodiscard]] float Rank(Transform* const& t) const override;
    [[nodiscard]] bool Has(RankingType flag) const {
        return (static_cast<int>(rankingType) & static_cast<int>(flag)) != 0;
    }
};

}  // namespace KorvelUtils
