#pragma once
// LineRenderer: a polyline through its points, with a width and a colour that run from the first
// point to the last. Points are world positions, or local to the object when useWorldSpace is off.
#include <span>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/renderer.hpp"

/// A polyline through its points, with a width and a colour that run from the first point to the last.
class LineRenderer final : public Renderer {
  public:
    /// Widths in world units at the first and the last point.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Joins the last point back to the first.
    bool loop = false;
    bool useWorldSpace = true;

    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin, or drops points from the end.
    void SetPositionCount(int count);
    /// The point at `index`; an index outside the points is an error.
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    /// All points, in order.
    [[nodiscard]] std::vector<Vector3> GetPositions() const { return positions_; }
    /// Replaces every point; the count becomes the list's length.
    void SetPositions(std::span<const Vector3> positions) {
        positions_.assign(positions.begin(), positions.end());
    }
    /// Sets both widths.
    void SetWidth(float width) { startWidth = endWidth = width; }
    /// Sets both colours.
    void SetColor(Color c) { startColor = endColor = c; }

    void Draw(Painter& painter) override;

  private:
    void CheckIndex(int index, const char* what) const;
    std::vector<Vector3> positions_;
    // The points as drawn, kept between frames so that drawing allocates nothing.
    std::vector<Vector2> points_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};
