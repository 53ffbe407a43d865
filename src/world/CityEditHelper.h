#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "world/BuildAttr.h"

namespace orvessa {

// The city layout editor's record: the city root it edits, the configured building of each
// building type and the buildings of the layout. Data only; nothing reads it at run time.
class CityEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(CityEditHelper)

 public:
  engine::Ref<engine::SceneObject> cityRoot;
  std::map<int32_t, BuildAttr> configBuildingMap;
  std::vector<BuildAttr> cityLayout;
};

}  // namespace orvessa
