#pragma once
// The game's sounds, synthesised at start-up. Each factory builds a new clip; build them once and
// share them. Footsteps and sneezes come in variants, so a clip randomiser has several to pick from.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace GameClips {

/// How many footsteps and sneezes differ from each other (other variant numbers wrap around).
inline constexpr int kFootstepVariants = 4;
inline constexpr int kSneezeVariants = 2;

/// A soft shoe on a floor.
std::shared_ptr<AudioClip> Footstep(int variant = 0);
/// "ha... ha... atchim!"
std::shared_ptr<AudioClip> Sneeze(int variant = 0);
/// A cloth swish and an elastic snap: a mask goes on.
std::shared_ptr<AudioClip> MaskOn();
/// A bubbly pop for tapping a person.
std::shared_ptr<AudioClip> Tap();
/// Two quick bell notes: one more loop of the hand-washing path.
std::shared_ptr<AudioClip> LoopFinished();
/// A rising arpeggio and a bright chord: results that went well.
std::shared_ptr<AudioClip> Success();
/// A gentle falling phrase: the round is over.
std::shared_ptr<AudioClip> EndOfRound();
/// A light four-bar phrase for the menus that loops without a seam.
std::shared_ptr<AudioClip> MenuMusic();
/// A short wooden knock for buttons.
std::shared_ptr<AudioClip> ButtonClick();

/// Every clip above, variants included, each once.
std::vector<std::shared_ptr<AudioClip>> All();

}  // namespace GameClips
