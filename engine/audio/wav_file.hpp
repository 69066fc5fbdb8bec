#pragma once
// WAV files: mono 16-bit PCM at the engine's sample rate, written as a stream (the headless
// capture) or in one go (a clip), and read back (tests and tools).
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

/// Streams samples into a WAV file; the header's sizes are filled in by Close.
class WavWriter {
  public:
    /// The most samples one file can describe: its sizes are 32-bit byte counts.
    static constexpr std::uint32_t kMaxSamples = (0xFFFFFFFFu - 36u) / 2u;

    /// `maxSamples`: where the file is full (less than kMaxSamples only in tests).
    explicit WavWriter(std::uint32_t maxSamples = kMaxSamples) : maxSamples_(maxSamples) {}
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter() { Close(); }

    /// Creates or replaces `path`; false when it cannot be written.
    bool Open(const std::string& path, int sampleRate = AudioClip::kSampleRate);

    /// Appends samples in -1..1 (clamped). Past the maximum nothing more is written and false comes
    /// back: the file stays a valid WAV of the first samples, never one with a wrapped size.
    bool Write(std::span<const float> samples);
    /// Finishes the header and closes the file; false when the file is not whole on disk or when
    /// samples were refused for want of room.
    bool Close();
    /// True once samples were refused because the file was full.
    [[nodiscard]] bool Full() const { return full_; }
    [[nodiscard]] bool IsOpen() const { return file_.is_open(); }
    [[nodiscard]] std::uint32_t SamplesWritten() const { return samples_; }

  private:
    std::ofstream file_;
    std::uint32_t maxSamples_;
    std::uint32_t samples_ = 0;
    bool full_ = false;
};

/// A WAV file as read back: its format and its samples (the first channel only) in -1..1.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;
};

/// Reads a PCM WAV file of 8, 16 or 32 bits; throws std::runtime_error on a missing or broken file.
WavData ReadWav(const std::string& path);
/// Writes `clip` to `path` as a WAV file; false when it cannot be written.
bool SaveWav(const std::string& path, const AudioClip& clip);
