/*
 * Looks up a child's index by linear scan and measures distance by passing both positions to
 * VectorExtension.
 */
#include "korvelutils/geometry/transform_extension.hpp"

#include "korvelutils/collections/vector_core.hpp"

namespace KorvelUtils::TransformExtension {

int GetChildIndex(const Transform& t, const Transform& child) {
    const auto& children = t.Children();
    // Matches by address, so a distinct transform with equal values is not found.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == &child) return static_cast<int>(i);
    return -1;
}

float DistanceTo(const Transform& t1, const Transform& t2) {
    return VectorExtension::DistanceTo(t1.Position(), t2.Position());
}

}  // namespace KorvelUtils::TransformExtension
