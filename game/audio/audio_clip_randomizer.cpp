/*
 * Counts a timer down each frame and, when it runs out, plays a random clip through the pool and
 * restarts the timer from that clip's wait. The current clip links the two steps: it sets the wait
 * and is left out of the next draw.
 */
#include "game/audio/audio_clip_randomizer.hpp"

#include "engine/core/random.hpp"
#include "korvelutils/collections/collection_core.hpp"

namespace CE = KorvelUtils::CollectionExtension;

std::shared_ptr<AudioClip> AudioClipRandomizer::RandomizeNewClip() const {
    if (clipList.empty()) return nullptr;
    // With a single clip there is nothing else to choose: repeating it beats falling silent.
    if (clipList.size() == 1) return clipList.front();
    if (!currentClip) return CE::RandomElement(clipList);
    return CE::RandomElement(CE::Without(clipList, currentClip));
}

void AudioClipRandomizer::PlayNewClip() {
    std::shared_ptr<AudioClip> clip = RandomizeNewClip();
    currentClip = clip;
    AudioSource* s = sourcePool->PlayOneShot(clip);
    currentSource = s;
    if (!s) return;
    if (randomizeVolume) s->volume = Random::Range(minVolume, maxVolume);
    if (randomizePitch) s->pitch = Random::Range(minPitch, maxPitch);
}

float AudioClipRandomizer::WaitAfter(const std::shared_ptr<AudioClip>& clip) const {
    // With a delay of 0.5, a 3 second clip waits 1.5 seconds as a percentage and 0.5 otherwise. A
    // missing clip counts as length 0.
    return delayBetweenPlays * (delayAsPercentage ? (clip ? clip->length() : 0.0f) : 1.0f);
}

void AudioClipRandomizer::OnFirstFrame() {
    AudioSource* s = sourcePool->CurrentSource();
    if (s->IsPlaying()) timer = WaitAfter(s->clip);
}

void AudioClipRandomizer::OnFrameTick(float dt) {
    timer -= dt;
    if (timer > 0) return;
    PlayNewClip();
    timer = WaitAfter(currentClip);
}
