#pragma once
// BetweenTransformsAnimator: places its object between two others: world position and rotation,
// and local scale, each blended by the fraction limited to 0..1.
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/motion/progress_animator.hpp"

namespace KorvelUtils {

/// Places its object between two others: world position and rotation, and local scale, each blended by the
/// fraction limited to 0..1.
class BetweenTransformsAnimator : public ProgressAnimator {
  public:
    Ref<Transform> firstTransform;
    Ref<Transform> secondTransform;
    bool controlPosition = true;
    bool controlRotation = false;
    bool controlScale = false;

    /// progress, or progress in world units / the distance between the two objects.
    [[nodiscard]] float ProgressAsPercentage() const;

    void SetFirstTranform(Transform* newTransform) { firstTransform = newTransform; }
    void SetSecondTranform(Transform* newTransform) { secondTransform = newTransform; }
    /// Uses the component's object.
    void SetFirstComponent(Component* newComponent);
    void SetSecondComponent(Component* newComponent);

  protected:
    void ApplyPose() override;
};

}  // namespace KorvelUtils
