/*
 * Publishes the index of a direct child.
 */
#include "korvelutils/values/transform_children_mux.hpp"

#include "engine/scene/transform.hpp"
#include "korvelutils/geometry/transform_extension.hpp"

namespace KorvelUtils {

void TransformChildrenMux::Invoke(Transform* child) const {
    Transform& own = GetTransform();
    // A deeper descendant fails the parent test, so GetChildIndex is asked about direct children
    // only.
    if (!child || child->Parent() != &own) return;
    onInvoked.Invoke(TransformExtension::GetChildIndex(own, *child));
}

}  // namespace KorvelUtils
