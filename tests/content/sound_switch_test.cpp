// The sound switch silences a mini-game's mix, heard through the headless capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/app/game_bootstrap.hpp"
#include "content/autoplay/autoplay.hpp"
#include "content/build_list.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/audio/wav_file.hpp"

namespace {

// Plays the sneeze scene under the autoplayer for 15 seconds, taps the sound button, plays 15
// more, and compares the loudest sample of the two halves. The comparison is made twice: on the
// mixer's output frame by frame, and on the WAV file captured meanwhile, which is read only after
// the capture is finished. The master volume is static and shared with other tests, so it is set
// to 1 before and after.
float Peak(const std::vector<float>& samples) {
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

TEST(SoundSwitchTest, SneezeSceneIsHeardUntilTheSwitchTurnsTheSoundOff) {
    AudioListener::SetVolume(1);
    // The process id keeps two test runs at the same time from writing to one file.
    const std::string wav = (std::filesystem::temp_directory_path() /
                             ("hygiene_sound_switch_" + std::to_string(::getpid()) + ".wav"))
                                .string();
    float before = 0, after = 0;
    {
        BootOptions boot;
        boot.seed = 4;
        boot.autoplay = true;
        boot.audioCapture = wav;
        GameBootstrap game(std::move(boot));
        ASSERT_TRUE(game.captureStarted);
        Engine& engine = *game.engine;
        AudioModule& mixer = *game.audio;
        engine.LoadNow(4);
        for (int f = 0; f < 60 * 15; ++f) {
            engine.Step(1 / 60.0f);
            // LastMix holds the latest frame only, so the peak has to be gathered after every
            // step.
            before = std::max(before, Peak(mixer.LastMix()));
        }
        Vector2 button;
        ASSERT_TRUE(AutoplayModule::ScreenPointOf("SoundButton", button));
        AutoplayModule::Tap(button);
        // The frame that handles the tap is measured in neither half.
        engine.Step(1 / 60.0f);
        EXPECT_EQ(AudioListener::GetVolume(), 0.0f);
        for (int f = 0; f < 60 * 15; ++f) {
            engine.Step(1 / 60.0f);
            after = std::max(after, Peak(mixer.LastMix()));
        }
        ASSERT_TRUE(mixer.FinishCapture());
    }
    AudioListener::SetVolume(1);
    EXPECT_GT(before, 0.05f);  // sneezes, footsteps and taps were mixed
    EXPECT_EQ(after, 0.0f);    // and nothing once the switch is off
    WavData data = ReadWav(wav);
    ASSERT_GT(data.sampleRate, 0);
    const float seconds = static_cast<float>(data.samples.size()) / static_cast<float>(data.sampleRate);
    // 900 + 1 + 900 frames; the single one is the tap's.
    EXPECT_NEAR(seconds, 30.0f + 1 / 60.0f, 0.05f);
    // The file holds the same story: sound in the first half, silence in the last few seconds.
    auto at = [&](float s) { return static_cast<std::ptrdiff_t>(s * static_cast<float>(data.sampleRate)); };
    EXPECT_GT(Peak({data.samples.begin(), data.samples.begin() + at(15)}), 0.05f);
    // Ten of the fifteen silent seconds, which stays well clear of the moment of the tap.
    EXPECT_EQ(Peak({data.samples.end() - at(10), data.samples.end()}), 0.0f);
    std::filesystem::remove(wav);
}

}  // namespace
