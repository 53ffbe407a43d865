#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

// The definition of one sprite-sheet unit, carried by the unit's object: the renderers of its
// normal and shadow sheets and the animation kinds (EnumTexSheetAnimType numbers) its sheets
// hold. Every kind it lists exists in each of its orientations.
// Scene fields: "normal", "shadow" (sprite renderers, none when left out), "animTypes".
class TexSheetUnitDefine : public engine::Behaviour {
  ENGINE_COMPONENT(TexSheetUnitDefine)

 public:
  engine::Ref<engine::SpriteRenderer> normal;
  engine::Ref<engine::SpriteRenderer> shadow;
  std::vector<int> animTypes;
};

}  // namespace orvessa
