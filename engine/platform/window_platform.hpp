#pragma once
// WindowPlatform: the desktop and phone window. It opens a resizable SDL window with a hardware
// renderer (vertical sync where available, software otherwise) and, each frame, turns SDL events
// into engine input: mouse buttons and motion, the first touch as the primary button, keys, focus,
// minimise and restore as pause, quit, and resizes (Screen::SetSurfaceSize). Add it to the engine before
// the input module, so that a frame sees its own events.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vector.hpp"
#include "engine/scene/engine_module.hpp"

class RenderDevice;
struct SDL_Window;
union SDL_Event;

/// The desktop and phone window.
class WindowPlatform final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kPlatform; }
    /// Opens the window; throws std::runtime_error when no window can be made (no display).
    WindowPlatform(const std::string& title, int width, int height);
    ~WindowPlatform() override;
    WindowPlatform(const WindowPlatform&) = delete;
    WindowPlatform& operator=(const WindowPlatform&) = delete;

    /// Reads every pending SDL event.
    void Poll() override;
    /// Turns one SDL event into engine input (Poll calls it; tests feed events through it).
    void HandleEvent(const SDL_Event& e);
    /// Queues an application switch on the window's event queue, to the background (`paused`) or
    /// back: the next Poll hears it as it hears a phone's app switch (the page's hide and show).
    void QueueApplicationPause(bool paused);
    /// Sleeps what is left of the frame when a frame rate is requested (Application::targetFrameRate).
    void WaitForFrameRate();

    /// The window's drawing target, for RenderModule.
    [[nodiscard]] const std::shared_ptr<RenderDevice>& Device() const { return device_; }
    [[nodiscard]] SDL_Window* Window() const;
    /// True when the renderer draws on the GPU.
    [[nodiscard]] bool HardwareAccelerated() const { return accelerated_; }

  private:
    Vector2 WindowToScreen(float x, float y) const;
    Vector2 FingerToScreen(float x, float y) const;
    void UpdateScreenSize() const;
    void SetPaused(bool paused);
    void ApplyVSync();

    std::shared_ptr<RenderDevice> device_;
    bool accelerated_ = false;
    bool fingerDown_ = false;
    std::int64_t primaryFinger_ = 0;  // SDL's finger id
    bool paused_ = false;
    int vsyncApplied_ = -1;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};
