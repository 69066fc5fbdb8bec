#pragma once
// Small builders the scenes use to lay out their interface: canvases, panels, texts, buttons and
// the fade overlay. Sizes and positions are reference pixels (1280 x 720, origin bottom-left).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

class Sprite;
class AudioClip;

namespace Theme {
inline constexpr Color Sky = Color::FromBytes(0xCF, 0xEE, 0xFA);
inline constexpr Color Navy = Color::FromBytes(0x1D, 0x35, 0x57);
inline constexpr Color Teal = Color::FromBytes(0x2A, 0x9D, 0x8F);
inline constexpr Color Coral = Color::FromBytes(0xE7, 0x6F, 0x51);
inline constexpr Color Sun = Color::FromBytes(0xF4, 0xA2, 0x61);
inline constexpr Color Cream = Color::FromBytes(0xFF, 0xFB, 0xF0);
inline constexpr Color White = Color::white();
inline constexpr Color Shade = Color{0, 0, 0, 0.55f};
}  // namespace Theme

namespace UiKit {

/// The smallest touch target, in reference pixels: 48 device-independent pixels on a phone held
/// sideways, whose 720 reference pixels span about 360 of them.
inline constexpr float kMinTouchPixels = 96.0f;
/// The same in world units, for a camera of `orthographicSize` (720 reference pixels show twice it).
constexpr float MinTouchWorld(float orthographicSize) {
    return kMinTouchPixels * 2 * orthographicSize / 720.0f;
}

/// The scene's camera (orthographic, tagged "MainCamera") at z = -10.
GameObject& MainCamera(Color background, float orthographicSize = 5.0f);
/// A canvas filling the screen.
GameObject& Canvas(std::string name, int sortingOrder = 0);
/// A plain rectangle of colour (or a picture) anchored in its parent.
GameObject& Panel(Transform& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                  Color color, std::shared_ptr<Sprite> sprite = nullptr);
/// A panel that fills its parent.
GameObject& FullPanel(Transform& parent, std::string name, Color color,
                      std::shared_ptr<Sprite> sprite = nullptr);
/// A caption.
Text& Label(Transform& parent, std::string name, std::string content, Vector2 anchor, Vector2 position,
            Vector2 size, int fontSize, Color color, bool bold = false,
            TextAnchor align = TextAnchor::MiddleCenter);
/// A button with a caption; `onClick` is wired by the caller.
Button& TextButton(Transform& parent, std::string name, std::string caption, Vector2 anchor, Vector2 position,
                   Vector2 size, Color color, int fontSize = 34);
/// A round button showing a white icon ("ui/icon_back") on a coloured disc.
Button& IconButton(Transform& parent, std::string name, const std::string& icon, Vector2 anchor,
                   Vector2 position, float diameter, Color color);
/// A full-screen backdrop picture ("backdrops/menu_background"), 1560 x 720 reference pixels,
/// centred so that a wide phone screen is filled and a narrower one shows its middle.
GameObject& Backdrop(Transform& canvas, const std::string& picture);
/// A picture keeping its aspect inside a rectangle.
GameObject& Picture(Transform& parent, std::string name, const std::string& picture, Vector2 anchor,
                    Vector2 position, Vector2 size);
/// The sound switch (master volume on and off), top right unless placed otherwise.
GameObject& SoundSwitch(Transform& canvas, Vector2 anchor = {1, 1}, Vector2 position = {-70, -70});
/// A quit button, shown only where the platform has one (the desktop build).
GameObject& QuitButton(Transform& canvas, Vector2 anchor, Vector2 position);
/// Pages shown one after another on a card (a UIList), each a title and a text; the button
/// ("TutorialNextButton") turns the page and, after the last, hides the card and calls `onDone`.
/// The card starts hidden.
GameObject& TutorialPages(Transform& canvas, std::string name,
                          const std::vector<std::pair<std::string, std::string>>& pages, Color color,
                          std::function<void()> onDone);
/// A looping music source that starts with the scene.
GameObject& Music(const std::shared_ptr<AudioClip>& clip, float volume = 0.5f);
/// The fade overlay: a full-screen image with FadeMGMT and an animator whose "Fade" parameter fades
/// it to exactly opaque. It starts opaque and fades out when the scene opens, then hides itself.
GameObject& FadeOverlay(Transform& canvas, float seconds = 0.5f);

}  // namespace UiKit
