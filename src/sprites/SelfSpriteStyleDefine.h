#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace orvessa {

// A table of named sprite styles: the style at position i is named sytleNames[i] and shows
// sprites[i]. Scene fields "sytleNames" (texts) and "sprites" (sprite references).
class SelfSpriteStyleDefine : public engine::Behaviour {
  ENGINE_COMPONENT(SelfSpriteStyleDefine)

 public:
  std::vector<std::string> sytleNames;
  std::vector<engine::Ref<engine::Sprite>> sprites;
};

}  // namespace orvessa
