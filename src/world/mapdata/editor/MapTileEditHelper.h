#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The tile being edited: its tile id and the folder of its templates. A marker for the
// map-authoring tools: it does nothing at run time.
class MapTileEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MapTileEditHelper)

 public:
  std::string _tileID;
  std::string _folder;
};

}  // namespace orvessa
