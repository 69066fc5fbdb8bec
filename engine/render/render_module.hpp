#pragma once
// RenderModule: draws each frame through its painter. It clears with the main camera's background
// colour, draws the world renderers through the main camera (sorting order, then farther z first,
// then creation order), then every canvas's graphics back to front, then the gizmos while they are
// shown. It draws into a window or into an offscreen software surface.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/render_device.hpp"
#include "engine/scene/engine_module.hpp"

class Renderer;
class Texture;
class SdlPainter;

/// Draws each frame.
class RenderModule final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kRender; }
    /// Draws into a `width` x `height` software surface; needs no display (works with the dummy
    /// video driver). The screen takes the surface (letterboxed outside 4:3 to 21:9).
    static std::unique_ptr<RenderModule> CreateOffscreen(int width, int height);
    /// Draws on `device`; a window's device is presented after each frame.
    explicit RenderModule(std::shared_ptr<RenderDevice> device);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    void Render() override;
    void EndFrame(float dt) override;

    /// Draws the current state of the scene into the target without presenting it. False when the
    /// frame was the same as the last one drawn and was left as it is (see SetReuseUnchangedFrames).
    bool DrawFrame();
    /// Where the target keeps showing its last frame (a browser's canvas), a frame the same as the
    /// last one drawn is neither drawn nor presented: a still screen costs no GPU work. Off by default.
    void SetReuseUnchangedFrames(bool reuse);
    /// Draws the current state of the scene into a hidden texture of the target's size and hands
    /// that work to the GPU at once, showing nothing: the pictures upload and the GPU makes its
    /// programs while the caller waits for its next frame, so the first frame shown is not one long
    /// wait for that work. Counts as no frame drawn; does nothing on the offscreen target.
    void WarmUp();
    /// Lists the current state of the scene without drawing it: its pictures upload and its texts
    /// are rendered, so that the WarmUp (or frame) after it, in a task of its own, finds them ready
    /// and is that much shorter. Only where unchanged frames are reused; counts as no frame drawn.
    void PrepareFrame();
    /// Makes or refreshes `texture`'s GPU copy now and hands the upload to the GPU, ahead of the
    /// frame that first draws it.
    void Upload(Texture& texture);
    /// Writes the last frame to a PNG file; a window is drawn afresh for it. False, with a log line,
    /// when the file cannot be written.
    bool SaveScreenshot(const std::string& path);
    /// The colour of one drawn pixel, in screen pixels (the game's part of the target) with the
    /// origin at the bottom-left.
    [[nodiscard]] Color ReadPixel(int x, int y) const;

    [[nodiscard]] const std::shared_ptr<RenderDevice>& Device() const { return device_; }
    /// Frames drawn so far, not counting those left as they were.
    [[nodiscard]] long long FramesDrawn() const { return framesDrawn_; }
    [[nodiscard]] std::size_t CachedTextCount() const;

  private:
    struct Ordered {
        int sortingOrder;
        float z;
        unsigned long long creation;
        Renderer* renderer;
    };
    /// Begins a frame and lists (or, without reuse, draws) the scene into it; false when there is
    /// nothing to draw on.
    bool ListFrame();
    void DrawWorld();
    void DrawInterface();
    void DrawGizmos();

    std::shared_ptr<RenderDevice> device_;  // first member: it outlives the painter's caches
    std::unique_ptr<SdlPainter> painter_;
    std::vector<Ordered> order_;
    long long framesDrawn_ = 0;
    bool drewThisFrame_ = false;
};
