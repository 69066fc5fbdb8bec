#pragma once
// TextPainter: draws interface texts with SDL2_ttf. Fonts are opened once per pixel size; each
// distinct text is rendered once (in white, tinted when drawn) and kept while it is still shown.
#include <map>
#include <memory>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
class RenderDevice;
class Text;

/// Draws interface texts with SDL2_ttf.
class TextPainter {
  public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// A cached text not drawn for this many frames is dropped.
    static constexpr long long kKeepFrames = 120;

    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// Draws `text` inside `screenRect` (screen pixels, origin bottom-left) on a target `targetHeight`
    /// pixels high, at `pixelSize` pixels per em: wrapped at the rectangle's width, broken at "\n"
    /// and placed by its alignment.
    void Draw(SDL_Renderer* sdl, int targetHeight, const Text& text, Rect screenRect, int pixelSize);
    /// How `text` lays out at `pixelSize` pixels per em when wrapped at `wrapWidth` pixels (0: no
    /// limit) and broken at "\n", as Draw would draw it.
    struct Layout {
        int lines = 0;
        int width = 0;       ///< the widest line, in pixels
        int height = 0;      ///< all the lines, in pixels
        int lineHeight = 0;  ///< from one line to the next, in pixels
    };
    [[nodiscard]] Layout Measure(const Text& text, int pixelSize, int wrapWidth);
    /// Ends a frame: drops the texts that were not drawn lately.
    void EndFrame();
    [[nodiscard]] std::size_t CachedCount() const { return cache_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    _TTF_Font* Font(int pixelSize, bool bold);
    Entry* Render(SDL_Renderer* sdl, const Text& text, int pixelSize, int wrapWidth);

    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    std::map<std::string, Entry> cache_;
    SDL_Renderer* cacheOwner_ = nullptr;
    long long frame_ = 0;
    bool ready_ = false;
    bool reportedMissingFont_ = false;
};
