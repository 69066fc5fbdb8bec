// hygiene: the game's program. See README.md for the command line.
#include <CLI/CLI.hpp>

#include "content/app/game_app.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Hora da Higiene: a game about everyday hygiene"};
    GameOptions opt;
    unsigned long long seed = 0;
    app.add_flag("--headless", opt.headless, "no window; fixed frame time; stops after --seconds");
    app.add_option("--scene", opt.scene, "first scene, by build index or name (default 0, the splash)");
    app.add_option("--seconds", opt.seconds, "simulated seconds to run (headless; default 30)");
    auto* seedOpt = app.add_option("--seed", seed, "seeds the shared random generator");
    app.add_flag("--autoplay", opt.autoplay, "the built-in players play whatever mini-game is loaded");
    app.add_option("--screenshot", opt.screenshot, "renders the last frame to a PNG");
    app.add_option("--report", opt.report, "writes a JSON summary at exit (- for standard output)");
    app.add_option("--data-dir", opt.dataDir, "the persistent data directory");
    app.add_option("--audio-capture", opt.audioCapture, "headless: writes the mixed sound to a WAV file");
    app.set_version_flag("--version", std::string("hygiene ") + HYGIENE_VERSION);
    CLI11_PARSE(app, argc, argv);
    if (*seedOpt) opt.seed = seed;
    return RunGame(opt);
}
