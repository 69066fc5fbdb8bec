#pragma once
// Text: a caption with line breaks ("\n") and Portuguese letters.
#include <string>

#include "engine/ui/graphic.hpp"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A caption with line breaks ("\n") and Portuguese letters.
class Text final : public Graphic {
  public:
    Text() { raycastTarget = false; }
    explicit Text(std::string content, int size = 32) : fontSize(size), text_(std::move(content)) {
        raycastTarget = false;
    }
    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

    /// Size in reference pixels.
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    /// Wrapped at its rectangle's width and placed by its alignment, at its font size times the
    /// canvas's scale.
    void Draw(Painter& painter) override;

  private:
    std::string text_;
};
