/*
 * Builds a template between BeginBuild and EndBuild, so create and enable hooks wait until its
 * root is posed and parented.
 */
#include "engine/scene/template.hpp"

#include <stdexcept>

#include "engine/scene/engine.hpp"

namespace {
GameObject& Build(const Template& t, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!t) throw std::invalid_argument("Instantiate: the template \"" + t.name + "\" is empty");
    Engine& e = Engine::Current();
    e.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &t.build();
        Transform& tr = root->GetTransform();
        if (position) tr.SetPosition(*position);
        if (rotation) tr.SetRotation(*rotation);
        // Parenting follows posing: a given position is a world one that SetParent keeps, while
        // without one the template's own pose becomes relative to the parent.
        if (parent) tr.SetParent(parent, position != nullptr);
    } catch (...) {
        // Balances BeginBuild on the failing path too.
        e.EndBuild();
        throw;
    }
    e.EndBuild();
    return *root;
}
}  // namespace

GameObject& Instantiate(const Template& t, Transform* parent) { return Build(t, parent, nullptr, nullptr); }

GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(t, parent, &position, &rotation);
}
