#pragma once
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

/// Raises the event of the first range that holds a value.
class IntRangeBranch : public Component {
  public:
    struct Range {
        int min = 0;
        int max = 0;  // excluded
        GameEvent<> onInvoke;
    };
    std::vector<Range> ranges;

    void Invoke(int value) {
        for (const Range& r : ranges) {
            if (r.min <= value && value < r.max) {
                r.onInvoke.Invoke();
                return;
            }
        }
    }
};
