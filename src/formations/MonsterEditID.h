#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

// The label of a unit in a monster layout being authored: the sprite renderer that shows the
// unit and the soldier id it stands for. Data only. Scene fields: "sr", "id".
class MonsterEditID : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterEditID)

 public:
  engine::Ref<engine::SpriteRenderer> sr;
  int32_t id = 0;
};

}  // namespace orvessa
