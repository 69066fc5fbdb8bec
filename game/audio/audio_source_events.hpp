#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

/// Reports, every frame it is silent, that a source is not playing.
class AudioSourceEvents : public Component {
  public:
    Ref<AudioSource> audioSource;
    GameEvent<> onNotPlaying;
    void OnFrameTick(float) override {
        if (!audioSource->IsPlaying()) onNotPlaying.Invoke();
    }
};
