#pragma once
// WorldView: the main camera's projection captured once per frame, turning world points into
// target pixels (origin top-left, y down, as SDL draws).
#include "engine/core/quaternion.hpp"
#include "engine/core/vector.hpp"

class Camera;

/// The main camera's projection captured once per frame, turning world points into target pixels (origin top-
/// left, y down, as SDL draws).
class WorldView {
  public:
    /// An unrotated orthographic view at the origin (used when no camera is drawing).
    WorldView() = default;
    WorldView(const Camera& camera, int pixelWidth, int pixelHeight);

    /// A world point in target pixels (top-left origin, y down).
    [[nodiscard]] Vector2 ToPixels(Vector3 world) const;
    /// Pixels per world unit along x and y at a world point (depth matters only in perspective).
    [[nodiscard]] Vector2 PixelsPerUnit(Vector3 world) const;
    /// The on-screen angle, in degrees counter-clockwise, of an object's x axis under `rotation`;
    /// 0 for an unrotated object seen by an unrotated camera.
    [[nodiscard]] float ScreenAngle(Quaternion rotation) const;

  private:
    [[nodiscard]] float HalfHeightAt(float depth) const;
    Vector3 position_{};
    Vector3 right_{1, 0, 0}, up_{0, 1, 0}, forward_{0, 0, 1};
    bool orthographic_ = true;
    bool cameraRotated_ = false;
    float orthographicSize_ = 5.0f;
    float tanHalfFov_ = 0.57735f;
    float aspect_ = 1.0f;
    float width_ = 1.0f, height_ = 1.0f;
};
