/*
 * Scores a transform by its position and, optionally, its facing.
 */
#include "korvelutils/values/transform_ranker.hpp"

#include <stdexcept>

#include "engine/scene/transform.hpp"

namespace KorvelUtils {

float TransformRanker::Rank(Transform* const& t) const {
    if (!t) throw std::invalid_argument("TransformRanker::Rank: the transform is null");
    float rank = RankPoint(t->Position(), Has(RankingType::Distance), Has(RankingType::Direction));
    // With rotationFallSpeed 0.5, a forward direction 90 degrees off baseDirection costs 45.
    if (Has(RankingType::Rotation)) rank -= rotationFallSpeed * Vector3::Angle(baseDirection, t->Forward());
    return rank;
}

}  // namespace KorvelUtils
