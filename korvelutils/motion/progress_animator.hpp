#pragma once
// ProgressAnimator: the shared shape of the animators that something else drives. An event calls
// UpdateAnimation(newProgress), which stores the progress and applies the pose at once; they never
// advance by themselves. `progress` is a fraction of the whole (0 start, 1 end) while
// progressIsPercentage holds, else an amount in the animator's own unit.
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// The shared shape of the animators that something else drives.
class ProgressAnimator : public Component {
  public:
    bool progressIsPercentage = true;
    float progress = 0;

    /// Stores `newProgress` and applies the pose for it.
    void UpdateAnimation(float newProgress) {
        progress = newProgress;
        UpdateAnimation();
    }
    /// Applies the pose for the stored progress.
    void UpdateAnimation() { ApplyPose(); }

    /// Poses the object once on its first frame.
    void OnFirstFrame() override { UpdateAnimation(); }

  protected:
    virtual void ApplyPose() = 0;
};

}  // namespace KorvelUtils
