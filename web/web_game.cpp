#include "web/web_game.hpp"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "content/app/game_app.hpp"
#include "content/app/game_bootstrap.hpp"
#include "content/build_list.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/report.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/shell/scene_names.hpp"

namespace {

nlohmann::json Spread(const std::deque<double>& samples) {
    std::vector<double> v(samples.begin(), samples.end());
    return {{"median", Percentile(v, 0.5)}, {"p99", Percentile(v, 0.99)}};
}

void Keep(std::deque<double>& samples, double value) {
    samples.push_back(value);
    if (samples.size() > WebGame::kFrameWindow) samples.pop_front();
}

}  // namespace

WebGame::WebGame(const WebOptions& opt) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    BootOptions boot;
    boot.seed = opt.seed;
    boot.echoLog = false;  // the log stays off the console (errors still reach it); the rest is in the report
    boot.dataDir = opt.dataDir;
    boot.loadSave = true;
    boot.window = true;
    boot.width = std::max(1, static_cast<int>(cssW));
    boot.height = std::max(1, static_cast<int>(cssH));
    boot.autoplay = opt.autoplay;
    // The sound device opens on the first touch or key (StartAudio): pages may not play before one.
    GameBootstrap game(std::move(boot));
    if (!game.window) throw std::runtime_error("the page has no canvas to draw on");
    // The canvas keeps showing its last frame: a still screen is not drawn again, so the phone
    // neither draws nor composites it.
    game.render->SetReuseUnchangedFrames(true);
    render_ = game.render;
    engine_ = std::move(game.engine);
    window_ = game.window;
    audio_ = game.audio;
    firstScene_ = opt.scene;
}

void WebGame::PrepareStart() {
    const int first = ResolveScene(*engine_, firstScene_);
    if (first < 0 || first == ResolveScene(*engine_, std::string(SceneNames::kSplash)))
        Scenes::PrepareSplash();
}

void WebGame::Start() {
    started_ = true;
    if (!engine_->LoadNow(ResolveScene(*engine_, firstScene_))) {
        Log::Error("scene " + firstScene_ + ": no such scene; starting at the splash");
        engine_->LoadNow(0);
    }
}

void WebGame::Prepare() {
    prepared_ = true;
    render_->PrepareFrame();
}

void WebGame::WarmUp() {
    warmedUp_ = true;
    render_->WarmUp();
}

WebGame::~WebGame() = default;

void WebGame::Frame(double nowMs) {
    // The first frame and a frame after a hidden tab run on a capped step, as on the desktop.
    const double sinceLast = lastMs_ < 0 ? 1000.0 / 60.0 : nowMs - lastMs_;
    if (lastMs_ >= 0) Keep(intervalMs_, sinceLast);
    lastMs_ = nowMs;
    Step(std::min(0.1f, static_cast<float>(sinceLast / 1000.0)));
}

void WebGame::Advance(int frames) {
    // Only the last frame of the run is drawn: the page shows no other.
    for (int i = 0; i < frames && !engine_->QuitRequested(); ++i) {
        engine_->SetRendering(i == frames - 1);
        Step(1.0f / 60.0f);
    }
    engine_->SetRendering(true);
}

void WebGame::Step(float dt) {
    const double t0 = emscripten_get_now();
    engine_->Step(dt);
    const double ms = emscripten_get_now() - t0;
    Keep(stepMs_, ms);
    if (engine_->ActiveScene().Name() != sceneName_) {
        sceneName_ = engine_->ActiveScene().Name();
        sceneStepMs_.clear();
    }
    Keep(sceneStepMs_, ms);
    ++frames_;
    simSeconds_ += dt;
}

bool WebGame::QuitRequested() const { return engine_->QuitRequested(); }

void WebGame::Finish() {
    if (finished_) return;
    finished_ = true;
    engine_->SendApplicationQuit();
}

bool WebGame::StartAudio() { return audio_->DeviceOpen() || audio_->OpenDevice(); }

bool WebGame::SetPageState(bool hidden, bool upright, bool initial) {
    if (initial) uprightAtStart_ = upright;
    if (!upright) uprightAtStart_ = false;
    const bool paused = hidden || (upright && !uprightAtStart_);
    if (paused == pagePaused_) return false;
    pagePaused_ = paused;
    // Through the window's own event queue, so the game hears it as it hears a phone's app switch.
    window_->QueueApplicationPause(paused);
    return true;
}

int WebGame::RequestedFrameRate() { return Application::targetFrameRate(); }

nlohmann::json WebGame::Report() const {
    nlohmann::json r;
    r["scenes_visited"] = engine_->ScenesVisited();
    r["final_scene"] = engine_->ActiveScene().Name();
    r["frames"] = frames_;
    r["sim_seconds"] = simSeconds_;
    r["log"] = Log::Lines();
    nlohmann::json texts = nlohmann::json::array();
    for (Text* t : UIModule::VisibleTexts()) texts.push_back(t->GetText());
    r["texts"] = texts;
    r["frame_ms"] = Spread(stepMs_);
    nlohmann::json scene = Spread(sceneStepMs_);
    scene["scene"] = sceneName_;
    scene["frames"] = sceneStepMs_.size();
    r["scores"] = ReportScores();
    r["web"] = {{"frame_interval_ms", Spread(intervalMs_)},
                {"device_pixel_ratio", emscripten_get_device_pixel_ratio()},
                {"screen", {Screen::width(), Screen::height()}},
                {"hardware_renderer", window_->HardwareAccelerated()},
                {"audio_open", audio_->DeviceOpen()},
                {"page_paused", pagePaused_},
                {"scene_frame_ms", scene},
                {"data_dir", Application::persistentDataPath()}};
    return r;
}
