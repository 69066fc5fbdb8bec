// Pooled sources and the clip randomiser, measured on the engine's deterministic source clocks.
#include <gtest/gtest.h>

#include "engine/audio/audio_module.hpp"
#include "game/audio/audio_clip_randomizer.hpp"
#include "game/audio/audio_source_events.hpp"
#include "game/audio/audio_source_pool.hpp"
#include "support/scene_fixture.hpp"

namespace {

// A clip of zero samples whose count, seconds times the sample rate, sets its length. The tests
// look at timing and source state, so the sound itself does not matter.
std::shared_ptr<AudioClip> Silence(const char* name, float seconds) {
    return AudioClip::Create(
        name, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.0f));
}

class AudioPoolTest : public SceneFixture {
  protected:
    AudioPoolTest() { engine().AddModule(std::make_unique<AudioModule>()); }
    // Puts the pool and its n sources on one object, in list order, so destroying that object
    // removes the whole set.
    AudioSourcePool& Pool(int n) {
        GameObject& go = GameObject::Create("Pool");
        auto& pool = go.AddComponent<AudioSourcePool>();
        for (int i = 0; i < n; ++i) pool.sourceList.push_back(&go.AddComponent<AudioSource>());
        return pool;
    }
};

TEST_F(AudioPoolTest, OneShotsCycleThroughTheSourcesAndAMissingClipDoesNotAdvance) {
    auto& pool = Pool(3);
    auto clip = Silence("a", 1);
    std::vector<AudioSource*> used;
    for (int i = 0; i < 4; ++i) used.push_back(pool.PlayOneShot(clip));
    EXPECT_EQ(used[0], &*pool.sourceList[0]);
    EXPECT_EQ(used[1], &*pool.sourceList[1]);
    EXPECT_EQ(used[2], &*pool.sourceList[2]);
    EXPECT_EQ(used[3], &*pool.sourceList[0]);
    EXPECT_EQ(pool.PlayOneShot(nullptr), nullptr);
    // index is the source to be used next: four plays over three sources leave it at 4 mod 3 = 1,
    // and the null clip does not move it.
    EXPECT_EQ(pool.index, 1);
    // Three, although four one-shots were started: the fourth went to source 0, which was still
    // playing the first.
    EXPECT_EQ(pool.PlayCount(), 3);
    EXPECT_TRUE(pool.IsAllPlaying());
    // All the clips last 1 s and started in the same frame, so 1.2 s outlasts every one of them.
    RunFor(1.2f);
    EXPECT_FALSE(pool.IsAnyPlaying());
}

// With no sources "all are playing" holds vacuously, so a true IsAllPlaying does not mean that
// anything is heard.
TEST_F(AudioPoolTest, EmptyPoolIsAllPlayingButNotAnyAndHasNoCurrentSource) {
    auto& pool = Pool(0);
    EXPECT_TRUE(pool.IsAllPlaying());
    EXPECT_FALSE(pool.IsAnyPlaying());
    EXPECT_THROW((void)pool.CurrentSource(), std::out_of_range);
}

TEST_F(AudioPoolTest, RandomizerNeverRepeatsAClipAndSetsVolumeAndPitchAfterPlaying) {
    auto& pool = Pool(2);
    auto& r = pool.GetGameObject().AddComponent<AudioClipRandomizer>();
    r.sourcePool = &pool;
    auto a = Silence("A", 0.2f), b = Silence("B", 0.2f), c = Silence("C", 0.2f);
    r.clipList = {a, b};
    std::vector<std::shared_ptr<AudioClip>> seq;
    for (int i = 0; i < 8; ++i) {
        r.PlayNewClip();
        seq.push_back(r.currentClip);
    }
    // With two clips, no repeat means strict alternation; the three-clip list below leaves a real
    // choice at each play.
    for (std::size_t i = 1; i < seq.size(); ++i) EXPECT_NE(seq[i], seq[i - 1]);
    r.clipList = {a, b, c};
    r.randomizeVolume = r.randomizePitch = true;
    r.minVolume = 0.2f, r.maxVolume = 0.4f, r.minPitch = 1.5f, r.maxPitch = 2.0f;
    for (int i = 0; i < 50; ++i) {
        // On the first pass this is still the last clip of the two-clip run, so the rule is
        // checked across the change of list too.
        auto before = r.currentClip;
        r.PlayNewClip();
        ASSERT_NE(r.currentClip, before);
        EXPECT_GE(r.currentSource->volume, 0.2f);
        EXPECT_LE(r.currentSource->volume, 0.4f);
        EXPECT_GE(r.currentSource->pitch, 1.5f);
        EXPECT_LE(r.currentSource->pitch, 2.0f);
    }
}

TEST_F(AudioPoolTest, RandomizerStartsAClipEveryClipLengthTimesTheDelay) {
    for (float delay : {1.0f, 0.5f}) {
        auto& pool = Pool(3);
        auto& r = pool.GetGameObject().AddComponent<AudioClipRandomizer>();
        r.sourcePool = &pool;
        r.clipList = {Silence("A", 2), Silence("B", 2)};
        r.delayBetweenPlays = delay;
        int starts = 0;
        std::shared_ptr<AudioClip> last;
        for (int f = 0; f < 60 * 6; ++f) {
            Step();
            // A start shows as a change of clip. This counts every start only because the
            // randomizer does not play the same clip twice running.
            if (r.currentClip != last) {
                ++starts;
                last = r.currentClip;
            }
        }
        EXPECT_EQ(starts, delay == 1.0f ? 3 : 6) << delay;  // at 0, 2, 4 s or every second
        if (delay == 0.5f) {
            EXPECT_GE(pool.PlayCount(), 2);  // they overlap on different sources
        }
        // Destruction takes effect at the end of a frame, so the extra Step clears this pool
        // before the next delay is tried.
        Destroy(&pool.GetGameObject());
        Step();
    }
}

TEST_F(AudioPoolTest, SourceEventsReportEveryFrameTheSourceIsSilent) {
    GameObject& go = GameObject::Create("E");
    auto& src = go.AddComponent<AudioSource>();
    auto& ev = go.AddComponent<AudioSourceEvents>();
    ev.audioSource = &src;
    int silent = 0;
    ev.onNotPlaying.AddListener([&] { ++silent; });
    Step(3);
    EXPECT_EQ(silent, 3);
    src.clip = Silence("x", 0.5f);
    src.Play();
    // Ten frames, about 0.17 s, lie well within the 0.5 s clip, so the count must stand still.
    Step(10);
    EXPECT_EQ(silent, 3);
}

}  // namespace
