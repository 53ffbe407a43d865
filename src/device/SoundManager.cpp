/*
 * Keeps music and sound as separate switches: opening or closing one leaves the other alone, and
 * repeating a call changes nothing.
 */
#include "device/SoundManager.h"

namespace orvessa {

void SoundManager::OnLateUpdate() {}

void SoundManager::OpenMusic() {
  isOpenMusic = true;
}

void SoundManager::CloseMusic() {
  isOpenMusic = false;
}

void SoundManager::OpenSound() {
  isOpenSound = true;
}

void SoundManager::CloseSound() {
  isOpenSound = false;
}

void SoundManager::UpdateAllAudioSource() {}

}  // namespace orvessa
