#pragma once
// RenderDevice: one SDL drawing target (a window with its renderer, or an offscreen software
// surface). It is shared by whoever draws on it, so the renderer outlives every texture and cache
// that was made for it.
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

/// One SDL drawing target (a window with its renderer, or an offscreen software surface).
class RenderDevice {
  public:
    /// A software renderer drawing into a new w x h surface; works with no display at all.
    static std::shared_ptr<RenderDevice> CreateOffscreen(int width, int height);
    /// Takes ownership of a window and its renderer.
    static std::shared_ptr<RenderDevice> AdoptWindow(SDL_Window* window, SDL_Renderer* renderer);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }
    [[nodiscard]] SDL_Window* Window() const { return window_; }
    /// The offscreen surface; nullptr for a window.
    [[nodiscard]] SDL_Surface* Surface() const { return surface_; }
    [[nodiscard]] bool IsOffscreen() const { return surface_ != nullptr; }
    /// The drawable size in pixels (a high-density window has more pixels than points).
    void OutputSize(int& width, int& height) const;
    /// Copies what was drawn into a new RGBA surface (top row first); nullptr on failure.
    [[nodiscard]] SDL_Surface* ReadBack() const;
    /// Says that what the target shows may be gone (resized, uncovered): the next frame is drawn
    /// even if it is the same as the last one.
    void LoseShownFrame() { ++shownFrameEpoch_; }
    [[nodiscard]] unsigned long long ShownFrameEpoch() const { return shownFrameEpoch_; }

  private:
    RenderDevice() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    unsigned long long shownFrameEpoch_ = 0;
};
