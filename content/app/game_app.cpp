#include "content/app/game_app.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "content/app/frame_time_histogram.hpp"
#include "content/app/game_bootstrap.hpp"
#include "content/build_list.hpp"
#include "content/mini_games.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/report.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

nlohmann::json g_lastReport;

nlohmann::json BuildReport(Engine& engine, long long frames, double simSeconds,
                           const FrameTimeHistogram& frameMs) {
    nlohmann::json r;
    r["scenes_visited"] = engine.ScenesVisited();
    r["final_scene"] = engine.ActiveScene().Name();
    r["frames"] = frames;
    r["sim_seconds"] = simSeconds;
    r["log"] = Log::Lines();
    nlohmann::json texts = nlohmann::json::array();
    for (Text* t : UIModule::VisibleTexts()) texts.push_back(t->GetText());
    r["texts"] = texts;
    r["frame_ms"] = {{"median", frameMs.Percentile(0.5)}, {"p99", frameMs.Percentile(0.99)}};
    r["scores"] = ReportScores();
    return r;
}

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int sig) {
    g_stopSignal = sig;
    std::signal(sig, SIG_DFL);  // a second one ends the program at once
}

/// Catches SIGINT and SIGTERM while a run lasts, so that it stops between two frames and still
/// writes its report, screenshot and sound whole.
class StopSignals {
  public:
    StopSignals() {
        g_stopSignal = 0;
        int_ = std::signal(SIGINT, OnStopSignal);
        term_ = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, int_);
        std::signal(SIGTERM, term_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    [[nodiscard]] static int Caught() { return g_stopSignal; }

  private:
    void (*int_)(int) = SIG_DFL;
    void (*term_)(int) = SIG_DFL;
};

/// Writes the report to `path` ("-": standard output); false, logged, when it is not written whole.
bool WriteReport(const std::string& path, const std::string& text) {
    if (path == "-") {
        std::cout << text << std::endl;
        if (std::cout) return true;
        Log::Error("--report: cannot write the report to standard output");
        return false;
    }
    if (const std::string error = Files::WriteAll(path, text + "\n"); !error.empty()) {
        Log::Error("--report: cannot write '" + path + "': " + error);
        return false;
    }
    return true;
}

}  // namespace

int ResolveScene(const std::vector<SceneEntry>& buildList, const std::string& scene) {
    if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
        const bool inList = scene.size() < 10 && std::stoul(scene) < buildList.size();
        return inList ? static_cast<int>(std::stoul(scene)) : -1;
    }
    for (std::size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i].name == scene) return static_cast<int>(i);
    return -1;
}

int ResolveScene(const Engine& engine, const std::string& scene) {
    return ResolveScene(engine.BuildList(), scene);
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

nlohmann::json ReportScores() {
    nlohmann::json scores = nlohmann::json::object();
    for (const Content::MiniGame& g : Content::MiniGames()) scores[g.reportKey] = nullptr;
    for (const auto& [k, v] : Report::Scores()) scores[k] = v;
    return scores;
}

nlohmann::json LastReport() { return g_lastReport; }

int RunGame(const GameOptions& opt) {
    const StopSignals stopSignals;
    // Headless runs lay out for the same screen a window or a screenshot of that size would have.
    Screen::SetSurfaceSize(opt.width, opt.height);
    BootOptions boot;
    boot.seed = opt.seed;
    boot.echoLog = !opt.headless;
    boot.dataDir = opt.dataDir;
    boot.loadSave = true;
    boot.window = !opt.headless;
    boot.width = opt.width;
    boot.height = opt.height;
    boot.audioDevice = true;
    boot.audioCapture = opt.audioCapture;
    boot.offscreen = !opt.screenshot.empty();
    // Started at the splash or a menu, the players tour every mini-game; started in one, they stay.
    boot.autoplay = opt.autoplay;
    boot.tour = ResolveScene(Content::BuildList(), opt.scene) < Content::kFirstMiniGameIndex;
    boot.humanPlayers = opt.humanPlayers;
    GameBootstrap game(std::move(boot));
    Engine& engine = *game.engine;
    WindowPlatform* window = game.window;
    AudioModule& audioRef = *game.audio;
    RenderModule* render = game.render;
    const bool headless = window == nullptr;
    // Every output asked for must come out whole; any that does not makes the run fail.
    bool outputsWritten = game.captureStarted;

    const int first = ResolveScene(engine, opt.scene);
    if (first < 0 || !engine.LoadNow(first)) {
        Log::Error("--scene " + opt.scene + ": no such scene");
        return 2;
    }

    FrameTimeHistogram frameMs;
    long long frames = 0;
    double sim = 0;
    const float fixedDt = 1.0f / 60.0f;
    const long long total = std::max(1LL, std::llround(static_cast<double>(opt.seconds) / fixedDt));
    auto last = std::chrono::steady_clock::now();
    while (!engine.QuitRequested() && (!headless || frames < total) && !StopSignals::Caught()) {
        auto t0 = std::chrono::steady_clock::now();
        // A window runs on real time, held below a tenth of a second so a stall does not jump the game.
        float dt = headless ? fixedDt : std::min(0.1f, std::chrono::duration<float>(t0 - last).count());
        last = t0;
        engine.Step(dt);
        auto t1 = std::chrono::steady_clock::now();
        frameMs.Add(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ++frames;
        sim += dt;
        if (window) window->WaitForFrameRate();
    }
    if (const int sig = StopSignals::Caught())
        Log::Warning(std::string("Stopped by ") + (sig == SIGINT ? "SIGINT" : "SIGTERM") + " after " +
                     std::to_string(frames) + " frames");
    engine.SendApplicationQuit();
    if (audioRef.Capturing() && !audioRef.FinishCapture()) outputsWritten = false;
    if (render && !opt.screenshot.empty()) {
        if (!window) render->DrawFrame();
        if (!render->SaveScreenshot(opt.screenshot)) outputsWritten = false;
    }

    g_lastReport = BuildReport(engine, frames, sim, frameMs);
    if (!opt.report.empty() && !WriteReport(opt.report, g_lastReport.dump(2))) outputsWritten = false;
    // A signal is a request to quit, as closing the window is: the run ends well once all is written.
    return outputsWritten ? 0 : 1;
}
