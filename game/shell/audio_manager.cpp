/*
 * Uses the listener's volume itself as the switch's state, so the first picture already matches a
 * volume set earlier.
 */
#include "game/shell/audio_manager.hpp"

#include "engine/audio/audio_listener.hpp"

void AudioManager::OnFirstFrame() {
    buttomImg->SetSprite(AudioListener::GetVolume() != 0 ? imgRefOn : imgRefOff);
}

void AudioManager::ToggleSound() {
    if (AudioListener::GetVolume() != 0) {
        AudioListener::SetVolume(0);
        buttomImg->SetSprite(imgRefOff);
    } else {
        AudioListener::SetVolume(1);
        buttomImg->SetSprite(imgRefOn);
    }
}
