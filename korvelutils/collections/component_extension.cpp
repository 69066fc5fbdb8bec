/*
 * Measures how far apart two components are by passing the positions of their transforms to the
 * vector distance function.
 */
#include "korvelutils/collections/component_extension.hpp"

#include "engine/scene/transform.hpp"
#include "korvelutils/collections/vector_core.hpp"

namespace KorvelUtils::ComponentExtension {

float DistanceTo(const Component& c1, const Component& c2) {
    return VectorExtension::DistanceTo(c1.GetTransform().Position(), c2.GetTransform().Position());
}

}  // namespace KorvelUtils::ComponentExtension
