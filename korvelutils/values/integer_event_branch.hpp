#pragma once
#include <string_view>
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Routes an integer to the event at that position of a list.
class IntegerEventBranch : public Component {
  public:
    /// What an index outside OnIndex raises.
    enum class InvalidIndexHandling {
        DontInvoke = 0,  ///< nothing
        Clamp = 1,       ///< the first or the last entry
        Cycle = 2,       ///< the entry at the index wrapped around the count, both ways
    };

    InvalidIndexHandling invalidIndexHandling = InvalidIndexHandling::DontInvoke;
    std::vector<GameEvent<>> OnIndex;

    /// Raises OnIndex[value]; an index outside the list follows invalidIndexHandling. An empty
    /// list raises nothing.
    void Invoke(int value) const;

    [[nodiscard]] std::string_view TypeName() const override { return "IntegerEventBranch"; }
};

}  // namespace KorvelUtils
