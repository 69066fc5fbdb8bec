// The web page's entry point. The page passes its options as arguments (read from the address's
// query by hygiene_glue.js); the browser then runs one engine frame per animation frame. The
// functions marked for export are the page's window into the game (report, object positions,
// sound start, page visibility and orientation), reached from JavaScript as Module._Name.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "content/autoplay/autoplay.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "web/web_game.hpp"

namespace {

std::unique_ptr<WebGame> g_game;
std::string g_text;  // the last string handed to the page; it stays valid until the next call
int g_frameRate = 0;

const char* Hand(std::string text) {
    g_text = std::move(text);
    return g_text.c_str();
}

// Screen pixels (origin bottom-left of the game's part of the canvas, which bars may surround) to
// the canvas's CSS pixels (origin top-left), where a touch lands.
nlohmann::json CssPoint(Vector2 screen) {
    double cssW = 0, cssH = 0;
    int pixelW = 0, pixelH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    emscripten_get_canvas_element_size("#canvas", &pixelW, &pixelH);
    if (pixelW <= 0 || pixelH <= 0) return nullptr;
    const double x = screen.x + Screen::offsetX(), yUp = screen.y + Screen::offsetY();
    return {{"x", x * cssW / pixelW}, {"y", (pixelH - yUp) * cssH / pixelH}};
}

// Animation frames come at the display's rate; a lower requested rate skips whole frames.
void ApplyFrameRate() {
    const int fps = WebGame::RequestedFrameRate();
    if (fps == g_frameRate) return;
    g_frameRate = fps;
    const int interval = fps > 0 ? std::max(1, static_cast<int>(std::lround(60.0 / fps))) : 1;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

bool g_manualClock = false;
// How long the first frame waits after the warm-up (WebGame::WarmUp), in ms.
constexpr double kGpuHeadStartMs = 100;
double g_warmUpMs = 0;

void AfterFrames() {
    if (!g_game->QuitRequested()) return;
    g_game->Finish();
    if (!g_manualClock) emscripten_cancel_main_loop();
    EM_ASM(if (Module.onGameQuit) Module.onGameQuit(););
}

// The first scene loads here rather than in main(), so that building the engine and loading the
// scene are two browser tasks, and the page paints in between. It is a task of its own, apart from
// the animation frames too: the first of them still shows what building the engine drew.
void Start() {
    try {
        g_game->Start();
    } catch (const std::exception& e) {
        Log::Error(std::string("The game cannot start: ") + e.what());
        if (!g_manualClock) emscripten_cancel_main_loop();
        EM_ASM(
            {
                if (Module.onGameError) Module.onGameError(UTF8ToString($0));
            },
            e.what());
        return;
    }
    EM_ASM(if (Module.onGameStarted) Module.onGameStarted(););
}

void Frame() {
    if (!g_game->Started()) return;  // Start() has its own task
    if (!g_game->Prepared()) {
        g_game->Prepare();
        return;
    }
    if (!g_game->WarmedUp()) {
        g_game->WarmUp();
        g_warmUpMs = emscripten_get_now();
        return;
    }
    // The GPU gets a head start on the warm-up's work: a first frame drawn at once would wait for
    // all of it before the page could paint.
    if (g_game->Frames() == 0 && emscripten_get_now() - g_warmUpMs < kGpuHeadStartMs) return;
    try {
        g_game->Frame(emscripten_get_now());
    } catch (const std::exception& e) {
        Log::Error(std::string("Frame: ") + e.what());
    }
    ApplyFrameRate();
    AfterFrames();
}

WebOptions ParseArguments(int argc, char** argv) {
    WebOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--autoplay") {
            opt.autoplay = true;
        } else if (a == "--scene" && hasValue) {
            opt.scene = argv[++i];
        } else if (a == "--manual-clock") {
            opt.manualClock = true;
        } else if (a == "--seed" && hasValue) {
            opt.seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            Log::Warning("Page option ignored: " + a);
        }
    }
    return opt;
}

}  // namespace

extern "C" {

/// The run's report as JSON text ("null" before the game starts).
EMSCRIPTEN_KEEPALIVE const char* WebReport() { return Hand(g_game ? g_game->Report().dump() : "null"); }

/// Where a named object is on the canvas, in CSS pixels from its top-left corner, as JSON
/// {"x","y"}; "null" when the scene has no such object.
EMSCRIPTEN_KEEPALIVE const char* WebLocate(const char* name) {
    Vector2 p;
    if (!g_game || !AutoplayModule::ScreenPointOf(name, p)) return Hand("null");
    return Hand(CssPoint(p).dump());
}

/// Where the touchable objects with a tag are (those with an active 2D collider), as a JSON list
/// of {"name","x","y"} in CSS pixels, in creation order.
EMSCRIPTEN_KEEPALIVE const char* WebLocateTagged(const char* tag) {
    nlohmann::json out = nlohmann::json::array();
    Camera* cam = Camera::main();
    if (!g_game || !cam) return Hand(out.dump());
    for (Collider2D* c : Engine::Current().FindAll<Collider2D>()) {
        GameObject& go = c->GetGameObject();
        if (!c->IsActiveAndEnabled() || !go.CompareTag(tag)) continue;
        const Vector3 s = cam->WorldToScreenPoint(go.GetTransform().Position());
        nlohmann::json p = CssPoint({s.x, s.y});
        p["name"] = go.Name();
        out.push_back(std::move(p));
    }
    return Hand(out.dump());
}

/// Opens the sound device; the page calls it from the first touch. 1 when sound plays.
EMSCRIPTEN_KEEPALIVE int WebStartAudio() { return g_game && g_game->StartAudio() ? 1 : 0; }

/// The game's own clock: frames run so far, and the game time they covered in seconds.
EMSCRIPTEN_KEEPALIVE const char* WebClock() {
    if (!g_game) return Hand("null");
    return Hand(nlohmann::json{{"frames", g_game->Frames()}, {"seconds", g_game->SimSeconds()}}.dump());
}

/// Runs `frames` frames on the game's own clock (pages opened with ?manualclock only).
EMSCRIPTEN_KEEPALIVE void WebAdvance(int frames) {
    if (!g_game || !g_manualClock) return;
    try {
        g_game->Advance(frames);
    } catch (const std::exception& e) {
        Log::Error(std::string("Frame: ") + e.what());
    }
    AfterFrames();
}

/// The page's visibility and orientation (see WebGame::SetPageState). A page being hidden gets no
/// more animation frames, so the game runs one frame at once to hear the pause before it stops.
EMSCRIPTEN_KEEPALIVE void WebPageState(int hidden, int upright, int initial) {
    if (!g_game || !g_game->SetPageState(hidden != 0, upright != 0, initial != 0) || !hidden) return;
    if (g_manualClock)
        WebAdvance(1);
    else
        Frame();
}

}  // extern "C"

int main(int argc, char** argv) {
    try {
        const WebOptions options = ParseArguments(argc, argv);
        g_manualClock = options.manualClock;
        g_game = std::make_unique<WebGame>(options);
    } catch (const std::exception& e) {
        Log::Error(std::string("The game cannot start: ") + e.what());
        EM_ASM(
            {
                if (Module.onGameError) Module.onGameError(UTF8ToString($0));
            },
            e.what());
        return 1;
    }
    // A test that steps the game itself finds it loaded when main() returns.
    if (g_manualClock) {
        Start();
    } else {
        // Tasks of their own, in this order: what the first scene needs most, then loading it.
        emscripten_async_call(
            [](void*) {
                try {
                    g_game->PrepareStart();
                } catch (const std::exception& e) {
                    // Start() loads the scene whole all the same.
                    Log::Warning(std::string("Preparing the first scene: ") + e.what());
                }
            },
            nullptr, 0);
        emscripten_async_call([](void*) { Start(); }, nullptr, 0);
        emscripten_set_main_loop(Frame, 0, false);
    }
    return 0;
}
