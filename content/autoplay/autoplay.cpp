/*
 * Plays by queuing pointer events. SceneLoaded picks a player for the new scene and notes the
 * score already in the report; Poll then ticks that player, turns tutorial pages and, on a tour,
 * compares the score with the noted one to know when to leave.
 */
#include "content/autoplay/autoplay.hpp"

#include "content/autoplay/players.hpp"
#include "content/mini_games.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/report.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/scene_names.hpp"

namespace {

/// Taps one named button after a pause, once.
class MenuPlayer final : public ScenePlayer {
  public:
    MenuPlayer(std::string button, float wait) : button_(std::move(button)), wait_(wait) {}
    void Tick(float dt) override {
        t_ += dt;
        if (done_ || t_ < wait_) return;
        Vector2 p;
        // A button not found yet is looked for again on the next tick; only a tap that was queued
        // ends the search.
        if (AutoplayModule::ScreenPointOf(button_, p)) {
            AutoplayModule::Tap(p);
            done_ = true;
        }
    }

  private:
    std::string button_;
    float wait_;
    float t_ = 0;
    bool done_ = false;
};

}  // namespace

bool AutoplayModule::ScreenPointOf(const std::string& name, Vector2& out) {
    GameObject* go = GameObject::Find(name);
    if (!go) return false;
    // An interface object already has a screen rectangle; anything else needs the main camera to
    // project its position, and without one the call fails.
    if (auto* rt = go->GetComponent<RectTransform>()) {
        out = rt->ScreenRect().center();
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vector3 s = cam->WorldToScreenPoint(go->GetTransform().Position());
    out = {s.x, s.y};
    return true;
}

void AutoplayModule::Tap(Vector2 p) {
    Input::QueueMove(p);
    Input::QueuePress(p);
    Input::QueueRelease(p);
}

void AutoplayModule::Poll() {
    // Runs before the input module's poll of the next frame; events queued here are applied then.
    if (player_) player_->Tick(Time::deltaTime());
    // Tutorial pages, wherever they show, are read for a moment and turned.
    pageWait_ -= Time::deltaTime();
    Vector2 next;
    if (pageWait_ <= 0 && ScreenPointOf("TutorialNextButton", next)) {
        Tap(next);
        pageWait_ = 0.8f;
    }
    if (!tour_ || reportKey_.empty()) return;
    auto it = Report::Scores().find(reportKey_);
    // Negative means no countdown. If the button is missing when the count drops below zero, the
    // still changed score starts another three seconds on the next frame.
    if (leaveIn_ < 0 && it != Report::Scores().end() && it->second.dump() != scoreAtStart_) leaveIn_ = 3.0f;
    if (leaveIn_ < 0) return;
    leaveIn_ -= Time::deltaTime();
    Vector2 p;
    if (leaveIn_ <= 0 && ScreenPointOf(leaveButton_, p)) {
        player_ = nullptr;  // the player has finished; only the way back is pressed now
        Tap(p);
        leaveIn_ = 2.0f;  // pressed again if the scene has not changed by then
    }
}

void AutoplayModule::SceneLoaded() {
    const std::string& name = SceneManager::GetActiveScene().Name();
    const Content::MiniGame* game = Content::FindMiniGame(name);
    // An empty key outside the mini-games makes Poll stop before the tour part.
    reportKey_ = game ? game->reportKey : "";
    leaveButton_ = game ? game->leaveButton : "";
    // A score from an earlier visit must not pass for a new result, so its text is kept for
    // comparison.
    auto before = Report::Scores().find(reportKey_);
    scoreAtStart_ = before != Report::Scores().end() ? before->second.dump() : "";
    leaveIn_ = -1;
    const auto games = Content::MiniGames();
    if (game) {
        player_ = human_ ? game->humanPlayer() : game->perfectPlayer();
    } else if (name == SceneNames::kMainMenu) {
        player_ = std::make_unique<MenuPlayer>("PlayButton", 1.5f);
    } else if (name == SceneNames::kChoosePhase && !games.empty()) {
        // The remainder wraps the choice: with three games and a start of 2, the visits go 2, 0,
        // 1.
        player_ = std::make_unique<MenuPlayer>(games[nextGame_ % games.size()].button, 1.5f);
        nextGame_++;
    } else {
        player_ = nullptr;
    }
}
