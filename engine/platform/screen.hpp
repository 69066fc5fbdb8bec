#pragma once
// The screen: the part of the drawing surface (the window, or the headless target) that the game
// uses, in pixels. The game lays out for shapes from 4:3 to 21:9; a surface outside that range (a
// phone held upright, a very wide monitor) shows the game in its middle with bars beside it.
// Layout, cameras and the pointer all read the game's part; only the renderer sees the bars.
#include <algorithm>
#include <cmath>

/// The size of the drawing surface in pixels (the window, or the headless target).
class Screen {
  public:
    /// The narrowest and widest shapes the game lays out for (width over height).
    static constexpr double kNarrowest = 4.0 / 3.0;
    static constexpr double kWidest = 21.0 / 9.0;

    /// The game's part of the surface.
    static int width() { return width_; }
    static int height() { return height_; }
    /// Its lower-left corner on the surface, in pixels from the surface's left and bottom edges.
    static int offsetX() { return offsetX_; }
    static int offsetY() { return offsetY_; }
    /// The whole drawing surface.
    static int surfaceWidth() { return surfaceWidth_; }
    static int surfaceHeight() { return surfaceHeight_; }

    /// Uses the whole of a `w` x `h` surface, whatever its shape (tests and tools).
    static void SetSize(int w, int h) {
        surfaceWidth_ = width_ = w, surfaceHeight_ = height_ = h;
        offsetX_ = offsetY_ = 0;
    }
    /// Set by the platform when the surface is created or resized: the game takes the largest
    /// centred part of it whose shape lies between kNarrowest and kWidest.
    static void SetSurfaceSize(int w, int h) {
        surfaceWidth_ = w, surfaceHeight_ = h;
        width_ = w, height_ = h;
        if (w > 0 && h > 0) {
            const double aspect = static_cast<double>(w) / h;
            if (aspect < kNarrowest) height_ = std::max(1, static_cast<int>(std::lround(w / kNarrowest)));
            if (aspect > kWidest) width_ = std::max(1, static_cast<int>(std::lround(h * kWidest)));
        }
        offsetX_ = (w - width_) / 2;
        offsetY_ = (h - height_) / 2;
    }

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline int offsetX_ = 0;
    static inline int offsetY_ = 0;
    static inline int surfaceWidth_ = 1280;
    static inline int surfaceHeight_ = 720;
};
