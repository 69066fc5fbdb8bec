#pragma once
// The sneeze scene's interface: the running counter and clock at the top, the opening hint, and
// the end panel with its score table and buttons.
#include <vector>

#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

class Actions;

namespace SneezeHud {

struct TopBar {
    Text* counter;
    Text* clock;
    GameObject* hint;
};
/// The counter (top left), the clock (top centre), the sound switch and the opening hint.
TopBar BuildTopBar(Transform& canvas);

struct EndPanel {
    GameObject* root;
    /// Points: time, avoided, protected, total.
    std::vector<Text*> points;
    /// Names: time, avoided, protected.
    std::vector<Text*> names;
};
/// The end panel, built hidden: a card with the title, the score table and the end buttons every
/// mini-game shares, wired to `actions`.
EndPanel BuildEndPanel(Transform& canvas, Actions& actions);

}  // namespace SneezeHud
