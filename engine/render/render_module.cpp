/*
 * Runs a frame from the scene to the target. ListFrame sets up the view and lets the world,
 * interface and gizmos draw into the painter, DrawFrame has the painter finish what was listed,
 * and Render presents the result on a window. EndFrame belongs after Render, since it clears the
 * gizmo lines and the mark that a frame was drawn. Screenshots and single pixels are read back
 * from the same device.
 */
#include "engine/render/render_module.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gizmos.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sdl_painter.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

/// An SDL stream that appends to a byte vector: the PNG is made in memory and then written to disk
/// in one checked go, so a full disk is noticed (SDL's own file streams lose errors on close).
SDL_RWops* AppendTo(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Appending only: the one position there is, is the end.
        const auto size =
            static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1)->size());
        // Succeeds only where the position would not move. After 8 bytes, seeking to absolute 8
        // returns 8, while absolute 0 returns -1.
        return (offset == 0 && whence != RW_SEEK_SET) || (whence == RW_SEEK_SET && offset == size) ? size
                                                                                                   : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t n) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * n);
        return n;
    };
    // Frees the stream itself but leaves the vector and its bytes to the caller.
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

// The screen size is set once the device exists, so a rejected size throws without changing
// Screen.
std::unique_ptr<RenderModule> RenderModule::CreateOffscreen(int width, int height) {
    auto m = std::make_unique<RenderModule>(RenderDevice::CreateOffscreen(width, height));
    Screen::SetSurfaceSize(width, height);
    return m;
}

RenderModule::RenderModule(std::shared_ptr<RenderDevice> device) : device_(std::move(device)) {
    if (!device_) throw std::invalid_argument("RenderModule: no device to draw on");
    painter_ = std::make_unique<SdlPainter>(device_);
}

RenderModule::~RenderModule() = default;

std::size_t RenderModule::CachedTextCount() const { return painter_->CachedTextCount(); }

void RenderModule::Render() {
    // When no new frame was finished there is nothing to present, and the window is left as it is.
    // An offscreen device has no window to present to.
    if (DrawFrame() && !device_->IsOffscreen()) SDL_RenderPresent(device_->Renderer());
}

void RenderModule::SetReuseUnchangedFrames(bool reuse) { painter_->SetReuseUnchangedFrames(reuse); }

// Makes the texture's GPU copy now instead of at its first draw, then pushes the pending work on
// to the driver. The lookup of glFlush can give null, in which case that step is skipped.
void RenderModule::Upload(Texture& texture) {
    texture.Bind(device_);
    if (device_->IsOffscreen()) return;
    SDL_RenderFlush(device_->Renderer());
    if (auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

// Draws one whole frame into a hidden texture, so that what the frame needs is prepared with
// nothing shown. The hidden texture has the output's size, which keeps the layout the same as on
// screen.
void RenderModule::WarmUp() {
    if (device_->IsOffscreen()) return;
    int sw = 0, sh = 0;
    device_->OutputSize(sw, sh);
    SDL_Renderer* sdl = device_->Renderer();
    auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    SDL_Texture* hidden =
        sw > 0 && sh > 0 ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh)
                         : nullptr;
    SDL_Texture* after = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    // Both values are put back at the end, so the hidden frame does not count as a drawn one.
    const long long drawn = framesDrawn_;
    const bool drew = drewThisFrame_;
    if (hidden && after && SDL_SetRenderTarget(sdl, hidden) == 0) {
        // Otherwise the painter could find the frame unchanged and draw nothing into the hidden
        // target.
        painter_->ForgetShownFrame();
        DrawFrame();
        // A GPU that holds a flush back until the drawing into a target ends gets the end at once:
        // a clear of another target.
        if (flush) flush();
        if (SDL_SetRenderTarget(sdl, after) == 0) {
            SDL_RenderClear(sdl);
            SDL_RenderFlush(sdl);
        }
        // A null target makes the window the target again; this must come before the hidden
        // textures are destroyed.
        SDL_SetRenderTarget(sdl, nullptr);
        if (flush) flush();
        painter_->ForgetShownFrame();  // the target shows none of it
    }
    if (hidden) SDL_DestroyTexture(hidden);
    if (after) SDL_DestroyTexture(after);
    framesDrawn_ = drawn;
    drewThisFrame_ = drew;
}

// Lists the frame early so that the painter can prepare for it. Nothing is finished or counted
// here: Render later lists the frame afresh through DrawFrame.
void RenderModule::PrepareFrame() {
    // Without reuse a frame is drawn as it is listed.
    if (device_->IsOffscreen() || !painter_->ReusesUnchangedFrames()) return;
    if (ListFrame()) painter_->PrepareFrame();
}

void RenderModule::EndFrame(float) {
    // Gizmo lines last until this call, so they must be added again for each frame that should
    // show them.
    Gizmos::Clear();
    if (drewThisFrame_) painter_->ForgetOldTexts();
    drewThisFrame_ = false;
}

// Returns true only if a new frame was finished. The painter is not asked to finish when listing
// failed, and a false result leaves the frame count and the mark for EndFrame alone.
bool RenderModule::DrawFrame() {
    if (!ListFrame() || !painter_->FinishFrame()) return false;
    ++framesDrawn_;
    drewThisFrame_ = true;
    return true;
}

bool RenderModule::ListFrame() {
    int sw = 0, sh = 0;
    device_->OutputSize(sw, sh);
    if (sw <= 0 || sh <= 0) return false;
    // The screen is the game's part of what we draw on; pointer and layout conversions read it.
    if (sw != Screen::surfaceWidth() || sh != Screen::surfaceHeight()) Screen::SetSurfaceSize(sw, sh);
    // Read only after the surface size is brought up to date, since the game's part depends on it.
    const int w = Screen::width(), h = Screen::height();

    // Screen offsets count from the bottom and the painter's rows from the top. On a surface 1000
    // high, a game 800 high with offset 50 starts at row 1000 - 50 - 800 = 150.
    Camera* camera = Camera::main();
    // Bars beside a letterboxed game are black; the game draws inside its own part only.
    painter_->BeginFrame({Screen::offsetX(), sh - Screen::offsetY() - h, w, h},
                         camera ? camera->backgroundColor : Color::black(),
                         camera ? WorldView(*camera, w, h) : WorldView());
    // Later passes cover earlier ones: world, interface, then gizmos. Without a camera only the
    // interface is drawn, over black.
    if (camera) DrawWorld();
    DrawInterface();
    if (camera && Gizmos::Enabled()) DrawGizmos();
    return true;
}

void RenderModule::DrawWorld() {
    order_.clear();
    for (Renderer* r : Renderer::All())
        if (r->IsActiveAndEnabled())
            order_.push_back({r->sortingOrder, r->GetTransform().Position().z, r->CreationIndex(), r});
    // Compares sorting order, then depth, then creation. With pairs of order and z, (0, 5) comes
    // first, then (0, 2), then (1, 9). The creation index settles ties because std::sort does not
    // keep equal elements in their original order.
    std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera first
        return a.creation < b.creation;
    });
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    SdlPainter& painter = *painter_;
    for (const Ordered& o : order_) {
        if (engine)
            engine->Guard(o.renderer, "Draw", [&] { o.renderer->Draw(painter); });
        else
            o.renderer->Draw(painter);
    }
}

void RenderModule::DrawInterface() {
    SdlPainter& painter = *painter_;
    UIModule::ForEachDrawn([&](Graphic& graphic) { graphic.Draw(painter); });
}

void RenderModule::DrawGizmos() {
    // This is the view given to BeginFrame, so gizmo lines land where the world was drawn.
    const WorldView& view = painter_->View();
    for (const Gizmos::Line& line : Gizmos::Lines())
        painter_->DrawLine(view.ToPixels(line.from), view.ToPixels(line.to), line.color);
}

bool RenderModule::SaveScreenshot(const std::string& path) {
    // An offscreen surface keeps its last frame, so it is drawn here only if none has been drawn
    // yet.
    if (!device_->IsOffscreen() || framesDrawn_ == 0) {
        // A window's last frame is gone once presented: it is drawn again, unchanged or not.
        painter_->ForgetShownFrame();
        DrawFrame();
    }
    // DrawFrame does not present, so a window's fresh frame can still be read here.
    SDL_Surface* s = device_->ReadBack();
    if (!s) {
        Log::Error("SaveScreenshot: cannot read the frame back: " + std::string(SDL_GetError()));
        return false;
    }
    std::vector<std::uint8_t> png;
    SDL_RWops* out = AppendTo(png);
    // The final 1 makes SDL_image close the stream, which frees it through the close function
    // above.
    const int rc = out ? IMG_SavePNG_RW(s, out, 1) : -1;
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("SaveScreenshot: cannot make the PNG: " + std::string(IMG_GetError()));
        return false;
    }
    // WriteAll reports failure as a text; an empty one means the file was written.
    if (const std::string error = Files::WriteAll(path, png); !error.empty()) {
        Log::Error("SaveScreenshot: cannot write '" + path + "': " + error);
        return false;
    }
    return true;
}

// Takes coordinates from the bottom-left corner of the game's part of the target and throws
// std::out_of_range outside it. It reads what is already there and draws no frame of its own.
Color RenderModule::ReadPixel(int x, int y) const {
    int w = 0, h = 0;
    device_->OutputSize(w, h);
    if (x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height())
        throw std::out_of_range("RenderModule.ReadPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(Screen::width()) + " x " +
                                std::to_string(Screen::height()) + " screen");
    SDL_RenderFlush(device_->Renderer());
    Uint8 px[4] = {0, 0, 0, 0};
    x += Screen::offsetX();
    // Flips to rows counted from the top: with h = 1000 and offset 50, y = 0 reads row 949, the
    // last row of the game's part.
    const int row = h - 1 - (y + Screen::offsetY());
    if (SDL_Surface* s = device_->Surface()) {
        Uint32 word = 0;
        // The pitch is the length of a row in bytes and may include padding, so the row is found
        // with it and not with the width. Each pixel takes 4 bytes.
        std::memcpy(&word, static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4, 4);
        // The surface format has no alpha channel, so SDL reports alpha as 255.
        SDL_GetRGBA(word, s->format, &px[0], &px[1], &px[2], &px[3]);
    } else {
        SDL_Rect r{x, row, 1, 1};
        SDL_RenderReadPixels(device_->Renderer(), &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    }
    return Color::FromBytes(px[0], px[1], px[2], px[3]);
}
