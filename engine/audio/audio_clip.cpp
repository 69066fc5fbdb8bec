/*
 * Moves the name and samples into the shared clip, so handing over temporaries copies no audio.
 */
#include "engine/audio/audio_clip.hpp"

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}
