#pragma once
// GameObjectExtension: switching lists of scene objects on and off, collecting components from
// lists and from whole child hierarchies, reading, extending and measuring line renderers, and
// editing and mirroring animation curve keys.
// List entries may be plain pointers or Ref handles to scene objects, transforms or components.
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/collections/list_concepts.hpp"

namespace KorvelUtils::GameObjectExtension {

namespace detail {

/// The scene object an entry stands for: the object itself, or the one a component belongs to.
/// An absent entry is an error.
template <typename E>
GameObject& SceneObjectOf(const E& entry, const char* operation) {
    if constexpr (std::is_pointer_v<E> || requires { entry.Get(); }) {
        auto* p = [&] {
            if constexpr (std::is_pointer_v<E>)
                return entry;
            else
                return entry.Get();
        }();
        if (!p) throw std::invalid_argument(std::string(operation) + ": the list holds an absent entry");
        return SceneObjectOf(*p, operation);
    } else if constexpr (std::derived_from<E, Component>) {
        return entry.GetGameObject();
    } else {
        static_assert(std::derived_from<E, GameObject>,
                      "entries must be scene objects, transforms or components");
        return const_cast<GameObject&>(static_cast<const GameObject&>(entry));
    }
}

void AppendDescendants(const Transform& t, std::vector<Transform*>& out);

}  // namespace detail

/// Sets the own active flag of every scene object in the list, in order.
template <Sequence L>
void SetAllActive(L&& list, bool value) {
    for (auto&& e : list) detail::SceneObjectOf(e, "SetAllActive").SetActive(value);
}

/// The TComponent of each entry's scene object, in list order; entries without one are skipped.
template <typename TComponent, Sequence L>
[[nodiscard]] std::vector<TComponent*> GetAllComponents(L&& list) {
    std::vector<TComponent*> out;
    for (auto&& e : list)
        if (TComponent* c = detail::SceneObjectOf(e, "GetAllComponents").template GetComponent<TComponent>())
            out.push_back(c);
    return out;
}

/// Every descendant of `self` (not itself), depth first, children in hierarchy order.
[[nodiscard]] std::vector<Transform*> GetChildrenFamilies(const Transform& self);
/// The scene objects of those descendants, in the same order.
[[nodiscard]] std::vector<GameObject*> GetChildrenFamilies(const GameObject& self);

/// The TComponent of each descendant of the component's scene object that has one, depth first.
template <typename TComponent>
requires std::derived_from<TComponent, Component> &&(!std::same_as<TComponent, Transform>)
    [[nodiscard]] std::vector<TComponent*> GetChildrenFamilies(const TComponent& self) {
    std::vector<TComponent*> out;
    for (Transform* t : GetChildrenFamilies(self.GetTransform()))
        if (TComponent* c = t->GetGameObject().template GetComponent<TComponent>()) out.push_back(c);
    return out;
}

/// The line's points, in order.
[[nodiscard]] std::vector<Vector3> GetPositionList(const LineRenderer& line);
/// Adds one point at the end of the line.
void AddPosition(LineRenderer& line, Vector3 pos);
/// The summed distances between consecutive points (not closed); 0 for fewer than two points.
[[nodiscard]] float GetLength(const LineRenderer& line);

/// The key with its value replaced.
[[nodiscard]] Keyframe WithValue(Keyframe k, float newValue);
/// The key with its value replaced by valueFunc(value).
template <typename F>
requires std::is_invocable_r_v<float, F&, float>
[[nodiscard]] Keyframe WithValue(Keyframe k, F valueFunc) {
    return WithValue(k, static_cast<float>(std::invoke(valueFunc, k.value)));
}

/// The key with its time replaced.
[[nodiscard]] Keyframe WithTime(Keyframe k, float newTime);
/// The key with its time replaced by timeFunc(time).
template <typename F>
requires std::is_invocable_r_v<float, F&, float>
[[nodiscard]] Keyframe WithTime(Keyframe k, F timeFunc) {
    return WithTime(k, static_cast<float>(std::invoke(timeFunc, k.time)));
}

/// Time times vector.x, value times vector.y, both tangents times vector.y / vector.x; the new key
/// has the engine's default weights. A vector.x of 0 gives infinite or NaN tangents.
[[nodiscard]] Keyframe ScaledBy(const Keyframe& k, Vector2 vector);

/// The keys in reverse order, each mirrored about t = 0.5: time t goes to 1 - t, the value stays
/// and both tangents are negated (not swapped).
[[nodiscard]] std::vector<Keyframe> InvertedCurve(const std::vector<Keyframe>& list);
/// The same mirroring, done in place.
void InvertCurve(std::vector<Keyframe>& list);

}  // namespace KorvelUtils::GameObjectExtension
