/*
 * Position, direction and normal are all queried with the same progress and end mode, so they
 * describe one spot on the path.
 */
#include "korvelutils/motion/path_animator.hpp"

#include <stdexcept>

#include "engine/scene/transform.hpp"
#include "korvelutils/motion/vertex_path_queries.hpp"

namespace KorvelUtils {

void PathAnimator::ApplyPose() {
    // Checked first, so a missing path throws before the transform is touched.
    if (!curvedPath) throw std::invalid_argument("PathAnimator: curvedPath is not set");
    using namespace VertexPathQueries;
    const VertexPath& path = *curvedPath;
    const bool atTime = progressIsPercentage;
    Transform& t = GetTransform();
    t.SetPosition(atTime ? GetPointAtTime(path, progress, endOfPathMode)
                         : GetPointAtDistance(path, progress, endOfPathMode));
    if (!controlRotation) return;
    Vector3 dir = atTime ? GetDirectionAtTime(path, progress, endOfPathMode)
                         : GetDirectionAtDistance(path, progress, endOfPathMode);
    if (!isLookingForward) dir = -dir;
    // World up cannot fix the roll of a direction parallel to it, so on a vertical stretch the
    // path's normal is used even when usePathNormals is false.
    const bool vertical = Vector3::Near(dir, Vector3::up()) || Vector3::Near(dir, Vector3::down());
    if (!vertical && !usePathNormals) {
        t.SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
        return;
    }
    const Vector3 normal = atTime ? GetNormalAtTime(path, progress, endOfPathMode)
                                  : GetNormalAtDistance(path, progress, endOfPathMode);
    t.SetRotation(Quaternion::LookRotation(dir, normal));
}

}  // namespace KorvelUtils
