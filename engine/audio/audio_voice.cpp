/*
 * Reads a clip at a fractional position derived from the voice's clock. MixInto leaves that clock
 * alone and Advance moves it, so both must be given the same seconds for a frame.
 */
#include "engine/audio/audio_voice.hpp"

#include <cmath>

bool AudioVoice::Playing(bool loop) const {
    if (!clip || clip->SampleCount() == 0) return false;
    return loop || time < clip->LengthAsDouble() - kEndTolerance;
}

bool AudioVoice::Advance(double seconds, bool loop) {
    if (!Playing(loop)) return false;
    time += seconds;
    const double length = clip->LengthAsDouble();
    // The remainder handles a step longer than the clip: 2.5 s into a 1 s loop becomes 0.5 s.
    if (loop && time >= length) time = std::fmod(time, length);
    return Playing(loop);
}

void AudioVoice::MixInto(std::span<float> out, double seconds, float gain, bool loop) const {
    if (out.empty() || !Playing(loop) || gain == 0.0f) return;
    const std::vector<float>& s = clip->Samples();
    const auto count = static_cast<double>(s.size());
    const double start = time * AudioClip::kSampleRate;
    // The frame's clip time is spread evenly over its output samples: the mix stays in step with
    // the voice's clock, and pitch becomes the resampling step.
    const double step = seconds * AudioClip::kSampleRate / static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        double p = start + step * static_cast<double>(i);
        if (p >= count) {
            if (!loop) break;
            p = std::fmod(p, count);
        }
        const auto i0 = static_cast<std::size_t>(p);
        const auto frac = static_cast<float>(p - static_cast<double>(i0));
        const float a = s[i0];
        // Past the last sample a loop blends towards its first one, which keeps the seam smooth,
        // and any other voice blends towards silence.
        const float b = i0 + 1 < s.size() ? s[i0 + 1] : (loop ? s[0] : 0.0f);
        out[i] += gain * (a + (b - a) * frac);
    }
}
