/*
 * Hands out audio sources in rotation: each play uses the source at the index, then steps the
 * index, wrapping at the end. Both play methods fetch the source through the checked accessor
 * first, so a bad index throws before anything sounds.
 */
#include "game/audio/audio_source_pool.hpp"

#include <stdexcept>

#include "korvelutils/collections/collection_core.hpp"

AudioSource* AudioSourcePool::CurrentSource() const {
    if (sourceList.empty()) throw std::out_of_range("AudioSourcePool: the source list is empty");
    if (index < 0 || index >= static_cast<int>(sourceList.size()))
        throw std::out_of_range("AudioSourcePool: index " + std::to_string(index) +
                                " outside the source list");
    return &*sourceList[static_cast<std::size_t>(index)];
}

int AudioSourcePool::PlayCount() const {
    return KorvelUtils::CollectionExtension::Count(
        sourceList, [](const Ref<AudioSource>& s) { return s && s->IsPlaying(); });
}

// The list must not be empty, or the remainder divides by zero; callers ensure it through
// CurrentSource.
void AudioSourcePool::NextIndex() { index = (index + 1) % static_cast<int>(sourceList.size()); }

AudioSource* AudioSourcePool::Play() {
    AudioSource* s = CurrentSource();
    s->Play();
    NextIndex();
    return s;
}

AudioSource* AudioSourcePool::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return nullptr;
    AudioSource* s = CurrentSource();
    s->PlayOneShot(clip);
    NextIndex();
    return s;
}
