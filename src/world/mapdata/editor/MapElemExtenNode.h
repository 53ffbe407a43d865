#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// How the authoring tools export an extension node.
enum class ExtenNodeType : int32_t { DynmaicObject = 0, StaticObject = 1 };

// A node of a map element's extension: the template and configuration it stands for and
// whether the authoring tools export it as a dynamic or a static object. A marker for the
// map-authoring tools: it does nothing at run time.
class MapElemExtenNode : public engine::Behaviour {
  ENGINE_COMPONENT(MapElemExtenNode)

 public:
  std::string prefabName;
  int32_t index = 0;
  int32_t cfgID = 0;
  ExtenNodeType nodeType = ExtenNodeType::DynmaicObject;
};

}  // namespace orvessa
