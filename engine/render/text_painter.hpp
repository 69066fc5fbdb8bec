#pragma once
// TextPainter: the text part of SdlPainter, with SDL2_ttf. Fonts are opened once per pixel size;
// each distinct text is rendered once (in white, tinted when drawn) and kept while it is still shown.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"
#include "engine/render/painter.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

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

    /// Draws `text` inside `box` (target pixels, origin top-left) in `style`: wrapped at the box's
    /// width, broken at "\n" and placed by the style's alignment.
    void Draw(SDL_Renderer* sdl, std::string_view text, Rect box, const TextStyle& style);
    /// Renders what Draw would draw into the cache, drawing nothing: a later Draw finds it ready.
    void Prepare(SDL_Renderer* sdl, std::string_view text, Rect box, const TextStyle& style);
    /// How `text` lays out at `pixelSize` pixels per em when wrapped at `wrapWidth` pixels (0: no
    /// limit) and broken at "\n", as Draw would draw it.
    struct Layout {
        int lines = 0;
        int width = 0;       ///< the widest line, in pixels
        int height = 0;      ///< all the lines, in pixels
        int lineHeight = 0;  ///< from one line to the next, in pixels
    };
    [[nodiscard]] Layout Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth);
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
    Entry* Render(SDL_Renderer* sdl, std::string_view text, const TextStyle& style, int wrapWidth);
    /// What Draw and Prepare share: nothing for a text that draws nothing, else `text` rendered at
    /// the width of `box`, which is turned the right way round (positive width and height).
    Entry* RenderIn(SDL_Renderer* sdl, std::string_view text, Rect& box, const TextStyle& style);

    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    std::map<std::string, Entry, std::less<>> cache_;
    std::string key_;  // the cache key being looked up, kept so that a lookup allocates nothing
    SDL_Renderer* cacheOwner_ = nullptr;
    long long frame_ = 0;
    bool ready_ = false;
    bool reportedMissingFont_ = false;
};
