#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/template.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace {

class AudioSourceTest : public AudioFixture {
  protected:
    /// Frames until the source falls silent (a cap keeps a broken clock from hanging the test).
    int FramesUntilSilent(AudioSource& s, int cap = 2000) {
        int frames = 0;
        while (s.IsPlaying() && frames < cap) Step(1, kAudioDt), ++frames;
        return frames;
    }
};

TEST_F(AudioSourceTest, ClipStopsAfterItsLengthDividedByPitch) {
    struct Case {
        float length, pitch;
    };
    for (Case c : {Case{0.5f, 1.0f}, Case{0.5f, 2.0f}, Case{1.0f, 0.5f}, Case{0.25f, 1.5f}}) {
        AudioSource& s = NewSource(ConstantClip(c.length));
        s.pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        const int expected = static_cast<int>(std::ceil(c.length / c.pitch / kAudioDt - 1e-3));
        EXPECT_EQ(FramesUntilSilent(s), expected) << "length " << c.length << " pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapOnTopOfTheOwnClipAndCountAsPlaying) {
    AudioSource& s = NewSource(ConstantClip(0.5f));
    s.Play();
    Step(6, kAudioDt);  // 0.1 s into the own clip
    s.PlayOneShot(ConstantClip(1.0f));
    Step(6, kAudioDt);
    s.PlayOneShot(ConstantClip(1.0f));
    EXPECT_GT(s.time(), 0.19f) << "a one-shot must not restart or replace the own clip";
    RunFor(0.35f);  // the own clip is over; both one-shots still sound
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(s.IsPlaying());
    RunFor(0.6f);  // the first one-shot ended at 1.1 s, the second plays to 1.2 s
    EXPECT_TRUE(s.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipAndKeepsOneShots) {
    AudioSource& s = NewSource(ConstantClip(0.5f));
    s.PlayOneShot(ConstantClip(2.0f));
    s.Play();
    RunFor(0.3f);
    s.Play();
    EXPECT_EQ(s.time(), 0.0f);
    RunFor(0.6f);
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(s.IsPlaying()) << "the one-shot plays on";
}

TEST_F(AudioSourceTest, PitchSetAfterPlayChangesTheRemainingTime) {
    AudioSource& s = NewSource(ConstantClip(1.0f));
    s.Play();
    RunFor(0.5f);
    s.pitch = 2.0f;  // the remaining half second of clip now takes a quarter second
    EXPECT_EQ(FramesUntilSilent(s), 15);

    s.PlayOneShot(ConstantClip(1.0f));  // the source's pitch drives its one-shots too
    RunFor(0.25f);
    s.pitch = 0.5f;
    EXPECT_EQ(FramesUntilSilent(s), 60);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    AudioSource& s = NewSource(ConstantClip(1.0f));
    s.loop = true;
    s.Play();
    s.PlayOneShot(ConstantClip(1.0f));
    s.PlayOneShot(ConstantClip(1.0f));
    Step(3, kAudioDt);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    Step(1, kAudioDt);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilSwitchedOffThenEndsThePass) {
    AudioSource& s = NewSource(ConstantClip(0.5f));
    s.loop = true;
    s.Play();
    RunFor(1.8f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.time(), 0.3f, 1e-3f);
    s.loop = false;
    EXPECT_EQ(FramesUntilSilent(s), 12);
}

TEST_F(AudioSourceTest, DisablingStopsTheSourceAndASilentSourceCannotPlay) {
    AudioSource& s = NewSource(ConstantClip(1.0f));
    s.Play();
    s.PlayOneShot(ConstantClip(1.0f));
    EXPECT_EQ(AudioSource::Live().size(), 1u);
    s.GetGameObject().SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(AudioSource::Live().empty());
    s.Play();
    s.PlayOneShot(ConstantClip(1.0f));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Log::CountContaining("AudioSource.Play"), 2);
    s.GetGameObject().SetActive(true);
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, MissingClipsAreClearErrors) {
    AudioSource& s = NewSource();
    EXPECT_THROW(s.Play(), std::invalid_argument);
    EXPECT_THROW(s.PlayOneShot(nullptr), std::invalid_argument);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, EmptyClipsNeverPlay) {
    AudioSource& s = NewSource(AudioClip::Create("empty", {}));
    s.loop = true;
    s.Play();
    s.PlayOneShot(AudioClip::Create("empty", {}));
    EXPECT_FALSE(s.IsPlaying());
    Step(1, kAudioDt);  // a looping empty clip must not spin
    EXPECT_FALSE(s.IsPlaying());
}

// Checks, from its own first frame, whether a source built with it already plays.
class FirstFrameProbe final : public Component {
  public:
    Ref<AudioSource> source;
    bool sawPlaying = false;
    void OnFirstFrame() override { sawPlaying = source->IsPlaying(); }
};

TEST_F(AudioSourceTest, PlayOnStartAlreadyPlaysOnTheScenesFirstFrame) {
    FirstFrameProbe* probe = nullptr;
    AudioSource* source = nullptr;
    Template t{"speaker", [&]() -> GameObject& {
                   GameObject& root = GameObject::Create("root");
                   probe = &root.AddComponent<FirstFrameProbe>();  // its first frame comes first
                   source = &root.AddComponent<AudioSource>();
                   source->clip = ConstantClip(0.5f);
                   source->playOnStart = true;
                   probe->source = source;
                   return root;
               }};
    Instantiate(t);
    Step(1, kAudioDt);
    EXPECT_TRUE(probe->sawPlaying);

    // Fields set after the source went live: it starts on its own first frame.
    AudioSource& late = NewSource();
    late.clip = ConstantClip(0.5f);
    late.playOnStart = true;
    EXPECT_FALSE(late.IsPlaying());
    Step(1, kAudioDt);
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_NEAR(late.time(), kAudioDt, 1e-6f);
}

}  // namespace
