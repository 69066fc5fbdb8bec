#pragma once
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/shell/page_advance.hpp"

/// Pages shown one after another, and the end-of-game command of the sneeze-and-mask game.
class UIObjectSelector : public Component {
  public:
    std::vector<Ref<GameObject>> goList;
    /// Raised after the last page.
    GameEvent<> endOfUIList;
    /// The end-of-game panel.
    Ref<GameObject> endGameCanvas;

    [[nodiscard]] std::string_view TypeName() const override { return "UIObjectSelector"; }
    void GotoNextUI() { GotoNextPage(goList, endOfUIList); }
    /// Stops the sneeze game and shows the end panel; `go` is ignored.
    void SetEndOfGame(GameObject* go);
};
