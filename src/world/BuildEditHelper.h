#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The building editor's settings: where a new building goes, the upgrade mark, the building
// templates to place and the layout grid (its size in units and its cells per side). Data
// only; nothing reads it at run time.
class BuildEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(BuildEditHelper)

 public:
  engine::Vector3 defaultPos{1.93f, 1.52f, -1.55f};
  engine::Ref<engine::SceneObject> upgradeMark;
  std::vector<engine::Ref<engine::SceneObject>> buildPrefabs;
  float layoutSize = 20.0f;
  int32_t layoutCell = 6;
};

}  // namespace orvessa
