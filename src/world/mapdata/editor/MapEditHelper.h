#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"

namespace orvessa {

// The map editor's scene settings: the view centre, the tile template and size, the centre
// tile and depth of the edited window, and the map and tile define it edits. At run time it
// only sets the tree and icon-set scales of the shaders to 1 when it wakes.
class MapEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MapEditHelper)

 public:
  engine::Ref<engine::SceneObject> _viewCenter;
  engine::Ref<engine::SceneObject> _tileTemplate;
  float _tileSize = 180.0f;
  int32_t _centerX = 0;
  int32_t _centerY = 0;
  int32_t _depth = 5;
  std::string _mapName;
  std::string _tileDefineName;
  bool _isTileEditor = false;

  // The world extent of one map block: (0, 0, tile size × tiles along x, tile size × tiles
  // along z).
  ORVESSA_PROPERTY engine::Rect MapBounds() const;
  // Writing map files is the authoring tools' work: each only says so.
  void WriteMapElement();
  void WriteMapElementScript();
  void LoadTileElementJson();

 protected:
  void OnWake() override;
};

}  // namespace orvessa
