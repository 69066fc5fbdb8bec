#pragma once
// Synth: a tiny toolkit that builds clips at start-up from tones, noise, envelopes, filters and
// mixing. Every operation takes its samples first and returns new samples at
// AudioClip::kSampleRate; times are in seconds, frequencies in hertz.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace Synth {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

/// The frequency of a MIDI note number (69 is A at 440 Hz).
[[nodiscard]] float NoteFrequency(int midiNote);
/// A whole number of samples for `seconds` (never negative).
[[nodiscard]] std::size_t SampleCount(float seconds);

// ---- Sources ---------------------------------------------------------------------------------
[[nodiscard]] Samples Silence(float seconds);
/// A steady tone of `amplitude`.
[[nodiscard]] Samples Tone(float frequency, float seconds, Wave wave = Wave::Sine, float amplitude = 1.0f);
/// A tone whose frequency glides evenly in pitch (exponentially) from `from` to `to`.
[[nodiscard]] Samples Sweep(float from, float to, float seconds, Wave wave = Wave::Sine,
                            float amplitude = 1.0f);
/// White noise from its own seeded generator, so building clips never moves the game's shared one.
[[nodiscard]] Samples Noise(float seconds, float amplitude = 1.0f, std::uint32_t seed = 1);

// ---- Envelopes --------------------------------------------------------------------------------
/// Attack from 0 to 1, decay to the `sustain` level, hold, and a release to 0 over the last
/// `release` seconds. Phases that do not fit are shortened from the back.
[[nodiscard]] Samples Envelope(Samples s, float attack, float decay, float sustain, float release);
/// A struck sound: a short linear attack, then an exponential fall that halves every `halfLife`
/// seconds, reaching exactly 0 on the last sample.
[[nodiscard]] Samples Pluck(Samples s, float attack, float halfLife);
/// Fades the start in and the end out over the given times (clicks at the edges go away).
[[nodiscard]] Samples Fade(Samples s, float fadeIn, float fadeOut);
/// Slow amplitude wobble: depth 0..1 at `rate` per second.
[[nodiscard]] Samples Tremolo(Samples s, float rate, float depth);

// ---- Filters ----------------------------------------------------------------------------------
/// Two-pole low-pass (12 dB per octave).
[[nodiscard]] Samples LowPass(Samples s, float cutoff, float q = 0.707f);
[[nodiscard]] Samples HighPass(Samples s, float cutoff, float q = 0.707f);
/// Band-pass with a peak gain of 1 at `center`; a high `q` gives a narrow resonance (a formant).
[[nodiscard]] Samples BandPass(Samples s, float center, float q);

// ---- Combining --------------------------------------------------------------------------------
[[nodiscard]] Samples Gain(Samples s, float gain);
/// Adds `other` times `gain` into `base` from `at` seconds on; `base` grows to fit.
[[nodiscard]] Samples Mix(Samples base, const Samples& other, float at = 0.0f, float gain = 1.0f);
/// Adds `other` from `at` seconds on, wrapping what runs past the end to the start, so a loop's
/// last notes ring on into its first bar. `base` keeps its length.
[[nodiscard]] Samples MixWrapped(Samples base, const Samples& other, float at, float gain = 1.0f);
/// `a` then `b`.
[[nodiscard]] Samples Concat(Samples a, const Samples& b);
/// Scales so that the largest magnitude is `peak` (silence stays silence).
[[nodiscard]] Samples Normalize(Samples s, float peak);
/// The largest magnitude.
[[nodiscard]] float Peak(const Samples& s);

/// The finished clip.
[[nodiscard]] std::shared_ptr<AudioClip> ToClip(Samples s, std::string name);

}  // namespace Synth
