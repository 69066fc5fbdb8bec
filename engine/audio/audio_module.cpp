#include "engine/audio/audio_module.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"

namespace {
// Latency window of the device queue: start with a little silence so frame jitter does not
// starve the device, and drop a frame's sound rather than let the delay grow past the maximum.
constexpr std::uint32_t kPrimeSamples = AudioClip::kSampleRate / 20;
constexpr std::uint32_t kMaxQueuedSamples = AudioClip::kSampleRate / 4;
}  // namespace

AudioModule::~AudioModule() {
    FinishCapture();
    CloseDevice();
}

bool AudioModule::OpenDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound system (") + SDL_GetError() + "); the game runs silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts our mono float stream to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Warning(std::string("Audio: cannot open a sound device (") + SDL_GetError() +
                     "); the game runs silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioModule::CloseDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

bool AudioModule::StartCapture(const std::string& path) {
    FinishCapture();
    reportedFull_ = false;
    if (!capture_.Open(path)) {
        Log::Error("Audio: cannot write the capture file '" + path + "'");
        return false;
    }
    return true;
}

bool AudioModule::FinishCapture() {
    if (!capture_.IsOpen()) return true;
    if (capture_.Close()) return true;
    Log::Error("Audio: the capture file could not be completed");
    return false;
}

void AudioModule::EndFrame(float dt) {
    if (!(dt > 0.0f)) return;
    if (device_ || capture_.IsOpen()) {
        Mix(dt);
        if (capture_.IsOpen() && !capture_.Write(mix_) && capture_.Full() && !reportedFull_) {
            reportedFull_ = true;
            Log::Error("Audio: the capture is as long as a WAV file can be (" +
                       std::to_string(WavWriter::kMaxSamples / AudioClip::kSampleRate) +
                       " s); the rest of the sound is not written");
        }
        if (device_) Queue();
    } else {
        mix_.clear();
    }
    // No hook runs while clocks move; walked by index all the same, so the registry could grow.
    const std::vector<AudioSource*>& sources = AudioSource::Live();
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->Advance(dt);
}

void AudioModule::Mix(float dt) {
    // Whole samples per frame; the fraction left over goes into the next frame, so the output
    // keeps exact time with the engine over a long run.
    sampleCarry_ += static_cast<double>(dt) * AudioClip::kSampleRate;
    const double whole = std::floor(sampleCarry_);
    sampleCarry_ -= whole;
    mix_.assign(static_cast<std::size_t>(whole), 0.0f);
    for (const AudioSource* s : AudioSource::Live()) s->MixInto(mix_, dt);
    const float master = std::clamp(AudioListener::GetVolume(), 0.0f, 1.0f);
    for (float& v : mix_) v = std::clamp(v * master, -1.0f, 1.0f);
}

void AudioModule::Queue() {
    const std::uint32_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued > kMaxQueuedSamples) return;
    if (queued == 0) {
        const std::vector<float> silence(kPrimeSamples, 0.0f);
        SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    }
    if (!mix_.empty()) SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}
