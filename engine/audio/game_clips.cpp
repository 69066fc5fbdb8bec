/*
 * Builds the clips from oscillators and noise: raw layers are filtered, shaped by an envelope,
 * then mixed at offsets given in seconds. Gains inside a factory only balance its layers, because
 * normalizing comes last and sets the final peak. Noise seeds are fixed, so a factory called again
 * with the same variant renders the same sound. Most factories let the mix grow to fit its latest
 * layer, while the menu music keeps a fixed length and wraps its tails round to the start.
 */
#include "engine/audio/game_clips.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/synth.hpp"

namespace GameClips {

using namespace Synth;

namespace {

// The remainder takes the sign of the dividend in C++, so the count is added before a second
// remainder: with a count of 4, -1 becomes 3 and 5 becomes 1.
int Wrap(int variant, int count) { return ((variant % count) + count) % count; }

/// A struck metal bar: inharmonic partials that die away faster the higher they are.
Samples Bell(float f, float seconds, float halfLife) {
    Samples s = Pluck(Tone(f, seconds), 0.002f, halfLife);
    // With a half-life of 0.12 s this partial halves every 0.04 s and the next one every 0.02 s,
    // so the ring starts bright and ends as a nearly pure tone.
    s = Mix(std::move(s), Pluck(Tone(f * 2.76f, seconds), 0.001f, halfLife / 3), 0, 0.3f);
    return Mix(std::move(s), Pluck(Tone(f * 5.4f, seconds), 0.001f, halfLife / 6), 0, 0.12f);
}

/// A wooden bar: a round fundamental and a short bright overtone.
Samples Marimba(float f, float seconds, float halfLife = 0.12f) {
    Samples s = Pluck(Tone(f, seconds), 0.002f, halfLife);
    return Mix(std::move(s), Pluck(Tone(f * 4.0f, seconds), 0.001f, halfLife / 4), 0, 0.2f);
}

/// A soft held note: triangle body with a sine an octave up, smoothed.
Samples SoftNote(float f, float seconds, float level = 1.0f) {
    Samples s = Mix(Tone(f, seconds, Wave::Triangle, 0.7f), Tone(2 * f, seconds, Wave::Sine, 0.2f));
    // The envelope shortens its decay when the note is brief: a 0.3 s note keeps 0.015 s of attack
    // and 0.2 s of release, which leaves 0.085 s of decay and no held part.
    return Gain(LowPass(Envelope(std::move(s), 0.015f, 0.2f, 0.55f, 0.2f), 2600.0f), level);
}

/// A voiced sound: a gliding buzz shaped by three formants, with some breath in it.
Samples Voice(float f0From, float f0To, float seconds, std::array<float, 3> formants, float breath,
              std::uint32_t seed) {
    Samples source = Mix(Sweep(f0From, f0To, seconds, Wave::Saw, 0.6f), Noise(seconds, breath, seed));
    Samples out = Silence(seconds);
    const std::array<float, 3> weight{1.0f, 0.7f, 0.35f};
    // The bands filter the same source side by side and are summed, rather than run one after
    // another. Dividing by 110 keeps each band about 110 Hz wide, so 2300 Hz gets a q near 21; the
    // floor of 3 applies below 330 Hz.
    for (std::size_t k = 0; k < formants.size(); ++k)
        out = Mix(std::move(out), BandPass(source, formants[k], std::max(3.0f, formants[k] / 110.0f)), 0,
                  weight[k]);
    return LowPass(std::move(out), 5000.0f);  // the filters' skirts leave a hiss up high
}

}  // namespace

std::shared_ptr<AudioClip> Footstep(int variant) {
    const int v = Wrap(variant, kFootstepVariants);
    const auto fv = static_cast<float>(v);
    // Variants use seeds 101 to 104 here and 151 to 154 for the grit, so no two noise layers share
    // a sequence.
    const auto seed = static_cast<std::uint32_t>(101 + v);
    Samples thud = Pluck(LowPass(Noise(0.14f, 1.0f, seed), 260.0f + 45.0f * fv), 0.002f, 0.02f);
    Samples body = Pluck(Sweep(118.0f - 9.0f * fv, 58.0f, 0.12f), 0.001f, 0.022f);
    Samples grit =
        Pluck(BandPass(Noise(0.05f, 1.0f, seed + 50), 1500.0f + 250.0f * fv, 1.3f), 0.003f, 0.008f);
    // The grit enters 4 ms after the thud and body.
    Samples s = Mix(Mix(std::move(thud), body, 0, 0.8f), grit, 0.004f, 0.5f);
    return ToClip(Normalize(LowPass(std::move(s), 4000.0f), 0.6f), "footstep_" + std::to_string(v + 1));
}

std::shared_ptr<AudioClip> Sneeze(int variant) {
    const int v = Wrap(variant, kSneezeVariants);
    const float up = 1.0f + 0.08f * static_cast<float>(v);  // the second voice sits a little higher
    const std::array<float, 3> vowelA{800.0f, 1200.0f, 2500.0f};
    const std::array<float, 3> vowelI{300.0f, 2300.0f, 3000.0f};
    auto ha = [&](float from, float to, float seconds, float level, std::uint32_t seed) {
        return Gain(
            Envelope(Voice(from * up, to * up, seconds, vowelA, 0.9f, seed), 0.06f, 0.05f, 0.8f, 0.1f),
            level);
    };
    // The first breath ends at 0.24 s and the second runs from 0.36 s to 0.64 s, leaving pauses of
    // 0.12 s and 0.18 s before the burst at 0.82 s.
    Samples s = ha(260.0f, 320.0f, 0.24f, 2.0f, 7);
    s = Mix(std::move(s), ha(300.0f, 380.0f, 0.28f, 2.8f, 8), 0.36f);
    // "tch": a sharp hiss, then the voiced "i" bursting out of it and closing into a hummed "m".
    const float burst = 0.82f;
    Samples tch = Pluck(LowPass(HighPass(Noise(0.09f, 1.0f, 9 + v), 2600.0f), 8000.0f), 0.002f, 0.025f);
    tch = Mix(std::move(tch), Pluck(BandPass(Noise(0.09f, 1.0f, 19 + v), 4200.0f, 1.5f), 0.002f, 0.02f), 0,
              1.5f);
    Samples ee =
        Envelope(Voice(440.0f * up, 300.0f * up, 0.24f, vowelI, 0.25f, 10), 0.008f, 0.12f, 0.75f, 0.03f);
    Samples mm = Fade(LowPass(Sweep(300.0f * up, 250.0f * up, 0.2f, Wave::Triangle), 420.0f), 0.02f, 0.16f);
    s = Mix(std::move(s), tch, burst, 1.2f);
    s = Mix(std::move(s), ee, burst + 0.05f, 2.5f);
    // The "i" sounds from 0.87 s to 1.11 s and the hum starts at 1.09 s, so they overlap by 20 ms
    // and no gap opens between them. The clip ends at 1.29 s.
    s = Mix(std::move(s), mm, burst + 0.27f, 0.5f);
    return ToClip(Normalize(Fade(std::move(s), 0.005f, 0.02f), 0.8f), "sneeze_" + std::to_string(v + 1));
}

std::shared_ptr<AudioClip> MaskOn() {
    // Attack, decay and release add up to exactly 0.17 s, so the swish swells and dies away
    // without a held level.
    Samples swish =
        Envelope(LowPass(HighPass(Noise(0.17f, 1.0f, 31), 900.0f), 2800.0f), 0.07f, 0.03f, 0.7f, 0.07f);
    Samples snap = Pluck(Sweep(520.0f, 880.0f, 0.1f), 0.002f, 0.03f);
    Samples sparkle = Pluck(Tone(1320.0f, 0.14f), 0.004f, 0.03f);
    // The snap starts 20 ms before the swish ends, and the sparkle comes in right at its end.
    Samples s = Mix(Gain(std::move(swish), 0.35f), snap, 0.15f, 1.0f);
    s = Mix(std::move(s), sparkle, 0.17f, 0.3f);
    return ToClip(Normalize(std::move(s), 0.7f), "mask_on");
}

std::shared_ptr<AudioClip> Tap() {
    // The pop lasts a little over four half-lives, so the upper part of the glide is already
    // faint.
    Samples pop = Pluck(Sweep(380.0f, 1150.0f, 0.07f), 0.001f, 0.016f);
    Samples click = Pluck(HighPass(Noise(0.006f, 1.0f, 41), 3000.0f), 0.0005f, 0.002f);
    return ToClip(Normalize(Mix(std::move(pop), click, 0, 0.3f), 0.7f), "tap");
}

std::shared_ptr<AudioClip> LoopFinished() {
    Samples s = Bell(NoteFrequency(84), 0.5f, 0.12f);
    // Seven semitones up, 75 ms later, while the first bell still rings.
    s = Mix(std::move(s), Bell(NoteFrequency(91), 0.5f, 0.15f), 0.075f, 0.8f);
    return ToClip(Normalize(std::move(s), 0.6f), "loop_finished");
}

std::shared_ptr<AudioClip> Success() {
    // Starts empty; each Mix lengthens it as needed. The four arpeggio notes begin at 0, 0.11,
    // 0.22 and 0.33 s, and the chord follows at 0.46 s.
    Samples s;
    const std::array<int, 4> arpeggio{72, 76, 79, 84};
    for (std::size_t i = 0; i < arpeggio.size(); ++i)
        s = Mix(std::move(s), Marimba(NoteFrequency(arpeggio[i]), 0.4f), 0.11f * static_cast<float>(i), 0.8f);
    for (int note : {84, 88, 91}) s = Mix(std::move(s), Bell(NoteFrequency(note), 0.9f, 0.22f), 0.46f, 0.45f);
    s = Mix(std::move(s), SoftNote(NoteFrequency(48), 1.0f), 0.46f, 0.5f);
    return ToClip(Normalize(Fade(std::move(s), 0.0f, 0.05f), 0.75f), "success");
}

std::shared_ptr<AudioClip> EndOfRound() {
    Samples s;
    const std::array<int, 3> falling{67, 64, 60};
    // Notes of 0.3 s placed 0.24 s apart overlap by 0.06 s, which joins the phrase. The last one
    // ends at 0.78 s, just after the chord enters at 0.72 s.
    for (std::size_t i = 0; i < falling.size(); ++i)
        s = Mix(std::move(s), SoftNote(NoteFrequency(falling[i]), 0.3f), 0.24f * static_cast<float>(i));
    // Mixed on its own so that the tremolo sways the chord and leaves the falling notes steady.
    Samples chord;
    for (int note : {48, 60, 64, 67})
        chord = Mix(std::move(chord), SoftNote(NoteFrequency(note), 1.0f, 0.5f));
    s = Mix(std::move(s), Tremolo(std::move(chord), 5.0f, 0.25f), 0.72f);
    return ToClip(Normalize(Fade(std::move(s), 0.0f, 0.25f), 0.7f), "end_of_round");
}

std::shared_ptr<AudioClip> MenuMusic() {
    constexpr float kBeat = 0.6f;  // 100 beats a minute
    constexpr std::size_t kBars = 4;
    // C, A minor, F, G: bass root, then the chord's tones from the bottom up for the arpeggio.
    const std::array<int, kBars> bass{48, 45, 41, 43};
    const std::array<std::array<int, 4>, kBars> chords{
        {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}}};
    // Indices into the bar's chord, one per half beat: the first bar plays 60, 64, 67, 72, 67, 64,
    // 67, 64.
    const std::array<std::size_t, 8> pattern{0, 1, 2, 3, 2, 1, 2, 1};
    // One entry per beat, four to a bar; -1 is a rest.
    const std::array<int, 4 * kBars> melody{76, 79, 81, 79, 76, -1, 72, 74, 81, 84, 81, 79, 74, 76, 74, -1};

    // Notes repeat across the bars: each instrument renders a pitch once.
    enum Part { kBass, kArpeggio, kMelody };
    std::map<std::pair<Part, int>, Samples> rendered;
    // Returning a reference is sound because std::map does not move its elements when others are
    // added.
    auto note = [&](Part part, int midi) -> const Samples& {
        auto [it, added] = rendered.try_emplace({part, midi});
        if (!added) return it->second;
        const float f = NoteFrequency(midi);
        if (part == kBass) it->second = LowPass(Pluck(Tone(f, 1.2f, Wave::Triangle), 0.005f, 0.45f), 700.0f);
        if (part == kArpeggio) it->second = Marimba(f, 0.6f, 0.15f);
        if (part == kMelody) it->second = Bell(f, 0.9f, 0.2f);
        return it->second;
    };
    const Samples shaker =
        Pluck(LowPass(HighPass(Noise(0.05f, 1.0f, 61), 6000.0f), 11000.0f), 0.004f, 0.012f);

    // The length is fixed at 16 beats, 9.6 s, and must not grow, or the loop would gain a gap. The
    // last arpeggio note starts at 9.3 s and lasts 0.6 s, so its final 0.3 s lands on the start of
    // the clip.
    Samples s = Silence(kBeat * 4 * kBars);
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        const float start = kBeat * 4.0f * static_cast<float>(bar);
        // A bass note lasts 1.2 s, two beats, so each ends as the next begins.
        for (float beat : {0.0f, 2.0f})
            s = MixWrapped(std::move(s), note(kBass, bass[bar]), start + beat * kBeat, 0.45f);
        for (std::size_t e = 0; e < pattern.size(); ++e) {
            const float at = start + kBeat * 0.5f * static_cast<float>(e);
            s = MixWrapped(std::move(s), note(kArpeggio, chords[bar][pattern[e]]), at, 0.22f);
            // Odd steps fall between the beats.
            if (e % 2 == 1) s = MixWrapped(std::move(s), shaker, at, 0.07f);
        }
        for (std::size_t q = 0; q < 4; ++q) {
            const int midi = melody[bar * 4 + q];
            if (midi >= 0)
                s = MixWrapped(std::move(s), note(kMelody, midi), start + kBeat * static_cast<float>(q),
                               0.3f);
        }
    }
    return ToClip(Normalize(std::move(s), 0.45f), "menu_music");
}

std::shared_ptr<AudioClip> ButtonClick() {
    Samples knock = Pluck(Tone(1750.0f, 0.04f), 0.0005f, 0.006f);
    knock = Mix(std::move(knock), Pluck(Tone(2900.0f, 0.04f), 0.0005f, 0.004f), 0, 0.4f);
    knock = Mix(std::move(knock), Pluck(BandPass(Noise(0.01f, 1.0f, 71), 5000.0f, 2.0f), 0.0005f, 0.002f), 0,
                0.2f);
    return ToClip(Normalize(std::move(knock), 0.55f), "button_click");
}

std::vector<std::shared_ptr<AudioClip>> All() {
    std::vector<std::shared_ptr<AudioClip>> all;
    for (int v = 0; v < kFootstepVariants; ++v) all.push_back(Footstep(v));
    for (int v = 0; v < kSneezeVariants; ++v) all.push_back(Sneeze(v));
    // The list deduces one element type, so it can hold only factories without parameters.
    // Footstep and Sneeze take a variant and need the loops above.
    for (auto* make : {&MaskOn, &Tap, &LoopFinished, &Success, &EndOfRound, &MenuMusic, &ButtonClick})
        all.push_back(make());
    return all;
}

}  // namespace GameClips
