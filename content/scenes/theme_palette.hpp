#pragma once
// The game's colour theme as a palette: a definer in every scene makes it current, and the
// interface's panels and captions in theme colours are its users.
#include <memory>
#include <optional>

#include "engine/core/color.hpp"

class Graphic;
class GameObject;
namespace KorvelUtils {
struct ColorPalette;
}

namespace ThemePalette {
/// The one shared palette asset: Sky, Navy, Teal, Coral, Sun, Cream, White, Shade in that order.
const std::shared_ptr<KorvelUtils::ColorPalette>& Get();
/// The swatch a theme colour is, when it is one.
std::optional<int> SwatchOf(Color c);
/// Puts a palette definer for the theme on `go` (it makes the theme current on its first frame).
void Define(GameObject& go);
/// Makes `g` a user of its theme swatch when its colour is a theme colour; its alpha is kept.
void Use(Graphic& g);
}  // namespace ThemePalette
