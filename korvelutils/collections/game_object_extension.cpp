/*
 * Flattens transform hierarchies, reads and extends line renderers, and edits animation keys. The
 * scene object walk reuses the transform walk and maps each result to its owner. Both curve
 * inversions share one mirroring helper, so they give the same keys.
 */
#include "korvelutils/collections/game_object_extension.hpp"

#include <algorithm>

#include "korvelutils/collections/collection_aggregates.hpp"
#include "korvelutils/collections/vector_core.hpp"

namespace KorvelUtils::GameObjectExtension {

namespace detail {
void AppendDescendants(const Transform& t, std::vector<Transform*>& out) {
    for (Transform* child : t.Children()) {
        // Adding the child before recursing puts each parent ahead of its own descendants.
        out.push_back(child);
        AppendDescendants(*child, out);
    }
}
}  // namespace detail

namespace {
/// Time negated then moved by +1 (t lands at 1 - t), value kept, tangents negated.
Keyframe Mirrored(const Keyframe& k) {
    // Scaling time by -1 also divides the tangents by -1: a key at 0.25 with slope 2 moves to
    // -0.25, then 0.75, with slope -2.
    return WithTime(ScaledBy(k, {-1.0f, 1.0f}), [](float t) { return t + 1.0f; });
}
}  // namespace

std::vector<Transform*> GetChildrenFamilies(const Transform& self) {
    std::vector<Transform*> out;
    detail::AppendDescendants(self, out);
    return out;
}

std::vector<GameObject*> GetChildrenFamilies(const GameObject& self) {
    std::vector<GameObject*> out;
    for (Transform* t : GetChildrenFamilies(self.GetTransform())) out.push_back(&t->GetGameObject());
    return out;
}

std::vector<Vector3> GetPositionList(const LineRenderer& line) { return line.GetPositions(); }

void AddPosition(LineRenderer& line, Vector3 pos) {
    const int count = line.positionCount();
    // The old count is the new last index, so the line must grow before that point is set.
    line.SetPositionCount(count + 1);
    line.SetPosition(count, pos);
}

float GetLength(const LineRenderer& line) {
    return CollectionExtension::SumPairs(line.GetPositions(), &VectorExtension::DistanceTo);
}

Keyframe WithValue(Keyframe k, float newValue) {
    k.value = newValue;
    return k;
}

Keyframe WithTime(Keyframe k, float newTime) {
    k.time = newTime;
    return k;
}

Keyframe ScaledBy(const Keyframe& k, Vector2 vector) {
    return Keyframe{k.time * vector.x, k.value * vector.y, k.inTangent * vector.y / vector.x,
                    k.outTangent * vector.y / vector.x};
}

std::vector<Keyframe> InvertedCurve(const std::vector<Keyframe>& list) {
    std::vector<Keyframe> out;
    out.reserve(list.size());
    for (auto it = list.rbegin(); it != list.rend(); ++it) out.push_back(Mirrored(*it));
    return out;
}

void InvertCurve(std::vector<Keyframe>& list) {
    // Mirroring flips the time order, so reversing keeps ascending keys ascending: times 0, 0.25,
    // 1 become 0, 0.75, 1.
    std::ranges::reverse(list);
    for (Keyframe& k : list) k = Mirrored(k);
}

}  // namespace KorvelUtils::GameObjectExtension
