/*
 * Measures an orthographic camera's view from its orthographic size, which is half the height, and
 * its aspect: size 5 at aspect 1.6 gives 16 by 10.
 */
#include "korvelutils/geometry/camera_extension.hpp"

namespace KorvelUtils::CameraExtension {

float OrthographicHeight(const Camera& cam) { return 2.0f * cam.OrthographicSize(); }

float OrthographicWidth(const Camera& cam) { return cam.Aspect() * cam.OrthographicSize() * 2.0f; }

Vector2 OrthographicSize(const Camera& cam) {
    return {OrthographicWidth(cam), 2.0f * cam.OrthographicSize()};
}

Rect OrthographicRect(const Camera& cam) {
    Rect r;
    r.SetSize(OrthographicSize(cam));
    r.SetCenter({0.0f, 0.0f});
    return r;
}

}  // namespace KorvelUtils::CameraExtension
