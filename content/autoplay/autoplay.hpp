#pragma once
// The built-in players: they play whatever scene is loaded through the injected pointer, exactly
// as a person would, and move on through the menus.
#include <cstddef>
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
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kPlatform; }
    /// In the mini-game choice, the players pick the `gameChoice`-th mini-game first and then the
    /// others. With `tour`, a mini-game's results are left for the mini-game choice a few seconds
    /// after they open, so one run visits every mini-game in turn. With `human`, the mini-games are
    /// played at a person's pace instead of at once.
    explicit AutoplayModule(int gameChoice = 0, bool tour = false, bool human = false)
        : nextGame_(static_cast<std::size_t>(gameChoice)), tour_(tour), human_(human) {}
    void Poll() override;
    void SceneLoaded() override;

    /// Screen centre of a named object's on-screen rectangle (or of its world position).
    static bool ScreenPointOf(const std::string& objectName, Vector2& out);
    /// Queues a press and its release at a point: the next frame sees the button go down and up.
    static void Tap(Vector2 screenPoint);

  private:
    std::unique_ptr<ScenePlayer> player_;
    std::size_t nextGame_;
    bool tour_;
    bool human_;
    std::string reportKey_;     // the mini-game's key in the report, in a mini-game scene
    std::string leaveButton_;   // its results' way back to the mini-game choice
    std::string scoreAtStart_;  // what the report held when the scene opened
    float leaveIn_ = -1;        // seconds until the way back is pressed, once the results opened
    float pageWait_ = 0.8f;     // seconds until a shown tutorial page is turned
};
