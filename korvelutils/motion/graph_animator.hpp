#pragma once
// GraphAnimator: moves an object along the A* path between two graph nodes by driving a
// BetweenTransformsAnimator over the path's segments. The path is searched afresh on every update.
#include "engine/scene/object.hpp"
#include "korvelutils/graphs/graph_node.hpp"
#include "korvelutils/motion/between_transforms_animator.hpp"
#include "korvelutils/motion/progress_animator.hpp"

namespace KorvelUtils {

/// Moves an object along the A* path between two graph nodes by driving a BetweenTransformsAnimator over the
/// path's segments.
class GraphAnimator : public ProgressAnimator {
  public:
    Ref<BetweenTransformsAnimator> betweenTransformsAnimator;
    Ref<GraphNode> startNode;
    Ref<GraphNode> finishNode;

    /// The nodes from start to finish; empty when the finish cannot be reached.
    [[nodiscard]] GraphNode::NodeList Path() const;
    /// The path's length (+infinity when there is none).
    [[nodiscard]] float PathLength() const;
    /// The distance along the path in world units.
    [[nodiscard]] float ProgressAsValue() const {
        return progressIsPercentage ? progress * PathLength() : progress;
    }

    /// Only stores the node; the pose follows at the next UpdateAnimation.
    void SetStartNode(GraphNode* newNode) { startNode = newNode; }
    void SetFinishNode(GraphNode* newNode) { finishNode = newNode; }

  protected:
    void ApplyPose() override;
};

}  // namespace KorvelUtils
