#pragma once
// The sneeze scene's interface: the running counter and clock at the top, the opening hint, and
// the end panel with its score table and buttons.
#include <vector>

#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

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
    Button* again;
    Button* menu;
};
/// The end panel, built hidden: a card with the title, the score table and two buttons.
EndPanel BuildEndPanel(Transform& canvas);

}  // namespace SneezeHud
