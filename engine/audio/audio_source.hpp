#pragma once
// AudioSource: plays its clip, and one-shot clips on top, from a scene object. Each source keeps
// its own playback clock, moved on by AudioModule at the end of every frame by the frame's time
// times `pitch`, so whether it plays is deterministic in headless runs: a clip stops playing
// length / pitch seconds after Play. Without an AudioModule in the engine nothing moves on.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_voice.hpp"
#include "engine/scene/component.hpp"

/// Plays its clip, and one-shot clips on top, from a scene object.
class AudioSource final : public Component {
  public:
    /// The source's own clip, started by Play.
    std::shared_ptr<AudioClip> clip;
    /// 0..1 (clamped when mixed); read every frame, so a change applies to what already plays.
    float volume = 1.0f;
    /// Speed of playback and of the clock; read every frame, so a change applies to what already
    /// plays. Values below 0 hold the sound where it is.
    float pitch = 1.0f;
    /// The own clip starts again at its end (one-shots never loop).
    bool loop = false;
    /// Plays the clip once the source is live with a clip: when a scene build ends (so it is
    /// already playing on the scene's first frame), or on its own first frame at the latest.
    bool playOnStart = false;

    /// Starts `clip` from its beginning; the one-shots go on. Throws when no clip is assigned.
    /// A source that is disabled or on an inactive object logs a warning and stays silent.
    void Play();
    /// Ends the own clip and every one-shot.
    void Stop();
    /// Plays `oneShot` once on top of whatever the source plays, without stopping or replacing
    /// the own clip; several one-shots overlap. Throws when `oneShot` is missing.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    /// The own clip or at least one one-shot is sounding.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds into the own clip (0 when it is not playing).
    [[nodiscard]] float time() const;

    /// Sources that are enabled on active objects, in the order they went live.
    static const std::vector<AudioSource*>& Live() { return live_; }

    // Used by AudioModule at the end of the frame.
    /// Adds this frame's sound into `out`, which covers `dt` seconds of engine time.
    void MixInto(std::span<float> out, float dt) const;
    /// Moves the clocks on by `dt` seconds of engine time and drops voices that ended.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

  private:
    [[nodiscard]] double ClipSeconds(float dt) const;
    void TryPlayOnStart();
    bool CanPlay(const char* operation) const;

    static inline std::vector<AudioSource*> live_;
    std::optional<AudioVoice> main_;
    std::vector<AudioVoice> oneShots_;
    bool registered_ = false;
    bool startDone_ = false;
};
