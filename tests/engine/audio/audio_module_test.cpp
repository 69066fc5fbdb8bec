/*
 * Checks the audio module by what it mixes and by the WAV files it captures. Sources play clips of
 * a known level, each engine frame mixes one block of samples, and the tests read that block from
 * LastMix or the whole capture from disk. A capture is started before the frames it should hold
 * and finished before ReadWav opens it. Every test writes to a folder of its own, which is removed
 * afterwards.
 */
#include "engine/audio/audio_module.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_listener.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace {

// 44100 / 60 = 735 samples, a whole number, so frames at this rate leave no remainder.
constexpr std::size_t kFrameSamples = AudioClip::kSampleRate / 60;

// The folder is named after the running test, so tests running side by side do not share files.
class AudioModuleTest : public AudioFixture {
  protected:
    AudioModuleTest() {
        dir = std::filesystem::temp_directory_path() /
              ("audio_module_test_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    ~AudioModuleTest() override { std::filesystem::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

float Peak(const std::vector<float>& v) {
    float p = 0;
    for (float s : v) p = std::max(p, std::abs(s));
    return p;
}

TEST_F(AudioModuleTest, CaptureIsMonoSixteenBitAtTheEngineRateAndKeepsTime) {
    ASSERT_TRUE(audio->StartCapture(Path("one_second.wav")));
    NewSource(ConstantClip(0.25f, 0.5f)).Play();
    RunFor(1.0f);
    EXPECT_EQ(audio->CapturedSamples(), 44100u);
    ASSERT_TRUE(audio->FinishCapture());
    EXPECT_FALSE(audio->Capturing());

    WavData wav = ReadWav(Path("one_second.wav"));
    EXPECT_EQ(wav.sampleRate, AudioClip::kSampleRate);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    ASSERT_EQ(wav.samples.size(), 44100u);
    // The clip is heard for exactly its quarter second, from the first sample on.
    EXPECT_NEAR(wav.samples.front(), 0.5f, 1e-3f);
    // 0.25 s is 11025 samples, so index 11024 is the last one heard and 11025 the first silent
    // one.
    EXPECT_NEAR(wav.samples[11024], 0.5f, 1e-3f);
    EXPECT_EQ(wav.samples[11025], 0.0f);
    EXPECT_EQ(wav.samples.back(), 0.0f);
    // A 44-byte header, then two bytes for each sample.
    EXPECT_EQ(std::filesystem::file_size(Path("one_second.wav")), 44u + 2u * 44100u);
}

TEST_F(AudioModuleTest, FrameTimesThatAreNotWholeSamplesDoNotDrift) {
    ASSERT_TRUE(audio->StartCapture(Path("odd.wav")));
    // 140 frames of 630 samples make 88200. Dropping the fraction in every frame could lose up to
    // 140 samples, and only one is tolerated.
    RunFor(2.0f, 1.0f / 70.0f);  // 630 samples a frame, and a fraction
    EXPECT_NEAR(static_cast<double>(audio->CapturedSamples()), 88200.0, 1.0);
}

TEST_F(AudioModuleTest, MasterVolumeZeroGivesASilentCapture) {
    AudioListener::SetVolume(0.0f);
    ASSERT_TRUE(audio->StartCapture(Path("silent.wav")));
    AudioSource& s = NewSource(ConstantClip(0.5f, 0.8f));
    s.loop = true;
    s.Play();
    s.PlayOneShot(ConstantClip(0.3f, 0.8f));
    // The source loops, so it would still be playing here whatever the volume; only the samples
    // may be silent.
    RunFor(0.5f);
    EXPECT_TRUE(s.IsPlaying()) << "muting does not stop sources";
    ASSERT_TRUE(audio->FinishCapture());
    WavData wav = ReadWav(Path("silent.wav"));
    ASSERT_EQ(wav.samples.size(), 22050u);
    EXPECT_EQ(Peak(wav.samples), 0.0f);
}

TEST_F(AudioModuleTest, MixScalesByVolumesAndAddsOverlappingVoices) {
    ASSERT_TRUE(audio->StartCapture(Path("mix.wav")));
    struct Case {
        float sourceVolume, oneShotScale, master;
        int oneShots;
        bool ownClip;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 0, true, 0.2f},   // the own clip alone
        {0.5f, 1.0f, 1.0f, 0, true, 0.1f},   // source volume
        {1.0f, 0.5f, 1.0f, 2, true, 0.4f},   // two half-scale one-shots on top
        {1.0f, 1.0f, 0.5f, 1, true, 0.2f},   // master volume
        {1.0f, 1.0f, 1.0f, 6, false, 1.0f},  // a loud sum is clipped, not wrapped
        {2.0f, 1.0f, 3.0f, 0, true, 0.2f},   // volumes above 1 are clamped
    };
    // Expected is the sum of the voices, each 0.2 times its volumes, held to 1. Third row: 0.2 + 2
    // * 0.2 * 0.5 = 0.4. Fifth row: 6 * 0.2 = 1.2, heard as 1.
    for (const Case& c : cases) {
        AudioListener::SetVolume(c.master);
        AudioSource& s = NewSource(ConstantClip(1.0f, 0.2f));
        s.volume = c.sourceVolume;
        if (c.ownClip) s.Play();
        for (int i = 0; i < c.oneShots; ++i) s.PlayOneShot(ConstantClip(1.0f, 0.2f), c.oneShotScale);
        Step(1, kAudioDt);
        ASSERT_EQ(audio->LastMix().size(), kFrameSamples);
        EXPECT_NEAR(audio->LastMix()[100], c.expected, 1e-6f) << "case with expected " << c.expected;
        // Removed, with a frame to take effect, so that this voice is not mixed into the next
        // case.
        Destroy(&s.GetGameObject());
        Step(1, kAudioDt);
    }
}

TEST_F(AudioModuleTest, PitchResamplesTheClip) {
    // A ramp from 0 up: at pitch 2 one frame covers twice the ramp, at 0.5 half of it.
    std::vector<float> ramp(AudioClip::kSampleRate);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / AudioClip::kSampleRate;
    auto clip = AudioClip::Create("ramp", ramp);
    ASSERT_TRUE(audio->StartCapture(Path("pitch.wav")));
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        AudioSource& s = NewSource(clip);
        s.pitch = pitch;
        s.Play();
        Step(1, kAudioDt);
        const auto& mix = audio->LastMix();
        ASSERT_EQ(mix.size(), kFrameSamples);
        // There are 734 steps between the first and last of 735 samples; at pitch 2 the ramp rises
        // by 2 * 734 / 44100, about 0.033.
        EXPECT_NEAR(mix.back() - mix.front(), pitch * (kFrameSamples - 1) / AudioClip::kSampleRate, 1e-4f);
        Destroy(&s.GetGameObject());
        Step(1, kAudioDt);
    }
}

TEST_F(AudioModuleTest, CaptureFileThatCannotBeWrittenIsAnError) {
    EXPECT_FALSE(audio->StartCapture((dir / "missing" / "folder" / "x.wav").string()));
    EXPECT_FALSE(audio->Capturing());
    EXPECT_EQ(Log::CountContaining("cannot write the capture file"), 1);
    RunFor(0.1f);  // and the game goes on
}

TEST_F(AudioModuleTest, CaptureIsCompletedWhenTheModuleGoesAway) {
    {
        // A module outside any engine, so its frames are ended by hand. It is destroyed without
        // FinishCapture, and the file must still be complete.
        AudioModule other;
        ASSERT_TRUE(other.StartCapture(Path("dropped.wav")));
        for (int i = 0; i < 6; ++i) other.EndFrame(kAudioDt);
    }
    EXPECT_EQ(ReadWav(Path("dropped.wav")).samples.size(), 6 * kFrameSamples);
}

TEST_F(AudioModuleTest, AFullWavFileStopsWithSizesThatFitInsteadOfWrapping) {
    // The writer is limited to 100 samples. The first 60 fit; of the next 60 only 40 are kept, and
    // Write reports it.
    WavWriter w(100);
    ASSERT_TRUE(w.Open(Path("full.wav")));
    EXPECT_TRUE(w.Write(std::vector<float>(60, 0.5f)));
    EXPECT_FALSE(w.Write(std::vector<float>(60, 0.5f)));
    EXPECT_TRUE(w.Full());
    EXPECT_EQ(w.SamplesWritten(), 100u);
    EXPECT_FALSE(w.Close()) << "the sound is not all there";
    EXPECT_EQ(ReadWav(Path("full.wav")).samples.size(), 100u);
    EXPECT_EQ(std::filesystem::file_size(Path("full.wav")), 44u + 200u);
}

TEST_F(AudioModuleTest, ReadWavRejectsWhatIsNotAWavFile) {
    EXPECT_THROW(ReadWav(Path("nothing_here.wav")), std::runtime_error);
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(Path("text.wav")) << "not a sound at all";
    EXPECT_THROW(ReadWav(Path("text.wav")), std::runtime_error);
}

TEST_F(AudioModuleTest, DeviceOutputWhereASoundDriverExists) {
    // The final 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!audio->OpenDevice()) GTEST_SKIP() << "no sound driver here";
    EXPECT_TRUE(audio->OpenDevice()) << "opening twice keeps the device";
    NewSource(ConstantClip(0.2f, 0.3f)).Play();
    RunFor(0.5f);
    // No capture is running here; the open device is enough for frames to be mixed.
    EXPECT_EQ(audio->LastMix().size(), kFrameSamples);
    audio->CloseDevice();
    EXPECT_FALSE(audio->DeviceOpen());
}

}  // namespace
