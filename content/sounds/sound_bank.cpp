/*
 * Hands out shared pointers to clips made by the GameClips builders. The clips live in
 * function-local statics, so building happens on the first request and later calls reuse the
 * result until the program ends. Footsteps goes through Footstep, so both give out the same step
 * clips.
 */
#include "content/sounds/sound_bank.hpp"

#include "engine/audio/game_clips.hpp"

namespace SoundBank {

namespace {
template <typename F>
const std::shared_ptr<AudioClip>& Once(F make) {
    static const std::shared_ptr<AudioClip> clip = make();
    return clip;
}
}  // namespace

// The variant wraps around the number of step clips: with 4 of them, variant 5 would give clip 1.
// There must be at least one, as the modulo divides by the count.
const std::shared_ptr<AudioClip>& Footstep(int variant) {
    static const std::vector<std::shared_ptr<AudioClip>> steps = [] {
        std::vector<std::shared_ptr<AudioClip>> v;
        for (int i = 0; i < GameClips::kFootstepVariants; ++i) v.push_back(GameClips::Footstep(i));
        return v;
    }();
    return steps[static_cast<std::size_t>(variant) % steps.size()];
}

std::vector<std::shared_ptr<AudioClip>> Footsteps() {
    std::vector<std::shared_ptr<AudioClip>> v;
    for (int i = 0; i < GameClips::kFootstepVariants; ++i) v.push_back(Footstep(i));
    return v;
}

// The caller gets its own copy of the vector, while the clips in it stay shared.
std::vector<std::shared_ptr<AudioClip>> Sneezes() {
    static const std::vector<std::shared_ptr<AudioClip>> sneezes = [] {
        std::vector<std::shared_ptr<AudioClip>> v;
        for (int i = 0; i < GameClips::kSneezeVariants; ++i) v.push_back(GameClips::Sneeze(i));
        return v;
    }();
    return sneezes;
}

const std::shared_ptr<AudioClip>& MaskOn() { return Once(GameClips::MaskOn); }
const std::shared_ptr<AudioClip>& Tap() { return Once(GameClips::Tap); }
const std::shared_ptr<AudioClip>& LoopFinished() { return Once(GameClips::LoopFinished); }
const std::shared_ptr<AudioClip>& Success() { return Once(GameClips::Success); }
const std::shared_ptr<AudioClip>& EndOfRound() { return Once(GameClips::EndOfRound); }
const std::shared_ptr<AudioClip>& MenuMusic() { return Once(GameClips::MenuMusic); }
const std::shared_ptr<AudioClip>& ButtonClick() { return Once(GameClips::ButtonClick); }

}  // namespace SoundBank
