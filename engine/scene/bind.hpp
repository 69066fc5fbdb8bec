#pragma once
// Listener binding that is safe across destruction: the listener does nothing once its target is
// gone, as a scene-configured event bound to a destroyed component would.
#include <utility>

#include "engine/scene/object.hpp"

/// A listener calling `method` on `target` with the event's arguments.
template <typename C, typename R, typename... A>
auto Bind(C* target, R (C::*method)(A...)) {
    return [ref = Ref<C>(target), method](A... args) {
        if (C* t = ref.Get()) (t->*method)(args...);
    };
}

/// A listener calling `method` on `target` with constant arguments fixed in scene data
/// (`Bind(&menu, &Scene_Manager::Load_level, 3)`), ignoring the event's own arguments.
template <typename C, typename R, typename... A, typename... V>
requires(sizeof...(V) == sizeof...(A) && sizeof...(V) > 0) auto Bind(C* target, R (C::*method)(A...),
                                                                     V... constants) {
    return [ref = Ref<C>(target), method, constants...](auto&&...) {
        if (C* t = ref.Get()) (t->*method)(constants...);
    };
}
