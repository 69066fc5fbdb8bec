/*
 * Generates and shapes plain sample buffers. Generators create a buffer from a length in seconds,
 * and the shaping functions take one by value and return it, so calls nest and a moved buffer is
 * reused instead of copied. Times become sample counts through SampleCount, which keeps lengths
 * and offsets on the same rounding. The three filters share one biquad and differ only in its
 * coefficients. ToClip ends the chain by handing the buffer to a clip.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A sine starts at 0, but the triangle and saw start at -1, so without an attack they begin with a
// jump that is heard as a click.
float WaveAt(Wave wave, double phase) {  // phase in turns, 0..1
    switch (wave) {
        case Wave::Sine:
            return std::sin(static_cast<float>(kTwoPi * phase));
        case Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Wave::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0.0f;
}

// Biquad coefficients in the usual cookbook form, run in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    Samples Run(Samples s) const {
        // The history starts at zero on each run, as if silence came before the buffer.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& v : s) {
            const double x = v;
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // Order matters: the older value must be saved before the newer one overwrites it.
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            v = static_cast<float>(y);
        }
        return s;
    }
};

enum class Shape { Low, High, Band };

Biquad Design(Shape shape, float frequency, float q) {
    // Stays just below half the sample rate, at most 21609 Hz, where the design still holds.
    const double f = std::clamp<double>(frequency, 1.0, kRate * 0.49);
    const double w = kTwoPi * f / kRate;
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.01f));
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    if (shape == Shape::Low) b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
    if (shape == Shape::High) b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
    if (shape == Shape::Band) b0 = alpha, b1 = 0, b2 = -alpha;
    // Dividing by a0 here spares Run a division per sample.
    return {b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

}  // namespace

float NoteFrequency(int midiNote) {
    // Note 69 is 440 Hz and twelve notes double it, so 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

std::size_t SampleCount(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

Samples Silence(float seconds) { return Samples(SampleCount(seconds), 0.0f); }

Samples Tone(float frequency, float seconds, Wave wave, float amplitude) {
    return Sweep(frequency, frequency, seconds, wave, amplitude);
}

Samples Sweep(float from, float to, float seconds, Wave wave, float amplitude) {
    Samples s(SampleCount(seconds));
    const double n = static_cast<double>(s.size());
    // A glide needs two positive ends; otherwise the ratio is 1 and the pitch stays at `from`.
    const double ratio = from > 0 && to > 0 ? static_cast<double>(to) / from : 1.0;
    // Multiplying by the n-th root at each sample glides by equal musical intervals: from 100 to
    // 400 Hz the midpoint is 200 Hz, not 250.
    const double stepRatio = s.empty() ? 1.0 : std::pow(ratio, 1.0 / n);
    double phase = 0;
    double f = from;
    for (float& v : s) {
        v = amplitude * WaveAt(wave, phase);
        // Adding up the phase, rather than computing it from time, keeps the wave continuous while
        // the frequency changes.
        phase += f / kRate;
        phase -= std::floor(phase);
        f *= stepRatio;
    }
    return s;
}

Samples Noise(float seconds, float amplitude, std::uint32_t seed) {
    Samples s(SampleCount(seconds));
    // Xorshift never leaves zero, so a zero seed would give a constant instead of noise.
    std::uint32_t x = seed ? seed : 0x9E3779B9u;
    for (float& v : s) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;  // xorshift32
        v = amplitude * (static_cast<float>(x) / 2147483648.0f - 1.0f);
    }
    return s;
}

Samples Envelope(Samples s, float attack, float decay, float sustain, float release) {
    const std::size_t n = s.size();
    // Release claims its samples first, then attack, then decay, so a short buffer still ends at
    // zero and the three parts never overlap.
    const std::size_t r = std::min(SampleCount(release), n);
    const std::size_t a = std::min(SampleCount(attack), n - r);
    const std::size_t d = std::min(SampleCount(decay), n - r - a);
    for (std::size_t i = 0; i < n; ++i) {
        float g = sustain;
        if (i < a) {
            g = static_cast<float>(i) / static_cast<float>(a);
        } else if (i < a + d) {
            g = 1.0f + (sustain - 1.0f) * static_cast<float>(i - a) / static_cast<float>(d);
        }
        if (i >= n - r)
            g *= static_cast<float>(n - 1 - i) / static_cast<float>(std::max<std::size_t>(r - 1, 1));
        s[i] *= g;
    }
    return s;
}

Samples Pluck(Samples s, float attack, float halfLife) {
    const std::size_t n = s.size();
    const std::size_t a = std::min(SampleCount(attack), n);
    // Factor per sample that halves the level after halfLife: 0.02 s is 882 samples.
    const double fall = std::exp(-std::log(2.0) / (std::max(halfLife, 1e-4f) * kRate));
    double tail = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        double g = tail;
        if (i < a) {
            g = static_cast<double>(i) / static_cast<double>(a);
        } else {
            // The decay starts only after the attack, so a slow attack does not use up any of it.
            tail *= fall;
        }
        // A straight line under the curve takes the tail down to exactly 0 at the end.
        g *= 1.0 - static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(n - 1, 1));
        s[i] *= static_cast<float>(g);
    }
    return s;
}

Samples Fade(Samples s, float fadeIn, float fadeOut) {
    const std::size_t n = s.size();
    const std::size_t in = std::min(SampleCount(fadeIn), n);
    const std::size_t out = std::min(SampleCount(fadeOut), n);
    // A zero fade skips its loop, so the division never sees a zero count.
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    return s;
}

Samples Tremolo(Samples s, float rate, float depth) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Runs between 0 and 1, so a depth of 0.25 moves the gain between 1 and 0.75 and never
        // boosts.
        const double w = 0.5 * (1.0 + std::sin(kTwoPi * rate * static_cast<double>(i) / kRate));
        s[i] *= static_cast<float>(1.0 - depth * w);
    }
    return s;
}

Samples LowPass(Samples s, float cutoff, float q) { return Design(Shape::Low, cutoff, q).Run(std::move(s)); }
Samples HighPass(Samples s, float cutoff, float q) {
    return Design(Shape::High, cutoff, q).Run(std::move(s));
}
Samples BandPass(Samples s, float center, float q) {
    return Design(Shape::Band, center, q).Run(std::move(s));
}

Samples Gain(Samples s, float gain) {
    for (float& v : s) v *= gain;
    return s;
}

Samples Mix(Samples base, const Samples& other, float at, float gain) {
    const std::size_t start = SampleCount(at);
    // Grows the base with silence but never cuts it: 500 samples placed at 1500 turn a base of
    // 1000 into 2000.
    if (base.size() < start + other.size()) base.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) base[start + i] += gain * other[i];
    return base;
}

Samples MixWrapped(Samples base, const Samples& other, float at, float gain) {
    // An empty base would make the remainder below divide by zero.
    if (base.empty()) return base;
    const std::size_t start = SampleCount(at);
    // The base keeps its length; whatever runs past its end is added from the start on, several
    // times round if needed.
    for (std::size_t i = 0; i < other.size(); ++i) base[(start + i) % base.size()] += gain * other[i];
    return base;
}

Samples Concat(Samples a, const Samples& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

float Peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

Samples Normalize(Samples s, float peak) {
    const float p = Peak(s);
    // Silence has no peak to scale by and is returned as it is. A peak of 0.5 with a target of 0.8
    // gives a gain of 1.6.
    return p > 0 ? Gain(std::move(s), peak / p) : s;
}

std::shared_ptr<AudioClip> ToClip(Samples s, std::string name) {
    return AudioClip::Create(std::move(name), std::move(s));
}

}  // namespace Synth
