#pragma once
// The built-in players: they play whatever scene is loaded through the injected pointer, exactly
// as a person would, and move on through the menus.
#include <memory>
#include <string>

#include "engine/core/vector.hpp"
#include "engine/scene/engine_module.hpp"

class GameObject;

/// A player for one scene; it queues pointer events each frame.
class ScenePlayer {
public:
    virtual ~ScenePlayer() = default;
    virtual void Tick(float dt) = 0;
};

class AutoplayModule final : public EngineModule {
public:
    /// In the mini-game choice, the players pick `gameChoice` (0, 1, 2) first and then the others.
    explicit AutoplayModule(int gameChoice = 0) : nextGame_(gameChoice) {}
    void Poll() override;
    void SceneLoaded() override;

    /// Screen centre of a named object's on-screen rectangle (or of its world position).
    static bool ScreenPointOf(const std::string& objectName, Vector2& out);
    /// Queues a press and release at a point, over two frames.
    static void Tap(Vector2 screenPoint);

private:
    std::unique_ptr<ScenePlayer> player_;
    int nextGame_;
};
