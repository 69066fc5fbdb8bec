#pragma once
// Playing a whole scene in a test as a player would: frames at the fixed 1/60 s, and taps on named
// objects at their screen point. For the tests of content/, which can reach the autoplay helpers.
#include <gtest/gtest.h>

#include <string>

#include "content/autoplay/autoplay.hpp"
#include "engine/scene/engine.hpp"

namespace ScenePlay {

/// Steps `seconds` of frames at 1/60 s.
inline void Run(Engine& engine, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1 / 60.0f);
}

/// Taps the named object, then steps `frames` frames (the tap lands in the first).
inline void Press(Engine& engine, const std::string& name, int frames) {
    Vector2 p;
    ASSERT_TRUE(AutoplayModule::ScreenPointOf(name, p)) << name;
    AutoplayModule::Tap(p);
    for (int i = 0; i < frames; ++i) engine.Step(1 / 60.0f);
}

}  // namespace ScenePlay
