/*
 * Checks the sound-building functions by measuring the samples they return: pitch, peak level,
 * length and single values at known positions. Sample buffers are plain values, so the output of
 * one function feeds the next, as when a tone goes through a filter and then through Tail and
 * Peak. Inputs of constant 1 are used where the result should show the gain or the mixing sum
 * directly.
 */
#include "engine/audio/synth.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.hpp"

namespace {

using namespace Synth;

/// Frequency measured by counting upward zero crossings.
float MeasuredFrequency(const Samples& s) {
    // A steady wave rises through zero once per cycle. 440 Hz over 0.5 s gives about 220
    // crossings, each worth 2 Hz, so one missed at the edge still fits the tolerance of 4 Hz.
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) * AudioClip::kSampleRate / static_cast<float>(s.size());
}

// The sound must last at least the given time, or the start iterator would lie before the buffer.
Samples Tail(const Samples& s, float seconds) {
    return Samples(s.end() - static_cast<long>(SampleCount(seconds)), s.end());
}

TEST(SynthTest, TonesAndSweepsHaveTheirLengthAndFrequency) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        Samples s = Tone(440.0f, 0.5f, w, 0.25f);
        EXPECT_EQ(s.size(), 22050u);
        EXPECT_NEAR(MeasuredFrequency(s), 440.0f, 4.0f);
        EXPECT_NEAR(Peak(s), 0.25f, 1e-3f);
    }
    Samples up = Sweep(200.0f, 800.0f, 1.0f);
    // The sweep moves by equal ratios: at time t it is at 200 * 4^t Hz. The last 0.1 s is centred
    // on 0.95 s, which gives about 746 Hz; the first 0.1 s is centred on 0.05 s, about 214 Hz.
    EXPECT_NEAR(MeasuredFrequency(Tail(up, 0.1f)), 800.0f * std::pow(4.0f, -0.05f), 15.0f);
    EXPECT_NEAR(MeasuredFrequency(Samples(up.begin(), up.begin() + 4410)), 200.0f * std::pow(4.0f, 0.05f),
                15.0f);
    EXPECT_NEAR(NoteFrequency(69), 440.0f, 1e-3f);
    EXPECT_NEAR(NoteFrequency(81), 880.0f, 1e-3f);
    EXPECT_TRUE(Tone(440.0f, -1.0f).empty());
}

TEST(SynthTest, NoiseRepeatsPerSeedAndLeavesTheSharedGeneratorAlone) {
    Random::InitState(7);
    // This is the first draw after seed 7. Getting it again after Noise has run shows that Noise
    // took no draw from the shared generator.
    const std::uint32_t expected = Random::NextUInt();
    Random::InitState(7);
    Samples a = Noise(0.1f, 0.5f, 3);
    EXPECT_EQ(Random::NextUInt(), expected);
    EXPECT_EQ(a, Noise(0.1f, 0.5f, 3));
    EXPECT_NE(a, Noise(0.1f, 0.5f, 4));
    EXPECT_LE(Peak(a), 0.5f);
    EXPECT_GT(Peak(a), 0.45f);
}

TEST(SynthTest, EnvelopesStartAndEndSilent) {
    // With ones as input, the output is the envelope's gain itself.
    const Samples flat(SampleCount(0.2f), 1.0f);
    for (const Samples& s :
         {Envelope(flat, 0.01f, 0.05f, 0.5f, 0.05f), Pluck(flat, 0.005f, 0.02f), Fade(flat, 0.01f, 0.01f)}) {
        ASSERT_EQ(s.size(), flat.size());
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        EXPECT_LE(Peak(s), 1.0f);
    }
    Samples adsr = Envelope(flat, 0.01f, 0.05f, 0.5f, 0.05f);
    EXPECT_NEAR(adsr[SampleCount(0.01f)], 1.0f, 1e-3f);  // the top of the attack
    // 0.1 s lies after attack and decay (0.06 s) and before the release, which begins at 0.15 s.
    EXPECT_NEAR(adsr[SampleCount(0.1f)], 0.5f, 1e-3f);   // held at the sustain level
    // Without an attack the first sample is not zero and can be the divisor; the expected ratio is
    // 0.5 * 0.9 = 0.45.
    Samples pluck = Pluck(flat, 0.0f, 0.02f);
    // Halves every half-life, under the straight line that ends the tail at 0.
    EXPECT_NEAR(pluck[SampleCount(0.02f)] / pluck[0], 0.5f * (1.0f - 0.02f / 0.2f), 1e-3f);
    // Phases longer than the sound are cut, never run past its end.
    EXPECT_EQ(Envelope(Samples(10, 1.0f), 1.0f, 1.0f, 0.5f, 1.0f).size(), 10u);
}

TEST(SynthTest, FiltersPassTheirBandAndDampTheRest) {
    struct Case {
        const char* name;
        Samples (*filter)(Samples, float);
        float pass, stop;
    };
    const Case cases[] = {
        {"low-pass", [](Samples s, float f) { return LowPass(std::move(s), f); }, 200.0f, 8000.0f},
        {"high-pass", [](Samples s, float f) { return HighPass(std::move(s), f); }, 8000.0f, 200.0f},
        {"band-pass", [](Samples s, float f) { return BandPass(std::move(s), f, 4.0f); }, 1000.0f, 8000.0f},
    };
    for (const Case& c : cases) {
        const float cutoff = 1000.0f;
        // Only the last 0.1 s of 0.3 s is measured, so the filter's response to the sudden start
        // has died away.
        EXPECT_GT(Peak(Tail(c.filter(Tone(c.pass, 0.3f), cutoff), 0.1f)), 0.9f) << c.name;
        EXPECT_LT(Peak(Tail(c.filter(Tone(c.stop, 0.3f), cutoff), 0.1f)), 0.1f) << c.name;
    }
}

TEST(SynthTest, MixingPlacesGrowsAndWraps) {
    const Samples one(100, 1.0f);
    // The second sound starts at sample 25 at half gain: 0.5 up to 24, 0.5 + 0.5 = 1 from 25 to
    // 49, then 0.5 alone up to 124.
    Samples grown = Mix(Samples(50, 0.5f), one, 25.0f / AudioClip::kSampleRate, 0.5f);
    ASSERT_EQ(grown.size(), 125u);
    EXPECT_EQ(grown[10], 0.5f);
    EXPECT_EQ(grown[30], 1.0f);
    EXPECT_EQ(grown[110], 0.5f);

    // 100 samples from position 60 in a loop of 80 fill 60 to 79, then 0 to 79, so positions 60 to
    // 79 are added to twice.
    Samples wrapped = MixWrapped(Samples(80, 0.0f), one, 60.0f / AudioClip::kSampleRate);
    ASSERT_EQ(wrapped.size(), 80u);
    EXPECT_EQ(wrapped[0], 1.0f) << "the tail rings on into the start";
    EXPECT_EQ(wrapped[50], 1.0f);
    EXPECT_EQ(wrapped[70], 2.0f) << "a sound longer than the loop overlaps itself";

    EXPECT_EQ(Concat(Samples(3, 1.0f), Samples(2, 2.0f)), (Samples{1, 1, 1, 2, 2}));
    EXPECT_NEAR(Peak(Normalize(Tone(300.0f, 0.1f, Wave::Sine, 0.1f), 0.8f)), 0.8f, 1e-5f);
    // Silence has no peak to scale by and must stay silent, not become NaN from a division by 0.
    EXPECT_EQ(Peak(Normalize(Silence(0.1f), 0.8f)), 0.0f);
    auto clip = ToClip(Tone(300.0f, 0.25f), "tone");
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

}  // namespace
