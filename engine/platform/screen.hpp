#pragma once
// The size of the drawing surface in pixels (the window, or the headless target).

/// The size of the drawing surface in pixels (the window, or the headless target).
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    /// Set by the platform when the window is created or resized.
    static void SetSize(int w, int h) { width_ = w, height_ = h; }

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};
