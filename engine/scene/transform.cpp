/*
 * Stores the pose relative to the parent and derives world values by recursing up the parent chain
 * on every call, with nothing cached. World setters convert their argument into the parent's space
 * and then go through the local setters, which raise the version that reveals a move. A parent
 * pointer and the parent's child list mirror each other, so SetParent updates both before it tells
 * the scene object.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/game_object.hpp"

void Transform::SetLocalPosition(Vector3 p) { localPosition_ = p, Touch(); }
void Transform::SetLocalRotation(Quaternion q) { localRotation_ = q, Touch(); }
void Transform::SetLocalScale(Vector3 s) { localScale_ = s, Touch(); }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Undoes TransformPoint from the outside in: ancestors first, then position, rotation and
    // scale. For an unrotated root at x 10 with scale 2, world 14 gives (14 - 10) / 2 = 2; an axis
    // of zero scale gives 0 instead of a division by zero.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto div = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    SetRotation(Quaternion::LookRotation(target - Position(), up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Tested before anything changes: a cycle would keep the walks up the parent chain from
    // ending.
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw std::invalid_argument(
            "SetParent: a transform cannot become a child of itself or of its own child");
    // Read before relinking, because these getters follow parent_.
    Vector3 wp = Position();
    Quaternion wr = Rotation();
    Vector3 ws = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 becomes local 3; a zero parent axis takes the
        // world value unchanged.
        auto div = [](float a, float s) { return s != 0.0f ? a / s : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    Touch();
    GetGameObject().OnParentChanged();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("GetChild: index " + std::to_string(index) + " outside the " +
                                std::to_string(ChildCount()) + " children");
    return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return GetGameObject().RootIndex();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    // Clamped after the removal: of three children two remain, so index 5 becomes 2, the last
    // place.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->GetGameObject().Name() == name) return c;
    return nullptr;
}

unsigned long long Transform::Version() const {
    return version_ + (parent_ ? parent_->Version() * 1315423911ULL : 0);
}
