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
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter() { Close(); }

    /// Creates or replaces `path`; false when it cannot be written.
    bool Open(const std::string& path, int sampleRate = AudioClip::kSampleRate);
    /// Appends samples in -1..1 (clamped).
    void Write(std::span<const float> samples);
    /// Finishes the header and closes the file; false when the file is not whole on disk.
    bool Close();
    [[nodiscard]] bool IsOpen() const { return file_.is_open(); }
    [[nodiscard]] std::uint32_t SamplesWritten() const { return samples_; }

  private:
    std::ofstream file_;
    std::uint32_t samples_ = 0;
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
