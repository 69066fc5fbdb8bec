#pragma once
// CameraExtension: the view of an orthographic camera measured in world units.
#include "engine/core/rect.hpp"
#include "engine/render/camera.hpp"

namespace KorvelUtils::CameraExtension {

/// 2 · orthographic size.
[[nodiscard]] float OrthographicHeight(const Camera& cam);
/// aspect · orthographic size · 2.
[[nodiscard]] float OrthographicWidth(const Camera& cam);
/// (OrthographicWidth, OrthographicHeight).
[[nodiscard]] Vector2 OrthographicSize(const Camera& cam);
/// The view's size as a rectangle centred on (0, 0), wherever the camera stands.
[[nodiscard]] Rect OrthographicRect(const Camera& cam);

}  // namespace KorvelUtils::CameraExtension
