#pragma once
// The one place that starts a game run: it clears what the last run left, then makes the engine
// with the game's build list and its modules. The desktop program, the web page, the headless
// tests, the soak and the benchmarks all start here.
#include <memory>
#include <optional>
#include <string>

class AudioModule;
class Engine;
class EngineModule;
class RenderModule;
class WindowPlatform;

struct BootOptions {
    /// Seeds the shared generator; empty: from the clock.
    std::optional<unsigned long long> seed;
    /// Echoes the log to the console.
    bool echoLog = false;
    /// The folder of the save; empty keeps the one set.
    std::string dataDir;
    /// Starts from the save there (a broken one is logged and the game starts fresh). Off, the save
    /// store is left as it is.
    bool loadSave = false;
    /// Opens a window of `width` x `height` titled `title`; when none can be made, the run is headless
    /// (logged).
    bool window = false;
    std::string title = "Hora da Higiene";
    int width = 1280;
    int height = 720;
    /// Opens the sound device, when there is a window.
    bool audioDevice = false;
    /// Writes the mix to this WAV file; empty: no capture.
    std::string audioCapture;
    /// Without a window: an offscreen target of `width` x `height` that draws on demand (screenshots).
    bool offscreen = false;
    /// The players play the game: at a person's pace with `humanPlayers`; with `tour`, through every
    /// mini-game.
    bool autoplay = false;
    bool tour = false;
    bool humanPlayers = false;
    /// A player of the caller's own that queues input before the window (the soak's random pointer).
    std::unique_ptr<EngineModule> player;
};

/// A game engine set up for one run, with the modules that callers reach for. The pointers live as
/// long as the engine.
struct GameBootstrap {
    explicit GameBootstrap(BootOptions options);
    GameBootstrap(GameBootstrap&&) noexcept;
    GameBootstrap& operator=(GameBootstrap&&) noexcept;
    ~GameBootstrap();

    std::unique_ptr<Engine> engine;
    WindowPlatform* window = nullptr;  // null in a headless run
    AudioModule* audio = nullptr;
    RenderModule* render = nullptr;  // the window's, the offscreen target, or null
    /// False when a capture was asked for and could not start (logged).
    bool captureStarted = true;
};

/// A fresh headless game seeded with `seed`, with the play modules and audio, no scene loaded yet.
std::unique_ptr<Engine> MakeHeadlessGame(unsigned long long seed);
