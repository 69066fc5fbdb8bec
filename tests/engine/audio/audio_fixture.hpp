#pragma once
// A scene with the audio module in its frame loop, sources made in one line, and clips of a
// constant level whose mix is easy to predict. The master volume is reset around every test.
#include <cmath>
#include <memory>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

inline constexpr float kAudioDt = 1.0f / 60.0f;

/// A clip of `seconds` holding `value` in every sample.
inline std::shared_ptr<AudioClip> ConstantClip(float seconds, float value = 0.5f) {
    const auto n = static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate));
    return AudioClip::Create("constant", std::vector<float>(n, value));
}

class AudioFixture : public SceneFixture {
  protected:
    AudioFixture() {
        AudioListener::SetVolume(1.0f);
        auto m = std::make_unique<AudioModule>();
        audio = m.get();
        engine().AddModule(std::move(m));
    }
    ~AudioFixture() override { AudioListener::SetVolume(1.0f); }
    AudioSource& NewSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto& s = GameObject::Create("speaker").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    AudioModule* audio = nullptr;
};
