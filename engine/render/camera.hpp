#pragma once
// Camera: looks along its forward axis; orthographic for the 2D scenes. Converts between screen
// pixels (origin bottom-left) and world units.
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"
#include "engine/scene/component.hpp"

/// Looks along its forward axis; orthographic for the 2D scenes.
class Camera final : public Component {
  public:
    bool orthographic = true;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Half the view width, in world units, that an orthographic view keeps on any screen shape
    /// (0: none): on a screen too narrow for it the view grows taller instead, so a play area of
    /// this width and of the height above stays in sight.
    float minimumHalfWidth = 0.0f;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Width over height; follows the screen unless set.
    [[nodiscard]] float Aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }
    /// The half height actually shown: orthographicSize, or more where minimumHalfWidth asks for it.
    [[nodiscard]] float OrthographicSize() const;
    void SetOrthographicSize(float s) { orthographicSize = s; }
    [[nodiscard]] float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float f) { fieldOfView = f; }

    /// The main camera: the first enabled camera on an object tagged "MainCamera", else the first
    /// enabled camera; nullptr when there is none.
    static Camera* main();

    /// Screen point (x, y pixels; z the depth in front of the camera) to a world point.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// World point to screen pixels; z is the depth in front of the camera.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    /// Half extents of the view at a given depth, in world units.
    [[nodiscard]] Vector2 HalfExtentsAt(float depth) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float aspect_ = 0;
    static inline std::vector<Camera*> all_;
};
