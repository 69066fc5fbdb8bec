#pragma once
// Moves a list of pages on by one: the first page whose own flag is set gives way to the next one,
// or, when it is the last, closes and the end event is raised.
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

inline void GotoNextPage(const std::vector<Ref<GameObject>>& pages, const GameEvent<>& onEnd) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]->ActiveSelf()) continue;
        if (i + 1 < pages.size()) {
            pages[i + 1]->SetActive(true);  // the next page first, then this one away
            pages[i]->SetActive(false);
        } else {
            pages[i]->SetActive(false);
            onEnd.Invoke();
        }
        return;
    }
}
