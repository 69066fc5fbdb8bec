#pragma once
// AudioVoice: one clip sounding on a source, either the source's own clip or a one-shot on top of
// it. Its clock is in clip seconds, so a pitch of 2 moves it twice as fast as engine time.
#include <memory>
#include <span>

#include "engine/audio/audio_clip.hpp"

/// One clip sounding on a source, either the source's own clip or a one-shot on top of it.
struct AudioVoice {
    /// A clock this close to the clip's end counts as finished, so float frame times that sum to
    /// just under the length do not keep a voice alive for one more frame.
    static constexpr double kEndTolerance = 1e-6;

    std::shared_ptr<AudioClip> clip;
    double time = 0;  // seconds into the clip
    float volumeScale = 1;

    /// There is sound left at the voice's time (a looping voice always has some).
    [[nodiscard]] bool Playing(bool loop) const;
    /// Moves the clock on by `seconds` of clip time, wrapping when looping; false once it ended.
    bool Advance(double seconds, bool loop);
    /// Adds the next `seconds` of clip time, resampled to out.size() samples and scaled by
    /// `gain`, into `out`. The voice's clock does not move.
    void MixInto(std::span<float> out, double seconds, float gain, bool loop) const;
};
