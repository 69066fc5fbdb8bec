#include "korvelutils/motion/graph_animator.hpp"

#include <vector>

namespace KorvelUtils {

GraphNode::NodeList GraphAnimator::Path() const {
    GraphNode::Path path = startNode->AStar_PathFinding(finishNode);
    return path ? std::move(*path) : GraphNode::NodeList{};
}

float GraphAnimator::PathLength() const { return startNode->PathDistanceTo(finishNode); }

void GraphAnimator::ApplyPose() {
    const GraphNode::NodeList path = Path();
    BetweenTransformsAnimator& driven = *betweenTransformsAnimator;
    if (path.empty()) return;  // the finish cannot be reached: stay where it is
    if (path.size() == 1) {
        // Start and finish are one node: stand on it. Posed as a fraction, since an absolute
        // progress would be divided by the zero distance between the node and itself.
        driven.firstTransform = driven.secondTransform = &path.front()->GetTransform();
        const bool wasPercentage = driven.progressIsPercentage;
        driven.progressIsPercentage = true;
        driven.UpdateAnimation(0);
        driven.progressIsPercentage = wasPercentage;
        return;
    }
    std::vector<float> lengths;
    float total = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        lengths.push_back(Vector3::Distance(path[k]->Position(), path[k + 1]->Position()));
        total += lengths.back();
    }
    const float distance = progressIsPercentage ? progress * total : progress;
    // The first segment whose running sum passes the distance; at or past the end, the last one.
    std::size_t i = 0;
    float ahead = 0;
    while (i + 1 < lengths.size() && ahead + lengths[i] <= distance) ahead += lengths[i++];
    driven.firstTransform = &path[i]->GetTransform();
    driven.secondTransform = &path[i + 1]->GetTransform();
    float local = distance - ahead;
    if (driven.progressIsPercentage) local /= lengths[i];
    driven.UpdateAnimation(local);
}

}  // namespace KorvelUtils
