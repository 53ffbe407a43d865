#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace orvessa {

// A sprite-frame animation on the global game clock: while playing, the frame shown is
// floor(game time / `m_interval`) modulo the number of frames, so every player with the same
// interval runs in step. Frames are the sprites "<name>_0" … "<name>_<count - 1>"; a play with
// the name already loaded reuses them. Without frames the image or renderer is left as it is.
class SpriteAnimHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteAnimHelper)

 public:
  // The name of the loaded frame set.
  std::string m_resName;
  bool m_playing = false;
  // Frames go to an interface image, else to a sprite renderer.
  bool m_isImageMode = true;
  // Found on the own object at first use.
  engine::Ref<engine::SpriteRenderer> m_sprender;
  engine::Ref<engine::ui::Image> m_image;
  std::vector<engine::Ref<engine::Sprite>> m_sprites;
  // Seconds per frame.
  float m_interval = 0.05f;
  // Playing begins at the start.
  bool m_playOnStart = false;

  // Loads the frame set `resName` (unless it is the loaded one) and plays.
  void OnPlay(const std::string& resName, int32_t count);
  void Play();
  void Pause();
  void Over();
  // Stops and drops the frames.
  void Destroy();

 protected:
  void OnStart() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  void SetSprite(size_t index);
};

}  // namespace orvessa
