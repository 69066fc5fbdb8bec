#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

/// Cycles through its sources so that successive sounds overlap instead of cutting each other off.
class AudioSourcePool : public Component {
  public:
    std::vector<Ref<AudioSource>> sourceList;
    int index = 0;

    /// The source that plays next; an empty list is a scene-data error.
    [[nodiscard]] AudioSource* CurrentSource() const;
    [[nodiscard]] int PlayCount() const;
    [[nodiscard]] bool IsAnyPlaying() const { return PlayCount() > 0; }
    [[nodiscard]] bool IsAllPlaying() const { return PlayCount() == static_cast<int>(sourceList.size()); }
    /// Starts the current source's own clip and moves on; returns that source.
    AudioSource* Play();
    /// Plays `clip` once on the current source, on top of what it plays, and moves on. A missing
    /// clip returns nullptr and does not move on.
    AudioSource* PlayOneShot(const std::shared_ptr<AudioClip>& clip);

  private:
    void NextIndex();
};
