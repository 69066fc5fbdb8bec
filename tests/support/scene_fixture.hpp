#pragma once
// A small fixture: an engine with an empty scene, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/run_state.hpp"
#include "engine/scene/engine.hpp"

class SceneFixture : public ::testing::Test {
  protected:
    SceneFixture() {
        ResetRunState(1234);
        engine_ = std::make_unique<Engine>(std::vector<SceneEntry>{{"Test", nullptr}});
        engine_->LoadNow(0);
    }
    /// Runs `frames` frames of `dt` seconds.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine_->Step(dt);
    }
    /// Runs frames until `seconds` of game time have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }
    Engine& engine() { return *engine_; }
    std::unique_ptr<Engine> engine_;
};
