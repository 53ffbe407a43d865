#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by a sprite: entry i of `states` is the sprite of state i, given to the sprite
// renderer, or to the interface image when there is no sprite renderer. At start each unset
// target takes the object's own. Every call applies; a state outside the list warns "missing
// state <state>", neither target warns "missing SpriteRenderer <object>", and nothing changes.
class StateSpriteComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateSpriteComp)

 public:
  void ChangeState(int32_t state) override;

  std::vector<engine::Ref<engine::Sprite>> states;
  engine::Ref<engine::SpriteRenderer> sprenderer;
  engine::Ref<engine::ui::Image> image;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
