#pragma once
// Transform: position, rotation and scale of a scene object, its parent and its ordered children.
#include <vector>

#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"

/// Position, rotation and scale of a scene object, its parent and its ordered children.
class Transform final : public Component {
  public:
    // Slabs of their own: passes over many objects read transforms one after another.
    static void* operator new(std::size_t size) { return SlabPool::Allocate(size, SlabLane<Transform>()); }
    static void operator delete(void* p, std::size_t size) noexcept {
        SlabPool::Free(p, size, SlabLane<Transform>());
    }
    // A transform made for a child object: apart from the roots, which a pass over many objects'
    // positions reads one after another.
    static void* operator new(std::size_t size, SlabPool::Stream stream) {
        return SlabPool::Allocate(size, SlabLane<Transform>(), stream);
    }
    static void operator delete(void* p, SlabPool::Stream) noexcept {
        SlabPool::Free(p, sizeof(Transform), SlabLane<Transform>());
    }
    [[nodiscard]] std::string_view TypeName() const override { return "Transform"; }

    // Local space (relative to the parent).
    [[nodiscard]] Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    [[nodiscard]] Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    [[nodiscard]] Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    [[nodiscard]] Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World space.
    [[nodiscard]] Vector3 Position() const {
        return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    }
    void SetPosition(Vector3 p);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale, ignoring any skew that rotated parents introduce.
    [[nodiscard]] Vector3 LossyScale() const;
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::up(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::right(); }

    /// Local point to world point (scale, rotation, position, up the parent chain).
    [[nodiscard]] Vector3 TransformPoint(Vector3 p) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 p) const;
    /// Local direction to world direction, rotation only.
    [[nodiscard]] Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(Rotation()) * d;
    }
    /// Local vector to world vector, scale included.
    [[nodiscard]] Vector3 TransformVector(Vector3 v) const;
    void Translate(Vector3 d) { SetPosition(Position() + d); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }
    /// Turns the object so that its forward axis points at `target`.
    void LookAt(Vector3 target, Vector3 up = Vector3::up());

    // Hierarchy.
    [[nodiscard]] Transform* Parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept. A null parent makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index`; an index outside the children is an error.
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] const SlabPool::SmallList<Transform*>& Children() const { return children_; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    [[nodiscard]] Transform& Root();
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    /// The first child with that name, searching this level only; nullptr when none.
    [[nodiscard]] Transform* Find(std::string_view name) const;
    /// Changes every time this transform or an ancestor moves; physics uses it to notice edits.
    [[nodiscard]] unsigned long long Version() const;

  private:
    friend class GameObject;
    friend class Engine;
    void Touch() { ++version_; }
    // Position, version and parent first: reading or moving a root touches few bytes. The scale
    // fills the room a lone position would leave before the version.
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    unsigned long long version_ = 0;
    Transform* parent_ = nullptr;
    Quaternion localRotation_{};
    SlabPool::SmallList<Transform*> children_;
};
