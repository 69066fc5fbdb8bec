#pragma once
// WebGame: the game inside a web page. It builds the engine with the same modules, in the same
// order, as the desktop program, but runs no loop of its own: the browser calls Frame() once per
// animation frame. The page reads the run's report at any time through Report().
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class AudioModule;
class Engine;
class RenderModule;
class WindowPlatform;

struct WebOptions {
    std::string scene = "0";
    std::optional<unsigned long long> seed;
    bool autoplay = false;
    bool manualClock = false;  // the page's test steps the game itself (WebGame::Advance)
    std::string dataDir = "/persistent";
};

class WebGame {
  public:
    /// Builds the engine and opens the canvas window; Start() then loads the first scene. Throws
    /// std::runtime_error when the page has no canvas to draw on.
    explicit WebGame(const WebOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// Prepares what loading the first scene would take longest over, where it knows it (the
    /// splash's first picture), so that Start() is shorter. The page runs it in a browser task of
    /// its own, after the one that built the engine; optional.
    void PrepareStart();
    /// Loads the scene the options named (the splash when there is no such scene). The page runs
    /// it in a browser task of its own, after the one that built the engine: neither keeps the
    /// page from answering for as long as both would. Call it once, before any frame.
    void Start();
    [[nodiscard]] bool Started() const { return started_; }
    /// Uploads the loaded scene's pictures and renders its texts (RenderModule::PrepareFrame). The
    /// page runs it in a browser task of its own between Start() and WarmUp().
    void Prepare();
    [[nodiscard]] bool Prepared() const { return prepared_; }
    /// Draws the loaded scene once where nothing shows it (RenderModule::WarmUp). The page runs it
    /// in a browser task of its own between Prepare() and the first frame.
    void WarmUp();
    [[nodiscard]] bool WarmedUp() const { return warmedUp_; }

    /// Runs one engine frame on the time passed since the last call (`nowMs`, the page's clock).
    void Frame(double nowMs);
    /// Runs `frames` engine frames of a sixtieth of a second each, at once: the game's own clock,
    /// which the page's test drives so that no step depends on how fast the machine is.
    void Advance(int frames);
    /// True once the game asked to quit; the page then stops calling Frame().
    [[nodiscard]] bool QuitRequested() const;
    /// Delivers the quit hooks once.
    void Finish();

    /// Opens the sound device. Browsers only let a page start sound from a user gesture, so the
    /// page calls this from its first touch. False when no device could be opened.
    bool StartAudio();
    /// What the page tells the game about itself: hidden, and held upright. A hidden page, or one
    /// turned upright after it started (or after it was held sideways), pauses the game through
    /// the window's application pause, as a minimised desktop window does; `initial` gives the
    /// page's state at start, which pauses only when hidden. True when the pause state changed.
    bool SetPageState(bool hidden, bool upright, bool initial);
    /// The frame rate the game asked for (Application::targetFrameRate), -1 for the display's.
    [[nodiscard]] static int RequestedFrameRate();

    [[nodiscard]] long long Frames() const { return frames_; }
    [[nodiscard]] double SimSeconds() const { return simSeconds_; }

    /// The same summary as the desktop --report, plus a "web" section (page measurements).
    [[nodiscard]] nlohmann::json Report() const;

    /// Frames kept for the frame-time figures: the last minute at 60 frames a second.
    static constexpr std::size_t kFrameWindow = 3600;

  private:
    void Step(float dt);

    std::unique_ptr<Engine> engine_;
    WindowPlatform* window_ = nullptr;
    AudioModule* audio_ = nullptr;
    RenderModule* render_ = nullptr;
    std::deque<double> stepMs_;       // engine time per frame
    std::deque<double> sceneStepMs_;  // the same, since the active scene loaded
    std::string sceneName_;
    std::deque<double> intervalMs_;  // time between browser frames
    long long frames_ = 0;
    double simSeconds_ = 0;
    double lastMs_ = -1;
    std::string firstScene_;
    bool started_ = false;
    bool prepared_ = false;
    bool warmedUp_ = false;
    bool finished_ = false;
    bool pagePaused_ = false;
    bool uprightAtStart_ = false;  // opened upright and not yet turned sideways
};
