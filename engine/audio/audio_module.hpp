#pragma once
// AudioModule: at the end of every frame it mixes the live sources (own clip, one-shots on top,
// volume, pitch, master volume) into the frame's samples, sends them to the sound device and to
// the capture file when those are open, then moves every source's clock on. With neither open it
// only moves the clocks, so tests and headless runs never need sound hardware.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/wav_file.hpp"
#include "engine/scene/engine_module.hpp"

/// At the end of every frame it mixes the live sources (own clip, one-shots on top, volume, pitch, master
/// volume) into the frame's samples, sends them to the sound device and to the capture file when those are
/// open, then moves every source's clock on.
class AudioModule final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kEndOfFrame; }
    AudioModule() = default;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;
    ~AudioModule() override;

    /// Opens the default sound device; false, with a log line, when there is none. The game then
    /// runs silently.
    bool OpenDevice();
    void CloseDevice();
    [[nodiscard]] bool DeviceOpen() const { return device_ != 0; }

    /// Starts writing the mix to a WAV file (mono, 16-bit, AudioClip::kSampleRate); false, with a
    /// log line, when the file cannot be created. A capture already running is finished first.
    bool StartCapture(const std::string& path);
    /// Completes the WAV file; false when it could not be written whole, or the run was longer than
    /// a WAV file can hold (WavWriter::kMaxSamples; the file then holds the start). Also done on
    /// destruction.
    bool FinishCapture();
    [[nodiscard]] bool Capturing() const { return capture_.IsOpen(); }
    /// Samples written to the capture so far.
    [[nodiscard]] std::uint32_t CapturedSamples() const { return capture_.SamplesWritten(); }

    /// The samples mixed in the last frame (empty when nothing was listening).
    [[nodiscard]] const std::vector<float>& LastMix() const { return mix_; }

    void EndFrame(float dt) override;

  private:
    void Mix(float dt);
    void Queue();

    std::vector<float> mix_;
    WavWriter capture_;
    bool reportedFull_ = false;
    double sampleCarry_ = 0;  // the part of a sample a frame's time left over
    std::uint32_t device_ = 0;
};
