/*
 * Copies what the projection needs from a camera once, so that each later query is little more
 * than dot products against the stored axes. Both pixel queries first get half the view's height
 * at the point's depth, and the aspect gives the width from it.
 */
#include "engine/render/world_view.hpp"

#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

WorldView::WorldView(const Camera& camera, int pixelWidth, int pixelHeight) {
    const Transform& t = camera.GetTransform();
    Quaternion r = t.Rotation();
    position_ = t.Position();
    right_ = r * Vector3::right();
    up_ = r * Vector3::up();
    forward_ = r * Vector3::forward();
    cameraRotated_ = !(r == Quaternion::identity());
    orthographic_ = camera.orthographic;
    orthographicSize_ = camera.OrthographicSize();
    tanHalfFov_ = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    aspect_ = camera.Aspect();
    width_ = static_cast<float>(pixelWidth);
    height_ = static_cast<float>(pixelHeight);
}

float WorldView::HalfHeightAt(float depth) const {
    return orthographic_ ? orthographicSize_ : depth * tanHalfFov_;
}

Vector2 WorldView::ToPixels(Vector3 world) const {
    Vector3 d = world - position_;
    float halfH = HalfHeightAt(Vector3::Dot(d, forward_));
    float halfW = halfH * aspect_;
    float vx = halfW != 0 ? Vector3::Dot(d, right_) / halfW : 0.0f;
    float vy = halfH != 0 ? Vector3::Dot(d, up_) / halfH : 0.0f;
    // The view's centre, vx and vy 0, lands mid-target; vy 1, the top edge, gives height_ -
    // height_ = 0, since pixel rows count downwards.
    return {(vx + 1.0f) * 0.5f * width_, height_ - (vy + 1.0f) * 0.5f * height_};
}

Vector2 WorldView::PixelsPerUnit(Vector3 world) const {
    float halfH = HalfHeightAt(Vector3::Dot(world - position_, forward_));
    // In perspective, a point level with the camera or behind it has no size on screen.
    if (halfH <= 0) return {0, 0};
    return {width_ / (2.0f * halfH * aspect_), height_ / (2.0f * halfH)};
}

float WorldView::ScreenAngle(Quaternion rotation) const {
    if (!cameraRotated_ && rotation == Quaternion::identity()) return 0.0f;
    Vector3 axis = rotation * Vector3::right();
    return std::atan2(Vector3::Dot(axis, up_), Vector3::Dot(axis, right_)) * Mathf::Rad2Deg;
}
