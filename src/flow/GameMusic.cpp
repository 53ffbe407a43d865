/*
 * Starts and stops the background music through the player on the entry's "BGM" child, looked up
 * anew at each call; without it the music calls do nothing.
 */
#include "flow/Game.h"

#include "device/sound/SelfAudioPlayer.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

SelfAudioPlayer* Game::FindBgmPlayer() const {
  engine::Transform* bgm = GetTransform()->Find("BGM");
  return bgm ? bgm->GetSceneObject()->GetComponent<SelfAudioPlayer>() : nullptr;
}

void Game::PlayBGM() {
  if (engine::Camera* camera = engine::Camera::Main()) {
    // Reuses an existing listener, so repeated calls do not stack them.
    camera->GetSceneObject()->GetOrAddComponent<engine::AudioListener>();
  }
  if (SelfAudioPlayer* player = FindBgmPlayer()) player->PlaySound();
}

void Game::StopBGM() {
  if (SelfAudioPlayer* player = FindBgmPlayer()) player->StopSound();
}

}  // namespace orvessa
