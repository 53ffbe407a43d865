#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"

namespace orvessa {

// An interface flipbook: the image on its object shows the sprites of `spriteList` in turn,
// `frameInterval` seconds each, on the real-time clock since start-up, so every flipbook of one
// interval shows the same picture at the same moment, whenever it was made. An interval of 0
// or less stands still. Template fields: "frameInterval", "spriteList".
class TexAnimImage : public engine::Behaviour {
  ENGINE_COMPONENT(TexAnimImage)

 public:
  float frameInterval = 10.0f;
  std::vector<engine::Ref<engine::Sprite>> spriteList;

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  engine::Ref<engine::Transform> trans_;
  engine::Ref<engine::ui::Image> image_;
  int32_t lastIndex = 0;
};

}  // namespace orvessa
