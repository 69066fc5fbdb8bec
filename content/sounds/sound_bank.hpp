#pragma once
// The game's clips, synthesised once on first use and shared by every scene.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace SoundBank {
const std::shared_ptr<AudioClip>& Footstep(int variant);
std::vector<std::shared_ptr<AudioClip>> Footsteps();
std::vector<std::shared_ptr<AudioClip>> Sneezes();
const std::shared_ptr<AudioClip>& MaskOn();
const std::shared_ptr<AudioClip>& Tap();
const std::shared_ptr<AudioClip>& LoopFinished();
const std::shared_ptr<AudioClip>& Success();
const std::shared_ptr<AudioClip>& EndOfRound();
const std::shared_ptr<AudioClip>& MenuMusic();
const std::shared_ptr<AudioClip>& ButtonClick();
}  // namespace SoundBank
