#pragma once
// What a stored value becomes when an event carries it: a scene reference is passed as the plain
// pointer the typed events take (null once its target is gone), anything else as it is.
#include "engine/scene/object.hpp"

namespace KorvelUtils::detail {

template <typename T>
[[nodiscard]] const T& EventArgument(const T& value) {
    return value;
}
template <typename T>
[[nodiscard]] T* EventArgument(const Ref<T>& value) {
    return value.Get();
}

}  // namespace KorvelUtils::detail
