#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/audio/audio_source_pool.hpp"

/// Keeps playing random clips through a pool, never the same clip twice in a row.
class AudioClipRandomizer : public Component {
  public:
    Ref<AudioSourcePool> sourcePool;
    std::vector<std::shared_ptr<AudioClip>> clipList;
    float delayBetweenPlays = 1;
    bool delayAsPercentage = true;
    bool randomizeVolume = false;
    float minVolume = 0, maxVolume = 0;
    bool randomizePitch = false;
    float minPitch = 0, maxPitch = 0;
    float timer = 0;
    std::shared_ptr<AudioClip> currentClip;
    Ref<AudioSource> currentSource;

    /// A random clip other than the current one. A list of one clip plays that clip again; an
    /// empty list gives nullptr (nothing plays).
    std::shared_ptr<AudioClip> RandomizeNewClip() const;
    void PlayNewClip();
    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;

  private:
    [[nodiscard]] float WaitAfter(const std::shared_ptr<AudioClip>& clip) const;
};
