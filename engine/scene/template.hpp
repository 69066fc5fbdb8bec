#pragma once
// Templates: stored hierarchies that scene data instantiates at a position and rotation.
#include <functional>
#include <string>

#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"

class GameObject;
class Transform;

/// A stored hierarchy that Instantiate builds in the active scene.
struct Template {
    std::string name;
    /// Creates the hierarchy at the template's own pose and returns its root.
    std::function<GameObject&()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds the template in the active scene at its own pose. Create and enable hooks run before it
/// returns, so the caller may then set fields; first-frame hooks come on a later frame.
GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
/// Builds the template at a world position and rotation, not parented unless `parent` is given.
GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
