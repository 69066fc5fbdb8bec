#pragma once
// Draws an interface Image into the frame: its sprite or a flat colour, tinted, fitted when it
// keeps its aspect, and cut by its fill amount (clamped to 0..1 here, never in the image itself).
#include "engine/core/rect.hpp"

struct RenderContext;
class Image;

/// `screenRect` is in screen pixels with the origin at the bottom-left.
void DrawImage(const RenderContext& ctx, const Image& image, Rect screenRect);
