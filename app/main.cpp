// hygiene: the game's program. See README.md for the command line.
//
// Every option is one row below: its name, where its value goes, the check its value must pass and
// its help line. A value that fails its check, an unknown option or a missing value ends the program
// with one line on standard error and exit status 2, before anything runs.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "content/app/game_app.hpp"
#include "content/build_list.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/wav_file.hpp"

namespace {

/// The longest run asked for on the command line: ten days of simulated time.
constexpr double kMaxSeconds = 864000;

// strtod stops at the first character it can't use, so the text passes only if that is the
// terminator: "12s" stops at the s and is refused. It also reads "inf" and "nan", which is why
// isfinite is asked before the range. 864000 itself passes, 0 does not.
CLI::Validator SecondsCheck() {
    return {[](std::string& text) -> std::string {
                char* end = nullptr;
                const double v = std::strtod(text.c_str(), &end);
                if (text.empty() || *end != '\0' || !std::isfinite(v) || v <= 0 || v > kMaxSeconds)
                    return "'" + text + "' is not a number of seconds above 0 and at most " +
                           std::to_string(static_cast<long>(kMaxSeconds));
                // To CLI11 an empty string means the value passed; any other text is the error
                // message.
                return {};
            },
            "SECONDS"};
}

// from_chars takes no leading blank or plus sign, and no minus for an unsigned type, so "-1" is
// refused rather than wrapped round. A number past 64 bits sets ec, and "12x" leaves end short of
// the text's end.
CLI::Validator SeedCheck() {
    return {[](std::string& text) -> std::string {
                unsigned long long v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                    return "'" + text + "' is not a whole number from 0 to 18446744073709551615";
                return {};
            },
            "N"};
}

CLI::Validator SceneCheck() {
    return {[](std::string& text) -> std::string {
                const auto list = Content::BuildList();
                // The same lookup decides both indexes and names, a negative result meaning no
                // match. The list of names is put together only for a refusal.
                if (ResolveScene(list, text) >= 0) return {};
                std::string names;
                for (const auto& entry : list) names += (names.empty() ? "" : ", ") + entry.name;
                return "'" + text + "' is no scene; give an index from 0 to " +
                       std::to_string(list.size() - 1) + " or one of " + names;
            },
            "INDEX|NAME"};
}

CLI::Validator FileCheck() {
    return {[](std::string& text) -> std::string { return text.empty() ? "needs a file name" : ""; }, "FILE"};
}

CLI::Validator SizeCheck() {
    return {[](std::string& text) -> std::string {
                int w = 0, h = 0;
                char x = 0, rest = 0;
                // The fourth conversion is there to fail: "1280x720" fills three fields and
                // passes, "1280x720p" fills four and "1280x" only two, so both are refused. The
                // count is tested first, so the sizes are compared only once both were read.
                return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w >= 64 &&
                               h >= 64 && w <= 8192 && h <= 8192
                           ? std::string()
                           : "'" + text + "' is not a size WxH, each between 64 and 8192";
            },
            "WxH"};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hora da Higiene: a game about everyday hygiene"};
    GameOptions opt;
    unsigned long long seed = 0;
    app.add_flag("--headless", opt.headless, "no window; fixed frame time; stops after --seconds");
    app.add_option("--scene", opt.scene, "first scene, by build index or name (default 0, the splash)")
        ->check(SceneCheck());
    app.add_option("--seconds", opt.seconds, "simulated seconds to run (headless; default 30)")
        ->check(SecondsCheck());
    auto* seedOpt = app.add_option("--seed", seed, "seeds the shared random generator")->check(SeedCheck());
    std::string players = "perfect";
    // Zero or one value is expected, so a bare --autoplay is accepted too.
    auto* autoplayOpt = app.add_option("--autoplay", players,
                                       "the built-in players play whatever mini-game is loaded: perfect "
                                       "(at once, the default) or human (at a person's pace)")
                            ->expected(0, 1)
                            ->check(CLI::IsMember({"perfect", "human"}));
    app.add_option("--screenshot", opt.screenshot, "renders the last frame to a PNG")->check(FileCheck());
    app.add_option("--report", opt.report, "writes a JSON summary at exit (- for standard output)")
        ->check(FileCheck());
    app.add_option("--data-dir", opt.dataDir, "the persistent data directory")->check(FileCheck());
    app.add_option("--audio-capture", opt.audioCapture, "headless: writes the mixed sound to a WAV file")
        ->check(FileCheck());
    std::string size;
    app.add_option("--size", size, "window or offscreen size in pixels, WxH (default 1280x720)")
        ->check(SizeCheck());
    app.set_version_flag("--version", std::string("hygiene ") + HYGIENE_VERSION);
    try {
        // Help and version requests also leave parse as exceptions, with exit code 0, so the
        // handler below has to tell them from real errors.
        app.parse(argc, argv);
        // What no single option can check.
        const double wavSeconds = static_cast<double>(WavWriter::kMaxSamples) / AudioClip::kSampleRate;
        // This needs three options at once, so it waits until parsing is done. Throwing CLI11's
        // own error type inside the try gives it the same one-line message and status 2 as a
        // failed check.
        if (opt.headless && !opt.audioCapture.empty() && opt.seconds > wavSeconds)
            throw CLI::ValidationError("--audio-capture",
                                       std::to_string(static_cast<long>(opt.seconds)) +
                                           " s of sound do not fit in one WAV file (at most " +
                                           std::to_string(static_cast<long>(wavSeconds)) + " s)");
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        std::string line = e.what();
        // A message may span several lines; joining them keeps the promise of one line on standard
        // error.
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::cerr << "hygiene: " << line << "\n";
        return 2;
    }
    // SizeCheck has already passed this text, so both numbers are there. Without --size the width
    // and height keep the defaults of GameOptions.
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &opt.width, &opt.height);
    // Tests whether the option was given, not its value, so --seed 0 still counts as a chosen
    // seed.
    if (*seedOpt) opt.seed = seed;
    opt.autoplay = autoplayOpt->count() > 0;
    // Only the exact word human selects the slower players; a bare --autoplay leaves this false.
    opt.humanPlayers = players == "human";
    return RunGame(opt);
}
