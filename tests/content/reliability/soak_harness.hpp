#pragma once
// The soak harness: plays one scene of the build list for a long simulated time under random
// pointer gestures, with every module of the game but rendering, and samples memory as it goes.
// Everything is seeded, so a failing run replays frame by frame from its seed.
//
// Sections: memory figures | the random player | one scene's soak | the report.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/app/game_bootstrap.hpp"
#include "content/build_list.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/report.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_module.hpp"
#include "game/shell/save_manager.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define HYGIENE_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYGIENE_SOAK_ASAN 1
#endif
#endif
#if defined(HYGIENE_SOAK_ASAN)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Soak {

// ---- Memory figures ------------------------------------------------------------------------------

/// Bytes the program holds on the heap now. Under AddressSanitizer malloc is replaced, so ask it
/// (freed blocks waiting in its quarantine are not counted); otherwise ask the C library.
inline std::size_t HeapInUse() {
#if defined(HYGIENE_SOAK_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

/// Resident set size from /proc/self/statm (0 where it cannot be read).
inline std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// ---- The random player -------------------------------------------------------------------------

/// Queues random gestures through the injected pointer, as a restless player would: taps, double
/// taps, drags at random speeds (some released far away or off the screen), long holds, pauses,
/// stray releases and the odd loss of focus or pause. Almost half the gestures start on something
/// that reacts (a button or a collider), so the games are really played, not just tapped at.
class RandomPointer final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kPlatform; }
    explicit RandomPointer(unsigned long long seed) : rng_(seed) {}

    void Poll() override {
        if (plan_.empty()) PlanGesture();
        for (const InputEvent& e : plan_.front()) Input::Queue(e);
        plan_.pop_front();
    }
    void SceneLoaded() override { ++loads_; }
    [[nodiscard]] long long Gestures() const { return gestures_; }
    [[nodiscard]] std::size_t Loads() const { return loads_; }

  private:
    using Frame = std::vector<InputEvent>;

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    static InputEvent Event(InputEvent::Type type, Vector2 p, int button = 0) { return {type, p, button}; }
    void Empty(int frames) {
        for (int i = 0; i < frames; ++i) plan_.emplace_back();
    }

    /// Anywhere, up to a tenth of the screen beyond its edges.
    Vector2 AnyPoint() {
        const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        return {Uniform(-0.1f * w, 1.1f * w), Uniform(-0.1f * h, 1.1f * h)};
    }
    Vector2 OnScreen() {
        return {Uniform(0, static_cast<float>(Screen::width())),
                Uniform(0, static_cast<float>(Screen::height()))};
    }
    /// A button or collider that is live now, or a point on the screen.
    Vector2 Target() {
        const float roll = Uniform(0, 1);
        if (roll < 0.12f) {
            std::vector<Rect> buttons;
            for (Button* b : Engine::Current().FindAll<Button>())
                if (b->IsActiveAndEnabled() && b->interactable)
                    if (auto* rt = b->GetComponent<RectTransform>()) buttons.push_back(rt->ScreenRect());
            if (!buttons.empty()) {
                const Rect r =
                    buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
                return {r.x + Uniform(0.1f, 0.9f) * r.width, r.y + Uniform(0.1f, 0.9f) * r.height};
            }
        } else if (roll < 0.52f) {
            Camera* cam = Camera::main();
            const auto& colliders = Collider2D::All();
            if (cam && !colliders.empty()) {
                Collider2D* c =
                    colliders[static_cast<std::size_t>(Between(0, static_cast<int>(colliders.size()) - 1))];
                Vector3 s = cam->WorldToScreenPoint(c->GetTransform().Position());
                return {s.x + Uniform(-6, 6), s.y + Uniform(-6, 6)};
            }
        }
        return OnScreen();
    }

    void Tap(Vector2 p) {
        plan_.push_back({Event(InputEvent::Type::Move, p), Event(InputEvent::Type::Down, p)});
        Empty(Between(0, 3));
        Vector2 q{p.x + Uniform(-3, 3), p.y + Uniform(-3, 3)};
        plan_.push_back({Event(InputEvent::Type::Up, q)});
    }
    void Drag(Vector2 from) {
        Vector2 to = Chance(0.5f) ? Target() : AnyPoint();
        // Speeds from a slow slide to a flick, spread evenly on a log scale.
        const float speed = std::exp(Uniform(std::log(100.0f), std::log(6000.0f)));
        const float dist = (to - from).magnitude();
        const int frames = std::max(1, static_cast<int>(dist / speed * 60.0f));
        const float wobble = Uniform(0, 80);
        const Vector2 dir = dist > 0 ? (to - from) / dist : Vector2{1, 0};
        const Vector2 side{-dir.y, dir.x};
        plan_.push_back({Event(InputEvent::Type::Move, from), Event(InputEvent::Type::Down, from)});
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Vector2 p = from + (to - from) * t + side * (wobble * std::sin(t * 3.14159265f));
            plan_.push_back({Event(InputEvent::Type::Move, p)});
        }
        // Most drags end where they went; some let go somewhere else entirely.
        plan_.push_back({Event(InputEvent::Type::Up, Chance(0.75f) ? to : AnyPoint())});
    }
    void Hold(Vector2 p) {
        plan_.push_back({Event(InputEvent::Type::Move, p), Event(InputEvent::Type::Down, p)});
        for (int i = Between(30, 180); i > 0; --i)
            plan_.push_back({Event(InputEvent::Type::Move, {p.x + Uniform(-2, 2), p.y + Uniform(-2, 2)})});
        plan_.push_back({Event(InputEvent::Type::Up, p)});
    }
    void Stray() {
        // A release with no press, or the other buttons.
        const Vector2 p = AnyPoint();
        if (Chance(0.5f)) {
            plan_.push_back({Event(InputEvent::Type::Up, p)});
        } else {
            const int button = Between(1, 2);
            plan_.push_back({Event(InputEvent::Type::Down, p, button)});
            Empty(Between(0, 10));
            plan_.push_back({Event(InputEvent::Type::Up, AnyPoint(), button)});
        }
    }
    void Application() {
        InputEvent off{Chance(0.5f) ? InputEvent::Type::Focus : InputEvent::Type::Pause};
        off.flag = off.type == InputEvent::Type::Pause;
        InputEvent on = off;
        on.flag = !off.flag;
        plan_.push_back({off});
        Empty(Between(1, 30));
        plan_.push_back({on});
    }

    void PlanGesture() {
        ++gestures_;
        const int roll = Between(0, 99);
        if (roll < 28) {
            Tap(Target());
        } else if (roll < 42) {
            const Vector2 p = Target();
            Tap(p);
            Empty(Between(1, 14));
            Tap({p.x + Uniform(-12, 12), p.y + Uniform(-12, 12)});
        } else if (roll < 74) {
            Drag(Target());
        } else if (roll < 79) {
            Hold(Target());
        } else if (roll < 94) {
            Empty(Between(6, 180));
            if (Chance(0.5f)) plan_.push_back({Event(InputEvent::Type::Move, OnScreen())});
        } else if (roll < 98) {
            Stray();
        } else {
            Application();
        }
        if (plan_.empty()) plan_.emplace_back();
    }

    std::mt19937_64 rng_;
    std::deque<Frame> plan_;
    long long gestures_ = 0;
    std::size_t loads_ = 0;
};

/// A test name for build-list scene `index`, such as "3_HandWashing".
inline std::string SceneTestName(int index) {
    std::string name = Content::BuildList()[static_cast<std::size_t>(index)].name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return std::to_string(index) + "_" + name;
}

// ---- One scene's soak ----------------------------------------------------------------------------

struct Options {
    unsigned long long seed = 20240611;
    /// Simulated seconds per scene.
    double seconds = 180;
    float dt = 1.0f / 60.0f;
    /// Simulated seconds between memory samples.
    double sampleEvery = 10;
    /// Adds modules after the game's (tests of the harness itself).
    std::function<void(Engine&)> addModules;
};

/// How far the heap may rise from the first half of the settled time to the second: well above the
/// swing of a scene's population, well below what a leak of a node a frame adds over minutes.
inline constexpr long long kAllowedGrowth = 256 * 1024;

struct Sample {
    double simSeconds = 0;
    std::size_t heapBytes = 0;
    std::size_t rssBytes = 0;
    std::size_t components = 0;
    std::size_t objects = 0;
};

struct SceneResult {
    int index = 0;
    std::string name;
    long long frames = 0;
    long long gestures = 0;
    /// Times the scene was left (a menu or back button) and loaded again by the soak.
    int timesLeft = 0;
    /// Times the game asked to quit; the soak withdraws the request and plays on.
    int quitRequests = 0;
    /// Times a mini-game's results opened (it reports its score then).
    int resultsOpened = 0;
    /// Scenes built during the run, the first load included (restarts count).
    std::size_t builds = 0;
    std::vector<Sample> samples;
    std::size_t peakHeap = 0;
    std::size_t peakRss = 0;
    /// Distinct error lines of the log with how often each came.
    std::map<std::string, int> errors;
    /// From this simulated second on the scene counts as settled.
    double settledFrom = 0;
    /// Highest heap of the second half of the settled time minus that of the first half.
    long long settledGrowth = 0;
    /// Heap of the first half of the settled time (the base the growth is judged against).
    std::size_t settledBase = 0;
};

namespace detail {
inline void TakeErrors(SceneResult& r) {
    // The log is a diagnostic store of its own (capped); read it at each sample so that its lines do
    // not count as the game's memory.
    for (const std::string& line : Log::Lines())
        if (line.rfind("Error:", 0) == 0 && (r.errors.size() < 64 || r.errors.count(line))) ++r.errors[line];
    Log::Clear();
}

inline const std::string kDataPrefix = "hygiene_soak_";

/// A run that crashed (a sanitizer abort, a kill) left its save folder "hygiene_soak_<pid>_<scene>"
/// behind: remove those whose process is gone.
inline void RemoveFoldersOfCrashedRuns() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::temp_directory_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kDataPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + kDataPrefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code removeError;
            std::filesystem::remove_all(it->path(), removeError);
        }
    }
}

inline void Settle(SceneResult& r) {
    // The first third of the run (at least a minute) is warm-up: pools fill, the first rounds end.
    r.settledFrom = std::max(60.0, r.samples.empty() ? 0.0 : r.samples.back().simSeconds / 3.0);
    std::vector<const Sample*> settled;
    for (const Sample& s : r.samples)
        if (s.simSeconds >= r.settledFrom) settled.push_back(&s);
    if (settled.size() < 4) return;
    const std::size_t half = settled.size() / 2;
    std::size_t first = 0, second = 0;
    for (std::size_t i = 0; i < settled.size(); ++i) {
        std::size_t& peak = i < half ? first : second;
        peak = std::max(peak, settled[i]->heapBytes);
    }
    r.settledBase = first;
    r.settledGrowth = static_cast<long long>(second) - static_cast<long long>(first);
}
}  // namespace detail

/// Plays build-list scene `index` for `options.seconds` simulated seconds. The save store lives in a
/// fresh folder of its own; the scene is loaded again whenever play leaves it.
inline SceneResult Run(int index, const Options& options) {
    SceneResult r;
    r.index = index;
    detail::RemoveFoldersOfCrashedRuns();
    const auto dataDir = std::filesystem::temp_directory_path() /
                         (detail::kDataPrefix + std::to_string(::getpid()) + "_" + std::to_string(index));
    std::filesystem::remove_all(dataDir);
    {
        // The game's modules, less the window and rendering, with the random player first.
        BootOptions boot;
        boot.seed = options.seed + static_cast<unsigned long long>(index);
        boot.dataDir = dataDir.string();
        auto pointer =
            std::make_unique<RandomPointer>(options.seed * 7919u + static_cast<unsigned long long>(index));
        RandomPointer& player = *pointer;
        boot.player = std::move(pointer);
        GameBootstrap game(std::move(boot));
        Engine& engine = *game.engine;
        KorvelUtils::SaveManager::GetValuesFromObject({});
        if (options.addModules) options.addModules(engine);
        // Every scene once first, so that art and sounds that the engine keeps once loaded are in
        // before the first sample: leaving to a menu later must not read as growth.
        const std::size_t warmUp = engine.BuildList().size();
        for (std::size_t i = 0; i < warmUp; ++i) engine.LoadNow(static_cast<int>(i));
        engine.LoadNow(index);
        r.name = engine.ActiveScene().Name();

        const auto total = static_cast<long long>(std::llround(options.seconds / options.dt));
        const auto every = std::max<long long>(1, std::llround(options.sampleEvery / options.dt));
        auto sample = [&](long long frame) {
            detail::TakeErrors(r);
            Sample s;
            s.simSeconds = static_cast<double>(frame) * options.dt;
            s.heapBytes = HeapInUse();
            s.rssBytes = ResidentBytes();
            s.components = engine.ComponentCount();
            s.objects = engine.ActiveScene().ObjectCount() + engine.PersistentScene().ObjectCount();
            r.peakHeap = std::max(r.peakHeap, s.heapBytes);
            r.peakRss = std::max(r.peakRss, s.rssBytes);
            r.samples.push_back(s);
        };
        r.samples.reserve(static_cast<std::size_t>(total / every) + 2);  // the record must not read as growth
        sample(0);
        for (long long f = 1; f <= total; ++f) {
            engine.Step(options.dt);
            if (!Report::Scores().empty()) {
                ++r.resultsOpened;
                Report::Clear();
            }
            if (engine.QuitRequested()) {
                ++r.quitRequests;
                engine.CancelQuit();
            }
            if (engine.ActiveScene().BuildIndex() != index) {
                ++r.timesLeft;
                engine.LoadNow(index);
            }
            if (f % every == 0 || f == total) sample(f);
        }
        r.frames = total;
        r.gestures = player.Gestures();
        r.builds = player.Loads() - warmUp;
        engine.SendApplicationQuit();
    }
    detail::TakeErrors(r);
    std::filesystem::remove_all(dataDir);
    detail::Settle(r);
    return r;
}

// ---- The report ----------------------------------------------------------------------------------

inline std::string Kib(std::size_t bytes) { return std::to_string((bytes + 512) / 1024); }

/// A block of text for the run's output: totals, then memory at each sixth of the run (each
/// simulated ten minutes in an hour's run).
inline std::string Describe(const SceneResult& r) {
    std::ostringstream out;
    const double length = r.samples.empty() ? 0 : r.samples.back().simSeconds;
    out << "soak " << r.index << " \"" << r.name << "\": " << r.frames << " frames (" << length << " s), "
        << r.gestures << " gestures, left " << r.timesLeft << "x, " << r.builds << " builds, "
        << r.quitRequests << " quit requests, " << r.resultsOpened << " results, " << r.errors.size()
        << " distinct errors\n";
    out << "  peak heap " << Kib(r.peakHeap) << " KiB, peak RSS " << Kib(r.peakRss) << " KiB; settled from "
        << r.settledFrom << " s: base " << Kib(r.settledBase) << " KiB, growth " << r.settledGrowth / 1024
        << " KiB\n";
    out << "  sim s | heap KiB | RSS KiB | components | objects\n";
    const double step = length >= 3600 ? 600 : length / 6;
    double next = 0;
    for (const Sample& s : r.samples) {
        if (s.simSeconds + 1e-6 < next && &s != &r.samples.back()) continue;
        out << "  " << s.simSeconds << " | " << Kib(s.heapBytes) << " | " << Kib(s.rssBytes) << " | "
            << s.components << " | " << s.objects << "\n";
        next = s.simSeconds + step;
    }
    for (const auto& [line, count] : r.errors) out << "  " << count << "x " << line << "\n";
    return out.str();
}

}  // namespace Soak
