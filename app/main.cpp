// hygiene: the game's program. See README.md for the command line.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "content/app/game_app.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Hora da Higiene: a game about everyday hygiene"};
    GameOptions opt;
    unsigned long long seed = 0;
    app.add_flag("--headless", opt.headless, "no window; fixed frame time; stops after --seconds");
    app.add_option("--scene", opt.scene, "first scene, by build index or name (default 0, the splash)");
    app.add_option("--seconds", opt.seconds, "simulated seconds to run (headless; default 30)");
    auto* seedOpt = app.add_option("--seed", seed, "seeds the shared random generator");
    std::string players = "perfect";
    auto* autoplayOpt = app.add_option("--autoplay", players,
                                       "the built-in players play whatever mini-game is loaded: perfect "
                                       "(at once, the default) or human (at a person's pace)")
                            ->expected(0, 1)
                            ->check(CLI::IsMember({"perfect", "human"}));
    app.add_option("--screenshot", opt.screenshot, "renders the last frame to a PNG");
    app.add_option("--report", opt.report, "writes a JSON summary at exit (- for standard output)");
    app.add_option("--data-dir", opt.dataDir, "the persistent data directory");
    app.add_option("--audio-capture", opt.audioCapture, "headless: writes the mixed sound to a WAV file");
    std::string size;
    app.add_option("--size", size, "window or offscreen size in pixels, WxH (default 1280x720)")
        ->check([](const std::string& v) {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            return std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w >= 64 &&
                           h >= 64 && w <= 8192 && h <= 8192
                       ? std::string()
                       : std::string("expected WxH, each between 64 and 8192");
        });
    app.set_version_flag("--version", std::string("hygiene ") + HYGIENE_VERSION);
    CLI11_PARSE(app, argc, argv);
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &opt.width, &opt.height);
    if (*seedOpt) opt.seed = seed;
    opt.autoplay = autoplayOpt->count() > 0;
    opt.humanPlayers = players == "human";
    return RunGame(opt);
}
