#pragma once
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "game/shell/page_advance.hpp"

/// Tutorial pages shown one after another; StartGame is raised after the last.
class UIList : public Component {
  public:
    std::vector<Ref<GameObject>> goList;
    GameEvent<> StartGame;
    void GotoNextUI() { GotoNextPage(goList, StartGame); }
};
