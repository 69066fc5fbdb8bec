#pragma once
#include <string>

#include "engine/scene/component.hpp"

namespace KorvelUtils {

/// Whether an event about `other` (a collider) passes: always without compareTag, else only when
/// its object carries `tagRestriction`.
[[nodiscard]] inline bool PassesTagRestriction(bool compareTag, const std::string& tagRestriction,
                                               const Component& other) {
    return !compareTag || other.CompareTag(tagRestriction);
}

}  // namespace KorvelUtils
