/*
 * Draws a caption by turning its anchor, font size and colour into a TextStyle and handing it to
 * the painter with the element's rectangle. The nine anchors are split into a horizontal and a
 * vertical alignment. Nothing is kept between frames, so a changed field shows at the next draw.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/render/painter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
TextAlignX AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAlignX::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlignX::Right;
        default:
            return TextAlignX::Center;
    }
}

TextAlignY AlignY(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return TextAlignY::Top;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return TextAlignY::Bottom;
        default:
            return TextAlignY::Middle;
    }
}
}  // namespace

void Text::Draw(Painter& painter) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Canvas* canvas = rt->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    TextStyle style;
    // Only the canvas scale sizes the letters; the object's local scale changes the rectangle
    // alone. Size 25 at scale 0.5 is 12.5 and rounds to 13.
    style.pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    style.bold = bold;
    style.alignX = AlignX(alignment);
    style.alignY = AlignY(alignment);
    style.color = GetColor() * tint;
    // The screen counts rows from the bottom; the painter from the top.
    const Rect r = rt->ScreenRect();
    // With a painter 720 high, a rectangle at y 100 and 50 high starts at row 570.
    painter.DrawText(text_, {r.x, static_cast<float>(painter.Height()) - (r.y + r.height), r.width, r.height},
                     style);
}
