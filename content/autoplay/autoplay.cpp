#include "content/autoplay/autoplay.hpp"

#include "content/autoplay/players.hpp"
#include "content/build_list.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/report.hpp"

#include <map>
#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

/// Taps one named button after a pause, once.
class MenuPlayer final : public ScenePlayer {
  public:
    MenuPlayer(std::string button, float wait) : button_(std::move(button)), wait_(wait) {}
    void Tick(float dt) override {
        t_ += dt;
        if (done_ || t_ < wait_) return;
        Vector2 p;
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
    static const std::map<std::string, std::pair<std::string, std::string>> kResults = {
        {Content::kHandWashingScene, {"handwashing", "ChooseGameButton"}},
        {Content::kSneezeScene, {"sneeze", "ChooseGameButton"}},
        {Content::kDistancingScene, {"distancing", "ChooseGameButton"}}};
    auto game = kResults.find(name);
    reportKey_ = game != kResults.end() ? game->second.first : "";
    leaveButton_ = game != kResults.end() ? game->second.second : "";
    auto before = Report::Scores().find(reportKey_);
    scoreAtStart_ = before != Report::Scores().end() ? before->second.dump() : "";
    leaveIn_ = -1;
    static const char* kGames[] = {"HandWashingButton", "SneezeButton", "DistancingButton"};
    if (name == "MenuScene") {
        player_ = std::make_unique<MenuPlayer>("PlayButton", 1.5f);
    } else if (name == "MenuScene2") {
        player_ = std::make_unique<MenuPlayer>(kGames[nextGame_ % 3], 1.5f);
        nextGame_++;
    } else if (name == Content::kHandWashingScene) {
        player_ = MakeHandWashingPlayer();
    } else if (name == Content::kSneezeScene) {
        player_ = MakeSneezeMaskPlayer();
    } else if (name == Content::kDistancingScene) {
        player_ = MakeDistancingPlayer();
    } else {
        player_ = nullptr;
    }
}
