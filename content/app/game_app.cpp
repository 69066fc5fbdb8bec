#include "content/app/game_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "content/app/game_engine.hpp"
#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "content/mini_games.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/report.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/shell/save_manager.hpp"

namespace {

nlohmann::json g_lastReport;

nlohmann::json BuildReport(Engine& engine, long long frames, double simSeconds,
                           const std::vector<double>& frameMs) {
    nlohmann::json r;
    r["scenes_visited"] = engine.ScenesVisited();
    r["final_scene"] = engine.ActiveScene().Name();
    r["frames"] = frames;
    r["sim_seconds"] = simSeconds;
    r["log"] = Log::Lines();
    nlohmann::json texts = nlohmann::json::array();
    for (Text* t : UIModule::VisibleTexts()) texts.push_back(t->GetText());
    r["texts"] = texts;
    r["frame_ms"] = {{"median", Percentile(frameMs, 0.5)}, {"p99", Percentile(frameMs, 0.99)}};
    nlohmann::json scores = nlohmann::json::object();
    for (const Content::MiniGame& g : Content::MiniGames()) scores[g.reportKey] = nullptr;
    for (const auto& [k, v] : Report::Scores()) scores[k] = v;
    r["scores"] = scores;
    return r;
}

}  // namespace

int ResolveScene(const Engine& engine, const std::string& scene) {
    char* end = nullptr;
    long idx = std::strtol(scene.c_str(), &end, 10);
    if (end && *end == '\0' && !scene.empty()) return static_cast<int>(idx);
    return engine.FindScene(scene);
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

nlohmann::json LastReport() { return g_lastReport; }

int RunGame(const GameOptions& opt) {
    Log::Clear();
    Report::Clear();
    Input::Reset();
    Application::Reset();
    Log::SetEcho(!opt.headless);
    Random::InitState(opt.seed ? *opt.seed
                               : static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!opt.dataDir.empty()) Application::SetPersistentDataPath(opt.dataDir);
    // Progress from earlier runs; a broken save is logged and the game starts fresh.
    KorvelUtils::SaveManager::GetValuesFromObject({});
    KorvelUtils::SaveManager::LoadValues();

    // Headless runs lay out for the same screen a window or a screenshot of that size would have.
    Screen::SetSurfaceSize(opt.width, opt.height);
    Engine engine(Content::BuildList());
    // Poll order matters: the players and the window queue input before the input module applies it.
    // Started at the splash or a menu, the players tour every mini-game; started in one, they stay.
    if (opt.autoplay)
        engine.AddModule(std::make_unique<AutoplayModule>(
            0, ResolveScene(engine, opt.scene) < Content::kFirstMiniGameIndex, opt.humanPlayers));
    WindowPlatform* window = nullptr;
    bool headless = opt.headless;
    if (!headless) {
        try {
            auto w = std::make_unique<WindowPlatform>("Hora da Higiene", opt.width, opt.height);
            window = w.get();
            engine.AddModule(std::move(w));
        } catch (const std::exception& e) {
            Log::Error(std::string("No window (") + e.what() + "); running headless");
            headless = true;
        }
    }
    AddPlayModules(engine);
    auto audio = std::make_unique<AudioModule>();
    AudioModule& audioRef = *audio;
    engine.AddModule(std::move(audio));
    if (!headless) audioRef.OpenDevice();
    if (!opt.audioCapture.empty()) audioRef.StartCapture(opt.audioCapture);
    RenderModule* render = nullptr;
    if (window) {
        auto r = std::make_unique<RenderModule>(window->Device());
        render = r.get();
        engine.AddModule(std::move(r));
        engine.SetRendering(true);
    } else if (!opt.screenshot.empty()) {
        // Headless frames are not drawn; the offscreen target draws the last one for the screenshot.
        auto r = RenderModule::CreateOffscreen(opt.width, opt.height);
        render = r.get();
        engine.AddModule(std::move(r));
    }

    int first = ResolveScene(engine, opt.scene);
    if (!engine.LoadNow(first)) {
        Log::Error("--scene " + opt.scene + ": no such scene; starting at the splash");
        engine.LoadNow(0);
    }

    std::vector<double> frameMs;
    long long frames = 0;
    double sim = 0;
    const float fixedDt = 1.0f / 60.0f;
    const long long total = static_cast<long long>(opt.seconds / fixedDt + 0.5);
    auto last = std::chrono::steady_clock::now();
    while (!engine.QuitRequested() && (!headless || frames < total)) {
        auto t0 = std::chrono::steady_clock::now();
        // A window runs on real time, held below a tenth of a second so a stall does not jump the game.
        float dt = headless ? fixedDt : std::min(0.1f, std::chrono::duration<float>(t0 - last).count());
        last = t0;
        engine.Step(dt);
        auto t1 = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ++frames;
        sim += dt;
        if (window) window->WaitForFrameRate();
    }
    engine.SendApplicationQuit();
    if (audioRef.Capturing()) audioRef.FinishCapture();
    if (render && !opt.screenshot.empty()) {
        if (!window) render->DrawFrame();
        render->SaveScreenshot(opt.screenshot);
    }

    g_lastReport = BuildReport(engine, frames, sim, frameMs);
    if (!opt.report.empty()) {
        std::string text = g_lastReport.dump(2);
        if (opt.report == "-") {
            std::cout << text << std::endl;
        } else {
            std::ofstream out(opt.report);
            out << text << '\n';
            if (!out) Log::Error("--report: cannot write '" + opt.report + "'");
        }
    }
    return 0;
}
