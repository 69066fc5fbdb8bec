#pragma once
// Float and integer rectangles.
#include <algorithm>

#include "engine/core/vector.hpp"

/// A float rectangle; min and max come straight from x and x + width, so a negative width is allowed.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 p) { x = p.x, y = p.y; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(Vector2 s) { width = s.x, height = s.y; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    /// Moves the rectangle so that its centre is `c`; the size is kept.
    constexpr void SetCenter(Vector2 c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    /// Setting xMin keeps xMax where it is.
    constexpr void SetXMin(float v) {
        float mx = x + width;
        x = v;
        width = mx - x;
    }
    constexpr void SetYMin(float v) {
        float my = y + height;
        y = v;
        height = my - y;
    }
    /// Setting xMax keeps x where it is.
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    [[nodiscard]] constexpr Vector2 min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr void SetMin(Vector2 v) { SetXMin(v.x), SetYMin(v.y); }
    constexpr void SetMax(Vector2 v) { SetXMax(v.x), SetYMax(v.y); }
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

/// An integer rectangle; xMin is the smaller and xMax the larger of x and x + width.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const RectInt&) const = default;
    // The far corner is summed in 64 bits; a corner beyond the int range is rejected
    // (std::out_of_range) rather than wrapped to the other end of the grid.
    [[nodiscard]] constexpr int xMin() const { return std::min(x, FarX()); }
    [[nodiscard]] constexpr int yMin() const { return std::min(y, FarY()); }
    [[nodiscard]] constexpr int xMax() const { return std::max(x, FarX()); }
    [[nodiscard]] constexpr int yMax() const { return std::max(y, FarY()); }
    [[nodiscard]] constexpr Vector2Int position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2Int size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2Int min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    [[nodiscard]] constexpr Vector2 center() const {
        return {static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                static_cast<float>(y) + static_cast<float>(height) / 2.0f};
    }
    [[nodiscard]] constexpr bool Contains(Vector2Int p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }

  private:
    [[nodiscard]] constexpr int FarX() const { return Mathf::AddChecked(x, width); }
    [[nodiscard]] constexpr int FarY() const { return Mathf::AddChecked(y, height); }
};
