#pragma once
// AudioClip: a mono sound held in memory as float samples at the engine's one sample rate.
// Clips are shared (std::shared_ptr<AudioClip>); equality of clips is identity of the pointer.
#include <memory>
#include <string>
#include <vector>

/// A mono sound held in memory as float samples at the engine's one sample rate.
class AudioClip {
  public:
    /// Every clip, the mixer and the outputs run at this rate (samples per second).
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);
    /// A shared clip, the form sources and scene data hold.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples);

    [[nodiscard]] const std::string& Name() const { return name_; }
    /// Samples in -1..1, kSampleRate per second.
    [[nodiscard]] const std::vector<float>& Samples() const { return samples_; }
    [[nodiscard]] int SampleCount() const { return static_cast<int>(samples_.size()); }
    /// Length in seconds.
    [[nodiscard]] float length() const { return static_cast<float>(LengthAsDouble()); }
    [[nodiscard]] double LengthAsDouble() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    [[nodiscard]] static int frequency() { return kSampleRate; }

  private:
    std::string name_;
    std::vector<float> samples_;
};
