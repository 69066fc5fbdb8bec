/*
 * Each late tick works out the scale afresh from the one stored at creation, not from the current
 * scale, so growth does not compound and the object comes back down when the view narrows. Without
 * a main camera, a renderer or a sprite the scale stays as it is.
 */
#include "engine/render/view_cover.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

void ViewCover::OnCreate() {
    baseScale_ = GetTransform().LocalScale();
    Apply();
}

void ViewCover::OnLateFrameTick(float) { Apply(); }

void ViewCover::Apply() {
    const Camera* cam = Camera::main();
    const auto* r = GetComponent<SpriteRenderer>();
    if (!cam || !r || !r->sprite) return;
    const Vector2 size = r->sprite->Size();
    if (size.x <= 0 || size.y <= 0 || baseScale_.x <= 0 || baseScale_.y <= 0) return;
    const float depth = Vector3::Dot(GetTransform().Position() - cam->GetTransform().Position(),
                                     cam->GetTransform().Forward());
    const Vector2 half = cam->HalfExtentsAt(depth);
    // The view's centre may sit off the picture's: cover from the picture's centre outwards.
    const Vector3 off = cam->GetTransform().Position() - GetTransform().Position();
    // With half.x 8, off.x 1, a sprite 10 units wide and a base scale of 1 this is 2 * 9 / 10 =
    // 1.8.
    const float needX = 2.0f * (half.x + std::abs(off.x)) / (size.x * baseScale_.x);
    const float needY = 2.0f * (half.y + std::abs(off.y)) / (size.y * baseScale_.y);
    const float grow = std::max({1.0f, needX, needY});
    const Vector3 scale{baseScale_.x * grow, baseScale_.y * grow, baseScale_.z};
    if (!(GetTransform().LocalScale() == scale)) GetTransform().SetLocalScale(scale);
}
