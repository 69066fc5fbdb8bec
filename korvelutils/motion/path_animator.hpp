#pragma once
// PathAnimator: places its object on a sampled path at a time (fraction) or a distance (absolute
// progress) and, if asked, turns it along the path, using the path's normals for up unless told
// to keep world up.
#include <memory>

#include "korvelutils/geometry/vertex_path.hpp"
#include "korvelutils/motion/end_of_path_mode.hpp"
#include "korvelutils/motion/progress_animator.hpp"

namespace KorvelUtils {

/// Places its object on a sampled path at a time (fraction) or a distance (absolute progress) and, if asked,
/// turns it along the path, using the path's normals for up unless told to keep world up.
class PathAnimator : public ProgressAnimator {
  public:
    /// The path to follow; required.
    std::shared_ptr<VertexPath> curvedPath;
    /// Passed unchanged to every query.
    EndOfPathMode endOfPathMode = EndOfPathMode::Loop;
    bool controlRotation = true;
    /// False faces backwards along the path.
    bool isLookingForward = true;
    /// False keeps world up as the up direction (unless the path runs straight up or down).
    bool usePathNormals = true;

  protected:
    void ApplyPose() override;
};

}  // namespace KorvelUtils
