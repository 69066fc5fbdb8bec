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
class Actions;
class PauseMenu;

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

/// The scene's camera (orthographic, tagged "MainCamera") at z = -10. It shows at least the 16:9
/// view of `orthographicSize` on every screen shape.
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
/// The height backdrops are rasterised at.
inline constexpr int kBackdropHeight = 720;
/// A backdrop picture ("backdrops/menu_background") that covers its parent whatever the screen's
/// shape, showing the picture's middle.
GameObject& Backdrop(Transform& canvas, const std::string& picture);
/// The height a picture `height` reference pixels high is rasterised at.
inline int PictureRasterHeight(float height) { return static_cast<int>(height * 1.5f); }
/// A picture keeping its aspect inside a rectangle.
GameObject& Picture(Transform& parent, std::string name, const std::string& picture, Vector2 anchor,
                    Vector2 position, Vector2 size);
/// The sound switch (master volume on and off), top right unless placed otherwise.
GameObject& SoundSwitch(Transform& canvas, Vector2 anchor = {1, 1}, Vector2 position = {-70, -70},
                        float diameter = 96);
/// A quit button, shown only where the platform has one (the desktop build).
GameObject& QuitButton(Transform& canvas, Vector2 anchor, Vector2 position);
/// Pages shown one after another on a card (a UIList), each a title and a text; the button
/// ("TutorialNextButton") turns the page and, after the last, hides the card and calls `onDone`.
/// The card starts hidden.
GameObject& TutorialPages(Transform& canvas, std::string name,
                          const std::vector<std::pair<std::string, std::string>>& pages, Color color,
                          std::function<void()> onDone);
/// How far inside a card's sides its frame line lies (the "ui/panel" picture drawn at `size`), in
/// reference pixels. What sits on the card stays inside the line.
struct Frame {
    float side, bottom, top;
};
Frame CardFrame(Vector2 size);
/// A card: the "ui/panel" picture at `size`, anchored at its parent's centre.
GameObject& Card(Transform& parent, std::string name, Vector2 size, Vector2 position = {0, 0});
/// Where, above a card's lower edge, the centre of a row of buttons `height` tall goes so that the
/// row sits just inside the frame line.
float ButtonRowY(Vector2 cardSize, float height);

/// A bar along the top (`edge` {0.5, 1}) or the bottom ({0.5, 0}) edge of the screen, as wide as
/// the screen; what goes on it is laid out on the returned row, 1280 reference pixels wide and
/// centred, so that it keeps its places on every screen shape.
Transform& EdgeBar(Transform& canvas, std::string name, Vector2 edge, float height, Color color);

/// One of `count` equal places side by side in a row `width` reference pixels wide, centred; a
/// place is at most `widest` wide.
struct Slot {
    float x, width;
};
Slot RowSlot(int index, int count, float width, float widest);

/// Every mini-game's end card is this size, so its buttons sit in the same places in each.
inline constexpr Vector2 kEndCardSize{1160, 640};
struct EndButtons {
    Button* again = nullptr;       ///< "PlayAgainButton": the same mini-game again
    Button* chooseGame = nullptr;  ///< "ChooseGameButton": the mini-game choice
    Button* mainMenu = nullptr;    ///< "MainMenuButton": the main menu
};
/// The end card's three buttons along its lower edge, wired to `actions`.
EndButtons EndCardButtons(Transform& card, Actions& actions);

/// The pause button at `position` of `parent` and the pause panel, on a canvas of its own above the
/// round's interface, both wired to a PauseMenu (returned): the panel continues the round or leaves
/// for the mini-game choice through `actions`.
PauseMenu& PauseControls(Transform& parent, Vector2 anchor, Vector2 position, Actions& actions,
                         float diameter = 96);

/// A looping music source that starts with the scene.
GameObject& Music(const std::shared_ptr<AudioClip>& clip, float volume = 0.5f);
/// The fade overlay: a full-screen image with FadeMGMT and an animator whose "Fade" parameter fades
/// it to exactly opaque. It starts opaque and fades out when the scene opens, then hides itself.
GameObject& FadeOverlay(Transform& canvas, float seconds = 0.5f);

}  // namespace UiKit
