/*
 * Turns play requests into voices with clocks: one optional voice for the own clip and a list for
 * one-shots. Enabling a source puts it in the shared live list, and voices start only while it is
 * there. Each frame MixInto must read the clocks before Advance moves them and drops the voices
 * that ended.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

bool AudioSource::CanPlay(const char* operation) const {
    if (registered_) return true;
    Log::Warning("AudioSource." + std::string(operation) + " on '" + GetGameObject().Name() +
                 "': the source is disabled or its object is inactive; nothing plays");
    return false;
}

void AudioSource::Play() {
    if (!clip)
        throw std::invalid_argument("AudioSource.Play on '" + GetGameObject().Name() +
                                    "': no clip is assigned");
    if (!CanPlay("Play")) return;
    // A fresh voice restarts the clock at 0 and holds its own pointer, so assigning `clip` later
    // changes nothing until the next Play.
    main_ = AudioVoice{clip, 0.0, 1.0f};
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot)
        throw std::invalid_argument("AudioSource.PlayOneShot on '" + GetGameObject().Name() +
                                    "': the clip is missing");
    if (!CanPlay("PlayOneShot")) return;
    AudioVoice v{std::move(oneShot), 0.0, volumeScale};
    if (v.Playing(false)) oneShots_.push_back(std::move(v));
}

bool AudioSource::IsPlaying() const {
    if (main_ && main_->Playing(loop)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const AudioVoice& v) { return v.Playing(false); });
}

float AudioSource::time() const {
    return main_ && main_->Playing(loop) ? static_cast<float>(main_->time) : 0.0f;
}

// At pitch 2 a frame of 0.02 s covers 0.04 s of clip. Mixing and advancing share this value, so
// consecutive frames neither skip nor repeat sound.
double AudioSource::ClipSeconds(float dt) const { return static_cast<double>(dt) * std::max(pitch, 0.0f); }

void AudioSource::MixInto(std::span<float> out, float dt) const {
    const double seconds = ClipSeconds(dt);
    const float gain = std::clamp(volume, 0.0f, 1.0f);
    if (main_) main_->MixInto(out, seconds, gain, loop);
    // Only the source's volume is clamped: volume 0.5 with a scale of 2 gives a gain of 1.
    for (const AudioVoice& v : oneShots_) v.MixInto(out, seconds, gain * v.volumeScale, false);
}

void AudioSource::Advance(float dt) {
    const double seconds = ClipSeconds(dt);
    if (main_ && !main_->Advance(seconds, loop)) main_.reset();
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !v.Advance(seconds, false); });
}

void AudioSource::TryPlayOnStart() {
    if (startDone_ || !playOnStart || !clip) return;
    // Set only once a clip exists, so a source enabled without one gets another try on its first
    // frame, while enabling it again later does not replay.
    startDone_ = true;
    Play();
}

void AudioSource::OnEnable() {
    // Must precede TryPlayOnStart, because Play is refused while this is false.
    registered_ = true;
    ClassWide::Keep<&live_>();
    live_.push_back(this);
    TryPlayOnStart();
}

void AudioSource::OnDisable() {
    // A silent source has no reason to keep its clock: what played ends here.
    Stop();
    registered_ = false;
    std::erase(live_, this);
}

void AudioSource::OnFirstFrame() {
    if (!startDone_ && playOnStart && !clip)
        Log::Warning("AudioSource on '" + GetGameObject().Name() +
                     "': playOnStart is set but no clip is assigned");
    TryPlayOnStart();
}
