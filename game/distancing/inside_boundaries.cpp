/*
 * Measures the screen's top-right corner in world units once, on the first frame, then clamps the
 * object's position to it in every late tick. The lower limits mirror the upper ones, and z is
 * left alone.
 */
#include "game/distancing/inside_boundaries.hpp"

#include <stdexcept>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

namespace {

/// Below the range gives the lower end, otherwise above it the upper end.
float Limit(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void InsideBoundaries::OnFirstFrame() {
    Camera* cam = Camera::main();
    if (!cam) throw std::logic_error("InsideBoundaries: there is no main camera to measure the screen with");
    const float depth = cam->GetTransform().Position().z;
    screenBounds = cam->ScreenToWorldPoint(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), depth});
}

void InsideBoundaries::OnLateFrameTick(float) {
    Transform& t = GetTransform();
    const Vector3 p = t.Position();
    const float x = Limit(p.x, objectWidth - screenBounds.x, screenBounds.x - objectWidth);
    // With a bound of 5 and a height of 1, y is held between -1.9 and 4.
    const float y = Limit(p.y, objectHeight - screenBounds.y + 2.1f, screenBounds.y - objectHeight);
    t.SetPosition({x, y, p.z});
}
