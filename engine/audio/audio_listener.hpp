#pragma once
// AudioListener: the application's global master volume. It lives for the run only; nothing
// stores it across runs.

/// The application's global master volume.
class AudioListener {
  public:
    AudioListener() = delete;
    /// The master volume as last set (1 at start). The mixer clamps it to 0..1.
    [[nodiscard]] static float GetVolume() { return volume_; }
    static void SetVolume(float volume) { volume_ = volume; }

  private:
    static inline float volume_ = 1.0f;
};
