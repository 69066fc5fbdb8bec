/*
 * Converts points between world, viewport (0 to 1 across the view) and screen pixels, and keeps
 * the list of enabled cameras that main searches. The screen conversions go through the viewport
 * ones, which both take the view's size from HalfExtentsAt, so the two directions agree. Enabling
 * adds a camera to the list and disabling removes it, so one that is enabled again moves to the
 * end.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.hpp"
#include "engine/scene/game_object.hpp"

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

float Camera::OrthographicSize() const {
    const float aspect = Aspect();
    // With minimumHalfWidth 9 and orthographicSize 5, an aspect of 1.5 needs 9 / 1.5 = 6, so the
    // view grows to 6; an aspect of 2 needs 4.5, so 5 stays.
    const float forWidth = aspect > 0 ? minimumHalfWidth / aspect : 0.0f;
    // A rounding error above the height asked for is not a reason to change the view.
    return forWidth > orthographicSize * 1.00001f ? forWidth : orthographicSize;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : all_) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    ClassWide::Keep<&all_>();
    all_.push_back(this);
}
void Camera::OnDisable() { std::erase(all_, this); }

Vector2 Camera::HalfExtentsAt(float depth) const {
    float halfH = orthographic ? OrthographicSize() : depth * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfH * Aspect(), halfH};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Vector2 half = HalfExtentsAt(vp.z);
    const Transform& t = GetTransform();
    // Maps 0..1 to -1..1: x = 0.75 lands half of half.x to the right of the centre.
    return t.Position() + t.Right() * ((vp.x * 2.0f - 1.0f) * half.x) +
           t.Up() * ((vp.y * 2.0f - 1.0f) * half.y) + t.Forward() * vp.z;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    Vector3 d = world - t.Position();
    float depth = Vector3::Dot(d, t.Forward());
    Vector2 half = HalfExtentsAt(orthographic ? 0.0f : depth);
    // At depth 0 a perspective view has no extent; the point then counts as the centre, 0.5,
    // instead of dividing by zero.
    float x = half.x != 0 ? Vector3::Dot(d, t.Right()) / half.x : 0.0f;
    float y = half.y != 0 ? Vector3::Dot(d, t.Up()) / half.y : 0.0f;
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return ViewportToWorldPoint({w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    return {vp.x * static_cast<float>(Screen::width()), vp.y * static_cast<float>(Screen::height()), vp.z};
}
